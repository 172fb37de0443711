// Reads and drives another program's window from outside, with window
// messages only, as a test or an accessibility tool would: run under the same
// wine as the program. Controls are found by the name a screen reader gives
// them: a button or check box by its own text, anything else (and a check box
// without text) by the static label just before it in z-order, the Windows
// convention that MSAA follows.
//
// One command per run; each prints lines that a shell test compares. The
// result field's text is never printed: "secret" and "same" say what a test
// needs to know about it.
#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The field that holds a password; its name is what the window gives it.
constexpr std::wstring_view kSecretName = L"Password";
constexpr DWORD kSendTimeoutMs = 5000;

struct ProbeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

// Written whole and in binary, so that no "\r" joins the lines.
void Print(std::wstring_view line) {
  std::string bytes = Utf8(line) + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
            &written, nullptr);
}

[[noreturn]] void Fail(std::wstring_view what) {
  throw ProbeError(Utf8(what));
}

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[256] = {};
  GetClassNameW(hwnd, name, 256);
  return name;
}

bool IsClass(HWND hwnd, const wchar_t* cls) {
  return lstrcmpiW(ClassOf(hwnd).c_str(), cls) == 0;
}

// WM_GETTEXT through a timeout, so that a hung program fails the probe
// instead of stopping it.
std::wstring TextOf(HWND hwnd) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &length))
    Fail(L"the window does not answer WM_GETTEXTLENGTH");
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, kSendTimeoutMs, &copied))
    Fail(L"the window does not answer WM_GETTEXT");
  text.resize(std::min<size_t>(copied, length));
  return text;
}

LRESULT Send(HWND hwnd, UINT message, WPARAM w = 0, LPARAM l = 0) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(hwnd, message, w, l, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result))
    Fail(L"the control does not answer message " + std::to_wstring(message));
  return static_cast<LRESULT>(result);
}

