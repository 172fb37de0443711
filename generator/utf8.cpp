/*
 * Converts between UTF-8 and code points, keeping no state between calls. DecodeUtf8 drops
 * malformed sequences without reporting them and carries on with the bytes after them. AppendUtf8
 * adds one code point in its shortest form and relies on the caller for a value up to U+10FFFF.
 */
#include "generator/utf8.h"

#include <cstdint>

namespace {

bool IsContinuation(uint8_t byte) {
  return (byte & 0xC0u) == 0x80u;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // Each code point takes at least one byte, so this is always room enough.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80u) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // Length and the allowed range of the second byte, which is where the
    // overlong forms, the surrogates and the values past U+10FFFF show.
    size_t length = 0;
    uint8_t secondLow = 0x80u, secondHigh = 0xBFu;
    char32_t codePoint = 0;
    if (lead >= 0xC2u && lead <= 0xDFu) {
      length = 2;
      codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
      length = 3;
      codePoint = lead & 0x0Fu;
      if (lead == 0xE0u) secondLow = 0xA0u;
      // ED A0 80 would otherwise decode to the surrogate U+D800.
      if (lead == 0xEDu) secondHigh = 0x9Fu;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
      length = 4;
      codePoint = lead & 0x07u;
      if (lead == 0xF0u) secondLow = 0x90u;
      if (lead == 0xF4u) secondHigh = 0x8Fu;
    } else {
      ++i;  // a stray continuation byte or a lead that never starts a character
      continue;
    }
    size_t taken = 1;
    while (taken < length && i + taken < text.size()) {
      const auto byte = static_cast<uint8_t>(text[i + taken]);
      const bool fits = taken == 1 ? byte >= secondLow && byte <= secondHigh : IsContinuation(byte);
      if (!fits) break;
      // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
      codePoint = (codePoint << 6) | (byte & 0x3Fu);
      ++taken;
    }
    if (taken == length) out.push_back(codePoint);
    // Steps over only the bytes that fitted, so the one that broke the sequence is read again as a
    // lead: E2 82 41 still yields U+0041.
    i += taken;
  }
  return out;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  const auto byte = [](char32_t value) { return static_cast<char>(static_cast<uint8_t>(value)); };
  if (codePoint < 0x80) {
    text.push_back(byte(codePoint));
  } else if (codePoint < 0x800) {
    text.push_back(byte(0xC0 | (codePoint >> 6)));
    text.push_back(byte(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    // U+20AC splits into 4, 6 and 6 bits: E2 82 AC.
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
