#include "app/Main.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <array>
#include <string_view>

#include "app/CubeFile.h"
#include "app/Settings.h"
#include "app/StepDescription.h"
#include "dialogs/About.h"
#include "dialogs/Configuration.h"
#include "dialogs/Invoeren.h"
#include "dialogs/Vista.h"
#include "lang/Language.h"
#include "lang/MainTexts.h"
#include "platform/IniFile.h"
#include "platform/qt/Application.h"
#include "platform/qt/PictureWidget.h"
#include "platform/qt/QtTranslations.h"
#include "solver/Orientation.h"
#include "platform/qt/WindowText.h"

namespace {

// File names go to the core in the file system's own encoding.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

const QString kCubeFileFilter = QStringLiteral("Cube File (*.cub)");

struct TwistCommand {
  const char* name;
  int color;
  bool clockwise;
  Qt::Key key;  // with Shift for the counter-clockwise command
};

constexpr std::array<TwistCommand, 12> kTwistCommands = {{
    {"TwistWhite", 0, true, Qt::Key_F1},
    {"TwistWhiteCCW", 0, false, Qt::Key_F1},
    {"TwistYellow", 1, true, Qt::Key_F2},
    {"TwistYellowCCW", 1, false, Qt::Key_F2},
    {"TwistRed", 2, true, Qt::Key_F3},
    {"TwistRedCCW", 2, false, Qt::Key_F3},
    {"TwistBlue", 3, true, Qt::Key_F4},
    {"TwistBlueCCW", 3, false, Qt::Key_F4},
    {"TwistOrange", 4, true, Qt::Key_F5},
    {"TwistOrangeCCW", 4, false, Qt::Key_F5},
    {"TwistGreen", 5, true, Qt::Key_F6},
    {"TwistGreenCCW", 5, false, Qt::Key_F6},
}};

// Client area: Panel1 ends at 425, with a margin below it.
constexpr int kClientWidth = 296;
constexpr int kClientHeight = 433;

int InverseRotation(int code) {
  switch (code) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 4;
    case 4: return 2;
    default: return code;
  }
}

}  // namespace

TForm1::TForm1(std::string settingsPath, QWidget* parent)
    : QMainWindow(parent), settingsPath_(std::move(settingsPath)) {
  setObjectName("Form1");
  setFont(DesignedFont());

  BuildControls();
  BuildMenus();
  // Qt widgets paint double-buffered by themselves.
  LoadSettings();
  ApplyLanguage();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::AttachDialogs(TConfigForm& config, TAboutBox& about) {
  Config = &config;
  About = &about;
}

void TForm1::LoadButtonIcons() {
  PrevButton->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  NextButton->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
}

void TForm1::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName("Client");
  setCentralWidget(client);

  Image1 = new PictureWidget(265, 250, client);
  Image1->setObjectName("Image1");
  Image1->move(16, 8);
  connect(Image1, &PictureWidget::MouseDown, this, &TForm1::Image1MouseDown);
  connect(Image1, &PictureWidget::MouseMove, this, &TForm1::Image1MouseMove);
  connect(Image1, &PictureWidget::MouseUp, this, &TForm1::Image1MouseUp);

  MouseDrag = new QLabel(client);
  MouseDrag->setObjectName("MouseDrag");
  MouseDrag->setGeometry(16, 264, 273, 33);
  MouseDrag->setWordWrap(true);
  MouseDrag->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Panel1 = new QFrame(client);
  Panel1->setObjectName("Panel1");
  Panel1->setGeometry(16, 296, 265, 129);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

  Label2 = new QLabel(Panel1);
  Label2->setObjectName("Label2");
  Label2->setGeometry(8, 16, 249, 18);
  Label1 = new QLabel(Panel1);
  Label1->setObjectName("Label1");
  Label1->setGeometry(8, 40, 249, 30);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  PrevButton = new QPushButton(Panel1);
  PrevButton->setObjectName("PrevButton");
  PrevButton->setGeometry(14, 72, 91, 25);
  PrevButton->setEnabled(false);
  connect(PrevButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { PrevButtonClick(); }); });

  NextButton = new QPushButton(Panel1);
  NextButton->setObjectName("NextButton");
  NextButton->setGeometry(160, 72, 89, 25);
  NextButton->setEnabled(false);
  // The glyph stands after the caption, pointing on.
  NextButton->setLayoutDirection(Qt::RightToLeft);
  connect(NextButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { NextButtonClick(); }); });

  ProgressBar1 = new QProgressBar(Panel1);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(16, 104, 233, 16);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);

  statusBar()->setObjectName("StatusBar1");
  statusBar()->setSizeGripEnabled(false);
}

