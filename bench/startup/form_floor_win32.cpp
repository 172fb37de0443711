// The floor for the Windows program's start-up made by hand: the same windows
// the program makes for its form (the form with its menu, its controls, the
// arrows of its spin edits, the labels that name its edits and the hints'
// windows) by CreateWindowExW from a table, in the program's creation order,
// with the program's font, pictures, icons and manifest, in the state its
// show handler leaves them. It reads no form description and has no
// application window; it is titled from the start.
#include <windows.h>

#include <commctrl.h>

#include <iterator>

namespace {

// Where a control's place is measured from: the client area, or the contents
// of one of the two group boxes, which begin inside the box's two-pixel frame
// and below its caption's line of text.
enum class Within { Client, Options, Result };
// Labels take their text's width and a line's height, check boxes their
// box, a gap and their text's width, or the box alone where the text is
// only for screen readers, and the height of ten dialog units (eight to a
// line); the rest keep their place.
enum class Fit { None, Label, CheckBox, Box };

struct Control {
  const wchar_t* windowClass;
  const wchar_t* text;
  DWORD style;
  DWORD exStyle;
  Within within;
  int x, y, width, height;
  Fit fit = Fit::None;
  bool checked = false;
  bool disabled = false;
  const wchar_t* picture = nullptr;
  SIZE pictureSize{0, 0};
  const wchar_t* hint = nullptr;
  bool arrows = false;
};

constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kCheck = kShown | BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kEdit = kShown | ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kLabel = kShown | SS_LEFT | SS_NOPREFIX;
constexpr DWORD kButton = kShown | BS_PUSHBUTTON | WS_TABSTOP;

// In the program's order of making them, which is their z-order and tab
// order: each tab stop after its label, the labels that name edits for
// screen readers (of no size) before them, the pictures and the bevel, and
// the group boxes last, beneath what they frame. The hints' times are the
// program's for their texts.
const Control kControls[] = {
    {L"STATIC", L"Min. size:", kLabel, 0, Within::Options, 9, 18, 49, 15, Fit::Label},
    {.windowClass = L"EDIT",
     .text = L"15",
     .style = kEdit,
     .exStyle = WS_EX_CLIENTEDGE,
     .within = Within::Options,
     .x = 81,
     .y = 14,
     .width = 50,
     .height = 23,
     .arrows = true},
    {.windowClass = L"STATIC",
     .text = L"Max. size:",
     .style = kLabel,
     .exStyle = 0,
     .within = Within::Options,
     .x = 9,
     .y = 64,
     .width = 51,
     .height = 15,
     .fit = Fit::Label,
     .disabled = true},
    {.windowClass = L"EDIT",
     .text = L"15",
     .style = kEdit,
     .exStyle = WS_EX_CLIENTEDGE,
     .within = Within::Options,
     .x = 81,
     .y = 64,
     .width = 50,
     .height = 23,
     .disabled = true,
     .arrows = true},
    {L"BUTTON", L"Fixed size", kCheck, 0, Within::Options, 9, 40, 70, 19, Fit::CheckBox, true},
    {L"BUTTON", L"Lowercase letters (a-z)", kCheck, 0, Within::Options, 177, 14, 137, 19,
     Fit::CheckBox, true},
    {L"BUTTON", L"UPPERCASE letters (A-Z)", kCheck, 0, Within::Options, 177, 32, 149, 19,
     Fit::CheckBox, true},
    {L"BUTTON", L"Numbers (0-9)", kCheck, 0, Within::Options, 177, 50, 97, 19, Fit::CheckBox, true},
    {.windowClass = L"BUTTON",
     .text = L"Unique characters",
     .style = kCheck,
     .exStyle = 0,
     .within = Within::Options,
     .x = 372,
     .y = 32,
     .width = 115,
     .height = 19,
     .fit = Fit::CheckBox,
     .checked = true,
     .hint = L"No similar character will be generated"},
    {.windowClass = L"BUTTON",
     .text = L"Special characters",
     .style = kCheck,
     .exStyle = 0,
     .within = Within::Options,
     .x = 372,
     .y = 15,
     .width = 114,
     .height = 19,
     .fit = Fit::CheckBox,
     .checked = true,
     .hint = L"Special characters as:$@&#!+%.,;-="},
    {L"BUTTON", L"Use your characters", kCheck, 0, Within::Options, 372, 56, 20, 19, Fit::Box},
    {L"STATIC", L"Your characters", kLabel, 0, Within::Options, 392, 56, 0, 0},
    {.windowClass = L"EDIT",
     .text = L"",
     .style = kEdit,
     .exStyle = WS_EX_CLIENTEDGE,
     .within = Within::Options,
     .x = 392,
     .y = 56,
     .width = 107,
     .height = 23,
     .hint = L"Your characters goes here"},
    {L"STATIC", L"Password", kLabel, 0, Within::Result, 9, 8, 0, 0},
    {L"EDIT", L"", kEdit, WS_EX_CLIENTEDGE, Within::Result, 9, 8, 494, 23},
    {.windowClass = L"BUTTON",
     .text = L"Generate password",
     .style = kButton,
     .exStyle = 0,
     .within = Within::Result,
     .x = 32,
     .y = 40,
     .width = 248,
     .height = 58,
     .picture = L"PICTURE_CYCLE",
     .pictureSize = {30, 30}},
    {.windowClass = L"BUTTON",
     .text = L"Copy to Clipboard",
     .style = kButton,
     .exStyle = 0,
     .within = Within::Result,
     .x = 301,
     .y = 68,
     .width = 185,
     .height = 30,
     .picture = L"PICTURE_CLIPBOARD",
     .pictureSize = {16, 16}},
    // Hidden by the show handler: the length it warns of is long enough.
    {.windowClass = L"STATIC",
     .text = L"",
     .style = SS_ICON | SS_NOTIFY,
     .exStyle = 0,
     .within = Within::Options,
     .x = 134,
     .y = 20,
     .width = 20,
     .height = 20,
     .picture = L"PICTURE_WARNING",
     .pictureSize = {20, 20},
     .hint = L"At least 8 character recommended!"},
    {L"STATIC", L"", kShown | SS_ETCHEDVERT, 0, Within::Options, 156, 14, 2, 94},
    {L"BUTTON", L" Options ", kShown | BS_GROUPBOX | WS_CLIPSIBLINGS, 0, Within::Client, 5, 5, 525,
     137},
    {L"BUTTON", L" Result ", kShown | BS_GROUPBOX | WS_CLIPSIBLINGS, 0, Within::Client, 5, 147, 525,
     141},
};

// The group boxes' places on the client area.
constexpr POINT kOptions{5, 5};
constexpr POINT kResult{5, 147};
constexpr int kGroupBoxFrame = 2;
constexpr int kCheckSize = 13, kCheckGap = 4, kCheckFocusMargin = 2;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  static HWND focus = nullptr;
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) return DefWindowProcW(window, message, wParam, lParam);
      if (focus == nullptr) focus = GetNextDlgTabItem(window, nullptr, FALSE);
      SetFocus(focus);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

