#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/form_description.h"
#include "toolkit/vocabulary.h"
#include "toolkit/window_frame.h"

// The one plan of a form: everything that is decided about its window, made
// from the description once, for every face. A face measures what only it
// can (text in its font, its style's group-box caption) through FaceMetrics,
// then puts on screen exactly what the plan says: which controls, where,
// in which order, which names which, and how the window is framed.

struct PlanPoint {
  int32_t x = 0, y = 0;
  bool operator==(const PlanPoint&) const = default;
};

struct PlanRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PlanRect&) const = default;
};

// What a face measures in its own font and style.
class FaceMetrics {
 public:
  virtual ~FaceMetrics() = default;
  // The size the control needs for its text alone, as it would draw it: a
  // label's text, a check box's box with its caption, one line of an edit.
  virtual form_description::Size NaturalSize(const form_description::Widget& control) const = 0;
  // Where the contents of this group box begin, from its top-left corner:
  // below its caption, inside its frame.
  virtual PlanPoint GroupBoxContentsOrigin(const form_description::Widget& groupBox) const = 0;
};

struct PlannedControl {
  const form_description::Widget* widget = nullptr;
  vocabulary::Kind kind = vocabulary::Kind::Label;
  // In the client area, left to right as designed; DrawnPlace mirrors it.
  PlanRect place;
  // The group box it stands in (an index into FormPlan::controls), or -1.
  int container = -1;
  // Its place in the Tab order, or -1 when Tab does not stop at it.
  int tabIndex = -1;
  // The control a label names (its buddy), or -1.
  int names = -1;
  // The control this one lends its hint to as that control's accessible
  // description (a warning sign beside an edit), or -1.
  int describes = -1;
  // An edit with an accessible name but no label of its own: screen readers
  // that name an edit after the label before it need one of no size there.
  bool nameLabelBefore = false;
  // An edit in a form that reads right to left: what it holds (a password,
  // the characters given for one) reads left to right, as it is typed and
  // as it is copied.
  bool keepsLeftToRight = false;
};

struct PlannedMenu {
  const form_description::Widget* widget = nullptr;
  // Each entry's action, or nullptr for a separator.
  std::vector<const form_description::Action*> entries;
};

struct FormPlan {
  WindowFrame frame;
  // Where the description puts the window, for a frame that is not centred.
  std::optional<PlanPoint> designedTopLeft;
  // The client area below the menu bar, which the face adds.
  form_description::Size client;
  bool rightToLeft = false;
  // In the order a face makes them, which is their z-order: the tab stops,
  // each after the labels that name it, then the controls Tab passes by,
  // then the group boxes beneath all of them.
  std::vector<PlannedControl> controls;
  // Indices into controls, in the order Tab follows.
  std::vector<int> tabOrder;
  const form_description::Widget* menuBar = nullptr;
  std::vector<PlannedMenu> menus;
};

// The plan points into the description, which must outlive it. Throws
// std::runtime_error naming what the description asks that cannot be
// planned: a buddy, tab stop or described control that is no control of the
// form, a menu entry that is no action.
FormPlan PlanForm(const form_description::FormDescription& description, const FaceMetrics& metrics,
                  bool rightToLeft = false);

// Where the control is drawn in the client area: its place, mirrored across
// the client area when the form reads right to left.
PlanRect DrawnPlace(const FormPlan& plan, const PlannedControl& control);

// The same, relative to the container it stands in (a face that nests
// controls in their group boxes places them so).
PlanRect DrawnPlaceInContainer(const FormPlan& plan, const PlannedControl& control);

// The index of the control of that name, or -1.
int FindPlanned(const FormPlan& plan, const std::string& name);
