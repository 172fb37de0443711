#include "toolkit/win32/form_builder.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/quoted.h"
#include "toolkit/form.h"
#include "toolkit/hint_timing.h"
#include "toolkit/vocabulary.h"
#include "toolkit/win32/accessible_annotations.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/handles.h"
#include "toolkit/win32/pictures.h"
#include "toolkit/win32/spin_edit.h"

namespace fd = form_description;

namespace {

// Menu commands are numbered from here, controls from kFirstControl; both
// stay clear of IDOK and IDCANCEL, which the dialog keys send.
constexpr UINT kFirstCommand = 1000;
constexpr int kFirstControl = 2000;

// A check box's box, the gap between it and its caption, and the room its
// focus rectangle takes beyond the caption.
constexpr int kCheckSize = 13;
constexpr int kCheckGap = 4;
constexpr int kCheckFocusMargin = 2;

// A group box's etched frame is two pixels wide (shadow and highlight); its
// contents begin inside the frame, below the caption's line of text.
constexpr int kGroupBoxFrame = 2;

// An etched line is two pixels across, as the group box's frame.
constexpr int kBevelLine = 2;

// A button's picture where the description gives no iconSize: the small icon,
// as Qt's styles size it too.
constexpr fd::Size kDefaultIconSize{16, 16};

// A long hint wraps at this width instead of running across the screen.
constexpr int kHintMaxWidth = 400;

using vocabulary::Kind;
using vocabulary::Prop;

// A name from the description as a message shows it.
std::string Shown(std::string_view name) {
  return platform::Quoted(name, platform::kNameShown);
}

std::string Text(const fd::Properties& properties, Prop name) {
  return fd::Get<std::string>(properties, name).value_or(std::string());
}

RECT Rect(const PlanRect& r) {
  return RECT{r.x, r.y, r.x + r.width, r.y + r.height};
}

// Where one control is made: its description, its place on the form and the
// face object that will stand behind its component.
struct ControlSite {
  const fd::Widget& widget;
  RECT place;
  Win32Object& face;
  HWND form;
  int id;
  bool keepsLeftToRight;
  // The form reads right to left, and so does this control's text: a
  // mirrored form lays its controls out mirrored but leaves their text's
  // reading order to each.
  bool readsRightToLeft;

  std::string Text(Prop name) const { return ::Text(widget.properties, name); }

  HWND Make(const wchar_t* windowClass, DWORD style, DWORD exStyle,
            const std::wstring& text) const {
    const HWND made = CreateWindowExW(
        exStyle | (readsRightToLeft ? WS_EX_RTLREADING : 0), windowClass, text.c_str(),
        WS_CHILD | WS_VISIBLE | style, place.left, place.top, place.right - place.left,
        place.bottom - place.top, form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        GetModuleHandleW(nullptr), nullptr);
    if (made == nullptr)
      throw std::runtime_error("the control " + Shown(widget.name) + " could not be made: error " +
                               std::to_string(GetLastError()));
    return made;
  }
};

void RaiseClicked(Win32Object& face, UINT code) {
  if (code == BN_CLICKED) RaiseEvent(&face, vocabulary::Event::Clicked);
}

void RaiseToggled(Win32Object& face, UINT code) {
  if (code != BN_CLICKED) return;
  RaiseEvent(&face, vocabulary::Event::Toggled);
  RaiseEvent(&face, vocabulary::Event::Clicked);
}

void FollowSpinEditText(Win32Object& face, UINT code) {
  if (code == EN_CHANGE) SpinEditTextChanged(&face);
}

void KeepWholeCharacters(Win32Object& face, UINT code) {
  if (code == EN_CHANGE) DropCutHalf(face.window);
}

void CreateGroupBox(ControlSite& site) {
  site.face.window =
      site.Make(L"BUTTON", BS_GROUPBOX | WS_CLIPSIBLINGS, 0, Wide(site.Text(Prop::Title)));
}

void CreateLabel(ControlSite& site) {
  site.face.window = site.Make(L"STATIC", SS_LEFT | SS_NOPREFIX, 0, Wide(site.Text(Prop::Text)));
}

void CreateCheckBox(ControlSite& site) {
  // A box without a caption carries its accessible name as its text, which
  // is what screen readers read of a check box.
  const std::string text = site.Text(Prop::Text);
  const std::string caption = text.empty() ? site.Text(Prop::AccessibleName) : text;
  site.face.window = site.Make(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, Wide(caption));
  if (fd::Get<bool>(site.widget.properties, Prop::Checked).value_or(false))
    SendMessageW(site.face.window, BM_SETCHECK, BST_CHECKED, 0);
  site.face.onCommand = RaiseToggled;
}

void CreateEdit(ControlSite& site) {
  site.face.window = site.Make(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
                               Wide(site.Text(Prop::Text)));
  // The edit gives up the right-to-left layout it inherited.
  if (site.keepsLeftToRight) {
    const LONG_PTR exStyle = GetWindowLongPtrW(site.face.window, GWL_EXSTYLE);
    SetWindowLongPtrW(site.face.window, GWL_EXSTYLE,
                      exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYOUTRTL | WS_EX_RTLREADING |
                                                       WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR));
  }
  site.face.onCommand = KeepWholeCharacters;
}

