// The main window: wiring. Menus, keys and buttons run the session's commands; the window
// animates the turns they return, draws the cube and shows the step panel.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "app/DragMeasure.h"
#include "model/Cube.h"
#include "model/Move.h"
#include "notation/StepText.h"
#include "session/Session.h"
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
  // Reads the settings file at `settingsPath`, builds the cube and applies the language, then
  // brings back the cube, view and walk kept at `statePath` on the last quit (none when the
  // path is empty).
  MainWindow(std::string settingsPath, std::string statePath, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The speed dialog and the About box are created after the main window; they must be
  // attached before any command runs.
  void AttachDialogs(SpeedDialog& config, AboutBox& about);
  // The arrows on Previous and Next. Finding them takes an icon theme lookup, which the
  // program does after the first picture rather than before.
  void LoadButtonIcons();

  // Commands. Errors raised here (files, settings) propagate to the error display.
  // A command that comes while turns are still being shown first completes them.
  void Twist(int color, bool clockwise);
  void Undo();
  void Redo();
  void ResetView();
  void ResetCube();
  void ResetColours();
  void Quit();
  // Switches every text of the program to the language of `code` (100..103) at once.
  void SetLanguage(int code);
  void ChooseSpeed();
  void EnterNewCube();
  // The entry dialog on the cube at hand, to mend some of its facelets.
  void EditCube();
  void OpenCubeFile();
  void SaveCubeFile();
  void OpenCubeFileAt(const std::string& path);
  void SaveCubeFileAt(const std::string& path);
  void ShowAbout();
  void EnterMoves();
  void CopyCube();
  void PasteCubeFromClipboard();
  void CopySolution();
  // The fewest-twists solution of the cube as it stands, walked as Solve walks its own.
  void SolveShort();
  // A random-state scramble at the fastest speed, undone like any twist.
  void Scramble();
  // Plays moves of the user's own: one command for Undo, the end of any walk.
  void PlayMoves(const std::vector<Move>& moves);
  // Replaces the cube by cube-file text or a facelet string, checked whole first.
  void PasteCube(const std::string& text);
  // A new cube from anywhere: the history is cleared and any walk ends.
  void ReplaceCube(const Cube& cube);

  // The solve run and its walk.
  void Solve();
  void Next();
  void Previous();

  void ApplyLanguage();

  // The cube with every turn still being shown applied.
  const Cube& GetCube();
  CubeView& GetView() { return *view_; }
  int GetLanguageCode() const { return languageCode_; }
  const Walk& GetWalk() const { return session_.GetWalk(); }
  // The walk's moves as step text, and the step it waits at.
  std::string GetSolutionText() const { return StepsOf(session_.GetWalk().Moves()); }
  int GetStepIndex() const { return session_.GetWalk().StepIndex(); }
  // Turns are shown frame by frame from the event loop; these finish them at once.
  bool Animating() const { return animation_ && animation_->Running(); }
  void CompleteAnimation();

  // The controls.
  PictureWidget* picture;
  QLabel* dragHint;
  QFrame* stepPanel;
  QLabel* stepCounter;   // step counter
  QLabel* stepSentence;  // step sentence, finished or screwdriver text
  QPushButton* previousButton;
  QPushButton* nextButton;
  QProgressBar* stepProgress;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The entry dialog, empty or on `start`; an accepted cube replaces the one at hand.
  void RunEntryDialog(const Cube* start);
  void BuildControls();
  void ApplyLayout();
  void BuildMenus();
  void PlaceWindow();
  void SaveOnClose();

  // The cube and its view from the settings file.
  Shown LoadSettings();
  void SaveSettings();
  // The cube, view and walk of the last run; a file that cannot be taken is said on the
  // status line and left alone.
  void RestoreState();
  void KeepState();

  // Runs a command of the session once the turns being shown are done, and shows what it
  // asks for: its turns, a cube drawn anew, the panel.
  void Perform(const std::function<Shown()>& command);
  void Show(const Shown& shown);
  // Runs `work`; a refused file, text or settings save is raised again in the window's
  // language for the error display.
  void InWindowLanguage(const std::function<void()>& work) const;
  void ShowPanel();
  void AnnounceStep();
  void UpdateHistoryActions();
  void DescribePicture();
  void NextFrame();

  void PictureMouseDown(int x, int y);
  void PictureMouseMove(int x, int y);
  void PictureMouseUp(int x, int y);

  const std::string settingsPath_;
  const std::string statePath_;
  SpeedDialog* speedDialog_ = nullptr;
  AboutBox* aboutBox_ = nullptr;

  Session session_;
  // The cube on the picture: the session's cube but for the turns still being shown.
  // Declared before the view, which refers to it, so it is released after it.
  Cube shown_;
  std::unique_ptr<CubeView> view_;
  std::unique_ptr<Animation> animation_;
  QTimer* frameTimer_ = nullptr;
  bool dragging_ = false;
  DragMeasure drag_;
  // The cube's square: in the window's pixels (drags) and in device pixels (drawing).
  int pictureSide_ = kDesignedPictureSide;
  int devicePictureSide_ = kDesignedPictureSide;
  int languageCode_ = 0;
};
