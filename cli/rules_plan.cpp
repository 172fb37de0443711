#include "cli/rules_plan.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "cli/entropy.h"
#include "generator/password_generator.h"
#include "platform/translation.h"
#include "platform/utf8.h"
#include "platform/wipe.h"

namespace {

using platform::Format;
using platform::Translate;

// The fewest characters that meet every required class, a character
// meeting all it is in.
int FewestCovering(const std::vector<uint32_t>& classesOf, uint32_t all) {
  std::vector<int> fewest(size_t{all} + 1, -1);
  fewest[0] = 0;
  std::vector<uint32_t> reached{0};
  while (fewest[all] < 0 && !reached.empty()) {
    std::vector<uint32_t> next;
    for (const uint32_t have : reached)
      for (const uint32_t add : classesOf) {
        const uint32_t with = have | add;
        if (fewest[with] < 0) {
          fewest[with] = fewest[have] + 1;
          next.push_back(with);
        }
      }
    reached = std::move(next);
  }
  return fewest[all];
}

// Of the strings of each length 1..maxLen over a pool of `poolSize`, the
// share made of `letters` of them only, no character more than
// `maxConsecutive` times in a row (0: any number). A string is a row of
// runs: the first of any letter, each next of another, each run 1 to
// maxConsecutive long. Shares rather than counts, which a double holds
// where counts of 1024 characters would overflow; a run's term shrinks by
// the pool per character, so terms below 2^-100 are left out.
std::vector<double> Shares(int64_t letters, int64_t poolSize, int32_t maxLen,
                           int32_t maxConsecutive) {
  std::vector<double> shares(static_cast<size_t>(maxLen) + 1, 0.0);
  shares[0] = 1;
  const auto pool = static_cast<double>(poolSize);
  if (maxConsecutive == 0 || maxConsecutive >= maxLen) {
    for (int32_t length = 1; length <= maxLen; ++length)
      shares[static_cast<size_t>(length)] =
          shares[static_cast<size_t>(length - 1)] * static_cast<double>(letters) / pool;
    return shares;
  }
  int32_t longestTerm = maxConsecutive;
  if (poolSize > 1)
    longestTerm = std::min<int32_t>(longestTerm, 2 + static_cast<int32_t>(100 / Log2(pool)));
  for (int32_t length = 1; length <= maxLen; ++length) {
    double share = 0;
    double scale = 1;
    for (int32_t run = 1; run <= std::min(longestTerm, length); ++run) {
      scale /= pool;
      const int32_t before = length - run;
      const auto choices = static_cast<double>(before == 0 ? letters : letters - 1);
      share += shares[static_cast<size_t>(before)] * choices * scale;
    }
    shares[static_cast<size_t>(length)] = share;
  }
  return shares;
}

}  // namespace