void CreateSpinEditControl(ControlSite& site) {
  Win32Object* face = &site.face;
  CreateSpinEdit(face, site.form, site.place, site.id, Shown(site.widget.name));
  const fd::Properties& properties = site.widget.properties;
  // What the description leaves out stays as the rules start, as on every
  // face. Bounds before the value, as the description means them.
  const SpinEditRules start;
  face->spin.SetIncrement(
      fd::Get<int32_t>(properties, Prop::Increment).value_or(start.Increment()));
  face->spin.SetMinValue(fd::Get<int32_t>(properties, Prop::MinValue).value_or(start.MinValue()));
  face->spin.SetMaxValue(fd::Get<int32_t>(properties, Prop::MaxValue).value_or(start.MaxValue()));
  // No handler is bound yet: this raises nothing.
  if (const std::optional<int32_t> shown =
          face->spin.SetValue(fd::Get<int32_t>(properties, Prop::Value).value_or(start.Value())))
    RewriteSpinEdit(face, *shown);
  face->onCommand = FollowSpinEditText;
}

void CreateImage(ControlSite& site) {
  site.face.window = site.Make(L"STATIC", SS_ICON | SS_NOTIFY, 0, L"");
  // At its own size, as large as the box allows.
  // The file, as the description's last word, over the picture.
  const std::string file = site.Text(Prop::PictureFile);
  site.face.icon = LoadPicture(
      file.empty() ? site.Text(Prop::Pixmap) : file,
      SIZE{site.place.right - site.place.left, site.place.bottom - site.place.top}, true);
  site.face.icon = ShownAsDrawn(std::move(site.face.icon));
  if (site.face.icon)
    SendMessageW(site.face.window, STM_SETICON, reinterpret_cast<WPARAM>(site.face.icon.get()), 0);
}

// A raised bevel is light before dark, the reverse of the system's etched
// statics, and drawn here.
void DrawRaisedBevel(const std::string& shape, const DRAWITEMSTRUCT& item) {
  RECT r = item.rcItem;
  if (shape == "bsBox") {
    DrawEdge(item.hDC, &r, BDR_RAISEDINNER, BF_RECT);
    return;
  }
  UINT sides = BF_RECT;
  if (shape == "bsLeftLine" || shape == "bsRightLine") sides = BF_LEFT;
  if (shape == "bsTopLine" || shape == "bsBottomLine") sides = BF_TOP;
  DrawEdge(item.hDC, &r, EDGE_BUMP, sides);
}

