/*
 * Tests the list of words that passphrases are joined from: the built-in list, the texts and files
 * that replace it, and the check that no two passphrases read alike. Parse, Load and CheckReadBack
 * each return an optional refusal, so the cases compare value_or("") with the expected message,
 * and an empty one means accepted. A refused Parse or Load leaves the former list in place, while
 * CheckReadBack judges the list held at that moment, so its cases parse first. Small lists are
 * also held against a brute-force count of their passphrases.
 */
#include "cli/word_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace {

TEST(WordListTest, BuiltInListIsTheEffsLargeList) {
  const WordList list;
  ASSERT_EQ(list.size(), 7776u);
  const WordChoice choice = list.Choice();
  EXPECT_EQ(choice.words.front(), "abacus");
  EXPECT_EQ(choice.words.back(), "zoom");
  // A repeated word would shrink the set below 7776, so this shows that the words are distinct.
  EXPECT_EQ(std::set(choice.words.begin(), choice.words.end()).size(), 7776u);
  size_t longest = 0;
  for (const std::string_view word : choice.words) longest = std::max(longest, word.size());
  EXPECT_EQ(choice.longest, longest);
}

TEST(WordListTest, GoodListsGiveTheirWords) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  const Case kCases[] = {
      {"one\ntwo\nthree\n", {"one", "two", "three"}},
      {"one\ntwo", {"one", "two"}},
      // Windows' line ends and a byte order mark at the start.
      {"\xEF\xBB\xBF"
       "one\r\ntwo\r\n",
       {"one", "two"}},
      {"\xC3\xA9t\xC3\xA9\nhiver\n", {"\xC3\xA9t\xC3\xA9", "hiver"}},
      // Short enough to sit inside the string itself.
      {"a\nb", {"a", "b"}},
      {"Word\nword\n", {"Word", "word"}},
  };
  for (const Case& c : kCases) {
    WordList list;
    // Ends the test on a refusal: the list would still hold the built-in words, and the comparison
    // below would say nothing about the case.
    ASSERT_EQ(list.Parse(c.text).value_or(""), "") << c.text;
    const WordChoice choice = list.Choice();
    EXPECT_EQ(std::vector<std::string>(choice.words.begin(), choice.words.end()), c.words);
  }
}

TEST(WordListTest, BadListsAreRefusedByLineAndKeepTheOldList) {
  struct Case {
    std::string text;
    std::string refusal;
  };
  const Case kCases[] = {
      {"", "--wordlist: the list holds no words"},
      {"\n", "--wordlist: the list holds no words"},
      {"one\n\ntwo\n", "--wordlist: line 2 is empty"},
      {"one\ntwo\n\n", "--wordlist: line 3 is empty"},
      {"one\r\n\r\n", "--wordlist: line 2 is empty"},
      {"one\ntwo\none\n", "--wordlist: line 3 repeats the word of line 1"},
      {"one\ntwo words\n", "--wordlist: line 2 holds a space; a word has none"},
      {"one\nno\xC2\xA0"
       "break\n",
       "--wordlist: line 2 holds a space; a word has none"},
      {"one\ttwo\n", "--wordlist: line 1: U+0009 is a control character"},
      {"one\nbraille\xE2\xA0\x80"
       "blank\n",
       "--wordlist: line 2: U+2800 is a blank other than the space"},
      {"one\n\xCC\x81two\n",
       "--wordlist: line 2: begins with U+0301, a combining mark, which would join the "
       "character before it"},
      {"one\ntw\ro\n", "--wordlist: line 2: U+000D is a control character"},
      {"one\n\xE2\x80\xA8\n", "--wordlist: line 2: U+2028 is a line separator"},
      {"one\ntwo\nthr\xFF"
       "ee\n",
       "--wordlist: line 3: the text is not valid UTF-8"},
      {"ok\n" + std::string(257, 'x') + "\n", "--wordlist: line 2 is longer than 256 bytes"},
  };
  for (const Case& c : kCases) {
    // A fresh list for each case, so that the size checked below is the built-in one and not left
    // by an earlier case.
    WordList list;
    EXPECT_EQ(list.Parse(c.text).value_or(""), c.refusal) << c.refusal;
    EXPECT_EQ(list.size(), 7776u) << "the built-in list is gone after: " << c.refusal;
  }
}