RulesPlan::RulesPlan(const PasswordRules& rules, const TDadIzi& options,
                     const CharacterRules& exclusions)
    : options_(options) {
  options_.Unique = false;
  options_.MinLen = std::max(options_.MinLen, 1);
  options_.MaxLen = std::max(options_.MaxLen, options_.MinLen);
  maxConsecutive_ = rules.maxConsecutive.value_or(0);

  // What is required is allowed; with neither, every printable character.
  AsciiSet pool = rules.allowed;
  for (const AsciiSet& set : rules.required) pool |= set;
  if (rules.allowed.none() && rules.required.empty())
    for (int c = '!'; c <= '~'; ++c) pool.set(static_cast<size_t>(c));
  for (const char32_t c : platform::DecodeUtf8(exclusions.exclude))
    if (c < 128) pool.reset(c);
  if (exclusions.noLookAlikes)
    for (const char c : kLookAlikes) pool.reset(static_cast<unsigned char>(c));
  std::vector<AsciiSet> required;
  for (const AsciiSet& set : rules.required) {
    const AsciiSet left = set & pool;
    if (left.none()) {
      refusal_ = Translate("--rules: a required class holds no character that can be drawn");
      return;
    }
    required.push_back(left);
  }
  for (size_t c = 0; c < pool.size(); ++c)
    if (pool.test(c)) pool_.push_back(static_cast<char32_t>(c));
  if (pool_.empty()) {
    refusal_ = Translate("no characters to draw from: the exclusions leave none");
    return;
  }

  // A class that holds another is met whenever that one is.
  std::vector<AsciiSet> classes;
  for (size_t i = 0; i < required.size(); ++i) {
    bool implied = false;
    for (size_t j = 0; j < required.size() && !implied; ++j)
      implied =
          j != i && (required[j] & ~required[i]).none() && (required[j] != required[i] || j < i);
    if (!implied) classes.push_back(required[i]);
  }
  if (classes.size() > kMaxRequiredClasses) {
    refusal_ = Format(Translate("--rules: more than %1 different required classes"),
                      {std::to_string(kMaxRequiredClasses)});
    return;
  }
  std::vector<uint32_t> classesOfPool;
  for (const char32_t c : pool_) {
    for (size_t k = 0; k < classes.size(); ++k)
      if (classes[k].test(c)) classesOf_[c] |= uint32_t{1} << k;
    classesOfPool.push_back(classesOf_[c]);
  }
  allClasses_ = static_cast<uint32_t>((uint64_t{1} << classes.size()) - 1);
  const int fewest = FewestCovering(classesOfPool, allClasses_);
  if (options_.MinLen < fewest) {
    refusal_ = Format(Translate("--rules: a password of %1 characters cannot hold a character of "
                                "every required class; that takes at least %2"),
                      {std::to_string(options_.MinLen), std::to_string(fewest)});
    return;
  }

  // Inclusion and exclusion over the sets T of required classes: the
  // passwords that meet every one are the sum of (-1)^|T| times those made
  // only of characters outside T's classes, each such term counted with the
  // bound on runs. The terms depend on T only through how many characters
  // are left, so they are gathered by that.
  const auto poolSize = static_cast<int64_t>(pool_.size());
  std::vector<int64_t> sign(pool_.size() + 1, 0);
  for (uint32_t t = 0; t <= allClasses_; ++t) {
    int64_t in = 0;
    for (const uint32_t classes : classesOfPool)
      if (classes & t) ++in;
    sign[static_cast<size_t>(poolSize - in)] += std::popcount(t) % 2 ? -1 : 1;
  }
  std::vector<double> share(static_cast<size_t>(options_.MaxLen) + 1, 0.0);
  for (int64_t letters = 1; letters <= poolSize; ++letters) {
    if (sign[static_cast<size_t>(letters)] == 0) continue;
    const std::vector<double> part = Shares(letters, poolSize, options_.MaxLen, maxConsecutive_);
    for (size_t length = 0; length < share.size(); ++length)
      share[length] += static_cast<double>(sign[static_cast<size_t>(letters)]) * part[length];
  }
  for (int32_t length = options_.MinLen; length <= options_.MaxLen; ++length) {
    const double meets = share[static_cast<size_t>(length)];
    if (meets * kEachRarest < 1) {
      refusal_ = Format(Translate("--rules: fewer than one password in %1 of %2 characters meets "
                                  "the rules"),
                        {std::to_string(kEachRarest), std::to_string(length)});
      return;
    }
    kept_.push_back(meets);
  }
}

bool RulesPlan::Meets(const std::string& password) const {
  uint32_t held = 0;
  int32_t run = 0;
  char last = 0;
  for (const char c : password) {
    held |= classesOf_[static_cast<unsigned char>(c) & 0x7F];
    run = c == last ? run + 1 : 1;
    last = c;
    if (maxConsecutive_ > 0 && run > maxConsecutive_) return false;
  }
  return held == allClasses_;
}

void RulesPlan::Draw(std::string& password) const {
  // As --each draws: the first draw chooses the length, the rest keep it.
  GeneratePasswordInto(password, pool_, options_);
  TDadIzi fixed = options_;
  fixed.MinLen = fixed.MaxLen = static_cast<int32_t>(password.size());
  for (int drawn = 1; !Meets(password); ++drawn) {
    if (drawn == kEachDraws) {
      platform::Wipe(password.data(), password.size());
      password.clear();
      throw std::runtime_error(Format(Translate("--rules: no password met the rules in %1 draws"),
                                      {std::to_string(kEachDraws)}));
    }
    GeneratePasswordInto(password, pool_, fixed);
  }
}

double RulesPlan::EntropyBits() const {
  if (refusal_) return 0;
  return PoolEntropyBits(static_cast<int64_t>(pool_.size()), options_.MinLen, options_.MaxLen,
                         false, kept_);
}
