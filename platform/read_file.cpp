/*
 * Reads a file block by block into the caller's string, which keeps what was read before a
 * failure.
 */
#include "platform/read_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int ReadFileText(std::string_view path, size_t limit, std::string& text) {
  text.clear();
  const int fd = open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char block[65536];
  int error = 0;
  // With <= a file of exactly `limit` bytes is still read to its end, and only a longer one leaves
  // more than `limit`.
  while (text.size() <= limit) {
    const ssize_t got = read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    text.append(block, static_cast<size_t>(got));
  }
  close(fd);
  return error;
}

}  // namespace platform
