// Where no libFuzzer is at hand: feeds a fuzz target the files of its corpus folders, then
// seeded random mutations of them (bytes flipped, inserted, removed, repeated, spliced)
// until the time is up. Takes the libFuzzer options the run script passes:
// -max_total_time=SECONDS and -seed=N, then corpus folders.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void RunOne(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string Mutated(std::string input, const std::vector<std::string>& corpus,
                    std::mt19937_64& random) {
  const auto pick = [&](std::size_t n) { return n == 0 ? 0 : random() % n; };
  for (int steps = 1 + static_cast<int>(pick(4)); steps > 0; --steps) {
    switch (pick(6)) {
      case 0:
        if (!input.empty()) input[pick(input.size())] ^= static_cast<char>(1 << pick(8));
        break;
      case 1: input.insert(pick(input.size() + 1), 1, static_cast<char>(pick(256))); break;
      case 2:
        if (!input.empty()) input.erase(pick(input.size()), 1 + pick(8));
        break;
      case 3: {  // a piece repeated, for long lines
        if (input.empty()) break;
        const std::size_t at = pick(input.size());
        const std::string piece = input.substr(at, 1 + pick(16));
        for (std::size_t n = pick(4096); n > 0 && input.size() < (1u << 20); --n) {
          input.insert(at, piece);
        }
        break;
      }
      case 4: {  // bytes readers treat specially
        static const std::string kSpecial[] = {
            "\r\n", "\n", "\xEF\xBB\xBF", std::string(1, '\0'), "\x1b[2J", "=", "[", "]", "$", "0x",
            "-",    " "};
        input.insert(pick(input.size() + 1), kSpecial[pick(std::size(kSpecial))]);
        break;
      }
      default: {  // spliced with another corpus file
        const std::string& other = corpus[pick(corpus.size())];
        input = input.substr(0, pick(input.size() + 1)) + other.substr(pick(other.size() + 1));
      }
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10;
  std::uint64_t seed = 1;
  std::vector<std::string> corpus;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with("-max_total_time=")) {
      seconds = std::stod(arg.substr(16));
    } else if (arg.starts_with("-seed=")) {
      seed = std::stoull(arg.substr(6));
    } else if (!arg.starts_with("-")) {
      for (const auto& entry : std::filesystem::directory_iterator(arg)) {
        std::ifstream in(entry.path(), std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    }
  }
  if (corpus.empty()) corpus.emplace_back();
  for (const std::string& input : corpus) RunOne(input);

  std::mt19937_64 random(seed);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::uint64_t runs = corpus.size();
  while (std::chrono::steady_clock::now() < end) {
    for (int i = 0; i < 100; ++i, ++runs)
      RunOne(Mutated(corpus[random() % corpus.size()], corpus, random));
  }
  std::printf("Done %llu runs (seeded mutation, seed %llu)\n",
              static_cast<unsigned long long>(runs), static_cast<unsigned long long>(seed));
  return 0;
}
