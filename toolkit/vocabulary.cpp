#include "toolkit/vocabulary.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace vocabulary {
namespace {

using V = ValueKind;

constexpr Property Translatable(std::string_view name) {
  return {.name = name, .kind = V::Text, .translatable = true};
}
constexpr Property Choice(std::string_view name, std::span<const std::string_view> choices,
                          bool set = false) {
  return {.name = name, .kind = V::Text, .choices = choices, .set = set};
}

// The choices the faces honour; any other is refused, not taken for the
// default.
constexpr std::string_view kBorderStyles[] = {"bsSizeable", "bsSingle"};
constexpr std::string_view kBorderIcons[] = {"biSystemMenu", "biMinimize", "biMaximize"};
constexpr std::string_view kPositions[] = {"poDesigned", "poScreenCenter"};
constexpr std::string_view kBevelShapes[] = {"bsBox",        "bsFrame",    "bsTopLine",
                                             "bsBottomLine", "bsLeftLine", "bsRightLine"};
constexpr std::string_view kBevelStyles[] = {"bsLowered", "bsRaised"};

constexpr Property kGeometry{"geometry", V::Rect};
constexpr Property kEnabled{"enabled", V::Bool};
constexpr Property kHint = Translatable("toolTip");
constexpr Property kAccessibleName = Translatable("accessibleName");
// A label, check box or edit sizes itself to its text and font unless this
// says false.
constexpr Property kAutoSize{"AutoSize", V::Bool};
constexpr Property kText = Translatable("text");
constexpr Property kTitle = Translatable("title");

constexpr Property kFormProperties[] = {
    kGeometry,
    Translatable("windowTitle"),
    {"windowIcon", V::Picture},
    Choice("BorderStyle", kBorderStyles),
    Choice("BorderIcons", kBorderIcons, /*set=*/true),
    Choice("Position", kPositions),
};
constexpr Property kClientAreaProperties[] = {kGeometry};
constexpr Property kBoxLayoutProperties[] = {
    {"spacing", V::Number, 0, kMaxExtent},      {"leftMargin", V::Number, 0, kMaxExtent},
    {"topMargin", V::Number, 0, kMaxExtent},    {"rightMargin", V::Number, 0, kMaxExtent},
    {"bottomMargin", V::Number, 0, kMaxExtent},
};
constexpr Property kGroupBoxProperties[] = {
    kGeometry,
    kTitle,
    kEnabled,
    kHint,
    kAccessibleName,
    {"sizePolicy", V::SizePolicy},
    {"minimumSize", V::Size},
    {"maximumSize", V::Size},
};
constexpr Property kLabelProperties[] = {
    kGeometry, kText, kEnabled, kHint, kAccessibleName, kAutoSize, {"buddy", V::Text},
};
constexpr Property kCheckBoxProperties[] = {
    kGeometry, kText, kEnabled, kHint, kAccessibleName, kAutoSize, {"checked", V::Bool},
};
constexpr Property kEditProperties[] = {
    kGeometry, kText, kEnabled, kHint, kAccessibleName, kAutoSize,
};
// Bounds come before Value: a face applies properties in this table's order,
// whatever the description's, so that the value is held to its own bounds.
constexpr Property kSpinEditProperties[] = {
    kGeometry,
    kEnabled,
    kHint,
    kAccessibleName,
    kAutoSize,
    {"MinValue", V::Number},
    {"MaxValue", V::Number},
    {"Increment", V::Number, 1, INT32_MAX},
    {"Value", V::Number},
};
constexpr Property kImageProperties[] = {
    kGeometry,
    kEnabled,
    kHint,
    kAccessibleName,
    {"PictureFile", V::Text},
    {"pixmap", V::Picture},
    // Names the control that a shown picture describes to screen readers.
    {"accessibleDescriptionFor", V::Text},
};
constexpr Property kBevelProperties[] = {
    kGeometry,
    Choice("Shape", kBevelShapes),
    Choice("Style", kBevelStyles),
};
constexpr Property kBitBtnProperties[] = {
    kGeometry,
    kText,
    kEnabled,
    kHint,
    kAccessibleName,
    {"icon", V::Picture},
    {"iconSize", V::Size},
    {"Glyph", V::Picture},
    // Never a default button whatever this says: Enter in an edit presses
    // nothing.
    {"autoDefault", V::Bool},
};
constexpr Property kMainMenuProperties[] = {kGeometry};
constexpr Property kMenuProperties[] = {kTitle};
constexpr Property kMenuItemProperties[] = {kText};

constexpr Event kFormEvents[] = {Event::Show, Event::Activate};
constexpr Event kCheckBoxEvents[] = {Event::Toggled, Event::Clicked};
constexpr Event kSpinEditEvents[] = {Event::Change};
constexpr Event kButtonEvents[] = {Event::Clicked};
constexpr Event kMenuItemEvents[] = {Event::Triggered};

// The window holds its client area and menu bar; controls sit on the client
// area or in a group box; a menu bar holds drop-downs.
constexpr Kind kFormChildren[] = {Kind::ClientArea, Kind::MainMenu};
constexpr Kind kControls[] = {Kind::GroupBox, Kind::Label, Kind::CheckBox, Kind::Edit,
                              Kind::SpinEdit, Kind::Image, Kind::Bevel,    Kind::BitBtn};
constexpr Kind kMenuBarChildren[] = {Kind::Menu};

const Class kClasses[] = {
    {"QMainWindow", Kind::Form, kFormProperties, kFormEvents, kFormChildren},
    {"QWidget", Kind::ClientArea, kClientAreaProperties, {}, kControls, /*holdsLayout=*/true},
    {"QVBoxLayout", Kind::BoxLayout, kBoxLayoutProperties, {}, kControls},
    {"QGroupBox", Kind::GroupBox, kGroupBoxProperties, {}, kControls},
    {"QLabel", Kind::Label, kLabelProperties, {}},
    {"QCheckBox", Kind::CheckBox, kCheckBoxProperties, kCheckBoxEvents},
    {"QLineEdit", Kind::Edit, kEditProperties, {}},
    {"TSpinEdit", Kind::SpinEdit, kSpinEditProperties, kSpinEditEvents},
    {"TImage", Kind::Image, kImageProperties, {}},
    {"TBevel", Kind::Bevel, kBevelProperties, {}},
    {"TBitBtn", Kind::BitBtn, kBitBtnProperties, kButtonEvents},
    {"QMenuBar", Kind::MainMenu, kMainMenuProperties, {}, kMenuBarChildren},
    {"QMenu", Kind::Menu, kMenuProperties, {}},
    {"QAction", Kind::MenuItem, kMenuItemProperties, kMenuItemEvents},
};

}  // namespace

