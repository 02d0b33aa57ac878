// Lines of a stream of any size, read in pieces: memory stays bounded by the longest line
// kept, however long the stream or its lines are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class LineReader {
 public:
  // Reads from `fd` (not closed here); keeps at most `maxKept` bytes of a line.
  LineReader(int fd, std::size_t maxKept);

  // The next line, without its LF, in `line` (cut to maxKept bytes) and its whole length
  // in `length`; false at the end of the stream or on a read error (see Error()). A last
  // line without a LF counts; a final LF starts no further line.
  bool Next(std::string& line, std::uint64_t& length);
  // The errno value of a failed read, 0 when none.
  int Error() const { return error_; }

 private:
  bool Fill();

  int fd_;
  std::size_t maxKept_;
  std::string buffer_;
  std::size_t start_ = 0;  // the unread bytes of buffer_ are [start_, end_)
  std::size_t end_ = 0;
  bool ended_ = false;
  int error_ = 0;
};
