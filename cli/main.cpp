// rotix-cli: solve, check, scramble, replay and render cube files from the command line.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/CubeFile.h"
#include "app/StepDescription.h"
#include "cli/CommandLine.h"
#include "cli/PictureModule.h"
#include "lang/Language.h"
#include "model/Kubus.h"
#include "model/Scramble.h"
#include "platform/SafeFile.h"
#include "solver/Oplossing.h"
#include "solver/Orientation.h"
#include "solver/StepText.h"
#include "view/Waarnemer.h"

namespace {

constexpr const char* kProgram = "rotix-cli";

constexpr const char* kUsage =
    "Usage:\n"
    "  rotix-cli solve [--best] [--describe] [--lang LANG] FILE\n"
    "      Print the solution of the cube in FILE (- reads standard input).\n"
    "      --best      first turn the cube into the orientation that needs fewest twists;\n"
    "                  the line starts with those rotations (R<code>+).\n"
    "      --describe  one sentence per step instead of the step text.\n"
    "      --lang      en or 100 English (default), nl or 101 Dutch, fr or 102 French,\n"
    "                  it or 103 Italian.\n"
    "  rotix-cli apply FILE STEPS\n"
    "      Print the cube file of the cube after the steps (e.g. T0+R2+T32).\n"
    "  rotix-cli scramble [--seed N] [--twists K]\n"
    "      Print the cube file of the solved cube after K (default 25) random twists.\n"
    "  rotix-cli check FILE\n"
    "      Print the colour counts, the centres and whether the cube can be solved.\n"
    "  rotix-cli render FILE OUT.png [--size N] [--drag A,B]...\n"
    "      Draw the cube as an N x N PNG picture (250 by default); --drag turns the view\n"
    "      first, in pixels of the 250-pixel picture.\n"
    "  rotix-cli --help | --version\n"
    "Options take their value as --option VALUE or --option=VALUE.\n"
    "Exit codes: 0 done, 1 the cube cannot be solved, 2 wrong use or a refused file.\n";

constexpr const char* kColorNames[6] = {"white", "yellow", "red", "blue", "orange", "green"};
constexpr std::size_t kMaxInput = 1 << 20;
// Large enough for any screen, small enough that the picture fits in memory.
constexpr long long kLargestPicture = 8192;

// A failure that is not a wrong use: printed after the program name, with this exit code.
struct Failure {
  std::string message;
  int code;
};

// Reads a cube file, or standard input for "-"; throws CubeFileError.
TCube LoadCube(const std::string& path) {
  TCube cube;
  if (path == "-") {
    std::string text;
    char buffer[4096];
    while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
      text.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
      if (text.size() > kMaxInput) throw CubeFileError("Standard input is too large for a cube file");
    }
    ParseCubeText(text, cube);
  } else {
    ReadCubeFile(path, cube);
  }
  return cube;
}

// en, nl, fr, it or one of the program's codes 100..103.
int ParseLanguage(const std::string& text) {
  constexpr std::pair<const char*, int> kNames[] = {
      {"en", kEnglishCode}, {"nl", kDutchCode}, {"fr", kFrenchCode}, {"it", kItalianCode}};
  for (auto [name, code] : kNames) {
    if (text == name) return code;
  }
  long long code = 0;
  if (ParseWholeNumber(text, kEnglishCode, kItalianCode, code)) return static_cast<int>(code);
  throw UsageError("unknown language '" + text + "' (en, nl, fr, it or 100 to 103)");
}

long long NumberOption(const ParsedArguments& args, std::string_view option, long long fallback,
                       long long min, long long max) {
  if (!args.Has(option)) return fallback;
  long long value = 0;
  const std::string text = args.Value(option);
  if (!ParseWholeNumber(text, min, max, value)) {
    throw UsageError("option '" + std::string(option) + "' needs a whole number from " +
                     std::to_string(min) + " to " + std::to_string(max) + ", not '" + text + "'");
  }
  return value;
}

// "A,B" with two whole numbers of pixels.
std::pair<int, int> ParseDrag(const std::string& text) {
  const auto comma = text.find(',');
  long long a = 0, b = 0;
  if (comma == std::string::npos || !ParseWholeNumber(text.substr(0, comma), INT32_MIN, INT32_MAX, a) ||
      !ParseWholeNumber(text.substr(comma + 1), INT32_MIN, INT32_MAX, b)) {
    throw UsageError("'" + text + "' is not a drag A,B of whole pixels");
  }
  return {static_cast<int>(a), static_cast<int>(b)};
}

