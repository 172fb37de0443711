#include "toolkit/win32/form_builder.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "toolkit/box_layout.h"
#include "toolkit/control_order.h"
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

std::string Text(const fd::Properties& properties, const char* name) {
  return fd::Get<std::string>(properties, name).value_or(std::string());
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
      if (child.kind != Kind::GroupBox) {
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
      if (item.kind == Kind::GroupBox) {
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
    const Kind kind = p.widget->kind;
    if (kind != Kind::Label && kind != Kind::CheckBox) continue;
    if (!fd::Get<bool>(p.widget->properties, "AutoSize").value_or(true)) continue;
    const std::wstring text = Wide(Text(p.widget->properties, "text"));
    SIZE extent{0, 0};
    if (!text.empty())
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    if (kind == Kind::Label) {
      p.place.right = p.place.left + extent.cx;
      p.place.bottom = p.place.top + textHeight;
    } else {
      // A captionless box is its square only: the caption it carries for
      // screen readers stays out of sight.
      p.place.right =
          p.place.left + kCheckSize +
          (text.empty() ? kCheckFocusMargin : kCheckGap + extent.cx + kCheckFocusMargin);
    }
  }
}

// Where one control is made: its description, its place on the form and the
// face object that will stand behind its component.
struct ControlSite {
  const fd::Widget& widget;
  RECT place;
  TFaceObject& face;
  HWND form;
  int id;

  std::string Text(const char* name) const { return ::Text(widget.properties, name); }

  HWND Make(const wchar_t* windowClass, DWORD style, DWORD exStyle,
            const std::wstring& text) const {
    const HWND made = CreateWindowExW(
        exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top,
        place.right - place.left, place.bottom - place.top, form,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (made == nullptr)
      throw std::runtime_error("the control " + widget.name + " could not be made: error " +
                               std::to_string(GetLastError()));
    return made;
  }
};

void RaiseClicked(TFaceObject& face, UINT code) {
  if (code == BN_CLICKED) RaiseEvent(&face, vocabulary::Event::Clicked);
}

void RaiseToggled(TFaceObject& face, UINT code) {
  if (code != BN_CLICKED) return;
  RaiseEvent(&face, vocabulary::Event::Toggled);
  RaiseEvent(&face, vocabulary::Event::Clicked);
}

void FollowSpinEditText(TFaceObject& face, UINT code) {
  if (code == EN_CHANGE) SpinEditTextChanged(&face);
}

void KeepWholeCharacters(TFaceObject& face, UINT code) {
  if (code == EN_CHANGE) DropCutHalf(face.window);
}

void CreateGroupBox(ControlSite& site) {
  site.face.window =
      site.Make(L"BUTTON", BS_GROUPBOX | WS_CLIPSIBLINGS, 0, Wide(site.Text("title")));
}

void CreateLabel(ControlSite& site) {
  site.face.window = site.Make(L"STATIC", SS_LEFT | SS_NOPREFIX, 0, Wide(site.Text("text")));
}

void CreateCheckBox(ControlSite& site) {
  // A box without a caption carries its accessible name as its text, which
  // is what screen readers read of a check box.
  const std::string text = site.Text("text");
  const std::string caption = text.empty() ? site.Text("accessibleName") : text;
  site.face.window = site.Make(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, Wide(caption));
  if (fd::Get<bool>(site.widget.properties, "checked").value_or(false))
    SendMessageW(site.face.window, BM_SETCHECK, BST_CHECKED, 0);
  site.face.onCommand = RaiseToggled;
}

void CreateEdit(ControlSite& site) {
  site.face.window =
      site.Make(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, Wide(site.Text("text")));
  // A password, or the characters given for one, reads left to right as it
  // is typed and copied, also where the form is mirrored: the edit gives up
  // the layout it inherited.
  if (MirroredLayout() != 0) {
    const LONG_PTR exStyle = GetWindowLongPtrW(site.face.window, GWL_EXSTYLE);
    SetWindowLongPtrW(site.face.window, GWL_EXSTYLE,
                      exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYOUTRTL | WS_EX_RTLREADING |
                                                       WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR));
  }
  site.face.onCommand = KeepWholeCharacters;
}

void CreateSpinEditControl(ControlSite& site) {
  TFaceObject* face = &site.face;
  CreateSpinEdit(face, site.form, site.place, site.id);
  const fd::Properties& properties = site.widget.properties;
  // What the description leaves out stays as the rules start, as on every
  // face. Bounds before the value, as the description means them.
  const SpinEditRules start;
  face->spin.SetIncrement(fd::Get<int32_t>(properties, "Increment").value_or(start.Increment()));
  face->spin.SetMinValue(fd::Get<int32_t>(properties, "MinValue").value_or(start.MinValue()));
  face->spin.SetMaxValue(fd::Get<int32_t>(properties, "MaxValue").value_or(start.MaxValue()));
  // No handler is bound yet: this raises nothing.
  if (const std::optional<int32_t> shown =
          face->spin.SetValue(fd::Get<int32_t>(properties, "Value").value_or(start.Value())))
    RewriteSpinEdit(face, *shown);
  face->onCommand = FollowSpinEditText;
}

void CreateImage(ControlSite& site) {
  site.face.window = site.Make(L"STATIC", SS_ICON | SS_NOTIFY, 0, L"");
  // At its own size, as large as the box allows.
  // The file, as the description's last word, over the picture.
  const std::string file = site.Text("PictureFile");
  site.face.icon.reset(LoadPicture(
      file.empty() ? site.Text("pixmap") : file,
      SIZE{site.place.right - site.place.left, site.place.bottom - site.place.top}, true));
  site.face.icon.reset(ShownAsDrawn(site.face.icon.release()));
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
  const std::string shape = site.Text("Shape");
  const bool raised = site.Text("Style") == "bsRaised";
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
  site.face.window = site.Make(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, Wide(site.Text("text")));
  const std::string glyph = site.Text("Glyph");
  if (!glyph.empty()) {
    // A glyph is shown at its own size, as large as the button allows.
    site.face.icon.reset(LoadPicture(
        glyph, SIZE{site.place.right - site.place.left, site.place.bottom - site.place.top}, true));
  } else {
    const fd::Size iconSize =
        fd::Get<fd::Size>(site.widget.properties, "iconSize").value_or(kDefaultIconSize);
    site.face.icon.reset(
        LoadPicture(site.Text("icon"), SIZE{iconSize.width, iconSize.height}, false));
  }
  site.face.icon.reset(ShownAsDrawn(site.face.icon.release()));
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

  void Build(const fd::FormDescription& description, const FormFrame& frame);

 private:
  void CreateControl(const fd::Widget& widget, RECT place);
  void CreateNameLabel(const fd::Widget& widget, RECT place);
  void LendDescription(const fd::Widget& widget);
  void BuildMenu(const fd::FormDescription& description, const fd::Widget& menuBar);
  void AddHint(HWND control, const std::string& text);
  void BindEvents(const std::vector<fd::Connection>& connections);

  TForm& form_;
  HWND window_;
  HFONT font_;
  FormControls& controls_;
  int nextControl_ = kFirstControl;
};

void Builder::Build(const fd::FormDescription& description, const FormFrame& frame) {
  if (frame.menuBar != nullptr) BuildMenu(description, *frame.menuBar);

  HDC dc = GetDC(window_);
  if (dc == nullptr) throw std::runtime_error("the form's window gives no device context");
  const HGDIOBJ oldFont = SelectObject(dc, font_);
  TEXTMETRICW textMetrics{};
  GetTextMetricsW(dc, &textMetrics);
  const POINT contentsOrigin{kGroupBoxFrame, static_cast<LONG>(textMetrics.tmHeight)};
  std::vector<Placed> placed;
  std::vector<Placed> groupBoxes;
  if (frame.clientArea != nullptr)
    PlaceClientArea(*frame.clientArea, frame.client, contentsOrigin, placed, groupBoxes);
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
    if (control.nameLabelBefore) CreateNameLabel(*control.widget, place);
    CreateControl(*control.widget, place);
  }
  // Last, beneath the controls they frame.
  for (const Placed& p : groupBoxes) CreateControl(*p.widget, p.place);
  for (const Placed& p : placed) LendDescription(*p.widget);
  BindEvents(description.connections);
}

