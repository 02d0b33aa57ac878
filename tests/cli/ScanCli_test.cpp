// rotix-cli scan: from six photos and from colour samples, the doubts it lists, the cube it
// reads but cannot solve, and its refusals, each with its exit code.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include "CliRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <QImage>
#include <QTransform>

#include "../scan/SyntheticPicture.h"
#include "../scan/SyntheticScan.h"
#include "lang/DiagnosisTexts.h"
#include "lang/Language.h"
#include "model/Cube.h"
#include "notation/Facelets.h"
#include "scan/ColourResolver.h"
#include "twophase/CubieCube.h"
#include "twophase/RandomState.h"

namespace {

namespace fs = std::filesystem;

using Result = CliResult;

std::string SamplesText(const ColourSamples& samples) {
  std::string text;
  for (const Rgb8& c : samples) {
    text += std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + "\n";
  }
  return text;
}

// Clean samples of a cube's colours, as a well-lit photo gives them.
ColourSamples CleanSamples(const Cube& cube) {
  constexpr std::array<Rgb8, 6> kPalette = {{{225, 225, 220},
                                             {235, 210, 20},
                                             {175, 20, 35},
                                             {15, 65, 170},
                                             {245, 100, 15},
                                             {20, 150, 70}}};
  ColourSamples samples;
  const std::array<int, 54> colours = FaceletColours(cube);
  for (int i = 0; i < 54; ++i) samples[i] = kPalette[colours[i]];
  return samples;
}

class ScanCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(ROTIX_TEST_DIR) /
           ("scan_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Result Run(const std::string& arguments, const std::string& input = "") {
    const fs::path in = dir_ / "stdin", out = dir_ / "stdout", err = dir_ / "stderr";
    std::ofstream(in, std::ios::binary) << input;
    return RunShell("cd '" + dir_.string() + "' && '" + ROTIX_CLI + "' " + arguments + " <'" +
                        in.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'",
                    out, err);
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  // A photo of one side drawn as the tests of the finder draw them. `storedTurned`: a JPEG
  // stored a quarter turn to the left with the Exif tag that says so, as phones store them.
  void WritePhoto(const std::string& name, const PictureSpec& layout, bool storedTurned = false) {
    const SyntheticPicture picture = DrawSide(layout);
    QImage image(picture.image.pixels.data(), picture.image.width, picture.image.height,
                 picture.image.width * 3, QImage::Format_RGB888);
    const QString path = QString::fromStdString((dir_ / name).string());
    if (!storedTurned) {
      ASSERT_TRUE(image.save(path, nullptr, 95));
      return;
    }
    ASSERT_TRUE(image.transformed(QTransform().rotate(-90)).save(path, "JPEG", 95));
    std::string jpeg = ReadAll(dir_ / name);
    // APP1 after the start marker: Exif, big-endian TIFF, one entry: orientation 6.
    const char exif[] =
        "\xFF\xE1\x00\x22"
        "Exif\0\0"
        "MM\x00\x2A\x00\x00\x00\x08"
        "\x00\x01"
        "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
        "\x00\x00\x00\x00";
    jpeg.insert(2, exif, sizeof exif - 1);
    std::ofstream(dir_ / name, std::ios::binary) << jpeg;
  }

  fs::path dir_;
};

TEST_F(ScanCliTest, SixPhotosGiveTheFaceletStringOfTheCube) {
  Cube cube = twophase::ToTCube(twophase::RandomCubie(21));
  cube.RotateCube(0);  // held with another side up
  const std::array<int, 54> colours = FaceletColours(cube);
  const char* names[6] = {"u.png", "r.jpg", "f.png", "d.png", "l.jpg", "b.png"};
  std::string arguments = "scan";
  for (int face = 0; face < 6; ++face) {
    PictureSpec layout;
    layout.seed = 40 + face;
    layout.size = 0.3 + 0.1 * face;
    layout.turn = -15 + 6 * face;
    layout.clutter = face % 2 == 1;
    layout.body = face == 4 ? Body::Stickerless : Body::Black;
    for (int k = 0; k < 9; ++k) layout.stickers[k] = colours[9 * face + k];
    WritePhoto(names[face], layout, face == 1);
    arguments += std::string(" ") + names[face];
  }
  const Result r = Run(arguments);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, FormatFaceletString(cube) + "\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(ScanCliTest, SamplesFromAFileOrStandardInput) {
  const SyntheticScan scan = MakeSyntheticScan(ScanConditions()[2], 77);
  Write("samples.txt", SamplesText(scan.samples));
  const Result fromFile = Run("scan --samples samples.txt");
  EXPECT_EQ(fromFile.code, 0) << fromFile.err;
  EXPECT_EQ(fromFile.out, scan.facelets + "\n");
  // CR LF line ends and blank lines are fine.
  std::string crlf = "\n";
  for (char c : SamplesText(scan.samples))
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const Result fromInput = Run("scan --samples=-", crlf + "\n");
  EXPECT_EQ(fromInput.code, 0) << fromInput.err;
  EXPECT_EQ(fromInput.out, fromFile.out);
}

// The doubts on standard error are those of the resolver, one line each.
TEST_F(ScanCliTest, UncertainListsEachDoubtfulFaceletWithBothColours) {
  const ScanCondition glare = ScanConditions().back();
  std::uint32_t seed = 1;
  ResolvedScan resolved;
  SyntheticScan scan;
  do {
    scan = MakeSyntheticScan(glare, seed++);
    resolved = ResolveColours(scan.samples);
  } while (resolved.UncertainCount() == 0 || !resolved.diagnosis.Solvable());
  Write("samples.txt", SamplesText(scan.samples));
  const Result plain = Run("scan --samples samples.txt");
  EXPECT_EQ(plain.err, "");
  const Result r = Run("scan --uncertain --samples samples.txt");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, resolved.facelets + "\n");
  const std::regex line(R"(rotix-cli: uncertain facelet (\d+) \([URFDLB][1-9]\): (\w+) or (\w+))");
  std::istringstream lines(r.err);
  int count = 0;
  for (std::string text; std::getline(lines, text); ++count) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, line)) << text;
    EXPECT_TRUE(resolved.uncertain[std::stoi(m[1]) - 1]) << text;
    EXPECT_NE(m[2], m[3]);
  }
  EXPECT_EQ(count, resolved.UncertainCount());
}

