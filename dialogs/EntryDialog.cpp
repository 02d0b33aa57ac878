#include "dialogs/EntryDialog.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QString>
#include <QStyle>
#include <QTimer>
#include <span>
#include <string_view>

#include "storage/CubeFile.h"
#include "lang/DiagnosisTexts.h"
#include "lang/EntryTexts.h"
#include "model/Diagnosis.h"
#include "notation/Facelets.h"
#include "platform/qt/ColorPanel.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/PictureWidget.h"
#include "platform/qt/WindowText.h"
#include "solver/LayerSolver.h"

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

bool AskWithMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                       const std::string& detail) {
  QMessageBox box(QMessageBox::NoIcon, ToQString(caption), ToQString(text),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setInformativeText(ToQString(detail));
  return box.exec() == QMessageBox::Yes;
}

std::string Reason(const Diagnosis& diagnosis, int languageCode) {
  return DiagnosisSentence(DiagnosisCodeName(diagnosis.code), languageCode, diagnosis.colour,
                           diagnosis.count);
}

}  // namespace

EntryDialog::EntryDialog(QWidget* owner) : QDialog(owner) {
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
    // Digits 1..6 place the colours of the buttons in their order, as a click does.
    auto* key = new QAction(this);
    key->setShortcut(QKeySequence(Qt::Key_1 + i));
    connect(key, &QAction::triggered, this, [this, button] { PanelClick(button); });
    addAction(key);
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
  connect(PrevButton, &QPushButton::clicked, this, &EntryDialog::PrevButtonClick);
  connect(NextButton, &QPushButton::clicked, this, &EntryDialog::NextButtonClick);
  connect(ClearButton, &QPushButton::clicked, this, &EntryDialog::ClearButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(OKButton, &QPushButton::clicked, this, &EntryDialog::OKButtonClick);
  // The arrows move through the facelets as Next and Previous do.
  for (const auto& [key, handler] : {std::pair{Qt::Key_Right, &EntryDialog::NextButtonClick},
                                     std::pair{Qt::Key_Left, &EntryDialog::PrevButtonClick}}) {
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(key));
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
  }
  connect(Image1, &PictureWidget::MouseDown, this, &EntryDialog::Image1MouseDown);
  auto* paste = new QAction(this);
  paste->setShortcut(QKeySequence::Paste);
  connect(paste, &QAction::triggered, this,
          [this] { PasteCube(QGuiApplication::clipboard()->text().toStdString()); });
  addAction(paste);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setGeometry(0, 289 - 19, 456, 19);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, &EntryDialog::Timer1Timer);

  AskYesNo = [this](const std::string& text, const std::string& caption,
                    const std::string& detail) {
    return AskWithMessageBox(this, text, caption, detail);
  };

  cube_ = std::make_unique<Cube>();
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) cube_->GetSide(s).SetFacelet(f, kEmpty);
  }
  ColorLeft.fill(9);
  CentreLeft.fill(1);
  Observer = std::make_unique<CubeView>(*cube_, *Image1);
  Turns = std::make_unique<Animation>(*Observer, *cube_);
  FrameTimer = new QTimer(this);
  FrameTimer->setTimerType(Qt::PreciseTimer);
  FrameTimer->setInterval(kFrameInterval);
  connect(FrameTimer, &QTimer::timeout, this, [this] {
    if (!Turns->Tick()) FrameTimer->stop();
  });
  ClearButtonClick();
  Timer1->start();
}

EntryDialog::~EntryDialog() = default;

