// Checks shared by the fuzz targets: a failed one aborts, which the fuzzer reports with the
// input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

// A message shows input short and escaped: a bounded length and no control character.
inline void CheckMessage(std::string_view message) {
  FUZZ_CHECK(message.size() < 600);
  for (char c : message) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
}
