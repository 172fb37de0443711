// libFuzzer target over the site rules a user pastes: any bytes are read to
// an answer, and rules that are read are planned, with the work bounded
// whatever they ask (up to 16 required classes over 1024 lengths). Every run
// checks what a user relies on: a plan refuses or gives a share of passwords
// that meet the rules, above the refusal's bound, and an entropy within the
// pool's.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "cli/entropy.h"
#include "cli/password_rules.h"
#include "cli/rules_plan.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  PasswordRules rules;
  if (const auto error = ReadPasswordRules(text, rules)) {
    if (error->empty() || error->find('\n') != std::string_view::npos)
      Fail("a refusal that is not one line");
    return 0;
  }
  const auto [low, high] = RulesLengths(rules);
  if (low < 1) Fail("a length below 1");
  if (low > high) return 0;
  const TDadIzi options{low, high, true, true, true, true, true, {}};
  const RulesPlan plan(rules, options, {});
  if (plan.Refusal()) return 0;
  for (int32_t length = low; length <= high; ++length)
    if (!(plan.Kept(length) * kEachRarest >= 1) || !(plan.Kept(length) <= 1 + 1e-9))
      Fail("a share of passwords outside what is not refused");
  const double bits = plan.EntropyBits();
  // At most every printable character at every place, and the lengths.
  if (!(bits >= 0) || bits > high * Log2(94) + Log2(high - low + 1) + 1e-6)
    Fail("an entropy outside the pool's");
  return 0;
}
