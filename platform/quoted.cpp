#include "platform/quoted.h"

#include <cstdint>
#include <cstdio>

#include "platform/utf8.h"

namespace platform {
namespace {

// The length of a UTF-8 sequence that starts with `lead`; 0 for a byte that
// starts none.
size_t SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return lead < 0xF5 ? 4 : 0;
}

// Characters a terminal acts on, or that readers take as a line end or use
// to reorder the text on screen.
bool NeedsEscape(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x200E ||
         c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// A byte as \xhh: a control character of ASCII, or a byte that is not UTF-8.
void AppendByte(std::string& out, uint8_t byte) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(byte));
  out += escape;
}

void AppendEscape(std::string& out, char32_t c) {
  if (c == '\n') {
    out += "\\n";
  } else if (c == '\t') {
    out += "\\t";
  } else if (c == '\r') {
    out += "\\r";
  } else if (c < 0x80) {
    AppendByte(out, static_cast<uint8_t>(c));
  } else {
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
    out += escape;
  }
}

}  // namespace

std::string Escaped(std::string_view text, std::size_t maxBytes) {
  std::string out;
  std::size_t shown = 0;
  while (!text.empty()) {
    const auto lead = static_cast<uint8_t>(text.front());
    std::size_t length = SequenceLength(lead);
    const std::string_view sequence = text.substr(0, length);
    const bool wellFormed =
        length != 0 && sequence.size() == length && platform::IsValidUtf8(sequence);
    if (!wellFormed) length = 1;
    if (shown + length > maxBytes) {
      out += "...";
      return out;
    }
    shown += length;
    if (!wellFormed) {
      AppendByte(out, lead);
    } else if (const char32_t c = platform::DecodeUtf8(sequence).front(); c == '\\') {
      out += "\\\\";
    } else if (NeedsEscape(c)) {
      AppendEscape(out, c);
    } else {
      out += sequence;
    }
    text.remove_prefix(length);
  }
  return out;
}

std::string Quoted(std::string_view text, std::size_t maxBytes) {
  // Appended rather than "'" + ...: GCC 12 at -O3 warns of an overlap that
  // cannot happen in the concatenation.
  std::string out(1, '\'');
  out += Escaped(text, maxBytes);
  out += '\'';
  return out;
}

}  // namespace platform
