// rotix-cli's standard output: a buffer of its own over descriptor 1 that keeps the first
// write error, so that a full disk, /dev/full or a closed output is reported, not ignored.
#pragma once

#include <array>
#include <streambuf>

class StandardOutput : public std::streambuf {
 public:
  // Takes over std::cout until destroyed. Closed standard descriptors are first given
  // /dev/null, so no file the program opens takes their place; writing to a closed
  // standard output then fails with EBADF.
  StandardOutput();
  ~StandardOutput() override;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Writes out what is buffered; false once any write has failed.
  bool Flush();
  // The errno value of the first failed write, 0 when none.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  void WriteOut(const char* data, std::size_t size);

  std::array<char, 1 << 16> buffer_{};
  std::streambuf* previous_;
  bool closed_ = false;
  int error_ = 0;
};