int Solve(const ParsedArguments& args) {
  const int language = ParseLanguage(args.Value("--lang", "en"));
  TCube cube = LoadCube(args.Operands()[0]);

  std::string line;
  if (args.Has("--best")) {
    OrientationResult result = FindBestOrientation(cube);
    if (!result.searched || result.solution->GetStepCount() < 0) {
      throw Failure{"The cube cannot be solved.", 1};
    }
    for (int code : result.rotations) {
      line += 'R';
      line += std::to_string(code);
      line += '+';
    }
    line += result.solution->GetSteps();
  } else {
    Oplossing solution(cube);
    if (solution.GetStepCount() < 0) throw Failure{"The cube cannot be solved.", 1};
    line = solution.GetSteps();
  }

  if (!args.Has("--describe")) {
    std::cout << line << '\n';
    return 0;
  }
  // Each sentence names sides by the colours the earlier steps have brought there.
  for (std::size_t i = 0; i < line.size() / 3; ++i) {
    const std::string step = line.substr(3 * i, 3);
    std::cout << DescribeStep(step, language, cube) << '\n';
    ApplySteps(cube, step);
  }
  return 0;
}

int Apply(const ParsedArguments& args) {
  const std::string& steps = args.Operands()[1];
  if (!IsValidStepText(steps)) throw UsageError("'" + steps + "' is not a valid step text");
  TCube cube = LoadCube(args.Operands()[0]);
  ApplySteps(cube, steps);
  std::cout << FormatCubeText(cube);
  return 0;
}

int Scramble(const ParsedArguments& args) {
  const long long seed = NumberOption(args, "--seed", std::random_device{}(), 0, UINT32_MAX);
  const long long twists = NumberOption(args, "--twists", 25, 0, 1000000);
  std::cout << FormatCubeText(ScrambledCube(static_cast<std::uint32_t>(seed), static_cast<int>(twists)));
  return 0;
}

int Check(const ParsedArguments& args) {
  TCube cube = LoadCube(args.Operands()[0]);
  int counts[6] = {};
  for (int p = 0; p < 6; ++p)
    for (int f = 0; f < 9; ++f) ++counts[cube.GetSide(p).GetFacelet(f)];
  for (int c = 0; c < 6; ++c) std::cout << kColorNames[c] << ": " << counts[c] << '\n';
  std::cout << "centres:";
  for (int p = 0; p < 6; ++p) std::cout << ' ' << kColorNames[cube.GetSide(p).GetFacelet(4)];
  std::cout << '\n';
  bool solvable = Oplossing(cube).GetStepCount() >= 0;
  std::cout << "verdict: " << (solvable ? "can be solved" : "cannot be solved") << '\n';
  return solvable ? 0 : 1;
}

int Render(const ParsedArguments& args) {
  long long side = kDesignedPictureSide;
  if (args.Has("--size") &&
      !ParseWholeNumber(args.Value("--size"), 1, kLargestPicture, side)) {
    throw UsageError("--size takes a whole number of pixels from 1 to " +
                     std::to_string(kLargestPicture));
  }
  std::vector<std::pair<int, int>> drags;
  for (const std::string& drag : args.Values("--drag")) drags.push_back(ParseDrag(drag));
  const TCube cube = LoadCube(args.Operands()[0]);
  const std::string& target = args.Operands()[1];

  std::string error;
  RenderPngFunction* renderPng = LoadRenderPng(error);
  if (renderPng == nullptr) throw Failure{error, 2};
  std::string png;
  if (!renderPng(cube, static_cast<int>(side), drags, png) || !WriteFileAtomically(target, png)) {
    throw Failure{"Cannot create file " + target, 2};
  }
  return 0;
}

// One row per command; the options and operands of each are checked before it runs.
const std::vector<CommandSpec>& Commands() {
  static const std::vector<CommandSpec> commands = {
      {"solve", {{"--best", ""}, {"--describe", ""}, {"--lang", "LANG"}}, {"FILE"}, Solve},
      {"apply", {}, {"FILE", "STEPS"}, Apply},
      {"scramble", {{"--seed", "N"}, {"--twists", "K"}}, {}, Scramble},
      {"check", {}, {"FILE"}, Check},
      {"render", {{"--size", "N"}, {"--drag", "A,B", true}}, {"FILE", "OUT.png"}, Render},
  };
  return commands;
}

int Run(const std::vector<std::string>& words) {
  if (words.empty()) throw UsageError("missing command");
  const std::string& first = words.front();
  if (first == "--help" || first == "-h" || first == "help") {
    std::cout << kUsage;
    return 0;
  }
  if (first == "--version") {
    std::cout << kProgram << ' ' << ROTIX_VERSION << '\n';
    return 0;
  }
  for (const CommandSpec& command : Commands()) {
    if (command.name == first) {
      const auto end = std::find(words.begin(), words.end(), "--");
      if (std::find(words.begin(), end, "--help") != end) {
        std::cout << kUsage;
        return 0;
      }
      return command.run(command.Parse({words.begin() + 1, words.end()}));
    }
  }
  if (first.starts_with('-')) throw UsageError("unknown option '" + first + "'");
  throw UsageError("unknown command '" + first + "'");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run({argv + 1, argv + argc});
  } catch (const UsageError& error) {
    std::cerr << kProgram << ": " << error.what() << '\n'
              << "Try '" << kProgram << " --help'.\n";
    return 2;
  } catch (const CubeFileError& error) {
    std::cerr << kProgram << ": " << error.what() << '\n';
    return 2;
  } catch (const Failure& failure) {
    std::cerr << kProgram << ": " << failure.message << '\n';
    return failure.code;
  }
}
