// Entering a cube facelet by facelet: the entry order and its turns, counts, the verdict,
// selecting and pasting, and what blinks.
#include "session/CubeEntry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/Scramble.h"
#include "notation/Facelets.h"
#include "storage/CubeFile.h"
#include "support/CubeEdits.h"
#include "support/RecordingCanvas.h"
#include "view/CubeView.h"

namespace {

using Places = std::vector<std::pair<int, int>>;  // side position and facelet

Places PlacesOf(std::span<const FaceletPlace> places) {
  Places list;
  for (const FaceletPlace& p : places) list.emplace_back(p.side, p.facelet);
  return list;
}

Cube Applied(Cube cube, const std::vector<Turn>& turns) {
  for (Turn turn : turns) ApplyTurn(cube, turn);
  return cube;
}

// Every facelet numbered 0..53 by its place, to follow pieces through the turns.
Cube Numbered() {
  Cube cube;
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) cube.GetSide(s).SetFacelet(f, 9 * s + f);
  }
  return cube;
}

int FrontAt(const Cube& cube, int f) { return cube.GetSide(Side::Front).GetFacelet(f); }

// Places the colours of `target` in the order the entry asks for them, from the start of a
// pass, turning a copy as the entry turns; returns that copy.
Cube EnterCube(CubeEntry& entry, const Cube& target) {
  Cube copy = target;
  for (int n = 0; n < 54; ++n) {
    // A facelet not entered in the target is passed over, as Next passes it.
    const int color = FrontAt(copy, entry.FaceletIndex());
    copy = Applied(copy, color == CubeEntry::kNotEntered ? entry.Next() : entry.Place(color));
  }
  return copy;
}

Cube WithSwap(Cube cube, FaceletPlace a, FaceletPlace b) {
  Swap(cube, a, b);
  return cube;
}

TEST(CubeEntry, StartsWithNothingEnteredAtTheFirstFacelet) {
  const CubeEntry entry;
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) EXPECT_EQ(At(entry.GetCube(), {s, f}), CubeEntry::kNotEntered);
  }
  EXPECT_EQ(entry.FaceletIndex(), 0);
  EXPECT_EQ(entry.SideNumber(), 0);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(entry.ColorsLeft(c), 9);
  EXPECT_EQ(entry.Verdict().code, DiagnosisCode::Counts);
  EXPECT_FALSE(entry.CanAccept());
  EXPECT_TRUE(entry.Blinking().empty());
}

// Next walks the Front's nine facelets, then turns the next side to the Front: Left, Back,
// Right (code 4 each), Top (1), Bottom (0 twice), and a new pass (1 then 2). Each side of the
// cube comes to the Front once, so a pass meets every facelet exactly once; the turns
// returned are the ones applied.
TEST(CubeEntry, NextMeetsEveryFaceletOncePerPassWithTheTurnsItReturns) {
  const std::vector<std::vector<Turn>> kTurnsToSide = {
      {},
      {Turn::Rotation(4)},
      {Turn::Rotation(4)},
      {Turn::Rotation(4)},
      {Turn::Rotation(1)},
      {Turn::Rotation(0), Turn::Rotation(0)},
      {Turn::Rotation(1), Turn::Rotation(2)},
  };
  CubeEntry entry;
  entry.Paste(FormatFaceletString(ScrambledCube(2)));
  Cube colours = entry.GetCube();
  Cube numbers = Numbered();
  std::set<int> met;
  for (int n = 0; n < 54; ++n) {
    met.insert(FrontAt(numbers, entry.FaceletIndex()));
    const std::vector<Turn> turns = entry.Next();
    EXPECT_EQ(turns, n % 9 == 8 ? kTurnsToSide[n / 9 + 1] : std::vector<Turn>{}) << "Next " << n;
    colours = Applied(colours, turns);
    numbers = Applied(numbers, turns);
    ASSERT_TRUE(entry.GetCube() == colours) << "Next " << n;
    EXPECT_EQ(entry.FaceletIndex(), (n + 1) % 9);
    EXPECT_EQ(entry.SideNumber(), (n + 1) / 9 % 6);
  }
  EXPECT_EQ(met.size(), 54u);
  // A whole pass turns the cube half round about the vertical axis.
  EXPECT_TRUE(colours == Applied(ScrambledCube(2), {Turn::Rotation(2), Turn::Rotation(2)}));
}

