// Runs the real rotix-cli binary and checks its output and exit codes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include "CliRun.h"

#include <sys/stat.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <QImage>

#include "model/Cube.h"
#include "model/Scramble.h"
#include "notation/Facelets.h"
#include "notation/Notation.h"
#include "notation/StepText.h"
#include "storage/CubeFile.h"

namespace {

namespace fs = std::filesystem;

using Result = CliResult;

// A path quoted for the shell.
std::string Quoted(const fs::path& path) {
  std::string quoted = "'";
  quoted += path.string();
  quoted += "'";
  return quoted;
}

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(ROTIX_TEST_DIR) /
           ("cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // `environment` is put before the command, e.g. "LD_DEBUG=libs".
  Result Run(const std::string& arguments, const std::string& input = "",
             const std::string& environment = "") {
    fs::path in = dir_ / "stdin", out = dir_ / "stdout", err = dir_ / "stderr";
    std::ofstream(in, std::ios::binary) << input;
    return RunShell(environment + " '" + ROTIX_CLI + "' " + arguments + " <'" + in.string() +
                        "' >'" + out.string() + "' 2>'" + err.string() + "'",
                    out, err);
  }

  std::string Write(const std::string& name, const std::string& text) {
    fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return Quoted(path);
  }

  std::string WriteCube(const std::string& name, const Cube& cube) {
    return Write(name, FormatCubeText(cube));
  }

  fs::path dir_;
};

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

constexpr const char* kSolvedFacelets = "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB";

// The solved cube with the Top-Front edge turned over in place.
Cube FlippedEdgeCube() {
  Cube cube;
  cube.GetSide(Side::Top).SetFacelet(7, 3);
  cube.GetSide(Side::Front).SetFacelet(1, 0);
  return cube;
}

TEST_F(CliTest, ScrambleIsRepeatableForASeedAndWritesACubeFile) {
  Result a = Run("scramble --seed 42");
  Result b = Run("scramble --seed 42 --twists 25");
  Result c = Run("scramble --seed 43");
  ASSERT_EQ(a.code, 0);
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, c.out);
  EXPECT_EQ(a.out.size(), 162u);
  Cube cube;
  ParseCubeText(a.out, cube);
  EXPECT_FALSE(cube.IsSolved());
  EXPECT_EQ(Run("scramble --seed 42 --twists 0").out, FormatCubeText(Cube()));
}

TEST_F(CliTest, SolveAndBestLinesReplayToASolvedCube) {
  for (int seed : {1, 2, 3}) {
    Result scramble = Run("scramble --seed " + std::to_string(seed));
    Cube cube;
    ParseCubeText(scramble.out, cube);
    for (const char* form : {"solve -", "solve --best -"}) {
      Result solved = Run(form, scramble.out);
      ASSERT_EQ(solved.code, 0) << solved.err;
      std::string line = FirstLine(solved.out);
      ASSERT_TRUE(IsValidStepText(line)) << line;
      Cube replay = cube;
      ApplySteps(replay, line);
      EXPECT_TRUE(replay.IsSolved()) << form << " seed " << seed;
      // apply does the same replay through files.
      Result applied = Run("apply " + WriteCube("c.cub", cube) + " " + line);
      ASSERT_EQ(applied.code, 0);
      Cube fromApply;
      ParseCubeText(applied.out, fromApply);
      EXPECT_EQ(fromApply, replay);
    }
  }
}

TEST_F(CliTest, SolvedCubeGivesAnEmptyLineAndBestStartsWithItsRotation) {
  std::string file = WriteCube("solved.cub", Cube());
  Result plain = Run("solve " + file);
  EXPECT_EQ(plain.code, 0);
  EXPECT_EQ(plain.out, "\n");
  Result best = Run("solve --best " + file);
  EXPECT_EQ(best.code, 0);
  EXPECT_EQ(best.out, "R2+\n");
}

