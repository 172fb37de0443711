#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <optional>
#include <string_view>

#include "cli/character_rules.h"
#include "cli/password_rules.h"
#include "generator/options.h"

// The longest password and the most passwords one call gives: far beyond
// any real use. They bound the output, not the time: every password shuffles
// the whole pool, so with hundreds of thousands of characters from --chars a
// thousand passwords take seconds, and the full count more than a day.
inline constexpr int32_t kMaxLength = 1024;
inline constexpr int64_t kMaxCount = 10'000'000;
// The most words of a passphrase.
inline constexpr int32_t kMaxWords = 1000;
inline constexpr size_t kMaxSeparatorBytes = 256;

// One option of the command line, as getopt_long, the help and the shells'
// completions see it.
struct CliOption {
  const char* name;   // the long name, without "--"
  char letter;        // the short name, or 0
  int code;           // what getopt_long answers for it
  const char* value;  // the value's name in the help ("N", "TEXT", "FILE"), or null for none
  const char* help;   // the help's lines in English, '\n' between them, translated where shown
};
std::span<const CliOption> CliOptions();

// What the command line asks for.
struct CliRequest {
  enum class Action { Generate, Help, Version };
  Action action = Action::Generate;
  // The window's start state: length 15, fixed size, every class, unique.
  TDadIzi options{15, 15, true, true, true, true, true, {}};
  int64_t count = 1;
  bool entropy = false;
  bool spell = false;  // each password followed by a line that spells it
  CharacterRules rules;
  // A site's rules (--rules), which then say what the characters are;
  // the lengths in `options` are the range they give or the options chose.
  std::optional<PasswordRules> passwordRules;
  // A passphrase of this many words when above 0, rather than a password.
  int32_t words = 0;
  std::string separator = " ";
  bool capitalize = false;
  std::string wordList;  // a file; empty for the built-in list
};

struct ParsedArguments {
  CliRequest request;
  std::string error;  // one line, without the program's name; empty when the request is good
};

// Reads the arguments in GNU style (getopt_long, so it resets getopt's
// state), `args[0]` being the program's name, and checks the request.
ParsedArguments ParseArguments(std::span<char* const> args);

std::string HelpText();

// Where checked text came from: on Windows an argument arrives as UTF-16, a
// file's text as UTF-8, and a message names the encoding the user gave.
enum class TextSource { kArgument, kFile };

// Refuses text that is not UTF-8, or that holds a character that would split
// a line or act on the terminal: one line that begins with `option`, or
// nothing when the text is good.
std::optional<std::string> CheckUserCharacters(std::string_view option, std::string_view text,
                                               TextSource source = TextSource::kArgument);

// As CheckUserCharacters, for text that stands between others in a
// passphrase (the separator, a word), which may not begin with a combining
// mark: it would be drawn on the character before it.
std::optional<std::string> CheckJoiningText(std::string_view option, std::string_view text,
                                            TextSource source = TextSource::kArgument);
