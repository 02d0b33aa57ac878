// The About box: name, version, where to find newer versions and where comments go.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  using UrlOpener = std::function<void(const QUrl&)>;

  explicit AboutBox(QWidget* owner);

  void ApplyLanguage(int languageCode, const std::string& version);
  // Replaces the desktop's "open" of the two links (tests record the address instead).
  void SetUrlOpener(UrlOpener opener) { OpenUrl = std::move(opener); }

  // Event handlers.
  void WebsiteClick();
  void EmailClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  QLabel* AddLabel(const char* name, int left, int top, int wrapWidth = 0);
  QLabel* AddLink(const char* name, int left, int top);
  void FitLabels();

  QFrame* panel = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Copyright = nullptr;
  QLabel* spacer = nullptr;
  QLabel* latestVersionLabel = nullptr;
  QLabel* websiteLink = nullptr;
  QLabel* Comments = nullptr;
  QLabel* emailLink = nullptr;
  QLabel* FrenchTranslationLabel = nullptr;
  QLabel* ItalianTranslationLabel = nullptr;
  QPushButton* OKButton = nullptr;
  UrlOpener OpenUrl;
};