void EntryDialog::ApplyLanguage(int languageCode) {
  const auto text = [languageCode](std::string_view row) {
    return TextFor(EntryTexts(), row, languageCode);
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
  LanguageCode = languageCode;
  for (int i = 0; i < 6; ++i) ShowCount(i);
  Image1->setAccessibleName(ToQString(text("PictureName")));
}

void EntryDialog::ShowCount(int color) {
  ColorPanel* button = FindPanel(color);
  const QString count = QString::number(ColorLeft[color]);
  button->setText(count);
  const std::string colorRow = "ColorName" + std::to_string(color);
  button->setAccessibleName(
      ToQString(TextFor(EntryTexts(), "ColorLeft", LanguageCode))
          .arg(ToQString(TextFor(EntryTexts(), colorRow, LanguageCode)), count));
}

ColorPanel* EntryDialog::FindPanel(int color) const {
  return Panel->findChild<ColorPanel*>(QStringLiteral("Panel%1").arg(color));
}

const Cube& EntryDialog::GetCube() {
  CompleteTurns();
  return *cube_;
}

void EntryDialog::CompleteTurns() {
  FrameTimer->stop();
  Turns->Complete();
}

void EntryDialog::Settle() {
  CompleteTurns();
  Front().SetFacelet(FaceletIndex, SavedColor);
  for (const auto& [place, color] : Blinking) cube_->GetSide(place.side).SetFacelet(place.facelet, color);
  Blinking.clear();
}

int EntryDialog::SettledFrontFacelet(int f) const {
  return Turns->Settled().GetSide(Side::Front).GetFacelet(f);
}

void EntryDialog::ClearButtonClick() {
  Settle();
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) cube_->GetSide(s).SetFacelet(f, kEmpty);
  }
  ColorLeft.fill(9);
  CentreLeft.fill(1);
  for (int i = 0; i < 6; ++i) {
    ColorPanel* button = FindPanel(i);
    button->SetColor(ToQColor(Observer->GetColor(i)));
    ShowCount(i);
  }
  OKButton->setEnabled(false);
  StatusBar1->showMessage(ToQString(ColorsText));
  FaceletIndex = 0;
  SideNumber = 0;
  SavedColor = Front().GetFacelet(0);
}

void EntryDialog::PanelClick(ColorPanel* sender) {
  Settle();
  const int c = sender->TabOrder();
  const bool savedIsColor = SavedColor >= 0 && SavedColor <= 5;
  Front().SetFacelet(FaceletIndex, c);
  --ColorLeft[c];
  if (savedIsColor) ++ColorLeft[SavedColor];
  if (FaceletIndex == 4) {
    --CentreLeft[c];
    if (savedIsColor) ++CentreLeft[SavedColor];
  }
  ShowCount(c);
  if (savedIsColor) ShowCount(SavedColor);
  ShowVerdict();
  Observer->Draw();
  NextFacelet();
}

void EntryDialog::ShowVerdict() {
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
    // OK stays possible: a cube that cannot be solved is taken after the question.
    const Diagnosis diagnosis = Diagnose(*cube_);
    if (diagnosis.Solvable()) {
      StatusBar1->clearMessage();
    } else {
      StatusBar1->showMessage(ToQString(Reason(diagnosis, LanguageCode)));
    }
    OKButton->setEnabled(true);
  }
}

void EntryDialog::Turn(std::span<const int> codes) {
  std::vector<::Turn> turns;
  for (int code : codes) turns.push_back(::Turn::Rotation(code));
  Turns->Add(turns);
  if (!FrameTimer->isActive()) FrameTimer->start();
}

namespace {

// The whole-cube turns that bring the next side to the Front when the entry reaches side
// `sideNumber` of a pass: Left, Back and Right come in turn, then Top, then Bottom; the
// last turn starts a new pass with the side that was at the Back.
std::span<const int> TurnsToSide(int sideNumber) {
  static constexpr int kLeftBackRight[] = {4}, kTop[] = {1}, kBottom[] = {0, 0}, kNewPass[] = {1, 2};
  switch (sideNumber) {
    case 1: case 2: case 3: return kLeftBackRight;
    case 4: return kTop;
    case 5: return kBottom;
    default: return kNewPass;
  }
}

}  // namespace

void EntryDialog::NextFacelet() {
  if (++FaceletIndex > 8) {
    FaceletIndex = 0;
    ++SideNumber;
    Turn(TurnsToSide(SideNumber));
    if (SideNumber > 5) SideNumber = 0;
  }
  SavedColor = SettledFrontFacelet(FaceletIndex);
}

void EntryDialog::PrevFacelet() {
  if (--FaceletIndex < 0) {
    FaceletIndex = 8;
    --SideNumber;
    // Each turn undoes the one NextFacelet makes when it enters that side.
    switch (SideNumber) {
      case -1: Turn(std::array{4, 0}); SideNumber = 5; break;
      case 0: case 1: case 2: Turn(std::array{2}); break;
      case 3: Turn(std::array{0}); break;
      default: Turn(std::array{1, 1}); break;
    }
  }
  SavedColor = SettledFrontFacelet(FaceletIndex);
}

