/*
 * Tests CharacterPlan from options and rules through to the passwords it draws. With no rules set,
 * its output must match GeneratePassword character for character when both read the same random
 * stream. With rules set, its entropy is held to counts worked out by hand, and impossible
 * combinations must give an exact refusal text. Finally, passwords are drawn in bulk, decoded to
 * code points and checked against the classes asked for and the exclusions. A plan's refusal is
 * checked before its entropy is read or a password is drawn under rules.
 */
#include "cli/character_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "generator/password_generator.h"
#include "platform/utf8.h"
#include "tests/generator/fed_guids.h"

namespace {

// The start state, and what each case changes.
TDadIzi Start() {
  // The fields are filled by position: shortest and longest length, lower, upper, digits, special,
  // unique, own characters. All four classes together give the pool of 74 that the entropy cases
  // below count with: 26 + 26 + 10 + 12.
  return TDadIzi{15, 15, true, true, true, true, true, {}};
}
// Uppercase and special characters stay off, which keeps the pools small enough to count by hand:
// digits with "ab" make 12 characters.
TDadIzi Only(int32_t minLen, int32_t maxLen, bool lower, bool digits, bool unique,
             std::string chars = {}) {
  return TDadIzi{minLen, maxLen, lower, false, digits, false, unique, std::move(chars)};
}

CharacterRules Rules(std::string exclude, bool noLookAlikes, bool each) {
  CharacterRules rules;
  rules.exclude = std::move(exclude);
  rules.noLookAlikes = noLookAlikes;
  rules.each = each;
  return rules;
}

using CharacterPlanTest = FedGuidTest;

TEST_F(CharacterPlanTest, WithoutRulesDrawsExactlyWhatTheGeneratorDraws) {
  for (const TDadIzi& options : {Start(), Only(8, 12, true, true, false, "\xC3\xA9!")}) {
    std::vector<std::string> generated, drawn;
    for (auto* into : {&generated, &drawn}) {
      // Both passes must start at the same point of the same stream. Without the reset, the second
      // would carry on where the first stopped and the two lists would differ even if the code
      // agreed.
      ResetRandomSource();
      guidsTaken_ = 0;
      Feed([](uint64_t k) { return ScrambledGuid(7, k); });
      // Built in both passes, though only one draws from it, so that constructing it cannot set
      // the two streams apart.
      const CharacterPlan plan(options, {});
      for (int n = 0; n < 50; ++n) {
        // A fresh copy for each password, so that nothing the generator does to its argument
        // reaches the next round or the other pass.
        TDadIzi copy = options;
        std::string password;
        if (into == &generated)
          password = GeneratePassword(copy);
        else
          plan.Draw(password);
        into->push_back(password);
      }
    }
    // Comparing to a bool keeps a failure message down to the lengths, instead of printing both
    // lists of 50 passwords.
    EXPECT_TRUE(generated == drawn) << "lengths " << options.MinLen << ".." << options.MaxLen;
  }
}

// Each expectation counted by hand (a calculator's log2 of the passwords
// that qualify), not by the plan's own sums.
TEST(CharacterPlanEntropyTest, CountsExactlyThePasswordsThatQualify) {
  struct Case {
    const char* name;
    TDadIzi options;
    CharacterRules rules;
    double bits;
  };
  // With each set, strings that lack a class are subtracted from all strings. For three characters
  // from ten digits and "ab", that is 1728 - 1000 without a letter - 8 without a digit = 720, and
  // log2(720) is 9.4919. A length range adds log2 of the number of lengths to the mean of the bits
  // per length: for 2 to 3, 1 + (5.3219 + 9.4919) / 2 = 8.4069.
  const Case kCases[] = {
      // 2 * 26 * 10: a letter and a digit in either order
      {"letters and digits, 2, unique", Only(2, 2, true, true, true), Rules("", false, true),
       9.022367813},
      // 12^3 - 10^3 - 2^3
      {"digits and two of my own, 3", Only(3, 3, false, true, false, "ab"), Rules("", false, true),
       9.491853096},
      // 12 * 11 * 10 - 10 * 9 * 8: three of my own would need a third
      {"digits and two of my own, 3, unique", Only(3, 3, false, true, true, "ab"),
       Rules("", false, true), 9.228818690},
      // log2(2) + (log2(12^2 - 10^2 - 2^2) + log2(720)) / 2
      {"digits and two of my own, 2 to 3", Only(2, 3, false, true, false, "ab"),
       Rules("", false, true), 8.406890596},
      // past the pool every character is in: 12! * 12
      {"digits and two of my own, 13, unique", Only(13, 13, false, true, true, "ab"),
       Rules("", false, true), 32.420417735},
      // 26^2 - 23^2: my own are letters too, so one x, y or z is enough
      {"letters and my own letters, 2", Only(2, 2, true, false, false, "xyz"),
       Rules("", false, true), 7.199672345},
      {"letters and my own letters, 1", Only(1, 1, true, false, false, "xyz"),
       Rules("", false, true), 1.584962501},
      // the start state's 74 characters less 0 O o 1 l I 5 S 2 Z 8 B: 62 * ... * 48
      {"no look-alikes", Start(), Rules("", true, false), 86.653254489},
      // sum over sets of classes of (-1)^|T| (74 - |T|)_15, by hand in exact integers
      {"the start state, each", Start(), Rules("", false, true), 90.733291486},
      {"the start state, each, not unique", TDadIzi{15, 15, true, true, true, true, false, {}},
       Rules("", false, true), 92.852789289},
      // the digits less three, one digit: log2(7)
      {"excluded digits", Only(1, 1, false, true, true), Rules("059", false, false), 2.807354922},
  };
  for (const Case& c : kCases) {
    const CharacterPlan plan(c.options, c.rules);
    // The message is evaluated only on failure, when there is a refusal to dereference. A failure
    // ends the whole test, so later cases do not run.
    ASSERT_FALSE(plan.Refusal()) << c.name << ": " << *plan.Refusal();
    EXPECT_NEAR(plan.EntropyBits(), c.bits, 1e-6) << c.name;
  }
}

TEST(CharacterPlanRefusalTest, ImpossibleRulesSayWhy) {
  struct Case {
    TDadIzi options;
    CharacterRules rules;
    std::string refusal;
  };
  // An empty refusal means the plan must be accepted. The pair with lowercase, digits and "XY"
  // marks the boundary: three classes fit in a shortest length of 3 but not of 2, whatever the
  // longest length is.
  const Case kCases[] = {
      {Start(), Rules("0123456789", false, true), "--each: the exclusions leave no digit"},
      {Start(), Rules("$@&#!+%.,;-=", false, true),
       "--each: the exclusions leave no special character"},
      {Only(4, 4, true, false, true, "\xE2\x82\xAC"), Rules("\xE2\x82\xAC", false, true),
       "--each: the exclusions leave none of the characters of --chars"},
      {Only(4, 4, false, true, true), Rules("0123456789", false, false),
       "no characters to draw from: the exclusions leave none"},
      {Only(4, 4, false, false, true, "Il1"), Rules("", true, false),
       "no characters to draw from: the exclusions leave none"},
      {TDadIzi{3, 3, true, true, true, true, true, {}}, Rules("", false, true),
       "--each: a password of 3 characters cannot hold one of each class; that takes at least 4"},
      // A length range is refused by its shortest length.
      {TDadIzi{3, 20, true, false, true, false, true, "XY"}, Rules("", false, true), ""},
      {TDadIzi{2, 20, true, false, true, false, true, "XY"}, Rules("", false, true),
       "--each: a password of 2 characters cannot hold one of each class; that takes at least 3"},
      // One digit of 66 characters, and one of my own: about one password
      // of five in 1300 has every class.
      {TDadIzi{5, 5, true, true, true, true, true, "\xE2\x82\xAC"}, Rules("012345689", false, true),
       "--each: fewer than one password in 100 of 5 characters holds every class; give a "
       "longer length or fewer characters of your own"},
  };
  for (const Case& c : kCases) {
    const CharacterPlan plan(c.options, c.rules);
    // No refusal becomes an empty string, so one comparison covers accepted and refused plans
    // alike.
    EXPECT_EQ(plan.Refusal().value_or(""), c.refusal)
        << "exclude '" << c.rules.exclude << "' length " << c.options.MinLen;
  }
}

TEST_F(CharacterPlanTest, EveryPasswordHoldsEveryClassAndNoExcludedCharacter) {
  Feed([](uint64_t k) { return ScrambledGuid(11, k); });
  struct Case {
    TDadIzi options;
    CharacterRules rules;
  };
  // The last case has no slack: two characters must be one digit and one of x or y, which leaves 2
  // * 8 * 2 = 32 passwords once 1 and 2 are excluded.
  const Case kCases[] = {
      {Start(), Rules("", false, true)},
      {TDadIzi{8, 12, true, true, true, true, false, "\xC3\xA9"}, Rules("abc", true, true)},
      {Only(2, 2, false, true, true, "xy"), Rules("12", false, true)},
  };
  for (const Case& c : kCases) {
    const CharacterPlan plan(c.options, c.rules);
    ASSERT_FALSE(plan.Refusal()) << *plan.Refusal();
    // Decoded to code points like the passwords, so a character of several bytes is compared whole
    // and not byte by byte.
    const std::u32string excluded = platform::DecodeUtf8(
        c.rules.exclude + std::string(c.rules.noLookAlikes ? kLookAlikes : ""));
    std::set<size_t> lengths;
    for (int n = 0; n < 400; ++n) {
      std::string password;
      plan.Draw(password);
      const std::u32string drawn = platform::DecodeUtf8(password);
      // Counted in code points, the unit of MinLen and MaxLen; é would count twice in bytes.
      lengths.insert(drawn.size());
      const auto holds = [&drawn](auto in) { return std::any_of(drawn.begin(), drawn.end(), in); };
      const bool digit = holds([](char32_t ch) { return ch >= '0' && ch <= '9'; });
      const bool lower = holds([](char32_t ch) { return ch >= 'a' && ch <= 'z'; });
      const bool upper = holds([](char32_t ch) { return ch >= 'A' && ch <= 'Z'; });
      const bool own = holds([&c](char32_t ch) {
        return platform::DecodeUtf8(c.options.CustomChars).find(ch) != std::u32string::npos;
      });
      // A class is demanded only if its option is on. In the last case x and y are lowercase, yet
      // they count only as own characters because UseLower is off.
      ASSERT_TRUE(digit || !c.options.UseDigits) << "no digit";
      ASSERT_TRUE(lower || !c.options.UseLower) << "no lowercase letter";
      ASSERT_TRUE(upper || !c.options.UseUpper) << "no uppercase letter";
      ASSERT_TRUE(own || c.options.CustomChars.empty()) << "none of my own";
      ASSERT_FALSE(holds([&excluded](char32_t ch) {
        return excluded.find(ch) != std::u32string::npos;
      })) << "an excluded character";
    }
    // A range of 8 to 12 must show 5 different lengths and a fixed length just 1. If lengths are
    // equally likely, 400 draws miss one of five with a chance of about 5 * 0.8^400, which is
    // negligible.
    EXPECT_EQ(lengths.size(), static_cast<size_t>(c.options.MaxLen - c.options.MinLen + 1))
        << "not every length of the range";
  }
}

}  // namespace