// From every position of a pass, and back over the start of one, Previous takes the entry
// and its cube back to where they were before Next.
TEST(CubeEntry, PreviousUndoesNextEverywhere) {
  CubeEntry entry;
  entry.Paste(FormatFaceletString(ScrambledCube(5)));
  for (int n = 0; n < 55; ++n) {
    const CubeEntry before = entry;
    const std::vector<Turn> forward = entry.Next();
    const Cube after = Applied(before.GetCube(), forward);
    ASSERT_TRUE(entry.GetCube() == after);
    const std::vector<Turn> back = entry.Previous();
    EXPECT_TRUE(Applied(after, back) == entry.GetCube()) << "the turns returned are applied";
    EXPECT_TRUE(entry.GetCube() == before.GetCube()) << "position " << n;
    EXPECT_EQ(entry.FaceletIndex(), before.FaceletIndex());
    EXPECT_EQ(entry.SideNumber(), before.SideNumber());
    entry.Next();
  }
  // Back over the start of a pass: to the last facelet of the last side.
  CubeEntry start;
  EXPECT_EQ(start.Previous(), (std::vector<Turn>{Turn::Rotation(4), Turn::Rotation(0)}));
  EXPECT_EQ(start.FaceletIndex(), 8);
  EXPECT_EQ(start.SideNumber(), 5);
}

TEST(CubeEntry, CountsFollowPlacedAndRecolouredFacelets) {
  CubeEntry entry;
  for (int n = 0; n < 9; ++n) entry.Place(0);
  EXPECT_EQ(entry.ColorsLeft(0), 0);
  // A tenth white is refused where it stands: nothing placed, no move on, no turn.
  const Cube nineWhites = entry.GetCube();
  EXPECT_FALSE(entry.CanPlace(0));
  EXPECT_TRUE(entry.Place(0).empty());
  EXPECT_TRUE(entry.GetCube() == nineWhites);
  EXPECT_EQ(entry.FaceletIndex(), 0);
  EXPECT_EQ(entry.SideNumber(), 1);
  EXPECT_EQ(entry.ColorsLeft(0), 0);

  // The ninth white recoloured: one white less, one yellow more.
  entry.Previous();
  EXPECT_TRUE(entry.CanPlace(0));  // a facelet may keep the colour it has
  entry.Place(1);
  EXPECT_EQ(entry.ColorsLeft(0), 1);
  EXPECT_EQ(entry.ColorsLeft(1), 8);
  // Placing the colour a facelet already has leaves the counts alone.
  entry.Previous();
  entry.Place(1);
  EXPECT_EQ(entry.ColorsLeft(0), 1);
  EXPECT_EQ(entry.ColorsLeft(1), 8);
  for (int c = 2; c < 6; ++c) EXPECT_EQ(entry.ColorsLeft(c), 9);
}

// A cube taken whole (a paste, the cube at hand) may hold ten of a colour: the count stays
// at 0, the verdict names the fault, and that colour cannot be placed once more.
TEST(CubeEntry, CountsOfACubeTakenWholeNeverGoBelowZero) {
  Cube tenWhites;
  tenWhites.GetSide(Side::Front).SetFacelet(0, Colour::White);
  CubeEntry entry;
  entry.StartFrom(tenWhites);
  EXPECT_EQ(entry.ColorsLeft(Colour::White), 0);
  EXPECT_EQ(entry.ColorsLeft(Colour::Blue), 1);
  EXPECT_EQ(entry.Verdict().code, DiagnosisCode::Counts);
  entry.Next();
  EXPECT_FALSE(entry.CanPlace(Colour::White));
  entry.Previous();
  entry.Place(Colour::Blue);  // mended
  EXPECT_TRUE(entry.GetCube() == Cube());
}

TEST(CubeEntry, StartsFromTheCubeAtHandAtTheFirstSideOfAPass) {
  const Cube scrambled = ScrambledCube(4);
  CubeEntry entry;
  entry.Place(Colour::Red);
  entry.StartFrom(scrambled);
  EXPECT_TRUE(entry.GetCube() == scrambled);
  EXPECT_EQ(entry.FaceletIndex(), 0);
  EXPECT_EQ(entry.SideNumber(), 0);
  EXPECT_TRUE(entry.Verdict().Solvable());
  EXPECT_TRUE(entry.CanAccept());
  for (int c = 0; c < 6; ++c) EXPECT_EQ(entry.ColorsLeft(c), 0);
}

// The side named to the user is the one the cube's turns bring to the Front: follow a
// marked centre through a whole pass.
TEST(CubeEntry, SideOfPassIsTheSideTheTurnsBringToTheFront) {
  CubeEntry entry;
  Cube marks;  // each centre carries its own position
  entry.StartFrom(marks);
  for (int side = 0; side < 6; ++side) {
    EXPECT_EQ(entry.SideNumber(), side);
    EXPECT_EQ(entry.GetCube().GetSide(Side::Front).GetFacelet(4), entry.SideOfPass()) << side;
    for (int f = 0; f < 9; ++f) entry.Next();
  }
}

