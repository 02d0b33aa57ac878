#include "dialogs/SpeedDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

#include "lang/Language.h"
#include "lang/SpeedTexts.h"
#include "platform/IniFile.h"
#include "platform/qt/WindowText.h"
#include "storage/Settings.h"

SpeedDialog::SpeedDialog(QWidget* owner, const std::string& settingsPath)
    : QDialog(owner),
      heading(new QLabel(this)),
      speedSlider(new QSlider(Qt::Horizontal, this)),
      slowLabel(new QLabel(this)),
      fastLabel(new QLabel(this)),
      okButton(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this)) {
  setObjectName("ConfigForm");
  setFont(DesignedFont());

  heading->setObjectName("heading");
  heading->setGeometry(24, 16, 150, 16);
  speedSlider->setObjectName("speedSlider");
  speedSlider->setGeometry(16, 32, 150, 25);
  speedSlider->setRange(1, 10);
  speedSlider->setTickPosition(QSlider::TicksBelow);
  speedSlider->setTickInterval(1);
  speedSlider->setPageStep(1);
  slowLabel->setObjectName("slowLabel");
  slowLabel->setGeometry(16, 64, 64, 16);
  fastLabel->setObjectName("fastLabel");
  fastLabel->setGeometry(144, 64, 40, 16);
  okButton->setObjectName("okButton");
  okButton->setGeometry(52, 96, 75, 25);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

  resize(190, 136);
  ApplyLanguage(kEnglishCode);

  const IniFile ini(settingsPath);
  speedSlider->setValue(ReadDialogSpeed(ini));
}

void SpeedDialog::ApplyLanguage(int languageCode) {
  const auto texts = SpeedTexts();
  setWindowTitle(ToQString(TextFor(texts, "Title", languageCode)));
  slowLabel->setText(ToQString(TextFor(texts, "slowLabel", languageCode)));
  fastLabel->setText(ToQString(TextFor(texts, "fastLabel", languageCode)));
  heading->setText(windowTitle());
}
