// rotix-cli: solve, check, scramble, replay and render cubes from the command line.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <iostream>
#include <mutex>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/OptimalCommand.h"
#include "cli/PictureModule.h"
#include "cli/ScanCommand.h"
#include "cli/StandardOutput.h"
#include "lang/DiagnosisTexts.h"
#include "lang/Language.h"
#include "model/Cube.h"
#include "model/Diagnosis.h"
#include "model/Move.h"
#include "model/Scramble.h"
#include "notation/Facelets.h"
#include "notation/Notation.h"
#include "notation/StepText.h"
#include "platform/FileDescriptor.h"
#include "platform/LineReader.h"
#include "platform/MessageText.h"
#include "platform/SafeFile.h"
#include "session/StepDescription.h"
#include "solver/LayerSolver.h"
#include "solver/Orientation.h"
#include "storage/CubeFile.h"
#include "twophase/RandomState.h"
#include "twophase/Search.h"
#include "twophase/TableCache.h"
#include "view/CubeView.h"

namespace {

constexpr const char* kProgram = "rotix-cli";

constexpr const char* kUsage =
    "Usage:\n"
    "  rotix-cli solve [--best | --short [--max-length N] [--time MS]] [--notation]\n"
    "                 [--describe] [--lang LANG] FILE\n"
    "      Print the solution of the cube in FILE (- reads standard input).\n"
    "      --best      first turn the cube into the orientation that needs fewest twists;\n"
    "                  the line starts with those rotations (R<code>+).\n"
    "      --short     a solution of few turns (at most 21, a half turn counting one).\n"
    "      --max-length  with --short: stop at the first solution of at most N turns\n"
    "                  (1 to 30); below 20 this may take long without --time.\n"
    "      --time      with --short: search up to MS milliseconds and print the shortest\n"
    "                  solution found (with --max-length, stop once one is that short).\n"
    "                  A length not reached is said on standard error; the exit code\n"
    "                  stays 0.\n"
    "      --notation  the solution in cube notation (R U' F2 ...) instead of step text.\n"
    "      --describe  one sentence per step instead of the step text.\n"
    "      --lang      en or 100 English (default), nl or 101 Dutch, fr or 102 French,\n"
    "                  it or 103 Italian; also the language of the reason a cube cannot\n"
    "                  be solved.\n"
    "  rotix-cli solve --batch [--best | --short [--max-length N] [--time MS]]\n"
    "                 [--notation] [--lang LANG] FILE\n"
    "      FILE holds one facelet string per line; prints one line per input line, in\n"
    "      the same order: the solution, an empty line for a solved cube, or '!' and the\n"
    "      reason for a line that cannot be solved (an empty line or a text that is not\n"
    "      a facelet string included; a line of over 1024 bytes is too long). Reads and\n"
    "      answers 2048 lines at a time, using every core of the machine; --time is\n"
    "      per cube.\n"
    "  rotix-cli apply [--facelets] FILE MOVES\n"
    "      Print the cube file of the cube after the moves: step text (T0+R2+T32) or\n"
    "      notation (\"R U R' U'\", \"(R U)3'\", \"[R, U]\", \"[R: U]\", // and /* */\n"
    "      comments). --facelets prints the facelet string instead.\n"
    "  rotix-cli scramble [--seed N] [--twists K] [--count C] [--notation | --facelets]\n"
    "      Print the cube file of the solved cube after K (default 25) random twists;\n"
    "      --notation prints the twists, --facelets the facelet string of the cube.\n"
    "  rotix-cli scramble --random-state [--seed N] [--count C] [--notation | --facelets]\n"
    "      A cube chosen with every state equally likely; --notation prints a sequence\n"
    "      of at most 21 turns that makes it from the solved cube.\n"
    "      --count     C scrambles, one per line (facelet strings unless --notation),\n"
    "                  made with the seeds N, N+1, ..., so --seed repeats the list.\n"
    "  rotix-cli check [--lang LANG] FILE\n"
    "      Print the colour counts, the centres and whether the cube can be solved;\n"
    "      for a cube that cannot, the problem's name and the reason.\n"
    "  rotix-cli facelets FILE\n"
    "      Print the facelet string of the cube (faces U R F D L B).\n"
    "  rotix-cli render FILE OUT.png [--size N] [--drag A,B]...\n"
    "      Draw the cube as an N x N PNG picture (250 by default); --drag turns the view\n"
    "      first, in pixels of the 250-pixel picture.\n"
    "  rotix-cli scan [--uncertain] U R F D L B\n"
    "  rotix-cli scan [--uncertain] --samples FILE\n"
    "      Read a real cube from six photos (PNG or JPEG), one per side in the order\n"
    "      U R F D L B, each taken as the facelet net shows it (U with B at the top, D\n"
    "      with F at the top, the others with U at the top); or from FILE (- reads\n"
    "      standard input) of 54 lines R G B (0 to 255) in facelet-string order. Prints\n"
    "      the facelet string; exits 1 when the cube read cannot be solved.\n"
    "      --uncertain  also list the facelets in doubt, with both colours, on\n"
    "                   standard error.\n"
    "  rotix-cli --help | --version\n"
    "Wherever a cube is read, FILE may hold a cube file or a facelet string.\n"
    "Options take their value as --option VALUE or --option=VALUE.\n"
    "Exit codes: 0 done, 1 the cube cannot be solved, 2 wrong use, a refused file,\n"
    "output that could not be written or memory running out.\n"
    "Tables are cached in $XDG_CACHE_HOME/rotix (an absolute path), else ~/.cache/rotix:\n"
    "3.4 MB for --short and random-state scrambles, 75 MB or 1.8 GB for --optimal; a\n"
    "cache that cannot be written is said once and the tables stay in memory.\n";

constexpr const char* kColorNames[6] = {"white", "yellow", "red", "blue", "orange", "green"};
constexpr std::size_t kMaxInput = 1 << 20;
// A facelet string has 54 letters; blanks around it make a line only so much longer.
constexpr std::size_t kMaxBatchLine = 1024;
// Lines read, solved and written as one block: what is in memory at once.
constexpr std::size_t kBatchBlock = 2048;
// Large enough for any screen, small enough that the picture fits in memory.
constexpr long long kLargestPicture = 8192;

// A failure that is not a wrong use: printed after the program name, with this exit code.
struct Failure {
  std::string message;
  int code;
};

// Everything `fd` gives, up to `limit` bytes: 0, an errno value or kTooLarge.
int ReadAll(int fd, std::size_t limit, std::string& text) {
  char buffer[1 << 14];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    if (text.size() + static_cast<std::size_t>(got) > limit) return kTooLarge;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

// A file the commands read, or standard input for "-": a regular file or a named pipe such
// as the shell's <(...), whose writer is waited for. A folder, a device or a socket is
// refused (a device such as /dev/zero never ends). Throws CubeFileError.
int OpenInput(const std::string& path) {
  if (path == "-") return STDIN_FILENO;
  // A pipe is opened blocking, which waits for its writer: opened without waiting, a pipe
  // whose writer has not come yet reads as empty, and one reopened loses what was written.
  struct stat named {};
  const bool pipe = ::stat(path.c_str(), &named) == 0 && S_ISFIFO(named.st_mode);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (pipe ? 0 : O_NONBLOCK));
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    throw CubeFileError("cannot-open", path, error);
  }
  if (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode)) {
    // From here reads block as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
  }
  ::close(fd);
  throw CubeFileError("cannot-open", path, S_ISDIR(info.st_mode) ? EISDIR : kNotRegularFile);
}