// A caption as it is read: "&" marks a mnemonic and "&&" stands for "&".
std::wstring WithoutMnemonic(std::wstring_view text) {
  std::wstring out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

enum class Kind { Label, Group, Check, Radio, Button, Spin, Edit, UpDown, Other };

const wchar_t* KindName(Kind kind) {
  static const wchar_t* const kNames[] = {L"label", L"group", L"check",  L"radio", L"button",
                                          L"spin",  L"edit",  L"updown", L"other"};
  return kNames[static_cast<int>(kind)];
}

struct Control {
  HWND hwnd;
  Kind kind;
  std::wstring name;  // empty when it has none
  HWND upDown;        // a spin edit's arrows
};

Kind ButtonKind(HWND hwnd) {
  switch (GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK) {
    case BS_GROUPBOX:
      return Kind::Group;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return Kind::Check;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return Kind::Radio;
    default:
      return Kind::Button;
  }
}

// A label's text as shown: without SS_NOPREFIX, "&" marks a mnemonic.
std::wstring LabelText(HWND label) {
  std::wstring text = TextOf(label);
  return (GetWindowLongW(label, GWL_STYLE) & SS_NOPREFIX) ? text : WithoutMnemonic(text);
}

// The static label that names a control: the sibling just before it in
// z-order. A label may be hidden; it still names the control.
std::wstring LabelBefore(HWND hwnd) {
  HWND previous = GetWindow(hwnd, GW_HWNDPREV);
  if (!previous || !IsClass(previous, WC_STATICW)) return {};
  if ((GetWindowLongW(previous, GWL_STYLE) & SS_TYPEMASK) > SS_SIMPLE) return {};  // a picture
  return LabelText(previous);
}

BOOL CALLBACK CollectChild(HWND hwnd, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
  return TRUE;
}

// Every control of the window, in z-order (which is the tab order), named.
std::vector<Control> ControlsOf(HWND top) {
  std::vector<HWND> children;
  EnumChildWindows(top, CollectChild, reinterpret_cast<LPARAM>(&children));
  std::vector<std::pair<HWND, HWND>> buddies;  // (edit, up-down)
  for (HWND child : children)
    if (IsClass(child, UPDOWN_CLASSW))
      buddies.emplace_back(reinterpret_cast<HWND>(Send(child, UDM_GETBUDDY)), child);
  std::vector<Control> controls;
  for (HWND child : children) {
    Control c{child, Kind::Other, {}, nullptr};
    if (IsClass(child, WC_STATICW)) {
      c.kind = Kind::Label;
      c.name = LabelText(child);
    } else if (IsClass(child, WC_BUTTONW)) {
      c.kind = ButtonKind(child);
      c.name = WithoutMnemonic(TextOf(child));
      if (c.name.empty()) c.name = LabelBefore(child);
    } else if (IsClass(child, UPDOWN_CLASSW)) {
      c.kind = Kind::UpDown;
    } else {
      auto buddy = std::find_if(buddies.begin(), buddies.end(),
                                [&](const auto& b) { return b.first == child; });
      if (buddy != buddies.end()) {
        c.kind = Kind::Spin;
        c.upDown = buddy->second;
      } else if (IsClass(child, WC_EDITW)) {
        c.kind = Kind::Edit;
      }
      c.name = LabelBefore(child);
    }
    controls.push_back(c);
  }
  return controls;
}

struct WindowQuery {
  const std::wstring* title;
  const wchar_t* cls;  // null for any class
  HWND found;
};

// Visible and with an area: the application's own window, which holds the
// task-bar entry and bears the application title, has none.
bool IsShown(HWND hwnd) {
  RECT r{};
  return IsWindowVisible(hwnd) && GetWindowRect(hwnd, &r) && r.right > r.left && r.bottom > r.top;
}

BOOL CALLBACK MatchTopLevel(HWND hwnd, LPARAM p) {
  auto* q = reinterpret_cast<WindowQuery*>(p);
  if (!IsShown(hwnd)) return TRUE;
  if (q->cls && !IsClass(hwnd, q->cls)) return TRUE;
  wchar_t text[512] = {};
  GetWindowTextW(hwnd, text, 512);
  if (*q->title != text) return TRUE;
  q->found = hwnd;
  return FALSE;
}

HWND FindTopLevel(const std::wstring& title, const wchar_t* cls) {
  WindowQuery q{&title, cls, nullptr};
  EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&q));
  return q.found;
}

// Waits until a visible top-level window with exactly this title exists.
HWND WaitTopLevel(const std::wstring& title, const wchar_t* cls, double seconds) {
  ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  for (;;) {
    if (HWND hwnd = FindTopLevel(title, cls)) return hwnd;
    if (GetTickCount64() >= deadline)
      Fail(L"no window titled \"" + title + L"\" within " + std::to_wstring(seconds) + L" s");
    Sleep(50);
  }
}

const Control& Find(const std::vector<Control>& controls, std::wstring_view name) {
  const Control* found = nullptr;
  for (const auto& c : controls) {
    if (c.kind == Kind::Label || c.name != name) continue;
    if (found) Fail(L"two controls are named \"" + std::wstring(name) + L"\"");
    found = &c;
  }
  if (!found) Fail(L"no control is named \"" + std::wstring(name) + L"\"");
  return *found;
}

bool IsSecret(const Control& c) {
  return c.name == kSecretName || (GetWindowLongW(c.hwnd, GWL_STYLE) & ES_PASSWORD);
}

// Code points, so that a character outside the BMP counts once.
std::vector<char32_t> CodePoints(std::wstring_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1]))
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    out.push_back(c);
  }
  return out;
}

