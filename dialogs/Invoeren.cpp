#include "dialogs/Invoeren.h"

#include <QFrame>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QString>
#include <QStyle>
#include <QTimer>
#include <initializer_list>
#include <string_view>

#include "lang/InvoerTexts.h"
#include "platform/qt/ColorPanel.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/PictureWidget.h"
#include "platform/qt/WindowText.h"
#include "solver/Oplossing.h"

namespace {

constexpr int kEmpty = 6;
constexpr int kBlink = 7;
constexpr int kFrameInterval = 10;  // the pause between animation frames

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        QStyle::StandardPixmap glyph, QRect geometry) {
  auto* button = new QPushButton(parent->style()->standardIcon(glyph), caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  return button;
}

bool AskWithMessageBox(QWidget* parent, const std::string& text, const std::string& caption) {
  QMessageBox box(QMessageBox::NoIcon, ToQString(caption), ToQString(text),
                  QMessageBox::Yes | QMessageBox::No, parent);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

TInvoerForm::TInvoerForm(QWidget* owner) : QDialog(owner) {
  setFixedSize(456, 289);
  setFont(DesignedFont());
  // The title bar stays empty; for an empty title Qt would show the program's name.
  setWindowTitle(QStringLiteral(" "));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  Image1 = new PictureWidget(250, 250, this);
  Image1->setObjectName("Image1");
  Image1->move(8, 8);

  Panel = new QFrame(this);
  Panel->setObjectName("Panel");
  Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel->setGeometry(264, 8, 185, 129);
  for (int i = 0; i < 6; ++i) {
    auto* button = new ColorPanel(i, Panel);
    button->setObjectName(QStringLiteral("Panel%1").arg(i));
    button->setGeometry(16 + 56 * (i % 3), 16 + 56 * (i / 3), 41, 41);
    connect(button, &ColorPanel::Clicked, this, [this, button] { PanelClick(button); });
    connect(button, &ColorPanel::DoubleClicked, this, [this, button] { PanelClick(button); });
  }

  PrevButton = MakeButton(this, "PrevButton", "Previous", QStyle::SP_ArrowLeft,
                          QRect(272, 152, 81, 25));
  NextButton = MakeButton(this, "NextButton", "Next", QStyle::SP_ArrowRight,
                          QRect(360, 152, 83, 25));
  ClearButton = MakeButton(this, "ClearButton", "Clear", QStyle::SP_DialogResetButton,
                           QRect(304, 192, 105, 25));
  CancelButton = MakeButton(this, "CancelButton", "Cancel", QStyle::SP_DialogCancelButton,
                            QRect(272, 232, 75, 25));
  OKButton = MakeButton(this, "OKButton", "OK", QStyle::SP_DialogOkButton,
                        QRect(368, 232, 75, 25));
  OKButton->setDefault(true);
  OKButton->setEnabled(false);
  connect(PrevButton, &QPushButton::clicked, this, &TInvoerForm::PrevButtonClick);
  connect(NextButton, &QPushButton::clicked, this, &TInvoerForm::NextButtonClick);
  connect(ClearButton, &QPushButton::clicked, this, &TInvoerForm::ClearButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(OKButton, &QPushButton::clicked, this, &TInvoerForm::OKButtonClick);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setGeometry(0, 289 - 19, 456, 19);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, &TInvoerForm::Timer1Timer);

  AskYesNo = [this](const std::string& text, const std::string& caption) {
    return AskWithMessageBox(this, text, caption);
  };

  Cube = std::make_unique<TCube>();
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) Cube->GetSide(s).SetFacelet(f, kEmpty);
  }
  ColorLeft.fill(9);
  CentreLeft.fill(1);
  Observer = std::make_unique<Waarnemer>(*Cube, *Image1);
  Turns = std::make_unique<Animation>(*Observer, *Cube);
  FrameTimer = new QTimer(this);
  FrameTimer->setTimerType(Qt::PreciseTimer);
  FrameTimer->setInterval(kFrameInterval);
  connect(FrameTimer, &QTimer::timeout, this, [this] {
    if (!Turns->Tick()) FrameTimer->stop();
  });
  ClearButtonClick();
  Timer1->start();
}

TInvoerForm::~TInvoerForm() = default;

void TInvoerForm::ApplyLanguage(int languageCode) {
  const auto text = [languageCode](std::string_view row) {
    return TextFor(InvoerTexts(), row, languageCode);
  };
  PrevButton->setText(ToQString(text("PrevButton")));
  NextButton->setText(ToQString(text("NextButton")));
  ClearButton->setText(ToQString(text("ClearButton")));
  CancelButton->setText(ToQString(text("CancelButton")));
  OKButton->setText(ToQString(text("OKButton")));
  ErrorCaption = text("ErrorCaption");
  ColorsText = text("ColorsText");
  CentresText = text("CentresText");
  UnsolvableText = text("UnsolvableText");
  StatusBar1->showMessage(ToQString(ColorsText));
}