void CreateBevel(ControlSite& site) {
  const std::string shape = site.Text(Prop::Shape);
  const bool raised = site.Text(Prop::Style) == "bsRaised";
  RECT& line = site.place;
  DWORD style = SS_ETCHEDFRAME;
  if (shape == "bsLeftLine" || shape == "bsRightLine") {
    if (shape == "bsRightLine") line.left = line.right - kBevelLine;
    line.right = line.left + kBevelLine;
    style = SS_ETCHEDVERT;
  } else if (shape == "bsTopLine" || shape == "bsBottomLine") {
    if (shape == "bsBottomLine") line.top = line.bottom - kBevelLine;
    line.bottom = line.top + kBevelLine;
    style = SS_ETCHEDHORZ;
  }
  if (raised) {
    style = SS_OWNERDRAW;
    site.face.draw = [shape](const DRAWITEMSTRUCT& item) { DrawRaisedBevel(shape, item); };
  }
  site.face.window = site.Make(L"STATIC", style, 0, L"");
}

void CreateButton(ControlSite& site) {
  // Never a default button: Enter in an edit presses nothing.
  site.face.window =
      site.Make(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, Wide(site.Text(Prop::Text)));
  const std::string glyph = site.Text(Prop::Glyph);
  if (!glyph.empty()) {
    // A glyph is shown at its own size, as large as the button allows.
    site.face.icon = LoadPicture(
        glyph, SIZE{site.place.right - site.place.left, site.place.bottom - site.place.top}, true);
  } else {
    const fd::Size iconSize =
        fd::Get<fd::Size>(site.widget.properties, Prop::IconSize).value_or(kDefaultIconSize);
    site.face.icon =
        LoadPicture(site.Text(Prop::Icon), SIZE{iconSize.width, iconSize.height}, false);
  }
  site.face.icon = ShownAsDrawn(std::move(site.face.icon));
  if (site.face.icon)
    SendMessageW(site.face.window, BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(site.face.icon.get()));
  site.face.onCommand = RaiseClicked;
}

// One row per kind of control: how its window is made. Which classes are of
// which kind, the component each becomes and the events it raises are the
// core's.
struct ControlKind {
  Kind kind;
  void (*create)(ControlSite& site);
};

const ControlKind kControlKinds[] = {
    {Kind::GroupBox, CreateGroupBox},
    {Kind::Label, CreateLabel},
    {Kind::CheckBox, CreateCheckBox},
    {Kind::Edit, CreateEdit},
    {Kind::SpinEdit, CreateSpinEditControl},
    {Kind::Image, CreateImage},
    {Kind::Bevel, CreateBevel},
    {Kind::BitBtn, CreateButton},
};

class Builder {
 public:
  Builder(TForm& form, HWND window, HFONT font, FormControls& controls)
      : form_(form), window_(window), font_(font), controls_(controls) {}

  void Build(const fd::FormDescription& description, const FormPlan& plan);

 private:
  void CreateControl(const PlannedControl& planned);
  void CreateNameLabel(const fd::Widget& widget, RECT place);
  void LendDescription(const PlannedControl& lender, const PlannedControl& described);
  void BuildMenu(const FormPlan& plan);
  void AddHint(HWND control, const std::string& name, const std::string& text);
  void BindEvents(const std::vector<fd::Connection>& connections);

  TForm& form_;
  HWND window_;
  HFONT font_;
  FormControls& controls_;
  int nextControl_ = kFirstControl;
  bool rightToLeft_ = false;
};

void Builder::Build(const fd::FormDescription& description, const FormPlan& plan) {
  rightToLeft_ = plan.rightToLeft;
  if (plan.menuBar != nullptr) BuildMenu(plan);
  for (const PlannedControl& control : plan.controls) {
    const RECT place = Rect(control.place);
    if (control.nameLabelBefore) CreateNameLabel(*control.widget, place);
    CreateControl(control);
  }
  for (const PlannedControl& control : plan.controls)
    if (control.describes >= 0) LendDescription(control, plan.controls[control.describes]);
  BindEvents(description.connections);
}

