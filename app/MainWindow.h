// The main window: the displayed cube, its observer, the menu commands, the solve run
// and its step-by-step walk.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "app/DragMeasure.h"
#include "session/Session.h"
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
  // A new cube from anywhere: the history is cleared and any walk ends.
  void ReplaceCube(const Cube& cube);

  // The solve run and its walk.
  void SolveCube();
  void NextClick();
  void PreviousClick();

  void ApplyLanguage();

  // The cube with every turn still being shown applied.
  const Cube& GetCube();
  CubeView& GetObserver() { return *view_; }
  int GetLanguageCode() const { return LanguageCode; }
  const std::string& GetSolutionText() const { return session_.GetWalk().Steps(); }
  int GetStepIndex() const { return session_.GetWalk().StepIndex(); }
  const Walk& GetWalk() const { return session_.GetWalk(); }
  // Turns are shown frame by frame from the event loop; these finish them at once.
  bool Animating() const { return animation_ && animation_->Running(); }
  void CompleteAnimation();

  // The controls.
  PictureWidget* picture;
  QLabel* dragHint;
  QFrame* stepPanel;
  QLabel* stepCounter;  // step counter
  QLabel* stepSentence;  // step sentence, finished or screwdriver text
  QPushButton* previousButton;
  QPushButton* nextButton;
  QProgressBar* stepProgress;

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

  // Shows what a command of the session asks for: its turns, a cube drawn anew, the panel.
  void Show(const Shown& shown);
  void ShowPanel();
  void AnnounceStep();
  void UpdateHistoryActions();
  void DescribePicture();
  void NextFrame();

  void PictureMouseDown(int x, int y);
  void PictureMouseMove(int x, int y);
  void PictureMouseUp(int x, int y);

  const std::string settingsPath_;
  SpeedDialog* Config = nullptr;
  AboutBox* About = nullptr;

  Session session_;
  // The cube on the picture: the session's cube but for the turns still being shown.
  // Declared before the view, which refers to it, so it is released after it.
  Cube shown_;
  std::unique_ptr<CubeView> view_;
  std::unique_ptr<Animation> animation_;
  QTimer* FrameTimer = nullptr;
  bool Dragging = false;
  DragMeasure Drag;
  // The cube's square: in the window's pixels (drags) and in device pixels (drawing).
  int PictureSide = kDesignedPictureSide;
  int DevicePictureSide = kDesignedPictureSide;
  int LanguageCode = 0;
};