void Builder::LendDescription(const fd::Widget& widget) {
  const std::string target = Text(widget.properties, "accessibleDescriptionFor");
  if (target.empty()) return;
  const TComponent* described = form_.FindComponent(target);
  if (described == nullptr || described->Face()->window == nullptr)
    throw std::runtime_error("form description of class " + form_.ClassName() + ": " + widget.name +
                             " describes " + target + ", which is no control");
  TFaceObject* face = form_.FindComponent(widget.name)->Face();
  face->describes = described->Face()->window;
  face->description = Text(widget.properties, "toolTip");
  // Made visible unless the description hid it; the form is not shown yet.
  if (GetWindowLongW(face->window, GWL_STYLE) & WS_VISIBLE)
    Annotations().SetDescription(face->describes, face->description);
}

void Builder::CreateNameLabel(const fd::Widget& widget, RECT place) {
  // Screen readers name an edit after the label before it; this one has
  // nothing to show, so it takes no room.
  const HWND label =
      CreateWindowExW(0, L"STATIC", Wide(Text(widget.properties, "accessibleName")).c_str(),
                      WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, place.left, place.top, 0, 0,
                      window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (label == nullptr)
    throw std::runtime_error("the label naming " + widget.name + " could not be made: error " +
                             std::to_string(GetLastError()));
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void Builder::CreateControl(const fd::Widget& widget, RECT place) {
  const auto kind = std::find_if(std::begin(kControlKinds), std::end(kControlKinds),
                                 [&](const ControlKind& k) { return k.kind == widget.kind; });
  if (kind == std::end(kControlKinds))
    throw std::runtime_error("form description of class " + form_.ClassName() +
                             " could not be read: no control of class " + widget.className);
  auto face = std::make_unique<TFaceObject>();
  ControlSite site{widget, place, *face, window_, nextControl_++};
  kind->create(site);
  const HWND control = face->window;
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (!fd::Get<bool>(widget.properties, "enabled").value_or(true)) {
    EnableWindow(control, FALSE);
    if (face->upDown != nullptr) EnableWindow(face->upDown, FALSE);
  }
  // The label before an edit names it by the Windows convention; the
  // property services say it once more, to readers that ask them.
  const std::string accessibleName = Text(widget.properties, "accessibleName");
  if (!accessibleName.empty() && widget.kind != Kind::Image)
    Annotations().SetName(control, accessibleName);
  const std::string hint = Text(widget.properties, "toolTip");
  if (!hint.empty()) AddHint(control, hint);
  // Held by the form before the table points at it, as a menu entry is.
  TFaceObject* made = face.get();
  form_.InsertComponent(MakeComponent(kind->kind, widget.name, face.release()));
  controls_.byWindow[control] = made;
  if (made->upDown != nullptr) controls_.byWindow[made->upDown] = made;
}

void Builder::BuildMenu(const fd::FormDescription& description, const fd::Widget& menuBar) {
  UniqueMenu bar(::CreateMenu());
  if (!bar)
    throw std::runtime_error("the menu bar could not be made: error " +
                             std::to_string(GetLastError()));
  auto barFace = std::make_unique<TFaceObject>();
  barFace->menu = bar.get();
  form_.InsertComponent(MakeComponent(Kind::MainMenu, menuBar.name, barFace.release()));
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
      auto face = std::make_unique<TFaceObject>();
      face->menu = menu;
      face->command = next++;
      if (!AppendMenuW(menu, MF_STRING, face->command,
                       Wide(Text(action->properties, "text")).c_str()))
        throw std::runtime_error("the menu entry " + name + " could not be made: error " +
                                 std::to_string(GetLastError()));
      // The form holds the component before the table points at it: a
      // second entry of the name is refused there, never left dangling here.
      TFaceObject* entry = face.get();
      form_.InsertComponent(MakeComponent(Kind::MenuItem, name, face.release()));
      controls_.byCommand[entry->command] = entry;
    }
  };
  for (const std::string& name : menuBar.addedActions) {
    const auto sub = std::find_if(menuBar.children.begin(), menuBar.children.end(),
                                  [&](const fd::Widget& w) { return w.name == name; });
    if (sub == menuBar.children.end()) continue;
    UniqueMenu popup(CreatePopupMenu());
    if (!popup)
      throw std::runtime_error("the menu " + name + " could not be made: error " +
                               std::to_string(GetLastError()));
    addActions(popup.get(), *sub);
    auto face = std::make_unique<TFaceObject>();
    face->menu = popup.get();
    if (!AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup.get()),
                     Wide(Text(sub->properties, "title")).c_str()))
      throw std::runtime_error("the menu " + name + " could not be added: error " +
                               std::to_string(GetLastError()));
    // The bar owns it now.
    popup.release();
    form_.InsertComponent(MakeComponent(Kind::Menu, name, face.release()));
  }
  if (!SetMenu(window_, bar.get()))
    throw std::runtime_error("the menu bar could not be set: error " +
                             std::to_string(GetLastError()));
  // The window owns it now, and destroys it with itself.
  bar.release();
}

