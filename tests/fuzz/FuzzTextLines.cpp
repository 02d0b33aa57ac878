// Lines and integers (platform/TextLines) and the quoting of input in messages
// (platform/MessageText): lines put back together give the text again; a quote is short and
// holds no control character whatever it quotes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzChecks.h"
#include "platform/MessageText.h"
#include "platform/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t total = 0;
  for (const std::string_view line : SplitLines(text)) {
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string_view::npos);
    total += line.size();
    if (const auto value = ParseInteger(line)) {
      FUZZ_CHECK(ParseInteger(std::to_string(*value)) == value);
    }
  }
  std::size_t breaks = 0;
  for (char c : text) breaks += c == '\r' || c == '\n';
  FUZZ_CHECK(total + breaks == text.size());
  CheckMessage(QuoteInput(text));
  return 0;
}
