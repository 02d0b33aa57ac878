#include "app/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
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
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <array>
#include <chrono>
#include <random>
#include <stdexcept>
#include <string_view>

#include "session/CubeDescription.h"
#include "storage/CubeFile.h"
#include "session/MoveTurns.h"
#include "app/MainLayout.h"
#include "storage/Settings.h"
#include "session/StepDescription.h"
#include "dialogs/AboutBox.h"
#include "dialogs/SpeedDialog.h"
#include "dialogs/EntryDialog.h"
#include "dialogs/MovesDialog.h"
#include "dialogs/FontAdaptation.h"
#include "lang/DiagnosisTexts.h"
#include "lang/Language.h"
#include "lang/MainTexts.h"
#include "model/Diagnosis.h"
#include "notation/Facelets.h"
#include "notation/Notation.h"
#include "platform/IniFile.h"
#include "platform/qt/Application.h"
#include "platform/qt/PictureWidget.h"
#include "platform/qt/QtTranslations.h"
#include "solver/LayerSolver.h"
#include "solver/Orientation.h"
#include "twophase/RandomState.h"
#include "twophase/Search.h"
#include "platform/qt/WindowText.h"

namespace {

// File names go to the core in the file system's own encoding.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

const QString kCubeFileFilter = QStringLiteral("Cube File (*.cub)");

// A short search may go on this long for a shorter solution (the first comes in about a
// millisecond): the walk usually gets 19 or 20 twists instead of 21.
constexpr std::chrono::milliseconds kShortSolveBudget{20};
// The scramble's turns are shown at the fastest animation speed.
constexpr int kFastestSpeed = 10;

// Places of the walk's counter and sentence in the step panel.
const QRect kCounterLabel(8, 16, 249, 18);
const QRect kStepLabel(8, 40, 249, 30);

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

// Client area: Panel1 ends at 425, with a margin below it. It is the window's start and
// smallest size; the window grows from it.
constexpr int kClientWidth = kDesignedClientWidth;
constexpr int kClientHeight = kDesignedClientHeight;

// The pause between animation frames.
constexpr int kFrameInterval = 10;

// Where the window's size, place and maximised state are kept between runs.
const QString kGeometryKey = QStringLiteral("MainWindow/geometry");

// The central widget: reports its new size so the controls can be placed for it.
class ClientArea : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void()> onResize;

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (onResize) onResize();
  }
};

// The same folder as the INI file's (storage/Settings), whatever Qt makes of the environment.
QSettings WindowSettings() {
  const std::string path = WindowSettingsPath();
  if (path.empty()) return QSettings(QStringLiteral("rotix"), QStringLiteral("rotix"));
  return QSettings(QString::fromStdString(path), QSettings::IniFormat);
}

}  // namespace

MainWindow::MainWindow(std::string settingsPath, QWidget* parent)
    : QMainWindow(parent), settingsPath_(std::move(settingsPath)) {
  setObjectName("Form1");
  setFont(DesignedFont());

  FrameTimer = new QTimer(this);
  FrameTimer->setObjectName("FrameTimer");
  FrameTimer->setTimerType(Qt::PreciseTimer);
  FrameTimer->setInterval(kFrameInterval);
  connect(FrameTimer, &QTimer::timeout, this, [this] { RunGuarded([this] { NextFrame(); }); });

  BuildControls();
  BuildMenus();
  // Qt widgets paint double-buffered by themselves.
  const SettingsProblem settingsProblem = PutAsideUnreadableSettings(settingsPath_);
  LoadSettings();
  ApplyLanguage();
  FormCreate();
  if (settingsProblem) {
    statusBar()->showMessage(ToQString(SettingsProblemText(settingsProblem, LanguageCode)));
  }
}

MainWindow::~MainWindow() = default;

void MainWindow::AttachDialogs(SpeedDialog& config, AboutBox& about) {
  Config = &config;
  About = &about;
}

void MainWindow::LoadButtonIcons() {
  PrevButton->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  NextButton->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
}

