#include "cli/character_rules.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "cli/entropy.h"
#include "generator/character_sets.h"
#include "generator/password_generator.h"
#include "platform/translation.h"
#include "platform/utf8.h"
#include "platform/wipe.h"

namespace {

using platform::Format;
using platform::Translate;
using platform::TranslatedLater;

// A class --each asks for, and what to say when the exclusions empty it.
struct CharacterClass {
  bool TDadIzi::*on;
  std::string_view set;
  const char* emptied;
};

const CharacterClass kClasses[] = {
    {&TDadIzi::UseLower, LowerSet,
     TranslatedLater("--each: the exclusions leave no lowercase letter")},
    {&TDadIzi::UseUpper, UpperSet,
     TranslatedLater("--each: the exclusions leave no uppercase letter")},
    {&TDadIzi::UseDigits, DigitSet, TranslatedLater("--each: the exclusions leave no digit")},
    {&TDadIzi::UseSpecial, SpecialSet,
     TranslatedLater("--each: the exclusions leave no special character")},
};
constexpr int kUserClass = std::size(kClasses);

// The fewest characters that hold every class: a character may stand for
// several, as one of --chars also in a chosen set does.
int FewestCovering(const std::vector<uint8_t>& classesOf, uint8_t all) {
  std::vector<int> fewest(size_t{all} + 1, -1);
  fewest[0] = 0;
  std::vector<uint8_t> reached{0};
  while (fewest[all] < 0 && !reached.empty()) {
    std::vector<uint8_t> next;
    for (const uint8_t have : reached)
      for (const uint8_t add : classesOf) {
        const auto with = static_cast<uint8_t>(have | add);
        if (fewest[with] < 0) {
          fewest[with] = fewest[have] + 1;
          next.push_back(with);
        }
      }
    reached = std::move(next);
  }
  return fewest[all];
}

}  // namespace

CharacterPlan::CharacterPlan(const TDadIzi& options, const CharacterRules& rules)
    : options_(options), rules_(rules) {
  options_.MinLen = std::max(options_.MinLen, 0);
  options_.MaxLen = std::max(options_.MaxLen, options_.MinLen);
  if (!CanGeneratePassword(options_)) {
    refusal_ = Translate("no characters to draw from: every class is off and --chars adds none");
    return;
  }
  pool_ = BuildPool(options_);
  if (!rules_.Any()) return;

  std::unordered_set<char32_t> excluded;
  for (const char32_t c : platform::DecodeUtf8(rules_.exclude)) excluded.insert(c);
  if (rules_.noLookAlikes) excluded.insert(kLookAlikes.begin(), kLookAlikes.end());
  std::erase_if(pool_, [&excluded](char32_t c) { return excluded.contains(c); });
  if (pool_.empty()) {
    refusal_ = Translate("no characters to draw from: the exclusions leave none");
    return;
  }
  if (!rules_.each) return;

  // Which classes each pool character belongs to.
  std::unordered_set<char32_t> user;
  for (const char32_t c : platform::DecodeUtf8(options_.CustomChars)) user.insert(c);
  classesOf_.assign(pool_.size(), 0);
  for (size_t i = 0; i < pool_.size(); ++i) {
    const char32_t c = pool_[i];
    for (int k = 0; k < kUserClass; ++k)
      if (options_.*kClasses[k].on && c < 128 &&
          kClasses[k].set.find(static_cast<char>(c)) != std::string_view::npos)
        classesOf_[i] |= static_cast<uint8_t>(1u << k);
    if (user.contains(c)) classesOf_[i] |= static_cast<uint8_t>(1u << kUserClass);
  }
  for (size_t i = 0; i < pool_.size(); ++i) {
    classesByCharacter_.emplace_back(pool_[i], classesOf_[i]);
    if (pool_[i] < 128) asciiClasses_[pool_[i]] = classesOf_[i];
  }
  std::sort(classesByCharacter_.begin(), classesByCharacter_.end());
  for (int k = 0; k < kUserClass; ++k)
    if (options_.*kClasses[k].on) allClasses_ |= static_cast<uint8_t>(1u << k);
  if (!user.empty()) allClasses_ |= static_cast<uint8_t>(1u << kUserClass);
  uint8_t present = 0;
  for (const uint8_t classes : classesOf_) present |= classes;
  for (int k = 0; k < kUserClass; ++k)
    if ((allClasses_ & ~present) & (1u << k)) {
      refusal_ = Translate(kClasses[k].emptied);
      return;
    }
  if ((allClasses_ & ~present) != 0) {
    refusal_ = Translate("--each: the exclusions leave none of the characters of --chars");
    return;
  }
  const int fewest = FewestCovering(classesOf_, allClasses_);
  if (options_.MinLen < fewest) {
    refusal_ = Format(Translate("--each: a password of %1 characters cannot hold one of each "
                                "class; that takes at least %2"),
                      {std::to_string(options_.MinLen), std::to_string(fewest)});
    return;
  }

  // Inclusion and exclusion: of the passwords of length L, those that hold
  // every class are the sum over every set T of classes of (-1)^|T| times
  // those that avoid T's characters. Kept as fractions of all passwords of
  // that length, which a double holds where the counts would overflow: each
  // term is a product of one factor per character, below 1. Without unique
  // characters a character avoids T with the chance (P - u) / P, where u
  // pool characters are in T; with them the i-th does with (P - u - i) / (P - i).
  const auto poolSize = static_cast<int64_t>(pool_.size());
  std::vector<int64_t> avoiders;  // P - u for each T
  std::vector<int> sign;
  for (unsigned t = 0; t <= allClasses_; ++t) {
    if ((t & ~allClasses_) != 0) continue;
    int64_t in = 0;
    for (const uint8_t classes : classesOf_)
      if (classes & t) ++in;
    avoiders.push_back(poolSize - in);
    sign.push_back(std::popcount(t) % 2 ? -1 : 1);
  }
  std::vector<double> avoiding(avoiders.size(), 1.0);
  for (int32_t length = 1; length <= options_.MaxLen; ++length) {
    const int64_t before = length - 1;  // characters already drawn
    const bool fresh = options_.Unique && before < poolSize;
    double kept = 0;
    for (size_t t = 0; t < avoiders.size(); ++t) {
      if (fresh)
        avoiding[t] *= avoiders[t] > before ? static_cast<double>(avoiders[t] - before) /
                                                  static_cast<double>(poolSize - before)
                                            : 0.0;
      else if (!options_.Unique)
        avoiding[t] *= static_cast<double>(avoiders[t]) / static_cast<double>(poolSize);
      kept += sign[t] * avoiding[t];
    }
    // With unique characters and the pool used up, every class is in.
    if (options_.Unique && before >= poolSize) kept = 1;
    if (length < options_.MinLen) continue;
    if (kept * kEachRarest < 1) {
      refusal_ = Format(Translate("--each: fewer than one password in %1 of %2 characters holds "
                                  "every class; give a longer length or fewer characters of your "
                                  "own"),
                        {std::to_string(kEachRarest), std::to_string(length)});
      return;
    }
    kept_.push_back(kept);
  }
}

