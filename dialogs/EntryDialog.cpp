#include "dialogs/EntryDialog.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QString>
#include <QStyle>
#include <QTimer>
#include <string_view>

#include "lang/DiagnosisTexts.h"
#include "lang/EntryTexts.h"
#include "model/Diagnosis.h"
#include "notation/Facelets.h"
#include "platform/qt/ColorPanel.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/PictureWidget.h"
#include "platform/qt/WindowText.h"
#include "storage/CubeFile.h"

namespace {

constexpr int kFrameInterval = 10;  // the pause between animation frames
// The designed size, and the guide below the picture: the side, the order, the keys.
constexpr int kWidth = 456;
constexpr int kGuideTop = 262;
constexpr int kStatusHeight = 19;
// Two lines for the order and three for the keys: the longest language needs them.
constexpr int kSideHeight = 18;
constexpr int kOrderHeight = 32;
constexpr int kKeysHeight = 46;
constexpr int kHeight = kGuideTop + kSideHeight + kOrderHeight + kKeysHeight + kStatusHeight;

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
  const bool yes = box.exec() == QMessageBox::Yes;
  // The keyboard back to the dialog, which stays open after No.
  parent->activateWindow();
  return yes;
}

std::string Reason(const Diagnosis& diagnosis, int languageCode) {
  return DiagnosisSentence(DiagnosisCodeName(diagnosis.code), languageCode, diagnosis.colour,
                           diagnosis.count);
}

}  // namespace

EntryDialog::EntryDialog(QWidget* owner) : QDialog(owner) {
  setFixedSize(kWidth, kHeight);
  setFont(DesignedFont());
  // The title bar stays empty; for an empty title Qt would show the program's name.
  setWindowTitle(QStringLiteral(" "));
  // Over the window that opened it, where the user is looking; else mid-screen.
  const QWidget* anchor = owner ? owner->window() : nullptr;
  if (anchor && anchor->isVisible()) {
    move(anchor->frameGeometry().center() - rect().center());
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  picture = new PictureWidget(250, 250, this);
  picture->setObjectName("picture");
  picture->move(8, 8);

  // The colour buttons keep the names Panel0..Panel5: the window tests find them so.
  colorButtons = new QFrame(this);
  colorButtons->setObjectName("colorButtons");
  colorButtons->setFrameStyle(QFrame::Panel | QFrame::Raised);
  colorButtons->setGeometry(264, 8, 185, 129);
  for (int i = 0; i < 6; ++i) {
    auto* button = new ColorPanel(i, colorButtons);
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

  // The buttons are named after their rows of the language table.
  previousButton =
      MakeButton(this, "PrevButton", "Previous", QStyle::SP_ArrowLeft, QRect(272, 152, 81, 25));
  nextButton =
      MakeButton(this, "NextButton", "Next", QStyle::SP_ArrowRight, QRect(360, 152, 83, 25));
  clearButton = MakeButton(this, "ClearButton", "Clear", QStyle::SP_DialogResetButton,
                           QRect(304, 192, 105, 25));
  cancelButton = MakeButton(this, "CancelButton", "Cancel", QStyle::SP_DialogCancelButton,
                            QRect(272, 232, 75, 25));
  okButton = MakeButton(this, "OKButton", "OK", QStyle::SP_DialogOkButton, QRect(368, 232, 75, 25));
  okButton->setDefault(true);
  okButton->setEnabled(false);
  connect(previousButton, &QPushButton::clicked, this, &EntryDialog::PrevButtonClick);
  connect(nextButton, &QPushButton::clicked, this, &EntryDialog::NextButtonClick);
  connect(clearButton, &QPushButton::clicked, this, &EntryDialog::ClearButtonClick);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(okButton, &QPushButton::clicked, this, &EntryDialog::OKButtonClick);
  // The arrows move through the facelets as Next and Previous do.
  for (const auto& [key, handler] : {std::pair{Qt::Key_Right, &EntryDialog::NextButtonClick},
                                     std::pair{Qt::Key_Left, &EntryDialog::PrevButtonClick}}) {
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(key));
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
  }
  connect(picture, &PictureWidget::MouseDown, this, &EntryDialog::PictureMouseDown);
  auto* paste = new QAction(this);
  paste->setShortcut(QKeySequence::Paste);
  connect(paste, &QAction::triggered, this,
          [this] { PasteCube(QGuiApplication::clipboard()->text().toStdString()); });
  addAction(paste);

  const auto newLabel = [this](const char* name, QRect geometry) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
  };
  sideLabel = newLabel("sideLabel", QRect(8, kGuideTop, kWidth - 16, kSideHeight));
  QFont bold = sideLabel->font();
  bold.setBold(true);
  sideLabel->setFont(bold);
  orderLabel = newLabel("orderLabel", QRect(8, kGuideTop + kSideHeight, kWidth - 16, kOrderHeight));
  orderLabel->setTextFormat(Qt::RichText);
  keyHelp = newLabel("keyHelp",
                     QRect(8, kGuideTop + kSideHeight + kOrderHeight, kWidth - 16, kKeysHeight));

  statusLine = new QStatusBar(this);
  statusLine->setObjectName("statusLine");
  statusLine->setSizeGripEnabled(false);
  statusLine->setGeometry(0, kHeight - kStatusHeight, kWidth, kStatusHeight);

  blinkTimer = new QTimer(this);
  blinkTimer->setObjectName("blinkTimer");
  blinkTimer->setInterval(500);
  connect(blinkTimer, &QTimer::timeout, this, &EntryDialog::Blink);

  askYesNo_ = [this](const std::string& text, const std::string& caption,
                     const std::string& detail) {
    return AskWithMessageBox(this, text, caption, detail);
  };

  shownCube_ = std::make_unique<Cube>(entry_.GetCube());
  view_ = std::make_unique<CubeView>(*shownCube_, *picture);
  turns_ = std::make_unique<Animation>(*view_, *shownCube_);
  frameTimer = new QTimer(this);
  frameTimer->setTimerType(Qt::PreciseTimer);
  frameTimer->setInterval(kFrameInterval);
  connect(frameTimer, &QTimer::timeout, this, [this] {
    if (!turns_->Tick()) frameTimer->stop();
  });
  for (int i = 0; i < 6; ++i) FindColorButton(i)->SetColor(ToQColor(view_->GetColor(i)));
  ClearButtonClick();
  blinkTimer->start();
}

