#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>

#include "platform/MessageText.h"

namespace {

std::string Quote(std::string_view text) { return QuoteInput(text); }

}  // namespace

bool ParsedArguments::Has(std::string_view option) const { return options_.contains(option); }

std::string ParsedArguments::Value(std::string_view option, std::string fallback) const {
  auto found = options_.find(option);
  return found == options_.end() ? fallback : found->second.back();
}

std::vector<std::string> ParsedArguments::Values(std::string_view option) const {
  auto found = options_.find(option);
  return found == options_.end() ? std::vector<std::string>{} : found->second;
}

ParsedArguments CommandSpec::Parse(const std::vector<std::string>& words) const {
  ParsedArguments parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (optionsEnded || word == "-" || word.empty() || word[0] != '-') {
      if (parsed.operands_.size() == operands.size()) {
        throw UsageError("unexpected argument " + Quote(word));
      }
      parsed.operands_.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = word.find('=');
    const std::string_view name = std::string_view(word).substr(0, equals);
    auto option = std::find_if(options.begin(), options.end(),
                               [&](const OptionSpec& o) { return o.name == name; });
    if (option == options.end()) throw UsageError("unknown option " + Quote(name));

    std::string value;
    if (option->valueName.empty()) {
      if (equals != std::string::npos) {
        throw UsageError("option " + Quote(name) + " takes no value");
      }
    } else if (equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < words.size()) {
      value = words[++i];
    } else {
      throw UsageError("option " + Quote(name) + " needs a value " +
                       std::string(option->valueName));
    }
    auto& values = parsed.options_[std::string(name)];
    if (!values.empty() && !option->repeatable) {
      throw UsageError("option " + Quote(name) + " given twice");
    }
    values.push_back(std::move(value));
  }
  if (parsed.operands_.size() < operands.size() &&
      !(operandsOptional && parsed.operands_.empty())) {
    throw UsageError("missing " + std::string(operands[parsed.operands_.size()]));
  }
  return parsed;
}

bool ParseWholeNumber(std::string_view text, long long min, long long max, long long& value) {
  long long parsed = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  if (parsed < min || parsed > max) return false;
  value = parsed;
  return true;
}
