/*
 * Checks the order in which controls are put for screen readers: tab stops in tab order, each
 * after the labels that name it, then whatever has no tab stop. Small forms are written as XML,
 * read by fd::Read, flattened by Controls and passed to ControlOrder, and the result is turned
 * into one string to compare. The last test takes the window's real description through the same
 * path.
 */
#include "toolkit/control_order.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/form_description.h"

namespace fd = form_description;

namespace {

// Every control of the description's group boxes and client area, in the
// description's order, as a face places them.
std::vector<const fd::Widget*> Controls(const fd::Widget& root) {
  // The pointers lead into the tree under root, so the description must outlive the list and any
  // order made from it.
  std::vector<const fd::Widget*> controls;
  // Goes through std::function because a lambda cannot otherwise call itself by name. Group boxes
  // and plain widgets are entered but not listed, a menu bar is skipped with all it holds, and any
  // other child is listed without looking inside it.
  std::function<void(const fd::Widget&)> walk = [&](const fd::Widget& widget) {
    for (const fd::Widget& child : widget.children) {
      if (child.className == "QGroupBox" || child.className == "QWidget")
        walk(child);
      else if (child.className != "QMenuBar")
        controls.push_back(&child);
    }
    // A layout's item is entered, not listed, so it counts as a container whose children are the
    // controls. Such items come after the widget's direct children.
    for (const fd::Layout& layout : widget.layouts)
      for (const fd::Widget& item : layout.items) walk(item);
  };
  walk(root);
  return controls;
}

// "Name" per control, "+Name" where a name label goes before it. Built by
// appending: GCC 12 at -O3 takes a chain of + for an overlapping copy.
std::string Sequence(const std::vector<OrderedControl>& order) {
  std::string names;
  for (const OrderedControl& control : order) {
    if (!names.empty()) names += ' ';
    if (control.nameLabelBefore) names += '+';
    names += control.widget->name;
  }
  return names;
}

// Names and properties go into the XML unescaped, so they must not contain characters such as & or
// <. The function shares its name with the description's type, which is therefore written
// fd::Widget throughout.
std::string Widget(const char* kind, const char* name, const std::string& properties = "") {
  std::string xml = "<widget class=\"";
  xml.append(kind).append("\" name=\"").append(name).append("\">");
  xml.append(properties).append("</widget>");
  return xml;
}

std::string Property(const char* name, const char* value) {
  std::string xml = "<property name=\"";
  xml.append(name).append("\"><string>").append(value).append("</string></property>");
  return xml;
}

// The order of tabStops is kept in the XML, which lets a case set a tab order that differs from
// the order of the widgets.
std::string Form(const std::string& widgets, const std::vector<const char*>& tabStops) {
  std::string xml = "<ui version=\"4.0\"><class>TTest</class>";
  xml.append(
      "<widget class=\"QMainWindow\" name=\"F\"><widget class=\"QWidget\" name=\"ClientArea\">");
  xml.append(widgets).append("</widget></widget><tabstops>");
  for (const char* stop : tabStops) xml.append("<tabstop>").append(stop).append("</tabstop>");
  xml.append("</tabstops></ui>");
  return xml;
}

TEST(ControlOrder, TabStopsAfterTheirLabelsThenTheRest) {
  struct Case {
    const char* name;
    std::string ui;
    const char* want;
  };
  const std::string buddyOfE = Property("buddy", "E");
  const std::string named = Property("accessibleName", "Name");
  const Case kCases[] = {
      {"label before its buddy",
       Form(Widget("QLineEdit", "E") + Widget("QLabel", "L", buddyOfE), {"E"}), "L E"},
      {"two labels for one",
       Form(Widget("QLineEdit", "E") + Widget("QLabel", "L1", buddyOfE) +
                Widget("QLabel", "L2", buddyOfE),
            {"E"}),
       "L1 L2 E"},
      {"tab order, not description order",
       Form(Widget("QCheckBox", "A") + Widget("QCheckBox", "B"), {"B", "A"}), "B A"},
      {"no tab stop comes last", Form(Widget("QLabel", "Plain") + Widget("QCheckBox", "A"), {"A"}),
       "A Plain"},
      {"named edit without a label", Form(Widget("QLineEdit", "E", named), {"E"}), "+E"},
      {"named spin edit without a label", Form(Widget("TSpinEdit", "S", named), {"S"}), "+S"},
      {"a label says it already",
       Form(Widget("QLineEdit", "E", named) + Widget("QLabel", "L", buddyOfE), {"E"}), "L E"},
      // A check box and a picture carry their names themselves.
      {"named check box", Form(Widget("QCheckBox", "C", named), {"C"}), "C"},
  };
  for (const Case& c : kCases) {
    const fd::FormDescription form = fd::Read(c.ui);
    // form is a named local because the controls point into it until Sequence has read their
    // names.
    EXPECT_EQ(Sequence(ControlOrder(Controls(form.root), form.tabStops)), c.want) << c.name;
  }
  // The reader refuses a tab stop that names nothing; the order passes one over.
  fd::FormDescription form = fd::Read(Form(Widget("QCheckBox", "C"), {"C"}));
  // Added after reading, and at the front, so that an order which gave up at the unknown name
  // would lose C as well.
  form.tabStops.insert(form.tabStops.begin(), "Gone");
  EXPECT_EQ(Sequence(ControlOrder(Controls(form.root), form.tabStops)), "C") << "unknown tab stop";
}

TEST(ControlOrder, TheWindowsControlsAsScreenReadersFindThem) {
  std::ifstream file(PG_WINDOW_FORM, std::ios::binary);
  ASSERT_TRUE(file) << PG_WINDOW_FORM;
  std::ostringstream text;
  text << file.rdbuf();
  const fd::FormDescription form = fd::Read(text.str());
  // The spin edits follow the labels that name them. The edits have no such label and carry the
  // plus sign, with Edit2 first as in the tab order. Image1 and Bevel1 come last, having no tab
  // stop.
  EXPECT_EQ(Sequence(ControlOrder(Controls(form.root), form.tabStops)),
            "Label1 SpinEdit1 Label2 SpinEdit2 CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5 "
            "CheckBox6 CheckBox7 +Edit2 +Edit1 BitBtn1 BitBtn2 Image1 Bevel1");
}

}  // namespace