void Builder::AddHint(HWND control, const std::string& text) {
  // One tip window per control: how long a hint stays depends on its text.
  // The form's window owns it, and Windows destroys it with the form.
  HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  if (tip == nullptr)
    throw std::runtime_error("a hint could not be made: error " + std::to_string(GetLastError()));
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
  SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, kHintMaxWidth);
}

void Builder::BindEvents(const std::vector<fd::Connection>& connections) {
  for (TEventBinding& binding : form_.EventBindings(connections)) {
    // Handlers take the sender only; the event's own arguments are not passed.
    binding.sender->Face()->events[binding.event].push_back(
        [call = std::move(binding.handler), sender = binding.sender] { call(sender); });
  }
}

}  // namespace

FormFrame FrameOf(const fd::FormDescription& description) {
  FormFrame frame;
  for (const fd::Widget& child : description.root.children) {
    if (child.kind == Kind::MainMenu)
      frame.menuBar = &child;
    else if (child.kind == Kind::ClientArea && frame.clientArea == nullptr)
      frame.clientArea = &child;
  }
  if (frame.clientArea != nullptr) {
    const fd::Rect area =
        fd::Get<fd::Rect>(frame.clientArea->properties, "geometry").value_or(fd::Rect{});
    frame.client = SIZE{area.width, area.height};
  }
  return frame;
}

void BuildForm(const fd::FormDescription& description, const FormFrame& frame, TForm& form,
               HWND window, HFONT font, FormControls& controls) {
  Builder(form, window, font, controls).Build(description, frame);
}