// The whole of a cube's file or of standard input. Throws CubeFileError.
std::string ReadInput(const std::string& path) {
  const int fd = OpenInput(path);
  FileDescriptor owned(fd == STDIN_FILENO ? -1 : fd);
  std::string text;
  const int error = ReadAll(fd, kMaxInput, text);
  if (error == kTooLarge) {
    throw CubeFileError(path == "-"
                            ? "Standard input is too large for a cube file"
                            : "File " + EscapeText(path) + " is too large to be a cube file");
  }
  if (error != 0) throw CubeFileError("cannot-open", path, error);
  return text;
}

// A cube file or a facelet string; throws CubeFileError or FaceletError.
Cube LoadCube(const std::string& path) {
  Cube cube;
  ParseCubeOrFacelets(ReadInput(path), cube);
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
  throw UsageError("unknown language " + QuoteInput(text) + " (en, nl, fr, it or 100 to 103)");
}

long long NumberOption(const ParsedArguments& args, std::string_view option, long long fallback,
                       long long min, long long max) {
  if (!args.Has(option)) return fallback;
  long long value = 0;
  const std::string text = args.Value(option);
  if (!ParseWholeNumber(text, min, max, value)) {
    throw UsageError("option '" + std::string(option) + "' needs a whole number from " +
                     std::to_string(min) + " to " + std::to_string(max) + ", not " +
                     QuoteInput(text));
  }
  return value;
}

