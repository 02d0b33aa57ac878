// Facelet strings (notation/Facelets): any bytes are read or refused with FaceletError;
// what is read writes back to the same letters.
#include <cstddef>
#include <cstdint>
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
  Cube again;
  ParseFaceletString(FormatFaceletString(cube), again);
  FUZZ_CHECK(again == cube);
  return 0;
}
