#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "solver/SolverInternal.h"

namespace {

struct SimplifyCase {
  const char* name;
  const char* raw;
  const char* simplified;
};

const SimplifyCase kCases[] = {
    {"TwoQuarterTurnsMakeAHalfTurn", "T2+T2+", "T22"},
    {"HalfAndBackMakeAQuarterTurn", "T22T2-", "T2+"},
    {"BackAndHalfMakeAQuarterTurn", "T5-T52", "T5+"},
    {"QuarterAndItsInverseDisappear", "T0+T0-", ""},
    {"TwoHalfTurnsDisappear", "T42T42", ""},
    {"ThreeQuarterTurnsMakeTheOppositeQuarter", "T1+T1+T1+", "T1-"},
    {"FourQuarterTurnsDisappear", "T3-T3-T3-T3-", ""},
    {"OnlyLooksForwardAfterACancelledPair", "T3+T0+T0-T3+", "T3+T3+"},
    {"EqualRotationsAreNeverMerged", "R4+R4+T1+", "R4+R4+T1+"},
    {"TwistsAcrossARotationAreNotMerged", "T1+R4+T1+", "T1+R4+T1+"},
    {"DifferentSidesAreNotMerged", "T2+T3+T2+", "T2+T3+T2+"},
    {"TrailingRotationsAreDropped", "T1+R4+R4+R0+", "T1+"},
    {"LeadingAndMiddleRotationsStay", "R0+T1+R2+T3-R4+", "R0+T1+R2+T3-"},
    {"OnlyRotationsLeaveNothing", "R4+R4+R4+R0+R0+", ""},
    {"MergedStepIsComparedAgain", "T1+T1+T12T1-", "T1-"},
    {"CancellationThenTrailingRotations", "T0+T0-R4+", ""},
    {"EmptyTextStaysEmpty", "", ""},
};

void PrintTo(const SimplifyCase& c, std::ostream* os) { *os << c.raw; }

class SimplifySteps : public testing::TestWithParam<SimplifyCase> {};

TEST_P(SimplifySteps, RewritesTheText) {
  std::string text = GetParam().raw;
  const int count = solver::SimplifySteps(text);
  EXPECT_EQ(text, GetParam().simplified);
  EXPECT_EQ(count * 3, static_cast<int>(text.size()));
}

INSTANTIATE_TEST_SUITE_P(Examples, SimplifySteps, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