TEST_F(CliTest, DescribeGivesOneSentencePerStepInTheChosenLanguage) {
  Cube cube;
  cube.TwistLayer(Side::Left, 1, 1);
  std::string file = WriteCube("left.cub", cube);
  EXPECT_EQ(Run("solve " + file).out, "R4+T3-\n");
  EXPECT_EQ(Run("solve --describe " + file).out,
            "Rotate cube to the right\nTwist red side counter clockwise.\n");
  EXPECT_EQ(Run("solve --describe --lang 101 " + file).out,
            "Roteer kubus naar rechts\nDraai rode kant tegen de klok in.\n");
}

TEST_F(CliTest, UnsolvableCubesExitOneWithTheReasonAndCheckNamesTheProblem) {
  std::string file = WriteCube("flipped.cub", FlippedEdgeCube());
  const std::string english =
      "rotix-cli: One edge is flipped in place: check each edge's colours.\n";
  for (const char* form : {"solve ", "solve --best ", "solve --describe ", "solve --short ",
                           "solve --short --notation ", "solve --best --notation "}) {
    Result r = Run(form + file);
    EXPECT_EQ(r.code, 1) << form;
    EXPECT_EQ(r.out, "") << form;
    EXPECT_EQ(r.err, english) << form;
  }
  EXPECT_EQ(Run("solve --short --lang nl " + file).err,
            "rotix-cli: Een randstuk is omgedraaid: controleer de kleuren van elk randstuk.\n");

  const std::string counts =
      "white: 9\nyellow: 9\nred: 9\nblue: 9\norange: 9\ngreen: 9\n"
      "centres: white yellow red blue orange green\n";
  Result check = Run("check " + file);
  EXPECT_EQ(check.code, 1);
  EXPECT_EQ(check.out, counts +
                           "verdict: cannot be solved\nproblem: flipped-edge\n"
                           "reason: One edge is flipped in place: check each edge's colours.\n");
  Result italian = Run("check --lang it " + file);
  EXPECT_EQ(italian.code, 1);
  EXPECT_EQ(italian.out,
            counts +
                "verdict: cannot be solved\nproblem: flipped-edge\n"
                "reason: Uno spigolo è capovolto sul posto: controlla ogni spigolo.\n");

  // A colour count wrong: the sentence carries the colour and the count.
  Cube counted;
  counted.GetSide(Side::Top).SetFacelet(0, 1);
  Result miscounted = Run("check --lang nl " + WriteCube("counted.cub", counted));
  EXPECT_EQ(miscounted.code, 1);
  EXPECT_NE(miscounted.out.find("problem: counts\nreason: 8 witte vlakjes: elke kleur hoort op "
                                "negen vlakjes.\n"),
            std::string::npos)
      << miscounted.out;

  Result good = Run("check " + WriteCube("good.cub", Cube()));
  EXPECT_EQ(good.code, 0);
  EXPECT_EQ(good.out, counts + "verdict: can be solved\n");
}

TEST_F(CliTest, RefusedInputExitsTwoWithTheFileMessage) {
  std::string shortFile = Write("short.cub", FormatCubeText(Cube()).substr(0, 159));
  Result refused = Run("solve " + shortFile);
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(refused.err, "rotix-cli: List index out of bounds (53)\n");
  Result missing = Run("check " + Quoted(dir_ / "none.cub"));
  EXPECT_EQ(missing.code, 2);
  EXPECT_EQ(missing.err, "rotix-cli: Cannot open file " + (dir_ / "none.cub").string() +
                             ": No such file or directory\n");

  // A picture the user made read-only is not replaced.
  const fs::path png = dir_ / "kept.png";
  std::ofstream(png) << "kept";
  fs::permissions(png, fs::perms::owner_read);
  Result refusedPng = Run("render " + WriteCube("c.cub", Cube()) + " " + Quoted(png));
  EXPECT_EQ(refusedPng.code, 2);
  EXPECT_EQ(refusedPng.err,
            "rotix-cli: Cannot create file " + png.string() + ": Permission denied\n");
  EXPECT_EQ(ReadAll(png), "kept");
}

