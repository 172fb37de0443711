#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/character_rules.h"
#include "cli/password_rules.h"
#include "generator/options.h"

// The most required classes a plan counts with: the count runs over every
// set of them. Real rules name a handful.
inline constexpr int kMaxRequiredClasses = 16;

// Passwords under a site's rules, worked out once for all passwords of a
// run: the pool, the required classes, and per length the share of the
// passwords that meet the rules.
class RulesPlan {
 public:
  // Lengths from `options` (MinLen..MaxLen, normalised by the caller); of
  // `exclusions` only what it takes out of the pool.
  RulesPlan(const PasswordRules& rules, const TDadIzi& options, const CharacterRules& exclusions);

  // Why no password can be drawn: one line, or nothing when one can.
  const std::optional<std::string>& Refusal() const { return refusal_; }

  // A password that meets the rules, each of those of its length as likely
  // as any other, the length uniform over the range. Throws as
  // GeneratePassword does, and when kEachDraws passwords in a row miss.
  void Draw(std::string& password) const;

  // The Shannon entropy in bits of one password; 0 when refused.
  double EntropyBits() const;

  // Of the passwords of `length` characters from the pool, the share that
  // meets the rules; `length` within the range.
  double Kept(int32_t length) const { return kept_[static_cast<size_t>(length - options_.MinLen)]; }

 private:
  bool Meets(const std::string& password) const;

  TDadIzi options_;
  std::u32string pool_;
  uint32_t classesOf_[128] = {};  // per character, the required classes it is in, as bits
  uint32_t allClasses_ = 0;
  int32_t maxConsecutive_ = 0;  // 0: no bound
  std::vector<double> kept_;
  std::optional<std::string> refusal_;
};
