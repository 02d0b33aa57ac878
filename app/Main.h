// The main window: the displayed cube, its observer, the menu commands, the solve run
// and its step-by-step walk.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "model/Kubus.h"
#include "solver/Oplossing.h"
#include "view/Waarnemer.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class PictureWidget;
class TAboutBox;
class TConfigForm;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Reads the settings file at `settingsPath`, builds the cube and applies the language.
  explicit TForm1(std::string settingsPath, QWidget* parent = nullptr);
  ~TForm1() override;

  // The speed dialog and the About box are created after the main window; they must be
  // attached before any command runs.
  void AttachDialogs(TConfigForm& config, TAboutBox& about);
  // The arrows on Previous and Next. Finding them takes an icon theme lookup, which the
  // program does after the first picture rather than before.
  void LoadButtonIcons();

  // Commands. Errors raised here (files, settings) propagate to the error display.
  void TwistExecute(int color, bool clockwise);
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

  // The solve run and its walk.
  void SolveCube();
  void NextButtonClick();
  void PrevButtonClick();

  void ApplyLanguage();

  TCube& GetCube() { return *Cube; }
  Waarnemer& GetObserver() { return *Observer; }
  int GetLanguageCode() const { return LanguageCode; }
  const std::string& GetSolutionText() const { return SolutionText; }
  int GetStepIndex() const { return StepIndex; }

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

 private:
  void BuildControls();
  void BuildMenus();
  void FormCreate();
  void FormClose();

  void LoadSettings();
  void SaveSettings();

  void EndWalk();
  bool Walking() const;
  void ShowWalkPosition();
  void ShowFinished();
  void ShowScrewdriver();
  // The step at StepIndex: 'T' or 'R', its digit and its third character.
  char StepKind() const;
  int StepDigit() const;
  char StepSign() const;
  int RepeatCount() const;  // 2 for a half-turn step, else 1
  bool AtEnd() const;
  // Plays the rotation steps from StepIndex on; true when the walk reached its end.
  bool PlayRotations();

  void Image1MouseDown(int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp(int x, int y);

  const std::string settingsPath_;
  TConfigForm* Config = nullptr;
  TAboutBox* About = nullptr;

  // Declared before Observer, which refers to it, so it is released after it.
  std::unique_ptr<TCube> Cube;
  std::unique_ptr<Waarnemer> Observer;
  std::unique_ptr<Oplossing> Solver;
  bool Dragging = false;
  int DragX = 0;
  int DragY = 0;
  std::string SolutionText;
  int StepIndex = 0;
  int TwistsDone = 0;
  int LanguageCode = 0;
  std::string ScrewdriverText;
  std::string FinishedText;
  std::string StepText;
};
