// Statistical checks of what the command line adds, with the real random
// source: --each, exclusions and passphrases. Bounds as in
// random_source_stats_test.cpp, a correct program failing less than once in
// a million runs; messages name counts and statistics, never a password.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/character_rules.h"
#include "cli/password_rules.h"
#include "cli/rules_plan.h"
#include "cli/word_list.h"
#include "generator/character_sets.h"
#include "generator/passphrase.h"
#include "tests/stats/chi_square.h"

namespace {

CharacterRules Rules(std::string exclude, bool noLookAlikes, bool each) {
  CharacterRules rules;
  rules.exclude = std::move(exclude);
  rules.noLookAlikes = noLookAlikes;
  rules.each = each;
  return rules;
}

// Pearson's statistic of `counts` against `expected` for the same keys;
// a key drawn that was not expected fails the test.
template <typename Key>
double Pearson(const std::map<Key, int64_t>& counts, const std::map<Key, double>& expected) {
  double statistic = 0;
  for (const auto& [key, want] : expected) {
    const auto it = counts.find(key);
    const double d = static_cast<double>(it == counts.end() ? 0 : it->second) - want;
    statistic += d * d / want;
  }
  for (const auto& entry : counts)
    EXPECT_TRUE(expected.contains(entry.first)) << "drawn, but outside what may be drawn";
  return statistic;
}

// A pool small enough to list every password: the digits 0, 1, 2 and the
// letters a, b of --chars. --each wants a digit and a letter in each; under
// it every such password of a length is as likely as any other, and the
// lengths are uniform.
TEST(EachStats, EveryPasswordThatHoldsEveryClassEquallyLikely) {
  struct Case {
    int32_t minLen, maxLen;
    bool unique;
    int64_t passwords;
  };
  // 12 + 90 passwords of 2 and 3 characters; 54 of 3 distinct characters.
  const Case kCases[] = {{2, 3, false, 60000}, {3, 3, true, 27000}};
  const std::string alphabet = "012ab";
  for (const Case& c : kCases) {
    const TDadIzi options{c.minLen, c.maxLen, false, false, true, false, c.unique, "ab"};
    const CharacterPlan plan(options, Rules("3456789", false, true));
    ASSERT_FALSE(plan.Refusal()) << *plan.Refusal();

    // Every password that qualifies, by length.
    std::map<int32_t, std::vector<std::string>> qualifying;
    for (int32_t length = c.minLen; length <= c.maxLen; ++length) {
      std::vector<std::string> all{""};
      for (int32_t k = 0; k < length; ++k) {
        std::vector<std::string> longer;
        for (const std::string& start : all)
          for (const char ch : alphabet)
            if (!c.unique || start.find(ch) == std::string::npos) longer.push_back(start + ch);
        all = std::move(longer);
      }
      for (const std::string& p : all)
        if (p.find_first_of("012") != std::string::npos &&
            p.find_first_of("ab") != std::string::npos)
          qualifying[length].push_back(p);
    }
    std::map<std::string, double> expected;
    const double lengths = c.maxLen - c.minLen + 1;
    for (const auto& [length, list] : qualifying)
      for (const std::string& p : list)
        expected[p] = static_cast<double>(c.passwords) / lengths / static_cast<double>(list.size());

    std::map<std::string, int64_t> counts;
    for (int64_t n = 0; n < c.passwords; ++n) {
      std::string password;
      plan.Draw(password);
      ++counts[password];
    }
    const double statistic = Pearson(counts, expected);
    EXPECT_LT(statistic, ChiSquareBound(static_cast<int>(expected.size()) - 1))
        << expected.size() << " passwords, lengths " << c.minLen << ".." << c.maxLen
        << (c.unique ? ", unique" : "");
  }
}

// The start state with --each and --no-look-alikes: every password holds
// every class and no look-alike, and within each class every character is
// as likely as the others. Only the first character is counted, one draw
// per password, so that the counts are independent.
TEST(EachStats, EveryClassInEveryPasswordAndItsCharactersEquallyLikely) {
  const TDadIzi options{15, 15, true, true, true, true, true, {}};
  const CharacterPlan plan(options, Rules("", true, true));
  ASSERT_FALSE(plan.Refusal());
  const std::string_view sets[] = {LowerSet, UpperSet, DigitSet, SpecialSet};
  const int passwords = 40000;
  std::map<char, int64_t> first;
  int64_t lacking = 0, lookAlikes = 0;
  for (int n = 0; n < passwords; ++n) {
    std::string password;
    plan.Draw(password);
    for (const std::string_view set : sets)
      if (password.find_first_of(set) == std::string::npos) ++lacking;
    if (password.find_first_of(kLookAlikes) != std::string::npos) ++lookAlikes;
    ++first[password[0]];
  }
  ASSERT_EQ(lacking, 0) << "passwords without a class";
  ASSERT_EQ(lookAlikes, 0) << "passwords with a look-alike";
  for (const std::string_view set : sets) {
    std::map<char, int64_t> counts;
    int64_t total = 0;
    for (const char ch : set)
      if (kLookAlikes.find(ch) == std::string_view::npos) {
        counts[ch] = first[ch];
        total += first[ch];
      }
    std::map<char, double> expected;
    for (const auto& entry : counts)
      expected[entry.first] = static_cast<double>(total) / static_cast<double>(counts.size());
    EXPECT_LT(Pearson(counts, expected), ChiSquareBound(static_cast<int>(counts.size()) - 1))
        << "first characters of the class of '" << set[0] << "', " << total << " of them";
  }
}

// --exclude alone: the characters left are all equally likely, as without it.
TEST(ExcludeStats, CharactersLeftEquallyLikely) {
  const TDadIzi options{15, 15, true, true, true, true, true, {}};
  const std::string excluded = "aeiouAEIOU05$%";
  const CharacterPlan plan(options, Rules(excluded, false, false));
  std::string pool;
  for (const std::string_view set : {LowerSet, UpperSet, DigitSet, SpecialSet})
    for (const char ch : set)
      if (excluded.find(ch) == std::string::npos) pool += ch;
  const int passwords = 50000;
  std::map<char, int64_t> counts;
  for (int n = 0; n < passwords; ++n) {
    std::string password;
    plan.Draw(password);
    ASSERT_EQ(password.size(), 15u);
    for (const char ch : password) ++counts[ch];
  }
  std::map<char, double> expected;
  for (const char ch : pool) expected[ch] = passwords * 15.0 / static_cast<double>(pool.size());
  // Unique characters: a draw without replacement, each count's variance
  // shrunk by (L - n) / (L - 1), which the statistic is divided by.
  const double L = static_cast<double>(pool.size());
  const double statistic = Pearson(counts, expected) / ((L - 15) / (L - 1));
  EXPECT_LT(statistic, ChiSquareBound(static_cast<int>(pool.size()) - 1))
      << pool.size() << " characters left";
}

// Every word of the built-in list equally likely: about 130 draws of each.
TEST(PassphraseStats, EveryWordEquallyLikely) {
  const WordList list;
  const WordChoice choice = list.Choice();
  const int passphrases = 200000, words = 5;
  std::map<std::string_view, int64_t> counts;
  std::string passphrase;
  for (int n = 0; n < passphrases; ++n) {
    GeneratePassphrase(passphrase, choice, words, " ", false);
    size_t start = 0;
    for (size_t end; start <= passphrase.size(); start = end + 1) {
      end = passphrase.find(' ', start);
      if (end == std::string::npos) end = passphrase.size();
      const std::string_view word = std::string_view(passphrase).substr(start, end - start);
      // Counted by the list's own view, which outlives the passphrase.
      const auto it = std::lower_bound(choice.words.begin(), choice.words.end(), word);
      ASSERT_TRUE(it != choice.words.end() && *it == word) << "a word from outside the list";
      ++counts[*it];
    }
  }
  std::map<std::string_view, double> expected;
  for (const std::string_view word : choice.words)
    expected[word] = double{passphrases} * words / static_cast<double>(choice.words.size());
  EXPECT_LT(Pearson(counts, expected), ChiSquareBound(static_cast<int>(choice.words.size()) - 1))
      << "over " << passphrases * words << " words";
}

// A site's rules over five characters, small enough to list every
// password: a or b, 0 or 1, c allowed, no character twice in a row. Within
// a length every password that meets them is as likely as any other, and
// the lengths are uniform.
TEST(RulesStats, EveryPasswordThatMeetsTheRulesEquallyLikely) {
  PasswordRules rules;
  ASSERT_FALSE(
      ReadPasswordRules("minlength: 2; maxlength: 4; required: [ab]; required: [01]; allowed: [c]; "
                        "max-consecutive: 1",
                        rules));
  const TDadIzi lengths{2, 4, true, true, true, true, true, {}};
  const RulesPlan plan(rules, lengths, {});
  ASSERT_FALSE(plan.Refusal()) << *plan.Refusal();
  // Listed here by the rules as a reader states them.
  std::map<int32_t, std::vector<std::string>> meeting;
  const std::string pool = "01abc";
  std::vector<std::string> all{""};
  for (int32_t length = 1; length <= 4; ++length) {
    std::vector<std::string> longer;
    for (const std::string& start : all)
      for (const char ch : pool)
        if (start.empty() || start.back() != ch) longer.push_back(start + ch);
    all = std::move(longer);
    if (length < 2) continue;
    for (const std::string& p : all)
      if (p.find_first_of("ab") != std::string::npos && p.find_first_of("01") != std::string::npos)
        meeting[length].push_back(p);
  }
  const int64_t passwords = 60000;
  std::map<std::string, double> expected;
  for (const auto& [length, list] : meeting)
    for (const std::string& p : list)
      expected[p] = static_cast<double>(passwords) / 3 / static_cast<double>(list.size());
  std::map<std::string, int64_t> counts;
  for (int64_t n = 0; n < passwords; ++n) {
    std::string password;
    plan.Draw(password);
    ++counts[password];
  }
  EXPECT_LT(Pearson(counts, expected), ChiSquareBound(static_cast<int>(expected.size()) - 1))
      << expected.size() << " passwords";
}

// Passphrases with a capital, a digit and a symbol, of two words of a list
// of two: every passphrase, listed by how a reader would make each, as
// likely as any other.
TEST(PassphraseStats, EveryMarkedPassphraseEquallyLikely) {
  const std::string_view words[] = {"ab", "cd"};
  const WordChoice choice{words, 2};
  std::map<std::string, double> expected;
  for (const std::string_view first : words)
    for (const std::string_view second : words)
      for (int capital = 0; capital < 2; ++capital)
        for (int digitWord = 0; digitWord < 2; ++digitWord)
          for (const char digit : kMarkDigits)
            for (int symbolWord = 0; symbolWord < 2; ++symbolWord)
              for (const char symbol : kMarkSymbols) {
                std::string pair[2] = {std::string(first), std::string(second)};
                pair[capital][0] = static_cast<char>(pair[capital][0] - 'a' + 'A');
                pair[digitWord] += digit;
                pair[symbolWord] += symbol;
                expected[pair[0] + " " + pair[1]] = 0;
              }
  const int64_t passphrases = 40000;
  for (auto& entry : expected)
    entry.second = static_cast<double>(passphrases) / static_cast<double>(expected.size());
  std::map<std::string, int64_t> counts;
  std::string passphrase;
  for (int64_t n = 0; n < passphrases; ++n) {
    GeneratePassphrase(passphrase, choice, 2, " ", false, true);
    ++counts[passphrase];
  }
  EXPECT_LT(Pearson(counts, expected), ChiSquareBound(static_cast<int>(expected.size()) - 1))
      << expected.size() << " passphrases";
}

}  // namespace
