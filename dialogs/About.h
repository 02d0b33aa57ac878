// The About box: name, version, where to find newer versions and where comments go.
#pragma once

#include <QDialog>
#include <string>

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner);

  void ApplyLanguage(int languageCode, const std::string& version);
};
