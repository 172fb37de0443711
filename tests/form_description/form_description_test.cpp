/*
 * Checks the form reader from both sides: fd::Read turns a form's XML into a tree of widgets and
 * layouts with its actions, tab stops and connections, or throws fd::ReadError. The accepting
 * tests read the real window's form or a small literal one, then look values up with
 * fd::FindWidget and fd::Get. The refusing tests run tables of RefusedCase rows through
 * ExpectErrorSaying, which searches the error's text for the row's message. Many messages name a
 * line, so the helpers that wrap a fragment in a form keep its line numbers fixed. The tests share
 * no state and need no order.
 */
#include "toolkit/form_description.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "expect_error.h"
#include "toolkit/vocabulary.h"

namespace fd = form_description;
using vocabulary::Prop;
using vocabulary::PropertyName;

namespace {

// Returns the whole file at PG_WINDOW_FORM, a macro that must expand to a path. Binary mode hands
// the reader the bytes as they are on disk, line ends included. A file that cannot be opened
// throws with its path, so the test does not go on to report a puzzling error about empty text.
std::string WindowForm() {
  std::ifstream file(PG_WINDOW_FORM, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + std::string(PG_WINDOW_FORM));
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The reader keys each property it reads by the typed name whose written
// name matches: within a class, each written name finds its own property.
TEST(Vocabulary, EachPropertyIsFoundByItsWrittenAndItsTypedName) {
  for (const vocabulary::Class& type : vocabulary::Classes()) {
    // Bound by reference on purpose: the checks below compare addresses, and a copy of the
    // property would never match the pointer that FindProperty returns.
    for (const vocabulary::Property& property : type.properties) {
      const std::string_view name = PropertyName(property.name);
      EXPECT_FALSE(name.empty()) << type.name;
      // Comparing pointers rather than names also catches duplicates. If two entries of one class
      // had the same written name, the lookup would answer both with one entry, and the check
      // would fail for the other.
      EXPECT_EQ(type.FindProperty(name), &property) << type.name << " " << name;
      EXPECT_EQ(type.FindProperty(property.name), &property) << type.name << " " << name;
    }
  }
}

// What the Win32 face builds the window from.
TEST(FormDescription, ReadsTheWindowsForm) {
  // The values expected below repeat what the form file says, so a change to the window's form
  // needs the same change here.
  const fd::FormDescription form = fd::Read(WindowForm());
  EXPECT_EQ(form.className, "TForm1");
  EXPECT_EQ(form.root.className, "QMainWindow");
  EXPECT_EQ(form.root.name, "Form1");
  // Get returns an optional, so comparing it with a plain value also fails when the property is
  // absent or holds another kind.
  EXPECT_EQ(fd::Get<std::string>(form.root.properties, Prop::WindowIcon), ":/window/padlock.png");
  const auto geometry = fd::Get<fd::Rect>(form.root.properties, Prop::Geometry);
  // ASSERT leaves the test at once, where EXPECT would go on and dereference an empty optional.
  // The pointer and size checks below use it for the same reason, ahead of each dereference or
  // index.
  ASSERT_TRUE(geometry.has_value());
  EXPECT_EQ(geometry->width, 535);
  EXPECT_EQ(geometry->height, 313);

  const fd::Widget* client = fd::FindWidget(form.root, "ClientArea");
  ASSERT_NE(client, nullptr);
  ASSERT_EQ(client->layouts.size(), 1u);
  const fd::Layout& layout = client->layouts.front();
  EXPECT_EQ(layout.className, "QVBoxLayout");
  // The five distances share one value, so the property's name is added to the failure text to
  // tell which of them differs.
  for (const Prop margin :
       {Prop::Spacing, Prop::LeftMargin, Prop::TopMargin, Prop::RightMargin, Prop::BottomMargin})
    EXPECT_EQ(fd::Get<int32_t>(layout.properties, margin), 5) << PropertyName(margin);
  ASSERT_EQ(layout.items.size(), 2u);
  EXPECT_EQ(layout.items[0].name, "GroupBox1");
  EXPECT_EQ(layout.items[1].name, "GroupBox2");
  EXPECT_EQ(fd::Get<std::string>(layout.items[0].properties, Prop::Title), " Options ");
  const auto policy = fd::Get<fd::SizePolicy>(layout.items[1].properties, Prop::SizePolicy);
  ASSERT_TRUE(policy.has_value());
  EXPECT_EQ(policy->horizontal, "Expanding");
  EXPECT_EQ(policy->vertical, "Fixed");
  const auto maximum = fd::Get<fd::Size>(layout.items[1].properties, Prop::MaximumSize);
  ASSERT_TRUE(maximum.has_value());
  // This is the upper end of the range the reader accepts for a size, and Qt's own value for no
  // limit. The width is thus left free while the height stops at 141.
  EXPECT_EQ(maximum->width, 16777215);
  EXPECT_EQ(maximum->height, 141);

  const fd::Widget* spin = fd::FindWidget(form.root, "SpinEdit1");
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->className, "TSpinEdit");
  EXPECT_EQ(fd::Get<int32_t>(spin->properties, Prop::MaxValue), 100);
  EXPECT_EQ(fd::Get<int32_t>(spin->properties, Prop::Value), 15);
  const fd::Widget* spin2 = fd::FindWidget(form.root, "SpinEdit2");
  ASSERT_NE(spin2, nullptr);
  // An absent property would not pass for false here: an empty optional is unequal to false. The
  // same holds for the empty text of CheckBox7 below, which must be present and empty.
  EXPECT_EQ(fd::Get<bool>(spin2->properties, Prop::Enabled), false);
  const fd::Widget* button = fd::FindWidget(form.root, "BitBtn1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(fd::Get<std::string>(button->properties, Prop::Icon), ":/window/cycle.svg");
  const fd::Widget* special = fd::FindWidget(form.root, "CheckBox6");
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(fd::Get<std::string>(special->properties, Prop::ToolTip),
            "Special characters as:$@&#!+%.,;-=");
  const fd::Widget* own = fd::FindWidget(form.root, "CheckBox7");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(fd::Get<std::string>(own->properties, Prop::Text), "");
  const fd::Widget* label = fd::FindWidget(form.root, "Label1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(fd::Get<std::string>(label->properties, Prop::Buddy), "SpinEdit1");

  const fd::Widget* menu = fd::FindWidget(form.root, "MenuItem1");
  ASSERT_NE(menu, nullptr);
  // Vectors compare element by element, so this pins the order of the entries as well as their
  // names.
  EXPECT_EQ(menu->addedActions, (std::vector<std::string>{"MenuItem5", "MenuItem2"}));
  const fd::Widget* bar = fd::FindWidget(form.root, "MainMenu1");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->addedActions, std::vector<std::string>{"MenuItem1"});
  // MenuItem1 is not counted here, although the bar adds it like an entry: it is a drop-down, kept
  // in the widget tree, where FindWidget found it above.
  ASSERT_EQ(form.actions.size(), 2u);
  EXPECT_EQ(form.actions[0].name, "MenuItem5");
  EXPECT_EQ(fd::Get<std::string>(form.actions[0].properties, Prop::Text), "About");
  EXPECT_EQ(form.actions[1].name, "MenuItem2");

  // The order matters as much as the names, since it is the order in which Tab moves through the
  // window.
  EXPECT_EQ(form.tabStops,
            (std::vector<std::string>{"SpinEdit1", "SpinEdit2", "CheckBox1", "CheckBox2",
                                      "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6",
                                      "CheckBox7", "Edit2", "Edit1", "BitBtn1", "BitBtn2"}));
  // Guards the indexes 2 and 7 used below. Connections are expected in a fixed order, so inserting
  // one earlier in the form shifts both.
  ASSERT_EQ(form.connections.size(), 8u);
  const fd::Connection& change = form.connections[2];
  EXPECT_EQ(change.sender, "SpinEdit1");
  EXPECT_EQ(change.signal, "OnChange()");
  EXPECT_EQ(change.receiver, "Form1");
  EXPECT_EQ(change.slot, "SpinEdit1Change()");
  // The reader keeps the signal as written and also resolves it to a typed event: "OnChange()"
  // becomes Event::Change.
  EXPECT_EQ(change.event, vocabulary::Event::Change);
  EXPECT_EQ(form.connections[7].slot, "MenuItem2Click()");
}

// Works on properties and a widget built by hand, so a failure here points at the lookups and not
// at the reading of XML.
TEST(FormDescription, LookupsAnswerNothingForAbsentOrOtherKinds) {
  const fd::Properties properties{{Prop::Value, int32_t{3}}, {Prop::Title, std::string("x")}};
  EXPECT_EQ(fd::Find(properties, Prop::Text), nullptr);
  ASSERT_NE(fd::Find(properties, Prop::Value), nullptr);
  // Value is present but holds an int32_t. Asking for a string gives nullopt, with no conversion
  // and no exception, so a caller cannot tell a wrong kind from an absent property by Get alone;
  // Find can, as it ignores the kind.
  EXPECT_EQ(fd::Get<std::string>(properties, Prop::Value), std::nullopt);
  EXPECT_EQ(fd::Get<int32_t>(properties, Prop::Text), std::nullopt);
  EXPECT_EQ(fd::Get<int32_t>(properties, Prop::Value), 3);
  const fd::Widget root{"QWidget", "Root", {}, {}, {}, {}};
  // The search starts with the widget it is given, not with its children, and returns the address
  // of that very object rather than a copy.
  EXPECT_EQ(fd::FindWidget(root, "Root"), &root);
  EXPECT_EQ(fd::FindWidget(root, "Other"), nullptr);
}

// What Designer writes for its own use is passed over; a picture may be
// given as an <iconset> or a <pixmap>, and a hand-written layout needs no name.
TEST(FormDescription, ReadsWhatDesignerWritesAroundTheForm) {
  const fd::FormDescription form = fd::Read(R"(<ui version="4.0"><class>F</class>
<widget class="QMainWindow" name="Root">
 <widget class="QWidget" name="Area">
  <layout class="QVBoxLayout">
   <item><widget class="TImage" name="Deep">
    <property name="toolTip"><string notr="true">a &lt; b</string></property>
    <property name="pixmap"><pixmap resource="a.qrc"> :/pictures/warning.png </pixmap></property>
   </widget></item>
  </layout>
 </widget>
</widget>
<customwidgets><customwidget><class>TImage</class></customwidget></customwidgets>
<resources><include location="a.qrc"/></resources>
<connections><connection><sender>Root</sender><signal>OnShow()</signal>
 <receiver>Root</receiver><slot>FormShow()</slot>
 <hints><hint type="sourcelabel"><x>1</x><y>2</y></hint></hints></connection></connections>
</ui>)");
  const fd::Widget* area = fd::FindWidget(form.root, "Area");
  ASSERT_NE(area, nullptr);
  ASSERT_EQ(area->layouts.size(), 1u);
  EXPECT_EQ(area->layouts[0].name, "");
  // Deep stands in an item of Area's layout, so the search has to go down through layouts as well
  // as through directly nested widgets.
  const fd::Widget* deep = fd::FindWidget(form.root, "Deep");
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(deep->line, 5);
  // The entity &lt; arrives decoded, and the notr attribute on the string does not stop it from
  // being read.
  EXPECT_EQ(fd::Get<std::string>(deep->properties, Prop::ToolTip), "a < b");
  // The blanks around the path inside <pixmap> are trimmed; left in, they would become part of the
  // picture's name.
  EXPECT_EQ(fd::Get<std::string>(deep->properties, Prop::Pixmap), ":/pictures/warning.png");
  ASSERT_EQ(form.connections.size(), 1u);
  EXPECT_EQ(form.connections[0].slot, "FormShow()");
}

// One row of a refusal table. The tables use `body` in different ways: as a fragment for
// FormAround, as a tail for a test's own wrapper, or as a complete document. Both strings are
// std::string because some rows build them at run time, such as the class name of 5000 letters.
struct RefusedCase {
  const char* what;
  std::string body;     // what stands on the client area, from line 2
  std::string message;  // a part of the error's message
};

// A form of the vocabulary's classes, `body` on its client area.
std::string FormAround(const std::string& body) {
  return "<ui><class>F</class><widget class=\"QMainWindow\" name=\"W\">"
         "<widget class=\"QWidget\" name=\"C\">\n" +
         body + "</widget></widget></ui>";
}

// A choice holds one of the values the faces honour (a set, a list of them);
// a misspelt one is refused, not taken for the default. Identifiers and
// texts are kept as written: the reader translates nothing.
TEST(FormDescription, ChoicesAreCheckedAndTextsKeptAsWritten) {
  auto form = [](const std::string& rootProperty, const std::string& bevelProperty) {
    return "<ui><class>F</class><widget class=\"QMainWindow\" name=\"W\">\n" + rootProperty +
           "\n<widget class=\"QWidget\" name=\"C\"><widget class=\"TBevel\" name=\"B\">\n" +
           bevelProperty + "</widget></widget></widget></ui>";
  };
  // The name and value go into the XML unescaped, so a row must not pass markup characters such as
  // < or & unless it means them as markup.
  auto property = [](const char* name, const char* value) {
    return std::string("<property name=\"") + name + "\"><string>" + value + "</string></property>";
  };
  const RefusedCase kCases[] = {
      {"a misspelt border style", form(property("BorderStyle", "bsSingel"), ""),
       "line 2: property BorderStyle holds 'bsSingel', not one of bsSizeable, bsSingle"},
      {"a position of another program", form(property("Position", "poDefault"), ""),
       "line 2: property Position holds 'poDefault', not one of poDesigned, poScreenCenter"},
      {"an icon outside the set", form(property("BorderIcons", "biSystemMenu,biHelp"), ""),
       "line 2: property BorderIcons holds 'biSystemMenu,biHelp', not a list of biSystemMenu, "
       "biMinimize, biMaximize"},
      {"a bevel shape no face draws", form("", property("Shape", "bsSpacer")),
       "line 4: property Shape holds 'bsSpacer', not one of bsBox"},
      {"a bevel style in lower case", form("", property("Style", "bslowered")),
       "line 4: property Style holds 'bslowered', not one of bsLowered, bsRaised"},
  };
  for (const auto& c : kCases) {
    // A mismatch or a missing error is recorded without leaving the test, so the remaining rows
    // still run. An exception of another type is not caught by the helper and ends the whole test
    // as a failure.
    ExpectErrorSaying<fd::ReadError>(
        c.what, [&] { fd::Read(c.body); }, c.message);
  }
  // Blanks around the entries of a list do not make it invalid, and bsLeftLine shows that Shape
  // has more accepted values than the one quoted in the row above.
  const fd::FormDescription read =
      fd::Read(form(property("BorderIcons", " biSystemMenu , biMinimize") +
                        property("windowTitle", "Password Generator"),
                    property("Shape", "bsLeftLine")));
  // The blanks are ignored for the check but kept in the stored value, so code that splits this
  // list has to trim each entry itself.
  EXPECT_EQ(fd::Get<std::string>(read.root.properties, Prop::BorderIcons),
            " biSystemMenu , biMinimize");
  EXPECT_EQ(fd::Get<std::string>(read.root.properties, Prop::WindowTitle), "Password Generator");
  // Besides the class name as text, the widget carries the typed kind that the reader resolved
  // from it.
  EXPECT_EQ(fd::FindWidget(read.root, "B")->kind, vocabulary::Kind::Bevel);
}

TEST(FormDescription, RefusesValuesOfTheWrongShape) {
  const RefusedCase kCases[] = {
      {"bool",
       R"(<widget class="QCheckBox" name="X"><property name="checked"><bool>yes</bool></property></widget>)",
       "line 2: <bool> holds \"yes\", not true or false"},
      {"number too large",
       "<widget class=\"TSpinEdit\" name=\"X\">\n<property "
       "name=\"Value\"><number>2147483648</number></property></widget>",
       "line 3: <number> holds \"2147483648\""},
      {"number with a tail",
       R"(<widget class="TSpinEdit" name="X"><property name="Value"><number>5px</number></property></widget>)",
       "<number> holds \"5px\""},
      {"empty number",
       R"(<widget class="TSpinEdit" name="X"><property name="Value"><number/></property></widget>)",
       "<number> holds \"\""},
      {"rect without height",
       R"(<widget class="QLabel" name="X"><property name="geometry"><rect><x>0</x><y>0</y><width>1</width></rect></property></widget>)",
       "<rect> has no <height>"},
      {"size policy without vsizetype",
       R"(<widget class="QGroupBox" name="X"><property name="sizePolicy"><sizepolicy hsizetype="Fixed"/></property></widget>)",
       "<sizepolicy> has no vsizetype attribute"},
      {"empty iconset",
       R"(<widget class="TBitBtn" name="X"><property name="icon"><iconset/></property></widget>)",
       "<iconset> names no picture"},
      {"empty pixmap",
       R"(<widget class="TImage" name="X"><property name="pixmap"><pixmap> </pixmap></property></widget>)",
       "<pixmap> names no picture"},
      {"unknown kind",
       R"(<widget class="QLabel" name="X"><property name="text"><color><red>1</red></color></property></widget>)",
       "a value of kind <color>"},
      {"kind other than the property's",
       R"(<widget class="QLabel" name="X"><property name="text"><number>1</number></property></widget>)",
       "property text holds <number>, not text"},
      {"no value", R"(<widget class="QLabel" name="X"><property name="text"/></widget>)",
       "property text must hold exactly one value"},
      {"given twice",
       R"(<widget class="QLabel" name="X"><property name="enabled"><bool>true</bool></property><property name="enabled"><bool>true</bool></property></widget>)",
       "property enabled is given twice"},
      {"property without name",
       R"(<widget class="QLabel" name="X"><property><bool>true</bool></property></widget>)",
       "<property> has no name attribute"},
      {"widget without class", R"(<widget name="X"/>)", "<widget> has no class attribute"},
      {"nested layout",
       R"(<layout class="QVBoxLayout" name="L"><item><layout class="QVBoxLayout" name="M"/></item></layout>)",
       "an <item> of a layout must hold exactly one <widget>"},
      {"addaction without name", R"(<widget class="QLabel" name="X"><addaction/></widget>)",
       "<addaction> outside a menu"},
  };
  for (const auto& c : kCases) {
    // The row is wrapped inside the lambda, so the helper's try block covers the building of the
    // form as well as the reading.
    ExpectErrorSaying<fd::ReadError>(
        c.what, [&] { fd::Read(FormAround(c.body)); }, c.message);
  }
}

// The reader accepts only what every face honours, and says where and what
// it refused: markup that would be lost, a part given twice, a class,
// property or event outside the vocabulary, a number no window can hold.
TEST(FormDescription, RefusesWhatNoFaceWouldHonour) {
  const RefusedCase kCases[] = {
      {"markup inside a string",
       R"(<widget class="QLabel" name="X"><property name="text"><string>a<b>X</b>c</string></property></widget>)",
       "line 2: <b> inside <string>, which holds text only"},
      {"a rect's part twice",
       R"(<widget class="QLabel" name="X"><property name="geometry"><rect><x>1</x><x>2</x><y>0</y><width>1</width><height>1</height></rect></property></widget>)",
       "<x> given twice in <rect>"},
      {"an unknown part of a rect",
       R"(<widget class="QLabel" name="X"><property name="geometry"><rect><x>1</x><y>0</y><width>1</width><height>1</height><z>3</z></rect></property></widget>)",
       "<z> inside <rect> is not read"},
      {"a widget inside an unknown element",
       R"(<widget class="QGroupBox" name="X"><frame><widget class="QLabel" name="Y"/></frame></widget>)",
       "line 2: <frame> inside <widget> is not read"},
      {"two layouts", "<layout class=\"QVBoxLayout\"/>\n<layout class=\"QVBoxLayout\"/>",
       "line 3: a second <layout> in 'C'"},
      {"a grid layout", R"(<layout class="QGridLayout"/>)",
       "line 2: a layout of class 'QGridLayout', which this program's forms do not use"},
      {"a spacer in a layout",
       R"(<layout class="QVBoxLayout"><item><spacer name="S"/></item></layout>)",
       "an <item> of a layout must hold exactly one <widget>"},
      {"an unknown class", R"(<widget class="QSlider" name="Level"/>)",
       "line 2: widget 'Level' is of class 'QSlider', which this program's forms do not use"},
      {"a class where it cannot stand", R"(<widget class="QMenu" name="M"/>)",
       "a QMenu ('M') cannot stand in a QWidget"},
      {"an unknown property",
       R"(<widget class="QLabel" name="Label1"><property name="wordWrap"><bool>true</bool></property></widget>)",
       "line 2: QLabel 'Label1' has no property 'wordWrap'"},
      {"a property of another class",
       R"(<widget class="TBevel" name="Bevel1"><property name="toolTip"><string>x</string></property></widget>)",
       "TBevel 'Bevel1' has no property 'toolTip'"},
      {"a negative size",
       R"(<widget class="QLabel" name="X"><property name="geometry"><rect><x>0</x><y>0</y><width>-5</width><height>1</height></rect></property></widget>)",
       "<width> holds -5, outside 0 to 16777215"},
      {"a size no window can hold",
       R"(<widget class="QLabel" name="X"><property name="geometry"><rect><x>0</x><y>0</y><width>2147483647</width><height>1</height></rect></property></widget>)",
       "<width> holds 2147483647, outside 0 to 16777215"},
      {"a position far off",
       R"(<widget class="QLabel" name="X"><property name="geometry"><rect><x>-2147483648</x><y>0</y><width>1</width><height>1</height></rect></property></widget>)",
       "<x> holds -2147483648, outside -16777215 to 16777215"},
      {"a spacing no window can hold",
       R"(<layout class="QVBoxLayout"><property name="spacing"><number>2147483647</number></property></layout>)",
       "<number> holds 2147483647, outside 0 to 16777215"},
      {"a negative margin",
       R"(<layout class="QVBoxLayout"><property name="topMargin"><number>-1</number></property></layout>)",
       "<number> holds -1, outside 0 to 16777215"},
      {"a stretch factor",
       R"(<widget class="QGroupBox" name="X"><property name="sizePolicy"><sizepolicy hsizetype="Fixed" vsizetype="Fixed"><horstretch>2</horstretch></sizepolicy></property></widget>)",
       "<horstretch> holds 2, outside 0 to 0"},
      {"two components of one name",
       "<widget class=\"QLabel\" name=\"X\"/>\n<widget class=\"QCheckBox\" name=\"X\"/>",
       "line 3: a second component named 'X' (the first is on line 2)"},
      {"a buddy that is not there",
       R"(<widget class="QLabel" name="X"><property name="buddy"><cstring>Gone</cstring></property></widget>)",
       "property buddy of 'X' names 'Gone', no component of this form"},
      // What is shown of the text is escaped and bounded.
      {"a class name that turns the line around",
       "<widget class=\"Q\xE2\x80\xAE"
       "x\" name=\"X\"/>",
       "class 'Q\\u202ex'"},
      {"a long class name", "<widget class=\"" + std::string(5000, 'Q') + "\" name=\"X\"/>",
       "class '" + std::string(40, 'Q') + "...'"},
  };
  for (const auto& c : kCases) {
    ExpectErrorSaying<fd::ReadError>(
        c.what, [&] { fd::Read(FormAround(c.body)); }, c.message);
  }
}

// The connections, tab stops and menus must name what the form holds, and
// an event its sender raises.
TEST(FormDescription, RefusesReferencesToWhatIsNotThere) {
  auto form = [](const std::string& tail) {
    return "<ui><class>F</class><widget class=\"QMainWindow\" name=\"W\">"
           "<widget class=\"QWidget\" name=\"C\"><widget class=\"QCheckBox\" name=\"Box\"/>"
           "</widget><widget class=\"QMenuBar\" name=\"Bar\"><widget class=\"QMenu\" name=\"Help\">"
           "<addaction name=\"About\"/></widget><addaction name=\"Help\"/></widget>"
           "<action name=\"About\"/></widget>\n" +
           tail + "</ui>";
  };
  // Joins the four parts in the order the reader's message repeats them. They are not escaped, so
  // the arguments must be plain text.
  auto connection = [](const char* sender, const char* signal, const char* receiver,
                       const char* slot) {
    return std::string("<connections><connection><sender>") + sender + "</sender><signal>" +
           signal + "</signal><receiver>" + receiver + "</receiver><slot>" + slot +
           "</slot></connection></connections>";
  };
  // Each connection row spoils one of the four parts and keeps the others valid, so the message
  // expected can come from that part alone. About as a sender shows that an action can raise
  // events just as a widget can.
  const RefusedCase kCases[] = {
      {"an event the class does not raise", connection("Box", "pressed()", "W", "BoxClick()"),
       "line 2: connection 'Box' 'pressed()' -> 'W' 'BoxClick()': a QCheckBox raises no event "
       "'pressed()'"},
      {"a sender that is not there", connection("Gone", "clicked()", "W", "GoneClick()"),
       "no component 'Gone'"},
      {"a receiver other than the form", connection("Box", "clicked()", "Box", "BoxClick()"),
       "handlers are the form's own, 'W''s"},
      {"a handler not written Name()", connection("About", "triggered()", "W", "AboutClick"),
       "a handler is written Name()"},
      {"a tab stop that is not there", "<tabstops><tabstop>Gone</tabstop></tabstops>",
       "tab stop 'Gone' names no component"},
      {"an element Designer does not write", "<extras/>",
       "line 2: <extras> inside <ui> is not read"},
      {"a second class", "<class>G</class>", "line 2: a second <class>"},
  };
  for (const auto& c : kCases) {
    ExpectErrorSaying<fd::ReadError>(
        c.what, [&] { fd::Read(form(c.body)); }, c.message);
  }
  // The same form with nothing wrong is read.
  EXPECT_NO_THROW(fd::Read(form(connection("Box", "toggled(bool)", "W", "BoxChange()"))));
  // Renames the menu's entry so that it matches no action. The search text starts with <addaction,
  // so it finds the entry and not the <action> of the same name. It must stay identical to the
  // text in the form above: if find failed, replace would throw std::out_of_range.
  std::string unknownEntry = form("");
  const std::string entry = "<addaction name=\"About\"/>";
  unknownEntry.replace(unknownEntry.find(entry), entry.size(), "<addaction name=\"Other\"/>");
  ExpectErrorSaying<fd::ReadError>(
      "a menu entry that is not there", [&] { fd::Read(unknownEntry); },
      "menu 'Help' adds 'Other', which is no QAction of this form");

  // An entry added twice, to one menu or to the bar, would be made twice.
  struct Twice {
    const char* what;
    std::string name;
  };
  // About is an entry of the drop-down and Help an entry of the bar, so the two rounds cover both
  // places where an entry can be repeated.
  for (const Twice& c : {Twice{"an action", "About"}, Twice{"a drop-down", "Help"}}) {
    const std::string added = "<addaction name=\"" + c.name + "\"/>";
    std::string twice = form("");
    twice.replace(twice.find(added), added.size(), added + "\n" + added);
    ExpectErrorSaying<fd::ReadError>(
        c.what, [&] { fd::Read(twice); },
        "line 2: menu entry '" + c.name + "' added a second time (first on line 1)");
  }
}

TEST(FormDescription, RefusesWhatIsNotAForm) {
  const RefusedCase kCases[] = {
      {"not XML", "<ui><class>F</class>", "line 1: <ui> opened here is never closed"},
      {"another root", "<form/>", "the root element is <form>, not <ui>"},
      {"no class", R"(<ui><widget class="QMainWindow" name="W"/></ui>)", "<ui> names no <class>"},
      {"no widget", "<ui><class>F</class></ui>", "<ui> has no <widget>"},
      {"a root that is no window", R"(<ui><class>F</class><widget class="QWidget" name="W"/></ui>)",
       "a QWidget ('W') cannot stand as the form itself"},
      {"two widgets",
       "<ui><class>F</class><widget class=\"QMainWindow\" name=\"a\"/>\n<widget "
       "class=\"QMainWindow\" name=\"b\"/></ui>",
       "line 2: a second top-level <widget>"},
      {"connection without slot",
       "<ui><class>F</class><widget class=\"QMainWindow\" name=\"a\"/><connections><connection>"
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