std::wstring StateOf(const Control& c) {
  std::wstring line = KindName(c.kind);
  line += IsWindowEnabled(c.hwnd) ? L" enabled" : L" disabled";
  line += IsWindowVisible(c.hwnd) ? L" visible" : L" hidden";
  switch (c.kind) {
    case Kind::Check:
    case Kind::Radio: {
      LRESULT check = Send(c.hwnd, BM_GETCHECK);
      line += check == BST_CHECKED         ? L" checked"
              : check == BST_INDETERMINATE ? L" mixed"
                                           : L" unchecked";
      break;
    }
    case Kind::Spin: {
      // Without UDM_GETPOS32's error flag, whose pointer would point into the
      // other process; the range is the spin edit's own rule, not the arrows'.
      auto pos = static_cast<int>(Send(c.upDown, UDM_GETPOS32));
      line += L" text=" + TextOf(c.hwnd) + L" pos=" + std::to_wstring(pos);
      break;
    }
    case Kind::Button:
      // A picture button's glyph, as it was given to the button.
      line += Send(c.hwnd, BM_GETIMAGE, IMAGE_ICON) || Send(c.hwnd, BM_GETIMAGE, IMAGE_BITMAP)
                  ? L" picture"
                  : L" no-picture";
      break;
    case Kind::Edit:
      if (IsSecret(c))
        line += L" length=" + std::to_wstring(CodePoints(TextOf(c.hwnd)).size());
      else
        line += L" text=" + TextOf(c.hwnd);
      break;
    default:
      break;
  }
  return line;
}

