/*
 * Follows password rules from their text to the passwords drawn: reading the language, choosing
 * the range of lengths, then the plan with its refusals, entropy and draws. Expected figures come
 * from outside the plan, either by listing every string over a small pool and keeping those that
 * meet the rules, or as constants where a listing would be too long. Tests that use a plan's
 * figures or draw from it first assert that it refused nothing.
 */
#include "cli/password_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "cli/rules_plan.h"
#include "tests/generator/fed_guids.h"

namespace {

// Walks the codes upwards, so the text comes out in ASCII order however the class was written.
std::string Characters(const AsciiSet& set) {
  std::string characters;
  for (size_t c = 0; c < set.size(); ++c)
    if (set.test(c)) characters += static_cast<char>(c);
  return characters;
}

const std::string kLower = "abcdefghijklmnopqrstuvwxyz";
const std::string kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kDigits = "0123456789";
// The language's special characters in ASCII order, its space left out.
const std::string kSpecial = "!\"#$%&'()*+,-.:;<=>?@[]^_`{|}~";
// ASCII 0x21 to 0x7E.
std::string Printable() {
  std::string all;
  // The loop ends at 0x7F, which a signed char can still hold. That makes 94 characters, the space
  // not among them.
  for (char c = '!'; c <= '~'; ++c) all += c;
  return all;
}

TEST(ReadPasswordRulesTest, TakesTheLanguage) {
  struct Case {
    std::string text;
    // An empty optional means the property was not given, which differs from zero: "minlength: 0"
    // must give 0.
    std::optional<int32_t> minLength, maxLength, maxConsecutive;
    std::string allowed;
    std::vector<std::string> required;
  };
  // The allowed characters are compared as they stand, so they must be written in ASCII order: ']'
  // comes before 'a', hence "]ab".
  const Case kCases[] = {
      {"minlength: 20; maxlength: 24; required: lower; required: upper; required: digit; "
       "required: [-_]; allowed: [!@]; max-consecutive: 2",
       20,
       24,
       2,
       "!@",
       {kLower, kUpper, kDigits, "-_"}},
      // names of properties and classes in any case; spaces anywhere between
      {"  MinLength :8 ;REQUIRED: Upper ,  DIGIT;", 8, {}, {}, "", {kDigits + kUpper}},
      // the strictest of a repeated bound, every allowed, every required apart
      {"minlength: 5; minlength: 9; maxlength: 30; maxlength: 20; max-consecutive: 3; "
       "max-consecutive: 2; allowed: [a]; allowed: [b]; required: [x]; required: [x]",
       9,
       20,
       2,
       "ab",
       {"x", "x"}},
      // '-' only as the first of a custom class; ']' only as the last
      {"allowed: [-a-b-]", {}, {}, {}, "-ab", {}},
      {"allowed: [ab]]", {}, {}, {}, "]ab", {}},
      {"allowed: []]", {}, {}, {}, "]", {}},
      {"required: [;[]", {}, {}, {}, "", {";["}},
      // the space, and what is not ASCII, never drawn
      {"required: [a \xC3\xA9z]", {}, {}, {}, "", {"az"}},
      {"required: special", {}, {}, {}, "", {kSpecial}},
      {"allowed: ascii-printable", {}, {}, {}, Printable(), {}},
      {"allowed: unicode", {}, {}, {}, Printable(), {}},
      // unknown properties skipped, a ';' in their brackets too
      {"foo: [;]; passwordrules-version: 2; minlength: 3", 3, {}, {}, "", {}},
      {"maxlength: 99999", {}, 1024, {}, "", {}},
      {";;minlength: 0;", 0, {}, {}, "", {}},
  };
  for (const Case& c : kCases) {
    PasswordRules rules;
    const auto error = ReadPasswordRules(c.text, rules);
    // The message reads *error only when the assertion fails, and then there is one.
    ASSERT_FALSE(error) << c.text << ": " << *error;
    EXPECT_EQ(rules.minLength, c.minLength) << c.text;
    EXPECT_EQ(rules.maxLength, c.maxLength) << c.text;
    EXPECT_EQ(rules.maxConsecutive, c.maxConsecutive) << c.text;
    EXPECT_EQ(Characters(rules.allowed), c.allowed) << c.text;
    // The order and number of the classes count too: two equal required classes must stay two
    // entries.
    std::vector<std::string> required, want;
    for (const AsciiSet& set : rules.required) required.push_back(Characters(set));
    for (std::string set : c.required) {
      // Brings the expected class into the order Characters gives, so a case may write it in any
      // order.
      std::sort(set.begin(), set.end());
      want.push_back(set);
    }
    EXPECT_EQ(required, want) << c.text;
  }
}

TEST(ReadPasswordRulesTest, RefusesWhatItCannotRead) {
  struct Case {
    std::string text, error;
  };
  // Where the syntax breaks, the error quotes the text from that point on: after "upper" a comma
  // or semicolon was due, so it starts at 'lower'. The cap of 1024 works differently on the two
  // bounds: a minlength above it is refused, while a maxlength above it is lowered to it.
  const Case kCases[] = {
      {"", "--rules: no rules given"},
      {"   ", "--rules: no rules given"},
      {"minlength 3", "--rules: cannot read the rules from 'minlength 3' on"},
      {"minlength: three", "--rules: cannot read the rules from 'three' on"},
      {"required: upper lower", "--rules: cannot read the rules from 'lower' on"},
      {"required: uper", "--rules: 'uper' is not a character class"},
      {"required: [abc", "--rules: cannot read the rules from '[abc' on"},
      {"allowed: , upper", "--rules: cannot read the rules from ', upper' on"},
      {"minlength: 1025", "--rules: minlength: 1025 is above the cap of 1024"},
      {"max-consecutive: 0", "--rules: max-consecutive: 0 is below 1"},
  };
  for (const Case& c : kCases) {
    PasswordRules rules;
    EXPECT_EQ(ReadPasswordRules(c.text, rules).value_or(""), c.error) << c.text;
  }
}

TEST(RulesLengthsTest, HoldsTheStartLengthWhereItCan) {
  struct Case {
    std::optional<int32_t> min, max;
    int32_t low, high;
  };
  // A missing bound is filled from 15 unless the given one lies beyond it: a minimum of 4 gives 4
  // to 15, a minimum of 20 gives 20 to 20, a maximum of 10 gives 10 to 10. A minimum of 0 is
  // raised to 1, so with a maximum of 0 the range comes out empty, low above high.
  const Case kCases[] = {
      {{}, {}, 15, 15}, {8, 64, 8, 64},   {20, {}, 20, 20}, {4, {}, 4, 15},
      {{}, 10, 10, 10}, {{}, 30, 15, 30}, {0, 0, 1, 0},
  };
  for (const Case& c : kCases) {
    PasswordRules rules;
    rules.minLength = c.min;
    rules.maxLength = c.max;
    // In the message -1 marks a bound that was not given.
    EXPECT_EQ(RulesLengths(rules), std::make_pair(c.low, c.high))
        << c.min.value_or(-1) << ".." << c.max.value_or(-1);
  }
}

PasswordRules Read(const std::string& text) {
  PasswordRules rules;
  const auto error = ReadPasswordRules(text, rules);
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The caller
  // goes on with whatever was read, and the test still fails.
  EXPECT_FALSE(error) << text;
  return rules;
}

// The tests vary the lengths alone; the other members are the same for every plan.
TDadIzi Lengths(int32_t minLen, int32_t maxLen) {
  return TDadIzi{minLen, maxLen, true, true, true, true, true, {}};
}

// Whether `password` meets `rules`, read straight from them.
bool Meets(const std::string& password, const PasswordRules& rules) {
  // One character may serve several classes: with [ab] and [b1] a single b meets both. An empty
  // class is met by nothing.
  for (const AsciiSet& set : rules.required)
    if (std::none_of(password.begin(), password.end(),
                     [&set](char c) { return set.test(static_cast<unsigned char>(c)); }))
      return false;
  for (size_t i = 0, run = 0; i < password.size(); ++i) {
    // The length of the run of equal characters that ends at i. With a limit of 1, "aab" fails at
    // its second a, where run is 2.
    run = i > 0 && password[i] == password[i - 1] ? run + 1 : 1;
    if (rules.maxConsecutive && run > static_cast<size_t>(*rules.maxConsecutive)) return false;
  }
  return true;
}

// Every string of `length` over `pool` that meets `rules`, listed.
std::vector<std::string> EveryPassword(const std::string& pool, int32_t length,
                                       const PasswordRules& rules) {
  // Starting from one empty string, each round multiplies the list by the size of the pool: five
  // characters at length 6 make 15,625 strings, the largest listing here. The rules are applied
  // only at full length, because a start that misses a class may still gain it.
  std::vector<std::string> all{""};
  for (int32_t k = 0; k < length; ++k) {
    std::vector<std::string> longer;
    for (const std::string& start : all)
      for (const char c : pool) longer.push_back(start + c);
    all = std::move(longer);
  }
  std::vector<std::string> meeting;
  for (const std::string& p : all)
    if (Meets(p, rules)) meeting.push_back(p);
  return meeting;
}

// The entropy against the passwords listed one by one: the length uniform,
// within a length every password that meets the rules as likely.
TEST(RulesPlanEntropyTest, AgreesWithThePasswordsListed) {
  struct Case {
    // The pool repeats by hand what the rules allow in total. Each character may stand in it only
    // once, or passwords would be listed twice.
    std::string rules, pool;
    int32_t minLen, maxLen;
  };
  const Case kCases[] = {
      {"required: [ab]; required: [01]; allowed: [c]", "01abc", 2, 5},
      {"required: [ab]; required: [01]; allowed: [c]; max-consecutive: 1", "01abc", 2, 6},
      {"required: [ab]; required: [b1]; max-consecutive: 2", "1ab", 3, 7},
      // a class that holds another is met with it
      {"required: [ab]; required: [a]; allowed: [xy]; max-consecutive: 3", "abxy", 1, 6},
      {"allowed: [ab]; max-consecutive: 1", "ab", 1, 7},
      {"allowed: [abc]; max-consecutive: 2", "abc", 4, 8},
  };
  for (const Case& c : kCases) {
    const PasswordRules rules = Read(c.rules);
    const RulesPlan plan(rules, Lengths(c.minLen, c.maxLen), {});
    ASSERT_FALSE(plan.Refusal()) << c.rules << ": " << *plan.Refusal();
    double sum = 0;
    for (int32_t length = c.minLen; length <= c.maxLen; ++length) {
      const auto meeting = static_cast<double>(EveryPassword(c.pool, length, rules).size());
      // Kept is the share of all strings of a length that meet the rules. For [ab] with no
      // repeats, length 3 has "aba" and "bab" among 8 strings, so 0.25.
      EXPECT_NEAR(plan.Kept(length), meeting / std::pow(c.pool.size(), length), 1e-12)
          << c.rules << ", length " << length;
      sum += std::log2(meeting);
    }
    const double lengths = c.maxLen - c.minLen + 1;
    // Choosing the length adds log2 of the number of lengths to the average of the bits within
    // each. For [ab] with no repeats, each length from 1 to 7 has two passwords, one bit, so the
    // total is log2(7) + 1, about 3.81.
    EXPECT_NEAR(plan.EntropyBits(), std::log2(lengths) + sum / lengths, 1e-9) << c.rules;
  }
}

// Too many passwords to list: each expectation counted by a program of
// another kind, a walk over the classes met and the run so far in exact
// integers.
TEST(RulesPlanEntropyTest, AgreesWithCountsOfLongPasswords) {
  struct Case {
    std::string rules;
    int32_t minLen, maxLen;
    double bits;
  };
  // The last figure can be checked by hand: 26 choices for the first letter and 25 for each of the
  // 99 after it give log2(26) + 99 * log2(25) = 464.4422.
  const Case kCases[] = {
      {"minlength: 20; maxlength: 24; required: lower; required: upper; required: digit; "
       "required: [-_]; allowed: [!@]; max-consecutive: 2",
       20, 24, 134.220430509},
      {"required: lower; required: upper; required: digit; required: [-$@&#!+%.,;=]", 15, 15,
       92.852789289},
      {"allowed: digit; required: [0]; max-consecutive: 1", 40, 40, 126.935806814},
      {"allowed: lower; max-consecutive: 1", 100, 100, 464.442202506},
  };
  for (const Case& c : kCases) {
    const RulesPlan plan(Read(c.rules), Lengths(c.minLen, c.maxLen), {});
    ASSERT_FALSE(plan.Refusal()) << c.rules << ": " << *plan.Refusal();
    EXPECT_NEAR(plan.EntropyBits(), c.bits, 1e-6) << c.rules;
  }
}

TEST(RulesPlanRefusalTest, RulesNoPasswordCanMeetSayWhy) {
  struct Case {
    std::string rules;
    int32_t minLen, maxLen;
    std::string exclude;
    std::string refusal;
  };
  std::string seventeen;
  // Seventeen different classes, a to q. The case asks for 17 characters, enough to hold them all,
  // so the number of classes is the only ground for refusal.
  for (char c = 'a'; c < 'a' + 17; ++c) seventeen += std::string("required: [") + c + "];";
  // Every length in the range has to work, not just one: with a alone and runs of at most 3,
  // length 3 has "aaa" but length 4 has nothing, and the refusal names 4. An empty refusal means
  // the plan accepts the rules.
  const Case kCases[] = {
      {"required: digit; allowed: lower", 15, 15, "0123456789",
       "--rules: a required class holds no character that can be drawn"},
      {"required: []", 15, 15, "",
       "--rules: a required class holds no character that can be drawn"},
      {"allowed: digit", 15, 15, "0123456789",
       "no characters to draw from: the exclusions leave none"},
      {"required: [a]; required: [b]; required: [c]", 2, 8, "",
       "--rules: a password of 2 characters cannot hold a character of every required class; that "
       "takes at least 3"},
      // one printable character in 94 is an a, and two in 94^2 are ab or ba
      {"required: [a]; allowed: ascii-printable", 1, 1, "", ""},
      {"required: [a]; required: [b]; allowed: ascii-printable", 2, 3, "",
       "--rules: fewer than one password in 100 of 2 characters meets the rules"},
      {"allowed: [a]; max-consecutive: 3", 3, 4, "",
       "--rules: fewer than one password in 100 of 4 characters meets the rules"},
      {seventeen, 17, 17, "", "--rules: more than 16 different required classes"},
      // the same sixteen times is one class
      {"required: [a];required: [a];required: [a];required: [a];required: [a];required: [a];"
       "required: [a];required: [a];required: [a];required: [a];required: [a];required: [a];"
       "required: [a];required: [a];required: [a];required: [a];required: [a]; allowed: [b]",
       15, 15, "", ""},
  };
  for (const Case& c : kCases) {
    CharacterRules exclusions;
    exclusions.exclude = c.exclude;
    const RulesPlan plan(Read(c.rules), Lengths(c.minLen, c.maxLen), exclusions);
    EXPECT_EQ(plan.Refusal().value_or(""), c.refusal) << c.rules;
  }
}

using RulesPlanDrawTest = FedGuidTest;

TEST_F(RulesPlanDrawTest, EveryPasswordMeetsTheRules) {
  Feed([](uint64_t k) { return ScrambledGuid(23, k); });
  struct Case {
    std::string rules;
    int32_t minLen, maxLen;
    CharacterRules exclusions;
  };
  CharacterRules noLookAlikes;
  noLookAlikes.noLookAlikes = true;
  noLookAlikes.exclude = "xyz";
  const Case kCases[] = {
      {"required: lower; required: upper; required: digit; required: [-_]; allowed: [!@]; "
       "max-consecutive: 1",
       8,
       12,
       {}},
      {"required: lower, digit; allowed: upper", 4, 6, noLookAlikes},
      {"allowed: [ab]; max-consecutive: 2", 5, 5, {}},
  };
  for (const Case& c : kCases) {
    const PasswordRules rules = Read(c.rules);
    const RulesPlan plan(rules, Lengths(c.minLen, c.maxLen), c.exclusions);
    ASSERT_FALSE(plan.Refusal()) << *plan.Refusal();
    // The expected pool is built apart from the plan: the allowed and all the required characters,
    // less the exclusions, which win even over a required class.
    AsciiSet pool = rules.allowed;
    for (const AsciiSet& set : rules.required) pool |= set;
    // The cast to an index holds for ASCII, so a case may exclude nothing else.
    for (const char e : c.exclusions.exclude) pool.reset(static_cast<size_t>(e));
    if (c.exclusions.noLookAlikes)
      for (const char e : kLookAlikes) pool.reset(static_cast<size_t>(e));
    std::set<size_t> lengths;
    for (int n = 0; n < 300; ++n) {
      std::string password;
      plan.Draw(password);
      lengths.insert(password.size());
      for (const char ch : password)
        ASSERT_TRUE(pool.test(static_cast<unsigned char>(ch))) << c.rules << ": not allowed";
      // The rules are checked without the exclusions, which is enough: a character left after them
      // still belongs to its class.
      ASSERT_TRUE(Meets(password, rules)) << c.rules << ": a password that misses";
    }
    // Each length must turn up at least once in 300 draws. With five equally likely lengths,
    // missing one by chance has odds of about 0.8 to the power 300.
    EXPECT_EQ(lengths.size(), static_cast<size_t>(c.maxLen - c.minLen + 1)) << c.rules;
  }
}

}  // namespace
