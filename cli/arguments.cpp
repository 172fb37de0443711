#include "cli/arguments.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "generator/password_generator.h"
#include "platform/quoted.h"
#include "platform/utf8.h"

namespace {

using platform::Quoted;

enum LongOnly : int {
  kNoLower = 256,
  kNoUpper,
  kNoDigits,
  kNoSpecial,
  kNoUnique,
};

const option kOptions[] = {
    {"length", required_argument, nullptr, 'l'},
    {"min-length", required_argument, nullptr, 'm'},
    {"max-length", required_argument, nullptr, 'M'},
    {"no-lower", no_argument, nullptr, kNoLower},
    {"no-upper", no_argument, nullptr, kNoUpper},
    {"no-digits", no_argument, nullptr, kNoDigits},
    {"no-special", no_argument, nullptr, kNoSpecial},
    {"no-unique", no_argument, nullptr, kNoUnique},
    {"chars", required_argument, nullptr, 'c'},
    {"count", required_argument, nullptr, 'n'},
    {"entropy", no_argument, nullptr, 'e'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};
// The leading colon makes a missing value ':' rather than '?'.
constexpr char kShortOptions[] = ":l:m:M:c:n:ehV";

std::string LongName(int code) {
  for (const option& o : kOptions)
    if (o.name && o.val == code) return std::string("--") + o.name;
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
    return name + ": " + Quoted(text) + " is not a number";
  if (negative && digits.find_first_not_of('0') != std::string_view::npos)
    return name + ": " + std::string(text) + " is negative";
  int64_t read = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), read);
  if (error == std::errc::result_out_of_range || read > cap)
    return name + ": " + std::string(digits) + " is above the cap of " + std::to_string(cap);
  if (read < low) return name + ": " + std::string(text) + " is below " + std::to_string(low);
  value = read;
  return std::nullopt;
}

// The window skips bytes that are not UTF-8; a command line says so.
std::optional<std::string> CheckUserCharacters(std::string_view text) {
  if (!platform::IsValidUtf8(text)) return "--chars: the text is not valid UTF-8";
  for (const char32_t c : platform::DecodeUtf8(text)) {
    // A line break or any other control character would split a password
    // over lines or act on the terminal; many readers (editors, JSON tools,
    // Python's splitlines) end a line at the two separators as well.
    const char* what = c < 0x20 || (c >= 0x7F && c <= 0x9F) ? "a control character"
                       : c == 0x2028                        ? "a line separator"
                       : c == 0x2029                        ? "a paragraph separator"
                                                            : nullptr;
    if (what) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      return std::string("--chars: ") + code + " is " + what;
    }
  }
  return std::nullopt;
}

// The length options as given; of each, the last one counts, as in GNU tools.
struct GivenLengths {
  std::optional<int32_t> length, min, max;
};

// As the window's length fields do: a minimum above the maximum raises the
// maximum with it, and the maximum never goes below the minimum.
std::optional<std::string> SetLengths(const GivenLengths& given, TDadIzi& options) {
  if (given.length && (given.min || given.max))
    return std::string("--length and ") + (given.min ? "--min-length" : "--max-length") +
           " contradict each other: --length sets both ends; give one or the other";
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
  if (given.min) return "the minimum length " + min + " is above the maximum length " + max;
  return "the maximum length " + max + " is below the minimum length " + min +
         ": lower the minimum with --min-length as well, or give --length";
}

bool IsOptionCode(int code) {
  return std::any_of(std::begin(kOptions), std::end(kOptions),
                     [code](const option& o) { return o.name && o.val == code; });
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
    return "option " + Quoted(given.starts_with("--") ? longName : shortName) + " needs a value";
  if (letter != 0 && IsOptionCode(letter)) return "option " + Quoted(longName) + " takes no value";
  if (letter != 0) return "unknown option " + Quoted(shortName);
  int matches = 0;
  for (const option& o : kOptions)
    if (o.name && std::string_view(o.name).starts_with(longName.substr(2))) ++matches;
  return (matches > 1 ? "ambiguous option " : "unknown option ") + Quoted(longName);
}

}  // namespace

ParsedArguments ParseArguments(std::span<char* const> args) {
  ParsedArguments parsed;
  CliRequest& request = parsed.request;
  TDadIzi& options = request.options;
  GivenLengths lengths;
  const auto argc = static_cast<int>(args.size());
  optind = 0;  // GNU: start afresh, also after an earlier parse
  opterr = 0;  // the messages are ours
  int code;
  while ((code = getopt_long(argc, args.data(), kShortOptions, kOptions, nullptr)) != -1) {
    std::optional<std::string> error;
    int64_t number = 0;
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
        error = CheckUserCharacters(optarg);
        options.CustomChars += optarg;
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
    parsed.error = "unexpected argument " + Quoted(args[optind]);
    return parsed;
  }
  const std::optional<std::string> lengthError = SetLengths(lengths, options);
  if (request.action != CliRequest::Action::Generate) return parsed;
  if (lengthError) {
    parsed.error = *lengthError;
  } else if (!CanGeneratePassword(options)) {
    parsed.error = "no characters to draw from: every class is off and --chars adds none";
  }
  return parsed;
}

std::string HelpText() {
  const std::string maxLength = std::to_string(kMaxLength);
  return "Usage: password-generator-cli [OPTION]...\n"
         "Prints random passwords, one per line, from the generator of the Password\n"
         "Generator window.\n"
         "\n"
         "  -l, --length=N        every password N characters long (default 15); not\n"
         "                        with --min-length or --max-length\n"
         "  -m, --min-length=N    the shortest length (default 15); raises the longest\n"
         "                        to N when that is shorter\n"
         "  -M, --max-length=N    the longest length, itself included (default 15); not\n"
         "                        below the shortest\n"
         "      --no-lower        leave out the lowercase letters a-z\n"
         "      --no-upper        leave out the uppercase letters A-Z\n"
         "      --no-digits       leave out the digits 0-9\n"
         "      --no-special      leave out the special characters $@&#!+%.,;-=\n"
         "      --no-unique       let a character repeat before every one has been used\n"
         "  -c, --chars=TEXT      add characters of your own (UTF-8, each code point one\n"
         "                        character; may be given more than once)\n"
         "  -n, --count=N         print N passwords (default 1)\n"
         "  -e, --entropy         print the entropy of one password, in bits, to stderr\n"
         "  -h, --help            print this help and exit\n"
         "  -V, --version         print the version and exit\n"
         "\n"
         "Lengths run from 1 to " +
         maxLength + ", counts from 0 to " + std::to_string(kMaxCount) +
         ".\n"
         "With unique characters (the default) a password repeats a character only once\n"
         "every character of the pool is in it.\n"
         "The entropy takes the length as uniform over the range and, within a length,\n"
         "every possible password as equally likely: for a pool of P characters and a\n"
         "length L that is log2(P^L) bits, and with unique characters log2(P!/(P-L)!),\n"
         "or log2(P! * P^(L-P)) when L is above P; a range of R lengths adds log2(R)\n"
         "to the mean over its lengths.\n"
         "\n"
         "Exit status: 0 on success, also when the reader of the output has gone;\n"
         "1 when the kernel gives no random bytes or the output cannot be written\n"
         "(passwords already written stay, in whole lines: the count was not reached);\n"
         "2 on bad arguments.\n";
}