// Each wrong use names what was wrong in one line, points to --help and prints nothing else.
TEST_F(CliTest, WrongUsesGiveOneLineReasonAndExitTwo) {
  const std::string cube = WriteCube("c.cub", Cube());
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
      {"scramble --twists 1e3",
       "option '--twists' needs a whole number from 0 to 1000000, not '1e3'"},
      {"apply " + cube, "missing MOVES"},
      {"apply " + cube + " T6+", "cannot read the steps at column 1: 'T6+'"},
      {"apply " + cube + " T0+T6+", "cannot read the steps at column 4: 'T6+'"},
      {"apply " + cube + " \"R U Q\"", "cannot read the moves at column 5: unexpected 'Q'"},
      {"apply " + cube + " \"(R U\"",
       "cannot read the moves at column 1: '(' has no ')' to close it"},
      {"solve --max-length 20 -", "option '--max-length' needs '--short'"},
      {"solve --batch --best --time 5 -", "option '--time' needs '--short'"},
      {"solve --short --max-length 31 -",
       "option '--max-length' needs a whole number from 1 to 30, not '31'"},
      {"solve --short --time -1 -",
       "option '--time' needs a whole number from 0 to 3600000, not '-1'"},
      {"scramble --count 0", "option '--count' needs a whole number from 1 to 1000000, not '0'"},
      {"apply --facelets=yes " + cube + " R", "option '--facelets' takes no value"},
      {"solve --short --best -", "options '--best' and '--short' cannot be used together"},
      {"solve --batch --describe -", "options '--batch' and '--describe' cannot be used together"},
      {"solve --notation --describe -",
       "options '--notation' and '--describe' cannot be used together"},
      {"solve --batch --short --best -", "options '--best' and '--short' cannot be used together"},
      {"scramble --notation --facelets",
       "options '--notation' and '--facelets' cannot be used together"},
      {"scramble --random-state --twists 3",
       "options '--random-state' and '--twists' cannot be used together"},
      {"scramble --random-state --seed x",
       "option '--seed' needs a whole number from 0 to 4294967295, not 'x'"},
      {"check --lang de -", "unknown language 'de' (en, nl, fr, it or 100 to 103)"},
      {"facelets", "missing FILE"},
      {"facelets a b", "unexpected argument 'b'"},
      {"check a b", "unexpected argument 'b'"},
      {"render " + cube, "missing OUT.png"},
      {"render " + cube + " out.png --drag 3", "'3' is not a drag A,B of whole pixels"},
      {"solve --progress -", "option '--progress' needs '--optimal'"},
      {"solve --optimal --short -", "options '--optimal' and '--short' cannot be used together"},
      {"solve --optimal --time 0 -",
       "option '--time' needs a whole number of milliseconds from 1 to 604800000, not '0'"},
      {"solve --optimal --table huge -", "unknown table 'huge' (large or small)"},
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
  const std::string help = Run("--help").out;
  for (const char* named : {"rotix-cli solve",
                            "rotix-cli apply",
                            "rotix-cli scramble",
                            "rotix-cli check",
                            "rotix-cli facelets",
                            "rotix-cli render",
                            "--best",
                            "--short",
                            "--batch",
                            "--notation",
                            "--describe",
                            "--lang",
                            "--facelets",
                            "--seed",
                            "--twists",
                            "--random-state",
                            "--size",
                            "--drag",
                            "--version",
                            "facelet string"}) {
    EXPECT_NE(help.find(named), std::string::npos) << named;
  }
  Result version = Run("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "rotix-cli " ROTIX_VERSION "\n");
  EXPECT_EQ(version.err, "");
}

// Languages by name or code, values after '=' or as the next word, options anywhere.
TEST_F(CliTest, OptionFormsAndLanguageNamesAgree) {
  Cube cube;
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
  const std::string file = WriteCube("c.cub", Cube());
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
  Result r = Run("render " + WriteCube("c.cub", Cube()) + " " + Quoted(png) + " --drag 10,5");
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

// Every command that reads a cube takes a facelet string as well as a cube file.
TEST_F(CliTest, FaceletStringsAreReadWhereverACubeIs) {
  const Cube cube = ScrambledCube(8);
  const std::string facelets = FormatFaceletString(cube);
  const std::string asFile = WriteCube("c.cub", cube);
  const std::string asText = Write("c.txt", "  " + facelets + " \r\n");
  for (const std::string form : {"solve ", "solve --best ", "solve --short ", "check ", "facelets ",
                                 "apply --facelets ", "solve --notation "}) {
    const std::string tail = form.starts_with("apply") ? " \"R U\"" : "";
    Result fromFile = Run(form + asFile + tail);
    Result fromText = Run(form + asText + tail);
    Result fromInput = Run(form + "-" + tail, facelets + "\n");
    ASSERT_EQ(fromFile.code, 0) << form << fromFile.err;
    EXPECT_EQ(fromText.out, fromFile.out) << form << fromText.err;
    EXPECT_EQ(fromInput.out, fromFile.out) << form << fromInput.err;
  }
  EXPECT_EQ(Run("facelets " + asFile).out, facelets + "\n");
  EXPECT_EQ(Run("apply " + asText + " \"\"").out, FormatCubeText(cube));
  const fs::path png = dir_ / "c.png";
  EXPECT_EQ(Run("render " + asText + " " + Quoted(png)).code, 0);
  EXPECT_TRUE(fs::exists(png));
}

// A named pipe, as the shell's <(...) gives, is read like a file.
TEST_F(CliTest, CubesAreReadFromPipes) {
  const Cube cube = ScrambledCube(8);
  const fs::path pipe = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string writer =
      "(printf '%s\\n' " + FormatFaceletString(cube) + " >" + Quoted(pipe) + " &); ";
  const Result fromPipe = Run("facelets " + Quoted(pipe), "", writer);
  EXPECT_EQ(fromPipe.code, 0) << fromPipe.err;
  EXPECT_EQ(fromPipe.out, FormatFaceletString(cube) + "\n");
}

TEST_F(CliTest, RefusedFaceletStringsAndCubesWithoutOneLetterPerCentre) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"UUUU", "a facelet string has 54 letters, this one has 4"},
      {"R" + std::string(kSolvedFacelets).substr(1),
       "a facelet string has nine of each letter, this one has 8 U"},
      // Two lines are neither a facelet string nor a cube file.
      {std::string(kSolvedFacelets) + "\n" + kSolvedFacelets,
       "the text is neither a facelet string (a facelet string has 54 letters, this one has "
       "109) nor a cube file ('" +
           std::string(kSolvedFacelets).substr(0, 40) + "'… is not a valid integer value)"},
  };
  for (const auto& c : cases) {
    for (const char* command : {"solve ", "check ", "facelets ", "solve --short "}) {
      Result r = Run(command + Write("bad.txt", c.text));
      EXPECT_EQ(r.code, 2) << command << c.text;
      EXPECT_EQ(r.out, "") << command << c.text;
      EXPECT_EQ(r.err, "rotix-cli: " + c.message + "\n") << command;
    }
  }
  // A cube file whose centres repeat a colour is refused before its facelet string is asked.
  Cube twoWhite;
  twoWhite.GetSide(Side::Bottom).SetFacelet(4, 0);
  twoWhite.GetSide(Side::Top).SetFacelet(0, 1);
  const std::string file = WriteCube("two.cub", twoWhite);
  for (const char* command : {"facelets ", "apply --facelets "}) {
    Result r = Run(command + file + (std::string(command).starts_with("apply") ? " R" : ""));
    EXPECT_EQ(r.code, 2) << command;
    EXPECT_EQ(r.out, "") << command;
    EXPECT_EQ(r.err, "rotix-cli: The centres of the cube must carry 6 different colours\n");
  }
}

