#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/wipe.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/handles.h"
#include "toolkit/win32/win32_face.h"

namespace {

// Another program may hold the clipboard for a moment; a user's copy waits
// that long before it fails.
constexpr int kOpenAttempts = 10;
constexpr DWORD kOpenPauseMs = 20;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error("the clipboard " + what + ": error " + std::to_string(GetLastError()));
}

// A window to own the clipboard: without an owner, Windows refuses the data.
HWND Owner() {
  static HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  if (owner == nullptr) Fail("has no window to own it");
  return owner;
}

// Open for as long as it lives.
class OpenClipboardScope {
 public:
  OpenClipboardScope() {
    for (int attempt = 1; !OpenClipboard(Owner()); ++attempt) {
      if (attempt == kOpenAttempts) Fail("could not be opened");
      Sleep(kOpenPauseMs);
    }
  }
  ~OpenClipboardScope() { CloseClipboard(); }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
};

// The bytes in movable global memory, which the clipboard takes over.
UniqueGlobal Copy(const void* bytes, std::size_t size) {
  UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) Fail("got no memory");
  void* locked = GlobalLock(memory.get());
  if (locked == nullptr) Fail("memory could not be locked");
  std::memcpy(locked, bytes, size);
  GlobalUnlock(memory.get());
  return memory;
}

// Once the clipboard has the memory, it frees it.
void Give(UINT format, UniqueGlobal memory) {
  if (SetClipboardData(format, memory.get()) == nullptr) Fail("refused the data");
  memory.release();
}

void SetFormat(const wchar_t* name, DWORD value) {
  const UINT format = RegisterClipboardFormatW(name);
  if (format == 0) Fail("format " + Narrow(name) + " could not be registered");
  Give(format, Copy(&value, sizeof value));
}

}  // namespace

void Win32Face::SetClipboardText(const std::string& text) {
  const OpenClipboardScope open;
  if (!EmptyClipboard()) Fail("could not be emptied");
  std::wstring wide = Wide(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  UniqueGlobal memory;
  try {
    memory = Copy(wide.c_str(), bytes);
  } catch (...) {
    platform::Wipe(wide.data(), wide.size() * sizeof(wchar_t));
    throw;
  }
  platform::Wipe(wide.data(), wide.size() * sizeof(wchar_t));
  Give(CF_UNICODETEXT, std::move(memory));
  // Kept out of Windows' clipboard history and cloud clipboard, and out of
  // clipboard managers that honour the older mark (Ditto, CopyQ).
  SetFormat(L"ExcludeClipboardContentFromMonitorProcessing", 0);
  SetFormat(L"CanIncludeInClipboardHistory", 0);
  SetFormat(L"CanUploadToCloudClipboard", 0);
  SetFormat(L"Clipboard Viewer Ignore", 0);
}
