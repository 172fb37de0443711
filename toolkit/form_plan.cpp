/*
 * Turns a form description into a FormPlan in one pass by a short-lived Planner. Menus are
 * resolved first, then widgets of the client area are given absolute rectangles, with group boxes
 * and other controls collected apart. Those two lists are then merged into the final control
 * order, and only after that are links between controls stored as indices into it. Names that
 * cannot be resolved end the planning with an exception. The rectangles stay left to right;
 * mirroring is worked out afterwards, on demand, from the finished plan.
 */
#include "toolkit/form_plan.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

#include "platform/quoted.h"
#include "toolkit/box_layout.h"
#include "toolkit/control_order.h"

namespace fd = form_description;
using vocabulary::Kind;
using vocabulary::Prop;

namespace {

// How much of a name from the description a message shows.
constexpr std::size_t kNameShown = 40;

std::string Shown(const std::string& name) {
  return platform::Quoted(name, kNameShown);
}

// A missing property and an empty one read the same, so callers test only for empty.
std::string Text(const fd::Widget& widget, Prop name) {
  return fd::Get<std::string>(widget.properties, name).value_or(std::string());
}

// Sums are formed in 64 bits and then held to the 32-bit range, since signed overflow would be
// undefined: 2147483647 + 10 gives 2147483647.
int32_t Pinned(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

bool TakesTextSize(Kind kind) {
  return kind == Kind::Label || kind == Kind::CheckBox;
}
bool IsSingleLineEdit(Kind kind) {
  return kind == Kind::Edit || kind == Kind::SpinEdit;
}

// An item the box layout keeps at one height: its policy says Fixed and its
// minimum and maximum agree.
BoxLayoutItem LayoutItem(const fd::Widget& item) {
  BoxLayoutItem boxItem;
  const auto policy = fd::Get<fd::SizePolicy>(item.properties, Prop::SizePolicy);
  const auto minimum = fd::Get<fd::Size>(item.properties, Prop::MinimumSize);
  const auto maximum = fd::Get<fd::Size>(item.properties, Prop::MaximumSize);
  // All four conditions must hold: Fixed with 30 and 30 gives a fixed height of 30, while Fixed
  // with 20 and 30 leaves the field at its default.
  if (policy && policy->vertical == "Fixed" && minimum && maximum &&
      minimum->height == maximum->height)
    boxItem.fixedHeight = minimum->height;
  return boxItem;
}

// Good for one Plan call only: the lists grow as it runs and the plan is moved out at the end.
class Planner {
 public:
  Planner(const fd::FormDescription& description, const FaceMetrics& metrics)
      : description_(description), metrics_(metrics) {}

  FormPlan Plan(bool rightToLeft) {
    const fd::Widget& root = description_.root;
    plan_.frame = WindowFrameOf(root);
    if (const auto geometry = fd::Get<fd::Rect>(root.properties, Prop::Geometry))
      plan_.designedTopLeft = PlanPoint{geometry->x, geometry->y};
    // Must be set before Order, which reads it to decide which edits keep left to right.
    plan_.rightToLeft = rightToLeft;
    // The first main menu and the first client area count; later ones and children of other kinds
    // are passed over.
    for (const fd::Widget& child : root.children) {
      if (child.kind == Kind::MainMenu && plan_.menuBar == nullptr) {
        plan_.menuBar = &child;
        PlanMenus(child);
      } else if (child.kind == Kind::ClientArea && clientArea_ == nullptr) {
        clientArea_ = &child;
      }
    }
    if (clientArea_ != nullptr) PlanClientArea(*clientArea_);
    // Relate stores indices into plan_.controls, so Order must have filled that list and settled
    // its sequence first.
    Order();
    Relate();
    return std::move(plan_);
  }

 private:
  // A widget with its rectangle in client coordinates and the group box directly around it, null
  // when it stands in the client area itself.
  struct Laid {
    const fd::Widget* widget;
    PlanRect place;
    const fd::Widget* container;
  };

  void PlanClientArea(const fd::Widget& area) {
    const fd::Rect geometry =
        fd::Get<fd::Rect>(area.properties, Prop::Geometry).value_or(fd::Rect{});
    // Set before the layouts run, because they share out this width and height.
    plan_.client = fd::Size{geometry.width, geometry.height};
    PlaceChildren(area, PlanPoint{0, 0}, nullptr);
    for (const fd::Layout& layout : area.layouts) {
      auto number = [&](Prop name) {
        return fd::Get<int32_t>(layout.properties, name).value_or(0);
      };
      std::vector<BoxLayoutItem> items;
      for (const fd::Widget& item : layout.items) items.push_back(LayoutItem(item));
      const BoxMargins margins{number(Prop::LeftMargin), number(Prop::TopMargin),
                               number(Prop::RightMargin), number(Prop::BottomMargin)};
      const std::vector<BoxRect> rects = LayOutVertically(plan_.client.width, plan_.client.height,
                                                          margins, number(Prop::Spacing), items);
      // Rectangles are matched to widgets by position, so items, rects and layout.items must keep
      // the same sequence.
      for (std::size_t i = 0; i < items.size(); ++i) {
        const BoxRect& r = rects[i];
        Place(layout.items[i], PlanRect{r.x, r.y, r.width, r.height}, nullptr);
      }
    }
  }

  // A group box's children stand relative to where its contents begin.
  void PlaceChildren(const fd::Widget& parent, PlanPoint origin, const fd::Widget* container) {
    for (const fd::Widget& child : parent.children) {
      // A child without geometry lands at the origin with no size, though FitToText may still give
      // it one.
      const fd::Rect g = fd::Get<fd::Rect>(child.properties, Prop::Geometry).value_or(fd::Rect{});
      Place(child,
            PlanRect{Pinned(int64_t{origin.x} + g.x), Pinned(int64_t{origin.y} + g.y), g.width,
                     g.height},
            container);
    }
  }

  // Files a widget under one of the two lists. A group box keeps its designed size and recurses
  // into its children: a box at (10, 20) whose contents begin at (8, 16) puts a child designed at
  // (5, 4) at (23, 40).
  void Place(const fd::Widget& widget, PlanRect place, const fd::Widget* container) {
    if (widget.kind == Kind::GroupBox) {
      groupBoxes_.push_back({&widget, place, container});
      const PlanPoint contents = metrics_.GroupBoxContentsOrigin(widget);
      PlaceChildren(
          widget,
          PlanPoint{Pinned(int64_t{place.x} + contents.x), Pinned(int64_t{place.y} + contents.y)},
          &widget);
      return;
    }
    FitToText(widget, place);
    controls_.push_back({&widget, place, container});
  }

  // Labels and check boxes take their text's size; a single-line edit takes
  // the height of its one line, so that a larger font is never cut, and
  // keeps the width it was given.
  void FitToText(const fd::Widget& widget, PlanRect& place) const {
    // An absent AutoSize counts as true; only an explicit false keeps the designed size. With it
    // on, an edit designed 120 by 21 whose natural height is 27 becomes 120 by 27.
    if (!fd::Get<bool>(widget.properties, Prop::AutoSize).value_or(true)) return;
    if (TakesTextSize(widget.kind)) {
      const fd::Size natural = metrics_.NaturalSize(widget);
      place.width = natural.width;
      place.height = natural.height;
    } else if (IsSingleLineEdit(widget.kind)) {
      place.height = metrics_.NaturalSize(widget).height;
    }
  }

  void PlanMenus(const fd::Widget& bar) {
    for (const std::string& name : bar.addedActions) {
      const auto sub = std::find_if(bar.children.begin(), bar.children.end(),
                                    [&](const fd::Widget& w) { return w.name == name; });
      if (sub == bar.children.end())
        throw std::runtime_error("the menu bar " + Shown(bar.name) + " holds " + Shown(name) +
                                 ", which is none of its menus");
      PlannedMenu menu{&*sub, {}};
      for (const std::string& entry : sub->addedActions) {
        // Tested before the actions are searched, so a separator needs no action of that name.
        if (entry == "separator") {
          menu.entries.push_back(nullptr);
          continue;
        }
        const auto action = std::find_if(description_.actions.begin(), description_.actions.end(),
                                         [&](const fd::Action& a) { return a.name == entry; });
        if (action == description_.actions.end())
          throw std::runtime_error("the menu " + Shown(sub->name) + " holds " + Shown(entry) +
                                   ", which is no action");
        menu.entries.push_back(&*action);
      }
      plan_.menus.push_back(std::move(menu));
    }
  }

  void Order() {
    // The pointers lead into controls_, which must not grow any more while this map is in use.
    std::map<const fd::Widget*, const Laid*> laid;
    std::vector<const fd::Widget*> widgets;
    for (const Laid& control : controls_) {
      laid[control.widget] = &control;
      widgets.push_back(control.widget);
    }
    // Checked against controls_ alone, so a group box is refused as a tab stop. The last loop
    // relies on this check, as it uses the index it finds without testing for -1.
    for (const std::string& stop : description_.tabStops)
      if (std::none_of(widgets.begin(), widgets.end(),
                       [&](const fd::Widget* w) { return w->name == stop; }))
        throw std::runtime_error("the tab stop " + Shown(stop) + " is no control of the form");
    for (const OrderedControl& ordered : ControlOrder(widgets, description_.tabStops)) {
      const Laid& control = *laid.at(ordered.widget);
      PlannedControl planned;
      planned.widget = control.widget;
      planned.kind = control.widget->kind;
      planned.place = control.place;
      planned.nameLabelBefore = ordered.nameLabelBefore;
      planned.keepsLeftToRight = plan_.rightToLeft && planned.kind == Kind::Edit;
      // Pushed together with the planned control, here and for the group boxes below, so that one
      // index fits both lists.
      containers_.push_back(control.container);
      plan_.controls.push_back(planned);
    }
    // Place files a box before it visits the children, so an outer box comes ahead of the boxes
    // inside it.
    for (const Laid& box : groupBoxes_) {
      PlannedControl planned;
      planned.widget = box.widget;
      planned.kind = Kind::GroupBox;
      planned.place = box.place;
      containers_.push_back(box.container);
      plan_.controls.push_back(planned);
    }
    // Has to wait until the group boxes are appended, since they follow the controls and have no
    // index before that.
    for (std::size_t i = 0; i < plan_.controls.size(); ++i)
      if (containers_[i] != nullptr)
        plan_.controls[i].container = FindPlanned(plan_, containers_[i]->name);
    for (const std::string& stop : description_.tabStops) {
      const int index = FindPlanned(plan_, stop);
      // A stop listed twice keeps its first position: A, B, A gives A index 0, B index 1 and a Tab
      // order of two entries.
      if (plan_.controls[index].tabIndex >= 0) continue;
      plan_.controls[index].tabIndex = static_cast<int>(plan_.tabOrder.size());
      plan_.tabOrder.push_back(index);
    }
  }

  // Which control names which, and which lends its hint to which.
  void Relate() {
    for (PlannedControl& control : plan_.controls) {
      const fd::Widget& widget = *control.widget;
      if (control.kind == Kind::Label) {
        const std::string buddy = Text(widget, Prop::Buddy);
        if (!buddy.empty()) control.names = Related(widget, "names", buddy);
      }
      const std::string described = Text(widget, Prop::AccessibleDescriptionFor);
      if (!described.empty()) control.describes = Related(widget, "describes", described);
    }
  }

  // Group boxes are in the plan too, so finding the name is not enough: a label or hint pointing
  // at one is refused like an unknown name.
  int Related(const fd::Widget& widget, const char* relation, const std::string& name) const {
    const int index = FindPlanned(plan_, name);
    if (index < 0 || plan_.controls[index].kind == Kind::GroupBox)
      throw std::runtime_error(Shown(widget.name) + " " + relation + " " + Shown(name) +
                               ", which is no control of the form");
    return index;
  }

  const fd::FormDescription& description_;
  const FaceMetrics& metrics_;
  FormPlan plan_;
  const fd::Widget* clientArea_ = nullptr;
  std::vector<Laid> controls_;
  std::vector<Laid> groupBoxes_;
  // Runs parallel to plan_.controls: the group box around each entry, or null.
  std::vector<const fd::Widget*> containers_;
};

}  // namespace

FormPlan PlanForm(const fd::FormDescription& description, const FaceMetrics& metrics,
                  bool rightToLeft) {
  return Planner(description, metrics).Plan(rightToLeft);
}

// With a client width of 400, a control at x 10 and 90 wide is drawn at 300 when mirrored; y and
// the size never change.
PlanRect DrawnPlace(const FormPlan& plan, const PlannedControl& control) {
  PlanRect drawn = control.place;
  if (plan.rightToLeft)
    drawn.x = Pinned(int64_t{plan.client.width} - control.place.x - control.place.width);
  return drawn;
}

// Both rectangles are mirrored before subtracting. In a client 400 wide, a box at x 10, 200 wide,
// is drawn at 190 and its child at x 20, 50 wide, at 330, so the child gets 140. The offset counts
// from the box's corner, not from where its contents begin.
PlanRect DrawnPlaceInContainer(const FormPlan& plan, const PlannedControl& control) {
  PlanRect drawn = DrawnPlace(plan, control);
  if (control.container < 0) return drawn;
  const PlanRect outer = DrawnPlace(plan, plan.controls[control.container]);
  drawn.x = Pinned(int64_t{drawn.x} - outer.x);
  drawn.y = Pinned(int64_t{drawn.y} - outer.y);
  return drawn;
}

// The first match wins if a name occurs twice; as group boxes come last, a control is found before
// a box of the same name.
int FindPlanned(const FormPlan& plan, const std::string& name) {
  for (std::size_t i = 0; i < plan.controls.size(); ++i)
    if (plan.controls[i].widget->name == name) return static_cast<int>(i);
  return -1;
}
