// The cube entry dialog: the user copies a real cube's colours facelet by facelet.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <span>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Cube.h"
#include "view/Animation.h"
#include "view/CubeView.h"

class ColorPanel;
class QFrame;
class QPushButton;
class QStatusBar;
class QTimer;
class PictureWidget;

class EntryDialog : public QDialog {
  Q_OBJECT

 public:
  // Asks a Yes/No question, `detail` shown below the text; true for Yes.
  using YesNoQuestion = std::function<bool(const std::string& text, const std::string& caption,
                                           const std::string& detail)>;

  explicit EntryDialog(QWidget* owner);
  ~EntryDialog() override;  // FormDestroy: the observer goes before its cube

  void ApplyLanguage(int languageCode);
  CubeView& GetObserver() { return *Observer; }
  // The cube with every side-change turn still being shown applied.
  const Cube& GetCube();

  // The entry position: facelet of the Front and sides passed in the current pass.
  int GetFaceletIndex() const { return FaceletIndex; }
  int GetSideNumber() const { return SideNumber; }
  // Replaces the message box of the solvability question (tests answer it themselves).
  void SetYesNoQuestion(YesNoQuestion question) { AskYesNo = std::move(question); }

  // Event handlers.
  void PanelClick(ColorPanel* sender);
  void NextButtonClick();
  void PrevButtonClick();
  void ClearButtonClick();
  void OKButtonClick();
  void Timer1Timer();
  // A press on the picture makes the facelet under it the one being entered.
  void Image1MouseDown(int x, int y);
  // Fills all 54 facelets from cube-file text or a facelet string; a refused text shows its
  // message on the status line and changes nothing.
  void PasteCube(const std::string& text);

 protected:
  // Draws the picture in the screen's device pixels, sharp at any scale factor.
  void showEvent(QShowEvent* event) override;

 private:
  void NextFacelet();
  void PrevFacelet();
  // Moves the entry to a facelet of the cube, turning its side to the Front as Next would.
  void SelectFacelet(FaceletPlace place);
  // Writes the count on colour button i and names it for screen readers.
  void ShowCount(int color);
  // Whole-cube rotations, in order, shown frame by frame from the event loop.
  void Turn(std::span<const int> codes);
  // Finishes the turns still being shown at once.
  void CompleteTurns();
  // Completes the turns and puts the true colours back where the
  // blink shows black: every handler that reads or changes the cube starts here.
  void Settle();
  void ShowVerdict();
  // The facelets the diagnosis names once counts and centres are right, else none.
  std::vector<FaceletPlace> BlamedFacelets() const;
  ColorPanel* FindPanel(int color) const;
  CubeSide& Front() { return cube_->GetSide(Side::Front); }
  // The colour at the Front's facelet once the turns being shown are done.
  int SettledFrontFacelet(int f) const;

  PictureWidget* Image1 = nullptr;
  QFrame* Panel = nullptr;
  QPushButton* PrevButton = nullptr;
  QPushButton* NextButton = nullptr;
  QPushButton* ClearButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* OKButton = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* FrameTimer = nullptr;

  int FaceletIndex = 0;
  int SideNumber = 0;
  int SavedColor = 6;
  std::array<int, 6> ColorLeft{};
  std::array<int, 6> CentreLeft{};
  std::string UnsolvableText;
  std::string ErrorCaption;
  std::string ColorsText;
  std::string CentresText;
  int LanguageCode = 0;
  qreal PictureScale = 1;  // device pixels of the picture per widget pixel
  // Facelets of the piece the diagnosis blames, blinking instead of the one being entered,
  // with their true colours while they show black.
  std::vector<std::pair<FaceletPlace, int>> Blinking;
  std::unique_ptr<Cube> cube_;
  std::unique_ptr<CubeView> Observer;
  std::unique_ptr<Animation> Turns;
  YesNoQuestion AskYesNo;
};
