#include "model/Vector.h"

#include <gtest/gtest.h>

TEST(VectorArithmetic, CrossDotNormalizeAndLength) {
  EXPECT_EQ(Cross(MakeVector(1, 0, 0), MakeVector(0, 1, 0)), MakeVector(0, 0, 1));
  EXPECT_EQ(Cross(MakeVector(0, 1, 0), MakeVector(1, 0, 0)), MakeVector(0, 0, -1));
  Vector n = Normalize(MakeVector(2, 1, 1));
  EXPECT_NEAR(Length(n), 1.0, 1e-15);
  EXPECT_NEAR(Dot(n, MakeVector(2, 1, 1)), Length(MakeVector(2, 1, 1)), 1e-15);
  EXPECT_NEAR(Dot(n, Normalize(MakeVector(-1, 2, 0))), 0.0, 1e-15);
  EXPECT_EQ(Length(MakeVector(0, 0, 0)), 0.0);
  EXPECT_EQ(Subtract(MakeVector(1, 2, 3), MakeVector(3, 2, 1)), MakeVector(-2, 0, 2));
  EXPECT_EQ(Add(MakeVector(1, 2, 3), Scale(MakeVector(1, 1, 1), 2)), MakeVector(3, 4, 5));
}