HICON Picture(const wchar_t* name, SIZE size) {
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_ICON, size.cx, size.cy, LR_DEFAULTCOLOR));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS |
                                                     ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.lpszClassName = L"TForm1";
  if (RegisterClassExW(&windowClass) == 0) return 1;

  HMENU help = CreatePopupMenu();
  AppendMenuW(help, MF_STRING, 1000, L"About");
  AppendMenuW(help, MF_STRING, 1001, L"Check for new version");
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"Help");

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer{0, 0, 535, 293};
  AdjustWindowRectEx(&outer, style, TRUE, 0);
  const int outerWidth = outer.right - outer.left, outerHeight = outer.bottom - outer.top;
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  HWND form = CreateWindowExW(0, L"TForm1", L"Password Generator version " PG_FLOOR_VERSION, style,
                              work.left + (work.right - work.left - outerWidth) / 2,
                              work.top + (work.bottom - work.top - outerHeight) / 2, outerWidth,
                              outerHeight, nullptr, bar, instance, nullptr);
  if (form == nullptr) return 1;
  SendMessageW(
      form, WM_SETICON, ICON_SMALL,
      reinterpret_cast<LPARAM>(Picture(
          L"PICTURE_PADLOCK", SIZE{GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)})));
  SendMessageW(
      form, WM_SETICON, ICON_BIG,
      reinterpret_cast<LPARAM>(Picture(
          L"PICTURE_PADLOCK", SIZE{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)})));
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);

  HDC dc = GetDC(form);
  const HGDIOBJ oldFont = SelectObject(dc, font);
  TEXTMETRICW textMetrics{};
  GetTextMetricsW(dc, &textMetrics);
  const int line = textMetrics.tmHeight;
  int id = 2000;
  for (const Control& c : kControls) {
    POINT origin{0, 0};
    if (c.within != Within::Client) {
      const POINT box = c.within == Within::Options ? kOptions : kResult;
      origin = POINT{box.x + kGroupBoxFrame, box.y + line};
    }
    int width = c.width, height = c.height;
    if (c.fit != Fit::None) {
      SIZE extent{0, 0};
      GetTextExtentPoint32W(dc, c.text, lstrlenW(c.text), &extent);
      if (c.fit == Fit::Label) {
        width = extent.cx;
        height = line;
      } else if (c.fit == Fit::CheckBox) {
        width = kCheckSize + kCheckGap + extent.cx + kCheckFocusMargin;
        height = MulDiv(10, line, 8);
      } else {
        width = kCheckSize + kCheckFocusMargin;
        height = MulDiv(10, line, 8);
      }
    }
    HWND made = CreateWindowExW(
        c.exStyle, c.windowClass, c.text, WS_CHILD | c.style, origin.x + c.x, origin.y + c.y, width,
        height, form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
    if (made == nullptr) return 1;
    SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (c.checked) SendMessageW(made, BM_SETCHECK, BST_CHECKED, 0);
    if (c.picture != nullptr) {
      HICON picture = Picture(c.picture, c.pictureSize);
      if ((c.style & SS_ICON) == SS_ICON && lstrcmpW(c.windowClass, L"STATIC") == 0)
        SendMessageW(made, STM_SETICON, reinterpret_cast<WPARAM>(picture), 0);
      else
        SendMessageW(made, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(picture));
    }
    if (c.arrows) {
      HWND arrows =
          CreateWindowExW(0, UPDOWN_CLASSW, nullptr,
                          WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_HOTTRACK, 0,
                          0, 0, 0, form, nullptr, instance, nullptr);
      SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(made), 0);
      SendMessageW(arrows, UDM_SETRANGE32, static_cast<WPARAM>(-0x3FFFFFFF), 0x3FFFFFFF);
      UDACCEL accel{0, 1};
      SendMessageW(arrows, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
      SendMessageW(arrows, UDM_SETPOS32, 0, 15);
      if (c.disabled) EnableWindow(arrows, FALSE);
    }
    if (c.disabled) EnableWindow(made, FALSE);
    if (c.hint != nullptr) {
      HWND tip =
          CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                          WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, instance, nullptr);
      TTTOOLINFOW tool{};
      tool.cbSize = TTTOOLINFOW_V2_SIZE;
      tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      tool.hwnd = form;
      tool.uId = reinterpret_cast<UINT_PTR>(made);
      tool.lpszText = const_cast<wchar_t*>(c.hint);
      SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
      SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 500);
      SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, 2500 + 200 * lstrlenW(c.hint));
      SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 400);
    }
  }
  SelectObject(dc, oldFont);
  ReleaseDC(form, dc);
  ShowWindow(form, SW_SHOW);
  UpdateWindow(form);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(form, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