void TForm1::BuildMenus() {
  auto newAction = [this](const char* name, QKeySequence shortcut, std::function<void()> command) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    ConnectGuarded(action, this, std::move(command));
    addAction(action);  // the shortcut works wherever the window has the focus
    return action;
  };
  auto newMenu = [](QWidget* parent, const char* name) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    return menu;
  };

  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");

  QMenu* fileMenu = newMenu(bar, "FileMenu");
  fileMenu->addAction(newAction("FileNew", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { FileNewExecute(); }));
  fileMenu->addAction(newAction("FileOpen", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { FileOpenExecute(); }));
  fileMenu->addAction(newAction("FileSave", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { FileSaveExecute(); }));
  fileMenu->addSeparator();
  fileMenu->addAction(newAction("FileReset", {}, [this] { FileResetExecute(); }));
  fileMenu->addAction(newAction("FileResetColors", {}, [this] { FileResetColorsExecute(); }));
  fileMenu->addSeparator();
  fileMenu->addAction(newAction("FileConfig", {}, [this] { FileConfigExecute(); }));
  QMenu* languageMenu = newMenu(fileMenu, "FileLanguage");
  const std::array<std::pair<const char*, std::function<void()>>, 4> languages = {{
      {"FileNederlands", [this] { FileNederlandsExecute(); }},
      {"FileEnglish", [this] { FileEnglishExecute(); }},
      {"FileFrancais", [this] { FileFrancaisExecute(); }},
      {"FileItaliano", [this] { FileItalianoExecute(); }},
  }};
  for (const auto& [name, command] : languages) {
    QAction* action = newAction(name, {}, command);
    action->setCheckable(true);
    languageMenu->addAction(action);
  }
  fileMenu->addMenu(languageMenu);
  fileMenu->addSeparator();
  QAction* exitAction = newAction("FileExit", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { FileExitExecute(); });
  // Ctrl+Q is how Linux programs quit; the menu keeps showing Ctrl+X.
  exitAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});
  fileMenu->addAction(exitAction);
  // Walk keys, kept off the menus; they press the button only while it is enabled.
  auto walkKeys = [&](const char* name, QList<QKeySequence> keys, QPushButton* button) {
    QAction* action = newAction(name, {}, [button] {
      if (button->isEnabled()) button->click();
    });
    action->setShortcuts(keys);
  };
  walkKeys("WalkNext", {Qt::Key_Right, Qt::Key_Space}, NextButton);
  walkKeys("WalkPrevious", {Qt::Key_Left, Qt::Key_Backspace}, PrevButton);
  bar->addMenu(fileMenu);

  QMenu* twistMenu = newMenu(bar, "TwistMenu");
  for (const TwistCommand& twist : kTwistCommands) {
    const QKeySequence shortcut =
        twist.clockwise ? QKeySequence(twist.key) : QKeySequence(Qt::SHIFT | twist.key);
    twistMenu->addAction(newAction(twist.name, shortcut, [this, twist] {
      TwistExecute(twist.color, twist.clockwise);
    }));
  }
  bar->addMenu(twistMenu);

  QMenu* solveMenu = newMenu(bar, "SolveMenu");
  solveMenu->addAction(newAction("Solve", QKeySequence(Qt::Key_F12), [this] { SolveExecute(); }));
  bar->addMenu(solveMenu);

  QMenu* viewMenu = newMenu(bar, "ViewMenu");
  viewMenu->addAction(newAction("ResetView", QKeySequence(Qt::Key_F7), [this] { ResetViewExecute(); }));
  bar->addMenu(viewMenu);

  QMenu* helpMenu = newMenu(bar, "HelpMenu");
  helpMenu->addAction(newAction("HelpAbout", {}, [this] { HelpAboutExecute(); }));
  bar->addMenu(helpMenu);
}

