#pragma once

#include <string>
#include <vector>

#include "toolkit/form_description.h"

// The order a face makes a form's controls in, which is their z-order: the
// order the Tab key follows and the one screen readers search for the label
// that names an edit (the nearest one before it).
struct OrderedControl {
  const form_description::Widget* widget;
  // An edit or spin edit without a label of its own but with an accessible
  // name: the face puts a label of no size, holding the name, before it.
  bool nameLabelBefore;
};

// The tab stops in order, each after the labels whose buddy it is, then the
// controls that take no focus, in the order given.
std::vector<OrderedControl> ControlOrder(
    const std::vector<const form_description::Widget*>& controls,
    const std::vector<std::string>& tabStops);