// Step text and notation name the same moves; apply takes either.
TEST_F(CliTest, ApplyTakesStepTextOrNotation) {
  const std::string file = WriteCube("s.cub", ScrambledCube(5));
  const struct {
    const char* steps;
    const char* notation;
  } cases[] = {
      {"T0+", "U"},     {"T1-T22", "D' L2"}, {"T3+T4-T52", "F R' B2"}, {"R0+R2+R1+", "x y x'"},
      {"R4+R4+", "y2"}, {"R2+T0+", "y U"},
  };
  for (const auto& c : cases) {
    Result fromSteps = Run("apply " + file + " " + c.steps);
    Result fromNotation = Run(std::string("apply ") + file + " \"" + c.notation + "\"");
    ASSERT_EQ(fromSteps.code, 0) << c.steps << fromSteps.err;
    ASSERT_EQ(fromNotation.code, 0) << c.notation << fromNotation.err;
    EXPECT_EQ(fromNotation.out, fromSteps.out) << c.notation;
    EXPECT_NE(fromSteps.out, FormatCubeText(ScrambledCube(5))) << c.steps;
  }
  const std::string solved = WriteCube("solved.cub", Cube());
  EXPECT_EQ(Run("apply " + solved + " \"(R U R' U')6\"").out, FormatCubeText(Cube()));
  EXPECT_EQ(Run("apply --facelets " + solved + " \"x2 x2\"").out,
            std::string(kSolvedFacelets) + "\n");
}

