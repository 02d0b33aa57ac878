#include "notation/StepText.h"

#include <stdexcept>

#include "notation/Notation.h"
#include "notation/ShownCharacter.h"

namespace {

// The rotation codes a step may name.
constexpr std::string_view kRotationCodes = "0124";

constexpr std::string_view kTurnSigns = "+2-";  // one, two or three clockwise quarters

}  // namespace

std::optional<Move> ReadStep(std::string_view step) {
  if (step.size() != 3) return std::nullopt;
  if (step[0] == 'T' && step[1] >= '0' && step[1] <= '5') {
    const std::size_t sign = kTurnSigns.find(step[2]);
    if (sign == std::string_view::npos) return std::nullopt;
    return FaceTurnAt(step[1] - '0', static_cast<int>(sign) + 1);
  }
  if (step[0] == 'R' && step[2] == '+' && kRotationCodes.find(step[1]) != std::string_view::npos) {
    return RotationOfCode(step[1] - '0');
  }
  return std::nullopt;
}

bool IsValidStepText(std::string_view text) {
  if (text.size() % 3 != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += 3) {
    if (!ReadStep(text.substr(i, 3))) return false;
  }
  return true;
}

std::vector<Move> MovesFromSteps(std::string_view steps) {
  std::vector<Move> moves;
  moves.reserve(steps.size() / 3);
  for (std::size_t i = 0; i < steps.size(); i += 3) {
    const std::string_view step = steps.substr(i, 3);
    const std::optional<Move> move = ReadStep(step);
    if (!move) {
      const int column = static_cast<int>(i) + 1;
      // The message may go to a terminal: control characters and stray bytes shown escaped.
      std::string shown;
      for (const char c : step) shown += ShownCharacter(std::string_view(&c, 1));
      throw NotationError(
          "cannot read the steps at column " + std::to_string(column) + ": '" + shown + "'", "step",
          {0, column, column - 1, static_cast<int>(step.size())}, std::string(step));
    }
    moves.push_back(*move);
  }
  return moves;
}

std::optional<std::string> WriteStep(Move move) {
  if (const int side = SideOfFaceTurn(move); side >= 0) {
    return std::string{'T', static_cast<char>('0' + side), kTurnSigns[move.quarterTurns - 1]};
  }
  for (char code : kRotationCodes) {
    if (RotationOfCode(code - '0') == move) return std::string{'R', code, '+'};
  }
  return std::nullopt;
}

std::string StepsOf(std::span<const Move> moves) {
  std::string text;
  text.reserve(3 * moves.size());
  for (Move move : moves) {
    const std::optional<std::string> step = WriteStep(move);
    if (!step) throw std::invalid_argument("no step for " + FormatMove(move));
    text += *step;
  }
  return text;
}

std::string StepsToNotation(std::string_view steps) { return FormatMoves(MovesFromSteps(steps)); }

void ApplySteps(Cube& cube, std::string_view text) {
  if (!IsValidStepText(text)) return;
  ApplyMoves(cube, MovesFromSteps(text));
}
