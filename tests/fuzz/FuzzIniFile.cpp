// Settings text (platform/IniFile): any bytes read as settings or refused as no settings
// file; what is read answers every question, and a value written reads back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzChecks.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  IniFile ini("fuzz.INI", text);
  if (ini.ReadProblem() != 0) {
    FUZZ_CHECK(ini.ReadInteger("System", "Speed", -7) == -7);
    return 0;
  }
  ini.ReadInteger("Default Language", "Language", 100);
  ini.WriteInteger("System", "Speed", 4);
  FUZZ_CHECK(ini.ReadInteger("system", "SPEED", 0) == 4);
  return 0;
}
