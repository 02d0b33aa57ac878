// rotix-cli: solve, check, scramble, replay and render cube files from the command line.
#include <cstdint>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/CubeFile.h"
#include "app/StepDescription.h"
#include "cli/Render.h"
#include "model/Kubus.h"
#include "model/Scramble.h"
#include "solver/Oplossing.h"
#include "solver/Orientation.h"
#include "solver/StepText.h"

namespace {

constexpr const char* kUsage =
    "Usage:\n"
    "  rotix-cli solve [--best] [--describe] [--lang CODE] FILE\n"
    "      Print the solution of the cube in FILE (- reads standard input).\n"
    "      --best      first turn the cube into the orientation that needs fewest twists;\n"
    "                  the line starts with those rotations (R<code>+).\n"
    "      --describe  one sentence per step instead of the step text.\n"
    "      --lang      100 English (default), 101 Dutch, 102 French, 103 Italian.\n"
    "  rotix-cli apply FILE STEPS\n"
    "      Print the cube file of the cube after the steps (e.g. T0+R2+T32).\n"
    "  rotix-cli scramble [--seed N] [--twists K]\n"
    "      Print the cube file of the solved cube after K (default 25) random twists.\n"
    "  rotix-cli check FILE\n"
    "      Print the colour counts, the centres and whether the cube can be solved.\n"
    "  rotix-cli render FILE OUT.png [--size N] [--drag A,B]...\n"
    "      Draw the cube as an N x N PNG picture (250 by default); --drag turns the view first.\n"
    "  rotix-cli --help\n"
    "Exit codes: 0 done, 1 the cube cannot be solved, 2 wrong use or a refused file.\n";

constexpr const char* kColorNames[6] = {"white", "yellow", "red", "blue", "orange", "green"};
constexpr std::size_t kMaxInput = 1 << 20;

struct UsageError {};

int Usage() {
  std::cerr << kUsage;
  return 2;
}

bool ParseInt(const std::string& text, long long min, long long max, long long& value) {
  try {
    std::size_t used = 0;
    value = std::stoll(text, &used, 10);
    return used == text.size() && value >= min && value <= max;
  } catch (const std::exception&) {
    return false;
  }
}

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

std::string Step(const std::string& text, std::size_t index) { return text.substr(3 * index, 3); }

int Solve(const std::vector<std::string>& args) {
  bool best = false, describe = false;
  long long language = 100;
  std::string file;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--best") {
      best = true;
    } else if (a == "--describe") {
      describe = true;
    } else if (a == "--lang") {
      if (++i == args.size() || !ParseInt(args[i], INT32_MIN, INT32_MAX, language)) throw UsageError{};
    } else if (file.empty() && (a == "-" || a.rfind("--", 0) != 0)) {
      file = a;
    } else {
      throw UsageError{};
    }
  }
  if (file.empty()) throw UsageError{};
  TCube cube = LoadCube(file);

  std::string line;
  if (best) {
    OrientationResult result = FindBestOrientation(cube);
    if (!result.searched || result.solution->GetStepCount() < 0) {
      std::cerr << "The cube cannot be solved.\n";
      return 1;
    }
    for (int code : result.rotations) {
      line += 'R';
      line += std::to_string(code);
      line += '+';
    }
    line += result.solution->GetSteps();
  } else {
    Oplossing solution(cube);
    if (solution.GetStepCount() < 0) {
      std::cerr << "The cube cannot be solved.\n";
      return 1;
    }
    line = solution.GetSteps();
  }

  if (!describe) {
    std::cout << line << '\n';
    return 0;
  }
  // Each sentence names sides by the colours the earlier steps have brought there.
  for (std::size_t i = 0; i < line.size() / 3; ++i) {
    std::string step = Step(line, i);
    std::cout << DescribeStep(step, static_cast<int>(language), cube) << '\n';
    ApplySteps(cube, step);
  }
  return 0;
}

int Apply(const std::vector<std::string>& args) {
  if (args.size() != 2) throw UsageError{};
  if (!IsValidStepText(args[1])) {
    std::cerr << "'" << args[1] << "' is not a valid step text\n";
    return 2;
  }
  TCube cube = LoadCube(args[0]);
  ApplySteps(cube, args[1]);
  std::cout << FormatCubeText(cube);
  return 0;
}

int Scramble(const std::vector<std::string>& args) {
  long long seed = std::random_device{}();
  long long twists = 25;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--seed" && i + 1 < args.size()) {
      if (!ParseInt(args[++i], 0, UINT32_MAX, seed)) throw UsageError{};
    } else if (args[i] == "--twists" && i + 1 < args.size()) {
      if (!ParseInt(args[++i], 0, 1000000, twists)) throw UsageError{};
    } else {
      throw UsageError{};
    }
  }
  std::cout << FormatCubeText(ScrambledCube(static_cast<std::uint32_t>(seed), static_cast<int>(twists)));
  return 0;
}

int Check(const std::vector<std::string>& args) {
  if (args.size() != 1) throw UsageError{};
  TCube cube = LoadCube(args[0]);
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

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string command = args.front();
  std::vector<std::string> rest(args.begin() + 1, args.end());
  try {
    if (command == "--help" || command == "-h" || command == "help") {
      std::cout << kUsage;
      return 0;
    }
    if (command == "solve") return Solve(rest);
    if (command == "apply") return Apply(rest);
    if (command == "scramble") return Scramble(rest);
    if (command == "check") return Check(rest);
    if (command == "render") return RunRender(rest, std::cerr);
    return Usage();
  } catch (const UsageError&) {
    return Usage();
  } catch (const CubeFileError& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}
