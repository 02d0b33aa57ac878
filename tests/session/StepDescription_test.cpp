#include "session/StepDescription.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* step;
  int code;
  const char* sentence;
};

TEST(DescribeStep, FactoryCubeInEachLanguage) {
  const Case cases[] = {
      {"T3+", 100, "Twist blue side clockwise."},
      {"T0-", 101, "Draai witte kant tegen de klok in."},
      {"T52", 102, "Tournez vert deux spires."},
      {"T4+", 103, "Gira il lato  arancione in senso orario."},
      {"T1-", 103, "Gira il lato  giallo in senso antiorario."},
      {"T22", 100, "Twist red side two turns."},
      {"T4+", 101, "Draai oranje kant met de klok mee."},
      {"T0+", 102, "Tournez blanc dans le sens horaire."},
      // Any code other than 101..103 is English.
      {"T3+", 0, "Twist blue side clockwise."},
      {"T3+", 104, "Twist blue side clockwise."},
      // Only '2' and '+' have their own suffix; anything else reads counter-clockwise.
      {"T5x", 100, "Twist green side counter clockwise."},
  };
  const Cube cube;
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeStep(c.step, c.code, cube), c.sentence) << c.step << " " << c.code;
  }
}

TEST(DescribeStep, RotationsInEachLanguage) {
  const Case cases[] = {
      {"R0+", 100, "Rotate cube to the top"},
      {"R12", 100, "Rotate cube two turns to the bottom"},
      {"R4+", 101, "Roteer kubus naar rechts"},
      {"R22", 101, "Roteer kubus twee slagen naar links"},
      {"R1+", 102, "Tournez cube à bas"},
      {"R42", 102, "Tournez cube deux spires à droite"},
      {"R0+", 103, "Rotazone su "},
      {"R22", 103, "Rotazone due giri a sinistra"},
      {"R3+", 100, "Rotate cube to the "},  // codes 3 and 5 have no direction word
  };
  const Cube cube;
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeStep(c.step, c.code, cube), c.sentence) << c.step << " " << c.code;
  }
}

TEST(DescribeStep, NamesTheSideByTheColourNowAtItsCentre) {
  Cube cube;
  cube.RotateCube(0);  // the Bottom (yellow) comes to the Front
  EXPECT_EQ(DescribeStep("T3+", 100, cube), "Twist yellow side clockwise.");

  Cube odd;
  odd.GetSide(Side::Front).SetFacelet(4, 7);
  EXPECT_EQ(DescribeStep("T3+", 100, odd), "Twist  side clockwise.");
  EXPECT_EQ(DescribeStep("T32", 101, odd), "Draai  kant twee slagen.");
}

}  // namespace
