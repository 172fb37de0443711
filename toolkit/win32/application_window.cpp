#include "toolkit/win32/application_window.h"

#include <stdexcept>
#include <tuple>

#include "toolkit/application.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/form_window.h"

namespace {

constexpr const wchar_t* kClassName = L"TApplicationWindow";

HWND applicationWindow = nullptr;

HWND MainFormWindow() {
  const TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
  return main != nullptr ? FaceOf(main)->formWindow->Handle() : nullptr;
}

// Where the user meant to be in the program: the main form, or the box that
// holds it modal.
void ActivateMainForm(HWND main) {
  const HWND target = GetLastActivePopup(main);
  if (IsWindowVisible(target) && IsWindowEnabled(target)) SetActiveWindow(target);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND main = MainFormWindow();
  if (main == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_SYSCOMMAND:
      // The task bar minimises, restores and closes through the entry's
      // window; the main form does it, and this window follows it.
      switch (GET_SC_WPARAM(wParam)) {
        case SC_MINIMIZE:
        case SC_RESTORE:
        case SC_CLOSE:
          SendMessageW(main, WM_SYSCOMMAND, wParam, lParam);
          if (GET_SC_WPARAM(wParam) == SC_RESTORE) ActivateMainForm(main);
          return 0;
        default:
          break;
      }
      break;
    case WM_ACTIVATE:
      // Chosen with Alt+Tab or from the task bar: the form takes over.
      if (LOWORD(wParam) != WA_INACTIVE && IsWindowVisible(main)) {
        if (IsIconic(main)) SendMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0);
        ActivateMainForm(main);
        return 0;
      }
      break;
    case WM_CLOSE:
      SendMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

namespace application_window {

void Create(const std::string& title) {
  if (applicationWindow != nullptr) return;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw std::runtime_error("the application's window class could not be registered: error " +
                             std::to_string(GetLastError()));
  // A captioned pop-up: the shell gives it an entry, and its window menu
  // offers what an entry's menu should (minimise, restore, close).
  applicationWindow =
      CreateWindowExW(0, kClassName, Wide(title).c_str(),
                      WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                      GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                      nullptr, nullptr, instance, nullptr);
  if (applicationWindow == nullptr)
    throw std::runtime_error("the application's window could not be made: error " +
                             std::to_string(GetLastError()));
  // The icon is the window's own, as the shell and a task switcher ask a
  // window for it. Shared icons are the module's: nothing to free.
  for (const auto& [which, width, height] :
       {std::tuple{ICON_BIG, SM_CXICON, SM_CYICON}, {ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
    const HANDLE icon = LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(width),
                                   GetSystemMetrics(height), LR_SHARED);
    if (icon == nullptr)
      throw std::runtime_error("the icon MAINICON could not be loaded: error " +
                               std::to_string(GetLastError()));
    SendMessageW(applicationWindow, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
  }
  // It has no size to change and no place of its own to be moved to.
  if (HMENU menu = GetSystemMenu(applicationWindow, FALSE)) {
    for (UINT command : {SC_SIZE, SC_MOVE, SC_MAXIMIZE}) DeleteMenu(menu, command, MF_BYCOMMAND);
  }
}

void Destroy() {
  if (applicationWindow == nullptr) return;
  DestroyWindow(applicationWindow);
  applicationWindow = nullptr;
}

HWND Handle() {
  return applicationWindow;
}

void FollowMainForm(bool shown, const std::string& title) {
  if (applicationWindow == nullptr) return;
  if (shown) {
    // The title may have changed since the window was made.
    SetWindowTextUtf8(applicationWindow, title);
    ShowWindow(applicationWindow, SW_SHOWNOACTIVATE);
  } else {
    ShowWindow(applicationWindow, SW_HIDE);
  }
}

void FollowMainFormState(bool minimised) {
  if (applicationWindow == nullptr || !IsWindowVisible(applicationWindow)) return;
  if (minimised != (IsIconic(applicationWindow) != FALSE))
    ShowWindow(applicationWindow, minimised ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
}

}  // namespace application_window