// --notation writes the solution the solvers give as step text, and it solves the cube.
TEST_F(CliTest, SolveNotationIsTheSameSolutionAndSolvesTheCube) {
  for (int seed : {11, 12}) {
    const Cube cube = ScrambledCube(seed);
    const std::string file = WriteCube("c.cub", cube);
    for (const std::string form : {"solve ", "solve --best ", "solve --short "}) {
      Result steps = Run(form + file);
      Result notation = Run(form + "--notation " + file);
      ASSERT_EQ(notation.code, 0) << form << notation.err;
      EXPECT_EQ(notation.out, StepsToNotation(FirstLine(steps.out)) + "\n") << form;
      Result applied = Run("apply --facelets " + file + " \"" + FirstLine(notation.out) + "\"");
      // Solutions that turn the whole cube leave it solved but turned, with its centres'
      // letters where they stand.
      Cube after;
      ParseFaceletString(applied.out, after);
      EXPECT_TRUE(after.IsSolved()) << form << seed << ": " << applied.out;
    }
  }
  EXPECT_EQ(Run("solve --notation " + WriteCube("solved.cub", Cube())).out, "\n");
}

TEST_F(CliTest, ShortSolutionsSolveInAtMostTwentyOneTurns) {
  for (int seed : {1, 2, 3, 4}) {
    Result scramble = Run("scramble --random-state --seed " + std::to_string(seed));
    ASSERT_EQ(scramble.code, 0);
    Cube cube;
    ParseCubeText(scramble.out, cube);
    Result solved = Run("solve --short -", scramble.out);
    ASSERT_EQ(solved.code, 0) << solved.err;
    const std::string line = FirstLine(solved.out);
    ASSERT_TRUE(IsValidStepText(line)) << line;
    EXPECT_EQ(line.find('R'), std::string::npos) << "face turns only: " << line;
    EXPECT_LE(line.size() / 3, 21u) << line;
    Cube replay = cube;
    ApplySteps(replay, line);
    EXPECT_TRUE(replay.IsSolved()) << "seed " << seed;

    // One sentence per turn, half turns included.
    Result described = Run("solve --short --describe --lang fr -", scramble.out);
    EXPECT_EQ(Lines(described.out).size(), line.size() / 3);
    if (line.find('2') != std::string::npos) {
      EXPECT_NE(described.out.find(" deux spires."), std::string::npos) << described.out;
    }
  }
  EXPECT_EQ(Run("solve --short " + WriteCube("solved.cub", Cube())).out, "\n");
}

