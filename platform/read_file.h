#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Reads the whole file at `path` (UTF-8) into `text`, stopping after
// `limit` + 1 bytes so that a caller can tell a file above the limit.
// Returns 0, or the errno value of the open or read that failed.
int ReadFileText(std::string_view path, size_t limit, std::string& text);

}  // namespace platform