ColorPanel* TInvoerForm::FindPanel(int color) const {
  return Panel->findChild<ColorPanel*>(QStringLiteral("Panel%1").arg(color));
}

const TCube& TInvoerForm::GetCube() {
  CompleteTurns();
  return *Cube;
}

void TInvoerForm::CompleteTurns() {
  FrameTimer->stop();
  Turns->Complete();
}

int TInvoerForm::SettledFrontFacelet(int f) const {
  return Turns->Settled().GetSide(Side::Front).GetFacelet(f);
}

void TInvoerForm::ClearButtonClick() {
  CompleteTurns();
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) Cube->GetSide(s).SetFacelet(f, kEmpty);
  }
  ColorLeft.fill(9);
  CentreLeft.fill(1);
  for (int i = 0; i < 6; ++i) {
    ColorPanel* button = FindPanel(i);
    button->SetColor(ToQColor(Observer->GetColor(i)));
    button->setText(QString::number(ColorLeft[i]));
  }
  OKButton->setEnabled(false);
  StatusBar1->showMessage(ToQString(ColorsText));
  FaceletIndex = 0;
  SideNumber = 0;
  SavedColor = Front().GetFacelet(0);
}

void TInvoerForm::PanelClick(ColorPanel* sender) {
  CompleteTurns();
  const int c = sender->TabOrder();
  const bool savedIsColor = SavedColor >= 0 && SavedColor <= 5;
  Front().SetFacelet(FaceletIndex, c);
  --ColorLeft[c];
  if (savedIsColor) ++ColorLeft[SavedColor];
  if (FaceletIndex == 4) {
    --CentreLeft[c];
    if (savedIsColor) ++CentreLeft[SavedColor];
  }
  sender->setText(QString::number(ColorLeft[c]));
  if (savedIsColor) FindPanel(SavedColor)->setText(QString::number(ColorLeft[SavedColor]));
  ShowVerdict();
  Observer->Draw();
  NextFacelet();
}

void TInvoerForm::ShowVerdict() {
  const auto anyLeft = [](const std::array<int, 6>& left) {
    for (int n : left) {
      if (n != 0) return true;
    }
    return false;
  };
  if (anyLeft(ColorLeft)) {
    StatusBar1->showMessage(ToQString(ColorsText));
    OKButton->setEnabled(false);
  } else if (anyLeft(CentreLeft)) {
    StatusBar1->showMessage(ToQString(CentresText));
    OKButton->setEnabled(false);
  } else {
    StatusBar1->clearMessage();
    OKButton->setEnabled(true);
  }
}

void TInvoerForm::Turn(std::initializer_list<int> codes) {
  std::vector<::Turn> turns;
  for (int code : codes) turns.push_back(::Turn::Rotation(code));
  Turns->Add(turns);
  if (!FrameTimer->isActive()) FrameTimer->start();
}

void TInvoerForm::NextFacelet() {
  if (++FaceletIndex > 8) {
    FaceletIndex = 0;
    ++SideNumber;
    // Left, Back and Right come to the Front in turn, then Top, then Bottom; the last
    // turn starts a new pass with the side that was at the Back.
    switch (SideNumber) {
      case 1: case 2: case 3: Turn({4}); break;
      case 4: Turn({1}); break;
      case 5: Turn({0, 0}); break;
      default: Turn({1, 2}); SideNumber = 0; break;
    }
  }
  SavedColor = SettledFrontFacelet(FaceletIndex);
}

void TInvoerForm::PrevFacelet() {
  if (--FaceletIndex < 0) {
    FaceletIndex = 8;
    --SideNumber;
    // Each turn undoes the one NextFacelet makes when it enters that side.
    switch (SideNumber) {
      case -1: Turn({4, 0}); SideNumber = 5; break;
      case 0: case 1: case 2: Turn({2}); break;
      case 3: Turn({0}); break;
      default: Turn({1, 1}); break;
    }
  }
  SavedColor = SettledFrontFacelet(FaceletIndex);
}

void TInvoerForm::NextButtonClick() {
  CompleteTurns();
  Front().SetFacelet(FaceletIndex, SavedColor);
  NextFacelet();
}

void TInvoerForm::PrevButtonClick() {
  CompleteTurns();
  Front().SetFacelet(FaceletIndex, SavedColor);
  PrevFacelet();
}

void TInvoerForm::Timer1Timer() {
  // The blink waits while the cube turns: the Front is changing sides.
  if (Turns->Running()) return;
  Front().SetFacelet(FaceletIndex,
                     Front().GetFacelet(FaceletIndex) != kBlink ? kBlink : SavedColor);
  Observer->Draw();
}

void TInvoerForm::OKButtonClick() {
  CompleteTurns();
  Timer1->stop();
  Front().SetFacelet(FaceletIndex, SavedColor);
  Observer->Draw();
  const Oplossing solution(*Cube);
  if (solution.GetStepCount() < 0 && !AskYesNo(UnsolvableText, ErrorCaption)) {
    Timer1->start();
    return;
  }
  accept();
}
