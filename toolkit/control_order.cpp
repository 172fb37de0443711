/*
 * Works out the order for a form's controls from their descriptions and the names of the tab
 * stops. It first collects the buddies that labels name, then places each tab stop after its
 * labels, and last whatever remains.
 */
#include "toolkit/control_order.h"

#include <set>

namespace fd = form_description;

namespace {

using vocabulary::Kind;
using vocabulary::Prop;

std::string Text(const fd::Widget& widget, Prop name) {
  return fd::Get<std::string>(widget.properties, name).value_or(std::string());
}

bool IsEdit(const fd::Widget& widget) {
  return widget.kind == Kind::Edit || widget.kind == Kind::SpinEdit;
}

}  // namespace

std::vector<OrderedControl> ControlOrder(const std::vector<const fd::Widget*>& controls,
                                         const std::vector<std::string>& tabStops) {
  std::set<std::string> labelled;
  for (const fd::Widget* widget : controls)
    if (widget->kind == Kind::Label) labelled.insert(Text(*widget, Prop::Buddy));

  std::vector<OrderedControl> order;
  std::set<const fd::Widget*> ordered;
  auto add = [&](const fd::Widget* widget) {
    // The passes below meet the same widget more than once; only its first place counts.
    if (!ordered.insert(widget).second) return;
    const bool nameLabel = IsEdit(*widget) && !labelled.count(widget->name) &&
                           !Text(*widget, Prop::AccessibleName).empty();
    order.push_back({widget, nameLabel});
  };
  // With controls La (label, buddy a), a, b and stops b, a, the order is b, La, a.
  for (const std::string& stop : tabStops) {
    for (const fd::Widget* widget : controls)
      if (widget->kind == Kind::Label && Text(*widget, Prop::Buddy) == stop) add(widget);
    for (const fd::Widget* widget : controls)
      if (widget->name == stop) add(widget);
  }
  for (const fd::Widget* widget : controls) add(widget);
  return order;
}
