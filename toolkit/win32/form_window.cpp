#include "toolkit/win32/form_window.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include "toolkit/application.h"
#include "toolkit/box_layout.h"
#include "toolkit/control_order.h"
#include "toolkit/form.h"
#include "toolkit/hint_timing.h"
#include "toolkit/win32/accessible_name.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/pictures.h"
#include "toolkit/win32/spin_edit.h"

namespace fd = form_description;

namespace {

FormWindow* activeForm = nullptr;

// The events each kind of component raises, by their names in a description.
const std::map<std::string, std::set<std::string>> kEvents = {
    {"QMainWindow", {"OnShow()", "OnActivate()"}},
    {"QCheckBox", {"toggled(bool)", "clicked()"}},
    {"QPushButton", {"clicked()"}},
    {"TBitBtn", {"clicked()"}},
    {"TSpinEdit", {"OnChange()"}},
    {"QAction", {"triggered()"}},
};

// Menu commands are numbered from here, controls from kFirstControl; both
// stay clear of IDOK and IDCANCEL, which the dialog keys send.
constexpr UINT kFirstCommand = 1000;
constexpr int kFirstControl = 2000;

// The gap between a check box's box and its caption, and the box's size.
constexpr int kCheckGap = 4;
constexpr int kCheckSize = 13;

std::string Text(const fd::Properties& properties, const char* name) {
  return fd::Get<std::string>(properties, name).value_or(std::string());
}

bool Has(const std::string& list, const char* item) {
  return list.find(item) != std::string::npos;
}

RECT Rect(int x, int y, int width, int height) {
  return RECT{x, y, x + width, y + height};
}

// A control and where it goes on the form's client area.
struct Placed {
  const fd::Widget* widget;
  RECT place;
};

// Places the client area's own children by their geometry, and the items of
// its vertical box layout by the layout; a group box's children go relative
// to its contents, which begin at `contentsOrigin`.
void PlaceClientArea(const fd::Widget& area, SIZE client, POINT contentsOrigin,
                     std::vector<Placed>& controls, std::vector<Placed>& groupBoxes) {
  // A group box placed by its geometry holds controls of its own, as one in
  // the layout does.
  auto placeChildren = [&](auto& self, const fd::Widget& parent, POINT origin) -> void {
    for (const fd::Widget& child : parent.children) {
      const fd::Rect g = fd::Get<fd::Rect>(child.properties, "geometry").value_or(fd::Rect{});
      const RECT place = Rect(origin.x + g.x, origin.y + g.y, g.width, g.height);
      if (child.className != "QGroupBox") {
        controls.push_back({&child, place});
        continue;
      }
      groupBoxes.push_back({&child, place});
      self(self, child, POINT{place.left + contentsOrigin.x, place.top + contentsOrigin.y});
    }
  };
  placeChildren(placeChildren, area, POINT{0, 0});
  for (const fd::Layout& layout : area.layouts) {
    auto number = [&](const char* name) {
      return fd::Get<int32_t>(layout.properties, name).value_or(0);
    };
    std::vector<BoxLayoutItem> items;
    for (const fd::Widget& item : layout.items) {
      const auto policy = fd::Get<fd::SizePolicy>(item.properties, "sizePolicy");
      const auto minimum = fd::Get<fd::Size>(item.properties, "minimumSize");
      const auto maximum = fd::Get<fd::Size>(item.properties, "maximumSize");
      BoxLayoutItem boxItem;
      if (policy && policy->vertical == "Fixed" && minimum && maximum &&
          minimum->height == maximum->height)
        boxItem.fixedHeight = minimum->height;
      items.push_back(boxItem);
    }
    const BoxMargins margins{number("leftMargin"), number("topMargin"), number("rightMargin"),
                             number("bottomMargin")};
    const std::vector<BoxRect> rects =
        LayOutVertically(client.cx, client.cy, margins, number("spacing"), items);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const fd::Widget& item = layout.items[i];
      const BoxRect& r = rects[i];
      const RECT place = Rect(r.x, r.y, r.width, r.height);
      if (item.className == "QGroupBox") {
        groupBoxes.push_back({&item, place});
        placeChildren(placeChildren, item, POINT{r.x + contentsOrigin.x, r.y + contentsOrigin.y});
      } else {
        controls.push_back({&item, place});
      }
    }
  }
}

