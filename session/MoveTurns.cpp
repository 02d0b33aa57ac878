#include "session/MoveTurns.h"

namespace {

constexpr int kMiddleTopBottom = 6;  // turns in Top's sense
constexpr int kMiddleLeftRight = 7;  // turns in Right's sense

// One quarter of a layer twist, clockwise in the layer's own sense.
void AddQuarter(std::vector<Turn>& turns, int layer, bool clockwise) {
  switch (layer) {
    // y = U E' D' on one axis, so E' = y U' D; likewise x = R M' L', so M' = x R' L.
    case kMiddleTopBottom:
      turns.push_back(Turn::Twist(Side::Top, !clockwise));
      turns.push_back(Turn::Twist(Side::Bottom, clockwise));
      turns.push_back(Turn::Rotation(clockwise ? Rotation::Y : Rotation::YPrime));
      break;
    case kMiddleLeftRight:
      turns.push_back(Turn::Twist(Side::Right, !clockwise));
      turns.push_back(Turn::Twist(Side::Left, clockwise));
      turns.push_back(Turn::Rotation(clockwise ? Rotation::X : Rotation::XPrime));
      break;
    default: turns.push_back(Turn::Twist(layer, clockwise)); break;
  }
}

}  // namespace

std::vector<Turn> TurnsOfMoves(std::span<const Move> moves) {
  std::vector<Turn> turns;
  for (const Primitive& p : ExpandMoves(moves)) {
    if (p.kind == Primitive::Kind::Rotate) {
      turns.push_back(Turn::Rotation(p.layer));
      continue;
    }
    for (int k = 0; k < p.count; ++k) AddQuarter(turns, p.layer, p.direction != 0);
  }
  return turns;
}

Command ColorCommand(const Cube& cube, std::span<const Turn> turns) {
  Cube copy = cube;
  Command command;
  for (Turn turn : turns) {
    Turn named = turn;
    if (!turn.rotation) named.code = copy.GetSide(turn.code).GetFacelet(4);
    ApplyTurn(copy, turn);
    command.push_back(named);
  }
  return command;
}
