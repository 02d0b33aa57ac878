#include "session/StepDescription.h"

#include "lang/StepTexts.h"
#include "notation/StepText.h"

std::string DescribeStep(std::string_view step, int languageCode, const Cube& cube) {
  const StepTexts& texts = StepTextsFor(LanguageFromCode(languageCode));
  auto at = [&](std::size_t i) { return i < step.size() ? step[i] : '\0'; };
  const char kind = at(0);
  const char which = at(1);
  const char turn = at(2);

  std::string sentence;
  if (kind != 'R') {
    sentence += texts.twistPrefix;
    if (which >= '0' && which <= '5') {
      int color = cube.GetSide(which - '0').GetFacelet(4);
      if (color >= 0 && color <= 5) sentence += texts.colorWords[color];
    }
    if (turn == '2') {
      sentence += texts.halfTurnSuffix;
    } else if (turn == '+') {
      sentence += texts.clockwiseSuffix;
    } else {
      sentence += texts.counterClockwiseSuffix;
    }
    return sentence;
  }

  sentence += texts.rotationPrefix;
  if (turn == '2') sentence += texts.rotationHalfTurn;
  sentence += texts.rotationJoiner;
  // Direction words belong to codes 0, 1, 2 and 4; codes 3 and 5 have none.
  constexpr std::string_view kDirectionCodes = "0124";
  std::size_t direction = kDirectionCodes.find(which);
  if (direction != std::string_view::npos) sentence += texts.directionWords[direction];
  return sentence;
}

std::string DescribeMove(Move move, int languageCode, const Cube& cube) {
  return DescribeStep(WriteStep(move).value_or(""), languageCode, cube);
}
