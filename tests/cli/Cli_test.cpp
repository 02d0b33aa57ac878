// Runs the real rotix-cli binary and checks its output and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <QImage>

#include "app/CubeFile.h"
#include "model/Kubus.h"
#include "model/Scramble.h"
#include "solver/StepText.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int code;
  std::string out;
  std::string err;
};

// A path quoted for the shell.
std::string Quoted(const fs::path& path) {
  std::string quoted = "'";
  quoted += path.string();
  quoted += "'";
  return quoted;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(ROTIX_TEST_DIR) / ("cli_" + std::string(
        ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Result Run(const std::string& arguments, const std::string& input = "") {
    fs::path in = dir_ / "stdin", out = dir_ / "stdout", err = dir_ / "stderr";
    std::ofstream(in, std::ios::binary) << input;
    std::string command = std::string("'") + ROTIX_CLI + "' " + arguments + " <'" + in.string() +
                          "' >'" + out.string() + "' 2>'" + err.string() + "'";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
  }

  std::string Write(const std::string& name, const std::string& text) {
    fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return Quoted(path);
  }

  std::string WriteCube(const std::string& name, const TCube& cube) {
    return Write(name, FormatCubeText(cube));
  }

  fs::path dir_;
};

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST_F(CliTest, ScrambleIsRepeatableForASeedAndWritesACubeFile) {
  Result a = Run("scramble --seed 42");
  Result b = Run("scramble --seed 42 --twists 25");
  Result c = Run("scramble --seed 43");
  ASSERT_EQ(a.code, 0);
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, c.out);
  EXPECT_EQ(a.out.size(), 162u);
  TCube cube;
  ParseCubeText(a.out, cube);
  EXPECT_FALSE(cube.IsSolved());
  EXPECT_EQ(Run("scramble --seed 42 --twists 0").out, FormatCubeText(TCube()));
}

TEST_F(CliTest, SolveAndBestLinesReplayToASolvedCube) {
  for (int seed : {1, 2, 3}) {
    Result scramble = Run("scramble --seed " + std::to_string(seed));
    TCube cube;
    ParseCubeText(scramble.out, cube);
    for (const char* form : {"solve -", "solve --best -"}) {
      Result solved = Run(form, scramble.out);
      ASSERT_EQ(solved.code, 0) << solved.err;
      std::string line = FirstLine(solved.out);
      ASSERT_TRUE(IsValidStepText(line)) << line;
      TCube replay = cube;
      ApplySteps(replay, line);
      EXPECT_TRUE(replay.IsSolved()) << form << " seed " << seed;
      // apply does the same replay through files.
      Result applied = Run("apply " + WriteCube("c.cub", cube) + " " + line);
      ASSERT_EQ(applied.code, 0);
      TCube fromApply;
      ParseCubeText(applied.out, fromApply);
      EXPECT_EQ(fromApply, replay);
    }
  }
}

TEST_F(CliTest, SolvedCubeGivesAnEmptyLineAndBestStartsWithItsRotation) {
  std::string file = WriteCube("solved.cub", TCube());
  Result plain = Run("solve " + file);
  EXPECT_EQ(plain.code, 0);
  EXPECT_EQ(plain.out, "\n");
  Result best = Run("solve --best " + file);
  EXPECT_EQ(best.code, 0);
  EXPECT_EQ(best.out, "R2+\n");
}

TEST_F(CliTest, DescribeGivesOneSentencePerStepInTheChosenLanguage) {
  TCube cube;
  cube.TwistLayer(Side::Left, 1, 1);
  std::string file = WriteCube("left.cub", cube);
  EXPECT_EQ(Run("solve " + file).out, "R4+T3-\n");
  EXPECT_EQ(Run("solve --describe " + file).out,
            "Rotate cube to the right\nTwist red side counter clockwise.\n");
  EXPECT_EQ(Run("solve --describe --lang 101 " + file).out,
            "Roteer kubus naar rechts\nDraai rode kant tegen de klok in.\n");
}

TEST_F(CliTest, UnsolvableCubesExitOneAndCheckGivesTheVerdict) {
  TCube flipped;
  CubeSide& top = flipped.GetSide(Side::Top);
  CubeSide& front = flipped.GetSide(Side::Front);
  top.SetFacelet(7, 3);
  front.SetFacelet(1, 0);  // one edge turned over in place
  std::string file = WriteCube("flipped.cub", flipped);
  for (const char* form : {"solve ", "solve --best ", "solve --describe "}) {
    Result r = Run(form + file);
    EXPECT_EQ(r.code, 1) << form;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("cannot be solved"), std::string::npos);
  }
  Result check = Run("check " + file);
  EXPECT_EQ(check.code, 1);
  EXPECT_NE(check.out.find("verdict: cannot be solved"), std::string::npos);
  Result good = Run("check " + WriteCube("good.cub", TCube()));
  EXPECT_EQ(good.code, 0);
  EXPECT_EQ(good.out,
            "white: 9\nyellow: 9\nred: 9\nblue: 9\norange: 9\ngreen: 9\n"
            "centres: white yellow red blue orange green\nverdict: can be solved\n");
}