// Batch output lines stand for input lines: each solves its own cube, whatever order the
// threads finish in; empty lines for solved cubes, '!' and the reason for the others.
TEST_F(CliTest, BatchAnswersEachLineInOrder) {
  std::vector<Cube> cubes;
  std::string input;
  for (int seed = 0; seed < 40; ++seed) {
    cubes.push_back(ScrambledCube(seed, seed % 7 == 0 ? 0 : 25));
    input += FormatFaceletString(cubes.back()) + (seed % 5 == 0 ? "\r\n" : "\n");
  }
  const std::string flipped = FormatFaceletString(FlippedEdgeCube());
  const std::string extra = flipped + "\n\n  \nUUU\n" + FormatCubeText(Cube()).substr(0, 1) + "\n";
  const std::vector<std::string> extraAnswers = {
      "! One edge is flipped in place: check each edge's colours.",
      "! empty line: each line holds the facelet string of one cube",
      "! empty line: each line holds the facelet string of one cube",
      "! a facelet string has 54 letters, this one has 3",
      "! a facelet string has 54 letters, this one has 1",
  };
  const std::string file = Write("batch.txt", input + extra);

  for (const std::string form : {"", "--best ", "--short ", "--short --notation ", "--notation "}) {
    Result r = Run("solve --batch " + form + file);
    EXPECT_EQ(r.code, 1) << form;
    EXPECT_EQ(r.err, "") << form;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), cubes.size() + extraAnswers.size()) << form;
    for (std::size_t i = 0; i < cubes.size(); ++i) {
      if (cubes[i].IsSolved() && form.find("--best") == std::string::npos) {
        EXPECT_EQ(lines[i], "") << form << i;
      }
      Cube replay = cubes[i];
      ApplyMoves(replay, form.find("--notation") != std::string::npos ? ParseMoves(lines[i])
                                                                      : MovesFromSteps(lines[i]));
      EXPECT_TRUE(replay.IsSolved()) << form << " line " << i << ": " << lines[i];
    }
    for (std::size_t i = 0; i < extraAnswers.size(); ++i) {
      EXPECT_EQ(lines[cubes.size() + i], extraAnswers[i]) << form;
    }
    // Solving side by side gives what one cube at a time gives (the short solver's
    // process start is too slow to compare every line).
    if (form.find("--short") != std::string::npos) continue;
    for (std::size_t i = 0; i < cubes.size(); ++i) {
      Result single = Run("solve " + form + "-", FormatFaceletString(cubes[i]));
      EXPECT_EQ(lines[i], FirstLine(single.out)) << form << " line " << i;
    }
  }
  // A batch of solvable cubes exits 0; the last line needs no line end.
  Result good =
      Run("solve --batch --short -", FormatFaceletString(cubes[1]) + "\n" + kSolvedFacelets);
  EXPECT_EQ(good.code, 0);
  EXPECT_EQ(Lines(good.out).size(), 2u);
  EXPECT_TRUE(good.out.ends_with("\n\n")) << good.out;
  Result nothing = Run("solve --batch -", "");
  EXPECT_EQ(nothing.code, 0);
  EXPECT_EQ(nothing.out, "");
  EXPECT_EQ(Run("solve --batch --lang nl -", flipped).out,
            "! Een randstuk is omgedraaid: controleer de kleuren van elk randstuk.\n");
}

TEST_F(CliTest, RandomStateScramblesRepeatForASeedAndTheirNotationMakesTheCube) {
  for (int seed : {7, 8}) {
    const std::string n = std::to_string(seed);
    Result a = Run("scramble --random-state --seed " + n);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(Run("scramble --random-state --seed=" + n).out, a.out);
    Cube cube;
    ParseCubeText(a.out, cube);
    EXPECT_FALSE(cube.IsSolved());
    EXPECT_EQ(Run("scramble --random-state --facelets --seed " + n).out,
              FormatFaceletString(cube) + "\n");

    const std::string sequence =
        FirstLine(Run("scramble --random-state --notation --seed " + n).out);
    EXPECT_LE(ParseMoves(sequence).size(), 21u) << sequence;
    Result made = Run("apply " + WriteCube("solved.cub", Cube()) + " \"" + sequence + "\"");
    EXPECT_EQ(made.out, a.out) << sequence;
  }
  EXPECT_NE(Run("scramble --random-state --seed 7").out,
            Run("scramble --random-state --seed 8").out);
  EXPECT_NE(Run("scramble --random-state --seed 7").out, Run("scramble --seed 7").out);
}

// The twists of the counted scramble, as notation, make its cube.
TEST_F(CliTest, ScrambleNotationAndFaceletsDescribeTheScrambledCube) {
  const std::string solved = WriteCube("solved.cub", Cube());
  for (const std::string options : {"--seed 3", "--seed 4 --twists 60", "--seed 5 --twists 1"}) {
    const std::string cube = Run("scramble " + options).out;
    const std::string sequence = FirstLine(Run("scramble --notation " + options).out);
    EXPECT_EQ(Run("apply " + solved + " \"" + sequence + "\"").out, cube) << options;
    Cube parsed;
    ParseCubeText(cube, parsed);
    EXPECT_EQ(Run("scramble --facelets " + options).out, FormatFaceletString(parsed) + "\n");
  }
  EXPECT_EQ(Run("scramble --notation --twists 0").out, "\n");
}

