/*
 * Serialises version values into one growing byte buffer as a tree of nested blocks.
 * BuildVersionRecord checks the keys first, then opens, fills and closes each block through
 * RecordWriter. A block starts with a zero length that is filled in when it closes, so children
 * must be closed before their parent. ParseVersion stands apart: it turns text into the four parts
 * that the record packs in pairs.
 */
#include "platform/tools/version_record_writer.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/utf8.h"

namespace platform {
namespace {

constexpr uint32_t kSignature = 0xFEEF04BD;
constexpr uint32_t kStrucVersion = 0x00010000;
constexpr uint32_t kFileFlagsMask = 0x3F;  // VS_FFI_FILEFLAGSMASK
constexpr uint32_t kFileOs = 0x00040004;   // VOS_NT_WINDOWS32
constexpr uint32_t kFileTypeApp = 1;       // VFT_APP
constexpr uint16_t kLanguage = 0x0409;     // United States English
constexpr uint16_t kCodePage = 0x04E4;     // Windows-1252
// kLanguage and kCodePage as eight hex digits, 0409 and 04E4. The three must change together, as
// the Translation block repeats the two numbers.
constexpr const char* kStringTableKey = "040904E4";

constexpr uint16_t kBinaryValue = 0;
constexpr uint16_t kTextValue = 1;

std::u16string ToUtf16(const std::string& text) {
  // Utf8ToUtf16 drops ill-formed bytes silently, so they have to be caught before it.
  if (!IsValidUtf8(text))
    throw std::invalid_argument("version record value is not valid UTF-8: \"" + text + "\"");
  return Utf8ToUtf16(text);
}

class RecordWriter {
 public:
  // Low byte first, whatever the host's byte order: 0x04E4 is stored as E4 04.
  void Word(uint16_t w) {
    bytes_.push_back(static_cast<uint8_t>(w));
    bytes_.push_back(static_cast<uint8_t>(w >> 8));
  }
  void Dword(uint32_t d) {
    Word(static_cast<uint16_t>(d));
    Word(static_cast<uint16_t>(d >> 16));
  }
  void Text(const std::u16string& s) {
    for (char16_t c : s) Word(c);
    Word(0);
  }
  void Align() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }

  // Writes a block's header and key and returns where it starts; the length
  // is patched in by EndBlock once the value and children are written.
  size_t BeginBlock(uint16_t valueLength, uint16_t type, const std::string& key) {
    // Padding goes in before the start is taken, so it counts in the parent's length but not in
    // that of the sibling before it.
    Align();
    const size_t start = bytes_.size();
    Word(0);
    Word(valueLength);
    Word(type);
    Text(ToUtf16(key));
    // The value must start on a 32-bit boundary too. For the root, 6 bytes of header and 32 of key
    // make 38, padded to 40.
    Align();
    return start;
  }
  void EndBlock(size_t start) {
    const size_t length = bytes_.size() - start;
    // Checked before the bytes are stored, as a longer length would lose its upper bits.
    if (length > 0xFFFF)
      throw std::invalid_argument(
          "version record too long for its 16-bit length: " + std::to_string(length) + " bytes");
    bytes_[start] = static_cast<uint8_t>(length);
    bytes_[start + 1] = static_cast<uint8_t>(length >> 8);
  }

  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// High and Low pack two parts each, the first in the upper half: {2, 0, 0, 7} gives 0x00020000 and
// 0x00000007.
uint32_t High(const std::array<uint16_t, 4>& v) {
  return uint32_t{v[0]} << 16 | v[1];
}
uint32_t Low(const std::array<uint16_t, 4>& v) {
  return uint32_t{v[2]} << 16 | v[3];
}

}  // namespace

std::vector<uint8_t> BuildVersionRecord(const VersionRecordValues& values) {
  // A plain reference, not a structured binding: clang 14 cannot capture those.
  for (const auto& entry : values.strings) {
    const std::string& key = entry.first;
    // The table below is filled by looking up known keys, so an unknown one would vanish without
    // this check.
    if (std::find_if(kVersionStringKeys.begin(), kVersionStringKeys.end(),
                     [&](const char* k) { return key == k; }) == kVersionStringKeys.end())
      throw std::invalid_argument("not a key of the version record's string table: " + key);
  }

  RecordWriter w;
  // In bytes: the thirteen Dword calls that follow. Adding or removing one means changing this
  // count.
  constexpr uint16_t kFixedInfoSize = 13 * 4;
  const size_t root = w.BeginBlock(kFixedInfoSize, kBinaryValue, "VS_VERSION_INFO");
  w.Dword(kSignature);
  w.Dword(kStrucVersion);
  w.Dword(High(values.fileVersion));
  w.Dword(Low(values.fileVersion));
  w.Dword(High(values.productVersion));
  w.Dword(Low(values.productVersion));
  w.Dword(kFileFlagsMask);
  w.Dword(0);  // flags
  w.Dword(kFileOs);
  w.Dword(kFileTypeApp);
  w.Dword(0);  // subtype
  w.Dword(0);  // date, most significant
  w.Dword(0);  // date, least significant

  const size_t stringInfo = w.BeginBlock(0, kTextValue, "StringFileInfo");
  const size_t table = w.BeginBlock(0, kTextValue, kStringTableKey);
  for (const char* key : kVersionStringKeys) {
    std::u16string value;
    // When a key is given twice the last value wins; one not given leaves an empty text, written
    // as a lone NUL with length 1.
    for (const auto& [k, v] : values.strings)
      if (k == key) value = ToUtf16(v);
    // Text lengths count UTF-16 units with the terminating NUL.
    const size_t string = w.BeginBlock(static_cast<uint16_t>(value.size() + 1), kTextValue, key);
    w.Text(value);
    // A text too long for the 16-bit count passed above also exceeds the block's length limit, so
    // it throws here.
    w.EndBlock(string);
  }
  w.EndBlock(table);
  w.EndBlock(stringInfo);

  const size_t varInfo = w.BeginBlock(0, kTextValue, "VarFileInfo");
  // A binary value's length counts bytes, here two 16-bit words, not UTF-16 units.
  const size_t translation = w.BeginBlock(4, kBinaryValue, "Translation");
  w.Word(kLanguage);
  w.Word(kCodePage);
  w.EndBlock(translation);
  w.EndBlock(varInfo);

  w.EndBlock(root);
  return w.Take();
}

std::array<uint16_t, 4> ParseVersion(const std::string& text) {
  std::array<uint16_t, 4> parts{};
  const char* p = text.data();
  const char* end = text.data() + text.size();
  for (size_t i = 0; i < parts.size(); ++i) {
    // from_chars would take a sign; a part is digits only.
    if (p == end || *p < '0' || *p > '9') break;
    // Stops at the first character that is not a digit, and reports an error when the part does
    // not fit in 16 bits.
    auto [next, ec] = std::from_chars(p, end, parts[i]);
    if (ec != std::errc()) break;
    p = next;
    if (p == end) return parts;
    // Another part may follow only a dot, and only while there is room: "1.2.3.4.5" breaks here,
    // "1." at the digit check of the next round.
    if (*p != '.' || i + 1 == parts.size()) break;
    ++p;
  }
  throw std::invalid_argument("not a version of one to four parts from 0 to 65535: \"" + text +
                              "\"");
}

}  // namespace platform
