// Running rotix-cli from the tests: the shell command's exit code and the files its
// standard output and error went to, with the solver tables cached in the build tree, never
// in the user's cache folder.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct CliResult {
  int code;
  std::string out;
  std::string err;
};

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `command` (a shell line that sends standard output to `out` and error to `err`).
inline CliResult RunShell(const std::string& command, const std::filesystem::path& out,
                          const std::filesystem::path& err) {
  const std::string line = "export XDG_CACHE_HOME='" ROTIX_TEST_DIR "/table-cache'; " + command;
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
}