// --max-length and --time steer the short solver: every answer solves its cube and keeps
// the bound asked for, or says on standard error that it could not and still answers.
TEST_F(CliTest, ShortSolverKeepsTheBoundsItIsGiven) {
  // Eight turns from solved: U' D F' B L R' U' D.
  const std::string eight = "FFFFUFFFFUUUURUUUURRRRFRRRRBBBBDBBBBDDDDLDDDDLLLLBLLLL";
  const auto solves = [](const std::string& facelets, const std::string& line) {
    Cube cube;
    ParseFaceletString(facelets, cube);
    ApplyMoves(cube, ParseMoves(line));
    return cube.IsSolved();
  };
  const struct {
    std::string options;
    std::size_t longest;
    std::string note;
  } cases[] = {
      {"--max-length 8", 8, ""},
      {"--max-length 30", 30, ""},
      {"--time 5000 --max-length 8", 8, ""},  // ends as soon as it has one that short
      {"--max-length 7", 21, "rotix-cli: no solution of at most 7 turns exists; printed one of "},
      {"--time 0 --max-length 5", 21,
       "rotix-cli: no solution of at most 5 turns found in 0 ms; printed one of "},
  };
  for (const auto& c : cases) {
    Result r = Run("solve --short --notation " + c.options + " -", eight + "\n");
    EXPECT_EQ(r.code, 0) << c.options;
    const std::string line = FirstLine(r.out);
    EXPECT_TRUE(solves(eight, line)) << c.options << ": " << line;
    EXPECT_LE(ParseMoves(line).size(), c.longest) << c.options << ": " << line;
    if (c.note.empty()) {
      EXPECT_EQ(r.err, "") << c.options;
    } else {
      EXPECT_EQ(r.err, c.note + std::to_string(ParseMoves(line).size()) + "\n") << c.options;
    }
  }

  // Random-state cubes: 20 turns or fewer when asked, 21 or fewer in any time.
  const std::string cubes = Run("scramble --random-state --seed 40 --count 3").out;
  const std::string file = Write("cubes.txt", cubes);
  for (const std::string options : {"--max-length 20", "--time 1", "--time 30 --max-length 19"}) {
    Result r = Run("solve --batch --short --notation " + options + " " + file);
    EXPECT_EQ(r.code, 0) << options << r.err;
    const std::vector<std::string> lines = Lines(r.out), inputs = Lines(cubes);
    ASSERT_EQ(lines.size(), 3u) << options;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(solves(inputs[i], lines[i])) << options << ": " << lines[i];
      const std::size_t length = ParseMoves(lines[i]).size();
      EXPECT_LE(length, options == "--max-length 20" ? 20u : 21u) << options;
      // A length not reached in the time is said per line.
      const std::string note = "rotix-cli: line " + std::to_string(i + 1) + ": no solution";
      EXPECT_EQ(r.err.find(note) != std::string::npos, options.ends_with("19") && length > 19)
          << options << r.err;
    }
  }
}

TEST_F(CliTest, ScrambleListsRepeatForASeed) {
  for (const std::string kind : {"--random-state ", ""}) {
    const std::string list = Run("scramble " + kind + "--seed 70 --count 3").out;
    EXPECT_EQ(Run("scramble " + kind + "--count=3 --seed 70").out, list) << kind;
    const std::vector<std::string> lines = Lines(list);
    ASSERT_EQ(lines.size(), 3u) << kind;
    const std::vector<std::string> moves =
        Lines(Run("scramble " + kind + "--seed 70 --count 3 --notation").out);
    ASSERT_EQ(moves.size(), 3u) << kind;
    for (int i = 0; i < 3; ++i) {
      const std::string seed = std::to_string(70 + i);
      EXPECT_EQ(lines[i] + "\n", Run("scramble " + kind + "--facelets --seed " + seed).out) << kind;
      EXPECT_EQ(moves[i] + "\n", Run("scramble " + kind + "--notation --seed " + seed).out) << kind;
    }
  }
}

