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

#include "app/MainLayout.h"
#include "dialogs/AboutBox.h"
#include "dialogs/EntryDialog.h"
#include "dialogs/FontAdaptation.h"
#include "dialogs/MovesDialog.h"
#include "dialogs/SpeedDialog.h"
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
#include "platform/qt/WindowText.h"
#include "session/CubeDescription.h"
#include "session/WalkPanelTexts.h"
#include "solver/LayerSolver.h"
#include "solver/Orientation.h"
#include "storage/CubeFile.h"
#include "storage/Settings.h"
#include "storage/StateFile.h"
#include "twophase/RandomState.h"
#include "twophase/Search.h"

namespace {

// File names go to the core in the file system's own encoding.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

const QString kCubeFileFilter = QStringLiteral("Cube File (*.cub)");

// A short search may go on this long for a shorter solution (the first comes in about a
// millisecond): the walk usually gets 19 or 20 twists instead of 21.
constexpr std::chrono::milliseconds kShortSolveBudget{20};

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
    {"TwistWhite", Colour::White, true, Qt::Key_F1},
    {"TwistWhiteCCW", Colour::White, false, Qt::Key_F1},
    {"TwistYellow", Colour::Yellow, true, Qt::Key_F2},
    {"TwistYellowCCW", Colour::Yellow, false, Qt::Key_F2},
    {"TwistRed", Colour::Red, true, Qt::Key_F3},
    {"TwistRedCCW", Colour::Red, false, Qt::Key_F3},
    {"TwistBlue", Colour::Blue, true, Qt::Key_F4},
    {"TwistBlueCCW", Colour::Blue, false, Qt::Key_F4},
    {"TwistOrange", Colour::Orange, true, Qt::Key_F5},
    {"TwistOrangeCCW", Colour::Orange, false, Qt::Key_F5},
    {"TwistGreen", Colour::Green, true, Qt::Key_F6},
    {"TwistGreenCCW", Colour::Green, false, Qt::Key_F6},
}};

// The language menu's items and the codes they choose.
constexpr std::array<std::pair<const char*, int>, 4> kLanguageActions = {{
    {"FileNederlands", kDutchCode},
    {"FileEnglish", kEnglishCode},
    {"FileFrancais", kFrenchCode},
    {"FileItaliano", kItalianCode},
}};

// Client area: stepPanel ends at 425, with a margin below it. It is the window's start and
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

// Gives the keyboard back to the window when a dialog it opened has closed, however it
// closed: without a window manager nobody else does, and keys like F12 would go nowhere.
class FocusReturn {
 public:
  explicit FocusReturn(QWidget& window) : window_(window) {}
  ~FocusReturn() { window_.activateWindow(); }
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QWidget& window_;
};

// The same folder as the INI file's (storage/Settings), whatever Qt makes of the environment.
QSettings WindowSettings() {
  const std::string path = WindowSettingsPath();
  if (path.empty()) return QSettings(QStringLiteral("rotix"), QStringLiteral("rotix"));
  return QSettings(QString::fromStdString(path), QSettings::IniFormat);
}

}  // namespace

MainWindow::MainWindow(std::string settingsPath, std::string statePath, QWidget* parent)
    : QMainWindow(parent),
      settingsPath_(std::move(settingsPath)),
      statePath_(std::move(statePath)) {
  setObjectName("mainWindow");
  setFont(DesignedFont());

  frameTimer_ = new QTimer(this);
  frameTimer_->setObjectName("frameTimer_");
  frameTimer_->setTimerType(Qt::PreciseTimer);
  frameTimer_->setInterval(kFrameInterval);
  connect(frameTimer_, &QTimer::timeout, this, [this] { RunGuarded([this] { NextFrame(); }); });

  BuildControls();
  BuildMenus();
  // Qt widgets paint double-buffered by themselves.
  const SettingsProblem settingsProblem = PutAsideUnreadableSettings(settingsPath_);
  LoadSettings();
  ApplyLanguage();
  PlaceWindow();
  if (settingsProblem) {
    statusBar()->showMessage(ToQString(SettingsProblemText(settingsProblem, languageCode_)));
  }
  RestoreState();
}

