/*
 * Checks the capital, digit and symbol that --each adds to a passphrase. Separators and words that
 * could hide such a mark must be refused; then the entropy is held against a brute-force listing,
 * and the generator against its own plain output. The listing spells out each passphrase by hand
 * and keeps the distinct ones, so it shares no arithmetic with the code under test. The last test
 * draws twice from the same random bits, which works only because the source is reset before each
 * draw.
 */
#include "cli/passphrase_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "cli/word_list.h"
#include "generator/passphrase.h"
#include "tests/generator/fed_guids.h"

namespace {

TEST(PassphraseMarksTest, RefusesASeparatorThatHidesThem) {
  const std::string refusal = "--separator: with --each it may hold no A-Z, 0-9 or any of !#$%&+=@";
  struct Case {
    std::string separator;
    bool refused;
  };
  // One bad character anywhere is enough, as in "--7". The empty separator passes, since it holds
  // nothing that could be taken for a mark.
  const Case kCases[] = {{" ", false}, {"", false},   {".", false}, {"-_", false},
                         {"X", true},  {"--7", true}, {"#", true},  {"=", true}};
  for (const Case& c : kCases)
    EXPECT_EQ(CheckSeparatorForMarks(c.separator).value_or(""), c.refused ? refusal : "")
        << "'" << c.separator << "'";
}

TEST(PassphraseMarksTest, RefusesAWordThatHidesThemNamingItsLine) {
  struct Case {
    std::vector<std::string_view> words;
    std::string refusal;
  };
  const std::string rest =
      ": with --each every word begins with a-z and holds no A-Z, 0-9 or any "
      "of !#$%&+=@";
  // Lines count from 1. The accented word fails because its first byte is not a-z, while "aBc"
  // begins well and fails on its second letter; a hyphen inside a word is allowed.
  const Case kCases[] = {
      {{"apple", "t-shirt", "pear"}, ""},
      {{"apple", "Pear"}, "--wordlist: line 2" + rest},
      {{"apple", "pear", "\xC3\xA9tude"}, "--wordlist: line 3" + rest},
      {{"r2d2"}, "--wordlist: line 1" + rest},
      {{"apple", "mc@home"}, "--wordlist: line 2" + rest},
      {{"apple", "aBc"}, "--wordlist: line 2" + rest},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(CheckWordsForMarks(c.words).value_or(""), c.refusal) << c.words.back();
  const WordList builtIn;
  EXPECT_FALSE(CheckWordsForMarks(builtIn.Choice().words)) << "the built-in list";
}

// Every passphrase the marks can give, made the way a reader would describe
// them: each word, the chosen one capitalised, followed by the digit and
// then the symbol where they follow it.
std::set<std::string> EveryMarkedPassphrase(const std::vector<std::string>& list, int count,
                                            const std::string& separator, bool capitalize) {
  // A set, so that two choices spelling the same text count once.
  std::set<std::string> all;
  std::vector<size_t> word(static_cast<size_t>(count), 0);
  for (;;) {
    // With capitalize every word gets its capital, so which word is chosen makes no difference and
    // one round does.
    for (int capital = 0; capital < (capitalize ? 1 : count); ++capital)
      for (int digitWord = 0; digitWord < count; ++digitWord)
        for (const char digit : kMarkDigits)
          for (int symbolWord = 0; symbolWord < count; ++symbolWord)
            for (const char symbol : kMarkSymbols) {
              std::string text;
              for (int k = 0; k < count; ++k) {
                std::string w = list[word[static_cast<size_t>(k)]];
                // The shift from 'a' to 'A' holds only for a word that begins with a-z.
                if (capitalize || k == capital) w[0] = static_cast<char>(w[0] - 'a' + 'A');
                if (k == digitWord) w += digit;
                if (k == symbolWord) w += symbol;
                text += (k > 0 ? separator : "") + w;
              }
              all.insert(text);
            }
    // Counts the indices up like an odometer, first position fastest. With three words in the list
    // and two positions, (2,0) becomes (0,1), and after (2,2) both wrap and k reaches 2, which
    // ends the listing after 9 rounds.
    size_t k = 0;
    while (k < word.size() && ++word[k] == list.size()) word[k++] = 0;
    if (k == word.size()) return all;
  }
}

// The entropy counts passphrases, not choices: against every distinct
// passphrase listed.
TEST(PassphraseMarksTest, EntropyCountsEveryDistinctPassphrase) {
  struct Case {
    std::vector<std::string> list;
    int count;
    std::string separator;
    bool capitalize;
  };
  // The one-word list gives 3 * log2(1) = 0 bits for its words, so that case measures the marks
  // alone.
  const Case kCases[] = {
      {{"ab", "cd", "e"}, 2, " ", false},
      {{"ab", "cd", "e"}, 3, "", false},
      {{"ab", "cd", "e"}, 2, "-", true},
      {{"a"}, 3, ".", false},
  };
  for (const Case& c : kCases) {
    const double listed = static_cast<double>(
        EveryMarkedPassphrase(c.list, c.count, c.separator, c.capitalize).size());
    const double bits = c.count * std::log2(static_cast<double>(c.list.size())) +
                        MarksEntropyBits(c.count, c.capitalize);
    EXPECT_NEAR(bits, std::log2(listed), 1e-9)
        << c.count << " words of " << c.list.size() << ", separator '" << c.separator << "'";
  }
}

using MarkedPassphraseTest = FedGuidTest;

// The marks come after the words: taken out again, the passphrase is the
// one drawn without them from the same random bits.
TEST_F(MarkedPassphraseTest, AddsOneOfEachToTheSameWords) {
  const WordList list;
  for (const bool capitalize : {false, true}) {
    for (int n = 0; n < 200; ++n) {
      std::string plain, marked;
      // Both passes get the same reset, count and feed, so only the last argument, true for
      // marked, sets them apart.
      for (std::string* into : {&plain, &marked}) {
        ResetRandomSource();
        guidsTaken_ = 0;
        Feed([n](uint64_t k) { return ScrambledGuid(31 + static_cast<uint64_t>(n), k); });
        // The word count runs from 1 to 6 and starts again; with one word all three marks must
        // share it.
        GeneratePassphrase(*into, list.Choice(), 1 + n % 6, " ", capitalize, into == &marked);
      }
      const auto countOf = [&marked](auto in) {
        return std::count_if(marked.begin(), marked.end(), in);
      };
      // Words are one more than the spaces between them, and with capitalize each has a capital.
      EXPECT_EQ(countOf([](char c) { return c >= 'A' && c <= 'Z'; }),
                capitalize ? std::count(plain.begin(), plain.end(), ' ') + 1 : 1);
      EXPECT_EQ(countOf([](char c) { return kMarkDigits.find(c) != std::string_view::npos; }), 1);
      EXPECT_EQ(countOf([](char c) { return kMarkSymbols.find(c) != std::string_view::npos; }), 1);
      std::string stripped;
      for (size_t i = 0; i < marked.size(); ++i) {
        const char c = marked[i];
        if (kMarkDigits.find(c) != std::string_view::npos ||
            kMarkSymbols.find(c) != std::string_view::npos) {
          // A mark ends a word: a separator, another mark or the end follows.
          EXPECT_TRUE(i + 1 == marked.size() || marked[i + 1] == ' ' ||
                      kMarkSymbols.find(marked[i + 1]) != std::string_view::npos);
          continue;
        }
        // Without capitalize the one capital is the mark and is lowered again; with it the plain
        // passphrase has the same capitals, so the case stays.
        stripped += capitalize ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      }
      ASSERT_EQ(stripped, plain) << "passphrase " << n << (capitalize ? ", capitalised" : "");
    }
  }
}

}  // namespace
