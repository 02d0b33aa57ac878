#include "dialogs/SpeedDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

#include "storage/Settings.h"
#include "lang/SpeedTexts.h"
#include "lang/Language.h"
#include "platform/IniFile.h"
#include "platform/qt/WindowText.h"

SpeedDialog::SpeedDialog(QWidget* owner, const std::string& settingsPath)
    : QDialog(owner),
      Label1(new QLabel(this)),
      TrackBar1(new QSlider(Qt::Horizontal, this)),
      Label2(new QLabel(this)),
      Label3(new QLabel(this)),
      BitBtn1(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this)) {
  setObjectName("ConfigForm");
  setFont(DesignedFont());

  Label1->setObjectName("Label1");
  Label1->setGeometry(24, 16, 150, 16);
  TrackBar1->setObjectName("TrackBar1");
  TrackBar1->setGeometry(16, 32, 150, 25);
  TrackBar1->setRange(1, 10);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setTickInterval(1);
  TrackBar1->setPageStep(1);
  Label2->setObjectName("Label2");
  Label2->setGeometry(16, 64, 64, 16);
  Label3->setObjectName("Label3");
  Label3->setGeometry(144, 64, 40, 16);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(52, 96, 75, 25);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  resize(190, 136);
  ApplyLanguage(kEnglishCode);

  const IniFile ini(settingsPath);
  TrackBar1->setValue(ReadDialogSpeed(ini));
}

void SpeedDialog::ApplyLanguage(int languageCode) {
  const auto texts = SpeedTexts();
  setWindowTitle(ToQString(TextFor(texts, "Title", languageCode)));
  Label2->setText(ToQString(TextFor(texts, "Label2", languageCode)));
  Label3->setText(ToQString(TextFor(texts, "Label3", languageCode)));
  Label1->setText(windowTitle());
}
