// The Win32 face of TApplication: common controls, the message loop with the
// dialog keys, and the boxes.

#include "toolkit/application.h"

#include <windows.h>

#include <commctrl.h>

#include <iterator>
#include <stdexcept>

#include "toolkit/face.h"
#include "toolkit/form.h"
#include "toolkit/win32/accessible_annotations.h"
#include "toolkit/win32/application_window.h"
#include "toolkit/win32/choice_box.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/form_window.h"
#include "toolkit/win32/win32_face.h"

namespace {

// "Continue" answers Esc as well: it carries the cancel command's number,
// which wine's task dialog needs besides TDF_ALLOW_DIALOG_CANCELLATION.
constexpr int kContinueButton = IDCANCEL;
// A number of our own, clear of the standard commands (IDOK to IDCONTINUE),
// which the dialog may answer with besides its buttons.
constexpr int kEndProgramButton = 101;

HWND MainWindow() {
  const TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
  return main != nullptr ? FaceOf(main)->formWindow->Handle() : nullptr;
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

// The error box as a task dialog; holds the texts its configuration points
// into, so it stays where it was made.
class ErrorTaskDialog {
 public:
  ErrorTaskDialog(const ErrorBox& box, HWND owner)
      : title_(Wide(box.title)),
        text_(Wide(box.message)),
        goOn_(Wide(box.continueText)),
        end_(Wide(box.endProgramText)),
        buttons_{{kContinueButton, goOn_.c_str()}, {kEndProgramButton, end_.c_str()}} {
    config_.cbSize = sizeof config_;
    config_.hwndParent = owner;
    // Esc closes it as "Continue" does.
    config_.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | (MirroredLayout() != 0 ? TDF_RTL_LAYOUT : 0);
    config_.pszWindowTitle = title_.c_str();
    config_.pszMainIcon = TD_ERROR_ICON;
    config_.pszContent = text_.c_str();
    config_.cButtons = static_cast<UINT>(std::size(buttons_));
    config_.pButtons = buttons_;
    config_.nDefaultButton = kContinueButton;
  }
  ErrorTaskDialog(const ErrorTaskDialog&) = delete;
  ErrorTaskDialog& operator=(const ErrorTaskDialog&) = delete;

  const TASKDIALOGCONFIG& Config() const { return config_; }

 private:
  std::wstring title_, text_, goOn_, end_;
  TASKDIALOG_BUTTON buttons_[2];
  TASKDIALOGCONFIG config_{};
};

}  // namespace

std::unique_ptr<TFace> MakeWin32Face() {
  return std::make_unique<Win32Face>();
}

Win32Face::Win32Face() {
  // COM, for the accessibility annotations, starts when a reader first asks.
}

Win32Face::~Win32Face() {
  application_window::Destroy();
  EndAnnotations();
}

void Win32Face::Initialize(const std::string& title) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS |
                                                     ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
  if (!InitCommonControlsEx(&controls))
    throw std::runtime_error("the common controls could not be started");
  application_window::Create(title);
}

int Win32Face::RunMessageLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab and Shift+Tab go through the form's controls in z-order, which is
    // the description's tab order.
    HWND form = GetAncestor(message.hwnd, GA_ROOT);
    const TForm* active = TForm::ActiveForm();
    if (form != nullptr && active != nullptr && form == FaceOf(active)->formWindow->Handle() &&
        IsDialogMessageW(form, &message))
      continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

void Win32Face::QuitMessageLoop(int code) {
  PostQuitMessage(code);
}

ErrorBoxChoice Win32Face::ShowErrorBox(const ErrorBox& box) {
  if (const TaskDialogIndirectFunction taskDialog = TaskDialogIndirectOrNull()) {
    const ErrorTaskDialog dialog(box, BoxOwner());
    int chosen = kContinueButton;
    if (FAILED(taskDialog(&dialog.Config(), &chosen, nullptr, nullptr))) chosen = kContinueButton;
    return chosen == kEndProgramButton ? ErrorBoxChoice::EndProgram : ErrorBoxChoice::Continue;
  }
  return AskEndProgramInMessageBox(BoxOwner(), box.title, box.message, box.endProgramText,
                                   box.continueText)
             ? ErrorBoxChoice::EndProgram
             : ErrorBoxChoice::Continue;
}

NativeErrorBox Win32Face::ErrorBoxAsHandedOver(const ErrorBox& box) {
  const ErrorTaskDialog dialog(box, nullptr);
  const TASKDIALOGCONFIG& config = dialog.Config();
  NativeErrorBox seen;
  seen.title = Narrow(config.pszWindowTitle);
  seen.message = Narrow(config.pszContent);
  seen.errorIcon = config.pszMainIcon == TD_ERROR_ICON;
  seen.plainText = (config.dwFlags & TDF_ENABLE_HYPERLINKS) == 0;
  for (UINT i = 0; i < config.cButtons; ++i) {
    const TASKDIALOG_BUTTON& button = config.pButtons[i];
    seen.choices.push_back(Narrow(button.pszButtonText));
    if (button.nButtonID == config.nDefaultButton) seen.defaultChoice = seen.choices.back();
    // Esc answers as the cancel command, where the dialog allows it.
    if (button.nButtonID == IDCANCEL && (config.dwFlags & TDF_ALLOW_DIALOG_CANCELLATION) != 0)
      seen.escapeChoice = seen.choices.back();
  }
  return seen;
}

void Win32Face::ShowMessage(const std::string& title, const std::string& text) {
  MessageBoxW(BoxOwner(), Wide(text).c_str(), Wide(title).c_str(), MB_OK | MessageBoxReading());
}

void Win32Face::ShowStartupError(const std::string& title, const std::string& message) {
  MessageBoxW(nullptr, Wide(message).c_str(), Wide(title).c_str(),
              MB_OK | MB_ICONERROR | MessageBoxReading());
}