RECT ClientRectOnScreen(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::wstring Rect(const RECT& r) {
  return std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L" " +
         std::to_wstring(r.right - r.left) + L"x" + std::to_wstring(r.bottom - r.top);
}

// The control's rectangle in its top-level window's client coordinates.
RECT RectIn(HWND top, HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::wstring Describe(HWND top, const Control& c) {
  return std::wstring(KindName(c.kind)) + L"\t" + (c.name.empty() ? L"-" : c.name) + L"\t" +
         ClassOf(c.hwnd) + L"\t" + Rect(RectIn(top, c.hwnd)) +
         (IsWindowVisible(c.hwnd) ? L"" : L"\thidden") +
         (IsWindowEnabled(c.hwnd) ? L"" : L"\tdisabled");
}

// What MSAA reports for a window: its role and name as wine's (or Windows')
// oleacc gives them.
struct AccessibleInfo {
  std::wstring role = L"-";
  std::wstring name = L"-";
  std::wstring state = L"-";
};

std::wstring StateWords(LONG state) {
  static const std::pair<LONG, const wchar_t*> kWords[] = {
      {STATE_SYSTEM_UNAVAILABLE, L"unavailable"}, {STATE_SYSTEM_CHECKED, L"checked"},
      {STATE_SYSTEM_FOCUSED, L"focused"},         {STATE_SYSTEM_FOCUSABLE, L"focusable"},
      {STATE_SYSTEM_INVISIBLE, L"invisible"},     {STATE_SYSTEM_READONLY, L"readonly"},
      {STATE_SYSTEM_PROTECTED, L"protected"},
  };
  std::wstring words;
  for (auto [flag, word] : kWords)
    if (state & flag) words += (words.empty() ? L"" : L",") + std::wstring(word);
  return words.empty() ? L"-" : words;
}

AccessibleInfo AccessibleOf(HWND hwnd) {
  AccessibleInfo info;
  IAccessible* acc = nullptr;
  // mingw's import library resolves IID_IAccessible to a jump stub, not the
  // GUID; the compiler's own record of the interface is right.
  HRESULT hr = AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible), reinterpret_cast<void**>(&acc));
  if (FAILED(hr) || !acc) {
    wchar_t code[16];
    swprintf(code, 16, L"%08lx", static_cast<unsigned long>(hr));
    info.role = std::wstring(L"(none: ") + code + L")";
    return info;
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT role;
  VariantInit(&role);
  if (SUCCEEDED(acc->get_accRole(self, &role)) && role.vt == VT_I4) {
    wchar_t text[128] = {};
    GetRoleTextW(static_cast<DWORD>(role.lVal), text, 128);
    info.role = text;
  }
  VariantClear(&role);
  VARIANT state;
  VariantInit(&state);
  if (SUCCEEDED(acc->get_accState(self, &state)) && state.vt == VT_I4)
    info.state = StateWords(state.lVal);
  VariantClear(&state);
  BSTR name = nullptr;
  if (acc->get_accName(self, &name) == S_OK && name) info.name = name;
  SysFreeString(name);
  acc->Release();
  return info;
}

struct ProgramWindows {
  DWORD process;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectProgramWindow(HWND hwnd, LPARAM p) {
  auto* program = reinterpret_cast<ProgramWindows*>(p);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  if (process == program->process && IsWindowVisible(hwnd)) program->windows.push_back(hwnd);
  return TRUE;
}

// One line per visible top-level window of the program: whether the shell
// gives it a task-bar entry (by the shell's rule: an app window, or an
// unowned one that is no tool window), its text, its owner's text and
// whether it has an area. (Its icon is X's to tell: under wine another
// process cannot read it.)
void PrintTaskBar(HWND top) {
  ProgramWindows program{0, {}};
  GetWindowThreadProcessId(top, &program.process);
  EnumWindows(CollectProgramWindow, reinterpret_cast<LPARAM>(&program));
  for (HWND hwnd : program.windows) {
    const auto exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    const HWND owner = GetWindow(hwnd, GW_OWNER);
    const bool entry = (exStyle & WS_EX_APPWINDOW) || (!owner && !(exStyle & WS_EX_TOOLWINDOW));
    Print(std::wstring(entry ? L"entry" : L"none") + L"\t" + TextOf(hwnd) + L"\towner=" +
          (owner ? TextOf(owner) : L"-") + (IsShown(hwnd) ? L"\tshown" : L"\tno-area"));
  }
}

double SecondsArg(int argc, wchar_t** argv, int index) {
  return argc > index ? _wtof(argv[index]) : 30.0;
}

// Until the program has handled the input it was given (keys, clicks) and
// waits for more: a message sent to it is answered before queued input, so
// without this the probe could read the state from before a click.
// A wait that could not be made or ran out fails the probe: a read made
// anyway might report the state from before the input.
void WaitUntilIdle(HWND top) {
  DWORD process = 0;
  GetWindowThreadProcessId(top, &process);
  // The idle state is only given to a handle that may query the process.
  HANDLE handle = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, process);
  if (!handle) Fail(L"the program's process could not be opened to wait until it is idle");
  const DWORD waited = WaitForInputIdle(handle, kSendTimeoutMs);
  const DWORD error = GetLastError();
  CloseHandle(handle);
  if (waited == WAIT_TIMEOUT) Fail(L"the program was still busy with its input after 5 seconds");
  if (waited != 0)
    Fail(L"could not wait until the program had handled its input (error " +
         std::to_wstring(error) + L")");
}

void PostClick(HWND hwnd) {
  if (!PostMessageW(hwnd, BM_CLICK, 0, 0)) Fail(L"BM_CLICK could not be posted");
}

int Usage() {
  fputs(
      "usage: probe COMMAND ...\n"
      "  wait TITLE [SECONDS]        a visible window titled TITLE appears\n"
      "  gone TITLE [SECONDS]        no visible window titled TITLE is left\n"
      "  controls TITLE              kind, name, class and place of every control\n"
      "  accessible TITLE            class, MSAA role and name, the z-order name, MSAA state\n"
      "  client TITLE                client size and whether there is a menu bar\n"
      "  colors TITLE                the system's face and window colours, as R G B\n"
      "  state TITLE NAME            kind, enabled, visible, and check, text or arrows' position\n"
      "  focus TITLE                 kind and name of the focused control\n"
      "  picture TITLE               whether the window's picture is shown and has its\n"
      "                              image, and its centre\n"
      "  tip TITLE [SECONDS]         the text of the tooltip the program shows\n"
      "  where TITLE NAME            the control's centre on the screen\n"
      "  settext TITLE NAME TEXT     replaces the control's text (WM_SETTEXT)\n"
      "  click TITLE NAME            presses a button or check box (BM_CLICK)\n"
      "  secret TITLE NAME POOL      length, distinct characters and whether all are in POOL\n"
      "  same TITLE NAME             whether standard input (UTF-8) equals the field's text\n"
      "  box TITLE [SECONDS]         a message box's texts and buttons, and the window\n"
      "                              it belongs to and whether that is enabled\n"
      "  press TITLE BUTTON          presses a message box's button\n"
      "  taskbar TITLE               the program's top-level windows: task-bar entry or\n"
      "                              none, text, owner, whether it has an area\n",
      stderr);
  return 2;
}

int Run(int argc, wchar_t** argv) {
  if (argc < 3) return Usage();
  std::wstring command = argv[1];
  std::wstring title = argv[2];
  if (command == L"wait") {
    WaitTopLevel(title, nullptr, SecondsArg(argc, argv, 3));
    return 0;
  }
  if (command == L"gone") {
    ULONGLONG deadline =
        GetTickCount64() + static_cast<ULONGLONG>(SecondsArg(argc, argv, 3) * 1000);
    while (FindTopLevel(title, nullptr)) {
      if (GetTickCount64() >= deadline) Fail(L"the window \"" + title + L"\" is still shown");
      Sleep(50);
    }
    return 0;
  }
  if (command == L"box" || command == L"press") {
    HWND box = WaitTopLevel(title, L"#32770", command == L"box" ? SecondsArg(argc, argv, 3) : 5);
    std::vector<HWND> children;
    EnumChildWindows(box, CollectChild, reinterpret_cast<LPARAM>(&children));
    for (HWND child : children) {
      std::wstring text = WithoutMnemonic(TextOf(child));
      bool isButton = IsClass(child, WC_BUTTONW);
      if (command == L"press") {
        if (argc < 4) return Usage();
        if (isButton && text == argv[3]) {
          PostClick(child);
          return 0;
        }
      } else if (!text.empty() && IsWindowVisible(child)) {
        Print((isButton ? L"button: " : L"text: ") + text);
      }
    }
    if (command == L"press") Fail(L"the box has no button \"" + std::wstring(argv[3]) + L"\"");
    // A modal box disables the window it belongs to, which then takes no click.
    if (HWND owner = GetWindow(box, GW_OWNER))
      Print(L"owner: " + TextOf(owner) + (IsWindowEnabled(owner) ? L" (enabled)" : L" (disabled)"));
    return 0;
  }

  HWND top = WaitTopLevel(title, nullptr, 5);
  WaitUntilIdle(top);
  std::vector<Control> controls = ControlsOf(top);
  if (command == L"taskbar") {
    PrintTaskBar(top);
    return 0;
  }
  if (command == L"controls") {
    for (const auto& c : controls) Print(Describe(top, c));
    return 0;
  }
  if (command == L"accessible") {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) Fail(L"COM did not start");
    Print(L"class\trole\toleacc name\tz-order name\tstate");
    for (const auto& c : controls) {
      AccessibleInfo info = AccessibleOf(c.hwnd);
      // The result field's name is read, never its text: oleacc gives an
      // edit's value only through get_accValue, which is not asked here.
      Print(ClassOf(c.hwnd) + L"\t" + info.role + L"\t" + info.name + L"\t" +
            (c.name.empty() || c.kind == Kind::Label ? L"-" : c.name) + L"\t" + info.state);
    }
    CoUninitialize();
    return 0;
  }
  if (command == L"client") {
    RECT r{};
    GetClientRect(top, &r);
    Print(L"client " + std::to_wstring(r.right) + L" " + std::to_wstring(r.bottom));
    Print(std::wstring(L"menu ") + (GetMenu(top) ? L"yes" : L"no"));
    RECT w{};
    GetWindowRect(top, &w);
    Print(L"window " + Rect(w));
    Print(L"client-on-screen " + Rect(ClientRectOnScreen(top)));
    return 0;
  }
  if (command == L"colors") {
    // The system's colours are the desktop's, the same in every process.
    for (auto [name, index] : {std::pair{L"btnface", COLOR_BTNFACE}, {L"window", COLOR_WINDOW}}) {
      COLORREF c = GetSysColor(index);
      Print(std::wstring(name) + L" " + std::to_wstring(GetRValue(c)) + L" " +
            std::to_wstring(GetGValue(c)) + L" " + std::to_wstring(GetBValue(c)));
    }
    return 0;
  }
  if (command == L"picture") {
    // The window's one picture (the warning), which has no name to find it by.
    for (const auto& c : controls) {
      auto type = GetWindowLongW(c.hwnd, GWL_STYLE) & SS_TYPEMASK;
      if (c.kind != Kind::Label || (type != SS_ICON && type != SS_BITMAP)) continue;
      RECT r{};
      GetWindowRect(c.hwnd, &r);
      bool drawn = Send(c.hwnd, type == SS_ICON ? STM_GETICON : STM_GETIMAGE,
                        type == SS_ICON ? 0 : IMAGE_BITMAP) != 0;
      Print(std::wstring(IsWindowVisible(c.hwnd) ? L"visible " : L"hidden ") +
            (drawn ? L"picture " : L"no-picture ") + std::to_wstring((r.left + r.right) / 2) +
            L" " + std::to_wstring((r.top + r.bottom) / 2));
      return 0;
    }
    Fail(L"the window has no picture");
  }
  if (command == L"tip") {
    // A tooltip answers WM_GETTEXT with the text it shows.
    DWORD process = 0;
    GetWindowThreadProcessId(top, &process);
    ULONGLONG deadline =
        GetTickCount64() + static_cast<ULONGLONG>(SecondsArg(argc, argv, 3) * 1000);
    for (;;) {
      for (HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); tip;
           tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(tip, &owner);
        if (owner == process && IsWindowVisible(tip)) {
          Print(L"tip: " + TextOf(tip));
          return 0;
        }
      }
      if (GetTickCount64() >= deadline) Fail(L"no tooltip is shown");
      Sleep(50);
    }
  }
  if (command == L"focus") {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(top, nullptr), &info))
      Fail(L"the window's thread gives no GUI information");
    for (const auto& c : controls)
      if (c.hwnd == info.hwndFocus) {
        Print(std::wstring(KindName(c.kind)) + L" " + (c.name.empty() ? L"-" : c.name));
        return 0;
      }
    Print(info.hwndFocus == top ? L"window" : L"none");
    return 0;
  }

  if (argc < 4) return Usage();
  const Control& c = Find(controls, argv[3]);
  if (command == L"state") {
    Print(StateOf(c));
  } else if (command == L"where") {
    RECT r{};
    GetWindowRect(c.hwnd, &r);
    Print(std::to_wstring((r.left + r.right) / 2) + L" " + std::to_wstring((r.top + r.bottom) / 2));
  } else if (command == L"settext" && argc >= 5) {
    // WM_SETTEXT's string is copied across processes only when it is sent.
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(c.hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[4]),
                             SMTO_ABORTIFHUNG, kSendTimeoutMs, &result))
      Fail(L"the control does not answer WM_SETTEXT");
  } else if (command == L"click") {
    // Posted: a click that opens a modal box would not return a sent message.
    PostClick(c.hwnd);
  } else if (command == L"secret" && argc >= 5) {
    auto text = CodePoints(TextOf(c.hwnd));
    auto pool = CodePoints(argv[4]);
    bool inPool = std::all_of(text.begin(), text.end(), [&](char32_t ch) {
      return std::find(pool.begin(), pool.end(), ch) != pool.end();
    });
    std::set<char32_t> distinct(text.begin(), text.end());
    Print(L"length=" + std::to_wstring(text.size()) + L" distinct=" +
          std::to_wstring(distinct.size()) + L" pool=" + (inPool ? L"yes" : L"no"));
  } else if (command == L"same") {
    std::string input;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &got, nullptr) && got)
      input.append(buffer, got);
    std::wstring text = TextOf(c.hwnd);
    bool same = input == Utf8(text);
    SecureZeroMemory(input.data(), input.size());
    SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
    Print(same ? L"same" : L"differs");
  } else {
    return Usage();
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::string message = std::string("probe: ") + e.what() + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), message.data(), static_cast<DWORD>(message.size()),
              &written, nullptr);
    return 1;
  }
}
