// Facelet strings (notation/Facelets): any bytes are read or refused with FaceletError;
// what is read writes a string that reads and writes back to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzChecks.h"
#include "notation/Facelets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Cube cube;
  cube.RotateCube(2);
  const Cube before = cube;
  try {
    ParseFaceletString(text, cube);
  } catch (const FaceletError& error) {
    CheckMessage(error.what());
    FUZZ_CHECK(cube == before);
    return 0;
  }
  // Letters follow the centres, so a turned cube writes other letters than it was read
  // from; written once, they stay.
  const std::string written = FormatFaceletString(cube);
  Cube again;
  ParseFaceletString(written, again);
  FUZZ_CHECK(FormatFaceletString(again) == written);
  return 0;
}
