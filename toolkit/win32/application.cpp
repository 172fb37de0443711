// The Win32 face of TApplication: common controls, the message loop with the
// dialog keys, and the boxes.

#include "toolkit/application.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "toolkit/translation.h"
#include "toolkit/win32/application_window.h"
#include "toolkit/win32/choice_box.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/form_window.h"

// <windows.h> would rename TApplication's own MessageBox.
#undef MessageBox

namespace {

// "Continue" answers Esc as well: it carries the cancel command's number,
// which wine's task dialog needs besides TDF_ALLOW_DIALOG_CANCELLATION.
constexpr int kContinueButton = IDCANCEL;
constexpr int kEndProgramButton = 101;

HWND MainWindow() {
  const TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
  return main != nullptr ? main->Face()->form->Handle() : nullptr;
}

// The window a box belongs to: the main form once it is on screen.
HWND BoxOwner() {
  HWND main = MainWindow();
  return main != nullptr && IsWindowVisible(main) ? main : GetActiveWindow();
}

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// Only common controls 6 have the task dialog: looked up, so that the
// program still starts without them.
TaskDialogIndirectFunction TaskDialogIndirectOrNull() {
  HMODULE controls = GetModuleHandleW(L"comctl32.dll");
  if (controls == nullptr) return nullptr;
  return reinterpret_cast<TaskDialogIndirectFunction>(
      reinterpret_cast<void*>(GetProcAddress(controls, "TaskDialogIndirect")));
}

// Whether this thread's COM was started here, and so is to be ended here.
bool comStarted = false;

}  // namespace

void TApplication::SetProgramName(const std::string&) {
  // Windows knows a program by its executable; nothing to say in advance.
}

TApplication::TApplication(int&, char**) {
  Application = this;
  // The accessibility annotation services are COM objects. Without COM
  // (another part of the process chose another apartment) screen readers
  // hear less, and the program still runs.
  comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

TApplication::~TApplication() {
  // Each form leaves the list as it is freed.
  while (!forms_.empty()) delete forms_.back();
  application_window::Destroy();
  Application = nullptr;
  if (comStarted) CoUninitialize();
  comStarted = false;
}

void TApplication::Initialize() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS |
                                                     ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  application_window::Create(title_);
}

int TApplication::Run() {
  terminated_ = false;
  if (TForm* main = MainForm()) main->Face()->form->Show();
  // The error box may already have ended the program while the form was shown.
  if (terminated_) return kExitAfterError;
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab and Shift+Tab go through the form's controls in z-order, which is
    // the description's tab order.
    HWND form = GetAncestor(message.hwnd, GA_ROOT);
    if (form != nullptr &&
        form == (FormWindow::Active() ? FormWindow::Active()->Handle() : nullptr) &&
        IsDialogMessageW(form, &message))
      continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return terminated_ ? kExitAfterError : static_cast<int>(message.wParam);
}

void TApplication::HandleException(const std::string& message) {
  const std::wstring title = Wide(title_);
  const std::wstring text = Wide(message);
  const std::wstring goOn = Wide(Translated(kContinueText));
  const std::wstring end = Wide(Translated(kEndProgramText));
  int chosen = kContinueButton;
  if (const TaskDialogIndirectFunction taskDialog = TaskDialogIndirectOrNull()) {
    const TASKDIALOG_BUTTON buttons[] = {{kContinueButton, goOn.c_str()},
                                         {kEndProgramButton, end.c_str()}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = BoxOwner();
    // Esc closes it as "Continue" does.
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = TD_ERROR_ICON;
    config.pszContent = text.c_str();
    config.cButtons = 2;
    config.pButtons = buttons;
    config.nDefaultButton = kContinueButton;
    if (FAILED(taskDialog(&config, &chosen, nullptr, nullptr))) chosen = kContinueButton;
  } else if (AskEndProgramInMessageBox(BoxOwner(), title, text)) {
    chosen = kEndProgramButton;
  }
  if (chosen != kEndProgramButton) return;
  terminated_ = true;
  PostQuitMessage(kExitAfterError);
}

void TApplication::MessageBox(const std::string& text) {
  MessageBoxW(BoxOwner(), Wide(text).c_str(), Wide(title_).c_str(), MB_OK);
}

void TApplication::ShowStartupError(const std::string& message) {
  MessageBoxW(nullptr, Wide(message).c_str(), Wide(title_).c_str(), MB_OK | MB_ICONERROR);
}
