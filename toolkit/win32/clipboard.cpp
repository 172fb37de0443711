#include "toolkit/clipboard.h"

#include <windows.h>

#include <cstring>

#include "platform/wipe.h"
#include "toolkit/win32/face.h"

namespace {

// A window to own the clipboard: without an owner, Windows refuses the data.
HWND Owner() {
  static HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  return owner;
}

HGLOBAL Copy(const void* bytes, std::size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory == nullptr) return nullptr;
  std::memcpy(GlobalLock(memory), bytes, size);
  GlobalUnlock(memory);
  return memory;
}

void SetFormat(const wchar_t* name, DWORD value) {
  if (HGLOBAL memory = Copy(&value, sizeof value))
    if (SetClipboardData(RegisterClipboardFormatW(name), memory) == nullptr) GlobalFree(memory);
}

}  // namespace

void TClipboard::SetAsText(const std::string& text) {
  if (!OpenClipboard(Owner())) return;
  EmptyClipboard();
  std::wstring wide = Wide(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = Copy(wide.c_str(), bytes))
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  platform::Wipe(wide.data(), wide.size() * sizeof(wchar_t));
  // Kept out of Windows' clipboard history and cloud clipboard, and out of
  // clipboard managers that honour the older mark (Ditto, CopyQ).
  SetFormat(L"ExcludeClipboardContentFromMonitorProcessing", 0);
  SetFormat(L"CanIncludeInClipboardHistory", 0);
  SetFormat(L"CanUploadToCloudClipboard", 0);
  SetFormat(L"Clipboard Viewer Ignore", 0);
  CloseClipboard();
}