bool CharacterPlan::HoldsEveryClass(const std::string& password) const {
  // Most passwords are ASCII: a table, without decoding into a copy.
  if (std::all_of(password.begin(), password.end(), [](char b) { return b >= 0; })) {
    uint8_t held = 0;
    for (const char b : password) held |= asciiClasses_[static_cast<unsigned char>(b)];
    return held == allClasses_;
  }
  std::u32string characters = platform::DecodeUtf8(password);
  uint8_t held = 0;
  for (const char32_t c : characters) {
    const auto at = std::lower_bound(classesByCharacter_.begin(), classesByCharacter_.end(),
                                     std::pair<char32_t, uint8_t>{c, 0});
    if (at != classesByCharacter_.end() && at->first == c) held |= at->second;
  }
  platform::Wipe(characters.data(), characters.size() * sizeof(char32_t));
  return held == allClasses_;
}

void CharacterPlan::Draw(std::string& password) const {
  // Without rules this is GeneratePassword with the pool built once.
  GeneratePasswordInto(password, pool_, options_);
  if (!rules_.each) return;
  // The first draw chose the length, uniformly over the range; the rest keep
  // it, so that lengths stay uniform and, within one, every password that
  // holds every class is as likely as any other.
  TDadIzi fixed = options_;
  fixed.MinLen = fixed.MaxLen =
      static_cast<int32_t>(std::count_if(password.begin(), password.end(), [](char b) {
        return (static_cast<unsigned char>(b) & 0xC0) != 0x80;
      }));
  for (int drawn = 1; !HoldsEveryClass(password); ++drawn) {
    if (drawn == kEachDraws) {
      platform::Wipe(password.data(), password.size());
      password.clear();
      throw std::runtime_error(Format(Translate("--each: no password held every class in %1 draws"),
                                      {std::to_string(kEachDraws)}));
    }
    GeneratePasswordInto(password, pool_, fixed);
  }
}

double CharacterPlan::EntropyBits() const {
  if (refusal_) return 0;
  return PoolEntropyBits(static_cast<int64_t>(pool_.size()), options_.MinLen, options_.MaxLen,
                         options_.Unique, kept_);
}
