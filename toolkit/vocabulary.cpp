#include "toolkit/vocabulary.h"

#include <algorithm>
#include <stdexcept>

namespace vocabulary {
namespace {

using V = ValueKind;

constexpr Property kGeometry{"geometry", V::Rect};
constexpr Property kEnabled{"enabled", V::Bool};
constexpr Property kHint{"toolTip", V::Text};
constexpr Property kAccessibleName{"accessibleName", V::Text};
// A label, check box or edit sizes itself to its text and font unless this
// says false.
constexpr Property kAutoSize{"AutoSize", V::Bool};
constexpr Property kText{"text", V::Text};
constexpr Property kTitle{"title", V::Text};

constexpr Property kFormProperties[] = {
    kGeometry,
    {"windowTitle", V::Text},
    {"windowIcon", V::Picture},
    {"BorderStyle", V::Text},
    {"BorderIcons", V::Text},
    {"Position", V::Text},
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
// Bounds come before Value in a description: each is applied as it is read.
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
    {"Shape", V::Text},
    {"Style", V::Text},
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

constexpr std::string_view kFormEvents[] = {"OnShow()", "OnActivate()"};
constexpr std::string_view kCheckBoxEvents[] = {"toggled(bool)", "clicked()"};
constexpr std::string_view kSpinEditEvents[] = {"OnChange()"};
constexpr std::string_view kButtonEvents[] = {"clicked()"};
constexpr std::string_view kMenuItemEvents[] = {"triggered()"};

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
    {kActionClass, Kind::MenuItem, kMenuItemProperties, kMenuItemEvents},
};

}  // namespace

const Property* Class::FindProperty(std::string_view property) const {
  const auto found = std::find_if(properties.begin(), properties.end(),
                                  [&](const Property& p) { return p.name == property; });
  return found == properties.end() ? nullptr : &*found;
}

bool Class::Raises(std::string_view event) const {
  return std::find(events.begin(), events.end(), event) != events.end();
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
