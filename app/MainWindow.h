// The main window: the displayed cube, its observer, the menu commands, the solve run
// and its step-by-step walk.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "app/DragMeasure.h"
#include "session/History.h"
#include "session/Walk.h"
#include "model/Cube.h"
#include "notation/Move.h"
#include "view/Animation.h"
#include "view/CubeView.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class PictureWidget;
class AboutBox;
class SpeedDialog;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Reads the settings file at `settingsPath`, builds the cube and applies the language.
  explicit MainWindow(std::string settingsPath, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The speed dialog and the About box are created after the main window; they must be
  // attached before any command runs.
  void AttachDialogs(SpeedDialog& config, AboutBox& about);
  // The arrows on Previous and Next. Finding them takes an icon theme lookup, which the
  // program does after the first picture rather than before.
  void LoadButtonIcons();

  // Commands. Errors raised here (files, settings) propagate to the error display.
  // A command that comes while turns are still being shown first completes them.
  void TwistExecute(int color, bool clockwise);
  void UndoExecute();
  void RedoExecute();
  void ResetViewExecute();
  void FileResetExecute();
  void FileResetColorsExecute();
  void FileExitExecute();
  void FileNederlandsExecute();
  void FileEnglishExecute();
  void FileFrancaisExecute();
  void FileItalianoExecute();
  void FileConfigExecute();
  void FileNewExecute();
  void FileOpenExecute();
  void FileSaveExecute();
  void FileOpenAccept(const std::string& path);
  void FileSaveAccept(const std::string& path);
  void HelpAboutExecute();
  void SolveExecute();
  void TwistMovesExecute();
  void FileCopyCubeExecute();
  void FilePasteCubeExecute();
  void SolveCopySolutionExecute();
  // The fewest-twists solution of the cube as it stands, walked as Solve walks its own.
  void SolveShortExecute();
  // A random-state scramble at the fastest speed, undone like any twist.
  void TwistScrambleExecute();
  // Plays moves of the user's own: one command for Undo, the end of any walk.
  void PlayMoves(const std::vector<Move>& moves);
  // Replaces the cube by cube-file text or a facelet string, checked whole first.
  void PasteCube(const std::string& text);

  // The solve run and its walk.
  void SolveCube();
  void NextButtonClick();
  void PrevButtonClick();

  void ApplyLanguage();

  // The cube with every turn still being shown applied.
  Cube& GetCube();
  CubeView& GetObserver() { return *Observer; }
  int GetLanguageCode() const { return LanguageCode; }
  const std::string& GetSolutionText() const { return walk_.Steps(); }
  int GetStepIndex() const { return walk_.StepIndex(); }
  const Walk& GetWalk() const { return walk_; }
  // Turns are shown frame by frame from the event loop; these finish them at once.
  bool Animating() const { return Turns && Turns->Running(); }
  void CompleteAnimation();

  // The controls, named as in the window's design.
  PictureWidget* Image1;
  QLabel* MouseDrag;
  QFrame* Panel1;
  QLabel* Label2;  // step counter
  QLabel* Label1;  // step sentence, finished or screwdriver text
  QPushButton* PrevButton;
  QPushButton* NextButton;
  QProgressBar* ProgressBar1;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void ApplyLayout();
  void BuildMenus();
  void FormCreate();
  void FormClose();

  void LoadSettings();
  void SaveSettings();

  void EndWalk();
  bool Walking() const { return walk_.Active(); }
  void ShowWalkPosition();
  void ShowFinished();
  // The screwdriver text and below it why the cube cannot be solved.
  void ShowScrewdriver(const Cube& cube);
  void AnnounceStep();

  // Shows the turns after those still being shown; a speed 1..10 overrides the setting.
  void Play(const std::vector<Turn>& turns, int speed = 0);
  void NextFrame();
  // Plays a command of the user's own, its twists named by centre colour.
  void PlayColorCommand(const Command& command, int speed = 0);
  // Shows the first step of a new walk, or "Finished!" when it has no twists.
  void ShowWalkStart();
  void UpdateHistoryActions();
  void CubeReplaced();
  void DescribePicture();

  void Image1MouseDown(int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp(int x, int y);

  const std::string settingsPath_;
  SpeedDialog* Config = nullptr;
  AboutBox* About = nullptr;

  // Declared before Observer, which refers to it, so it is released after it.
  std::unique_ptr<Cube> cube_;
  std::unique_ptr<CubeView> Observer;
  std::unique_ptr<Animation> Turns;
  QTimer* FrameTimer = nullptr;
  bool Dragging = false;
  DragMeasure Drag;
  // The cube's square: in the window's pixels (drags) and in device pixels (drawing).
  int PictureSide = kDesignedPictureSide;
  int DevicePictureSide = kDesignedPictureSide;
  Walk walk_;
  History history_;
  int LanguageCode = 0;
  std::string ScrewdriverText;
  std::string FinishedText;
  std::string StepText;
};
