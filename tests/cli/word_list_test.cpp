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
    WordList list;
    EXPECT_EQ(list.Parse(c.text).value_or(""), c.refusal) << c.refusal;
    EXPECT_EQ(list.size(), 7776u) << "the built-in list is gone after: " << c.refusal;
  }
}

TEST(WordListTest, FilesThatCannotServeAreRefused) {
  WordList list;
  EXPECT_EQ(list.Load("no/such/list").value_or(""),
            "--wordlist: cannot read 'no/such/list': No such file or directory");
  const std::string path = testing::TempDir() + "word_list_test_big.txt";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  const std::string line(255, 'w');
  for (size_t written = 0; written <= kMaxWordListBytes; written += line.size() + 1)
    std::fprintf(file, "%s\n", line.c_str());
  std::fclose(file);
  EXPECT_EQ(list.Load(path).value_or(""), "--wordlist: the file is larger than 16 MiB");
  std::remove(path.c_str());
  EXPECT_EQ(list.size(), 7776u);
}

}  // namespace