const Property* Class::FindProperty(std::string_view property) const {
  const auto found = std::find_if(properties.begin(), properties.end(),
                                  [&](const Property& p) { return p.name == property; });
  return found == properties.end() ? nullptr : &*found;
}

std::string_view EventName(Event event) {
  switch (event) {
    case Event::Show:
      return "OnShow()";
    case Event::Activate:
      return "OnActivate()";
    case Event::Toggled:
      return "toggled(bool)";
    case Event::Clicked:
      return "clicked()";
    case Event::Change:
      return "OnChange()";
    case Event::Triggered:
      return "triggered()";
  }
  throw std::logic_error("an event without a name");
}

bool Property::Admits(std::string_view value) const {
  if (choices.empty()) return true;
  auto admitted = [&](std::string_view choice) {
    return std::find(choices.begin(), choices.end(), choice) != choices.end();
  };
  if (!set) return admitted(value);
  const std::vector<std::string_view> items = SetItems(value);
  return std::all_of(items.begin(), items.end(), admitted);
}

// Split by hand: a string stream would link the C++ library's locales and
// streams into the program and set them up in every start.
std::vector<std::string_view> SetItems(std::string_view list) {
  std::vector<std::string_view> items;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    const std::size_t first = item.find_first_not_of(' ');
    if (first != std::string_view::npos)
      items.push_back(item.substr(first, item.find_last_not_of(' ') - first + 1));
  }
  return items;
}

std::optional<Event> Class::FindEvent(std::string_view event) const {
  for (const Event raised : events)
    if (EventName(raised) == event) return raised;
  return std::nullopt;
}

bool Class::Holds(Kind child) const {
  return std::find(children.begin(), children.end(), child) != children.end();
}

std::span<const Class> Classes() {
  return kClasses;
}

const Class* FindClass(std::string_view name) {
  for (const Class& c : kClasses)
    if (c.name == name) return &c;
  return nullptr;
}

const Class& ClassOf(Kind kind) {
  for (const Class& c : kClasses)
    if (c.kind == kind) return c;
  throw std::logic_error("a component kind without a class");
}

}  // namespace vocabulary