void RefuseTogether(const ParsedArguments& args, std::string_view a, std::string_view b) {
  if (args.Has(a) && args.Has(b)) {
    throw UsageError("options '" + std::string(a) + "' and '" + std::string(b) +
                     "' cannot be used together");
  }
}

// "A,B" with two whole numbers of pixels.
std::pair<int, int> ParseDrag(const std::string& text) {
  const auto comma = text.find(',');
  long long a = 0, b = 0;
  if (comma == std::string::npos ||
      !ParseWholeNumber(text.substr(0, comma), INT32_MIN, INT32_MAX, a) ||
      !ParseWholeNumber(text.substr(comma + 1), INT32_MIN, INT32_MAX, b)) {
    throw UsageError(QuoteInput(text) + " is not a drag A,B of whole pixels");
  }
  return {static_cast<int>(a), static_cast<int>(b)};
}

// The first failed check of the cube, as a sentence in the language.
std::string CannotSolveReason(const Diagnosis& diagnosis, int language) {
  return DiagnosisSentence(DiagnosisCodeName(diagnosis.code), language, diagnosis.colour,
                           diagnosis.count);
}

enum class SolverKind { Layers, Best, Short, Optimal };

// The solver chosen, and for the short one what --max-length and --time ask of it.
struct SolverChoice {
  SolverKind kind = SolverKind::Layers;
  int maxLength = 0;      // 0: not given
  long long millis = -1;  // -1: not given
  int threads = 1;        // searches side by side for one cube
};

SolverChoice ChosenSolver(const ParsedArguments& args) {
  RefuseTogether(args, "--best", "--short");
  PrepareOptimal(args);
  SolverChoice choice;
  if (args.Has("--optimal")) {
    choice.kind = SolverKind::Optimal;
    return choice;
  }
  if (args.Has("--best")) choice.kind = SolverKind::Best;
  if (args.Has("--short")) choice.kind = SolverKind::Short;
  for (std::string_view option : {"--max-length", "--time"}) {
    if (args.Has(option) && choice.kind != SolverKind::Short) {
      throw UsageError("option '" + std::string(option) + "' needs '--short'");
    }
  }
  choice.maxLength =
      static_cast<int>(NumberOption(args, "--max-length", 0, 1, twophase::kLongestSearch));
  choice.millis = NumberOption(args, "--time", -1, 0, 3'600'000);
  return choice;
}

// With a time, the search starts from the default length so that there is always a
// solution to print, and --max-length only ends it early.
twophase::SolveOptions ShortOptions(const SolverChoice& choice) {
  twophase::SolveOptions options;
  options.threads = choice.threads;
  if (choice.millis >= 0) {
    options.maxLength = std::max(choice.maxLength, options.maxLength);
    options.budget = std::chrono::milliseconds(choice.millis);
    options.enough = choice.maxLength;
  } else if (choice.maxLength > 0) {
    options.maxLength = choice.maxLength;
  }
  return options;
}

