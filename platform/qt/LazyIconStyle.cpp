#include "platform/qt/LazyIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <functional>
#include <memory>

namespace {

// Stands for an icon that is made on first use; copies share what was made.
class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make)
      : made_(std::make_shared<Made>(Made{std::move(make), {}, false})) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  struct Made {
    std::function<QIcon()> make;
    QIcon icon;
    bool done;
  };
  const QIcon& Icon() {
    if (!made_->done) {
      made_->icon = made_->make();
      made_->done = true;
      made_->make = nullptr;
    }
    return made_->icon;
  }
  std::shared_ptr<Made> made_;
};

}  // namespace

QIcon LazyIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const {
  // The option and the widget may be gone when the icon is made; only the widget's style
  // matters, and QPointer notices when it goes.
  const bool hasOption = option != nullptr;
  QStyleOption copy = hasOption ? *option : QStyleOption();
  QPointer<QWidget> target(const_cast<QWidget*>(widget));
  QPointer<QStyle> base(baseStyle());
  return QIcon(new DeferredIconEngine([=]() {
    if (!base) return QIcon();
    return base->standardIcon(icon, hasOption ? &copy : nullptr, target.data());
  }));
}
