// The program's own step text, read and written here and nowhere else.
//
// A step is three characters: "T<side><+|-|2>" turns the layer at side position 0..5
// (Top, Bottom, Left, Front, Right, Back: U D L F R B) clockwise, counter-clockwise or
// half; "R<code>+" turns the whole cube with Cube::RotateCube's code 0, 1, 2 or 4
// (x, x', y, y'). Side digits refer to the cube as the earlier steps have left it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Cube.h"
#include "model/Move.h"

// One step of three characters as a move; nothing when it is not a step.
std::optional<Move> ReadStep(std::string_view step);
// True when the text is a sequence of well-formed steps.
bool IsValidStepText(std::string_view text);
// The moves of a step text. Throws NotationError ("cannot read the steps at column 4:
// 'T6+'") at the first step that is not one.
std::vector<Move> MovesFromSteps(std::string_view steps);
// The step of a face turn or of x, x', y, y'; nothing for moves that have no step.
std::optional<std::string> WriteStep(Move move);
// The steps of the moves, in order; throws std::invalid_argument for a move with no step.
std::string StepsOf(std::span<const Move> moves);

// The step text written in notation, moves separated by single blanks.
std::string StepsToNotation(std::string_view steps);
// Applies every step of a valid text to the cube, in order; a text that is not valid
// changes nothing.
void ApplySteps(Cube& cube, std::string_view text);