struct SolveResult {
  bool solved;
  std::string text;  // the step text, or the reason when not solved
  std::string note;  // a length asked for and not reached, for standard error
};

// The short solution as asked of a cube the diagnosis accepts; when the length asked for
// is not reached, the shortest found and a note that says so.
SolveResult SolveShort(const Cube& cube, const SolverChoice& choice) {
  twophase::Solution solution = twophase::Solve(cube, ShortOptions(choice));
  std::string note;
  if (solution.status == twophase::SolveStatus::NoneWithinLength) {
    solution = twophase::Solve(cube);
    note = "no solution of at most " + std::to_string(choice.maxLength) +
           " turns exists; printed one of " + std::to_string(solution.turns.size());
  } else if (solution.status == twophase::SolveStatus::Solved && choice.maxLength > 0 &&
             solution.turns.size() > static_cast<std::size_t>(choice.maxLength)) {
    note = "no solution of at most " + std::to_string(choice.maxLength) + " turns found in " +
           std::to_string(choice.millis) + " ms; printed one of " +
           std::to_string(solution.turns.size());
  }
  return {true, solution.steps, note};
}

// Safe to call from several threads once the short solver's tables exist.
// The diagnosis decides whether the cube can be solved; the solvers solve every cube it
// accepts. `label` names the cube in messages of a batch.
SolveResult SolveWith(const SolverChoice& choice, const Cube& cube, int language,
                      const std::string& label = "") {
  const Diagnosis diagnosis = Diagnose(cube);
  if (!diagnosis.Solvable()) return {false, CannotSolveReason(diagnosis, language), {}};
  switch (choice.kind) {
    case SolverKind::Optimal: {
      const OptimalRun run = SolveOptimalForCli(cube, label);
      if (run.interrupted) throw Failure{"interrupted", 130};
      if (!run.solved) break;
      return {true, run.steps, {}};
    }
    case SolverKind::Best: {
      OrientationResult result = FindBestOrientation(cube);
      std::string line;
      for (int code : result.rotations) line += *WriteStep(RotationOfCode(code));
      return {true, line + result.solution->GetSteps(), {}};
    }
    case SolverKind::Short: return SolveShort(cube, choice);
    case SolverKind::Layers: return {true, LayerSolver(cube).GetSteps(), {}};
  }
  return {};
}

std::string Written(const std::string& steps, bool notation) {
  return notation ? StepsToNotation(steps) : steps;
}

// "!" and the reason, or the solution, for one line of a batch; `length` is the whole
// line's, of which `line` holds at most kMaxBatchLine bytes.
SolveResult SolveBatchLine(std::string_view line, std::uint64_t length, const SolverChoice& choice,
                           bool notation, int language, const std::string& label) {
  if (length > kMaxBatchLine) {
    return {false,
            "! the line is too long for a facelet string: " + std::to_string(length) + " bytes",
            {}};
  }
  if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
    return {false, "! empty line: each line holds the facelet string of one cube", {}};
  }
  Cube cube;
  try {
    ParseFaceletString(line, cube);
  } catch (const FaceletError& error) {
    return {false, std::string("! ") + error.what(), {}};
  }
  SolveResult result = SolveWith(choice, cube, language, label);
  if (!result.solved) return {false, "! " + result.text, {}};
  return {true, Written(result.text, notation), result.note};
}

// Solves `count` jobs with up to `threads` cores, each job by its index. An exception of
// any job (memory running out) is raised here once all threads are done.
void SolveInParallel(std::size_t count, std::size_t threads,
                     const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  const auto work = [&] {
    try {
      for (std::size_t i; (i = next.fetch_add(1)) < count;) job(i);
    } catch (...) {
      const std::lock_guard lock(failureMutex);
      if (!failure) failure = std::current_exception();
      next = count;
    }
  };
  const std::size_t threadCount = std::min(threads, count);
  {
    std::vector<std::jthread> threads;
    try {
      for (std::size_t t = 1; t < threadCount; ++t) threads.emplace_back(work);
    } catch (const std::system_error&) {
      // No thread to spare: the threads started, and this one, do all the work.
    }
    work();
  }
  if (failure) std::rethrow_exception(failure);
}

