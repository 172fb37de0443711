#include "cli/arguments.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "cli/character_rules.h"
#include "cli/combining_marks.h"
#include "cli/composed_form.h"
#include "cli/passphrase_marks.h"
#include "cli/password_rules.h"
#include "cli/rules_plan.h"
#include "generator/password_generator.h"
#include "platform/quoted.h"
#include "platform/refused_characters.h"
#include "platform/translation.h"
#include "platform/utf8.h"

namespace {

using platform::Format;
using platform::Quoted;
using platform::Translate;
using platform::TranslatedLater;

enum LongOnly : int {
  kNoLower = 256,
  kNoUpper,
  kNoDigits,
  kNoSpecial,
  kNoUnique,
  kExclude,
  kNoLookAlikes,
  kEach,
  kRules,
  kSeparator,
  kCapitalize,
  kWordList,
  kSpell,
};

// Every option once: getopt_long's table, the help and the shells'
// completions are made from it.
const CliOption kCliOptions[] = {
    {"length", 'l', 'l', "N",
     TranslatedLater(
         "every password N characters long (default 15); not\nwith --min-length or --max-length")},
    {"min-length", 'm', 'm', "N",
     TranslatedLater(
         "the shortest length (default 15); raises the longest\nto N when that is shorter")},
    {"max-length", 'M', 'M', "N",
     TranslatedLater("the longest length, itself included (default 15); not\nbelow the shortest")},
    {"no-lower", 0, kNoLower, nullptr, TranslatedLater("leave out the lowercase letters a-z")},
    {"no-upper", 0, kNoUpper, nullptr, TranslatedLater("leave out the uppercase letters A-Z")},
    {"no-digits", 0, kNoDigits, nullptr, TranslatedLater("leave out the digits 0-9")},
    {"no-special", 0, kNoSpecial, nullptr,
     TranslatedLater("leave out the special characters $@&#!+%.,;-=")},
    {"no-unique", 0, kNoUnique, nullptr,
     TranslatedLater("let a character repeat before every one has been used")},
    {"chars", 'c', 'c', "TEXT",
     TranslatedLater(
         "add characters of your own (UTF-8, each code point one\ncharacter; may be given more "
         "than once)")},
    {"exclude", 0, kExclude, "CHARS",
     TranslatedLater("never draw these characters (UTF-8; may be given more\nthan once)")},
    {"no-look-alikes", 0, kNoLookAlikes, nullptr,
     TranslatedLater("leave out characters easily taken for others:\n0 O o 1 l I | 5 S 2 Z 8 B")},
    {"each", 0, kEach, nullptr,
     TranslatedLater(
         "put at least one character of every class that is on\nin every password, and one of "
         "--chars when given;\nwith --words, a capital, a digit and a symbol")},
    {"rules", 0, kRules, "TEXT",
     TranslatedLater("draw the characters and lengths from a site's password\nrules, as a "
                     "form's passwordrules attribute gives them")},
    {"words", 'w', 'w', "N", TranslatedLater("print passphrases of N words instead of passwords")},
    {"separator", 0, kSeparator, "TEXT",
     TranslatedLater("put TEXT between the words (default one space)")},
    {"capitalize", 0, kCapitalize, nullptr,
     TranslatedLater("begin every word with a capital letter")},
    {"wordlist", 0, kWordList, "FILE",
     TranslatedLater(
         "draw the words from FILE (UTF-8, one word a line)\ninstead of the EFF's large list")},
    {"count", 'n', 'n', "N", TranslatedLater("print N passwords (default 1)")},
    {"entropy", 'e', 'e', nullptr,
     TranslatedLater("print the entropy of one password, in bits, to stderr")},
    {"spell", 0, kSpell, nullptr,
     TranslatedLater(
         "after each password, a line that spells it for reading\naloud: a letter by its word "
         "of the international\nspelling alphabet and its case, any other character\nby its "
         "name")},
    {"help", 'h', 'h', nullptr, TranslatedLater("print this help and exit")},
    {"version", 'V', 'V', nullptr, TranslatedLater("print the version and exit")},
};

const option* GetoptTable() {
  static const std::vector<option> table = [] {
    std::vector<option> rows;
    for (const CliOption& o : kCliOptions)
      rows.push_back({o.name, o.value ? required_argument : no_argument, nullptr, o.code});
    rows.push_back({nullptr, 0, nullptr, 0});
    return rows;
  }();
  return table.data();
}

// The short options, with a leading colon, which makes a missing value ':'
// rather than '?'.
std::string ShortOptions() {
  std::string letters = ":";
  for (const CliOption& o : kCliOptions)
    if (o.letter) {
      letters += o.letter;
      if (o.value) letters += ':';
    }
  return letters;
}

std::string LongName(int code) {
  for (const CliOption& o : kCliOptions)
    if (o.code == code) return std::string("--") + o.name;
  return std::string{'-', static_cast<char>(code)};
}

// Reads a decimal number from `low` to `cap`; the error says what is wrong.
std::optional<std::string> ReadNumber(int code, std::string_view text, int64_t low, int64_t cap,
                                      int64_t& value) {
  const std::string name = LongName(code);
  const bool negative = text.starts_with('-');
  const std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return Format(Translate("%1: %2 is not a number"), {name, Quoted(text)});
  if (negative && digits.find_first_not_of('0') != std::string_view::npos)
    return Format(Translate("%1: %2 is negative"), {name, text});
  int64_t read = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), read);
  if (error == std::errc::result_out_of_range || read > cap)
    return Format(Translate("%1: %2 is above the cap of %3"), {name, digits, std::to_string(cap)});
  if (read < low) return Format(Translate("%1: %2 is below %3"), {name, text, std::to_string(low)});
  value = read;
  return std::nullopt;
}

}  // namespace