void EntryDialog::NextButtonClick() {
  Settle();
  NextFacelet();
}

void EntryDialog::PrevButtonClick() {
  Settle();
  PrevFacelet();
}

void EntryDialog::Image1MouseDown(int x, int y) {
  const auto place = Observer->FaceletAt(qRound(x * PictureScale), qRound(y * PictureScale));
  if (place) SelectFacelet(*place);
}

void EntryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PictureScale = Image1->SetPictureSize(kDesignedPictureSide, kDesignedPictureSide);
  Observer->SetSide(qRound(kDesignedPictureSide * PictureScale));
}

void EntryDialog::SelectFacelet(FaceletPlace place) {
  Settle();
  // Follow the chosen facelet on a copy through the side changes of the entry order.
  Cube copy = *cube_;
  constexpr int kMark = 8;
  copy.GetSide(place.side).SetFacelet(place.facelet, kMark);
  int sideChanges = 0;
  for (int side = SideNumber; sideChanges < 6; ++sideChanges) {
    if (side > 5) side = 0;
    bool found = false;
    for (int f = 0; f < 9; ++f) found = found || copy.GetSide(Side::Front).GetFacelet(f) == kMark;
    if (found) break;
    for (int code : TurnsToSide(++side)) copy.RotateCube(code);
  }
  for (int k = 0; k < sideChanges; ++k) {
    FaceletIndex = 8;
    NextFacelet();
  }
  for (int f = 0; f < 9; ++f) {
    if (copy.GetSide(Side::Front).GetFacelet(f) == kMark) FaceletIndex = f;
  }
  SavedColor = SettledFrontFacelet(FaceletIndex);
}

void EntryDialog::Timer1Timer() {
  // The blink waits while the cube turns: the Front is changing sides.
  if (Turns->Running()) return;
  if (!Blinking.empty()) {
    Settle();
  } else if (const auto blamed = BlamedFacelets(); !blamed.empty()) {
    // The piece that makes the cube unsolvable blinks, so the user sees where to look.
    Settle();
    for (const FaceletPlace& place : blamed) {
      CubeSide& side = cube_->GetSide(place.side);
      Blinking.emplace_back(place, side.GetFacelet(place.facelet));
      side.SetFacelet(place.facelet, kBlink);
    }
  } else {
    Front().SetFacelet(FaceletIndex,
                       Front().GetFacelet(FaceletIndex) != kBlink ? kBlink : SavedColor);
  }
  Observer->Draw();
}

std::vector<FaceletPlace> EntryDialog::BlamedFacelets() const {
  Cube cube = *cube_;
  cube.GetSide(Side::Front).SetFacelet(FaceletIndex, SavedColor);
  const Diagnosis diagnosis = Diagnose(cube);
  // Counts and centres keep their own status texts; entering goes on as usual there.
  if (diagnosis.code == DiagnosisCode::Counts || diagnosis.code == DiagnosisCode::Centres) return {};
  return {diagnosis.Places().begin(), diagnosis.Places().end()};
}

void EntryDialog::PasteCube(const std::string& text) {
  Settle();
  Cube pasted;
  try {
    ParseCubeOrFacelets(text, pasted);
  } catch (const FaceletError& error) {
    StatusBar1->showMessage(ToQString(FaceletErrorText(error, LanguageCode)));
    return;
  } catch (const CubeFileError& error) {
    StatusBar1->showMessage(ToQString(error.what()));
    return;
  }
  *cube_ = pasted;
  // The entry starts a new pass on the pasted cube as it stands.
  FaceletIndex = 0;
  SideNumber = 0;
  SavedColor = Front().GetFacelet(0);
  ColorLeft.fill(9);
  CentreLeft.fill(1);
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) {
      const int color = cube_->GetSide(s).GetFacelet(f);
      --ColorLeft[color];
      if (f == 4) --CentreLeft[color];
    }
  }
  for (int i = 0; i < 6; ++i) ShowCount(i);
  ShowVerdict();
  Observer->Draw();
}

void EntryDialog::OKButtonClick() {
  Timer1->stop();
  Settle();
  Observer->Draw();
  const LayerSolver solution(*cube_);
  if (solution.GetStepCount() < 0 &&
      !AskYesNo(UnsolvableText, ErrorCaption, Reason(Diagnose(*cube_), LanguageCode))) {
    Timer1->start();
    return;
  }
  accept();
}