EntryDialog::~EntryDialog() = default;

void EntryDialog::ApplyLanguage(int languageCode) {
  const auto text = [languageCode](std::string_view row) {
    return TextFor(EntryTexts(), row, languageCode);
  };
  previousButton->setText(ToQString(text("PrevButton")));
  nextButton->setText(ToQString(text("NextButton")));
  clearButton->setText(ToQString(text("ClearButton")));
  cancelButton->setText(ToQString(text("CancelButton")));
  okButton->setText(ToQString(text("OKButton")));
  errorCaption_ = text("ErrorCaption");
  colorsText_ = text("ColorsText");
  centresText_ = text("CentresText");
  unsolvableText_ = text("UnsolvableText");
  keyHelp->setText(ToQString(text("KeyHelp")));
  languageCode_ = languageCode;
  ShowCounts();
  ShowVerdict();
  ShowSide();
  picture->setAccessibleName(ToQString(text("PictureName")));
}

void EntryDialog::StartFrom(const Cube& cube) {
  Settle();
  entry_.StartFrom(cube);
  Follow({}, true);
  ShowCounts();
  ShowVerdict();
}

void EntryDialog::ShowSide() {
  const auto text = [this](const std::string& row) {
    return ToQString(TextFor(EntryTexts(), row, languageCode_));
  };
  const auto name = [&](int side) { return text("SideName" + std::to_string(side)); };
  sideLabel->setText(
      text("SideOfPass").arg(entry_.SideNumber() + 1).arg(name(entry_.SideOfPass())));
  QStringList order;
  for (int side : CubeEntry::kSideOrder) {
    const QString escaped = name(side).toHtmlEscaped();
    order << (side == entry_.SideOfPass() ? QStringLiteral("<b>%1</b>").arg(escaped) : escaped);
  }
  orderLabel->setText(text("OrderText").toHtmlEscaped().arg(order.join(QStringLiteral(" → "))));
}

void EntryDialog::ShowCounts() {
  for (int i = 0; i < 6; ++i) ShowCount(i);
}

void EntryDialog::ShowCount(int color) {
  ColorPanel* button = FindColorButton(color);
  const QString count = QString::number(entry_.ColorsLeft(color));
  button->setText(count);
  const std::string colorRow = "ColorName" + std::to_string(color);
  button->setAccessibleName(
      ToQString(TextFor(EntryTexts(), "ColorLeft", languageCode_))
          .arg(ToQString(TextFor(EntryTexts(), colorRow, languageCode_)), count));
}

