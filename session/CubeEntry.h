// Entering a real cube's colours facelet by facelet: the cube being entered, where the entry
// stands in its order, what is left to place, the verdict and what blinks. The entry dialog
// shows it; every rule lives here.
//
// The entry order: the nine facelets of the Front in reading order, then the whole cube
// turns the next side to the Front: Left, Back and Right in turn, then Top, then Bottom;
// the turn after the sixth side starts a new pass with the side that was at the Back.
// A command applies its whole-cube turns to the cube at once, after any facelet it writes,
// and returns them so that a window can show them turning.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "model/Cube.h"
#include "model/Diagnosis.h"
#include "platform/Canvas.h"
#include "view/Animation.h"

class CubeEntry {
 public:
  // The colour code of a facelet not entered yet.
  static constexpr int kNotEntered = 6;
  // The sides of a pass in the order they come to the Front, as positions of the cube when
  // the pass began.
  static constexpr std::array<int, 6> kSideOrder = {Side::Front, Side::Left, Side::Back,
                                                    Side::Right, Side::Top,  Side::Bottom};
  // The facelet being entered blinks magenta: unlike the black grid, the grey of a facelet
  // not entered and every cube colour. A piece to blame blinks black.
  static constexpr ColorValue kCurrentBlinkColor = 0xFF00FF;
  static constexpr ColorValue kBlameBlinkColor = 0x000000;

  // Every facelet not entered; the entry at facelet 0 of the first side of a pass.
  CubeEntry();

  const Cube& GetCube() const { return cube_; }
  // Facelet 0..8 of the Front being entered, and how many sides of this pass came before.
  int FaceletIndex() const { return faceletIndex_; }
  int SideNumber() const { return sideNumber_; }
  FaceletPlace Current() const { return {Side::Front, faceletIndex_}; }
  // Where the side being entered stood when the pass began (one of kSideOrder).
  int SideOfPass() const { return kSideOrder[sideNumber_]; }
  // Facelets of colour 0..5 still to place: 9 less those placed, never below 0 (a cube
  // taken whole may hold more; the verdict says so).
  int ColorsLeft(int color) const;
  // Whether the facelet being entered may take `color`: not when nine other facelets have it.
  bool CanPlace(int color) const;

  // The diagnosis of the cube as entered. Its Counts and Centres codes are the entry's own
  // status lines (a colour not placed nine times; two centres alike); every other code
  // leaves OK enabled, since a cube that cannot be solved is taken after a question.
  Diagnosis Verdict() const { return Diagnose(cube_); }
  bool CanAccept() const;
  // OK takes a cube that can be solved at once, any other only after the user confirms.
  bool AskBeforeAccepting() const { return !Verdict().Solvable(); }

  // Gives the facelet being entered `color` (0..5) and moves on as Next does. A colour that
  // CanPlace refuses changes nothing and turns nothing.
  std::vector<Turn> Place(int color);
  std::vector<Turn> Next();
  // Back one facelet; each side change undoes the turns Next made there.
  std::vector<Turn> Previous();
  // Moves on, as Next does side by side, until `place` of the cube as it stands is at the
  // Front, and makes it the facelet being entered.
  std::vector<Turn> Select(FaceletPlace place);
  // Back to the opening state: nothing entered, facelet 0 of a new pass.
  void Clear();
  // The cube at hand to mend: every facelet as it is, facelet 0 of a new pass.
  void StartFrom(const Cube& cube);
  // Fills all 54 facelets from cube-file text or a facelet string and starts a new pass on
  // the cube as it stands. A refused text throws the reader's CubeFileError or FaceletError
  // and changes nothing.
  void Paste(std::string_view text);

  // One tick of the blink: the facelets shown in BlinkColor from now on, none when it goes off.
  // When the diagnosis names a piece to blame (beyond counts and centres), that piece blinks
  // so the user sees where to look; otherwise the facelet being entered does.
  std::vector<FaceletPlace> Blink();
  // What the blink shows now, and in which colour; every command ends the blink first.
  const std::vector<FaceletPlace>& Blinking() const { return blinking_; }
  ColorValue BlinkColor() const { return blamed_ ? kBlameBlinkColor : kCurrentBlinkColor; }
  void EndBlink() { blinking_.clear(); }

 private:
  // One facelet on, turning the next side to the Front after the last; the turns are
  // applied and added to `turns`.
  void MoveOn(std::vector<Turn>& turns);
  std::vector<FaceletPlace> BlamedFacelets() const;

  Cube cube_;
  int faceletIndex_ = 0;
  int sideNumber_ = 0;
  std::vector<FaceletPlace> blinking_;
  bool blamed_ = false;  // the blink shows a piece to blame, not the facelet being entered
};
