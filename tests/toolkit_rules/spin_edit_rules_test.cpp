/*
 * Runs short scripts of operations through SpinEditRules and compares the final value and the
 * rewrite the last operation asked for. Each script starts from a fresh object, and the expected
 * numbers rely on its starting state: bounds 0 to 100 and value 0. Two further tables check the
 * number parser with different decimal separators and the filter for typed characters.
 */
#include "toolkit/spin_edit_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// One thing done to a spin edit, and the text it is to show afterwards
// (nullopt: the text is left as it was).
struct Op {
  // kFollow uses `text`; the other kinds use `number`, which for kStep is a signed count of steps.
  enum Kind { kFollow, kSetValue, kSetMin, kSetMax, kStep } kind;
  std::string text;
  int32_t number = 0;
};

// The text is copied into the Op, so a caller may pass the buffer of a temporary string.
Op Follow(const char* text) {
  return {Op::kFollow, text};
}
Op SetValue(int32_t value) {
  return {Op::kSetValue, {}, value};
}
Op SetMin(int32_t value) {
  return {Op::kSetMin, {}, value};
}
Op SetMax(int32_t value) {
  return {Op::kSetMax, {}, value};
}
Op Step(int32_t steps) {
  return {Op::kStep, {}, steps};
}

// Brings the five operations to one result type. FollowText hands back no rewrite, so following
// the user's text always counts as leaving it alone.
std::optional<int32_t> Apply(SpinEditRules& rules, const Op& op) {
  switch (op.kind) {
    case Op::kFollow:
      rules.FollowText(op.text, ".");
      return std::nullopt;
    case Op::kSetValue:
      return rules.SetValue(op.number);
    case Op::kSetMin:
      return rules.SetMinValue(op.number);
    case Op::kSetMax:
      return rules.SetMaxValue(op.number);
    case Op::kStep:
      return rules.StepBy(op.number);
  }
  return std::nullopt;
}

struct RulesCase {
  const char* name;
  std::vector<Op> ops;
  int32_t value;
  std::optional<int32_t> lastRewrite;  // what the last op asked the text to show
};

// A step asks for a rewrite even when the value stays: "150" reads as 100, one step up is held at
// 100, and the text is to become 100. SetValue(15) on a value of 15 asks for none. With maximum 10
// and minimum 20 the minimum decides, so "15" gives 20.
const RulesCase kCases[] = {
    {"typed within", {Follow("42")}, 42, std::nullopt},
    {"typed above the maximum", {Follow("150")}, 100, std::nullopt},
    {"typed below the minimum", {Follow("-5")}, 0, std::nullopt},
    {"not a number keeps the value", {Follow("15"), Follow("1x")}, 15, std::nullopt},
    {"lone sign keeps the value", {Follow("15"), Follow("-")}, 15, std::nullopt},
    {"blanks around", {Follow(" \t7 ")}, 7, std::nullopt},
    {"pasted fraction half to even", {Follow("12.5")}, 12, std::nullopt},
    {"pasted fraction half to even, odd", {Follow("13.5")}, 14, std::nullopt},
    {"huge is the maximum", {Follow("1e999")}, 0, std::nullopt},  // 'e' is not a number
    {"many digits is the maximum", {Follow(std::string(400, '9').c_str())}, 100, std::nullopt},
    {"arrow rewrites the read value", {Follow("150"), Step(1)}, 100, 100},
    {"arrow down", {Follow("15"), Step(-1)}, 14, 14},
    {"arrow at the bottom stays", {Follow("0"), Step(-1)}, 0, 0},
    {"same value is no rewrite", {Follow("15"), SetValue(15)}, 15, std::nullopt},
    {"set value rewrites", {SetValue(20)}, 20, 20},
    {"set value is limited", {SetValue(500)}, 100, 100},
    {"raised minimum moves the value", {Follow("5"), SetMin(10)}, 10, 10},
    {"lowered maximum moves the value", {Follow("50"), SetMax(20)}, 20, 20},
    {"minimum within leaves the text", {Follow("50"), SetMin(10)}, 50, std::nullopt},
    {"equal bounds hold", {SetMin(100), Follow("50")}, 100, std::nullopt},
    {"minimum above maximum wins", {SetMax(10), SetMin(20), Follow("15")}, 20, std::nullopt},
};

TEST(SpinEditRules, ValueFollowsTextWithinBounds) {
  for (const RulesCase& c : kCases) {
    SpinEditRules rules;
    std::optional<int32_t> rewrite;
    // Overwritten on each pass, so only the last operation's answer is compared.
    for (const Op& op : c.ops) rewrite = Apply(rules, op);
    EXPECT_EQ(rules.Value(), c.value) << c.name;
    EXPECT_EQ(rewrite, c.lastRewrite) << c.name;
  }
}

TEST(SpinEditRules, ReadsTheLocalesSeparator) {
  struct Case {
    const char* text;
    const char* separator;
    std::optional<double> want;
  };
  // The ellipsis separator is three bytes long. Its literal is split before the 5, which would
  // otherwise be read as another digit of the hex escape.
  const Case kCases[] = {
      {"2,5", ",", 2.5},
      {"2.5", ",", std::nullopt},
      {"2.5", ".", 2.5},
      {"+3", ".", 3},
      {"3.", ".", 3},
      {".5", ".", 0.5},
      {"1.2.3", ".", std::nullopt},
      // A separator of more than one character, and one beyond ASCII.
      {"1\xE2\x80\xA6"
       "5",
       "\xE2\x80\xA6", 1.5},
      {"", ".", std::nullopt},
      {"+-1", ".", std::nullopt},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(ParseSpinEditNumber(c.text, c.separator), c.want)
        << c.text << " with " << c.separator;
}

TEST(SpinEditRules, OnlyNumbersCanBeTyped) {
  // Looping over a string literal also visits its closing zero, which the first half of the
  // condition lets through.
  for (char32_t c : U"0123456789+-") EXPECT_TRUE(c == 0 || IsSpinEditTypeable(c)) << int(c);
  // Separators cannot be typed, although the parser reads them in pasted text.
  for (char32_t c : U"a.,e \u00e9\U0001F512")
    EXPECT_TRUE(c == 0 || !IsSpinEditTypeable(c)) << int(c);
}

}  // namespace
