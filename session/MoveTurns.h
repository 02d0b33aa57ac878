// Moves in cube notation as the turns the window shows and the history keeps.
#pragma once

#include <span>
#include <vector>

#include "model/Cube.h"
#include "model/Move.h"
#include "session/History.h"

// Quarter turns of the outer layers and whole-cube rotations with the same effect as the
// moves, in order. A middle layer, which has no turn of its own on screen, is shown as the
// two outer layers beside it turned the other way and the whole cube turned with it.
std::vector<Turn> TurnsOfMoves(std::span<const Move> moves);

// The same turns as a command of the history, its twists named by the colour of the centre
// each layer has when the turn comes, starting from `cube`.
Command ColorCommand(const Cube& cube, std::span<const Turn> turns);