ColorPanel* EntryDialog::FindColorButton(int color) const {
  return colorButtons->findChild<ColorPanel*>(QStringLiteral("Panel%1").arg(color));
}

void EntryDialog::ShowVerdict() {
  const Diagnosis verdict = entry_.Verdict();
  if (verdict.code == DiagnosisCode::Counts) {
    statusLine->showMessage(ToQString(colorsText_));
  } else if (verdict.code == DiagnosisCode::Centres) {
    statusLine->showMessage(ToQString(centresText_));
  } else if (verdict.Solvable()) {
    statusLine->clearMessage();
  } else {
    statusLine->showMessage(ToQString(Reason(verdict, languageCode_)));
  }
  okButton->setEnabled(entry_.CanAccept());
}

const Cube& EntryDialog::GetCube() {
  CompleteTurns();
  return entry_.GetCube();
}

void EntryDialog::CompleteTurns() {
  frameTimer->stop();
  turns_->Complete();
}

void EntryDialog::Settle() {
  CompleteTurns();
  entry_.EndBlink();
  view_->ClearHighlight();
}

void EntryDialog::Follow(const std::vector<Turn>& turns, bool drawNow) {
  ShowSide();
  Cube before = entry_.GetCube();
  for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn) ApplyTurn(before, Inverse(*turn));
  *shownCube_ = before;
  if (drawNow) view_->Draw();
  if (turns.empty()) return;
  turns_->Add(turns);
  if (!frameTimer->isActive()) frameTimer->start();
}

void EntryDialog::ClearButtonClick() {
  Settle();
  entry_.Clear();
  // The picture follows at the next blink tick.
  Follow({}, false);
  ShowCounts();
  ShowVerdict();
}

void EntryDialog::PanelClick(ColorPanel* sender) {
  Settle();
  const int color = sender->TabOrder();
  if (!entry_.CanPlace(color)) {
    statusLine->showMessage(
        ToQString(TextFor(EntryTexts(), "ColorFullText", languageCode_))
            .arg(ToQString(
                TextFor(EntryTexts(), "ColorName" + std::to_string(color), languageCode_))));
    return;
  }
  const std::vector<Turn> turns = entry_.Place(color);
  ShowCounts();
  ShowVerdict();
  // The colour shows at once, before the turn to the next side.
  Follow(turns, true);
}

void EntryDialog::NextButtonClick() {
  Settle();
  Follow(entry_.Next(), false);
}

void EntryDialog::PrevButtonClick() {
  Settle();
  Follow(entry_.Previous(), false);
}

void EntryDialog::PictureMouseDown(int x, int y) {
  const auto place = view_->FaceletAt(qRound(x * pictureScale_), qRound(y * pictureScale_));
  if (!place) return;
  Settle();
  Follow(entry_.Select(*place), false);
}

void EntryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  pictureScale_ = picture->SetPictureSize(kDesignedPictureSide, kDesignedPictureSide);
  view_->SetSide(qRound(kDesignedPictureSide * pictureScale_));
}

void EntryDialog::Blink() {
  // The blink waits while the cube turns: the Front is changing sides.
  if (turns_->Running()) return;
  const std::vector<FaceletPlace> blinking = entry_.Blink();
  view_->SetHighlight(blinking, entry_.BlinkColor());
  view_->Draw();
}

void EntryDialog::PasteCube(const std::string& text) {
  Settle();
  try {
    entry_.Paste(text);
  } catch (const FaceletError& error) {
    statusLine->showMessage(ToQString(FaceletErrorText(error, languageCode_)));
    return;
  } catch (const CubeFileError& error) {
    statusLine->showMessage(ToQString(CubeFileErrorText(error, languageCode_)));
    return;
  }
  ShowCounts();
  ShowVerdict();
  Follow({}, true);
}

void EntryDialog::OKButtonClick() {
  blinkTimer->stop();
  Settle();
  view_->Draw();
  if (entry_.AskBeforeAccepting() &&
      !askYesNo_(unsolvableText_, errorCaption_, Reason(entry_.Verdict(), languageCode_))) {
    blinkTimer->start();
    return;
  }
  accept();
}