// The facelet being entered must be found at a glance: its blink colour is far from the
// black grid, the grey of a facelet not entered and every cube colour the view paints.
TEST(CubeEntry, TheCurrentFaceletBlinksInAColourOfItsOwn) {
  RecordingCanvas picture;
  Cube cube;
  const CubeView view(cube, picture);
  const auto channel = [](ColorValue c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
  };
  for (int code = 0; code < 8; ++code) {
    const ColorValue paint = view.GetColor(code);
    int distance = 0;
    for (int shift : {0, 8, 16}) {
      distance += std::abs(channel(paint, shift) - channel(CubeEntry::kCurrentBlinkColor, shift));
    }
    EXPECT_GE(distance, 250) << "colour code " << code;
  }
}

// The verdict is the diagnosis of the cube entered; counts and centres keep OK off, any
// other verdict leaves it on with a question. The blink shows the piece the diagnosis
// blames where it names one beyond counts and centres, else the facelet being entered.
struct VerdictCase {
  const char* name;
  std::function<Cube()> cube;
  DiagnosisCode code;
  bool canAccept;
  bool piecesBlink;
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class EntryVerdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(EntryVerdict, DecidesOkTheQuestionAndWhatBlinks) {
  const VerdictCase& c = GetParam();
  CubeEntry entry;
  const Cube target = c.cube();
  const Cube entered = EnterCube(entry, target);
  ASSERT_TRUE(entry.GetCube() == entered);
  const Diagnosis verdict = entry.Verdict();
  EXPECT_EQ(verdict.code, c.code);
  EXPECT_EQ(entry.CanAccept(), c.canAccept);
  EXPECT_EQ(entry.AskBeforeAccepting(), c.code != DiagnosisCode::Solvable);

  const std::vector<FaceletPlace> on = entry.Blink();
  EXPECT_EQ(PlacesOf(on), PlacesOf(entry.Blinking()));
  const Places current = {{Side::Front, entry.FaceletIndex()}};
  EXPECT_EQ(PlacesOf(on), c.piecesBlink ? PlacesOf(verdict.Places()) : current);
  EXPECT_EQ(entry.BlinkColor(),
            c.piecesBlink ? CubeEntry::kBlameBlinkColor : CubeEntry::kCurrentBlinkColor);
  EXPECT_TRUE(entry.Blink().empty());
  EXPECT_TRUE(entry.GetCube() == entered) << "the blink never writes into the cube";
}

const VerdictCase kVerdicts[] = {
    {"Solved", [] { return ScrambledCube(3); }, DiagnosisCode::Solvable, true, false},
    // A tenth facelet of a colour cannot be entered; a facelet left out gives the same verdict.
    {"AFaceletLeftOut",
     [] {
       Cube cube = ScrambledCube(3);
       Put(cube, {Side::Top, 0}, CubeEntry::kNotEntered);
       return cube;
     },
     DiagnosisCode::Counts, false, false},
    // Counts right, two centres alike: the diagnosis names the centres, but they do not blink.
    {"CentresAlike",
     [] {
       return WithSwap(Cube(), {Side::Front, 4}, {Side::Left, 0});
     },
     DiagnosisCode::Centres, false, false},
    {"FlippedEdge", [] { return WithSwap(ScrambledCube(7), kEdgeSlots[1][0], kEdgeSlots[1][1]); },
     DiagnosisCode::FlippedEdge, true, false},
    {"EdgeTwice", [] { return WithSwap(ScrambledCube(7), kEdgeSlots[0][0], kEdgeSlots[2][0]); },
     DiagnosisCode::EdgeTwice, true, true},
    {"CornerColours",
     [] {
       return WithSwap(Cube(), {Side::Top, 8}, {Side::Front, 1});
     },
     DiagnosisCode::CornerColours, true, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, EntryVerdict, testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

// A click on the picture: the entry moves on side by side, as Next does, until the chosen
// piece is at the Front, and enters it next. From three positions, every one of the 54 places.
TEST(CubeEntry, SelectMovesOnAsNextDoesUntilTheChosenPieceIsAtTheFront) {
  for (int start : {3, 43, 53}) {
    for (int s = 0; s < 6; ++s) {
      for (int f = 0; f < 9; ++f) {
        CubeEntry entry;
        entry.Paste(FormatFaceletString(ScrambledCube(9)));
        Cube numbers = Numbered();
        for (int n = 0; n < start; ++n) numbers = Applied(numbers, entry.Next());
        const std::string where = "from " + std::to_string(start) + " place " + std::to_string(s) +
                                  "." + std::to_string(f);

        // The same walk by Next, a side at a time, to the side that shows the piece.
        const int piece = At(numbers, {s, f});
        const auto atFront = [piece](const Cube& cube) {
          for (int k = 0; k < 9; ++k) {
            if (FrontAt(cube, k) == piece) return true;
          }
          return false;
        };
        CubeEntry byNext = entry;
        Cube nextNumbers = numbers;
        std::vector<Turn> nextTurns;
        while (!atFront(nextNumbers)) {
          std::vector<Turn> turns;
          while (turns.empty()) turns = byNext.Next();
          nextNumbers = Applied(nextNumbers, turns);
          nextTurns.insert(nextTurns.end(), turns.begin(), turns.end());
        }

        const Cube colours = entry.GetCube();
        const std::vector<Turn> turns = entry.Select({s, f});
        EXPECT_EQ(turns, nextTurns) << where;
        EXPECT_TRUE(entry.GetCube() == Applied(colours, turns)) << where;
        EXPECT_EQ(entry.SideNumber(), byNext.SideNumber()) << where;
        EXPECT_EQ(FrontAt(Applied(numbers, turns), entry.FaceletIndex()), piece) << where;
      }
    }
  }
}

TEST(CubeEntry, PasteStartsANewPassOnTheWholeCubeAndARefusedTextChangesNothing) {
  CubeEntry entry;
  entry.Place(4);
  entry.Next();
  const Cube scrambled = ScrambledCube(12);
  entry.Paste(FormatCubeText(scrambled));
  EXPECT_TRUE(entry.GetCube() == scrambled);
  EXPECT_EQ(entry.FaceletIndex(), 0);
  EXPECT_EQ(entry.SideNumber(), 0);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(entry.ColorsLeft(c), 0);
  EXPECT_TRUE(entry.CanAccept());

  entry.Next();
  entry.Blink();
  const CubeEntry before = entry;
  EXPECT_THROW(entry.Paste(FormatFaceletString(Cube()).substr(1)), FaceletError);
  EXPECT_THROW(entry.Paste("0\r\n1\r\n"), CubeFileError);
  EXPECT_TRUE(entry.GetCube() == before.GetCube());
  EXPECT_EQ(entry.FaceletIndex(), 1);
  EXPECT_EQ(PlacesOf(entry.Blinking()), PlacesOf(before.Blinking()));
}

TEST(CubeEntry, ClearReturnsToTheOpeningState) {
  CubeEntry entry;
  EnterCube(entry, ScrambledCube(5));
  entry.Place(3);
  entry.Clear();
  const CubeEntry opening;
  EXPECT_TRUE(entry.GetCube() == opening.GetCube());
  EXPECT_EQ(entry.FaceletIndex(), 0);
  EXPECT_EQ(entry.SideNumber(), 0);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(entry.ColorsLeft(c), 9);
}

// The blink goes on and off with the ticks; any command shows the true colours again, and
// the next tick blinks where the entry now stands.
struct BlinkEndCase {
  const char* name;
  std::function<void(CubeEntry&)> command;
};

void PrintTo(const BlinkEndCase& c, std::ostream* os) { *os << c.name; }

class BlinkEnd : public testing::TestWithParam<BlinkEndCase> {};

TEST_P(BlinkEnd, EveryCommandEndsTheBlink) {
  CubeEntry entry;
  entry.Place(2);
  EXPECT_EQ(PlacesOf(entry.Blink()), (Places{{Side::Front, 1}}));
  GetParam().command(entry);
  EXPECT_TRUE(entry.Blinking().empty());
  EXPECT_EQ(PlacesOf(entry.Blink()), (Places{{Side::Front, entry.FaceletIndex()}}));
}

const BlinkEndCase kBlinkEnds[] = {
    {"Place", [](CubeEntry& e) { e.Place(5); }},
    {"Next", [](CubeEntry& e) { e.Next(); }},
    {"Previous", [](CubeEntry& e) { e.Previous(); }},
    {"Select",
     [](CubeEntry& e) {
       e.Select({Side::Right, 3});
     }},
    {"Clear", [](CubeEntry& e) { e.Clear(); }},
    {"Paste", [](CubeEntry& e) { e.Paste(FormatFaceletString(Cube())); }},
    {"EndBlink", [](CubeEntry& e) { e.EndBlink(); }},
};

INSTANTIATE_TEST_SUITE_P(Commands, BlinkEnd, testing::ValuesIn(kBlinkEnds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