TEST_F(CliTest, RefusedInputAndWrongUseExitTwo) {
  std::string shortFile = Write("short.cub", FormatCubeText(TCube()).substr(0, 159));
  Result refused = Run("solve " + shortFile);
  EXPECT_EQ(refused.code, 2);
  EXPECT_NE(refused.err.find("List index out of bounds (53)"), std::string::npos) << refused.err;
  Result missing = Run("check " + Quoted(dir_ / "none.cub"));
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("Cannot open file"), std::string::npos);
  Result badSteps = Run("apply " + WriteCube("c.cub", TCube()) + " T6+");
  EXPECT_EQ(badSteps.code, 2);
  EXPECT_EQ(badSteps.out, "");
  for (const char* wrong : {"", "solve", "frobnicate", "solve --lang x -", "scramble --seed -1",
                            "apply onlyone", "check a b"}) {
    Result r = Run(wrong);
    EXPECT_EQ(r.code, 2) << wrong;
    EXPECT_NE(r.err.find("Usage:"), std::string::npos) << wrong;
  }
  Result help = Run("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("rotix-cli solve"), std::string::npos);
}

TEST_F(CliTest, RenderWritesAPngPicture) {
  fs::path png = dir_ / "cube.png";
  Result r = Run("render " + WriteCube("c.cub", TCube()) + " " + Quoted(png) + " --drag 10,5");
  ASSERT_EQ(r.code, 0) << r.err;
  std::string bytes = ReadAll(png);
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

TEST_F(CliTest, RenderSizeDrawsTheSameCubeLargerAndTheDesignedSizeByDefault) {
  const std::string cube = WriteCube("s.cub", ScrambledCube(17));
  const auto render = [&](const std::string& name, const std::string& options) {
    const fs::path png = dir_ / name;
    Result r = Run("render " + cube + " " + Quoted(png) + options);
    EXPECT_EQ(r.code, 0) << r.err;
    return png;
  };
  const fs::path plain = render("plain.png", "");
  const fs::path designed = render("250.png", " --size 250");
  const fs::path twice = render("500.png", " --size 500 --drag 12,-7");
  const fs::path dragged = render("dragged.png", " --drag 12,-7");
  EXPECT_EQ(ReadAll(designed), ReadAll(plain)) << "--size 250 is the picture as it always was";

  const QImage small(QString::fromStdString(dragged.string()));
  const QImage large(QString::fromStdString(twice.string()));
  ASSERT_EQ(small.size(), QSize(250, 250));
  ASSERT_EQ(large.size(), QSize(500, 500));
  // Inside every area of one colour at 250 pixels, the point twice as far from the corner
  // has that colour at 500: the same cube in the same view, drawn twice the size.
  const auto uniformAround = [&](int x, int y) {
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -3; dx <= 3; ++dx) {
        if (small.pixel(x + dx, y + dy) != small.pixel(x, y)) return false;
      }
    }
    return true;
  };
  std::map<QRgb, int> probedColours;
  for (int y = 5; y < 245; y += 4) {
    for (int x = 5; x < 245; x += 4) {
      if (!uniformAround(x, y)) continue;
      ++probedColours[small.pixel(x, y)];
      ASSERT_EQ(large.pixel(2 * x, 2 * y), small.pixel(x, y)) << "at (" << x << ", " << y << ")";
    }
  }
  // Background, black borders and the colours of the three sides in view were probed.
  EXPECT_GE(probedColours.size(), 5u);
  EXPECT_GE(probedColours[qRgb(0, 0, 0)], 3);

  for (const char* wrong : {" --size", " --size 0", " --size -5", " --size big", " --size 9000"}) {
    Result r = Run("render " + cube + " " + Quoted(dir_ / "x.png") + wrong);
    EXPECT_EQ(r.code, 2) << wrong;
    EXPECT_NE(r.err.find("--size"), std::string::npos) << wrong;
    EXPECT_FALSE(fs::exists(dir_ / "x.png")) << wrong;
  }
}

}  // namespace