// Labels and check boxes take the room their text needs in the form's font.
void FitToText(std::vector<Placed>& controls, HDC dc, int textHeight) {
  for (Placed& p : controls) {
    const std::string& kind = p.widget->className;
    if (kind != "QLabel" && kind != "QCheckBox") continue;
    const std::wstring text = Wide(Text(p.widget->properties, "text"));
    SIZE extent{0, 0};
    if (!text.empty())
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    if (kind == "QLabel") {
      p.place.right = p.place.left + extent.cx;
      p.place.bottom = p.place.top + textHeight;
    } else {
      // A captionless box is its square only: the caption it carries for
      // screen readers stays out of sight.
      p.place.right = p.place.left + kCheckSize + (text.empty() ? 2 : kCheckGap + extent.cx + 2);
    }
  }
}

}  // namespace

FormWindow::FormWindow(TForm* form) : form_(form) {}

FormWindow::~FormWindow() {
  if (activeForm == this) activeForm = nullptr;
  closing_ = true;
  if (window_ != nullptr) DestroyWindow(window_);
  for (HWND hint : hints_) DestroyWindow(hint);
  if (font_ != nullptr) DeleteObject(font_);
  if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
  if (largeIcon_ != nullptr) DestroyIcon(largeIcon_);
}

FormWindow* FormWindow::Active() {
  return activeForm;
}

void FormWindow::CreateEmpty() {
  CreateWindowHandle(fd::Widget{}, SIZE{0, 0}, false);
}

void FormWindow::CreateWindowHandle(const fd::Widget& root, SIZE client, bool withMenu) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  className_ = Wide(form_->ClassName());
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.lpszClassName = className_.c_str();
  // A second form of the same class finds it registered already.
  RegisterClassExW(&windowClass);

  borderStyle_ = fd::Get<std::string>(root.properties, "BorderStyle").value_or(borderStyle_);
  borderIcons_ = fd::Get<std::string>(root.properties, "BorderIcons").value_or(borderIcons_);
  position_ = fd::Get<std::string>(root.properties, "Position").value_or(position_);
  DWORD style = WS_OVERLAPPED | WS_CAPTION;
  if (borderStyle_ != "bsSingle") style |= WS_THICKFRAME;
  if (Has(borderIcons_, "biSystemMenu")) style |= WS_SYSMENU;
  if (Has(borderIcons_, "biMinimize")) style |= WS_MINIMIZEBOX;
  if (Has(borderIcons_, "biMaximize")) style |= WS_MAXIMIZEBOX;
  RECT outer = Rect(0, 0, client.cx, client.cy);
  AdjustWindowRectEx(&outer, style, withMenu ? TRUE : FALSE, 0);
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
  if (const auto geometry = fd::Get<fd::Rect>(root.properties, "geometry")) {
    x = geometry->x;
    y = geometry->y;
  }
  window_ = CreateWindowExW(
      0, className_.c_str(), Wide(Text(root.properties, "windowTitle")).c_str(), style, x, y,
      outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, this);
  if (window_ == nullptr)
    throw std::runtime_error("the window of class " + form_->ClassName() +
                             " could not be made: error " + std::to_string(GetLastError()));
  const std::string icon = Text(root.properties, "windowIcon");
  smallIcon_ =
      LoadPicture(icon, SIZE{GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)}, false);
  largeIcon_ =
      LoadPicture(icon, SIZE{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)}, false);
  if (smallIcon_ != nullptr)
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
  if (largeIcon_ != nullptr)
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon_));
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  font_ = CreateFontIndirectW(&metrics.lfMessageFont);
}

