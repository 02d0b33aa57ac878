#include "session/CubeEntry.h"

#include "storage/CubeFile.h"

namespace {

// The whole-cube turns that bring the next side to the Front when the entry reaches side
// `sideNumber` (1..6) of a pass: Left, Back and Right come in turn, then Top, then Bottom;
// the last turn starts a new pass with the side that was at the Back.
std::vector<Turn> TurnsToSide(int sideNumber) {
  switch (sideNumber) {
    case 1:
    case 2:
    case 3: return {Turn::Rotation(Rotation::YPrime)};
    case 4: return {Turn::Rotation(Rotation::XPrime)};
    case 5: return {Turn::Rotation(Rotation::X), Turn::Rotation(Rotation::X)};
    default: return {Turn::Rotation(Rotation::XPrime), Turn::Rotation(Rotation::Y)};
  }
}

void Apply(Cube& cube, const std::vector<Turn>& turns, std::vector<Turn>& done) {
  for (Turn turn : turns) {
    ApplyTurn(cube, turn);
    done.push_back(turn);
  }
}

}  // namespace

CubeEntry::CubeEntry() { Clear(); }

int CubeEntry::ColorsLeft(int color) const {
  int left = 9;
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) left -= cube_.GetSide(s).GetFacelet(f) == color;
  }
  return left < 0 ? 0 : left;
}

bool CubeEntry::CanPlace(int color) const {
  int others = 0;
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) {
      others +=
          cube_.GetSide(s).GetFacelet(f) == color && !(s == Side::Front && f == faceletIndex_);
    }
  }
  return others < 9;
}

bool CubeEntry::CanAccept() const {
  const DiagnosisCode code = Verdict().code;
  return code != DiagnosisCode::Counts && code != DiagnosisCode::Centres;
}

void CubeEntry::MoveOn(std::vector<Turn>& turns) {
  if (++faceletIndex_ > 8) {
    faceletIndex_ = 0;
    ++sideNumber_;
    Apply(cube_, TurnsToSide(sideNumber_), turns);
    if (sideNumber_ > 5) sideNumber_ = 0;
  }
}

std::vector<Turn> CubeEntry::Place(int color) {
  EndBlink();
  if (!CanPlace(color)) return {};
  cube_.GetSide(Side::Front).SetFacelet(faceletIndex_, color);
  std::vector<Turn> turns;
  MoveOn(turns);
  return turns;
}

std::vector<Turn> CubeEntry::Next() {
  EndBlink();
  std::vector<Turn> turns;
  MoveOn(turns);
  return turns;
}

std::vector<Turn> CubeEntry::Previous() {
  EndBlink();
  std::vector<Turn> turns;
  if (--faceletIndex_ < 0) {
    faceletIndex_ = 8;
    --sideNumber_;
    // Each turn undoes the one Next makes when it enters that side.
    switch (sideNumber_) {
      case -1:
        Apply(cube_, {Turn::Rotation(Rotation::YPrime), Turn::Rotation(Rotation::X)}, turns);
        sideNumber_ = 5;
        break;
      case 0:
      case 1:
      case 2: Apply(cube_, {Turn::Rotation(Rotation::Y)}, turns); break;
      case 3: Apply(cube_, {Turn::Rotation(Rotation::X)}, turns); break;
      default:
        Apply(cube_, {Turn::Rotation(Rotation::XPrime), Turn::Rotation(Rotation::XPrime)}, turns);
        break;
    }
  }
  return turns;
}

std::vector<Turn> CubeEntry::Select(FaceletPlace place) {
  EndBlink();
  // Follow the chosen facelet on a copy through the side changes of the entry order; the
  // mark is a code no facelet holds.
  Cube copy = cube_;
  constexpr int kMark = 8;
  copy.GetSide(place.side).SetFacelet(place.facelet, kMark);
  const auto markAtFront = [&copy] {
    for (int f = 0; f < 9; ++f) {
      if (copy.GetSide(Side::Front).GetFacelet(f) == kMark) return f;
    }
    return -1;
  };
  std::vector<Turn> turns;
  // Every side comes to the Front once in six side changes.
  for (int changes = 0; changes < 6 && markAtFront() < 0; ++changes) {
    faceletIndex_ = 8;
    const std::size_t before = turns.size();
    MoveOn(turns);
    for (std::size_t k = before; k < turns.size(); ++k) ApplyTurn(copy, turns[k]);
  }
  if (const int f = markAtFront(); f >= 0) faceletIndex_ = f;
  return turns;
}

void CubeEntry::Clear() {
  EndBlink();
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) cube_.GetSide(s).SetFacelet(f, kNotEntered);
  }
  faceletIndex_ = 0;
  sideNumber_ = 0;
}

void CubeEntry::StartFrom(const Cube& cube) {
  EndBlink();
  cube_ = cube;
  faceletIndex_ = 0;
  sideNumber_ = 0;
}

void CubeEntry::Paste(std::string_view text) {
  Cube pasted;
  ParseCubeOrFacelets(text, pasted);
  StartFrom(pasted);
}

std::vector<FaceletPlace> CubeEntry::Blink() {
  if (!blinking_.empty()) {
    blinking_.clear();
  } else if (auto blamed = BlamedFacelets(); !blamed.empty()) {
    blinking_ = std::move(blamed);
    blamed_ = true;
  } else {
    blinking_ = {Current()};
    blamed_ = false;
  }
  return blinking_;
}

std::vector<FaceletPlace> CubeEntry::BlamedFacelets() const {
  const Diagnosis diagnosis = Verdict();
  // Counts and centres keep their own status lines; the entry goes on as usual there.
  if (diagnosis.code == DiagnosisCode::Counts || diagnosis.code == DiagnosisCode::Centres) {
    return {};
  }
  return {diagnosis.Places().begin(), diagnosis.Places().end()};
}
