#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// TSpinEdit's value rules, the same for every face; the face owns the text
// field and asks these rules what to do with it.
//
// The text belongs to the user: it is left as typed, and the value follows it
// whenever it reads as a number, limited to [MinValue, MaxValue]. A fraction
// can only arrive by pasting; it is held as pasted and read rounded half to
// even. Only the arrows, the Up/Down keys and SetValue rewrite the text.
//
// Choices of our own: raising MinValue above the value (or lowering MaxValue
// below it) moves the value into the range at once; with equal bounds the
// value stays at that bound whatever is typed; should MinValue exceed MaxValue,
// MinValue wins.
class SpinEditRules {
 public:
  int32_t Value() const;
  int32_t MinValue() const { return min_; }
  int32_t MaxValue() const { return max_; }
  int32_t Increment() const { return increment_; }

  // Each of these returns the number the text is to be rewritten to, or
  // nullopt when the text stays as it is.
  std::optional<int32_t> SetValue(int32_t value);
  std::optional<int32_t> SetMinValue(int32_t min);
  std::optional<int32_t> SetMaxValue(int32_t max);
  void SetIncrement(int32_t increment) { increment_ = increment; }
  // An arrow or Up/Down key: the text is always rewritten, so that "150"
  // becomes the "100" it reads.
  int32_t StepBy(int32_t steps);

  // The user changed the text (UTF-8); `decimalSeparator` is the locale's.
  void FollowText(std::string_view text, std::string_view decimalSeparator);

 private:
  double Limited(double value) const;
  int32_t Rewrite(double value);

  int32_t min_ = 0;
  int32_t max_ = 100;
  int32_t increment_ = 1;
  // Unrounded, so that a pasted fraction is read rounded half to even.
  double held_ = 0;
};

// What may be typed into a spin edit; pasting bypasses this on purpose.
bool IsSpinEditTypeable(char32_t c);

// An optional sign, decimal digits and at most one decimal separator, blanks
// around it allowed; anything else is not a number. Beyond any double's range
// reads as ±infinity, a vanishing fraction as zero.
std::optional<double> ParseSpinEditNumber(std::string_view text, std::string_view decimalSeparator);

double RoundHalfToEven(double value);