TEST(WordListTest, TextThatNormalizationCouldChangeIsRefused) {
  struct Case {
    std::string text;
    std::string refusal;  // empty for a good list
  };
  // The two words with a pair of marks are refused alike, whichever order the marks stand in: the
  // refusal goes by a character that may change, not by whether this word would.
  const Case kCases[] = {
      // "café" composed, and with its accent apart, which normalizes to it.
      {"caf\xC3\xA9\nthe\n", ""},
      {"caf\xC3\xA9\ncafe\xCC\x81\n",
       "--wordlist: line 2 holds U+0301, which may change when Unicode text is normalized (NFC): "
       "write the word in composed form"},
      // The Angstrom sign is the letter Å to normalization.
      {"\xE2\x84\xAB\n\xC3\x85\n",
       "--wordlist: line 1 holds U+212B, which may change when Unicode text is normalized (NFC): "
       "write the word in composed form"},
      // A mark at the start would join the word before it; marks out of
      // their order would be sorted (dot below, 220, goes before acute, 230).
      {"ok\n\xCC\x81x\n",
       "--wordlist: line 2: begins with U+0301, a combining mark, which would join the character "
       "before it"},
      {"x\xCC\x96\xCC\x80\nok\n",
       "--wordlist: line 1 holds U+0300, which may change when Unicode text is normalized (NFC): "
       "write the word in composed form"},
      {"x\xCC\x80\xCC\x96\nok\n",
       "--wordlist: line 1 holds U+0300, which may change when Unicode text is normalized (NFC): "
       "write the word in composed form"},
      // Hindi with a virama, Japanese and Greek stay as they are.
      {"\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\n\xE3\x81\x8B\n\xCE\xAC\n", ""},
  };
  for (const Case& c : kCases) {
    WordList list;
    EXPECT_EQ(list.Parse(c.text).value_or(""), c.refusal) << c.text;
  }
}

// Whether `n` words of `words` joined by `separator` ever read the same.
bool SomePassphrasesAlike(const std::vector<std::string>& words, int n,
                          const std::string& separator, bool capitalize) {
  // Builds all words.size()^n runs and compares their number with that of the different strings.
  // The words must differ from one another, or equal words alone would make two runs alike.
  std::set<std::string> seen;
  size_t total = 1;
  for (int i = 0; i < n; ++i) total *= words.size();
  for (size_t index = 0; index < total; ++index) {
    std::string passphrase;
    // Reads `index` as a number in base words.size(), the lowest digit choosing the first word.
    // With {"a", "ab"} and n = 2, index 2 gives digits 0 and 1, so "a" then "ab".
    for (size_t rest = index, i = 0; i < static_cast<size_t>(n); ++i, rest /= words.size()) {
      std::string word = words[rest % words.size()];
      if (capitalize && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 32);
      passphrase += (i ? separator : "") + word;
    }
    seen.insert(passphrase);
  }
  return seen.size() != total;
}

TEST(WordListTest, ListsWhosePassphrasesReadAsOthersAreRefused) {
  struct Case {
    std::string text;
    int words;
    std::string separator;
    bool capitalize;
    std::string refusal;  // empty for a good list
  };
  // For {"a", "ab", "ba"} without a separator, "a" + "ba" and "ab" + "a" both read "aba";
  // capitalized they are "ABa" and "AbA". The runs in a refusal may differ in length: "a-b" alone
  // reads as "a" and "b" joined by '-'.
  const Case kCases[] = {
      {"apple\nApple\npear\n", 1, " ", true,
       "--wordlist: line 2 shows as the word of line 1 with --capitalize"},
      {"apple\nApple\npear\n", 1, " ", false, ""},
      {"a\nab\nba\n", 2, "", false,
       "--wordlist: line 1 and line 2 begin two different runs of words that read the same when "
       "joined by the separator ''"},
      // One word is always read back; capitals can part what would meet.
      {"a\nab\nba\n", 1, "", false, ""},
      {"a\nab\nba\n", 2, "", true, ""},
      {"a-b\na\nb\n", 2, "-", false,
       "--wordlist: line 1 and line 2 begin two different runs of words that read the same when "
       "joined by the separator '-'"},
      // A separator of two that a word ends with half of.
      {"a-\nb\n-b\na\n", 2, "--", false,
       "--wordlist: line 1 and line 4 begin two different runs of words that read the same when "
       "joined by the separator '--'"},
      // Held inside words, yet every run splits one way only.
      {"x-y\nz\n", 3, "-", false, ""},
      {"one\ntwo\n", 4, "", false, ""},
      {"only\n", 1, " ", false,
       "--wordlist: the list holds one word, so every passphrase is the same"},
  };
  for (const Case& c : kCases) {
    WordList list;
    ASSERT_EQ(list.Parse(c.text).value_or(""), "") << c.text;
    EXPECT_EQ(list.CheckReadBack(c.words, c.separator, c.capitalize).value_or(""), c.refusal)
        << c.text << " with " << c.words << " words, separator '" << c.separator << "'";
  }
}

