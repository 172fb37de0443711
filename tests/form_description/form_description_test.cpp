#include "toolkit/form_description.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "expect_error.h"

namespace fd = form_description;

namespace {

std::string WindowForm() {
  std::ifstream file(PG_WINDOW_FORM, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + std::string(PG_WINDOW_FORM));
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What the Win32 face builds the window from.
TEST(FormDescription, ReadsTheWindowsForm) {
  const fd::FormDescription form = fd::Read(WindowForm());
  EXPECT_EQ(form.className, "TForm1");
  EXPECT_EQ(form.root.className, "QMainWindow");
  EXPECT_EQ(form.root.name, "Form1");
  EXPECT_EQ(fd::Get<std::string>(form.root.properties, "windowIcon"), ":/window/padlock.png");
  const auto geometry = fd::Get<fd::Rect>(form.root.properties, "geometry");
  ASSERT_TRUE(geometry.has_value());
  EXPECT_EQ(geometry->width, 535);
  EXPECT_EQ(geometry->height, 313);

  const fd::Widget* client = fd::FindWidget(form.root, "ClientArea");
  ASSERT_NE(client, nullptr);
  ASSERT_EQ(client->layouts.size(), 1u);
  const fd::Layout& layout = client->layouts.front();
  EXPECT_EQ(layout.className, "QVBoxLayout");
  for (const char* name : {"spacing", "leftMargin", "topMargin", "rightMargin", "bottomMargin"})
    EXPECT_EQ(fd::Get<int32_t>(layout.properties, name), 5) << name;
  ASSERT_EQ(layout.items.size(), 2u);
  EXPECT_EQ(layout.items[0].name, "GroupBox1");
  EXPECT_EQ(layout.items[1].name, "GroupBox2");
  EXPECT_EQ(fd::Get<std::string>(layout.items[0].properties, "title"), " Options ");
  const auto policy = fd::Get<fd::SizePolicy>(layout.items[1].properties, "sizePolicy");
  ASSERT_TRUE(policy.has_value());
  EXPECT_EQ(policy->horizontal, "Expanding");
  EXPECT_EQ(policy->vertical, "Fixed");
  const auto maximum = fd::Get<fd::Size>(layout.items[1].properties, "maximumSize");
  ASSERT_TRUE(maximum.has_value());
  EXPECT_EQ(maximum->width, 16777215);
  EXPECT_EQ(maximum->height, 141);

  const fd::Widget* spin = fd::FindWidget(form.root, "SpinEdit1");
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->className, "TSpinEdit");
  EXPECT_EQ(fd::Get<int32_t>(spin->properties, "MaxValue"), 100);
  EXPECT_EQ(fd::Get<int32_t>(spin->properties, "Value"), 15);
  const fd::Widget* spin2 = fd::FindWidget(form.root, "SpinEdit2");
  ASSERT_NE(spin2, nullptr);
  EXPECT_EQ(fd::Get<bool>(spin2->properties, "enabled"), false);
  const fd::Widget* button = fd::FindWidget(form.root, "BitBtn1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(fd::Get<std::string>(button->properties, "icon"), ":/window/cycle.svg");
  const fd::Widget* special = fd::FindWidget(form.root, "CheckBox6");
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(fd::Get<std::string>(special->properties, "toolTip"),
            "Special characters as:$@&#!+%.,;-=");
  const fd::Widget* own = fd::FindWidget(form.root, "CheckBox7");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(fd::Get<std::string>(own->properties, "text"), "");
  const fd::Widget* label = fd::FindWidget(form.root, "Label1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(fd::Get<std::string>(label->properties, "buddy"), "SpinEdit1");

  const fd::Widget* menu = fd::FindWidget(form.root, "MenuItem1");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->addedActions, (std::vector<std::string>{"MenuItem5", "MenuItem2"}));
  const fd::Widget* bar = fd::FindWidget(form.root, "MainMenu1");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->addedActions, std::vector<std::string>{"MenuItem1"});
  ASSERT_EQ(form.actions.size(), 2u);
  EXPECT_EQ(form.actions[0].name, "MenuItem5");
  EXPECT_EQ(fd::Get<std::string>(form.actions[0].properties, "text"), "About");
  EXPECT_EQ(form.actions[1].name, "MenuItem2");

  EXPECT_EQ(form.tabStops,
            (std::vector<std::string>{"SpinEdit1", "SpinEdit2", "CheckBox1", "CheckBox2",
                                      "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6",
                                      "CheckBox7", "Edit2", "Edit1", "BitBtn1", "BitBtn2"}));
  ASSERT_EQ(form.connections.size(), 8u);
  const fd::Connection& change = form.connections[2];
  EXPECT_EQ(change.sender, "SpinEdit1");
  EXPECT_EQ(change.signal, "OnChange()");
  EXPECT_EQ(change.receiver, "Form1");
  EXPECT_EQ(change.slot, "SpinEdit1Change()");
  EXPECT_EQ(form.connections[7].slot, "MenuItem2Click()");
}

TEST(FormDescription, LookupsAnswerNothingForAbsentOrOtherKinds) {
  const fd::Properties properties{{"count", int32_t{3}}, {"title", std::string("x")}};
  EXPECT_EQ(fd::Find(properties, "missing"), nullptr);
  ASSERT_NE(fd::Find(properties, "count"), nullptr);
  EXPECT_EQ(fd::Get<std::string>(properties, "count"), std::nullopt);
  EXPECT_EQ(fd::Get<int32_t>(properties, "missing"), std::nullopt);
  EXPECT_EQ(fd::Get<int32_t>(properties, "count"), 3);
  const fd::Widget root{"QWidget", "Root", {}, {}, {}, {}};
  EXPECT_EQ(fd::FindWidget(root, "Root"), &root);
  EXPECT_EQ(fd::FindWidget(root, "Other"), nullptr);
}

// A small form with what Designer or a hand may write and the window does not use.
TEST(FormDescription, ReadsLayoutsAroundSpacersAndActionsInGroups) {
  const fd::FormDescription form = fd::Read(R"(<ui version="4.0"><class>F</class>
<widget class="QWidget" name="Root">
 <layout class="QGridLayout">
  <item row="0" column="0"><spacer name="Gap"><property name="orientation">
   <enum>Qt::Horizontal</enum></property></spacer></item>
  <item row="0" column="1"><widget class="QLabel" name="Deep">
   <property name="text"><string notr="true">a &lt; b</string></property>
   <property name="indent"><number> -4 </number></property>
   <property name="pixmap"><pixmap resource="a.qrc"> :/pictures/warning.png </pixmap></property>
  </widget></item>
 </layout>
 <actiongroup name="Group"><action name="Grouped"/></actiongroup>
 <zorder>Deep</zorder>
</widget></ui>)");
  ASSERT_EQ(form.root.layouts.size(), 1u);
  EXPECT_EQ(form.root.layouts[0].className, "QGridLayout");
  EXPECT_EQ(form.root.layouts[0].name, "");
  ASSERT_EQ(form.root.layouts[0].items.size(), 1u);
  const fd::Widget* deep = fd::FindWidget(form.root, "Deep");
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(fd::Get<std::string>(deep->properties, "text"), "a < b");
  EXPECT_EQ(fd::Get<int32_t>(deep->properties, "indent"), -4);
  EXPECT_EQ(fd::Get<std::string>(deep->properties, "pixmap"), ":/pictures/warning.png");
  ASSERT_EQ(form.actions.size(), 1u);
  EXPECT_EQ(form.actions[0].name, "Grouped");
}

struct RefusedCase {
  const char* what;
  std::string body;     // what stands inside <widget class="QWidget" name="W">
  const char* message;  // a part of the error's message
};

TEST(FormDescription, RefusesValuesOfTheWrongShape) {
  const RefusedCase kCases[] = {
      {"bool", R"(<property name="p"><bool>yes</bool></property>)",
       "line 2: <bool> holds \"yes\", not true or false"},
      {"number too large", "\n<property name=\"p\"><number>2147483648</number></property>",
       "line 3: <number> holds \"2147483648\""},
      {"number with a tail", R"(<property name="p"><number>5px</number></property>)",
       "<number> holds \"5px\""},
      {"empty number", R"(<property name="p"><number/></property>)", "<number> holds \"\""},
      {"rect without height",
       R"(<property name="p"><rect><x>0</x><y>0</y><width>1</width></rect></property>)",
       "<rect> has no <height>"},
      {"size policy without vsizetype",
       R"(<property name="p"><sizepolicy hsizetype="Fixed"/></property>)",
       "<sizepolicy> has no vsizetype attribute"},
      {"empty iconset", R"(<property name="p"><iconset/></property>)",
       "<iconset> names no picture"},
      {"empty pixmap", R"(<property name="p"><pixmap> </pixmap></property>)",
       "<pixmap> names no picture"},
      {"unknown kind", R"(<property name="p"><color><red>1</red></color></property>)",
       "a value of kind <color>"},
      {"no value", R"(<property name="p"/>)", "property p must hold exactly one value"},
      {"given twice",
       R"(<property name="p"><bool>true</bool></property><property name="p"><bool>true</bool></property>)",
       "property p is given twice"},
      {"property without name", R"(<property><bool>true</bool></property>)",
       "<property> has no name attribute"},
      {"widget without class", R"(<widget name="X"/>)", "<widget> has no class attribute"},
      {"nested layout",
       R"(<layout class="QVBoxLayout" name="L"><item><layout class="QHBoxLayout" name="M"/></item></layout>)",
       "a layout inside a layout is not supported"},
      {"addaction without name", R"(<addaction/>)", "<addaction> has no name attribute"},
  };
  for (const auto& c : kCases) {
    const std::string text =
        "<ui><class>F</class>\n<widget class=\"QWidget\" name=\"W\">" + c.body + "</widget></ui>";
    ExpectErrorSaying<fd::ReadError>(
        c.what, [&] { fd::Read(text); }, c.message);
  }
}

TEST(FormDescription, RefusesWhatIsNotAForm) {
  const RefusedCase kCases[] = {
      {"not XML", "<ui><class>F</class>", "line 1: <ui> opened here is never closed"},
      {"another root", "<form/>", "the root element is <form>, not <ui>"},
      {"no class", R"(<ui><widget class="QWidget" name="W"/></ui>)", "<ui> names no <class>"},
      {"no widget", "<ui><class>F</class></ui>", "<ui> has no <widget>"},
      {"two widgets",
       "<ui><class>F</class><widget class=\"A\" name=\"a\"/>\n<widget class=\"B\" "
       "name=\"b\"/></ui>",
       "line 2: a second top-level <widget>"},
      {"connection without slot",
       "<ui><class>F</class><widget class=\"A\" name=\"a\"/><connections><connection>"
       "<sender>a</sender><signal>s()</signal><receiver>a</receiver></connection></connections></"
       "ui>",
       "<connection> has no <slot>"},
  };
  for (const auto& c : kCases) {
    ExpectErrorSaying<fd::ReadError>(
        c.what, [&] { fd::Read(c.body); }, c.message);
  }
}

}  // namespace