MainWindow::~MainWindow() = default;

void MainWindow::AttachDialogs(SpeedDialog& config, AboutBox& about) {
  speedDialog_ = &config;
  aboutBox_ = &about;
}

void MainWindow::LoadButtonIcons() {
  previousButton->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  nextButton->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
}

void MainWindow::BuildControls() {
  auto* client = new ClientArea(this);
  client->setObjectName("Client");
  client->setMinimumSize(kClientWidth, kClientHeight);
  client->onResize = [this] { ApplyLayout(); };
  setCentralWidget(client);

  picture = new PictureWidget(265, 250, client);
  picture->setObjectName("picture");
  picture->move(16, 8);
  connect(picture, &PictureWidget::MouseDown, this, &MainWindow::PictureMouseDown);
  connect(picture, &PictureWidget::MouseMove, this, &MainWindow::PictureMouseMove);
  connect(picture, &PictureWidget::MouseUp, this, &MainWindow::PictureMouseUp);

  dragHint = new QLabel(client);
  dragHint->setObjectName("dragHint");
  dragHint->setGeometry(16, 264, 273, 33);
  dragHint->setWordWrap(true);
  dragHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  stepPanel = new QFrame(client);
  stepPanel->setObjectName("stepPanel");
  stepPanel->setGeometry(16, 296, 265, 129);
  stepPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);

  stepCounter = new QLabel(stepPanel);
  stepCounter->setObjectName("stepCounter");
  stepCounter->setGeometry(kCounterLabel);
  stepSentence = new QLabel(stepPanel);
  stepSentence->setObjectName("stepSentence");
  stepSentence->setGeometry(kStepLabel);
  stepSentence->setWordWrap(true);
  stepSentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  previousButton = new QPushButton(stepPanel);
  previousButton->setObjectName("previousButton");
  previousButton->setGeometry(14, 72, 91, 25);
  previousButton->setEnabled(false);
  connect(previousButton, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { Previous(); }); });

  nextButton = new QPushButton(stepPanel);
  nextButton->setObjectName("nextButton");
  nextButton->setGeometry(160, 72, 89, 25);
  nextButton->setEnabled(false);
  // The glyph stands after the caption, pointing on.
  nextButton->setLayoutDirection(Qt::RightToLeft);
  connect(nextButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { Next(); }); });

  stepProgress = new QProgressBar(stepPanel);
  stepProgress->setObjectName("stepProgress");
  stepProgress->setGeometry(16, 104, 233, 16);
  stepProgress->setRange(0, 100);
  stepProgress->setValue(0);
  stepProgress->setTextVisible(false);

  statusBar()->setObjectName("statusBar");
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
  bar->setObjectName("menuBar");

  QMenu* fileMenu = newMenu(bar, "FileMenu");
  fileMenu->addAction(
      newAction("FileNew", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { EnterNewCube(); }));
  fileMenu->addAction(newAction("FileEditCube", {}, [this] { EditCube(); }));
  fileMenu->addAction(
      newAction("FileOpen", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenCubeFile(); }));
  fileMenu->addAction(
      newAction("FileSave", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveCubeFile(); }));
  fileMenu->addSeparator();
  fileMenu->addAction(newAction("FileCopyCube", QKeySequence::Copy, [this] { CopyCube(); }));
  fileMenu->addAction(
      newAction("FilePasteCube", QKeySequence::Paste, [this] { PasteCubeFromClipboard(); }));
  fileMenu->addSeparator();
  fileMenu->addAction(newAction("FileReset", {}, [this] { ResetCube(); }));
  fileMenu->addAction(newAction("FileResetColors", {}, [this] { ResetColours(); }));
  fileMenu->addSeparator();
  fileMenu->addAction(newAction("FileConfig", {}, [this] { ChooseSpeed(); }));
  QMenu* languageMenu = newMenu(fileMenu, "FileLanguage");
  for (const auto& [name, code] : kLanguageActions) {
    QAction* action = newAction(name, {}, [this, code = code] { SetLanguage(code); });
    action->setCheckable(true);
    languageMenu->addAction(action);
  }
  fileMenu->addMenu(languageMenu);
  fileMenu->addSeparator();
  QAction* exitAction =
      newAction("FileExit", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { Quit(); });
  // Ctrl+Q is how Linux programs quit; the menu keeps showing Ctrl+X.
  exitAction->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});
  fileMenu->addAction(exitAction);
  // Walk keys, kept off the menus; they press the button only while it is enabled.
  auto walkKeys = [&](const char* name, QList<QKeySequence> keys, QPushButton* button) {
    QAction* action = newAction(name, {}, [button] {
      if (button->isEnabled()) button->click();
    });
    action->setShortcuts(keys);
  };
  walkKeys("WalkNext", {Qt::Key_Right, Qt::Key_Space}, nextButton);
  walkKeys("WalkPrevious", {Qt::Key_Left, Qt::Key_Backspace}, previousButton);
  bar->addMenu(fileMenu);

  QMenu* twistMenu = newMenu(bar, "TwistMenu");
  for (const TwistCommand& twist : kTwistCommands) {
    const QKeySequence shortcut =
        twist.clockwise ? QKeySequence(twist.key) : QKeySequence(Qt::SHIFT | twist.key);
    twistMenu->addAction(
        newAction(twist.name, shortcut, [this, twist] { Twist(twist.color, twist.clockwise); }));
  }
  twistMenu->addSeparator();
  twistMenu->addAction(newAction("Undo", QKeySequence::Undo, [this] { Undo(); }));
  const QKeySequence redoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  QAction* redo = newAction("Redo", redoKey, [this] { Redo(); });
  redo->setShortcuts({redoKey, QKeySequence(Qt::CTRL | Qt::Key_Y)});
  twistMenu->addAction(redo);
  twistMenu->addSeparator();
  twistMenu->addAction(
      newAction("TwistMoves", QKeySequence(Qt::CTRL | Qt::Key_M), [this] { EnterMoves(); }));
  twistMenu->addAction(
      newAction("TwistScramble", QKeySequence(Qt::CTRL | Qt::Key_R), [this] { Scramble(); }));
  bar->addMenu(twistMenu);

  QMenu* solveMenu = newMenu(bar, "SolveMenu");
  solveMenu->addAction(newAction("Solve", QKeySequence(Qt::Key_F12), [this] { Solve(); }));
  solveMenu->addAction(
      newAction("SolveShort", QKeySequence(Qt::SHIFT | Qt::Key_F12), [this] { SolveShort(); }));
  QAction* copySolution = newAction("SolveCopySolution", {}, [this] { CopySolution(); });
  solveMenu->addAction(copySolution);
  // There is a solution to copy only while a walk goes on.
  connect(solveMenu, &QMenu::aboutToShow, this,
          [this, copySolution] { copySolution->setEnabled(session_.Walking()); });
  bar->addMenu(solveMenu);

  QMenu* viewMenu = newMenu(bar, "ViewMenu");
  viewMenu->addAction(newAction("ResetView", QKeySequence(Qt::Key_F7), [this] { ResetView(); }));
  bar->addMenu(viewMenu);

  QMenu* helpMenu = newMenu(bar, "HelpMenu");
  helpMenu->addAction(newAction("HelpAbout", {}, [this] { ShowAbout(); }));
  bar->addMenu(helpMenu);
}