void FormWindow::Build(const fd::FormDescription& description) {
  const fd::Widget& root = description.root;
  const fd::Widget* clientArea = nullptr;
  const fd::Widget* menuBar = nullptr;
  for (const fd::Widget& child : root.children) {
    if (child.className == "QMenuBar")
      menuBar = &child;
    else if (child.className == "QWidget" && clientArea == nullptr)
      clientArea = &child;
  }
  SIZE client{0, 0};
  if (clientArea != nullptr) {
    const fd::Rect area =
        fd::Get<fd::Rect>(clientArea->properties, "geometry").value_or(fd::Rect{});
    client = SIZE{area.width, area.height};
  }
  CreateWindowHandle(root, client, menuBar != nullptr);
  if (menuBar != nullptr) BuildMenu(description, *menuBar);

  // Where a group box's contents begin: below its caption, inside its frame.
  HDC dc = GetDC(window_);
  const HGDIOBJ oldFont = SelectObject(dc, font_);
  TEXTMETRICW textMetrics{};
  GetTextMetricsW(dc, &textMetrics);
  const POINT contentsOrigin{2, static_cast<LONG>(textMetrics.tmHeight)};

  std::vector<Placed> placed;
  std::vector<Placed> groupBoxes;
  if (clientArea != nullptr)
    PlaceClientArea(*clientArea, client, contentsOrigin, placed, groupBoxes);
  FitToText(placed, dc, textMetrics.tmHeight);
  SelectObject(dc, oldFont);
  ReleaseDC(window_, dc);

  std::map<const fd::Widget*, RECT> places;
  std::vector<const fd::Widget*> controls;
  for (const Placed& p : placed) {
    places[p.widget] = p.place;
    controls.push_back(p.widget);
  }
  for (const OrderedControl& control : ControlOrder(controls, description.tabStops)) {
    const RECT place = places[control.widget];
    if (control.nameLabelBefore) {
      // Screen readers name an edit after the label before it; this one has
      // nothing to show, so it takes no room.
      HWND label = CreateWindowExW(
          0, L"STATIC", Wide(Text(control.widget->properties, "accessibleName")).c_str(),
          WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, place.left, place.top, 0, 0, window_,
          nullptr, GetModuleHandleW(nullptr), nullptr);
      SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    CreateControl(*control.widget, place);
  }
  // Last, beneath the controls they frame.
  for (const Placed& p : groupBoxes) CreateControl(*p.widget, p.place);
  BindEvents(description.connections, root.name);
}

HWND FormWindow::CreateControl(const fd::Widget& widget, RECT place) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const std::string& kind = widget.className;
  const fd::Properties& properties = widget.properties;
  auto face = std::make_unique<TFaceObject>();
  TFaceObject* raw = face.get();
  raw->className = kind;
  const int id = kFirstControl + static_cast<int>(controls_.size());
  auto make = [&](const wchar_t* windowClass, DWORD style, DWORD exStyle,
                  const std::wstring& text) {
    return CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                           place.left, place.top, place.right - place.left,
                           place.bottom - place.top, window_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  };
  std::unique_ptr<TComponent> component;
  const std::wstring text = Wide(Text(properties, "text"));
  if (kind == "QGroupBox") {
    raw->window =
        make(L"BUTTON", BS_GROUPBOX | WS_CLIPSIBLINGS, 0, Wide(Text(properties, "title")));
    component = std::make_unique<TGroupBox>(widget.name, face.release());
  } else if (kind == "QLabel") {
    raw->window = make(L"STATIC", SS_LEFT | SS_NOPREFIX, 0, text);
    component = std::make_unique<TLabel>(widget.name, face.release());
  } else if (kind == "QCheckBox") {
    // A box without a caption carries its accessible name as its text, which
    // is what screen readers read of a check box.
    const std::wstring caption = text.empty() ? Wide(Text(properties, "accessibleName")) : text;
    raw->window = make(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, caption);
    if (fd::Get<bool>(properties, "checked").value_or(false))
      SendMessageW(raw->window, BM_SETCHECK, BST_CHECKED, 0);
    component = std::make_unique<TCheckBox>(widget.name, face.release());
  } else if (kind == "QLineEdit") {
    raw->window = make(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, text);
    component = std::make_unique<TEdit>(widget.name, face.release());
  } else if (kind == "TSpinEdit") {
    CreateSpinEdit(raw, window_, place, id);
    // Bounds before the value, as the description means them.
    raw->spin.SetIncrement(fd::Get<int32_t>(properties, "Increment").value_or(1));
    raw->spin.SetMinValue(fd::Get<int32_t>(properties, "MinValue").value_or(0));
    raw->spin.SetMaxValue(fd::Get<int32_t>(properties, "MaxValue").value_or(100));
    const std::optional<int32_t> shown =
        raw->spin.SetValue(fd::Get<int32_t>(properties, "Value").value_or(0));
    // No handler is bound yet: this raises nothing.
    if (shown) RewriteSpinEdit(raw, *shown);
    controls_[raw->upDown] = raw;
    component = std::make_unique<TSpinEdit>(widget.name, face.release());
  } else if (kind == "TImage") {
    raw->window = make(L"STATIC", SS_ICON | SS_NOTIFY, 0, L"");
    // At its own size, as large as the box allows.
    raw->icon = LoadPicture(Text(properties, "PictureFile"),
                            SIZE{place.right - place.left, place.bottom - place.top}, true);
    if (raw->icon != nullptr)
      SendMessageW(raw->window, STM_SETICON, reinterpret_cast<WPARAM>(raw->icon), 0);
    component = std::make_unique<TImage>(widget.name, face.release());
  } else if (kind == "TBevel") {
    const std::string shape = Text(properties, "Shape");
    RECT line = place;
    DWORD style = SS_ETCHEDFRAME;
    if (shape == "bsLeftLine" || shape == "bsRightLine") {
      if (shape == "bsRightLine") line.left = line.right - 2;
      line.right = line.left + 2;
      style = SS_ETCHEDVERT;
    } else if (shape == "bsTopLine" || shape == "bsBottomLine") {
      if (shape == "bsBottomLine") line.top = line.bottom - 2;
      line.bottom = line.top + 2;
      style = SS_ETCHEDHORZ;
    }
    place = line;
    raw->window = make(L"STATIC", style, 0, L"");
    component = std::make_unique<TBevel>(widget.name, face.release());
  } else if (kind == "TBitBtn" || kind == "QPushButton") {
    // Never a default button: Enter in an edit presses nothing.
    raw->window = make(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, text);
    const fd::Size iconSize = fd::Get<fd::Size>(properties, "iconSize").value_or(fd::Size{16, 16});
    raw->icon = LoadPicture(Text(properties, "icon"), SIZE{iconSize.width, iconSize.height}, false);
    if (raw->icon != nullptr)
      SendMessageW(raw->window, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(raw->icon));
    component = std::make_unique<TBitBtn>(widget.name, face.release());
  } else {
    throw std::runtime_error("form description of class " + form_->ClassName() +
                             " could not be read: no control of class " + kind);
  }
  SendMessageW(raw->window, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (!fd::Get<bool>(properties, "enabled").value_or(true)) {
    EnableWindow(raw->window, FALSE);
    if (raw->upDown != nullptr) EnableWindow(raw->upDown, FALSE);
  }
  // The label before an edit names it by the Windows convention; the
  // property services say it once more, to readers that ask them.
  const std::string accessibleName = Text(properties, "accessibleName");
  if (!accessibleName.empty() && kind != "TImage") SetAccessibleName(raw->window, accessibleName);
  const std::string hint = Text(properties, "toolTip");
  if (!hint.empty()) AddHint(raw->window, hint);
  controls_[raw->window] = raw;
  form_->InsertComponent(std::move(component));
  return raw->window;
}

void FormWindow::BuildMenu(const fd::FormDescription& description, const fd::Widget& menuBar) {
  HMENU bar = ::CreateMenu();
  auto barFace = new TFaceObject;
  barFace->menu = bar;
  barFace->className = menuBar.className;
  form_->InsertComponent(std::make_unique<TMainMenu>(menuBar.name, barFace));
  UINT next = kFirstCommand;
  auto addActions = [&](HMENU menu, const fd::Widget& owner) {
    for (const std::string& name : owner.addedActions) {
      if (name == "separator") {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        continue;
      }
      const auto action = std::find_if(description.actions.begin(), description.actions.end(),
                                       [&](const fd::Action& a) { return a.name == name; });
      if (action == description.actions.end()) continue;
      auto face = new TFaceObject;
      face->menu = menu;
      face->command = next++;
      face->className = "QAction";
      AppendMenuW(menu, MF_STRING, face->command, Wide(Text(action->properties, "text")).c_str());
      commands_[face->command] = face;
      form_->InsertComponent(std::make_unique<TMenuItem>(name, face));
    }
  };
  for (const std::string& name : menuBar.addedActions) {
    const auto sub = std::find_if(menuBar.children.begin(), menuBar.children.end(),
                                  [&](const fd::Widget& w) { return w.name == name; });
    if (sub == menuBar.children.end()) continue;
    HMENU popup = CreatePopupMenu();
    addActions(popup, *sub);
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                Wide(Text(sub->properties, "title")).c_str());
    auto face = new TFaceObject;
    face->menu = popup;
    face->className = sub->className;
    form_->InsertComponent(std::make_unique<TMenuItem>(name, face));
  }
  SetMenu(window_, bar);
}

