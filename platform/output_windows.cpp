#include "platform/output.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "platform/utf8.h"
#include "platform/wipe.h"

namespace platform {
namespace {

int ErrnoOf(DWORD error) {
  switch (error) {
    // A pipe whose reader has gone: Windows raises no signal, and the C
    // runtime would call it EINVAL.
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    default:
      return EIO;
  }
}

int WriteToConsole(HANDLE handle, std::u16string_view text) {
  // wchar_t is a UTF-16 unit on Windows.
  std::wstring_view rest(reinterpret_cast<const wchar_t*>(text.data()), text.size());
  while (!rest.empty()) {
    const auto chunk = static_cast<DWORD>(std::min<size_t>(rest.size(), 1u << 14));
    DWORD written = 0;
    if (!WriteConsoleW(handle, rest.data(), chunk, &written, nullptr) || written == 0)
      return ErrnoOf(GetLastError());
    rest.remove_prefix(written);
  }
  return 0;
}

}  // namespace

int WriteAll(int fd, std::string_view text) {
  // Straight to the handle: the C runtime's text mode would turn every "\n"
  // into "\r\n".
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (handle == INVALID_HANDLE_VALUE) return EBADF;
  // A console shows bytes in its own code page, which is seldom UTF-8; it
  // takes UTF-16 whatever that is.
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode) && IsValidUtf8(text)) {
    std::u16string wide = Utf8ToUtf16(text);
    const int error = WriteToConsole(handle, wide);
    // The text is likely a password.
    Wipe(wide.data(), wide.size() * sizeof(char16_t));
    return error;
  }
  while (!text.empty()) {
    const auto chunk = static_cast<DWORD>(std::min<size_t>(text.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(handle, text.data(), chunk, &written, nullptr)) return ErrnoOf(GetLastError());
    text.remove_prefix(written);
  }
  return 0;
}

}  // namespace platform