// Every notation form reaches the command line; a refusal says why and where.
TEST_F(CliTest, ApplyReadsEveryNotationForm) {
  const std::string solved = WriteCube("solved.cub", Cube());
  const std::string plain = Run("apply " + solved + " \"R U R' U' R U R'\"").out;
  EXPECT_EQ(
      Run("apply " + solved + " \"[R, U] // a commutator\n[R: U] /* and a conjugate */\"").out,
      plain);
  EXPECT_EQ(Run("apply " + solved + " \"(U R U' R')' . ([R: U])\"").out, plain);
  Result wrong = Run("apply " + solved + " \"R\n[U]\"");
  EXPECT_EQ(wrong.code, 2);
  EXPECT_EQ(FirstLine(wrong.err),
            "rotix-cli: cannot read the moves at line 2, column 1: '[' needs two parts, as in "
            "[A, B] or [A: B]");
}

}  // namespace

namespace {

// The optimal search on the small table, which the tests cache in the build tree.
TEST_F(CliTest, OptimalGivesTheFewestTurnsAndSaysWhenItIsNotProven) {
  const std::string file = Write(
      "c.txt", Run("apply --facelets " + WriteCube("s.cub", Cube()) + " \"R U2 F' L D\"").out);
  Result r = Run("solve --optimal --table small --notation " + file);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The inverse of the scramble is the only solution of five turns.
  EXPECT_EQ(r.out, "D' L' F U2 R'\n");

  Result progress = Run("solve --optimal --table small --progress " + file);
  EXPECT_EQ(progress.out, "T1-T2-T3+T02T4-\n");
  EXPECT_NE(progress.err.find("rotix-cli: searching 5 face turns"), std::string::npos)
      << progress.err;

  const std::string hard =
      Write("hard.txt", Run("scramble --random-state --seed 9 --facelets").out);
  Result timed = Run("solve --optimal --table small --time 300 " + hard);
  EXPECT_EQ(timed.code, 0);
  ASSERT_EQ(Lines(timed.out).size(), 1u);
  Cube cube;
  ParseCubeOrFacelets(ReadAll(dir_ / "hard.txt"), cube);
  ApplySteps(cube, Lines(timed.out)[0]);
  EXPECT_TRUE(cube.IsSolved());
  EXPECT_NE(timed.err.find("rotix-cli: not proven optimal: "), std::string::npos) << timed.err;

  Result batch = Run("solve --optimal --table small --batch --notation -",
                     ReadAll(dir_ / "c.txt") + "not a cube\n");
  EXPECT_EQ(batch.code, 1);
  ASSERT_EQ(Lines(batch.out).size(), 2u);
  EXPECT_EQ(Lines(batch.out)[0], "D' L' F U2 R'");
  EXPECT_EQ(Lines(batch.out)[1].substr(0, 2), "! ");
}

TEST_F(CliTest, CtrlCStopsTheOptimalSearchCleanly) {
  const std::string hard =
      Write("hard.txt", Run("scramble --random-state --seed 9 --facelets").out);
  const auto start = std::chrono::steady_clock::now();
  Result r = Run("solve --optimal --table small " + hard, "", "timeout --preserve-status -s INT 2");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(r.code, 130);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "rotix-cli: interrupted\n");
}

// A cache folder that cannot be made is said once; the answer is the same.
TEST_F(CliTest, UnwritableCacheIsSaidOnceAndTablesStayInMemory) {
  Write("plain", "x");
  const std::string file = Write("c.txt", Run("scramble --seed 3 --facelets").out);
  Result r = Run("solve --short " + file, "", "XDG_CACHE_HOME=" + Quoted(dir_ / "plain"));
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, Run("solve --short " + file).out);
  EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  EXPECT_NE(r.err.find("rotix-cli: cannot save tables in " + (dir_ / "plain" / "rotix").string()),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("kept in memory only"), std::string::npos);
}

}  // namespace
