#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The closed set of what a form description may ask for: every class, the
// component kind it becomes, the properties a face honours and the events it
// can raise. The reader refuses anything outside it, so both faces build
// from the same set and neither drops part of a description in silence.
namespace vocabulary {

// What a class becomes in a form.
enum class Kind {
  Form,        // the window itself (the description's root)
  ClientArea,  // the area below the menu bar; no component
  BoxLayout,   // stacks its items top to bottom; no component
  GroupBox,
  Label,
  CheckBox,
  Edit,
  SpinEdit,
  Image,
  Bevel,
  BitBtn,
  MainMenu,
  Menu,      // a drop-down of a menu bar: a TMenuItem
  MenuItem,  // an <action>: a TMenuItem
};

// What a component can raise, each bound by the description's connections to
// a handler of the form.
enum class Event {
  Show,       // the form: shown by the program
  Activate,   // the form: became the application's active form
  Toggled,    // a check box: its state changed
  Clicked,    // a check box or button: pressed
  Change,     // a spin edit: its value changed
  Triggered,  // a menu entry: chosen
};

// The event as the description writes it, which is Qt's signal: "toggled(bool)".
std::string_view EventName(Event event);

// A property a description may set. After the reader, code names a property
// only by this; its name as written is the vocabulary's alone.
enum class Prop {
  Geometry,
  Enabled,
  ToolTip,
  AccessibleName,
  AutoSize,
  Text,
  Title,
  WindowTitle,
  WindowIcon,
  BorderStyle,
  BorderIcons,
  Position,
  Spacing,
  LeftMargin,
  TopMargin,
  RightMargin,
  BottomMargin,
  SizePolicy,
  MinimumSize,
  MaximumSize,
  Buddy,
  Checked,
  MinValue,
  MaxValue,
  Increment,
  Value,
  PictureFile,
  Pixmap,
  AccessibleDescriptionFor,
  Shape,
  Style,
  Icon,
  IconSize,
  Glyph,
  AutoDefault,
};

// The property as the description writes it ("toolTip"), which is also the
// name of the Qt property that the Qt face sets, where it sets one.
std::string_view PropertyName(Prop property);

// The shape a property's value must have, as the description writes it.
enum class ValueKind {
  Text,        // <string>, <cstring>, <enum>, <set>
  Bool,        // <bool>
  Number,      // <number>, within [min, max]
  Rect,        // <rect>
  Size,        // <size>
  SizePolicy,  // <sizepolicy>
  Picture,     // <iconset>, <pixmap>: a picture's path
};

// The largest width, height, margin or spacing a window can hold (Qt's own
// QWIDGETSIZE_MAX), and the bound of a position either way. Kept far from
// 2^31 so that sums of a few of them cannot overflow.
inline constexpr int32_t kMaxExtent = 16777215;

struct Property {
  Prop name;
  ValueKind kind;
  int32_t min = INT32_MIN;  // for ValueKind::Number
  int32_t max = INT32_MAX;
  // A text the user reads or hears, which each language translates (as
  // po/form.its gives it to translators); else a name, a path or a choice.
  bool translatable = false;
  // For a choice of ValueKind::Text: the values it may hold, and whether it
  // holds a comma-separated set of them rather than one.
  std::span<const std::string_view> choices = {};
  bool set = false;

  // Whether `value` is one of the choices (or, for a set, a list of them);
  // always true for a property without choices.
  bool Admits(std::string_view value) const;
};

struct Class {
  std::string_view name;  // as the description writes it: "QCheckBox"
  Kind kind;
  std::span<const Property> properties;
  std::span<const Event> events;
  // The kinds of <widget> it may hold, and whether it may hold a <layout>.
  std::span<const Kind> children = {};
  bool holdsLayout = false;

  // The property the description names ("toolTip"), if this class has it.
  const Property* FindProperty(std::string_view property) const;
  const Property* FindProperty(Prop property) const;
  // The event the description names ("toggled(bool)"), if this class raises it.
  std::optional<Event> FindEvent(std::string_view event) const;
  bool Holds(Kind child) const;
};

// The items of a set's value ("biSystemMenu, biMinimize"), without the blanks
// around them; an empty list is no item at all.
std::vector<std::string_view> SetItems(std::string_view list);

// Every class, in one table.
std::span<const Class> Classes();

// nullptr for a class outside the table.
const Class* FindClass(std::string_view name);

// The table's entry of a kind (each kind has one).
const Class& ClassOf(Kind kind);

}  // namespace vocabulary
