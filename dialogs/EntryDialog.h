// The cube entry dialog: the user copies a real cube's colours facelet by facelet. The
// entry's rules are CubeEntry's; the dialog shows it, animates its turns and blinks.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Cube.h"
#include "session/CubeEntry.h"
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
  ~EntryDialog() override;  // the view goes before the cube it shows

  void ApplyLanguage(int languageCode);
  CubeView& GetObserver() { return *view_; }
  // The cube entered, once every side-change turn still being shown is done.
  const Cube& GetCube();

  // The entry position: facelet of the Front and sides passed in the current pass.
  int GetFaceletIndex() const { return entry_.FaceletIndex(); }
  int GetSideNumber() const { return entry_.SideNumber(); }
  // Replaces the message box of the solvability question (tests answer it themselves).
  void SetYesNoQuestion(YesNoQuestion question) { askYesNo_ = std::move(question); }

  // Event handlers.
  // A colour button, its digit key or Space on it: places that button's colour.
  void PanelClick(ColorPanel* sender);
  void NextButtonClick();
  void PrevButtonClick();
  void ClearButtonClick();
  void OKButtonClick();
  // A tick of the blink timer.
  void Blink();
  // A press on the picture makes the facelet under it the one being entered.
  void PictureMouseDown(int x, int y);
  // Fills all 54 facelets from cube-file text or a facelet string; a refused text shows its
  // message on the status line and changes nothing.
  void PasteCube(const std::string& text);

 protected:
  // Draws the picture in the screen's device pixels, sharp at any scale factor.
  void showEvent(QShowEvent* event) override;

 private:
  // Shows the entry's cube as it was before `turns` (drawn at once when `drawNow`) and
  // animates the turns from the event loop.
  void Follow(const std::vector<Turn>& turns, bool drawNow);
  // Finishes the turns still being shown at once.
  void CompleteTurns();
  // Completes the turns and ends the blink: every handler that reads or changes the entry
  // starts here.
  void Settle();
  // The counts on the colour buttons, the status line and OK, from the entry.
  void ShowCounts();
  void ShowVerdict();
  // Writes the count on colour button i and names it for screen readers.
  void ShowCount(int color);
  ColorPanel* FindColorButton(int color) const;

  PictureWidget* picture = nullptr;
  QFrame* colorButtons = nullptr;
  QPushButton* previousButton = nullptr;
  QPushButton* nextButton = nullptr;
  QPushButton* clearButton = nullptr;
  QPushButton* cancelButton = nullptr;
  QPushButton* okButton = nullptr;
  QStatusBar* statusLine = nullptr;
  QTimer* blinkTimer = nullptr;
  QTimer* frameTimer = nullptr;

  CubeEntry entry_;
  // The texts of the language chosen.
  std::string unsolvableText_;
  std::string errorCaption_;
  std::string colorsText_;
  std::string centresText_;
  int languageCode_ = 0;
  qreal pictureScale_ = 1;  // device pixels of the picture per widget pixel
  // The cube on the picture: the entry's, behind it while side changes are being shown.
  std::unique_ptr<Cube> shownCube_;
  std::unique_ptr<CubeView> view_;
  std::unique_ptr<Animation> turns_;
  YesNoQuestion askYesNo_;
};
