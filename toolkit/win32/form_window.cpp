/*
 * Creates a form's native window, shows it and turns its messages into calls on the form's
 * components. Creation passes the object's own pointer through Windows to the window procedure,
 * which stores it with the window and sends later messages to Dispatch. Control notifications and
 * menu commands are then looked up in the maps that the form builder filled. A closing flag, set
 * as soon as the window starts to go, stops commands and spin steps from reaching components
 * during teardown. The font must exist before a description is planned, and the window before its
 * controls are built.
 */
#include "toolkit/win32/form_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <stdexcept>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/translation.h"
#include "toolkit/win32/application_window.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/pictures.h"
#include "toolkit/win32/spin_edit.h"
#include "toolkit/window_frame.h"

namespace fd = form_description;
using vocabulary::Prop;

namespace {

// WM_SHOWWINDOW's status when ShowWindow itself shows or hides the window;
// an owner's minimising or restoring gives SW_PARENTCLOSING or
// SW_PARENTOPENING instead.
constexpr LPARAM kShownByProgram = 0;

}  // namespace

FormWindow::FormWindow(TForm* form) : form_(form) {}

FormWindow::~FormWindow() {
  // Destroying the window can still send notifications from its controls; with this set, Dispatch
  // drops them.
  closing_ = true;
  // First, while what its procedure reaches is still there; its hints and
  // its menu go with it.
  window_.reset();
}

// With no properties on the root, the caption comes out empty, and nothing enters the control
// maps, so lookups there find nothing.
void FormWindow::CreateEmpty() {
  MakeFont();
  CreateWindowHandle(fd::Widget{}, FormPlan{});
}

void FormWindow::MakeFont() {
  NONCLIENTMETRICSW metrics{};
  // Windows reads the structure's size to tell which layout the caller was built with, and fails
  // the call if it does not know it.
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    throw std::runtime_error("the system's message font is unknown: error " +
                             std::to_string(GetLastError()));
  font_.reset(CreateFontIndirectW(&metrics.lfMessageFont));
  if (!font_) throw std::runtime_error("the message font could not be made");
}

void FormWindow::CreateWindowHandle(const fd::Widget& root, const FormPlan& plan) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  className_ = Wide(form_->ClassName());
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour stands for its brush as its index plus one, as zero means
  // no brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.lpszClassName = className_.c_str();
  // A second form of the same class finds it registered already.
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw std::runtime_error("the window class " + form_->ClassName() +
                             " could not be registered: error " + std::to_string(GetLastError()));

  // Kept beyond this call because Show reads the centring choice from it later.
  frame_ = plan.frame;
  DWORD style = WS_OVERLAPPED | WS_CAPTION;
  if (frame_.sizeable) style |= WS_THICKFRAME;
  if (frame_.systemMenu) style |= WS_SYSMENU;
  if (frame_.minimize) style |= WS_MINIMIZEBOX;
  if (frame_.maximize) style |= WS_MAXIMIZEBOX;
  // The plan gives the client area, but CreateWindowExW wants the outer size. With borders of 8
  // and a caption of 31, say, a client area of 400 by 300 becomes the rectangle -8, -31, 408, 308,
  // so the window is made 416 by 339. A menu bar adds the height of one row.
  RECT outer{0, 0, plan.client.width, plan.client.height};
  AdjustWindowRectEx(&outer, style, plan.menuBar != nullptr ? TRUE : FALSE, MirroredLayout());
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
  if (plan.designedTopLeft) {
    x = plan.designedTopLeft->x;
    y = plan.designedTopLeft->y;
  }
  const std::string title = fd::Get<std::string>(root.properties, Prop::WindowTitle).value_or("");
  // Owned by the application's window, which holds the task-bar entry.
  // The window procedure takes it into window_ as it is made.
  if (CreateWindowExW(MirroredLayout(), className_.c_str(), Wide(title).c_str(), style, x, y,
                      outer.right - outer.left, outer.bottom - outer.top,
                      application_window::Handle(), nullptr, instance, this) == nullptr)
    throw std::runtime_error("the window of class " + form_->ClassName() +
                             " could not be made: error " + std::to_string(GetLastError()));
  // WM_SETICON does not hand over ownership, so the members keep the icons alive as long as the
  // window may draw them. Where a picture is null no message is sent and the class's icon stays.
  const std::string icon = fd::Get<std::string>(root.properties, Prop::WindowIcon).value_or("");
  smallIcon_ =
      LoadPicture(icon, SIZE{GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)}, false);
  largeIcon_ =
      LoadPicture(icon, SIZE{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)}, false);
  if (smallIcon_)
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
  if (largeIcon_)
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon_.get()));
}

// Each step needs the one before: the plan measures text in the font, the window takes its size
// and frame from the plan, and the controls need the window as their parent.
void FormWindow::Build(const fd::FormDescription& description) {
  MakeFont();
  const FormPlan plan = PlanForm(description, Win32Metrics(font_.get()), RightToLeft());
  CreateWindowHandle(description.root, plan);
  BuildForm(description, plan, *form_, Handle(), font_.get(), controls_);
}

