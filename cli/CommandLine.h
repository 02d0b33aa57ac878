// Table-driven parsing of a command's words: each command lists its options and operands,
// so a new option or command is one row. Wrong use throws UsageError with a one-line reason.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// what() is the reason, e.g. "unknown option '--bogus'"; the caller adds the program name.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct OptionSpec {
  std::string_view name;       // with its dashes, e.g. "--lang"
  std::string_view valueName;  // empty for a flag; otherwise taken as --name=V or --name V
  bool repeatable = false;     // otherwise a second use is wrong
};

class ParsedArguments {
 public:
  bool Has(std::string_view option) const;
  // The value of an option given once, or `fallback` when it was not given.
  std::string Value(std::string_view option, std::string fallback = {}) const;
  // Every value of a repeatable option, in the order given.
  std::vector<std::string> Values(std::string_view option) const;
  const std::vector<std::string>& Operands() const { return operands_; }

 private:
  friend class CommandSpec;
  std::map<std::string, std::vector<std::string>, std::less<>> options_;
  std::vector<std::string> operands_;
};

class CommandSpec {
 public:
  using Run = std::function<int(const ParsedArguments&)>;

  std::string_view name;
  std::vector<OptionSpec> options;
  std::vector<std::string_view> operands;  // all required, in order, e.g. {"FILE", "STEPS"}
  Run run;
  bool operandsOptional = false;  // none at all is also accepted; the command tells why not

  // "-" is an operand (standard input); "--" ends the options. Throws UsageError.
  ParsedArguments Parse(const std::vector<std::string>& words) const;
};

// A whole number in [min, max], written in decimal with nothing around it.
bool ParseWholeNumber(std::string_view text, long long min, long long max, long long& value);
