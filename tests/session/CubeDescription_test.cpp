// The cube told in words for assistive technology.
#include "session/CubeDescription.h"

#include <gtest/gtest.h>

namespace {

TEST(DescribeCube, EachSideItsPositionAndNineColoursRowByRow) {
  Cube cube;
  cube.GetSide(Side::Front).SetFacelet(2, 4);
  cube.GetSide(Side::Front).SetFacelet(7, 6);  // not entered yet
  EXPECT_EQ(DescribeCube(cube, 100),
            "Top: white white white, white white white, white white white. "
            "Bottom: yellow yellow yellow, yellow yellow yellow, yellow yellow yellow. "
            "Left: red red red, red red red, red red red. "
            "Front: blue blue orange, blue blue blue, blue unknown blue. "
            "Right: orange orange orange, orange orange orange, orange orange orange. "
            "Back: green green green, green green green, green green green.");
}

TEST(DescribeCube, InTheWindowsLanguage) {
  const Cube cube;
  const struct {
    int code;
    const char* start;
  } rows[] = {{101, "Boven: wit wit wit,"},
              {102, "Haut: blanc blanc blanc,"},
              {103, "Sopra: bianco bianco bianco,"},
              {0, "Top: white white white,"}};
  for (const auto& row : rows) {
    EXPECT_EQ(DescribeCube(cube, row.code).rfind(row.start, 0), 0u) << row.code;
  }
  EXPECT_NE(DescribeCube(cube, 102).find("Arrière: vert"), std::string::npos);
}

}  // namespace