void FormWindow::Show() {
  // Placing happens on the first call only, so a form hidden and shown again stays where the user
  // moved it. The flag is set before the work, so a failure here is not retried by the next call.
  if (!placed_) {
    placed_ = true;
    if (frame_.centred) {
      RECT work{};
      if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
        throw std::runtime_error("the screen's work area is unknown: error " +
                                 std::to_string(GetLastError()));
      // The window's rectangle holds its frame already.
      RECT outer{};
      if (!GetWindowRect(Handle(), &outer))
        throw std::runtime_error("the window of class " + form_->ClassName() +
                                 " has no place on the screen: error " +
                                 std::to_string(GetLastError()));
      const ScreenPoint corner = CentredTopLeft(
          fd::Rect{work.left, work.top, work.right - work.left, work.bottom - work.top},
          fd::Size{outer.right - outer.left, outer.bottom - outer.top}, FrameMargins{});
      SetWindowPos(Handle(), nullptr, corner.x, corner.y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  ShowWindow(Handle(), SW_SHOW);
  // Paints at once if anything needs painting, without waiting for the message loop.
  UpdateWindow(Handle());
}

LRESULT CALLBACK FormWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<FormWindow*>(create->lpCreateParams);
    // Taken here, not from CreateWindowExW's result, because messages sent during creation already
    // use Handle().
    self->window_.reset(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Windows sends some messages, such as WM_GETMINMAXINFO, before WM_NCCREATE has stored the
  // pointer; they get the default handling.
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // Nothing a handler throws may unwind through Windows' frames.
  try {
    return self->Dispatch(window, message, wParam, lParam);
  } catch (...) {
    ReportException(std::current_exception());
    return 0;
  }
}

LRESULT FormWindow::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (!closing_) Command(wParam, lParam);
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      // The up-down control reads the answer to this notification: nonzero refuses the step, so
      // SpinEditStepped's result must be returned as it is.
      if (!closing_ && header->code == UDN_DELTAPOS) {
        const auto found = controls_.byWindow.find(header->hwndFrom);
        if (found != controls_.byWindow.end())
          return SpinEditStepped(found->second, *reinterpret_cast<const NMUPDOWN*>(lParam));
      }
      break;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const auto found = controls_.byWindow.find(item.hwndItem);
      if (found == controls_.byWindow.end() || !found->second->draw) break;
      found->second->draw(item);
      return TRUE;
    }
    case WM_SHOWWINDOW:
      // The message arrives before the window appears, so Show handlers run while the form is
      // still hidden. Hiding raises no event here.
      if (lParam == kShownByProgram) {
        if (IsMainForm()) application_window::FollowMainForm(wParam != FALSE, Application->Title());
        if (wParam != FALSE) RaiseEvent(FaceOf(form_), vocabulary::Event::Show);
      }
      break;
    case WM_SYSCOMMAND:
      if (IsMainForm()) {
        // The task-bar entry belongs to the application's window, which
        // shows the program minimised while this form is.
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        // The low four bits of wParam are for Windows' own use and are masked off: 0xF022 still
        // compares equal to SC_MINIMIZE, 0xF020. The default handling has to run first, or
        // IsIconic would report the old state.
        const int command = GET_SC_WPARAM(wParam);
        if (command == SC_MINIMIZE || command == SC_RESTORE)
          application_window::FollowMainFormState(IsIconic(window) != FALSE);
        return result;
      }
      break;
    case WM_ACTIVATE:
      Activated(wParam, lParam);
      // Default handling of an activation would set the focus to the form itself, taking it from
      // the control that Activated has just chosen.
      if (GET_WM_ACTIVATE_STATE(wParam, lParam) == WA_INACTIVE) break;
      return 0;
    case WM_CLOSE:
      // The default handling then destroys the window, and the controls' notifications on the way
      // are ignored.
      closing_ = true;
      break;
    case WM_DESTROY:
      // Set again for a window destroyed without WM_CLOSE, as when its owner goes. Only the main
      // form's end stops the message loop.
      closing_ = true;
      if (IsMainForm()) {
        application_window::FollowMainForm(false, Application->Title());
        PostQuitMessage(0);
      }
      break;
    case WM_NCDESTROY:
      // Gone already, by its owner's hand or by the destructor's.
      (void)window_.release();
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Remembers the focused control when the form loses activation and gives the focus back when it
// returns.
void FormWindow::Activated(WPARAM wParam, [[maybe_unused]] LPARAM lParam) {
  if (GET_WM_ACTIVATE_STATE(wParam, lParam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    // Focus on the form itself or outside it is not recorded, so the last remembered control
    // stands.
    if (focus != nullptr && IsChild(Handle(), focus)) focus_ = focus;
    return;
  }
  if (form_->RecordActivation()) RaiseEvent(FaceOf(form_), vocabulary::Event::Activate);
  // On first activation, or when the remembered control has been destroyed, the first tab stop is
  // used. A form without one leaves this null and the focus is not set.
  if (focus_ == nullptr || !IsWindow(focus_)) focus_ = GetNextDlgTabItem(Handle(), nullptr, FALSE);
  // A minimised window is activated too; its focus waits for the restore.
  const bool minimised = GET_WM_ACTIVATE_FMINIMIZED(wParam, lParam) != FALSE;
  if (focus_ != nullptr && !minimised) SetFocus(focus_);
}

bool FormWindow::IsMainForm() const {
  // Without an Application no form counts as the main one, so destroying a window then posts no
  // quit message.
  return Application != nullptr && Application->MainForm() == form_;
}

void FormWindow::Command(WPARAM wParam, LPARAM lParam) {
  // A menu command comes from no control.
  const HWND control = GET_WM_COMMAND_HWND(wParam, lParam);
  if (control == nullptr) {
    const auto found = controls_.byCommand.find(GET_WM_COMMAND_ID(wParam, lParam));
    if (found != controls_.byCommand.end()) RaiseEvent(found->second, vocabulary::Event::Triggered);
    return;
  }
  const auto found = controls_.byWindow.find(control);
  if (found == controls_.byWindow.end()) return;
  Win32Object* face = found->second;
  // The notification code, such as BN_CLICKED or EN_CHANGE, is passed on unread; its meaning
  // depends on the kind of control, so each component's own function interprets it.
  if (face->onCommand != nullptr) face->onCommand(*face, GET_WM_COMMAND_CMD(wParam, lParam));
}