void TForm1::FormCreate() {
  if (IsVista()) AdaptFont(*this);
  resize(kClientWidth,
         menuBar()->sizeHint().height() + kClientHeight + statusBar()->sizeHint().height());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

// --- Settings -------------------------------------------------------------------------

void TForm1::LoadSettings() {
  const IniFile ini(settingsPath_);
  const Settings settings = ReadSettings(ini);
  LanguageCode = settings.languageCode;
  Cube = std::make_unique<TCube>();
  for (int p = 0; p < 6; ++p) {
    for (int f = 0; f < 9; ++f) Cube->GetSide(p).SetFacelet(f, settings.colors[p]);
  }
  Observer = std::make_unique<Waarnemer>(*Cube, *Image1);
  Observer->SetSpeed(settings.speed);
}

void TForm1::SaveSettings() {
  IniFile ini(settingsPath_);
  Settings settings;
  settings.languageCode = LanguageCode;
  for (int p = 0; p < 6; ++p) settings.colors[p] = Cube->GetSide(p).GetFacelet(4);
  settings.speed = Config->TrackBar1->value();
  WriteSettings(ini, settings);
}

// --- Commands -------------------------------------------------------------------------

void TForm1::TwistExecute(int color, bool clockwise) {
  // By the centres, not by the settings: after a whole-cube turn the colour has moved.
  Observer->AnimateTwist(Cube->FindSideByColor(color), clockwise);
  EndWalk();
}

void TForm1::ResetViewExecute() { Observer->ResetOrientation(); }

void TForm1::FileResetExecute() {
  // The language in use stays; only the cube and its view come from the settings file.
  const int languageCode = LanguageCode;
  EndWalk();
  Observer.reset();
  Cube.reset();
  LoadSettings();
  LanguageCode = languageCode;
}

void TForm1::FileResetColorsExecute() {
  Cube->ResetColors();
  EndWalk();
  Observer->Draw();
  SaveSettings();
}

void TForm1::FileExitExecute() { close(); }

void TForm1::FileNederlandsExecute() {
  LanguageCode = kDutchCode;
  ApplyLanguage();
}

void TForm1::FileEnglishExecute() {
  LanguageCode = kEnglishCode;
  ApplyLanguage();
}

void TForm1::FileFrancaisExecute() {
  LanguageCode = kFrenchCode;
  ApplyLanguage();
}

void TForm1::FileItalianoExecute() {
  LanguageCode = kItalianCode;
  ApplyLanguage();
}

void TForm1::FileConfigExecute() {
  const int remembered = Config->TrackBar1->value();
  Config->ApplyLanguage(LanguageCode);
  if (Config->exec() == QDialog::Accepted) {
    Observer->SetSpeed(Config->TrackBar1->value());
  } else {
    Config->TrackBar1->setValue(remembered);
  }
}

void TForm1::FileNewExecute() {
  TInvoerForm dialog(this);
  dialog.GetObserver().SetSpeed(Config->TrackBar1->value());
  dialog.ApplyLanguage(LanguageCode);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (accepted) {
    for (int p = 0; p < 6; ++p) {
      for (int f = 0; f < 9; ++f) {
        Cube->GetSide(p).SetFacelet(f, dialog.GetCube().GetSide(p).GetFacelet(f));
      }
    }
    EndWalk();
  }
  Observer->Draw();
  // After drawing, so a refused settings file leaves the new cube on screen.
  if (accepted) SaveSettings();
}

void TForm1::FileOpenExecute() {
  QFileDialog dialog(this, QString(), QString(), kCubeFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix("cub");
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    FileOpenAccept(LocalPath(dialog.selectedFiles().constFirst()));
  }
}

void TForm1::FileSaveExecute() {
  QFileDialog dialog(this, QString(), QString(), kCubeFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("cub");
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    FileSaveAccept(LocalPath(dialog.selectedFiles().constFirst()));
  }
}

void TForm1::FileOpenAccept(const std::string& path) {
  // Throws before any facelet changes when the file is refused.
  ReadCubeFile(path, *Cube);
  EndWalk();
  Observer->Draw();
}

void TForm1::FileSaveAccept(const std::string& path) { WriteCubeFile(path, *Cube); }

void TForm1::HelpAboutExecute() {
  About->ApplyLanguage(LanguageCode, std::string(kVersionText));
  About->exec();
}

void TForm1::SolveExecute() { SolveCube(); }

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm1::FormClose() {
  // The window closes even when the settings file cannot be written.
  RunGuarded([this] { SaveSettings(); });
  // Cube and observer stay until the window is destroyed, so no late event meets them gone.
  Solver.reset();
}

// --- Mouse drag on the picture ---------------------------------------------------------

void TForm1::Image1MouseDown(int x, int y) {
  Dragging = true;
  DragX = x;
  DragY = y;
}

void TForm1::Image1MouseMove(int x, int y) {
  if (!Dragging) return;
  Observer->RotateView(DragX - x, y - DragY);
  DragX = x;
  DragY = y;
}

void TForm1::Image1MouseUp(int, int) { Dragging = false; }

// --- Languages -------------------------------------------------------------------------

void TForm1::ApplyLanguage() {
  const std::array<std::pair<const char*, int>, 4> languageActions = {{
      {"FileNederlands", kDutchCode},
      {"FileEnglish", kEnglishCode},
      {"FileFrancais", kFrenchCode},
      {"FileItaliano", kItalianCode},
  }};
  UseQtTranslations(LanguageCode);
  const Language current = LanguageFromCode(LanguageCode);
  for (const auto& [name, code] : languageActions) {
    findChild<QAction*>(name)->setChecked(LanguageFromCode(code) == current);
  }

  // The rows are named after the components they belong to.
  for (const TextRow& row : MainCaptions()) {
    const QString text = ToQString(Pick(row.texts, LanguageCode));
    QObject* target = findChild<QObject*>(ToQString(row.component));
    if (auto* action = qobject_cast<QAction*>(target)) {
      action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
      menu->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
      label->setText(text);
    } else if (auto* button = qobject_cast<QPushButton*>(target)) {
      button->setText(text);
    }
  }
  for (const TextRow& row : MainHints()) {
    const QString hint = ToQString(Pick(row.texts, LanguageCode));
    QObject* target = findChild<QObject*>(ToQString(row.component));
    if (auto* action = qobject_cast<QAction*>(target)) {
      action->setStatusTip(hint);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
      menu->menuAction()->setStatusTip(hint);
    } else if (auto* button = qobject_cast<QPushButton*>(target)) {
      button->setToolTip(hint);
      button->setStatusTip(hint);
    }
  }

  const auto captions = MainCaptions();
  setWindowTitle(ToQString(std::string(TextFor(captions, "WindowTitle", LanguageCode)) +
                           std::string(kVersionText)));
  ScrewdriverText = TextFor(captions, "ScrewdriverText", LanguageCode);
  FinishedText = TextFor(captions, "FinishedText", LanguageCode);
  StepText = TextFor(captions, "StepText", LanguageCode);

  if (Walking()) ShowWalkPosition();
}

// --- Solve run and walk ----------------------------------------------------------------

void TForm1::EndWalk() {
  Solver.reset();
  NextButton->setEnabled(false);
  PrevButton->setEnabled(false);
  Label1->hide();
  Label2->hide();
  ProgressBar1->setValue(0);
}

bool TForm1::Walking() const {
  return Solver && Solver->GetStepCount() > 0 && Solver->GetTwistCount() > 0 && !AtEnd();
}

char TForm1::StepKind() const { return SolutionText[3 * StepIndex]; }
int TForm1::StepDigit() const { return SolutionText[3 * StepIndex + 1] - '0'; }
char TForm1::StepSign() const { return SolutionText[3 * StepIndex + 2]; }
int TForm1::RepeatCount() const { return StepSign() == '2' ? 2 : 1; }
bool TForm1::AtEnd() const { return 3 * StepIndex >= static_cast<int>(SolutionText.size()); }

bool TForm1::PlayRotations() {
  while (!AtEnd() && StepKind() == 'R') {
    for (int i = 0; i < RepeatCount(); ++i) Observer->AnimateRotation(StepDigit());
    ++StepIndex;
  }
  return AtEnd();
}

void TForm1::ShowWalkPosition() {
  Label1->setText(ToQString(
      DescribeStep(std::string_view(SolutionText).substr(3 * StepIndex, 3), LanguageCode, *Cube)));
  Label1->show();
  const int twists = Solver->GetTwistCount();
  Label2->setText(ToQString(StepText + std::to_string(TwistsDone + 1) + " / " +
                            std::to_string(twists)));
  Label2->show();
  ProgressBar1->setMaximum(twists);
  ProgressBar1->setValue(TwistsDone + 1);
}

void TForm1::ShowFinished() {
  NextButton->setEnabled(false);
  Label1->setText(ToQString(FinishedText));
  Label1->show();
  Label2->hide();
}

void TForm1::ShowScrewdriver() {
  PrevButton->setEnabled(false);
  NextButton->setEnabled(false);
  Label1->setText(ToQString(ScrewdriverText));
  Label1->show();
  Label2->hide();
}

void TForm1::SolveCube() {
  OrientationResult best = FindBestOrientation(*Cube);
  if (!best.searched) {
    // Centres that repeat a colour: refused before any turn.
    Solver.reset();
    SolutionText.clear();
    ShowScrewdriver();
    return;
  }
  for (int code : best.rotations) Observer->AnimateRotation(code);
  Solver = std::move(best.solution);
  SolutionText = Solver->GetSteps();

  if (Solver->GetStepCount() < 0) {
    ShowScrewdriver();
    return;
  }
  StepIndex = 0;
  TwistsDone = 0;
  if (Solver->GetStepCount() == 0 || PlayRotations() || Solver->GetTwistCount() < 1) {
    PrevButton->setEnabled(false);
    ShowFinished();
    return;
  }
  ShowWalkPosition();
  PrevButton->setEnabled(false);
  NextButton->setEnabled(true);
}

void TForm1::NextButtonClick() {
  if (!Walking()) return;
  for (int i = 0; i < RepeatCount(); ++i) Observer->AnimateTwist(StepDigit(), StepSign() == '+');
  ++StepIndex;
  ++TwistsDone;
  if (PlayRotations()) {
    ShowFinished();
    return;
  }
  ShowWalkPosition();
  PrevButton->setEnabled(true);
}

void TForm1::PrevButtonClick() {
  if (!Solver || Solver->GetStepCount() <= 0 || TwistsDone <= 0) return;
  --TwistsDone;
  --StepIndex;
  while (StepKind() == 'R') {
    for (int i = 0; i < RepeatCount(); ++i) Observer->AnimateRotation(InverseRotation(StepDigit()));
    --StepIndex;
  }
  for (int i = 0; i < RepeatCount(); ++i) Observer->AnimateTwist(StepDigit(), StepSign() != '+');
  NextButton->setEnabled(true);
  if (TwistsDone == 0) PrevButton->setEnabled(false);
  ShowWalkPosition();
}
