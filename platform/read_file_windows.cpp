#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "platform/read_file.h"
#include "platform/utf8.h"

namespace platform {

int ReadFileText(std::string_view path, size_t limit, std::string& text) {
  text.clear();
  // The ANSI functions would turn every character outside the code page into "?".
  const std::u16string wide = Utf8ToUtf16(path);
  const int fd = _wopen(reinterpret_cast<const wchar_t*>(wide.c_str()), _O_RDONLY | _O_BINARY);
  if (fd < 0) return errno;
  char block[65536];
  int error = 0;
  while (text.size() <= limit) {
    const int got = _read(fd, block, sizeof block);
    if (got < 0) error = errno;
    if (got <= 0) break;
    text.append(block, static_cast<size_t>(got));
  }
  _close(fd);
  return error;
}

}  // namespace platform
