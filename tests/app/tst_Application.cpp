// Tests of the application's error display: errors that escape a command are shown and
// the program goes on.
#include <QAction>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/Application.h"

namespace {

class ThrowingObject : public QObject {
 public:
  bool event(QEvent*) override { throw std::runtime_error("Cannot open file x.cub"); }
};

}  // namespace

class TestApplication : public QObject {
  Q_OBJECT

 private:
  std::vector<std::string> shown;

 private slots:
  void init() {
    shown.clear();
    SetErrorDisplay([this](const std::string& message) { shown.push_back(message); });
  }
  void cleanup() { SetErrorDisplay({}); }

  void actionErrorsReachTheDisplay() {
    QAction action;
    int after = 0;
    ConnectGuarded(&action, &action, [] { throw std::runtime_error("Unable to write to a.INI"); });
    connect(&action, &QAction::triggered, [&] { ++after; });

    action.trigger();
    action.trigger();

    QCOMPARE(shown, std::vector<std::string>(2, "Unable to write to a.INI"));
    QCOMPARE(after, 2);
  }

  void errorsEscapingAnEventHandlerReachTheDisplay() {
    ThrowingObject object;
    QEvent event(QEvent::User);
    QVERIFY(!QCoreApplication::sendEvent(&object, &event));
    QCOMPARE(shown, std::vector<std::string>{"Cannot open file x.cub"});
  }

  void withoutADisplayAMessageBoxShowsTheText() {
    SetErrorDisplay({});
    QString text;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      text = box->text();
      box->accept();
    });
    ShowError("'x' is not a valid integer value");
    QCOMPARE(text, QString("'x' is not a valid integer value"));
  }
};

int main(int argc, char** argv) {
  Application app(argc, argv);
  TestApplication test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Application.moc"
