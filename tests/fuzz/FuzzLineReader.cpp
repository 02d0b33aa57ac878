// Streamed lines (platform/LineReader), as solve --batch reads them: the pieces kept are
// never longer than the bound, and the lengths add up to the stream.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzChecks.h"
#include "platform/FileDescriptor.h"
#include "platform/LineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FileDescriptor file(::memfd_create("fuzz", 0));
  FUZZ_CHECK(file.get() >= 0);
  FUZZ_CHECK(::write(file.get(), data, size) == static_cast<ssize_t>(size));
  ::lseek(file.get(), 0, SEEK_SET);
  const std::size_t bound = size > 0 ? data[0] % 64 : 1;
  LineReader reader(file.get(), bound);
  std::string line;
  std::uint64_t length = 0;
  std::uint64_t total = 0;
  std::size_t lines = 0;
  while (reader.Next(line, length)) {
    FUZZ_CHECK(line.size() <= bound && line.size() <= length);
    total += length;
    ++lines;
  }
  FUZZ_CHECK(reader.Error() == 0);
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < size; ++i) breaks += data[i] == '\n';
  FUZZ_CHECK(total + breaks == size);
  FUZZ_CHECK(lines == breaks + (size > 0 && data[size - 1] != '\n'));
  return 0;
}