void Builder::LendDescription(const PlannedControl& lender, const PlannedControl& described) {
  Win32Object* face = FaceOf(form_.FindComponent(lender.widget->name));
  face->describes = FaceOf(form_.FindComponent(described.widget->name))->window;
  face->description = Text(lender.widget->properties, Prop::ToolTip);
  // Made visible unless the description hid it; the form is not shown yet.
  if (GetWindowLongW(face->window, GWL_STYLE) & WS_VISIBLE)
    Annotations().SetDescription(face->describes, face->description);
}

void Builder::CreateNameLabel(const fd::Widget& widget, RECT place) {
  // Screen readers name an edit after the label before it; this one has
  // nothing to show, so it takes no room.
  const HWND label =
      CreateWindowExW(0, L"STATIC", Wide(Text(widget.properties, Prop::AccessibleName)).c_str(),
                      WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, place.left, place.top, 0, 0,
                      window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (label == nullptr)
    throw std::runtime_error("the label naming " + Shown(widget.name) +
                             " could not be made: error " + std::to_string(GetLastError()));
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void Builder::CreateControl(const PlannedControl& planned) {
  const fd::Widget& widget = *planned.widget;
  // The plan's places are left to right; a form laid out right to left
  // mirrors them itself.
  const RECT place = Rect(planned.place);
  const auto kind = std::find_if(std::begin(kControlKinds), std::end(kControlKinds),
                                 [&](const ControlKind& k) { return k.kind == widget.kind; });
  if (kind == std::end(kControlKinds))
    throw std::runtime_error("form description of class " + form_.ClassName() +
                             " could not be read: no control of class " + Shown(widget.className));
  auto face = std::make_unique<Win32Object>();
  ControlSite site{widget,
                   place,
                   *face,
                   window_,
                   nextControl_++,
                   planned.keepsLeftToRight,
                   rightToLeft_ && !planned.keepsLeftToRight};
  kind->create(site);
  const HWND control = face->window;
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (!fd::Get<bool>(widget.properties, Prop::Enabled).value_or(true)) {
    EnableWindow(control, FALSE);
    if (face->upDown != nullptr) EnableWindow(face->upDown, FALSE);
  }
  // The label before an edit names it by the Windows convention; the
  // property services say it once more, to readers that ask them.
  const std::string accessibleName = Text(widget.properties, Prop::AccessibleName);
  if (!accessibleName.empty() && widget.kind != Kind::Image)
    Annotations().SetName(control, accessibleName);
  const std::string hint = Text(widget.properties, Prop::ToolTip);
  if (!hint.empty()) AddHint(control, widget.name, hint);
  // Held by the form before the table points at it, as a menu entry is.
  Win32Object* made = face.get();
  form_.InsertComponent(MakeComponent(kind->kind, widget.name, std::move(face)));
  controls_.byWindow[control] = made;
  if (made->upDown != nullptr) controls_.byWindow[made->upDown] = made;
}

void Builder::BuildMenu(const FormPlan& plan) {
  UniqueMenu bar(::CreateMenu());
  if (!bar)
    throw std::runtime_error("the menu bar could not be made: error " +
                             std::to_string(GetLastError()));
  auto barFace = std::make_unique<Win32Object>();
  barFace->menu = bar.get();
  form_.InsertComponent(MakeComponent(Kind::MainMenu, plan.menuBar->name, std::move(barFace)));
  UINT next = kFirstCommand;
  auto addActions = [&](HMENU menu, const PlannedMenu& owner) {
    for (const fd::Action* action : owner.entries) {
      if (action == nullptr) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        continue;
      }
      auto face = std::make_unique<Win32Object>();
      face->menu = menu;
      face->command = next++;
      if (!AppendMenuW(menu, MF_STRING, face->command,
                       Wide(Text(action->properties, Prop::Text)).c_str()))
        throw std::runtime_error("the menu entry " + Shown(action->name) +
                                 " could not be made: error " + std::to_string(GetLastError()));
      // The form holds the component before the table points at it: a
      // second entry of the name is refused there, never left dangling here.
      Win32Object* entry = face.get();
      form_.InsertComponent(MakeComponent(Kind::MenuItem, action->name, std::move(face)));
      controls_.byCommand[entry->command] = entry;
    }
  };
  for (const PlannedMenu& planned : plan.menus) {
    const std::string& name = planned.widget->name;
    UniqueMenu popup(CreatePopupMenu());
    if (!popup)
      throw std::runtime_error("the menu " + Shown(name) + " could not be made: error " +
                               std::to_string(GetLastError()));
    addActions(popup.get(), planned);
    auto face = std::make_unique<Win32Object>();
    face->menu = popup.get();
    if (!AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup.get()),
                     Wide(Text(planned.widget->properties, Prop::Title)).c_str()))
      throw std::runtime_error("the menu " + Shown(name) + " could not be added: error " +
                               std::to_string(GetLastError()));
    // The bar owns it now.
    popup.release();
    form_.InsertComponent(MakeComponent(Kind::Menu, name, std::move(face)));
  }
  if (!SetMenu(window_, bar.get()))
    throw std::runtime_error("the menu bar could not be set: error " +
                             std::to_string(GetLastError()));
  // The window owns it now, and destroys it with itself.
  bar.release();
}

