#include "cli/StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace {

// Gives a closed descriptor 0, 1 or 2 /dev/null; true when it was closed.
bool OccupyIfClosed(int fd) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return false;
  const int null = ::open("/dev/null", O_RDWR);
  if (null >= 0 && null != fd) {
    ::dup2(null, fd);
    ::close(null);
  }
  return true;
}

}  // namespace

StandardOutput::StandardOutput() {
  OccupyIfClosed(STDIN_FILENO);
  closed_ = OccupyIfClosed(STDOUT_FILENO);
  OccupyIfClosed(STDERR_FILENO);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  previous_ = std::cout.rdbuf(this);
}

StandardOutput::~StandardOutput() {
  Flush();
  std::cout.rdbuf(previous_);
}

void StandardOutput::WriteOut(const char* data, std::size_t size) {
  if (error_ != 0 || size == 0) return;
  if (closed_) {
    error_ = EBADF;
    return;
  }
  while (size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

bool StandardOutput::Flush() {
  WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  Flush();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return error_ == 0 ? traits_type::not_eof(c) : traits_type::eof();
}

int StandardOutput::sync() { return Flush() ? 0 : -1; }