void FormWindow::AddHint(HWND control, const std::string& text) {
  // One tip window per control: how long a hint stays depends on its text.
  HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  std::wstring wide = Wide(text);
  TTTOOLINFOW tool{};
  // The size every comctl32 since 4.70 knows.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = wide.data();
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, kHintPauseMs);
  SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, HintDisplayTime(text));
  SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 400);
  hints_.push_back(tip);
}

void FormWindow::BindEvents(const std::vector<fd::Connection>& connections,
                            const std::string& rootName) {
  for (const fd::Connection& c : connections) {
    const std::string described =
        "event binding " + c.sender + " " + c.signal + " -> " + c.receiver + " " + c.slot;
    TComponent* sender = c.sender == rootName ? form_ : form_->FindComponent(c.sender);
    if (sender == nullptr || c.receiver != rootName)
      throw std::runtime_error(described + ": no such component");
    TFaceObject* face = sender->Face();
    const std::string kind = sender == form_ ? "QMainWindow" : face->className;
    const auto events = kEvents.find(kind);
    if (events == kEvents.end() || !events->second.count(c.signal))
      throw std::runtime_error(described + ": no such event");
    const TNotifyEvent* handler = c.slot.size() > 2 && c.slot.ends_with("()")
                                      ? form_->MethodAddress(c.slot.substr(0, c.slot.size() - 2))
                                      : nullptr;
    if (handler == nullptr) throw std::runtime_error(described + ": no such handler");
    // Handlers take the sender only; the event's own arguments are not passed.
    face->events[c.signal].push_back([call = *handler, sender] { call(sender); });
  }
}

