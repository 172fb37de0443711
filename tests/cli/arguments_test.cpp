/*
 * Feeds lists of arguments to ParseArguments and compares what comes back: an empty error with a
 * filled request, or one exact message. Each table row goes through Parse, which puts a program
 * name in front, and Joined names the row when a check fails. The first table states its
 * expectations as changes to a default Want, so a row shows just what its options alter. Where
 * wording depends on the platform's command line, rows choose by kWindowsCommandLine. The last
 * test looks for fixed pieces in the help text.
 */
#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/quoted.h"

namespace {

// getopt_long may reorder what it is given, so every parse gets fresh copies.
ParsedArguments Parse(std::initializer_list<std::string> given) {
  // Takes the place of argv[0], which getopt_long skips; without it the first option given would
  // be passed over.
  std::vector<std::string> storage{"password-generator-cli"};
  storage.insert(storage.end(), given);
  std::vector<char*> args;
  // Pointers are taken only once `storage` has its final size, as a later insertion could move the
  // strings and leave them dangling.
  for (std::string& s : storage) args.push_back(s.data());
  // `storage` is gone when the caller reads the result, so the text in ParsedArguments has to be
  // its own, not a pointer into the arguments.
  return ParseArguments(args);
}

// Labels a row in failure messages: {"-l", "5"} gives " -l 5". An empty argument shows as one more
// space, so {""} still differs from no arguments at all, which give "(none)".
std::string Joined(std::initializer_list<std::string> given) {
  std::string text;
  for (const std::string& s : given) text += " " + s;
  return text.empty() ? "(none)" : text;
}

// The request a row expects. The initial values are what the parser must give without options,
// which the first row checks, so a default changed there has to change here too.
struct Want {
  // Both ends start at 15, and several rows depend on it: `--min-length 20` alone crosses the
  // maximum, and `--max-length 8` alone falls below the minimum.
  int32_t min = 15, max = 15;
  bool lower = true, upper = true, digits = true, special = true, unique = true;
  std::string chars;
  int64_t count = 1;
  bool entropy = false;
  CliRequest::Action action = CliRequest::Action::Generate;
};

// Starts from the defaults and lets `change` edit them in place. The parameter is a plain function
// pointer, to which a lambda converts only if it captures nothing.
Want With(void (*change)(Want&)) {
  Want want;
  change(want);
  return want;
}

// Rows cover the ways to spell an option (`--length 20`, `--length=1024`, `-l8`, the grouped `-en
// 3`, the abbreviation `--ent`) and how options combine. Every field of Want is compared for every
// row, so an option that disturbs an unrelated setting fails as well.
TEST(ParseArgumentsTest, GoodArgumentsGiveTheRequest) {
  // The initializer_list does not own its strings. Their array lives as long as kCases because
  // each row is brace-initialized as an aggregate in that declaration; giving Case a constructor,
  // or copying rows somewhere that outlives kCases, would leave `args` dangling.
  struct Case {
    std::initializer_list<std::string> args;
    Want want;
  };
  // Lengths are settled after all options are read, not one by one: `-m 20 -m 10` ends at 10 to
  // 15, so the replaced 20 has not dragged the maximum up, and `-M 8 -M 40` is not refused for its
  // passing 8. `--chars` differs from the options where the last one counts: its values are
  // joined, "xy" and "z " giving "xyz ". A count of `-0` is zero, not a negative number.
  const Case kCases[] = {
      {{}, Want{}},
      {{"--length", "20"}, With([](Want& w) { w.min = w.max = 20; })},
      {{"-l8"}, With([](Want& w) { w.min = w.max = 8; })},
      {{"--length=1024"}, With([](Want& w) { w.min = w.max = 1024; })},
      {{"--max-length", "30"}, With([](Want& w) { w.max = 30; })},
      {{"-m", "8", "-M", "12"}, With([](Want& w) { w.min = 8, w.max = 12; })},
      {{"--min-length", "4"}, With([](Want& w) { w.min = 4; })},
      // As in the window, a minimum above the maximum takes the maximum along.
      {{"--min-length", "20"}, With([](Want& w) { w.min = w.max = 20; })},
      {{"-M", "30", "-m", "20"}, With([](Want& w) { w.min = 20, w.max = 30; })},
      {{"-m", "20", "-M", "20"}, With([](Want& w) { w.min = w.max = 20; })},
      // The last of each option counts.
      {{"-l", "5", "--length", "8"}, With([](Want& w) { w.min = w.max = 8; })},
      {{"-m", "20", "-m", "10"}, With([](Want& w) { w.min = 10; })},
      {{"-M", "8", "-M", "40"}, With([](Want& w) { w.max = 40; })},
      {{"--no-lower", "--no-upper", "--no-digits"},
       With([](Want& w) { w.lower = w.upper = w.digits = false; })},
      {{"--no-special", "--no-unique"}, With([](Want& w) { w.special = w.unique = false; })},
      {{"--no-lower", "--no-upper", "--no-digits", "--no-special", "--chars",
        "\xC3\xA9\xE2\x82\xAC"},
       With([](Want& w) {
         // With all four classes off, the custom characters alone must be enough to draw from.
         w.lower = w.upper = w.digits = w.special = false;
         // A two-byte and a three-byte sequence; CustomChars must hold the same five bytes.
         w.chars = "\xC3\xA9\xE2\x82\xAC";
       })},
      {{"-c", "xy", "--chars=z "}, With([](Want& w) { w.chars = "xyz "; })},
      {{"--count", "0"}, With([](Want& w) { w.count = 0; })},
      {{"-n", "10000000"}, With([](Want& w) { w.count = 10'000'000; })},
      {{"--count", "-0"}, With([](Want& w) { w.count = 0; })},
      {{"-en", "3"}, With([](Want& w) { w.entropy = true, w.count = 3; })},
      {{"--ent"}, With([](Want& w) { w.entropy = true; })},
      {{"--help"}, With([](Want& w) { w.action = CliRequest::Action::Help; })},
      {{"-V"}, With([](Want& w) { w.action = CliRequest::Action::Version; })},
      // Help or version is not held up by options that could not generate.
      {{"--max-length", "8", "-h"},
       With([](Want& w) { w.max = 8, w.action = CliRequest::Action::Help; })},
  };
  for (const Case& c : kCases) {
    const ParsedArguments parsed = Parse(c.args);
    const std::string row = Joined(c.args);
    // A refused row has no request worth comparing, so the assertion ends the test here and later
    // rows do not run.
    ASSERT_EQ(parsed.error, "") << row;
    const CliRequest& r = parsed.request;
    // Compared for help and version too: `--max-length 8 -h` expects 15 to 8, a pair that is
    // refused when a password is to be generated.
    EXPECT_EQ(r.options.MinLen, c.want.min) << row;
    EXPECT_EQ(r.options.MaxLen, c.want.max) << row;
    EXPECT_EQ(r.options.UseLower, c.want.lower) << row;
    EXPECT_EQ(r.options.UseUpper, c.want.upper) << row;
    EXPECT_EQ(r.options.UseDigits, c.want.digits) << row;
    EXPECT_EQ(r.options.UseSpecial, c.want.special) << row;
    EXPECT_EQ(r.options.Unique, c.want.unique) << row;
    EXPECT_EQ(r.options.CustomChars, c.want.chars) << row;
    EXPECT_EQ(r.count, c.want.count) << row;
    EXPECT_EQ(r.entropy, c.want.entropy) << row;
    EXPECT_EQ(r.action, c.want.action) << row;
  }
}

// Messages are compared whole, so rewording one in the parser means rewording it here. For numbers
// the rows tell apart text that is no whole number, a negative value, one below the least allowed
// and one above the cap. A value too long for any integer type still counts as above the cap and
// is quoted in full.
TEST(ParseArgumentsTest, BadArgumentsGiveOneLineThatSaysWhy) {
  // Just the name of the encoding differs; the bytes handed to the parser are the same on both
  // platforms.
  const std::string kNotText = kWindowsCommandLine ? "--chars: the text is not valid UTF-16"
                                                   : "--chars: the text is not valid UTF-8";
  struct Case {
    std::initializer_list<std::string> args;
    std::string error;
  };
  // A few rows turn on small differences. `-m 9 -M 8` is refused because both ends were given,
  // while a lone `-m 20` moves the maximum. A lone `--max-length 8` does not move the minimum, so
  // its message explains where the 15 stands in the way. `-l -1` takes "-1" as the value, not as
  // an option. In `-ex` the known `e` passes and `x` alone is named, and `--foo=1` is named
  // without its value. Short options are read byte by byte, so `-e` before a two-byte character
  // names its first byte, \xc3.
  const Case kCases[] = {
      {{"--count", "abc"}, "--count: 'abc' is not a number"},
      {{"--count", "12abc"}, "--count: '12abc' is not a number"},
      {{"--count", ""}, "--count: '' is not a number"},
      {{"--count", "+5"}, "--count: '+5' is not a number"},
      {{"--count", " 5"}, "--count: ' 5' is not a number"},
      {{"--length", "1.5"}, "--length: '1.5' is not a number"},
      {{"--count", "-3"}, "--count: -3 is negative"},
      {{"-l", "-1"}, "--length: -1 is negative"},
      {{"--min-length", "-8"}, "--min-length: -8 is negative"},
      {{"--length", "0"}, "--length: 0 is below 1"},
      {{"--max-length", "0"}, "--max-length: 0 is below 1"},
      {{"--length", "1025"}, "--length: 1025 is above the cap of 1024"},
      {{"--count", "10000001"}, "--count: 10000001 is above the cap of 10000000"},
      {{"--count", "99999999999999999999999"},
       "--count: 99999999999999999999999 is above the cap of 10000000"},
      {{"-m", "9", "-M", "8"}, "the minimum length 9 is above the maximum length 8"},
      {{"-M", "8", "-m", "9"}, "the minimum length 9 is above the maximum length 8"},
      {{"--max-length", "8"},
       "the maximum length 8 is below the minimum length 15: lower the minimum with "
       "--min-length as well, or give --length"},
      {{"--length", "9", "--max-length", "11"},
       "--length and --max-length contradict each other: --length sets both ends; give one or "
       "the other"},
      {{"-m", "9", "-l", "9"},
       "--length and --min-length contradict each other: --length sets both ends; give one or "
       "the other"},
      {{"--no-lower", "--no-upper", "--no-digits", "--no-special"},
       "no characters to draw from: every class is off and --chars adds none"},
      {{"--no-lower", "--no-upper", "--no-digits", "--no-special", "--chars="},
       "--chars: no characters given"},
      {{"--foo"}, "unknown option '--foo'"},
      {{"--foo=1"}, "unknown option '--foo'"},
      {{"-x"}, "unknown option '-x'"},
      {{"-ex"}, "unknown option '-x'"},
      {{"--entropy", "-x"}, "unknown option '-x'"},
      {{"--no"}, "ambiguous option '--no'"},
      {{"--entropy=yes"}, "option '--entropy' takes no value"},
      {{"--count"}, "option '--count' needs a value"},
      {{"-n"}, "option '-n' needs a value"},
      {{"-en"}, "option '-n' needs a value"},
      {{"20"}, "unexpected argument '20'"},
      {{"--chars", "a\xFF"}, kNotText},
      {{"--chars", "\xC3"}, kNotText},
      {{"--chars", "\xC0\xAF"}, kNotText},
      // A lone surrogate, as the UTF-16 argument's conversion keeps it.
      {{"--chars", "\xED\xA0\x80"}, kNotText},
      {{"-cab\xED\xB0\x80"}, kNotText},
      {{"--count", "\xED\xA0\x80"},
       kWindowsCommandLine ? "--count: '\\ud800' is not a number"
                           : "--count: '\\xed\\xa0\\x80' is not a number"},
      {{"--\xED\xBF\xBF"},
       kWindowsCommandLine ? "unknown option '--\\udfff'" : "unknown option '--\\xed\\xbf\\xbf'"},
      // Help asked for out of habit gets a pointer to it.
      {{"-?"}, "unknown option '-?'; try --help"},
      {{"-e?"}, "unknown option '-?'; try --help"},
      {{"/?"},
       kWindowsCommandLine ? "unknown option '/?'; try --help" : "unexpected argument '/?'"},
      {{"--count", "3", "/?"},
       kWindowsCommandLine ? "unknown option '/?'; try --help" : "unexpected argument '/?'"},
      {{"--chars", "a\nb"}, "--chars: U+000A is a control character"},
      {{"--chars", "\t"}, "--chars: U+0009 is a control character"},
      {{"--chars", "\x7F"}, "--chars: U+007F is a control character"},
      {{"--chars", "\xC2\x85"}, "--chars: U+0085 is a control character"},
      {{"--chars", "ab\xE2\x80\xA8"}, "--chars: U+2028 is a line separator"},
      {{"--chars", "\xE2\x80\xA9"}, "--chars: U+2029 is a paragraph separator"},
      {{"--chars",
        "\xEF\xBB\xBF"
        "ab"},
       "--chars: U+FEFF is a byte order mark"},
      {{"--chars",
        "a\xE2\x80\x8B"
        "b"},
       "--chars: U+200B is a zero-width character"},
      {{"--chars",
        "\xE2\x80\xAE"
        "abc"},
       "--chars: U+202E is a bidirectional control"},
      {{"--chars", "\xD8\x9C"}, "--chars: U+061C is a bidirectional control"},
      {{"--chars", "\xC2\xAD"}, "--chars: U+00AD is an invisible character"},
      {{"--chars", "\xF3\xA0\x81\x81"}, "--chars: U+E0041 is an invisible character"},
      // What would be taken for a space, or for text that was lost.
      {{"--chars", "a\xC2\xA0"}, "--chars: U+00A0 is a blank other than the space"},
      {{"--chars", "\xE2\xA0\x80"}, "--chars: U+2800 is a blank other than the space"},
      {{"--chars", "\xE3\x80\x80"}, "--chars: U+3000 is a blank other than the space"},
      {{"--chars", "\xEF\xBF\xBE"}, "--chars: U+FFFE is a noncharacter"},
      {{"--chars", "\xEF\xBF\xBF"}, "--chars: U+FFFF is a noncharacter"},
      {{"--chars", "\xEF\xB7\x90"}, "--chars: U+FDD0 is a noncharacter"},
      {{"--chars", "\xF4\x8F\xBF\xBF"}, "--chars: U+10FFFF is a noncharacter"},
      {{"--chars", "\xEF\xBF\xBD"}, "--chars: U+FFFD is the replacement character"},
      {{"--chars="}, "--chars: no characters given"},
      {{"--chars", ""}, "--chars: no characters given"},
      {{"--chars", "ab", "-c", ""}, "--chars: no characters given"},
      // Whatever an argument holds, the message is one printable line.
      {{"--count", "1\n2"}, "--count: '1\\n2' is not a number"},
      {{"--length", "\x1B[31mRED"}, "--length: '\\x1b[31mRED' is not a number"},
      {{"--\x1B]0;title\a"}, "unknown option '--\\x1b]0;title\\x07'"},
      {{"--\xFF=1"}, "unknown option '--\\xff'"},
      {{"-\x1B"}, "unknown option '-\\x1b'"},
      {{"-e\xC3\xA9"}, "unknown option '-\\xc3'"},
      {{"a\xE2\x80\xA8"}, "unexpected argument 'a\\u2028'"},
  };
  for (const Case& c : kCases) {
    const ParsedArguments parsed = Parse(c.args);
    // A mismatch does not stop the loop, so one run reports every wrong message.
    EXPECT_EQ(parsed.error, c.error) << Joined(c.args);
  }
}

// Lengths are not compared here, but they still have to be possible: `--each --no-special -l 3`
// passes because three classes remain for three characters.
TEST(ParseArgumentsTest, CharacterRulesAndPassphrases) {
  struct Case {
    std::initializer_list<std::string> args;
    std::string exclude;
    // `lookAlikes` is true when look-alikes are to be left out, as it is compared with
    // noLookAlikes.
    bool lookAlikes, each;
    // 0 when `--words` is not given; the option itself accepts 1 to 1000, so 0 cannot be asked
    // for.
    int32_t words;
    // One space unless `--separator` is given. An empty separator is accepted, unlike an empty
    // `--chars`, `--exclude` or `--wordlist`.
    std::string separator;
    bool capitalize;
    // Empty when `--wordlist` is not given.
    std::string wordList;
  };
  // Repeated `--exclude` options add up in the order given, as `--chars` does. `--words=1000` sits
  // exactly on the cap; 1001 is among the refusals.
  const Case kCases[] = {
      // args, exclude, look-alikes, each, words, separator, capitalize, word list
      {{"--exclude", "abc", "--exclude=\xC3\xA9"}, "abc\xC3\xA9", false, false, 0, " ", false, ""},
      {{"--no-look-alikes", "--each"}, "", true, true, 0, " ", false, ""},
      {{"--each", "--no-special", "-l", "3"}, "", false, true, 0, " ", false, ""},
      {{"-w", "6"}, "", false, false, 6, " ", false, ""},
      {{"--words=1000", "--separator=", "--capitalize"}, "", false, false, 1000, "", true, ""},
      {{"--words", "4", "--wordlist", "my words.txt", "--separator", "-\xE2\x80\xA2-"},
       "",
       false,
       false,
       4,
       "-\xE2\x80\xA2-",
       false,
       "my words.txt"},
      // A combining mark inside the separator has its own character to join
      // (one that normalization leaves alone: see the refusals for U+0301).
      {{"-w", "2", "--separator=-\xCC\xB6-"}, "", false, false, 2, "-\xCC\xB6-", false, ""},
  };
  for (const Case& c : kCases) {
    const ParsedArguments parsed = Parse(c.args);
    const std::string row = Joined(c.args);
    ASSERT_EQ(parsed.error, "") << row;
    const CliRequest& r = parsed.request;
    EXPECT_EQ(r.rules.exclude, c.exclude) << row;
    EXPECT_EQ(r.rules.noLookAlikes, c.lookAlikes) << row;
    EXPECT_EQ(r.rules.each, c.each) << row;
    EXPECT_EQ(r.words, c.words) << row;
    EXPECT_EQ(r.separator, c.separator) << row;
    EXPECT_EQ(r.capitalize, c.capitalize) << row;
    EXPECT_EQ(r.wordList, c.wordList) << row;
  }
}

// Refusals that come from values, from options that exclude each other and from options that leave
// too little to draw from. Excluding all digits fails when digits are the sole class left on;
// excluding all capitals fails only because `--each` needs one of them.
TEST(ParseArgumentsTest, CharacterRulesAndPassphrasesRefuseWhatCannotBe) {
  struct Case {
    std::initializer_list<std::string> args;
    std::string error;
  };
  // `--each` is held against the shortest length: `-m 2 -M 9` is refused although 9 characters
  // would have room for all four classes. `--no-digits -w 6 --each` blames `--no-digits`, since
  // `--each` may go with `--words`. `--no-l` is ambiguous because it begins both `--no-lower` and
  // `--no-look-alikes`. The separator of 257 one-byte dashes is a single byte over its limit.
  const Case kCases[] = {
      {{"--exclude="}, "--exclude: no characters given"},
      {{"--exclude", "a\tb"}, "--exclude: U+0009 is a control character"},
      {{"--exclude", "\xFF"},
       kWindowsCommandLine ? "--exclude: the text is not valid UTF-16"
                           : "--exclude: the text is not valid UTF-8"},
      {{"--no-lower", "--no-upper", "--no-special", "--exclude=0123456789"},
       "no characters to draw from: the exclusions leave none"},
      {{"--each", "--exclude=ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
       "--each: the exclusions leave no uppercase letter"},
      {{"--each", "-m", "2", "-M", "9"},
       "--each: a password of 2 characters cannot hold one of each class; that takes at least 4"},
      {{"--words", "0"}, "--words: 0 is below 1"},
      {{"-w", "1001"}, "--words: 1001 is above the cap of 1000"},
      {{"--words", "six"}, "--words: 'six' is not a number"},
      {{"--words", "6", "--length", "20"},
       "--words and --length contradict each other: a passphrase is made of whole words"},
      {{"--no-digits", "-w", "6", "--each"},
       "--words and --no-digits contradict each other: a passphrase is made of whole words"},
      {{"--separator=-"}, "--separator is for passphrases: give --words as well"},
      {{"--capitalize", "--wordlist=x"}, "--capitalize is for passphrases: give --words as well"},
      {{"-w", "3", "--separator", "\n"}, "--separator: U+000A is a control character"},
      // A combining mark would be drawn on the word before; blanks pass for a
      // space.
      {{"-w", "3", "--separator", "\xCC\x81"},
       "--separator: begins with U+0301, a combining mark, which would join the character "
       "before it"},
      {{"-w", "3", "--separator", "-\xCC\x81-"},
       "--separator holds U+0301, which may change when Unicode text is normalized (NFC): write "
       "the text in composed form"},
      {{"-w", "3", "--separator", "\xE0\xA4\xBE-"},
       "--separator: begins with U+093E, a combining mark, which would join the character "
       "before it"},
      {{"-w", "3", "--separator", "\xC2\xA0"},
       "--separator: U+00A0 is a blank other than the space"},
      {{"-w", "3", "--separator", "\xE2\xA0\x80"},
       "--separator: U+2800 is a blank other than the space"},
      {{"-w", "3", "--separator", std::string(257, '-')}, "--separator: longer than 256 bytes"},
      {{"-w", "3", "--wordlist="}, "--wordlist: no file given"},
      {{"--no-l"}, "ambiguous option '--no-l'"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Parse(c.args).error, c.error) << Joined(c.args);
}

// A site's rules set the lengths unless the options choose within them;
// the options that say which characters to draw contradict them.
TEST(ParseArgumentsTest, SiteRules) {
  // `min` and `max` stay 0 in rows whose lengths are not to be checked: those that expect an error
  // and the passphrase row.
  struct Case {
    std::initializer_list<std::string> args;
    std::string error;
    int32_t min = 0, max = 0;
  };
  // `minlength: 20` alone gives 20 to 20, lifting the default maximum as `--min-length` would.
  // Under `maxlength: 64`, `-m 20 -M 30` narrows the range to 20 to 30, but `-l 12` under
  // `maxlength: 10` is refused, a missing minlength counting as 1. A later `--rules` replaces the
  // earlier one entirely: after 30 and then 9 the result is 9 to 15, with no trace of the 30.
  // `--exclude` and `--no-look-alikes` may go with rules, while `--chars`, `--no-upper` and
  // `--each` may not.
  const Case kCases[] = {
      {{"--rules", "minlength: 8; maxlength: 64; required: digit"}, "", 8, 64},
      {{"--rules=minlength: 20"}, "", 20, 20},
      {{"--rules", "maxlength: 64", "-m", "20", "-M", "30"}, "", 20, 30},
      {{"--rules", "required: lower", "--no-unique", "--exclude=abc", "--no-look-alikes"},
       "",
       15,
       15},
      // the last --rules counts
      {{"--rules", "minlength: 30", "--rules", "minlength: 9"}, "", 9, 15},
      {{"-w", "4", "--each", "--capitalize", "--separator=."}, ""},
      {{"--rules", "required: lower", "--chars", "\xC3\xA9"},
       "--rules and --chars contradict each other: the rules say which characters to draw from"},
      {{"--no-upper", "--rules=minlength: 8"},
       "--rules and --no-upper contradict each other: the rules say which characters to draw "
       "from"},
      {{"--each", "--rules=minlength: 8"},
       "--rules and --each contradict each other: the rules say which characters to draw from"},
      {{"-w", "3", "--rules", "minlength: 8"},
       "--words and --rules contradict each other: a passphrase is made of whole words"},
      {{"--rules", "maxlength: 10", "-l", "12"},
       "--rules: the lengths given are outside the 1 to 10 characters the rules allow"},
      {{"--rules", "minlength: 9; maxlength: 8"},
       "the minimum length 9 is above the maximum length 8"},
      {{"--rules", "required: [a\x07]"}, "--rules: U+0007 is a control character"},
      {{"--rules", "required: digit; allowed: lower", "--exclude=0123456789"},
       "--rules: a required class holds no character that can be drawn"},
      {{"-w", "3", "--each", "--separator=1"},
       "--separator: with --each it may hold no A-Z, 0-9 or any of !#$%&+=@"},
  };
  for (const Case& c : kCases) {
    const ParsedArguments parsed = Parse(c.args);
    const std::string row = Joined(c.args);
    EXPECT_EQ(parsed.error, c.error) << row;
    // The passphrase row expects success but leaves `min` at 0, so it stops here along with the
    // rows that expect an error.
    if (!c.error.empty() || c.min == 0) continue;
    // Every row that gets this far gives `--rules`. Without this check, a row such as `-m 20 -M
    // 30` could match its lengths from the options alone, even if the rules had been dropped.
    ASSERT_TRUE(parsed.request.passwordRules) << row;
    EXPECT_EQ(parsed.request.options.MinLen, c.min) << row;
    EXPECT_EQ(parsed.request.options.MaxLen, c.max) << row;
  }
}

// The pieces may stand anywhere in the text, so its order and layout are free to change. The list
// is kept by hand: a new option goes unchecked until it is added here, and a changed cap has to be
// changed here as well as in the refusals above.
TEST(HelpTextTest, NamesTheCapsAndEveryOption) {
  const std::string help = HelpText();
  for (const char* part : {"from 1 to 1024",
                           "from 0 to 10000000",
                           "--length",
                           "--min-length",
                           "--max-length",
                           "--no-lower",
                           "--no-upper",
                           "--no-digits",
                           "--no-special",
                           "--no-unique",
                           "--chars",
                           "--count",
                           "--entropy",
                           "--help",
                           "--version",
                           "log2(P! * P^(L-P))",
                           "Exit status",
                           "--exclude",
                           "--no-look-alikes",
                           "--each",
                           "--rules",
                           "--words",
                           "--separator",
                           "--capitalize",
                           "--wordlist",
                           "words from 1 to 1000",
                           "0 O o 1 l I | 5 S 2 Z 8 B",
                           "EFF"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
}

}  // namespace
