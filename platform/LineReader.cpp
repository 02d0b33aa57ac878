#include "platform/LineReader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t kChunk = 1 << 16;

}  // namespace

LineReader::LineReader(int fd, std::size_t maxKept) : fd_(fd), maxKept_(maxKept) {}

bool LineReader::Fill() {
  // Called only once every byte read before is used: the buffer starts over.
  if (ended_) return false;
  buffer_.resize(kChunk);
  start_ = 0;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data(), kChunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got < 0) error_ = errno;
      ended_ = true;
      buffer_.clear();
      return false;
    }
    end_ = static_cast<std::size_t>(got);
    return true;
  }
}

bool LineReader::Next(std::string& line, std::uint64_t& length) {
  line.clear();
  length = 0;
  bool any = false;
  for (;;) {
    const char* begin = buffer_.data() + start_;
    const std::size_t available = end_ - start_;
    const void* found = available > 0 ? std::memchr(begin, '\n', available) : nullptr;
    const std::size_t piece =
        found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - begin)
                         : available;
    if (line.size() < maxKept_) line.append(begin, std::min(piece, maxKept_ - line.size()));
    length += piece;
    any = any || piece > 0;
    if (found != nullptr) {
      start_ += piece + 1;
      return true;
    }
    start_ = end_ = 0;
    if (!Fill()) return any && error_ == 0;
  }
}
