/*
 * Converts between UTF-8, UTF-16 and code points without help from the system. Everything that
 * reads UTF-8 goes through DecodeAt, which judges one sequence at a time, and UTF-16 is turned
 * into UTF-8 through AppendUtf8. The decoders drop ill-formed input silently, so callers that must
 * reject it ask IsValidUtf8 first.
 */
#include "platform/utf8.h"

#include <cstdint>

namespace platform {
namespace {

bool IsContinuation(uint8_t byte) {
  return (byte & 0xC0u) == 0x80u;
}

// Decodes the sequence at text[i]: its code point and length, or a length of
// its maximal ill-formed part and no code point.
struct Step {
  bool wellFormed;
  char32_t codePoint;
  size_t length;
};

Step DecodeAt(std::string_view text, size_t i) {
  const auto lead = static_cast<uint8_t>(text[i]);
  if (lead < 0x80u) return {true, lead, 1};
  // Length and the allowed range of the second byte, which is where the
  // overlong forms, the surrogates and the values past U+10FFFF show.
  size_t length = 0;
  uint8_t secondLow = 0x80u, secondHigh = 0xBFu;
  char32_t codePoint = 0;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2u && lead <= 0xDFu) {
    length = 2;
    codePoint = lead & 0x1Fu;
  } else if (lead >= 0xE0u && lead <= 0xEFu) {
    length = 3;
    codePoint = lead & 0x0Fu;
    // E0 with a second byte below A0 would encode a value under U+0800, and ED with one above 9F a
    // surrogate.
    if (lead == 0xE0u) secondLow = 0xA0u;
    if (lead == 0xEDu) secondHigh = 0x9Fu;
  } else if (lead >= 0xF0u && lead <= 0xF4u) {
    length = 4;
    codePoint = lead & 0x07u;
    // F0 with a second byte below 90 would stay under U+10000, and F4 with one above 8F would pass
    // U+10FFFF.
    if (lead == 0xF0u) secondLow = 0x90u;
    if (lead == 0xF4u) secondHigh = 0x8Fu;
  } else {
    return {false, 0, 1};  // a stray continuation byte or a lead that never starts a character
  }
  size_t taken = 1;
  while (taken < length && i + taken < text.size()) {
    const auto byte = static_cast<uint8_t>(text[i + taken]);
    const bool fits = taken == 1 ? byte >= secondLow && byte <= secondHigh : IsContinuation(byte);
    // The byte that does not fit is not taken, so decoding resumes at it: in E2 82 41 the first
    // two bytes are one bad part and "A" survives.
    if (!fits) break;
    // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
    ++taken;
  }
  // At least the lead is taken, so callers that advance by the length always move on. A text cut
  // off in mid-sequence ends up here as ill-formed.
  return {taken == length, codePoint, taken};
}

constexpr bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c < 0xE000;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const Step step = DecodeAt(text, i);
    if (!step.wellFormed) return false;
    i += step.length;
  }
  return true;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const Step step = DecodeAt(text, i);
    if (step.wellFormed) out.push_back(step.codePoint);
    i += step.length;
  }
  return out;
}

// Does not check the value: a surrogate gets three bytes like its neighbours, which FromUtf16
// relies on to keep lone ones. U+00E9 becomes C3 A9.
void AppendUtf8(std::string& text, char32_t codePoint) {
  const auto byte = [](char32_t value) { return static_cast<char>(static_cast<uint8_t>(value)); };
  if (codePoint < 0x80) {
    text.push_back(byte(codePoint));
  } else if (codePoint < 0x800) {
    text.push_back(byte(0xC0 | (codePoint >> 6)));
    text.push_back(byte(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    text.push_back(byte(0xE0 | (codePoint >> 12)));
    text.push_back(byte(0x80 | ((codePoint >> 6) & 0x3F)));
    text.push_back(byte(0x80 | (codePoint & 0x3F)));
  } else {
    text.push_back(byte(0xF0 | (codePoint >> 18)));
    text.push_back(byte(0x80 | ((codePoint >> 12) & 0x3F)));
    text.push_back(byte(0x80 | ((codePoint >> 6) & 0x3F)));
    text.push_back(byte(0x80 | (codePoint & 0x3F)));
  }
}

namespace {

std::string FromUtf16(std::u16string_view text, bool keepLoneSurrogates) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      // A surrogate's value takes the three-byte form as any other unit's.
      AppendUtf8(out, IsSurrogate(unit) && !keepLoneSurrogates ? U'\uFFFD' : char32_t{unit});
    }
  }
  return out;
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text) {
  return FromUtf16(text, false);
}

// With a lone surrogate the result is not valid UTF-8: IsValidUtf8 rejects it and DecodeUtf8 drops
// those bytes, so Utf8ToUtf16 does not bring it back.
std::string Utf16ToUtf8KeepingLoneSurrogates(std::u16string_view text) {
  return FromUtf16(text, true);
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  for (const char32_t c : DecodeUtf8(text)) {
    if (c >= 0x10000) {
      // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten,
      // 0x200, give DE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

bool IsValidUtf16(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsSurrogate(text[i])) continue;
    // A low half met here has no high half before it, since the low half of a good pair is skipped
    // below.
    if (text[i] >= 0xDC00 || i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] >= 0xE000)
      return false;
    ++i;
  }
  return true;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
  text += "U+";
  // Starts at the top hex digit and skips leading zeros, but keeps at least four digits: U+0041,
  // U+1F600.
  int shift = 28;
  while (shift > 12 && (codePoint >> shift) == 0) shift -= 4;
  for (; shift >= 0; shift -= 4) text += "0123456789ABCDEF"[(codePoint >> shift) & 0xF];
}

}  // namespace platform