TEST_F(ScanCliTest, ACubeReadButNotSolvablePrintsItsStringAndReasonAndExitsOne) {
  Cube cube;
  // The Top-Front-Right corner turned in place: its colours clearly show it.
  cube.GetSide(Side::Top).SetFacelet(8, 3);
  cube.GetSide(Side::Front).SetFacelet(2, 4);
  cube.GetSide(Side::Right).SetFacelet(0, 0);
  Write("samples.txt", SamplesText(CleanSamples(cube)));
  const Result r = Run("scan --samples samples.txt");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, FormatFaceletString(cube) + "\n");
  EXPECT_EQ(r.err, "rotix-cli: " + DiagnosisSentence("twisted-corner", kEnglishCode) + "\n");
}

TEST_F(ScanCliTest, RefusalsNameWhatIsWrongAndExitTwo) {
  std::string samples = SamplesText(CleanSamples(Cube()));
  Write("53.txt", samples.substr(0, samples.rfind('\n', samples.size() - 2) + 1));
  Write("55.txt", samples + "1 2 3\n");
  Write("256.txt", "256 0 0\n" + samples.substr(samples.find('\n') + 1));
  Write("words.txt", "red\n");
  Write("two.txt", "1 2\n");
  Write("text.png", "not a picture");
  PictureSpec empty;
  empty.cube = false;
  empty.clutter = true;
  WritePhoto("desk.png", empty);
  PictureSpec side;
  WritePhoto("side.png", side);
  const std::string five = "side.png side.png side.png side.png side.png ";
  const struct {
    std::string arguments;
    std::string message;
    bool wrongUse;
  } cases[] = {
      {"scan", "missing the six pictures U R F D L B (or --samples FILE)", true},
      {"scan a.png b.png", "missing F", true},
      {"scan --samples 53.txt " + five + "side.png",
       "give either --samples FILE or six pictures, not both", true},
      {"scan --samples", "option '--samples' needs a value FILE", true},
      {"scan --uncertain=yes --samples 53.txt", "option '--uncertain' takes no value", true},
      {"scan --bogus", "unknown option '--bogus'", true},
      {"scan --samples 53.txt", "53.txt holds 53 colours, not 54 (one R G B line per facelet)",
       false},
      {"scan --samples 55.txt", "55.txt holds more than 54 colours", false},
      {"scan --samples 256.txt",
       "line 1 of 256.txt is not a colour R G B of three numbers from 0 to 255", false},
      {"scan --samples words.txt",
       "line 1 of words.txt is not a colour R G B of three numbers from 0 to 255", false},
      {"scan --samples two.txt",
       "line 1 of two.txt is not a colour R G B of three numbers from 0 to 255", false},
      {"scan --samples none.txt", "Cannot open file none.txt", false},
      {"scan " + five + "none.png",
       "cannot read the picture of side B (none.png): cannot open the file", false},
      {"scan text.png " + five,
       "cannot read the picture of side U (text.png): not a PNG or JPEG picture", false},
      {"scan side.png side.png desk.png side.png side.png side.png",
       "no cube found in the picture of side F (desk.png): ", false},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.arguments);
    EXPECT_EQ(r.code, 2) << c.arguments;
    EXPECT_EQ(r.out, "") << c.arguments;
    const std::string expected = "rotix-cli: " + c.message;
    EXPECT_EQ(r.err.substr(0, expected.size()), expected) << c.arguments;
    if (c.wrongUse) {
      EXPECT_EQ(r.err, expected + "\nTry 'rotix-cli --help'.\n") << c.arguments;
    }
  }
}

}  // namespace