// Streams: a block of lines is read, solved on every core and written before the next is
// read, so memory stays the same whatever the size of the input or of a line.
int SolveBatch(const ParsedArguments& args, const SolverChoice& choice, int language) {
  const std::string& path = args.Operands()[0];
  const int fd = OpenInput(path);
  FileDescriptor owned(fd == STDIN_FILENO ? -1 : fd);
  const bool notation = args.Has("--notation");
  if (choice.kind == SolverKind::Short) twophase::PrepareTables();

  LineReader reader(fd, kMaxBatchLine + 1);
  std::vector<std::string> lines(kBatchBlock);
  std::vector<std::uint64_t> lengths(kBatchBlock);
  std::vector<SolveResult> results(kBatchBlock);
  bool allSolved = true;
  bool first = true;
  std::uint64_t lineNumber = 0;  // of the block's first line, less one
  for (;;) {
    std::size_t count = 0;
    while (count < kBatchBlock && reader.Next(lines[count], lengths[count])) ++count;
    if (reader.Error() != 0) throw CubeFileError("cannot-open", path, reader.Error());
    if (count == 0) break;
    if (first && lines[0].starts_with(kByteOrderMark)) {
      lines[0].erase(0, kByteOrderMark.size());
      lengths[0] -= kByteOrderMark.size();
    }
    first = false;
    // The optimal search uses every core for each cube by itself.
    const std::size_t threads =
        choice.kind == SolverKind::Optimal ? 1 : std::max(1u, std::thread::hardware_concurrency());
    SolveInParallel(count, threads, [&](std::size_t i) {
      results[i] = SolveBatchLine(lines[i], lengths[i], choice, notation, language,
                                  "line " + std::to_string(lineNumber + i + 1) + ": ");
    });
    for (std::size_t i = 0; i < count; ++i) {
      allSolved = allSolved && results[i].solved;
      std::cout << results[i].text << '\n';
      if (!results[i].note.empty()) {
        std::cerr << kProgram << ": line " << lineNumber + i + 1 << ": " << results[i].note << '\n';
      }
    }
    lineNumber += count;
    // A failed write ends the batch: nobody reads the rest.
    if (!std::cout.flush()) break;
  }
  return allSolved ? 0 : 1;
}

int Solve(const ParsedArguments& args) {
  const int language = ParseLanguage(args.Value("--lang", "en"));
  SolverChoice choice = ChosenSolver(args);
  RefuseTogether(args, "--batch", "--describe");
  RefuseTogether(args, "--notation", "--describe");
  if (args.Has("--batch")) return SolveBatch(args, choice, language);

  Cube cube = LoadCube(args.Operands()[0]);
  // One cube may have every core; plain --short stays one search, so that a cube always
  // gets the same answer.
  if (choice.maxLength > 0 || choice.millis >= 0) {
    choice.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  }
  const SolveResult result = SolveWith(choice, cube, language);
  if (!result.solved) throw Failure{result.text, 1};
  if (!result.note.empty()) std::cerr << kProgram << ": " << result.note << '\n';
  const std::string& line = result.text;

  if (!args.Has("--describe")) {
    std::cout << Written(line, args.Has("--notation")) << '\n';
    return 0;
  }
  // Each sentence names sides by the colours the earlier steps have brought there.
  for (Move move : MovesFromSteps(line)) {
    std::cout << DescribeMove(move, language, cube) << '\n';
    ApplyMove(cube, move);
  }
  return 0;
}

