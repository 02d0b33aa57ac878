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

  // `environment` is put before the command, e.g. "LD_DEBUG=libs".
  Result Run(const std::string& arguments, const std::string& input = "",
             const std::string& environment = "") {
    fs::path in = dir_ / "stdin", out = dir_ / "stdout", err = dir_ / "stderr";
    std::ofstream(in, std::ios::binary) << input;
    std::string command = environment + " '" + ROTIX_CLI + "' " + arguments + " <'" + in.string() +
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

TEST_F(CliTest, RefusedInputExitsTwoWithTheFileMessage) {
  std::string shortFile = Write("short.cub", FormatCubeText(TCube()).substr(0, 159));
  Result refused = Run("solve " + shortFile);
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(refused.err, "rotix-cli: List index out of bounds (53)\n");
  Result missing = Run("check " + Quoted(dir_ / "none.cub"));
  EXPECT_EQ(missing.code, 2);
  EXPECT_EQ(missing.err, "rotix-cli: Cannot open file " + (dir_ / "none.cub").string() + "\n");

  // A picture the user made read-only is not replaced.
  const fs::path png = dir_ / "kept.png";
  std::ofstream(png) << "kept";
  fs::permissions(png, fs::perms::owner_read);
  Result refusedPng = Run("render " + WriteCube("c.cub", TCube()) + " " + Quoted(png));
  EXPECT_EQ(refusedPng.code, 2);
  EXPECT_EQ(refusedPng.err, "rotix-cli: Cannot create file " + png.string() + "\n");
  EXPECT_EQ(ReadAll(png), "kept");
}

// Each wrong use names what was wrong in one line, points to --help and prints nothing else.
TEST_F(CliTest, WrongUsesGiveOneLineReasonAndExitTwo) {
  const std::string cube = WriteCube("c.cub", TCube());
  const struct {
    std::string arguments;
    std::string reason;
  } cases[] = {
      {"", "missing command"},
      {"frobnicate", "unknown command 'frobnicate'"},
      {"--bogus", "unknown option '--bogus'"},
      {"solve", "missing FILE"},
      {"solve --bogus -", "unknown option '--bogus'"},
      {"solve -x -", "unknown option '-x'"},
      {"solve - extra", "unexpected argument 'extra'"},
      {"solve --lang", "option '--lang' needs a value LANG"},
      {"solve --lang x -", "unknown language 'x' (en, nl, fr, it or 100 to 103)"},
      {"solve --lang 999 -", "unknown language '999' (en, nl, fr, it or 100 to 103)"},
      {"solve --lang=104 -", "unknown language '104' (en, nl, fr, it or 100 to 103)"},
      {"solve --lang 101 --lang 102 -", "option '--lang' given twice"},
      {"solve --best=yes -", "option '--best' takes no value"},
      {"scramble --seed -1", "option '--seed' needs a whole number from 0 to 4294967295, not '-1'"},
      {"scramble --twists 1e3", "option '--twists' needs a whole number from 0 to 1000000, not '1e3'"},
      {"apply " + cube, "missing STEPS"},
      {"apply " + cube + " T6+", "'T6+' is not a valid step text"},
      {"check a b", "unexpected argument 'b'"},
      {"render " + cube, "missing OUT.png"},
      {"render " + cube + " out.png --drag 3", "'3' is not a drag A,B of whole pixels"},
  };
  for (const auto& c : cases) {
    Result r = Run(c.arguments);
    EXPECT_EQ(r.code, 2) << c.arguments;
    EXPECT_EQ(r.err, "rotix-cli: " + c.reason + "\nTry 'rotix-cli --help'.\n") << c.arguments;
    EXPECT_EQ(r.out, "") << c.arguments;
  }
}

TEST_F(CliTest, HelpAndVersion) {
  for (const char* form : {"--help", "-h", "solve --help", "render x --help"}) {
    Result help = Run(form);
    EXPECT_EQ(help.code, 0) << form;
    EXPECT_NE(help.out.find("rotix-cli solve"), std::string::npos) << form;
  }
  Result version = Run("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "rotix-cli " ROTIX_VERSION "\n");
  EXPECT_EQ(version.err, "");
}

// Languages by name or code, values after '=' or as the next word, options anywhere.
TEST_F(CliTest, OptionFormsAndLanguageNamesAgree) {
  TCube cube;
  cube.TwistLayer(Side::Left, 1, 1);
  const std::string file = WriteCube("left.cub", cube);
  const std::string french = Run("solve --describe --lang 102 " + file).out;
  ASSERT_NE(french, "");
  for (const std::string form : {"solve --describe --lang=102 ", "solve --lang fr --describe ",
                                 "solve --lang=fr --describe "}) {
    EXPECT_EQ(Run(form + file).out, french) << form;
  }
  EXPECT_EQ(Run("solve --describe " + file + " --lang nl").out,
            Run("solve --describe --lang 101 " + file).out);
  EXPECT_EQ(Run("solve --lang it --describe -- " + file).code, 0);
  EXPECT_EQ(Run("scramble --seed=42 --twists=25").out, Run("scramble --seed 42").out);
}

// Only render needs the drawing; every other command must start without loading Qt.
TEST_F(CliTest, CommandsOtherThanRenderLoadNoQt) {
  const std::string file = WriteCube("c.cub", TCube());
  Result solve = Run("solve --best " + file, "", "LD_DEBUG=libs");
  ASSERT_EQ(solve.code, 0);
  ASSERT_NE(solve.err.find("libstdc++"), std::string::npos) << "LD_DEBUG gave no trace";
  EXPECT_EQ(solve.err.find("libQt6"), std::string::npos);
  Result render = Run("render " + file + " " + Quoted(dir_ / "c.png"), "", "LD_DEBUG=libs");
  ASSERT_EQ(render.code, 0);
  EXPECT_NE(render.err.find("libQt6Gui"), std::string::npos);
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