void MainWindow::PlaceWindow() {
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
  picture->move(layout.image.x, layout.image.y);
  const qreal ratio = picture->SetPictureSize(layout.image.width, layout.image.height);
  place(dragHint, layout.mouseDrag);
  place(stepPanel, layout.panel);
  pictureSide_ = layout.pictureSide;
  devicePictureSide_ = qRound(layout.pictureSide * ratio);
  // The observer draws the cube anew for its square: polygons, not a stretched bitmap.
  if (view_) view_->SetSide(devicePictureSide_);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // On a screen with another scale factor the picture needs other device pixels.
  if (QWindow* window = windowHandle()) {
    connect(window, &QWindow::screenChanged, this, &MainWindow::ApplyLayout, Qt::UniqueConnection);
  }
}

// --- Settings -------------------------------------------------------------------------

Shown MainWindow::LoadSettings() {
  const IniFile ini(settingsPath_);
  const Settings settings = ReadSettings(ini);
  languageCode_ = settings.languageCode;
  const Shown shown = session_.Replace(SolvedCube(settings));
  shown_ = session_.GetCube();
  view_ = std::make_unique<CubeView>(shown_, *picture, devicePictureSide_);
  view_->SetSpeed(settings.speed);
  animation_ = std::make_unique<Animation>(*view_, shown_);
  animation_->onTurnApplied = [this] { DescribePicture(); };
  DescribePicture();
  return shown;
}