// Step text, or notation for anything else; a text that starts with T is step text gone
// wrong, as no notation move starts with T. Throws UsageError with the column.
std::vector<Move> ReadMoves(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  try {
    if (first != std::string::npos && (IsValidStepText(text) || text[first] == 'T')) {
      return MovesFromSteps(text);
    }
    return ParseMoves(text);
  } catch (const NotationError& error) {
    // The refused character may be a terminal control.
    throw UsageError(EscapeText(error.what()));
  }
}

int Apply(const ParsedArguments& args) {
  const std::vector<Move> moves = ReadMoves(args.Operands()[1]);
  Cube cube = LoadCube(args.Operands()[0]);
  ApplyMoves(cube, moves);
  std::cout << (args.Has("--facelets") ? FormatFaceletString(cube) + "\n" : FormatCubeText(cube));
  return 0;
}
int Scramble(const ParsedArguments& args) {
  RefuseTogether(args, "--notation", "--facelets");
  RefuseTogether(args, "--random-state", "--twists");
  const auto firstSeed = static_cast<std::uint32_t>(
      NumberOption(args, "--seed", std::random_device{}(), 0, UINT32_MAX));
  const auto count = NumberOption(args, "--count", 1, 1, 1'000'000);
  const int twists = static_cast<int>(NumberOption(args, "--twists", 25, 0, 1000000));
  // A list is one line per scramble, which a cube file is not.
  const bool facelets = args.Has("--facelets") || (args.Has("--count") && !args.Has("--notation"));
  std::string out;
  for (long long i = 0; i < count; ++i) {
    const auto seed = static_cast<std::uint32_t>(firstSeed + static_cast<std::uint32_t>(i));
    Cube cube;
    std::string steps;
    if (args.Has("--random-state")) {
      twophase::RandomStateScramble scramble = twophase::RandomState(seed);
      cube = scramble.cube;
      steps = std::move(scramble.steps);
    } else {
      cube = ScrambledCube(seed, twists);
      if (args.Has("--notation")) steps = ScrambleSteps(seed, twists);
    }
    if (args.Has("--notation")) {
      out += StepsToNotation(steps) + '\n';
    } else if (facelets) {
      out += FormatFaceletString(cube) + '\n';
    } else {
      out += FormatCubeText(cube);
    }
  }
  std::cout << out;
  return 0;
}

int Check(const ParsedArguments& args) {
  const int language = ParseLanguage(args.Value("--lang", "en"));
  Cube cube = LoadCube(args.Operands()[0]);
  int counts[6] = {};
  for (int p = 0; p < 6; ++p)
    for (int f = 0; f < 9; ++f) ++counts[cube.GetSide(p).GetFacelet(f)];
  for (int c = 0; c < 6; ++c) std::cout << kColorNames[c] << ": " << counts[c] << '\n';
  std::cout << "centres:";
  for (int p = 0; p < 6; ++p) std::cout << ' ' << kColorNames[cube.GetSide(p).GetFacelet(4)];
  std::cout << '\n';
  const Diagnosis diagnosis = Diagnose(cube);
  if (diagnosis.Solvable()) {
    std::cout << "verdict: can be solved\n";
    return 0;
  }
  std::cout << "verdict: cannot be solved\n"
            << "problem: " << DiagnosisCodeName(diagnosis.code) << '\n'
            << "reason: "
            << DiagnosisSentence(DiagnosisCodeName(diagnosis.code), language, diagnosis.colour,
                                 diagnosis.count)
            << '\n';
  return 1;
}

int Facelets(const ParsedArguments& args) {
  std::cout << FormatFaceletString(LoadCube(args.Operands()[0])) << '\n';
  return 0;
}