void Builder::AddHint(HWND control, const std::string& name, const std::string& text) {
  // One tip window per control: how long a hint stays depends on its text.
  // The form's window owns it, and Windows destroys it with the form.
  HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  if (tip == nullptr)
    throw std::runtime_error("the hint of " + Shown(name) + " could not be made: error " +
                             std::to_string(GetLastError()));
  std::wstring wide = Wide(text);
  TTTOOLINFOW tool{};
  // The size every comctl32 since 4.70 knows.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = wide.data();
  if (!SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)))
    throw std::runtime_error("the hint of " + Shown(name) + " could not be added");
  SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, kHintPauseMs);
  SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, HintDisplayTime(text));
  SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, kHintMaxWidth);
}

void Builder::BindEvents(const std::vector<fd::Connection>& connections) {
  for (TEventBinding& binding : form_.EventBindings(connections)) {
    // Handlers take the sender only; the event's own arguments are not passed.
    FaceOf(binding.sender)
        ->events[binding.event]
        .push_back([call = std::move(binding.handler), sender = binding.sender] { call(sender); });
  }
}

}  // namespace

Win32Metrics::Win32Metrics(HFONT font) : dc_(nullptr, font) {
  TEXTMETRICW textMetrics{};
  if (!GetTextMetricsW(dc_.Get(), &textMetrics))
    throw std::runtime_error("the form's font gives no text metrics: error " +
                             std::to_string(GetLastError()));
  textHeight_ = textMetrics.tmHeight;
}

fd::Size Win32Metrics::NaturalSize(const fd::Widget& control) const {
  const std::wstring text = Wide(Text(control.properties, Prop::Text));
  SIZE extent{0, 0};
  if (!text.empty() &&
      !GetTextExtentPoint32W(dc_.Get(), text.c_str(), static_cast<int>(text.size()), &extent))
    throw std::runtime_error("the text of " + Shown(control.name) + " could not be measured");
  // Heights in dialog units, Windows' own measure: a line of text is 8 of
  // them, a check box 10, an edit 14.
  auto dialogUnits = [this](int units) { return MulDiv(units, textHeight_, 8); };
  switch (control.kind) {
    case Kind::CheckBox:
      // A captionless box is its square only: the caption it carries for
      // screen readers stays out of sight.
      return {kCheckSize +
                  (text.empty() ? kCheckFocusMargin : kCheckGap + extent.cx + kCheckFocusMargin),
              dialogUnits(10)};
    case Kind::Edit:
    case Kind::SpinEdit:
      return {extent.cx, dialogUnits(14)};
    default:
      return {extent.cx, textHeight_};
  }
}

PlanPoint Win32Metrics::GroupBoxContentsOrigin(const fd::Widget&) const {
  return {kGroupBoxFrame, textHeight_};
}

void BuildForm(const fd::FormDescription& description, const FormPlan& plan, TForm& form,
               HWND window, HFONT font, FormControls& controls) {
  Builder(form, window, font, controls).Build(description, plan);
}