void MainWindow::SaveSettings() {
  IniFile ini(settingsPath_);
  Settings settings;
  settings.languageCode = languageCode_;
  settings.colors = CentreColours(session_.GetCube());
  settings.speed = speedDialog_->speedSlider->value();
  InWindowLanguage([&] { WriteSettings(ini, settings); });
}

void MainWindow::RestoreState() {
  if (statePath_.empty()) return;
  std::string why;
  try {
    const std::optional<KeptState> state = ReadStateFile(statePath_);
    if (!state) return;
    const std::optional<Shown> shown = session_.Restore(*state);
    if (!shown) throw StateFileError("the walk does not belong to the cube");
    view_->SetOrientation(state->view.eye, state->view.right, state->view.up);
    Show(*shown);
    return;
  } catch (const StateFileError& error) {
    why = error.what();
  }
  statusBar()->showMessage(
      ToQString(std::string(TextFor(MainCaptions(), "StateNotRestoredText", languageCode_)) +
                statePath_ + ", " + why));
}

void MainWindow::KeepState() {
  if (statePath_.empty()) return;
  KeptState state = session_.Keep();
  state.view = {view_->GetEye(), view_->GetRight(), view_->GetUp()};
  // Quitting never asks: a state that cannot be written is lost, the settings are not.
  WriteStateFile(statePath_, state);
}

// --- Commands -------------------------------------------------------------------------

const Cube& MainWindow::GetCube() {
  CompleteAnimation();
  return shown_;
}

void MainWindow::CompleteAnimation() {
  if (!animation_) return;
  frameTimer_->stop();
  animation_->Complete();
}

void MainWindow::Perform(const std::function<Shown()>& command) {
  CompleteAnimation();
  Show(command());
}

void MainWindow::Show(const Shown& shown) {
  if (shown.redraw) {
    shown_ = session_.GetCube();
    view_->Draw();
    DescribePicture();
  } else if (!shown.turns.empty()) {
    animation_->Add(shown.turns, shown.speed);
    if (!frameTimer_->isActive()) frameTimer_->start();
  }
  UpdateHistoryActions();
  ShowPanel();
  if (shown.announce) AnnounceStep();
}

void MainWindow::NextFrame() {
  if (!animation_->Tick()) frameTimer_->stop();
}

void MainWindow::Twist(int color, bool clockwise) {
  Perform([&] { return session_.Twist(color, clockwise); });
}

void MainWindow::Undo() {
  Perform([&] { return session_.Undo(); });
}

void MainWindow::Redo() {
  Perform([&] { return session_.Redo(); });
}

void MainWindow::UpdateHistoryActions() {
  findChild<QAction*>("Undo")->setEnabled(session_.CanUndo());
  findChild<QAction*>("Redo")->setEnabled(session_.CanRedo());
}

void MainWindow::ReplaceCube(const Cube& cube) {
  Perform([&] { return session_.Replace(cube); });
}

void MainWindow::DescribePicture() {
  picture->setAccessibleDescription(ToQString(DescribeCube(shown_, languageCode_)));
}

void MainWindow::ResetView() { view_->ResetOrientation(); }

void MainWindow::ResetCube() {
  // The language in use stays; only the cube and its view come from the settings file.
  const int languageCode = languageCode_;
  CompleteAnimation();
  animation_.reset();
  view_.reset();
  const Shown shown = LoadSettings();
  languageCode_ = languageCode;
  Show(shown);
}

