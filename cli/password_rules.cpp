#include "cli/password_rules.h"

#include <algorithm>
#include <utility>

#include "cli/arguments.h"
#include "platform/quoted.h"
#include "platform/translation.h"

namespace {

using platform::Format;
using platform::Quoted;
using platform::Translate;

// How much of the text a message shows where reading stopped.
constexpr size_t kShownBytes = 40;
// The start state's length, which the rules' range holds where it can.
constexpr int32_t kStartLength = 15;

AsciiSet Range(char first, char last) {
  AsciiSet set;
  for (int c = first; c <= last; ++c) set.set(static_cast<size_t>(c));
  return set;
}

AsciiSet Of(std::string_view characters) {
  AsciiSet set;
  for (const char c : characters) set.set(static_cast<unsigned char>(c));
  return set;
}

// The language's named classes. Its special characters and its printable
// ASCII include the space, which this program never draws: a password
// printed on a line of its own would end in one unseen. Unicode stands for
// the printable ASCII, which every site that takes any character takes too,
// and which every keyboard can type.
std::optional<AsciiSet> NamedClass(std::string_view name) {
  if (name == "upper") return Range('A', 'Z');
  if (name == "lower") return Range('a', 'z');
  if (name == "digit") return Range('0', '9');
  if (name == "special") return Of("-~!@#$%^&*_+=`|(){}[:;\"'<>,.?]");
  if (name == "ascii-printable" || name == "unicode") return Range('!', '~');
  return std::nullopt;
}

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lowered;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<std::string> Read(PasswordRules& rules) {
    PasswordRules read;
    SkipSpaces();
    if (AtEnd()) return Translate("--rules: no rules given");
    while (!AtEnd()) {
      if (Take(';')) {
        SkipSpaces();
        continue;
      }
      const size_t start = at_;
      const std::string name = Lowered(Name());
      SkipSpaces();
      if (name.empty() || !Take(':')) {
        at_ = start;
        return CannotRead();
      }
      SkipSpaces();
      std::optional<std::string> error;
      if (name == "minlength" || name == "maxlength" || name == "max-consecutive") {
        std::optional<int32_t>& value = name == "minlength"   ? read.minLength
                                        : name == "maxlength" ? read.maxLength
                                                              : read.maxConsecutive;
        error = Number(name, value);
      } else if (name == "allowed") {
        AsciiSet set;
        error = Classes(set);
        read.allowed |= set;
      } else if (name == "required") {
        AsciiSet set;
        error = Classes(set);
        read.required.push_back(set);
      } else {
        // Another property, perhaps of a later version of the language.
        SkipProperty();
        continue;
      }
      if (error) return error;
      SkipSpaces();
      if (!AtEnd() && !Take(';')) return CannotRead();
      SkipSpaces();
    }
    rules = std::move(read);
    return std::nullopt;
  }

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  char Next() const { return text_[at_]; }
  bool Take(char c) {
    if (AtEnd() || Next() != c) return false;
    ++at_;
    return true;
  }
  void SkipSpaces() {
    while (!AtEnd() && Next() == ' ') ++at_;
  }
  std::string_view Name() {
    const size_t start = at_;
    while (!AtEnd() && IsNameCharacter(Next())) ++at_;
    return text_.substr(start, at_ - start);
  }
  std::string CannotRead() const {
    return Format(Translate("--rules: cannot read the rules from %1 on"),
                  {Quoted(text_.substr(at_), kShownBytes)});
  }

  // Up to the next ';' outside a custom class.
  void SkipProperty() {
    bool inClass = false;
    for (; !AtEnd(); ++at_) {
      if (inClass && Next() == ']')
        inClass = false;
      else if (Next() == '[')
        inClass = true;
      else if (!inClass && Next() == ';')
        return;
    }
  }

  // A decimal number; of a minimum the largest given counts, of a maximum
  // the smallest, so that the password meets every one. A maximum length
  // above the program's own is lowered to it.
  std::optional<std::string> Number(const std::string& name, std::optional<int32_t>& value) {
    const std::string what = "--rules: " + name;
    const size_t start = at_;
    int64_t read = 0;
    while (!AtEnd() && Next() >= '0' && Next() <= '9') {
      read = std::min<int64_t>(read * 10 + (Next() - '0'), int64_t{kMaxLength} + 1);
      ++at_;
    }
    if (at_ == start) return CannotRead();
    const std::string digits(text_.substr(start, at_ - start));
    if (name == "max-consecutive" && read < 1)
      return Format(Translate("%1: %2 is below %3"), {what, digits, "1"});
    if (name == "minlength" && read > kMaxLength)
      return Format(Translate("%1: %2 is above the cap of %3"),
                    {what, digits, std::to_string(kMaxLength)});
    const auto number = static_cast<int32_t>(std::min<int64_t>(read, kMaxLength));
    if (!value)
      value = number;
    else
      value = name == "minlength" ? std::max(*value, number) : std::min(*value, number);
    return std::nullopt;
  }

  // Classes separated by commas: names, in any case, and custom classes in
  // brackets.
  std::optional<std::string> Classes(AsciiSet& set) {
    for (;;) {
      if (Take('[')) {
        if (const auto error = CustomClass(set)) return error;
      } else {
        const size_t start = at_;
        const std::string_view name = Name();
        const std::optional<AsciiSet> named = NamedClass(Lowered(name));
        if (!named) {
          at_ = start;
          if (name.empty()) return CannotRead();
          return Format(Translate("--rules: %1 is not a character class"), {Quoted(name)});
        }
        set |= *named;
      }
      SkipSpaces();
      if (!Take(',')) return std::nullopt;
      SkipSpaces();
    }
  }

  // The language's custom class, after its '[': printable ASCII characters,
  // others skipped. A '-' is one of them only as the first; a ']' only as
  // the last, right before the one that closes the class.
  std::optional<std::string> CustomClass(AsciiSet& set) {
    const size_t start = at_;
    for (; !AtEnd(); ++at_) {
      const char c = Next();
      if (c == ']') {
        if (at_ + 1 < text_.size() && text_[at_ + 1] == ']') {
          set.set(']');
          ++at_;
        }
        ++at_;
        return std::nullopt;
      }
      if (c == '-' && at_ != start) continue;
      if (c > ' ' && c <= '~') set.set(static_cast<size_t>(c));
    }
    at_ = start - 1;
    return CannotRead();
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

std::optional<std::string> ReadPasswordRules(std::string_view text, PasswordRules& rules) {
  return Reader(text).Read(rules);
}

std::pair<int32_t, int32_t> RulesLengths(const PasswordRules& rules) {
  const int32_t low = std::max(
      1, rules.minLength.value_or(std::min(kStartLength, rules.maxLength.value_or(kStartLength))));
  const int32_t high = rules.maxLength.value_or(std::max(low, kStartLength));
  return {low, high};
}