// The window skips bytes that are not UTF-8; a command line says so.
std::optional<std::string> CheckUserCharacters(std::string_view option, std::string_view text,
                                               TextSource source) {
  // Of a Windows argument only a lone surrogate of its UTF-16 gets here.
  if (!platform::IsValidUtf8(text))
    return Format(kWindowsCommandLine && source == TextSource::kArgument
                      ? Translate("%1: the text is not valid UTF-16")
                      : Translate("%1: the text is not valid UTF-8"),
                  {option});
  for (const char32_t c : platform::DecodeUtf8(text)) {
    // The window leaves these out of its pool without a word; here the user
    // learns of it.
    if (const char* what = RefusedCharacterKind(c)) {
      std::string code;
      platform::AppendCodePoint(code, c);
      // TRANSLATORS: %1 is an option or a line of a word list, %2 a code
      // point ("U+200B"), %3 what kind of character it is ("a control
      // character").
      return Format(Translate("%1: %2 is %3"), {option, code, Translate(what)});
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckJoiningText(std::string_view option, std::string_view text,
                                            TextSource source) {
  if (auto refused = CheckUserCharacters(option, text, source)) return refused;
  const std::u32string characters = platform::DecodeUtf8(text);
  if (characters.empty() || !IsCombiningMark(characters.front())) return std::nullopt;
  std::string code;
  platform::AppendCodePoint(code, characters.front());
  // TRANSLATORS: %1 is --separator or a line of a word list, %2 a code point
  // ("U+0301").
  return Format(Translate("%1: begins with %2, a combining mark, which would join the character "
                          "before it"),
                {option, code});
}

namespace {

// A separator that could change when the text is normalized could make two
// passphrases read as one.
std::optional<std::string> CheckComposedForm(std::string_view option, std::string_view text) {
  const char32_t c = FirstUnsureOfComposedForm(text);
  if (c == 0) return std::nullopt;
  std::string code;
  platform::AppendCodePoint(code, c);
  return Format(Translate("%1 holds %2, which may change when Unicode text is normalized (NFC): "
                          "write the text in composed form"),
                {option, code});
}

// The length options as given; of each, the last one counts, as in GNU tools.
struct GivenLengths {
  std::optional<int32_t> length, min, max;
};

// As the window's length fields do: a minimum above the maximum raises the
// maximum with it, and the maximum never goes below the minimum.
std::optional<std::string> SetLengths(const GivenLengths& given, TDadIzi& options) {
  if (given.length && (given.min || given.max))
    return Format(
        Translate("--length and %1 contradict each other: --length sets both ends; give one or "
                  "the other"),
        {given.min ? "--min-length" : "--max-length"});
  if (given.length) {
    options.MinLen = options.MaxLen = *given.length;
    return std::nullopt;
  }
  if (given.min) options.MinLen = *given.min;
  if (given.max)
    options.MaxLen = *given.max;
  else
    options.MaxLen = std::max(options.MaxLen, options.MinLen);
  if (options.MinLen <= options.MaxLen) return std::nullopt;
  const std::string min = std::to_string(options.MinLen), max = std::to_string(options.MaxLen);
  if (given.min)
    return Format(Translate("the minimum length %1 is above the maximum length %2"), {min, max});
  return Format(Translate("the maximum length %1 is below the minimum length %2: lower the "
                          "minimum with --min-length as well, or give --length"),
                {max, min});
}

// Under a site's rules: the rules' range, or the one the options give
// within it. Refuses an option that says which characters to draw.
std::optional<std::string> SetRulesLengths(const PasswordRules& rules, const GivenLengths& given,
                                           const std::optional<std::string>& forPool,
                                           TDadIzi& options) {
  if (forPool)
    return Format(Translate("--rules and %1 contradict each other: the rules say which characters "
                            "to draw from"),
                  {*forPool});
  if (!given.length && !given.min && !given.max) {
    std::tie(options.MinLen, options.MaxLen) = RulesLengths(rules);
    if (options.MinLen > options.MaxLen)
      return Format(Translate("the minimum length %1 is above the maximum length %2"),
                    {std::to_string(options.MinLen), std::to_string(options.MaxLen)});
    return std::nullopt;
  }
  if (auto error = SetLengths(given, options)) return error;
  const int32_t low = std::max(1, rules.minLength.value_or(1));
  const int32_t high = rules.maxLength.value_or(kMaxLength);
  if (options.MinLen < low || options.MaxLen > high)
    return Format(Translate("--rules: the lengths given are outside the %1 to %2 characters the "
                            "rules allow"),
                  {std::to_string(low), std::to_string(high)});
  return std::nullopt;
}

bool IsOptionCode(int code) {
  return std::any_of(std::begin(kCliOptions), std::end(kCliOptions),
                     [code](const CliOption& o) { return o.code == code; });
}

// getopt_long's '?' or ':' as one line. A short option's letter is only in
// `letter`, as it may sit in a cluster; a long one's name is in `given`, the
// argument getopt_long has just passed.
std::string OptionError(int code, int letter, std::string_view given) {
  const std::string_view longName = given.substr(0, given.find('='));
  const std::string shortName{'-', static_cast<char>(letter)};
  // BSD's getopt_long (Windows' C runtime has it) also answers ':' for a
  // value given to a flag, where glibc's answers '?'.
  const bool valueGiven = given.starts_with("--") && given.find('=') != std::string_view::npos;
  if (code == ':' && !valueGiven)
    return Format(Translate("option %1 needs a value"),
                  {Quoted(given.starts_with("--") ? longName : shortName)});
  if (letter != 0 && IsOptionCode(letter))
    return Format(Translate("option %1 takes no value"), {Quoted(longName)});
  // "-?", and "/?" on Windows, ask for the help out of habit: they stay
  // unknown options, with a pointer to the one that gives it.
  if (letter == '?') return Format(Translate("unknown option %1; try --help"), {Quoted(shortName)});
  if (letter != 0) return Format(Translate("unknown option %1"), {Quoted(shortName)});
  int matches = 0;
  for (const CliOption& o : kCliOptions)
    if (std::string_view(o.name).starts_with(longName.substr(2))) ++matches;
  return Format(matches > 1 ? Translate("ambiguous option %1") : Translate("unknown option %1"),
                {Quoted(longName)});
}

}  // namespace

ParsedArguments ParseArguments(std::span<char* const> args) {
  ParsedArguments parsed;
  CliRequest& request = parsed.request;
  TDadIzi& options = request.options;
  GivenLengths lengths;
  // The first option given that is about characters, which a passphrase
  // has no use for, and the first about words, which a password has none for.
  std::optional<std::string> forCharacters, forWords;
  // The first option given that says which characters to draw, as a site's
  // rules do.
  std::optional<std::string> forPool;
  const auto argc = static_cast<int>(args.size());
  const std::string shortOptions = ShortOptions();
  optind = 0;  // GNU: start afresh, also after an earlier parse
  opterr = 0;  // the messages are ours
  int code;
  while ((code = getopt_long(argc, args.data(), shortOptions.c_str(), GetoptTable(), nullptr)) !=
         -1) {
    std::optional<std::string> error;
    int64_t number = 0;
    if (!forPool && (code == 'c' || code == kNoLower || code == kNoUpper || code == kNoDigits ||
                     code == kNoSpecial || code == kEach))
      forPool = LongName(code);
    switch (code) {
      case 'l':
      case 'm':
      case 'M':
      case 'c':
      case kNoLower:
      case kNoUpper:
      case kNoDigits:
      case kNoSpecial:
      case kNoUnique:
      case kExclude:
      case kNoLookAlikes:
      case kRules:
        if (!forCharacters) forCharacters = LongName(code);
        break;
      case kSeparator:
      case kCapitalize:
      case kWordList:
        if (!forWords) forWords = LongName(code);
        break;
      default:
        break;
    }
    switch (code) {
      case 'l':
        error = ReadNumber(code, optarg, 1, kMaxLength, number);
        lengths.length = static_cast<int32_t>(number);
        break;
      case 'm':
        error = ReadNumber(code, optarg, 1, kMaxLength, number);
        lengths.min = static_cast<int32_t>(number);
        break;
      case 'M':
        error = ReadNumber(code, optarg, 1, kMaxLength, number);
        lengths.max = static_cast<int32_t>(number);
        break;
      case 'n':
        error = ReadNumber(code, optarg, 0, kMaxCount, number);
        request.count = number;
        break;
      case 'c':
        error = *optarg ? CheckUserCharacters("--chars", optarg)
                        : Translate("--chars: no characters given");
        options.CustomChars += optarg;
        break;
      case kExclude:
        error = *optarg ? CheckUserCharacters("--exclude", optarg)
                        : Translate("--exclude: no characters given");
        request.rules.exclude += optarg;
        break;
      case kNoLookAlikes:
        request.rules.noLookAlikes = true;
        break;
      case kEach:
        request.rules.each = true;
        break;
      case kRules: {
        PasswordRules read;
        error = CheckUserCharacters("--rules", optarg);
        if (!error) error = ReadPasswordRules(optarg, read);
        request.passwordRules = std::move(read);
        break;
      }
      case 'w':
        error = ReadNumber(code, optarg, 1, kMaxWords, number);
        request.words = static_cast<int32_t>(number);
        break;
      case kSeparator:
        error = std::strlen(optarg) > kMaxSeparatorBytes
                    ? Format(Translate("--separator: longer than %1 bytes"),
                             {std::to_string(kMaxSeparatorBytes)})
                    : CheckJoiningText("--separator", optarg);
        if (!error) error = CheckComposedForm("--separator", optarg);
        request.separator = optarg;
        break;
      case kCapitalize:
        request.capitalize = true;
        break;
      case kWordList:
        if (!*optarg) error = Translate("--wordlist: no file given");
        request.wordList = optarg;
        break;
      case kNoLower:
        options.UseLower = false;
        break;
      case kNoUpper:
        options.UseUpper = false;
        break;
      case kNoDigits:
        options.UseDigits = false;
        break;
      case kNoSpecial:
        options.UseSpecial = false;
        break;
      case kNoUnique:
        options.Unique = false;
        break;
      case 'e':
        request.entropy = true;
        break;
      case kSpell:
        request.spell = true;
        break;
      case 'h':
        request.action = CliRequest::Action::Help;
        break;
      case 'V':
        request.action = CliRequest::Action::Version;
        break;
      case ':':
      default:
        error = OptionError(code, optopt, args[optind - 1]);
        break;
    }
    if (error) {
      parsed.error = *error;
      return parsed;
    }
  }
  if (optind < argc) {
    const std::string_view extra = args[optind];
    parsed.error =
        Format(kWindowsCommandLine && extra == "/?" ? Translate("unknown option %1; try --help")
                                                    : Translate("unexpected argument %1"),
               {Quoted(extra)});
    return parsed;
  }
  const std::optional<std::string> lengthError = SetLengths(lengths, options);
  if (request.action != CliRequest::Action::Generate) return parsed;
  if (request.words > 0) {
    if (forCharacters)
      parsed.error = Format(
          Translate("--words and %1 contradict each other: a passphrase is made of whole words"),
          {*forCharacters});
    else if (const auto refused =
                 request.rules.each ? CheckSeparatorForMarks(request.separator) : std::nullopt)
      parsed.error = *refused;
  } else if (forWords) {
    parsed.error = Format(Translate("%1 is for passphrases: give --words as well"), {*forWords});
  } else if (request.passwordRules) {
    if (const auto error = SetRulesLengths(*request.passwordRules, lengths, forPool, options))
      parsed.error = *error;
    else if (const RulesPlan plan(*request.passwordRules, options, request.rules); plan.Refusal())
      parsed.error = *plan.Refusal();
  } else if (lengthError) {
    parsed.error = *lengthError;
  } else if (!CanGeneratePassword(options)) {
    parsed.error =
        Translate("no characters to draw from: every class is off and --chars adds none");
  } else if (const CharacterPlan plan(options, request.rules); plan.Refusal()) {
    parsed.error = *plan.Refusal();
  }
  return parsed;
}

std::span<const CliOption> CliOptions() {
  return kCliOptions;
}

std::string HelpText() {
  // The options' lines: the name in a column of 24, its help beside it, in
  // lines that a translation breaks where it needs to.
  std::string options;
  for (const CliOption& o : kCliOptions) {
    std::string head = o.letter ? std::string("  -") + o.letter + ", " : std::string(6, ' ');
    head += std::string("--") + o.name;
    if (o.value) head += std::string("=") + o.value;
    head.resize(std::max<size_t>(head.size() + 2, 24), ' ');
    const std::string translated = Translate(o.help);
    std::string_view help = translated;
    for (size_t end; (end = help.find('\n')) != std::string_view::npos;
         help.remove_prefix(end + 1)) {
      options += head + std::string(help.substr(0, end)) + "\n";
      head.assign(24, ' ');
    }
    options += head + std::string(help) + "\n";
  }
  // Each paragraph a text of its own, so that a translator sees whole
  // sentences and a changed paragraph leaves the others translated.
  // TRANSLATORS: the help's lines take at most 80 columns (a character of
  // Chinese or Japanese takes two); an option's help begins at column 25,
  // so its lines take at most 56. N, TEXT, CHARS and FILE name the options'
  // values and stay as they are.
  return Translate("Usage: password-generator-cli [OPTION]...") + "\n" +
         Translate(
             "Prints random passwords, one per line, from the generator of the Password\n"
             "Generator window, or passphrases of words.") +
         "\n\n" + options + "\n" +
         Format(
             Translate("Lengths run from 1 to %1, counts from 0 to %2, words from 1 to %3.\n"
                       "With unique characters (the default) a password repeats a character only "
                       "once\n"
                       "every character of the pool is in it.\n"
                       "The entropy takes the length as uniform over the range and, within a "
                       "length,\n"
                       "every possible password as equally likely: for a pool of P characters and "
                       "a\n"
                       "length L that is log2(P^L) bits, and with unique characters "
                       "log2(P!/(P-L)!),\n"
                       "or log2(P! * P^(L-P)) when L is above P; a range of R lengths adds "
                       "log2(R)\n"
                       "to the mean over its lengths. With --each only the passwords that hold "
                       "every\n"
                       "class count, as many as inclusion and exclusion give. A passphrase of N "
                       "words\n"
                       "from a list of W has N * log2(W) bits."),
             {std::to_string(kMaxLength), std::to_string(kMaxCount), std::to_string(kMaxWords)}) +
         "\n\n" + Translate("Examples:") +
         "\n"
         "  password-generator-cli --each --no-look-alikes -n 5\n"
         "  password-generator-cli --exclude='$&' --length 20\n"
         "  password-generator-cli --words 6 --separator=. --capitalize --entropy\n"
         "\n" +
         Translate(
             "The default word list is the EFF's large list of 7776 words (c) 2016\n"
             "Electronic Frontier Foundation, CC BY 3.0 US.") +
         "\n\n" +
         Translate(
             "Exit status: 0 on success, also when the reader of the output has gone;\n"
             "1 when the kernel gives no random bytes or the output cannot be written\n"
             "(passwords already written stay, in whole lines: the count was not "
             "reached);\n"
             "2 on bad arguments.") +
         "\n";
}