void MainWindow::ResetColours() {
  Cube cube = session_.GetCube();
  cube.ResetColors();
  ReplaceCube(cube);
  SaveSettings();
}

void MainWindow::Quit() { close(); }

void MainWindow::SetLanguage(int code) {
  languageCode_ = code;
  ApplyLanguage();
}

void MainWindow::ChooseSpeed() {
  const FocusReturn focusReturn(*this);
  const int remembered = speedDialog_->speedSlider->value();
  speedDialog_->ApplyLanguage(languageCode_);
  if (speedDialog_->exec() == QDialog::Accepted) {
    view_->SetSpeed(speedDialog_->speedSlider->value());
  } else {
    speedDialog_->speedSlider->setValue(remembered);
  }
}

void MainWindow::EnterNewCube() { RunEntryDialog(nullptr); }

void MainWindow::EditCube() { RunEntryDialog(&GetCube()); }

void MainWindow::RunEntryDialog(const Cube* start) {
  const FocusReturn focusReturn(*this);
  EntryDialog dialog(this);
  dialog.GetObserver().SetSpeed(speedDialog_->speedSlider->value());
  dialog.ApplyLanguage(languageCode_);
  if (start) dialog.StartFrom(*start);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (accepted) {
    ReplaceCube(dialog.GetCube());
  } else {
    view_->Draw();
  }
  // After drawing, so a refused settings file leaves the new cube on screen.
  if (accepted) SaveSettings();
}

void MainWindow::OpenCubeFile() {
  const FocusReturn focusReturn(*this);
  QFileDialog dialog(this, QString(), QString(), kCubeFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix("cub");
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    OpenCubeFileAt(LocalPath(dialog.selectedFiles().constFirst()));
  }
}

void MainWindow::SaveCubeFile() {
  const FocusReturn focusReturn(*this);
  QFileDialog dialog(this, QString(), QString(), kCubeFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("cub");
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    SaveCubeFileAt(LocalPath(dialog.selectedFiles().constFirst()));
  }
}

void MainWindow::InWindowLanguage(const std::function<void()>& work) const {
  try {
    work();
  } catch (const FaceletError& error) {
    throw std::runtime_error(FaceletErrorText(error, languageCode_));
  } catch (const CubeFileError& error) {
    throw std::runtime_error(CubeFileErrorText(error, languageCode_));
  } catch (const IniWriteError& error) {
    throw std::runtime_error(SettingsWriteErrorText(error, languageCode_));
  }
}

void MainWindow::OpenCubeFileAt(const std::string& path) {
  // Throws before anything changes when the file is refused.
  Cube cube = session_.GetCube();
  InWindowLanguage([&] { ReadCubeFile(path, cube); });
  ReplaceCube(cube);
}

void MainWindow::SaveCubeFileAt(const std::string& path) {
  InWindowLanguage([&] { WriteCubeFile(path, session_.GetCube()); });
}

void MainWindow::ShowAbout() {
  const FocusReturn focusReturn(*this);
  aboutBox_->ApplyLanguage(languageCode_, std::string(kVersionText));
  aboutBox_->exec();
}

void MainWindow::EnterMoves() {
  const FocusReturn focusReturn(*this);
  MovesDialog dialog(this);
  dialog.ApplyLanguage(languageCode_);
  if (dialog.exec() == QDialog::Accepted) PlayMoves(dialog.GetMoves());
}

void MainWindow::PlayMoves(const std::vector<Move>& moves) {
  Perform([&] { return session_.PlayMoves(moves); });
}

void MainWindow::CopyCube() {
  InWindowLanguage(
      [&] { QGuiApplication::clipboard()->setText(ToQString(FormatFaceletString(GetCube()))); });
}

void MainWindow::PasteCubeFromClipboard() {
  PasteCube(QGuiApplication::clipboard()->text().toStdString());
}

