#include <windows.h>

#include <shellapi.h>

#include "toolkit/win32/face.h"
#include "toolkit/win32/win32_face.h"

namespace {

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

}  // namespace

void Win32Face::OpenURL(const std::string& url) {
  // The shell is loaded when a page is first opened, not with the program:
  // loading it and what it brings costs every start. From the system folder
  // only, so that no file beside the program can stand in for it.
  static const HMODULE shell =
      LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (shell == nullptr) return;
  const auto shellExecute = reinterpret_cast<ShellExecuteFunction>(
      reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteW")));
  if (shellExecute == nullptr) return;
  shellExecute(nullptr, L"open", Wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
