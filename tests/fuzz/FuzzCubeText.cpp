// Cube-file text and the reader that takes either form (storage/CubeFile): any bytes are
// refused with CubeFileError or FaceletError, or read; a refusal changes no facelet, and
// its message is short and holds no control character.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzChecks.h"
#include "storage/CubeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Cube before;
  before.RotateCube(1);
  for (auto* read : {&ParseCubeText, &ParseCubeOrFacelets}) {
    Cube cube = before;
    try {
      read(text, cube);
    } catch (const CubeFileError& error) {
      CheckMessage(error.what());
      FUZZ_CHECK(cube == before);
    } catch (const FaceletError& error) {
      CheckMessage(error.what());
      FUZZ_CHECK(cube == before);
    }
  }
  return 0;
}