void MainWindow::PasteCube(const std::string& text) {
  // Throws before anything changes when the text is refused.
  Cube cube = session_.GetCube();
  InWindowLanguage([&] { ParseCubeOrFacelets(text, cube); });
  ReplaceCube(cube);
}

void MainWindow::SolveShort() {
  Perform([&] { return session_.SolveShort(kShortSolveBudget); });
}

void MainWindow::Scramble() {
  Perform([&] { return session_.Scramble(std::random_device{}()); });
}

void MainWindow::CopySolution() {
  if (!session_.Walking()) return;
  QGuiApplication::clipboard()->setText(ToQString(session_.RemainingSolution()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Turns still being shown are done at once: the window closes now, with the cube complete.
  CompleteAnimation();
  SaveOnClose();
  event->accept();
}

void MainWindow::SaveOnClose() {
  // The window closes even when the settings file cannot be written.
  RunGuarded([this] { SaveSettings(); });
  KeepState();
  WindowSettings().setValue(kGeometryKey, saveGeometry());
}

// --- Mouse drag on the picture ---------------------------------------------------------

void MainWindow::PictureMouseDown(int x, int y) {
  dragging_ = true;
  drag_.Start(x, y);
}

void MainWindow::PictureMouseMove(int x, int y) {
  if (!dragging_) return;
  // In pixels of the designed picture, so the cube follows the pointer at every size.
  const auto [a, b] = drag_.MoveTo(x, y, pictureSide_);
  view_->RotateView(a, b);
}

void MainWindow::PictureMouseUp(int, int) { dragging_ = false; }

// --- Languages -------------------------------------------------------------------------

void MainWindow::ApplyLanguage() {
  UseQtTranslations(languageCode_);
  const Language current = LanguageFromCode(languageCode_);
  for (const auto& [name, code] : kLanguageActions) {
    findChild<QAction*>(name)->setChecked(LanguageFromCode(code) == current);
  }

  // The rows are named after the components they belong to.
  for (const TextRow& row : MainCaptions()) {
    const QString text = ToQString(Pick(row.texts, languageCode_));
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
    const QString hint = ToQString(Pick(row.texts, languageCode_));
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
        ->setAccessibleName(ToQString(Pick(row.texts, languageCode_)));
  }
  for (const TextRow& row : MainAccessibleDescriptions()) {
    findChild<QWidget*>(ToQString(row.component))
        ->setAccessibleDescription(ToQString(Pick(row.texts, languageCode_)));
  }
  DescribePicture();

  const auto captions = MainCaptions();
  setWindowTitle(ToQString(std::string(TextFor(captions, "WindowTitle", languageCode_)) +
                           std::string(kVersionText)));

  // "Finished!" and the verdict stay in the language they were given in.
  if (session_.Walking()) {
    ShowPanel();
    AnnounceStep();
  }
}

// --- Solve run and walk ----------------------------------------------------------------

void MainWindow::AnnounceStep() {
  // The label's text is its accessible name: a screen reader reads the new step out.
  QAccessibleEvent event(stepSentence, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void MainWindow::ShowPanel() {
  const WalkPanel& panel = session_.Panel();
  const WalkPanelTexts texts = PanelTexts(session_, languageCode_);
  previousButton->setEnabled(panel.canPrevious);
  nextButton->setEnabled(panel.canNext);
  stepProgress->setMaximum(panel.progressMaximum);
  stepProgress->setValue(panel.progress);
  stepCounter->setVisible(!texts.counter.empty());
  stepCounter->setText(ToQString(texts.counter));
  stepSentence->setVisible(!texts.sentence.empty());
  stepSentence->setText(ToQString(texts.sentence));
  // The verdict takes the counter's line too, which it leaves empty.
  stepSentence->setGeometry(texts.sentenceTakesCounterLine
                                ? kStepLabel.adjusted(0, kCounterLabel.y() - kStepLabel.y(), 0, 0)
                                : kStepLabel);
}

void MainWindow::Solve() {
  Perform([&] { return session_.Solve(); });
}

void MainWindow::Next() {
  Perform([&] { return session_.Next(); });
}

void MainWindow::Previous() {
  Perform([&] { return session_.Previous(); });
}
