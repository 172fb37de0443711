// libFuzzer target over GeneratePassword's options: lengths around and beyond
// the window's bounds, every combination of sets, arbitrary bytes as the
// user's characters, and a GUID source fed from the input (fast, and able to
// fail on demand). Every run checks the invariants a user relies on.
//
// Input layout: [min][max][flags][guid bytes count][guid bytes...][user chars...]

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generator/character_sets.h"
#include "generator/options.h"
#include "generator/password_generator.h"
#include "generator/random_source.h"
#include "generator/random_source_testing.h"
#include "platform/refused_characters.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  // The password comes from a fed GUID stream, not from the system, so it is
  // no secret; still, the invariant's name is all a reader needs.
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// An independent strict UTF-8 reader: returns false on any ill-formed byte.
bool DecodeStrict(std::string_view s, std::vector<char32_t>& out) {
  size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    int n;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      n = 1, cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      n = 2, cp = b0 & 0x0F;
      if (b0 == 0xE0) lo = 0xA0;
      if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      n = 3, cp = b0 & 0x07;
      if (b0 == 0xF0) lo = 0x90;
      if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;  // cut off
    for (int k = 1; k <= n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    out.push_back(cp);
    i += n + 1;
  }
  return true;
}

// The code points a user's text contributes: well-formed sequences only,
// skipping each maximal ill-formed part (Unicode's "maximal subpart" rule).
std::vector<char32_t> DecodeSkipping(std::string_view s) {
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int n = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp = 0;
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
      n = 1, cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      n = 2, cp = b0 & 0x0F, lo = b0 == 0xE0 ? 0xA0 : 0x80, hi = b0 == 0xED ? 0x9F : 0xBF;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      n = 3, cp = b0 & 0x07, lo = b0 == 0xF0 ? 0x90 : 0x80, hi = b0 == 0xF4 ? 0x8F : 0xBF;
    } else {
      ++i;  // a byte that can never start a character
      continue;
    }
    size_t j = i + 1;
    int k = 1;
    for (; k <= n && j < s.size(); ++k, ++j) {
      const auto b = static_cast<unsigned char>(s[j]);
      if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) break;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (k > n) out.push_back(cp);
    i = j;  // past the character, or past the maximal ill-formed part
  }
  return out;
}

// Hands out 16 bytes per call from the input's GUID bytes, mixed with a call
// counter so that a short feed still varies; throws on the call chosen to fail.
struct FedGuids {
  std::string_view feed;
  int failOnCall = -1;  // -1: never
  int calls = 0;
  bool failed = false;

  std::array<uint8_t, 16> Next() {
    if (calls == failOnCall) {
      failed = true;
      ++calls;
      throw std::runtime_error("fed GUID source fails on purpose");
    }
    std::array<uint8_t, 16> guid{};
    for (size_t k = 0; k < guid.size(); ++k) {
      const size_t at = static_cast<size_t>(calls) * 16 + k;
      const uint8_t fed = feed.empty() ? 0 : static_cast<uint8_t>(feed[at % feed.size()]);
      guid[k] = static_cast<uint8_t>(fed ^ (calls * 0x9D + k * 0x3B));
    }
    ++calls;
    return guid;
  }
};

int32_t LengthFrom(uint8_t byte, bool extreme) {
  if (extreme) return (byte & 1) ? INT32_MIN : -1;
  return static_cast<int32_t>(byte % 111) - 5;  // -5..105: both window bounds and beyond
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const uint8_t minByte = data[0], maxByte = data[1], flags = data[2];
  const size_t guidBytes = std::min<size_t>(data[3] % 64, size - 4);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 4, size - 4);

  TDadIzi options{};
  options.MinLen = LengthFrom(minByte, (flags & 0x20) && (minByte & 0x80));
  options.MaxLen = LengthFrom(maxByte, (flags & 0x40) && (maxByte & 0x80));
  options.UseLower = flags & 0x01;
  options.UseUpper = flags & 0x02;
  options.UseDigits = flags & 0x04;
  options.UseSpecial = flags & 0x08;
  options.Unique = flags & 0x10;
  options.CustomChars = std::string(rest.substr(guidBytes));
  const TDadIzi given = options;

  FedGuids guids{rest.substr(0, guidBytes)};
  if (flags & 0x80) guids.failOnCall = minByte % 4;
  ResetRandomSource();
  SetGuidSource([&guids] { return guids.Next(); });

  std::string password;
  bool threw = false;
  try {
    password = GeneratePassword(options);
  } catch (const std::exception&) {
    threw = true;
  }
  SetGuidSource({});

  // Normalised lengths, written back even on the way out through an exception.
  const int32_t wantMin = given.MinLen < 0 ? 0 : given.MinLen;
  const int32_t wantMax = given.MaxLen < wantMin ? wantMin : given.MaxLen;
  if (options.MinLen != wantMin || options.MaxLen != wantMax) Fail("normalised lengths");
  if (options.UseLower != given.UseLower || options.UseUpper != given.UseUpper ||
      options.UseDigits != given.UseDigits || options.UseSpecial != given.UseSpecial ||
      options.Unique != given.Unique || options.CustomChars != given.CustomChars)
    Fail("only the lengths are written back");

  if (threw != guids.failed) Fail(threw ? "throws without a GUID failure" : "GUID failure hidden");
  if (threw) return 0;

  std::set<char32_t> pool;
  auto add = [&pool](std::string_view set) {
    for (char c : set) pool.insert(static_cast<unsigned char>(c));
  };
  if (given.UseLower) add(LowerSet);
  if (given.UseUpper) add(UpperSet);
  if (given.UseDigits) add(DigitSet);
  if (given.UseSpecial) add(SpecialSet);
  // Characters a password may not hold are left out of the pool.
  for (char32_t cp : DecodeSkipping(given.CustomChars))
    if (!IsRefusedCharacter(cp)) pool.insert(cp);

  std::vector<char32_t> chars;
  if (!DecodeStrict(password, chars)) Fail("result is valid UTF-8");

  if (wantMin < 1 || pool.empty()) {
    if (!password.empty()) Fail("nothing to generate gives an empty result");
    return 0;
  }
  const auto n = static_cast<int64_t>(chars.size());
  if (n < wantMin || n > wantMax) Fail("length within MinLen..MaxLen inclusive");

  std::set<char32_t> seen;
  bool repeated = false;
  for (char32_t cp : chars) {
    if (!pool.count(cp)) Fail("every character from the pool");
    repeated |= !seen.insert(cp).second;
  }
  if (given.Unique && repeated && seen.size() != pool.size())
    Fail("unique characters whenever the pool allows");
  return 0;
}
