// Facelet strings: the 54-letter form of a cube that other cube tools read and write.
//
// Faces in the order U R F D L B (Top, Right, Front, Bottom, Left, Back), each face's nine
// facelets in the reading order of the cube file. A letter names a colour by the side where
// that colour stands in the factory cube, which is how the colour codes are numbered:
// U white (0), D yellow (1), L red (2), F blue (3), R orange (4), B green (5). The letters do
// not depend on where the centres stand now, so a cube turned as a whole writes centres
// other than U R F D L B and reads back turned. The solved cube is
// "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "model/Cube.h"

// A facelet string that is refused, or a cube that cannot be written as one; what() is the
// message shown.
// Which check failed and what it found, so a window can say it in its own language:
// `Kind()` is a row of lang/FaceletTexts, `First()` and `Second()` fill in {1} and {2}.
class FaceletError : public std::runtime_error {
 public:
  FaceletError(const std::string& message, std::string kind, std::string first = {},
               std::string second = {})
      : std::runtime_error(message),
        kind_(std::move(kind)),
        first_(std::move(first)),
        second_(std::move(second)) {}

  const std::string& Kind() const { return kind_; }
  const std::string& First() const { return first_; }
  const std::string& Second() const { return second_; }

 private:
  std::string kind_;
  std::string first_;
  std::string second_;
};

// Each facelet's letter is that of its colour code. Throws FaceletError unless the centres
// are six different colours and every facelet has one of them.
std::string FormatFaceletString(const Cube& cube);

// Gives each facelet the colour its letter names, so the cube comes back turned as it was
// written. Blanks around the string are ignored. The whole string is checked first: 54
// letters from URFDLB, nine of each, six different centre letters; otherwise throws
// FaceletError and leaves the cube as it was.
void ParseFaceletString(std::string_view text, Cube& cube);

// One line that starts with a letter once the blanks around it are removed: a facelet
// string, right or wrong, rather than cube-file content (which starts with a digit). Lets a
// caller accept either and report the messages of the matching reader.
bool LooksLikeFaceletString(std::string_view text);
