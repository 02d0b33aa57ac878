#include "cli/ScanCommand.h"

#include <charconv>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/PictureFile.h"
#include "lang/DiagnosisTexts.h"
#include "lang/Language.h"
#include "platform/TextLines.h"
#include "scan/ColourResolver.h"
#include "scan/StickerFinder.h"

namespace {

constexpr const char* kColourNames[6] = {"white", "yellow", "red", "blue", "orange", "green"};
constexpr const char* kFaces = "URFDLB";
constexpr std::size_t kMaxSamplesFile = 1 << 20;

// Something read that cannot be used: the message and exit code 2.
struct ScanRefusal {
  std::string message;
};

std::string ReadSamplesText(const std::string& path) {
  if (path == "-") {
    std::string text(std::istreambuf_iterator<char>(std::cin), {});
    if (text.size() > kMaxSamplesFile)
      throw ScanRefusal{"standard input is too large for colour samples"};
    return text;
  }
  std::string text;
  switch (ReadWholeFile(path, kMaxSamplesFile, text)) {
    case ReadFileStatus::Ok: return text;
    case ReadFileStatus::CannotOpen: throw ScanRefusal{"Cannot open file " + path};
    case ReadFileStatus::TooLarge:
      throw ScanRefusal{"File " + path + " is too large for colour samples"};
  }
  return text;
}

// 54 lines "R G B", decimal 0..255 separated by blanks; blank lines are passed over.
ColourSamples ParseSamples(const std::string& text, const std::string& path) {
  const std::string name = path == "-" ? "standard input" : path;
  ColourSamples samples{};
  int count = 0, lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    int values[3];
    int found = 0;
    bool good = true;
    const char* p = line.data();
    const char* stop = line.data() + line.size();
    while (good && p < stop) {
      while (p < stop && (*p == ' ' || *p == '\t' || *p == '\r')) ++p;
      if (p == stop) break;
      int value = -1;
      auto [next, ec] = std::from_chars(p, stop, value);
      good = ec == std::errc() && next != p && value >= 0 && value <= 255 && found < 3 &&
             (next == stop || *next == ' ' || *next == '\t' || *next == '\r');
      if (good) values[found++] = value;
      p = next;
    }
    if (!good || found != 3) {
      throw ScanRefusal{"line " + std::to_string(lineNumber) + " of " + name +
                        " is not a colour R G B of three numbers from 0 to 255"};
    }
    if (count == 54) throw ScanRefusal{name + " holds more than 54 colours"};
    samples[count++] = {std::uint8_t(values[0]), std::uint8_t(values[1]), std::uint8_t(values[2])};
  }
  if (count != 54) {
    throw ScanRefusal{name + " holds " + std::to_string(count) +
                      " colours, not 54 (one R G B line per facelet)"};
  }
  return samples;
}

// Each photo shows its side as the facelet net does, so its nine stickers in reading order
// are that face's nine letters of the facelet string.
ColourSamples SamplesFromPictures(const std::vector<std::string>& paths) {
  ColourSamples samples{};
  for (int face = 0; face < 6; ++face) {
    const std::string& path = paths[face];
    const std::string side = std::string("side ") + kFaces[face] + " (" + path + ")";
    RgbImage picture;
    try {
      picture = ReadPictureFile(path);
    } catch (const PictureError& error) {
      throw ScanRefusal{"cannot read the picture of " + side + ": " + error.what()};
    }
    const FoundSide found = FindStickers(picture);
    if (!found.found)
      throw ScanRefusal{"no cube found in the picture of " + side + ": " + found.reason};
    for (int k = 0; k < 9; ++k) samples[9 * face + k] = found.colours[k];
  }
  return samples;
}

std::string PositionName(int index) {
  return std::to_string(index + 1) + " (" + kFaces[index / 9] + std::to_string(index % 9 + 1) + ")";
}

int Scan(const ParsedArguments& args) {
  const bool fromSamples = args.Has("--samples");
  if (fromSamples && !args.Operands().empty()) {
    throw UsageError("give either --samples FILE or six pictures, not both");
  }
  if (!fromSamples && args.Operands().empty()) {
    throw UsageError("missing the six pictures U R F D L B (or --samples FILE)");
  }
  ResolvedScan scan;
  try {
    const ColourSamples samples =
        fromSamples
            ? ParseSamples(ReadSamplesText(args.Value("--samples")), args.Value("--samples"))
            : SamplesFromPictures(args.Operands());
    scan = ResolveColours(samples);
  } catch (const ScanRefusal& refusal) {
    std::cerr << "rotix-cli: " << refusal.message << '\n';
    return 2;
  }
  std::cout << scan.facelets << '\n';
  if (args.Has("--uncertain")) {
    for (int i = 0; i < 54; ++i) {
      if (!scan.uncertain[i]) continue;
      std::cerr << "rotix-cli: uncertain facelet " << PositionName(i) << ": "
                << kColourNames[scan.colour[i]];
      if (scan.second[i] >= 0) std::cerr << " or " << kColourNames[scan.second[i]];
      std::cerr << '\n';
    }
  }
  if (scan.diagnosis.Solvable()) return 0;
  std::cerr << "rotix-cli: "
            << DiagnosisSentence(DiagnosisCodeName(scan.diagnosis.code), kEnglishCode,
                                 scan.diagnosis.colour, scan.diagnosis.count)
            << '\n';
  return 1;
}

}  // namespace

CommandSpec ScanCommand() {
  CommandSpec command{
      "scan", {{"--samples", "FILE"}, {"--uncertain", ""}}, {"U", "R", "F", "D", "L", "B"}, Scan};
  command.operandsOptional = true;
  return command;
}
