#include "platform/MessageText.h"

#include <cstring>

namespace {

// The length of the UTF-8 sequence at the start of `text`, or 0 when the bytes there are
// not one (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

void AppendEscaped(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\0': out += "\\0"; return;
    default:
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
  }
}

// Appends at most `limit` characters of `text`; true when all of it fitted.
bool AppendPrintable(std::string& out, std::string_view text, std::size_t limit) {
  std::size_t characters = 0;
  while (!text.empty()) {
    if (characters == limit) return false;
    ++characters;
    const std::size_t length = Utf8Length(text);
    const unsigned char c = static_cast<unsigned char>(text[0]);
    // C1 controls (U+0080..U+009F) steer terminals as the C0 ones do.
    const bool c1 = length == 2 && c == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
    if (length == 0 || c1) {
      AppendEscaped(out, c);
      text.remove_prefix(1);
    } else if (length == 1 && (c < 0x20 || c == 0x7F)) {
      AppendEscaped(out, c);
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return true;
}

}  // namespace

std::string QuoteInput(std::string_view text, std::size_t limit) {
  std::string out = "'";
  const bool whole = AppendPrintable(out, text, limit);
  out += '\'';
  if (!whole) out += "…";
  return out;
}

std::string EscapeText(std::string_view text) {
  std::string out;
  AppendPrintable(out, text, std::string_view::npos);
  return out;
}

std::string ReasonText(int error) {
  switch (error) {
    case kNotRegularFile: return "Not a regular file";
    case kHardLinks: return "The file has other hard links";
    case kTooLarge: return "File too large";
    case kOutOfMemory: return "Cannot allocate memory";
    case kNotSettingsFile: return "Not a settings file";
    default: break;
  }
  // The C library's English text, which the program's locale does not translate.
  const char* text = ::strerrordesc_np(error);
  return text != nullptr ? text : "Error " + std::to_string(error);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}
