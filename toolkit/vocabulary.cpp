/*
 * Describes in constant tables what a form description may contain, and answers lookups over them.
 * Property, event and child lists are gathered class by class into kClasses; a caller finds a
 * class by its written name or its kind, then asks that entry for a property, an event or a
 * permitted child, and checks a choice's text with Admits. The property and event lists hold
 * enumerators, so lookups by text compare through PropertyName and EventName. The tables are never
 * changed, which lets lookups hand out pointers into them.
 */
#include "toolkit/vocabulary.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace vocabulary {
namespace {

using V = ValueKind;
using P = Prop;

// Leaves choices empty, so Admits accepts whatever the text says, the empty string included.
constexpr Property Translatable(Prop name) {
  return {.name = name, .kind = V::Text, .translatable = true};
}
// The span refers to the caller's array without copying it, so that array must outlive the
// Property; the ones passed below are namespace-scope constants. An empty array would switch the
// check off, since Admits reads it as no restriction.
constexpr Property Choice(Prop name, std::span<const std::string_view> choices, bool set = false) {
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

// These shared entries are copied into the lists of the classes that honour them, so a change here
// reaches every list that names the constant.
constexpr Property kGeometry{P::Geometry, V::Rect};
constexpr Property kEnabled{P::Enabled, V::Bool};
constexpr Property kHint = Translatable(P::ToolTip);
constexpr Property kAccessibleName = Translatable(P::AccessibleName);
// A label, check box or edit sizes itself to its text and font unless this
// says false.
constexpr Property kAutoSize{P::AutoSize, V::Bool};
constexpr Property kText = Translatable(P::Text);
constexpr Property kTitle = Translatable(P::Title);

constexpr Property kFormProperties[] = {
    kGeometry,
    Translatable(P::WindowTitle),
    {P::WindowIcon, V::Picture},
    Choice(P::BorderStyle, kBorderStyles),
    Choice(P::BorderIcons, kBorderIcons, /*set=*/true),
    Choice(P::Position, kPositions),
};
constexpr Property kClientAreaProperties[] = {kGeometry};
// Zero is within the range and a negative extent is not. The upper bound leaves room for sums:
// three extents of 16777215 make 50331645, far below INT32_MAX.
constexpr Property kBoxLayoutProperties[] = {
    {P::Spacing, V::Number, 0, kMaxExtent},      {P::LeftMargin, V::Number, 0, kMaxExtent},
    {P::TopMargin, V::Number, 0, kMaxExtent},    {P::RightMargin, V::Number, 0, kMaxExtent},
    {P::BottomMargin, V::Number, 0, kMaxExtent},
};
// Without kAutoSize in this list, looking up "AutoSize" on a group box gives nullptr, while on a
// label it succeeds.
constexpr Property kGroupBoxProperties[] = {
    kGeometry,
    kTitle,
    kEnabled,
    kHint,
    kAccessibleName,
    {P::SizePolicy, V::SizePolicy},
    {P::MinimumSize, V::Size},
    {P::MaximumSize, V::Size},
};
// Buddy refers to another control by name, as in Qt, so it is plain Text and is not marked for
// translation.
constexpr Property kLabelProperties[] = {
    kGeometry, kText, kEnabled, kHint, kAccessibleName, kAutoSize, {P::Buddy, V::Text},
};
constexpr Property kCheckBoxProperties[] = {
    kGeometry, kText, kEnabled, kHint, kAccessibleName, kAutoSize, {P::Checked, V::Bool},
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
    {P::MinValue, V::Number},
    {P::MaxValue, V::Number},
    {P::Increment, V::Number, 1, INT32_MAX},
    {P::Value, V::Number},
};
constexpr Property kImageProperties[] = {
    kGeometry,
    kEnabled,
    kHint,
    kAccessibleName,
    {P::PictureFile, V::Text},
    {P::Pixmap, V::Picture},
    // Names the control that a shown picture describes to screen readers.
    {P::AccessibleDescriptionFor, V::Text},
};
constexpr Property kBevelProperties[] = {
    kGeometry,
    Choice(P::Shape, kBevelShapes),
    Choice(P::Style, kBevelStyles),
};
constexpr Property kBitBtnProperties[] = {
    kGeometry,
    kText,
    kEnabled,
    kHint,
    kAccessibleName,
    {P::Icon, V::Picture},
    {P::IconSize, V::Size},
    {P::Glyph, V::Picture},
    // Never a default button whatever this says: Enter in an edit presses
    // nothing.
    {P::AutoDefault, V::Bool},
};
constexpr Property kMainMenuProperties[] = {kGeometry};
// A drop-down carries its caption as title and a menu entry as text, as QMenu and QAction do. The
// two cannot be swapped, because a lookup searches just the one class's list.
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
// GroupBox is itself a control, so group boxes may nest. BoxLayout appears in none of the child
// lists: a layout is allowed through holdsLayout, which ClientArea alone sets.
constexpr Kind kControls[] = {Kind::GroupBox, Kind::Label, Kind::CheckBox, Kind::Edit,
                              Kind::SpinEdit, Kind::Image, Kind::Bevel,    Kind::BitBtn};
constexpr Kind kMenuBarChildren[] = {Kind::Menu};

// The entries own nothing: their spans view the arrays above, which live as long as the program. A
// new Kind needs a row here, or ClassOf throws for it. Names and kinds must stay unique, since the
// lookups stop at the first match and would never reach a second row.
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

// The one table of property names. Where the Qt face sets a property of its
// own object, it sets it by this name.
std::string_view PropertyName(Prop property) {
  // There is no default case, so a compiler that checks switches over enums can point out an
  // enumerator without a name. At run time such a value falls through to the throw.
  switch (property) {
    case Prop::Geometry:
      return "geometry";
    case Prop::Enabled:
      return "enabled";
    case Prop::ToolTip:
      return "toolTip";
    case Prop::AccessibleName:
      return "accessibleName";
    case Prop::AutoSize:
      return "AutoSize";
    case Prop::Text:
      return "text";
    case Prop::Title:
      return "title";
    case Prop::WindowTitle:
      return "windowTitle";
    case Prop::WindowIcon:
      return "windowIcon";
    case Prop::BorderStyle:
      return "BorderStyle";
    case Prop::BorderIcons:
      return "BorderIcons";
    case Prop::Position:
      return "Position";
    case Prop::Spacing:
      return "spacing";
    case Prop::LeftMargin:
      return "leftMargin";
    case Prop::TopMargin:
      return "topMargin";
    case Prop::RightMargin:
      return "rightMargin";
    case Prop::BottomMargin:
      return "bottomMargin";
    case Prop::SizePolicy:
      return "sizePolicy";
    case Prop::MinimumSize:
      return "minimumSize";
    case Prop::MaximumSize:
      return "maximumSize";
    case Prop::Buddy:
      return "buddy";
    case Prop::Checked:
      return "checked";
    case Prop::MinValue:
      return "MinValue";
    case Prop::MaxValue:
      return "MaxValue";
    case Prop::Increment:
      return "Increment";
    case Prop::Value:
      return "Value";
    case Prop::PictureFile:
      return "PictureFile";
    case Prop::Pixmap:
      return "pixmap";
    case Prop::AccessibleDescriptionFor:
      return "accessibleDescriptionFor";
    case Prop::Shape:
      return "Shape";
    case Prop::Style:
      return "Style";
    case Prop::Icon:
      return "icon";
    case Prop::IconSize:
      return "iconSize";
    case Prop::Glyph:
      return "Glyph";
    case Prop::AutoDefault:
      return "autoDefault";
  }
  throw std::logic_error("a property without a name");
}

// The comparison is exact, case included: "AutoSize" can match but "autoSize" cannot. The returned
// pointer leads into the static array behind the span, not into this Class, so it stays valid even
// if the Class was a copy.
const Property* Class::FindProperty(std::string_view property) const {
  const auto found = std::find_if(properties.begin(), properties.end(), [&](const Property& p) {
    return PropertyName(p.name) == property;
  });
  return found == properties.end() ? nullptr : &*found;
}

// For callers that already hold a Prop: the same scan without going through the written names.
const Property* Class::FindProperty(Prop property) const {
  const auto found = std::find_if(properties.begin(), properties.end(),
                                  [&](const Property& p) { return p.name == property; });
  return found == properties.end() ? nullptr : &*found;
}

// The parentheses and parameter types belong to the name, so FindEvent matches "clicked()" but not
// "clicked".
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
  // A single choice is compared untrimmed, so " bsBox" is refused, whereas the items of a set lose
  // their surrounding blanks first.
  if (!set) return admitted(value);
  const std::vector<std::string_view> items = SetItems(value);
  // One unknown item refuses the whole set. An empty set passes, because all_of holds for no
  // items, and a repeated item passes too.
  return std::all_of(items.begin(), items.end(), admitted);
}

// Split by hand: a string stream would link the C++ library's locales and
// streams into the program and set them up in every start.
std::vector<std::string_view> SetItems(std::string_view list) {
  // The items are views into the caller's text, so that text must outlive the returned vector.
  std::vector<std::string_view> items;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    // The last item has no comma, and emptying the list then ends the loop. Each other pass drops
    // at least the comma, so the loop always finishes.
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    const std::size_t first = item.find_first_not_of(' ');
    // Skips items that are empty or all blanks, as in "a,,b" or after a trailing comma. For "
    // biMinimize", first is 1 and the last non-blank is at 10, so 10 characters are kept. Only the
    // space character is trimmed; a tab stays in the item.
    if (first != std::string_view::npos)
      items.push_back(item.substr(first, item.find_last_not_of(' ') - first + 1));
  }
  return items;
}

std::optional<Event> Class::FindEvent(std::string_view event) const {
  // Searches this class's events alone, so "toggled(bool)" is found for a check box but not for a
  // button, although EventName knows it.
  for (const Event raised : events)
    if (EventName(raised) == event) return raised;
  return std::nullopt;
}

bool Class::Holds(Kind child) const {
  // Answers for direct children only: a form does not hold a Label, though its client area does.
  return std::find(children.begin(), children.end(), child) != children.end();
}

std::span<const Class> Classes() {
  return kClasses;
}

// The name comes from the description and may be unknown, so the caller must test for nullptr
// before using the result.
const Class* FindClass(std::string_view name) {
  for (const Class& c : kClasses)
    if (c.name == name) return &c;
  return nullptr;
}

// Here the kind comes from code rather than from a description, so a missing row is a programming
// error and throws instead of returning a null result.
const Class& ClassOf(Kind kind) {
  for (const Class& c : kClasses)
    if (c.kind == kind) return c;
  throw std::logic_error("a component kind without a class");
}

}  // namespace vocabulary
