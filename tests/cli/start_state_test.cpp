#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "cli/arguments.h"
#include "toolkit/form_description.h"

namespace {

namespace fd = form_description;

// The command line starts where the window starts: the window's start state
// is its form description, read here as the window reads it.
TEST(StartStateTest, IsTheWindowsStartState) {
  std::ifstream file(PG_WINDOW_FORM, std::ios::binary);
  ASSERT_TRUE(file) << PG_WINDOW_FORM;
  const fd::FormDescription form =
      fd::Read(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
  auto property = [&]<class T>(const char* name, vocabulary::Prop property, T absent) {
    const fd::Widget* widget = fd::FindWidget(form.root, name);
    EXPECT_NE(widget, nullptr) << name;
    return widget == nullptr ? absent : fd::Get<T>(widget->properties, property).value_or(absent);
  };
  auto checked = [&](const char* name) { return property(name, vocabulary::Prop::Checked, false); };
  const int32_t min = property("SpinEdit1", vocabulary::Prop::Value, int32_t{-1});
  // "Fixed size" ties the maximum to the minimum.
  const int32_t max =
      checked("CheckBox1") ? min : property("SpinEdit2", vocabulary::Prop::Value, int32_t{-1});

  const TDadIzi& options = CliRequest{}.options;
  EXPECT_EQ(options.MinLen, min);
  EXPECT_EQ(options.MaxLen, max);
  EXPECT_EQ(options.UseLower, checked("CheckBox2"));
  EXPECT_EQ(options.UseUpper, checked("CheckBox3"));
  EXPECT_EQ(options.UseDigits, checked("CheckBox4"));
  EXPECT_EQ(options.UseSpecial, checked("CheckBox6"));
  EXPECT_EQ(options.Unique, checked("CheckBox5"));
  // The window's own characters start unticked and empty.
  EXPECT_FALSE(checked("CheckBox7"));
  EXPECT_EQ(property("Edit2", vocabulary::Prop::Text, std::string()), "");
  EXPECT_EQ(options.CustomChars, "");
}

}  // namespace
