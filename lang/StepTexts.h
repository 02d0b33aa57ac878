// Words of the step sentences in the four languages.
#pragma once

#include <array>
#include <string_view>

#include "lang/Language.h"

struct StepTexts {
  // Twist: prefix, colour word (codes 0..5), suffix.
  std::string_view twistPrefix;
  std::array<std::string_view, 6> colorWords;
  std::string_view clockwiseSuffix;         // step ends in '+'
  std::string_view halfTurnSuffix;          // step ends in '2'
  std::string_view counterClockwiseSuffix;  // any other last character
  // Rotation: prefix, half-turn word (only for '2'), joiner, direction word.
  std::string_view rotationPrefix;
  std::string_view rotationHalfTurn;
  std::string_view rotationJoiner;                 // empty where the language has none
  std::array<std::string_view, 4> directionWords;  // rotation codes 0, 1, 2, 4
};

const StepTexts& StepTextsFor(Language language);
