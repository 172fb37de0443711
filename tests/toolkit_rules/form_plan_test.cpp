/*
 * Checks the plan that PlanForm makes of a form description: where each control goes, its
 * container, its place in the tab order, its relations to other controls, and the menus.
 * FakeMetrics replaces a real font and style with fixed sizes, so that every expected rectangle
 * can be worked out by hand. Most tests write a small form as XML, plan it and look controls up by
 * name; one plans the window's real description. Planned places are relative to the client area
 * and always left to right, and mirroring appears only in the drawn places.
 */
#include "toolkit/form_plan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/form_description.h"

namespace fd = form_description;

namespace {

// A face whose font gives every character 7 pixels and every line 15, whose
// check box adds 20 to its caption, whose edits are 25 high, and whose group
// boxes begin their contents 2 in and 16 down.
class FakeMetrics : public FaceMetrics {
 public:
  // Text without a property counts as empty and is 0 wide. "Abc" measures 3 * 7 = 21 by 15 as a
  // label, and "Ab" 14 + 20 = 34 by 19 as a check box. The length is counted in bytes, so the sums
  // hold for ASCII captions.
  fd::Size NaturalSize(const fd::Widget& control) const override {
    ++measured;
    const std::string text =
        fd::Get<std::string>(control.properties, vocabulary::Prop::Text).value_or("");
    const int32_t width = static_cast<int32_t>(text.size()) * 7;
    switch (control.kind) {
      case vocabulary::Kind::CheckBox:
        return {width + 20, 19};
      case vocabulary::Kind::Edit:
      case vocabulary::Kind::SpinEdit:
        // The width of 80 differs from the designed 50 in the sizing cases, so a plan that took
        // more than the height from here would fail them.
        return {80, 25};
      default:
        return {width, 15};
    }
  }
  PlanPoint GroupBoxContentsOrigin(const fd::Widget&) const override { return {2, 16}; }
  mutable int measured = 0;
};

// x and y count from where the parent's contents begin; for a control in a group box that is the
// origin GroupBoxContentsOrigin gives, not the box's corner.
std::string Geometry(int x, int y, int width, int height) {
  return "<property name=\"geometry\"><rect><x>" + std::to_string(x) + "</x><y>" +
         std::to_string(y) + "</y><width>" + std::to_string(width) + "</width><height>" +
         std::to_string(height) + "</height></rect></property>";
}

// type names the element around the value, such as "bool" for AutoSize or "cstring" for a buddy.
std::string Property(const char* name, const char* value, const char* type = "string") {
  return std::string("<property name=\"") + name + "\"><" + type + ">" + value + "</" + type +
         "></property>";
}

std::string Widget(const char* kind, const char* name, const std::string& properties = "",
                   const std::string& children = "") {
  return std::string("<widget class=\"") + kind + "\" name=\"" + name + "\">" + properties +
         children + "</widget>";
}

// A form of client area 200 x 100 holding `widgets`.
fd::FormDescription Form(const std::string& widgets, const std::vector<const char*>& tabStops = {},
                         const std::string& afterClientArea = "") {
  std::string xml =
      "<ui version=\"4.0\"><class>TTest</class><widget class=\"QMainWindow\" "
      "name=\"F\"><widget class=\"QWidget\" name=\"ClientArea\">" +
      Geometry(0, 0, 200, 100) + widgets + "</widget>" + afterClientArea + "</widget><tabstops>";
  for (const char* stop : tabStops) xml += std::string("<tabstop>") + stop + "</tabstop>";
  return fd::Read(xml + "</tabstops></ui>");
}

// Throws for a name that was not planned, so that a misspelt name in a test is reported by name
// instead of indexing with a negative number. The reference points into plan and is good only as
// long as plan is.
const PlannedControl& Planned(const FormPlan& plan, const char* name) {
  const int index = FindPlanned(plan, name);
  if (index < 0) throw std::logic_error(std::string("not planned: ") + name);
  return plan.controls[index];
}

// Each index must be a valid position in plan.controls, as nothing is checked here.
std::string Names(const FormPlan& plan, const std::vector<int>& indices) {
  std::string names;
  for (const int index : indices) {
    if (!names.empty()) names += ' ';
    names += plan.controls[index].widget->name;
  }
  return names;
}

// The plan keeps its controls in the order they are to be made, so that order is simply 0 up to
// the last index.
std::vector<int> MakeOrder(const FormPlan& plan) {
  std::vector<int> all;
  for (std::size_t i = 0; i < plan.controls.size(); ++i) all.push_back(static_cast<int>(i));
  return all;
}

TEST(FormPlan, SizesToTextByKind) {
  struct Case {
    const char* name;
    std::string widget;
    PlanRect want;
  };
  // Every case shares this design of 50 x 30 at (10, 20), so another width or height in a wanted
  // rectangle can only come from measuring.
  const std::string at = Geometry(10, 20, 50, 30);
  const std::string noAutoSize = Property("AutoSize", "false", "bool");
  const Case kCases[] = {
      {"a label takes its text's size",
       Widget("QLabel", "W", at + Property("text", "Abc")),
       {10, 20, 21, 15}},
      {"a check box its box and caption",
       Widget("QCheckBox", "W", at + Property("text", "Ab")),
       {10, 20, 34, 19}},
      {"an edit its line's height, not its width", Widget("QLineEdit", "W", at), {10, 20, 50, 25}},
      {"a spin edit too", Widget("TSpinEdit", "W", at), {10, 20, 50, 25}},
      {"AutoSize false keeps what was designed",
       Widget("QLabel", "W", at + Property("text", "Abc") + noAutoSize),
       {10, 20, 50, 30}},
      {"a picture keeps its size", Widget("TImage", "W", at), {10, 20, 50, 30}},
      {"a button keeps its size",
       Widget("TBitBtn", "W", at + Property("text", "Go")),
       {10, 20, 50, 30}},
  };
  for (const Case& c : kCases) {
    const fd::FormDescription form = Form(c.widget);
    const FormPlan plan = PlanForm(form, FakeMetrics());
    EXPECT_EQ(Planned(plan, "W").place, c.want) << c.name;
  }
}

TEST(FormPlan, GroupBoxesHoldTheirControlsBelowTheCaption) {
  const std::string inner = Widget("QLabel", "L", Geometry(3, 4, 10, 10) + Property("text", "A"));
  const std::string nested = Widget("QGroupBox", "Inner", Geometry(10, 10, 80, 50),
                                    Widget("TImage", "P", Geometry(1, 1, 5, 5)));
  const fd::FormDescription form =
      Form(Widget("QGroupBox", "Outer", Geometry(20, 30, 150, 60), inner + nested));
  const FormPlan plan = PlanForm(form, FakeMetrics());
  EXPECT_EQ(Planned(plan, "Outer").place, (PlanRect{20, 30, 150, 60}));
  // Each place adds up the box's corner, its contents' origin and the control's own offset: 20 + 2
  // + 3 = 25 across and 30 + 16 + 4 = 50 down. The designed 10 x 10 gives way to the measured "A",
  // 7 x 15.
  EXPECT_EQ(Planned(plan, "L").place, (PlanRect{20 + 2 + 3, 30 + 16 + 4, 7, 15}));
  EXPECT_EQ(Planned(plan, "Inner").place, (PlanRect{32, 56, 80, 50}));
  // Nesting repeats the same sum from the inner box's finished place, so P ends at (35, 73) in the
  // client area.
  EXPECT_EQ(Planned(plan, "P").place, (PlanRect{32 + 2 + 1, 56 + 16 + 1, 5, 5}));
  // container is an index into plan.controls for the box directly around a control; -1 means it
  // stands in the client area itself.
  EXPECT_EQ(plan.controls[Planned(plan, "P").container].widget->name, "Inner");
  EXPECT_EQ(plan.controls[Planned(plan, "Inner").container].widget->name, "Outer");
  EXPECT_EQ(Planned(plan, "Outer").container, -1);
  // Beneath the controls they frame: made last.
  EXPECT_EQ(Names(plan, MakeOrder(plan)), "L P Outer Inner");
}

// The window as it ships: the box layout shares the client area, the
// controls stand in their group boxes, Tab, names, descriptions and menus
// are resolved once.
TEST(FormPlan, TheWindowsOwnForm) {
  std::ifstream file(PG_WINDOW_FORM, std::ios::binary);
  ASSERT_TRUE(file) << PG_WINDOW_FORM;
  std::ostringstream text;
  text << file.rdbuf();
  const fd::FormDescription form = fd::Read(text.str());
  const FormPlan plan = PlanForm(form, FakeMetrics());

  EXPECT_FALSE(plan.frame.sizeable);
  EXPECT_TRUE(plan.frame.centred);
  // designedTopLeft is optional and dereferenced next, so the test must stop here if it is empty.
  ASSERT_TRUE(plan.designedTopLeft);
  EXPECT_EQ(*plan.designedTopLeft, (PlanPoint{363, 319}));
  EXPECT_EQ(plan.client.width, 535);
  EXPECT_EQ(plan.client.height, 293);
  // Margins and spacing of 5; the second box is fixed at 141, the first
  // takes the rest.
  EXPECT_EQ(Planned(plan, "GroupBox1").place, (PlanRect{5, 5, 525, 137}));
  // Of the 293 pixels, two margins, one spacing and the fixed 141 leave 137 for the first box. The
  // second therefore starts at 5 + 137 + 5 = 147.
  EXPECT_EQ(Planned(plan, "GroupBox2").place, (PlanRect{5, 147, 525, 141}));
  // Box corner, contents origin and designed offset give (88, 35). The width is the designed 50
  // and the height the 25 of FakeMetrics.
  EXPECT_EQ(Planned(plan, "SpinEdit1").place, (PlanRect{5 + 2 + 81, 5 + 16 + 14, 50, 25}));
  // The offset within the box is read from the description, so only the box's 147 and the
  // contents' 16 are fixed here.
  EXPECT_EQ(Planned(plan, "Edit1").place.y,
            147 + 16 +
                fd::Get<fd::Rect>(fd::FindWidget(form.root, "Edit1")->properties,
                                  vocabulary::Prop::Geometry)
                    ->y);

  EXPECT_EQ(Names(plan, plan.tabOrder),
            "SpinEdit1 SpinEdit2 CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5 CheckBox6 "
            "CheckBox7 Edit2 Edit1 BitBtn1 BitBtn2");
  // tabIndex is the reverse of tabOrder: SpinEdit1 has 0 and BitBtn2, the last of thirteen, has
  // 12. A control outside the tab order, such as Label1 below, has -1.
  for (std::size_t i = 0; i < plan.tabOrder.size(); ++i)
    EXPECT_EQ(plan.controls[plan.tabOrder[i]].tabIndex, static_cast<int>(i));
  EXPECT_EQ(Planned(plan, "Label1").tabIndex, -1);
  EXPECT_EQ(Names(plan, MakeOrder(plan)),
            "Label1 SpinEdit1 Label2 SpinEdit2 CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5 "
            "CheckBox6 CheckBox7 Edit2 Edit1 BitBtn1 BitBtn2 Image1 Bevel1 GroupBox1 GroupBox2");
  // Edit1 has an accessible name but no label pointing to it, so a name label is planned before
  // it. SpinEdit1 needs none, since Label1 names it.
  EXPECT_TRUE(Planned(plan, "Edit1").nameLabelBefore);
  EXPECT_FALSE(Planned(plan, "SpinEdit1").nameLabelBefore);
  // A label's names member is the index of the control it speaks for.
  EXPECT_EQ(Names(plan, {Planned(plan, "Label1").names, Planned(plan, "Label2").names}),
            "SpinEdit1 SpinEdit2");
  const int described = Planned(plan, "Image1").describes;
  // A negative index would mean that the picture describes nothing, and it must not reach the
  // lookup below.
  ASSERT_GE(described, 0);
  EXPECT_EQ(plan.controls[described].kind, vocabulary::Kind::SpinEdit);

  ASSERT_NE(plan.menuBar, nullptr);
  ASSERT_EQ(plan.menus.size(), 1u);
  // A null entry stands for a separator and would show as a bar. Every entry is followed by a
  // blank, hence the one at the end of the expected text.
  std::string entries;
  for (const fd::Action* action : plan.menus[0].entries)
    entries += action == nullptr ? std::string("| ") : action->name + " ";
  EXPECT_EQ(entries, "MenuItem5 MenuItem2 ");
}

TEST(FormPlan, MirroredAcrossTheClientAreaWhenRightToLeft) {
  const std::string box = Widget("QGroupBox", "Box", Geometry(20, 10, 100, 60),
                                 Widget("TImage", "P", Geometry(4, 4, 10, 10)));
  const fd::FormDescription form = Form(box);
  // Both plans come from one description and differ only in the direction, so any difference
  // between them is due to mirroring.
  const FormPlan ltr = PlanForm(form, FakeMetrics(), false);
  const FormPlan rtl = PlanForm(form, FakeMetrics(), true);
  EXPECT_EQ(Planned(rtl, "P").place, Planned(ltr, "P").place) << "laid out once, left to right";
  EXPECT_EQ(DrawnPlace(ltr, Planned(ltr, "P")), (PlanRect{26, 30, 10, 10}));
  // Mirroring takes 200 - x - width and leaves y and the size alone. The picture's planned x is 20
  // + 2 + 4 = 26, which becomes 164, and the box's 20 becomes 200 - 20 - 100 = 80.
  EXPECT_EQ(DrawnPlace(rtl, Planned(rtl, "P")), (PlanRect{200 - 26 - 10, 30, 10, 10}));
  EXPECT_EQ(DrawnPlace(rtl, Planned(rtl, "Box")), (PlanRect{80, 10, 100, 60}));
  // In its box, the picture stands as far from the box's right edge as it
  // stood from its left.
  EXPECT_EQ(DrawnPlaceInContainer(ltr, Planned(ltr, "P")), (PlanRect{6, 20, 10, 10}));
  // The same rule within the box's width of 100 gives 84, which agrees with the drawn places
  // above: 164 - 80.
  EXPECT_EQ(DrawnPlaceInContainer(rtl, Planned(rtl, "P")), (PlanRect{100 - 6 - 10, 20, 10, 10}));
}

TEST(FormPlan, RefusesRelationsToWhatIsNoControl) {
  struct Case {
    const char* name;
    std::string widgets;
    const char* message;
  };
  const std::string box = Widget("QGroupBox", "Box", Geometry(0, 0, 50, 50));
  const Case kCases[] = {
      {"a buddy that is missing", Widget("QLabel", "L", Property("buddy", "Gone", "cstring")),
       "'L' names 'Gone', which is no control of the form"},
      {"a buddy that is a group box",
       box + Widget("QLabel", "L", Property("buddy", "Box", "cstring")),
       "'L' names 'Box', which is no control of the form"},
      {"a description lent to nothing",
       Widget("TImage", "P", Property("accessibleDescriptionFor", "Gone")),
       "'P' describes 'Gone', which is no control of the form"},
  };
  for (const Case& c : kCases) {
    // Reading and planning share one try block because either may refuse the form. Handlers are
    // tried in order, so a ReadError is accepted before the wording is compared; any other
    // runtime_error must come from the plan and match the message exactly.
    try {
      const fd::FormDescription form = Form(c.widgets);
      PlanForm(form, FakeMetrics());
      // Reached only if nothing was thrown. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << c.name << ": planned";
    } catch (const fd::ReadError& error) {
      // The reader may refuse it first; then the plan is never asked.
      SUCCEED() << c.name << ": " << error.what();
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.name;
    }
  }
}

}  // namespace