void FormWindow::Show() {
  if (!placed_) {
    placed_ = true;
    if (position_ == "poScreenCenter") {
      RECT work{};
      SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
      RECT outer{};
      GetWindowRect(window_, &outer);
      const int width = outer.right - outer.left, height = outer.bottom - outer.top;
      SetWindowPos(window_, nullptr, work.left + (work.right - work.left - width) / 2,
                   work.top + (work.bottom - work.top - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
}

LRESULT CALLBACK FormWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<FormWindow*>(create->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // Nothing a handler throws may unwind through Windows' frames.
  try {
    return self->Dispatch(message, wParam, lParam);
  } catch (...) {
    ReportException(std::current_exception());
    return 0;
  }
}

LRESULT FormWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  TFaceObject* own = form_->Face();
  const HWND window = window_;
  switch (message) {
    case WM_COMMAND:
      if (!closing_) Command(wParam, lParam);
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (!closing_ && header->code == UDN_DELTAPOS) {
        const auto found = controls_.find(header->hwndFrom);
        if (found != controls_.end())
          return SpinEditStepped(found->second, *reinterpret_cast<const NMUPDOWN*>(lParam));
      }
      break;
    }
    case WM_SHOWWINDOW:
      // Shown by the program, not restored from minimised.
      if (wParam != FALSE && lParam == 0) RaiseEvent(own, "OnShow()");
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus)) focus_ = focus;
        break;
      }
      if (activeForm != this) {
        activeForm = this;
        RaiseEvent(own, "OnActivate()");
      }
      if (focus_ == nullptr || !IsWindow(focus_))
        focus_ = GetNextDlgTabItem(window_, nullptr, FALSE);
      if (focus_ != nullptr && HIWORD(wParam) == 0) SetFocus(focus_);
      return 0;
    case WM_CLOSE:
      closing_ = true;
      break;
    case WM_DESTROY:
      closing_ = true;
      if (Application != nullptr && Application->MainForm() == form_) PostQuitMessage(0);
      break;
    case WM_NCDESTROY:
      window_ = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void FormWindow::Command(WPARAM wParam, LPARAM lParam) {
  if (lParam == 0) {
    const auto found = commands_.find(LOWORD(wParam));
    if (found != commands_.end()) RaiseEvent(found->second, "triggered()");
    return;
  }
  const auto found = controls_.find(reinterpret_cast<HWND>(lParam));
  if (found == controls_.end()) return;
  TFaceObject* face = found->second;
  const UINT code = HIWORD(wParam);
  if (face->className == "TSpinEdit" && code == EN_CHANGE) {
    SpinEditTextChanged(face);
  } else if (face->className == "QLineEdit" && code == EN_CHANGE) {
    DropCutHalf(face->window);
  } else if (face->className == "QCheckBox" && code == BN_CLICKED) {
    RaiseEvent(face, "toggled(bool)");
    RaiseEvent(face, "clicked()");
  } else if ((face->className == "TBitBtn" || face->className == "QPushButton") &&
             code == BN_CLICKED) {
    RaiseEvent(face, "clicked()");
  }
}