// Every small list of a's and b's against counting the passphrases: a list
// the check lets through never gives two passphrases alike.
TEST(WordListTest, AcceptedListsNeverGiveTwoPassphrasesAlike) {
  // Gets 2 + 4 + 8 = 14 words, each of one to three letters.
  std::vector<std::string> shapes;
  for (size_t length = 1; length <= 3; ++length)
    for (unsigned bits = 0; bits < (1u << length); ++bits) {
      std::string word;
      for (size_t i = 0; i < length; ++i) word += (bits >> i & 1) ? 'b' : 'a';
      shapes.push_back(word);
    }
  int accepted = 0, refused = 0;
  WordList list;  // one, as making one reads the built-in list
  // `set` is a mask in which bit i takes shapes[i]; the step visits every seventh of the 16384
  // masks. Mask 7 takes the first three shapes: "a", "b" and "aa".
  for (unsigned set = 0; set < (1u << shapes.size()); set += 7) {
    std::vector<std::string> words;
    std::string text;
    for (size_t i = 0; i < shapes.size(); ++i)
      if (set >> i & 1) {
        words.push_back(shapes[i]);
        text += shapes[i] + "\n";
      }
    // Must come before the parse, which refuses the empty text of mask 0. A list of one word is
    // refused whatever the separator, and five words keep the count at 5^3 = 125 passphrases or
    // fewer.
    if (words.size() < 2 || words.size() > 5) continue;
    ASSERT_EQ(list.Parse(text).value_or(""), "");
    for (const std::string separator : {"", "a", "ab"})
      for (const int n : {2, 3})
        if (!list.CheckReadBack(n, separator, false)) {
          ++accepted;
          EXPECT_FALSE(SomePassphrasesAlike(words, n, separator, false))
              << text << n << " words, separator '" << separator << "'";
        } else {
          // Only counted, not compared: a refusal may rest on runs of different lengths, so it
          // does not prove that two passphrases of exactly n words are alike.
          ++refused;
        }
  }
  // Both answers were tried.
  EXPECT_GT(accepted, 0);
  // A check that refused everything would never reach the comparison, and one that accepted
  // everything would leave this count at zero.
  EXPECT_GT(refused, 0);
}

TEST(WordListTest, BuiltInListReadsBackWithAnySeparator) {
  const WordList list;
  // Some separators are letters that words are spelled with, where a join is hardest to find
  // again. Six words of 7776 give about 2.2e23 passphrases, too many to count as above.
  for (const std::string separator : {"", " ", "-", ".", "e", "s", "a", "ab", "ing", "0", "--"})
    for (const bool capitalize : {false, true})
      EXPECT_EQ(list.CheckReadBack(6, separator, capitalize).value_or(""), "")
          << "separator '" << separator << "', capitalize " << capitalize;
}

TEST(WordListTest, FilesThatCannotServeAreRefused) {
  // One list goes through both failed loads, so the size at the end shows that neither of them
  // replaced the built-in words.
  WordList list;
  EXPECT_EQ(list.Load("no/such/list").value_or(""),
            "--wordlist: cannot read 'no/such/list': No such file or directory");
  const std::string path = testing::TempDir() + "word_list_test_big.txt";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  // With its line end a line takes 256 bytes, and its word is within the length allowed. The lines
  // repeat, yet the refusal expected is the one for size, not for a repeated word.
  const std::string line(255, 'w');
  // The `<=` writes one line beyond the limit: for 16 MiB that is 65537 lines, 256 bytes too many.
  for (size_t written = 0; written <= kMaxWordListBytes; written += line.size() + 1)
    std::fprintf(file, "%s\n", line.c_str());
  // Closing flushes what is still buffered, so that Load finds the file at its full size.
  std::fclose(file);
  EXPECT_EQ(list.Load(path).value_or(""), "--wordlist: the file is larger than 16 MiB");
  std::remove(path.c_str());
  EXPECT_EQ(list.size(), 7776u);
}

}  // namespace
