#include "toolkit/shell.h"

#include <windows.h>

#include <shellapi.h>

#include "toolkit/win32/face.h"

void OpenURL(const std::string& url) {
  ShellExecuteW(nullptr, L"open", Wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