int Render(const ParsedArguments& args) {
  long long side = kDesignedPictureSide;
  if (args.Has("--size") && !ParseWholeNumber(args.Value("--size"), 1, kLargestPicture, side)) {
    throw UsageError("--size takes a whole number of pixels from 1 to " +
                     std::to_string(kLargestPicture));
  }
  std::vector<std::pair<int, int>> drags;
  for (const std::string& drag : args.Values("--drag")) drags.push_back(ParseDrag(drag));
  const Cube cube = LoadCube(args.Operands()[0]);
  const std::string& target = args.Operands()[1];

  std::string error;
  RenderPngFunction* renderPng = LoadRenderPng(error);
  if (renderPng == nullptr) throw Failure{error, 2};
  std::string png;
  if (!renderPng(cube, static_cast<int>(side), drags, png)) {
    throw Failure{"Cannot draw the picture for " + EscapeText(target), 2};
  }
  if (const SaveResult saved = WriteFileAtomically(target, png); !saved) {
    throw CubeFileError("cannot-create", target, saved.error);
  }
  return 0;
}

// One row per command; the options and operands of each are checked before it runs.
const std::vector<CommandSpec>& Commands() {
  static const std::vector<CommandSpec> commands = {
      {"solve",
       {{"--best", ""},
        {"--short", ""},
        {"--optimal", ""},
        {"--progress", ""},
        {"--table", "SIZE"},
        {"--batch", ""},
        {"--notation", ""},
        {"--describe", ""},
        {"--lang", "LANG"},
        {"--max-length", "N"},
        {"--time", "MS"}},
       {"FILE"},
       Solve},
      {"apply", {{"--facelets", ""}}, {"FILE", "MOVES"}, Apply},
      {"scramble",
       {{"--seed", "N"},
        {"--twists", "K"},
        {"--random-state", ""},
        {"--notation", ""},
        {"--facelets", ""},
        {"--count", "C"}},
       {},
       Scramble},
      {"check", {{"--lang", "LANG"}}, {"FILE"}, Check},
      {"facelets", {}, {"FILE"}, Facelets},
      {"render", {{"--size", "N"}, {"--drag", "A,B", true}}, {"FILE", "OUT.png"}, Render},
      ScanCommand(),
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
  if (first.starts_with('-')) throw UsageError("unknown option " + QuoteInput(first));
  throw UsageError("unknown command " + QuoteInput(first));
}

// Runs the command; a message goes to standard error after the program's name.
int RunAndReport(const std::vector<std::string>& words) {
  try {
    return Run(words);
  } catch (const UsageError& error) {
    std::cerr << kProgram << ": " << error.what() << '\n' << "Try '" << kProgram << " --help'.\n";
    return 2;
  } catch (const CubeFileError& error) {
    std::cerr << kProgram << ": " << error.what() << '\n';
    return 2;
  } catch (const FaceletError& error) {
    std::cerr << kProgram << ": " << error.what() << '\n';
    return 2;
  } catch (const Failure& failure) {
    std::cerr << kProgram << ": " << failure.message << '\n';
    return failure.code;
  } catch (const std::bad_alloc&) {
    std::cerr << kProgram << ": " << ReasonText(ENOMEM) << '\n';
    return 2;
  } catch (const std::exception& error) {
    // Resources running out elsewhere, such as a thread that cannot be started.
    std::cerr << kProgram << ": " << error.what() << '\n';
    return 2;
  }
}

// An exception that leaves a thread of the solvers ends the program here: with a message
// and exit code 2 rather than an abort.
[[noreturn]] void ExitOnEscapedException() {
  std::string message = std::string(kProgram) + ": ";
  try {
    if (std::current_exception()) std::rethrow_exception(std::current_exception());
    message += "internal error";
  } catch (const std::bad_alloc&) {
    message += ReasonText(ENOMEM);
  } catch (const std::exception& error) {
    message += error.what();
  } catch (...) {
    message += "internal error";
  }
  message += '\n';
  [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, message.data(), message.size());
  ::_exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::set_terminate(ExitOnEscapedException);
  StandardOutput output;
  twophase::SetCacheMessageHandler(
      [](const std::string& message) { std::cerr << kProgram << ": " << message << '\n'; });
  const int code = RunAndReport({argv + 1, argv + argc});
  if (!output.Flush()) {
    std::cerr << kProgram << ": write error: " << ReasonText(output.Error()) << '\n';
    return 2;
  }
  return code;
}
