#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A set of ASCII characters, by code.
using AsciiSet = std::bitset<128>;

// What a site's password rules (the language of a form's passwordrules
// attribute) ask for, as far as this program takes them: the characters are
// ASCII, the space left out.
struct PasswordRules {
  std::optional<int32_t> minLength;       // the largest minlength given
  std::optional<int32_t> maxLength;       // the smallest maxlength given, at most kMaxLength
  std::optional<int32_t> maxConsecutive;  // the smallest max-consecutive given
  AsciiSet allowed;                       // the union of every allowed
  std::vector<AsciiSet> required;         // one set per required, each to be met
};

// Reads `text`; one line that says what cannot be read, or nothing when the
// rules are read into `rules`. Unknown properties are skipped, as browsers
// skip them.
std::optional<std::string> ReadPasswordRules(std::string_view text, PasswordRules& rules);

// The lengths a password under `rules` is drawn from when no length option
// is given: from minlength to maxlength, a missing one taken from the
// start state's 15 characters so that the range holds it where it can.
// The first may be above the second when the rules contradict themselves.
std::pair<int32_t, int32_t> RulesLengths(const PasswordRules& rules);