void MainWindow::BuildControls() {
  auto* client = new ClientArea(this);
  client->setObjectName("Client");
  client->setMinimumSize(kClientWidth, kClientHeight);
  client->onResize = [this] { ApplyLayout(); };
  setCentralWidget(client);

  Image1 = new PictureWidget(265, 250, client);
  Image1->setObjectName("Image1");
  Image1->move(16, 8);
  connect(Image1, &PictureWidget::MouseDown, this, &MainWindow::Image1MouseDown);
  connect(Image1, &PictureWidget::MouseMove, this, &MainWindow::Image1MouseMove);
  connect(Image1, &PictureWidget::MouseUp, this, &MainWindow::Image1MouseUp);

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
  Label2->setGeometry(kCounterLabel);
  Label1 = new QLabel(Panel1);
  Label1->setObjectName("Label1");
  Label1->setGeometry(kStepLabel);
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

void MainWindow::BuildMenus() {
  auto newAction = [this](const char* name, QKeySequence shortcut, std::function<void()> command) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    ConnectGuarded(action, this, [this, command = std::move(command)] {
      CompleteAnimation();
      command();
    });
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
  fileMenu->addAction(newAction("FileCopyCube", QKeySequence::Copy, [this] { FileCopyCubeExecute(); }));
  fileMenu->addAction(newAction("FilePasteCube", QKeySequence::Paste, [this] { FilePasteCubeExecute(); }));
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
  twistMenu->addSeparator();
  twistMenu->addAction(newAction("Undo", QKeySequence::Undo, [this] { UndoExecute(); }));
  const QKeySequence redoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  QAction* redo = newAction("Redo", redoKey, [this] { RedoExecute(); });
  redo->setShortcuts({redoKey, QKeySequence(Qt::CTRL | Qt::Key_Y)});
  twistMenu->addAction(redo);
  twistMenu->addSeparator();
  twistMenu->addAction(newAction("TwistMoves", QKeySequence(Qt::CTRL | Qt::Key_M), [this] { TwistMovesExecute(); }));
  twistMenu->addAction(newAction("TwistScramble", QKeySequence(Qt::CTRL | Qt::Key_R), [this] { TwistScrambleExecute(); }));
  bar->addMenu(twistMenu);

  QMenu* solveMenu = newMenu(bar, "SolveMenu");
  solveMenu->addAction(newAction("Solve", QKeySequence(Qt::Key_F12), [this] { SolveExecute(); }));
  solveMenu->addAction(newAction("SolveShort", QKeySequence(Qt::SHIFT | Qt::Key_F12), [this] { SolveShortExecute(); }));
  QAction* copySolution = newAction("SolveCopySolution", {}, [this] { SolveCopySolutionExecute(); });
  solveMenu->addAction(copySolution);
  // There is a solution to copy only while a walk goes on.
  connect(solveMenu, &QMenu::aboutToShow, this,
          [this, copySolution] { copySolution->setEnabled(Walking()); });
  bar->addMenu(solveMenu);

  QMenu* viewMenu = newMenu(bar, "ViewMenu");
  viewMenu->addAction(newAction("ResetView", QKeySequence(Qt::Key_F7), [this] { ResetViewExecute(); }));
  bar->addMenu(viewMenu);

  QMenu* helpMenu = newMenu(bar, "HelpMenu");
  helpMenu->addAction(newAction("HelpAbout", {}, [this] { HelpAboutExecute(); }));
  bar->addMenu(helpMenu);
}

void MainWindow::FormCreate() {
  if (IsVista()) AdaptFont(*this);
  resize(kClientWidth,
         menuBar()->sizeHint().height() + kClientHeight + statusBar()->sizeHint().height());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  const QSettings settings = WindowSettings();
  if (settings.contains(kGeometryKey)) restoreGeometry(settings.value(kGeometryKey).toByteArray());
  UpdateHistoryActions();
}

void MainWindow::ApplyLayout() {
  const QWidget* client = centralWidget();
  const MainLayout layout = ComputeMainLayout(client->width(), client->height());
  const auto place = [](QWidget* widget, const LayoutRect& r) {
    widget->setGeometry(r.x, r.y, r.width, r.height);
  };
  Image1->move(layout.image.x, layout.image.y);
  const qreal ratio = Image1->SetPictureSize(layout.image.width, layout.image.height);
  place(MouseDrag, layout.mouseDrag);
  place(Panel1, layout.panel);
  PictureSide = layout.pictureSide;
  DevicePictureSide = qRound(layout.pictureSide * ratio);
  // The observer draws the cube anew for its square: polygons, not a stretched bitmap.
  if (Observer) Observer->SetSide(DevicePictureSide);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // On a screen with another scale factor the picture needs other device pixels.
  if (QWindow* window = windowHandle()) {
    connect(window, &QWindow::screenChanged, this, &MainWindow::ApplyLayout, Qt::UniqueConnection);
  }
}

// --- Settings -------------------------------------------------------------------------

void MainWindow::LoadSettings() {
  const IniFile ini(settingsPath_);
  const Settings settings = ReadSettings(ini);
  LanguageCode = settings.languageCode;
  cube_ = std::make_unique<Cube>();
  for (int p = 0; p < 6; ++p) {
    for (int f = 0; f < 9; ++f) cube_->GetSide(p).SetFacelet(f, settings.colors[p]);
  }
  Observer = std::make_unique<CubeView>(*cube_, *Image1, DevicePictureSide);
  Observer->SetSpeed(settings.speed);
  Turns = std::make_unique<Animation>(*Observer, *cube_);
  Turns->onTurnApplied = [this] { DescribePicture(); };
  DescribePicture();
}

void MainWindow::SaveSettings() {
  IniFile ini(settingsPath_);
  Settings settings;
  settings.languageCode = LanguageCode;
  for (int p = 0; p < 6; ++p) settings.colors[p] = cube_->GetSide(p).GetFacelet(4);
  settings.speed = Config->TrackBar1->value();
  WriteSettings(ini, settings);
}

// --- Commands -------------------------------------------------------------------------

Cube& MainWindow::GetCube() {
  CompleteAnimation();
  return *cube_;
}

void MainWindow::CompleteAnimation() {
  if (!Turns) return;
  FrameTimer->stop();
  Turns->Complete();
}

void MainWindow::Play(const std::vector<Turn>& turns, int speed) {
  if (turns.empty()) return;
  Turns->Add(turns, speed);
  if (!FrameTimer->isActive()) FrameTimer->start();
}

void MainWindow::NextFrame() {
  if (!Turns->Tick()) FrameTimer->stop();
}

void MainWindow::PlayColorCommand(const Command& command, int speed) {
  // By the centres, not by the settings: after a whole-cube turn the colour has moved.
  Cube settled = Turns->Settled();
  std::vector<Turn> turns;
  for (Turn turn : command) {
    if (!turn.rotation) turn.code = settled.FindSideByColor(turn.code);
    ApplyTurn(settled, turn);
    turns.push_back(turn);
  }
  Play(turns, speed);
}

void MainWindow::TwistExecute(int color, bool clockwise) {
  CompleteAnimation();
  const Command command = {Turn::Twist(color, clockwise)};
  PlayColorCommand(command);
  history_.Record(command);
  UpdateHistoryActions();
  EndWalk();
}

void MainWindow::UndoExecute() {
  CompleteAnimation();
  if (!history_.CanUndo()) return;
  PlayColorCommand(history_.Undo());
  UpdateHistoryActions();
  EndWalk();
}

void MainWindow::RedoExecute() {
  CompleteAnimation();
  if (!history_.CanRedo()) return;
  PlayColorCommand(history_.Redo());
  UpdateHistoryActions();
  EndWalk();
}

void MainWindow::UpdateHistoryActions() {
  findChild<QAction*>("Undo")->setEnabled(history_.CanUndo());
  findChild<QAction*>("Redo")->setEnabled(history_.CanRedo());
}

// After Open, New Cube, Reset Cube or Reset Colors the old twists mean nothing.
void MainWindow::CubeReplaced() {
  history_.Clear();
  UpdateHistoryActions();
  DescribePicture();
}

void MainWindow::DescribePicture() {
  Image1->setAccessibleDescription(ToQString(DescribeCube(*cube_, LanguageCode)));
}

void MainWindow::ResetViewExecute() { Observer->ResetOrientation(); }

void MainWindow::FileResetExecute() {
  // The language in use stays; only the cube and its view come from the settings file.
  const int languageCode = LanguageCode;
  CompleteAnimation();
  EndWalk();
  Turns.reset();
  Observer.reset();
  cube_.reset();
  LoadSettings();
  LanguageCode = languageCode;
  CubeReplaced();
}

void MainWindow::FileResetColorsExecute() {
  CompleteAnimation();
  cube_->ResetColors();
  EndWalk();
  Observer->Draw();
  CubeReplaced();
  SaveSettings();
}

void MainWindow::FileExitExecute() { close(); }

void MainWindow::FileNederlandsExecute() {
  LanguageCode = kDutchCode;
  ApplyLanguage();
}

void MainWindow::FileEnglishExecute() {
  LanguageCode = kEnglishCode;
  ApplyLanguage();
}

void MainWindow::FileFrancaisExecute() {
  LanguageCode = kFrenchCode;
  ApplyLanguage();
}

void MainWindow::FileItalianoExecute() {
  LanguageCode = kItalianCode;
  ApplyLanguage();
}

void MainWindow::FileConfigExecute() {
  const int remembered = Config->TrackBar1->value();
  Config->ApplyLanguage(LanguageCode);
  if (Config->exec() == QDialog::Accepted) {
    Observer->SetSpeed(Config->TrackBar1->value());
  } else {
    Config->TrackBar1->setValue(remembered);
  }
}

void MainWindow::FileNewExecute() {
  EntryDialog dialog(this);
  dialog.GetObserver().SetSpeed(Config->TrackBar1->value());
  dialog.ApplyLanguage(LanguageCode);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (accepted) {
    for (int p = 0; p < 6; ++p) {
      for (int f = 0; f < 9; ++f) {
        cube_->GetSide(p).SetFacelet(f, dialog.GetCube().GetSide(p).GetFacelet(f));
      }
    }
    EndWalk();
    CubeReplaced();
  }
  Observer->Draw();
  // After drawing, so a refused settings file leaves the new cube on screen.
  if (accepted) SaveSettings();
}

void MainWindow::FileOpenExecute() {
  QFileDialog dialog(this, QString(), QString(), kCubeFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix("cub");
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    FileOpenAccept(LocalPath(dialog.selectedFiles().constFirst()));
  }
}

void MainWindow::FileSaveExecute() {
  QFileDialog dialog(this, QString(), QString(), kCubeFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("cub");
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    FileSaveAccept(LocalPath(dialog.selectedFiles().constFirst()));
  }
}

void MainWindow::FileOpenAccept(const std::string& path) {
  CompleteAnimation();
  // Throws before any facelet changes when the file is refused.
  ReadCubeFile(path, *cube_);
  EndWalk();
  Observer->Draw();
  CubeReplaced();
}

void MainWindow::FileSaveAccept(const std::string& path) { WriteCubeFile(path, *cube_); }

void MainWindow::HelpAboutExecute() {
  About->ApplyLanguage(LanguageCode, std::string(kVersionText));
  About->exec();
}

void MainWindow::SolveExecute() { SolveCube(); }

void MainWindow::TwistMovesExecute() {
  MovesDialog dialog(this);
  dialog.ApplyLanguage(LanguageCode);
  if (dialog.exec() == QDialog::Accepted) PlayMoves(dialog.GetMoves());
}

void MainWindow::PlayMoves(const std::vector<Move>& moves) {
  CompleteAnimation();
  const Command command = ColorCommand(*cube_, TurnsOfMoves(moves));
  if (command.empty()) return;
  PlayColorCommand(command);
  history_.Record(command);
  UpdateHistoryActions();
  EndWalk();
}

void MainWindow::FileCopyCubeExecute() {
  try {
    QGuiApplication::clipboard()->setText(ToQString(FormatFaceletString(GetCube())));
  } catch (const FaceletError& error) {
    throw std::runtime_error(FaceletErrorText(error, LanguageCode));
  }
}

void MainWindow::FilePasteCubeExecute() {
  PasteCube(QGuiApplication::clipboard()->text().toStdString());
}

void MainWindow::PasteCube(const std::string& text) {
  CompleteAnimation();
  // Throws before any facelet changes when the text is refused.
  try {
    ParseCubeOrFacelets(text, *cube_);
  } catch (const FaceletError& error) {
    throw std::runtime_error(FaceletErrorText(error, LanguageCode));
  }
  EndWalk();
  Observer->Draw();
  CubeReplaced();
}

void MainWindow::SolveShortExecute() {
  CompleteAnimation();
  const twophase::Solution solution = twophase::Solve(*cube_, {.budget = kShortSolveBudget});
  if (solution.status != twophase::SolveStatus::Solved) {
    walk_ = Walk();
    ShowScrewdriver(*cube_);
    return;
  }
  walk_ = solution.steps.empty() ? Walk() : Walk(solution.steps);
  ShowWalkStart();
}

void MainWindow::TwistScrambleExecute() {
  CompleteAnimation();
  const twophase::RandomStateScramble scramble = twophase::RandomState(std::random_device{}());
  std::vector<Turn> turns;
  for (const twophase::FaceTurn& t : scramble.turns) {
    if (t.quarters == 3) {
      turns.push_back(Turn::Twist(t.side, false));
    } else {
      for (int k = 0; k < t.quarters; ++k) turns.push_back(Turn::Twist(t.side, true));
    }
  }
  const Command command = ColorCommand(*cube_, turns);
  PlayColorCommand(command, kFastestSpeed);
  history_.Record(command);
  UpdateHistoryActions();
  EndWalk();
}

void MainWindow::SolveCopySolutionExecute() {
  if (!Walking()) return;
  const std::string_view rest = std::string_view(walk_.Steps()).substr(3 * walk_.StepIndex());
  QGuiApplication::clipboard()->setText(ToQString(StepsToNotation(rest)));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Turns still being shown are done at once: the window closes now, with the cube complete.
  CompleteAnimation();
  FormClose();
  event->accept();
}

void MainWindow::FormClose() {
  // The window closes even when the settings file cannot be written.
  RunGuarded([this] { SaveSettings(); });
  WindowSettings().setValue(kGeometryKey, saveGeometry());
  // Cube and observer stay until the window is destroyed, so no late event meets them gone.
  walk_ = Walk();
}

// --- Mouse drag on the picture ---------------------------------------------------------

void MainWindow::Image1MouseDown(int x, int y) {
  Dragging = true;
  Drag.Start(x, y);
}

void MainWindow::Image1MouseMove(int x, int y) {
  if (!Dragging) return;
  // In pixels of the designed picture, so the cube follows the pointer at every size.
  const auto [a, b] = Drag.MoveTo(x, y, PictureSide);
  Observer->RotateView(a, b);
}

void MainWindow::Image1MouseUp(int, int) { Dragging = false; }

// --- Languages -------------------------------------------------------------------------

void MainWindow::ApplyLanguage() {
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

  for (const TextRow& row : MainAccessibleNames()) {
    findChild<QWidget*>(ToQString(row.component))
        ->setAccessibleName(ToQString(Pick(row.texts, LanguageCode)));
  }
  for (const TextRow& row : MainAccessibleDescriptions()) {
    findChild<QWidget*>(ToQString(row.component))
        ->setAccessibleDescription(ToQString(Pick(row.texts, LanguageCode)));
  }
  DescribePicture();

  const auto captions = MainCaptions();
  setWindowTitle(ToQString(std::string(TextFor(captions, "WindowTitle", LanguageCode)) +
                           std::string(kVersionText)));
  ScrewdriverText = TextFor(captions, "ScrewdriverText", LanguageCode);
  FinishedText = TextFor(captions, "FinishedText", LanguageCode);
  StepText = TextFor(captions, "StepText", LanguageCode);

  if (Walking()) ShowWalkPosition();
}

// --- Solve run and walk ----------------------------------------------------------------

void MainWindow::EndWalk() {
  walk_ = Walk();
  NextButton->setEnabled(false);
  PrevButton->setEnabled(false);
  Label1->hide();
  Label2->hide();
  ProgressBar1->setValue(0);
}

void MainWindow::AnnounceStep() {
  // The label's text is its accessible name: a screen reader reads the new step out.
  QAccessibleEvent event(Label1, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void MainWindow::ShowWalkPosition() {
  Label1->setGeometry(kStepLabel);
  // Described on the cube as it stands once the turns being shown are done.
  Label1->setText(ToQString(DescribeStep(walk_.CurrentStep(), LanguageCode, Turns->Settled())));
  Label1->show();
  // The step also in cube notation, as other programs and cube books write it.
  Label2->setText(ToQString(walk_.Counter(StepText) + " · " + StepsToNotation(walk_.CurrentStep())));
  Label2->show();
  ProgressBar1->setMaximum(walk_.TwistCount());
  ProgressBar1->setValue(walk_.Progress());
  AnnounceStep();
}

void MainWindow::ShowFinished() {
  NextButton->setEnabled(false);
  Label1->setGeometry(kStepLabel);
  Label1->setText(ToQString(FinishedText));
  Label1->show();
  Label2->hide();
  AnnounceStep();
}

void MainWindow::ShowScrewdriver(const Cube& cube) {
  PrevButton->setEnabled(false);
  NextButton->setEnabled(false);
  const Diagnosis diagnosis = Diagnose(cube);
  const std::string reason = DiagnosisSentence(DiagnosisCodeName(diagnosis.code), LanguageCode,
                                               diagnosis.colour, diagnosis.count);
  // The reason takes the counter's line too, which the screwdriver leaves empty.
  Label1->setGeometry(kStepLabel.adjusted(0, kCounterLabel.y() - kStepLabel.y(), 0, 0));
  Label1->setText(ToQString(ScrewdriverText + "\n" + reason));
  Label1->show();
  Label2->hide();
  AnnounceStep();
}

void MainWindow::SolveCube() {
  CompleteAnimation();
  OrientationResult best = FindBestOrientation(*cube_);
  if (!best.searched) {
    // Centres that repeat a colour: refused before any turn.
    walk_ = Walk();
    ShowScrewdriver(*cube_);
    return;
  }
  std::vector<Turn> turns;
  for (int code : best.rotations) turns.push_back(Turn::Rotation(code));
  const std::unique_ptr<LayerSolver> solution = std::move(best.solution);
  if (solution->GetStepCount() < 0) {
    walk_ = Walk();
    Play(turns);
    ShowScrewdriver(*cube_);
    return;
  }
  walk_ = solution->GetStepCount() == 0 ? Walk() : Walk(solution->GetSteps());
  for (Turn rotation : walk_.PassRotations()) turns.push_back(rotation);
  Play(turns);
  ShowWalkStart();
}

void MainWindow::ShowWalkStart() {
  PrevButton->setEnabled(false);
  if (!Walking()) {
    ShowFinished();
    return;
  }
  ShowWalkPosition();
  NextButton->setEnabled(true);
}

void MainWindow::NextButtonClick() {
  CompleteAnimation();
  if (!Walking()) return;
  Play(walk_.Forward());
  if (walk_.AtEnd()) {
    ShowFinished();
    return;
  }
  ShowWalkPosition();
  PrevButton->setEnabled(true);
}

void MainWindow::PrevButtonClick() {
  CompleteAnimation();
  const std::vector<Turn> turns = walk_.Back();
  if (turns.empty()) return;
  Play(turns);
  NextButton->setEnabled(true);
  if (!walk_.CanGoBack()) PrevButton->setEnabled(false);
  ShowWalkPosition();
}
