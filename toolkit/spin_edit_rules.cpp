/*
 * Keeps a spin edit's value as a limited double and shows it to callers as a rounded 32-bit
 * integer. Typed text is parsed and limited by FollowText without touching the field, while the
 * setters and StepBy limit first and pass through Rewrite, whose result is the number the field
 * must show. Limiting happens in double, before any cast, so even an infinite reading lands within
 * int32_t.
 */
#include "toolkit/spin_edit_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/utf8.h"

namespace {

// The blanks a text field's owner trims: Unicode's white space.
bool IsBlank(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

}  // namespace

bool IsSpinEditTypeable(char32_t c) {
  return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-';
}

std::optional<double> ParseSpinEditNumber(std::string_view text,
                                          std::string_view decimalSeparator) {
  std::u32string chars = platform::DecodeUtf8(text);
  const std::u32string separator = platform::DecodeUtf8(decimalSeparator);
  const auto first = std::find_if_not(chars.begin(), chars.end(), IsBlank);
  const auto last = std::find_if_not(chars.rbegin(), chars.rend(), IsBlank).base();
  // For blank text, first is the end and last the beginning, so this test avoids a reversed range.
  const std::u32string trimmed = first < last ? std::u32string(first, last) : std::u32string();
  std::string ascii;
  bool anyDigit = false;
  bool nonZeroBeforeSeparator = false;
  bool separatorSeen = false;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    const char32_t c = trimmed[i];
    if (i == 0 && (c == U'+' || c == U'-')) {
      // A plus is dropped because from_chars rejects a leading one.
      if (c == U'-') ascii += '-';
    } else if (c >= U'0' && c <= U'9') {
      ascii += static_cast<char>(c);
      anyDigit = true;
      // Without exponents, a non-zero digit here means at least 1, so out of range must mean too
      // large; otherwise the number was too small.
      if (!separatorSeen && c != U'0') nonZeroBeforeSeparator = true;
    } else if (!separatorSeen && !separator.empty() &&
               trimmed.compare(i, separator.size(), separator) == 0) {
      ascii += '.';
      separatorSeen = true;
      // The loop's own increment skips the separator's last character.
      i += separator.size() - 1;
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  double value = 0;
  const char* end = ascii.data() + ascii.size();
  const auto [ptr, error] = std::from_chars(ascii.data(), end, value);
  if (error == std::errc::result_out_of_range) {
    // Far beyond any bound, or so tiny that it is zero.
    if (!nonZeroBeforeSeparator) return 0.0;
    return ascii.front() == '-' ? -HUGE_VAL : HUGE_VAL;
  }
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

double RoundHalfToEven(double value) {
  // Floor keeps rest in [0, 1) for negatives too: 2.5 gives 2, 3.5 gives 4, and -2.5 (down -3,
  // rest 0.5) gives -2.
  const double down = std::floor(value);
  const double rest = value - down;
  if (rest < 0.5) return down;
  if (rest > 0.5) return down + 1;
  return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

int32_t SpinEditRules::Value() const {
  return static_cast<int32_t>(RoundHalfToEven(held_));
}

std::optional<int32_t> SpinEditRules::SetValue(int32_t value) {
  // Leaves a held fraction and the typed text alone when the rounded value already matches.
  if (value == Value()) return std::nullopt;
  return Rewrite(Limited(value));
}

std::optional<int32_t> SpinEditRules::SetMinValue(int32_t min) {
  min_ = min;
  return SetValue(static_cast<int32_t>(Limited(Value())));
}

std::optional<int32_t> SpinEditRules::SetMaxValue(int32_t max) {
  max_ = max;
  return SetValue(static_cast<int32_t>(Limited(Value())));
}

int32_t SpinEditRules::StepBy(int32_t steps) {
  // Steps start from the rounded value, and double arithmetic keeps a large product from
  // overflowing int32_t.
  return Rewrite(Limited(static_cast<double>(Value()) + static_cast<double>(steps) * increment_));
}

void SpinEditRules::FollowText(std::string_view text, std::string_view decimalSeparator) {
  // Unreadable text, such as a lone "-", keeps the last value.
  if (const std::optional<double> number = ParseSpinEditNumber(text, decimalSeparator))
    held_ = Limited(*number);
}

double SpinEditRules::Limited(double value) const {
  // The outer max makes the minimum win: with bounds 10 and 5, 7 becomes 10.
  return std::max<double>(min_, std::min<double>(value, max_));
}

int32_t SpinEditRules::Rewrite(double value) {
  held_ = value;
  return static_cast<int32_t>(RoundHalfToEven(value));
}
