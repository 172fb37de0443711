#pragma once

#include <string_view>

namespace platform {

// Writes all of `text` to the file descriptor `fd`, byte for byte (no line
// ends translated). Returns 0, or the errno value of the write that failed;
// a reader that has gone (a closed pipe) is EPIPE on every system. A full
// non-blocking pipe is waited for.
int WriteAll(int fd, std::string_view text);

}  // namespace platform
