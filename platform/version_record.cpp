#include "platform/version_record.h"

#include "platform/little_endian.h"

#include "platform/utf8.h"

namespace platform {
namespace {

// --- The version record: a tree of blocks, each a header (length, value
// length, type), a NUL-terminated UTF-16 key, the value and the children,
// every part starting on a 32-bit boundary. ---

constexpr size_t kBlockHeader = 6;
constexpr uint16_t kTextValue = 1;  // value length counts UTF-16 units, not bytes
constexpr size_t kFixedFileInfoSize = 13 * 4;
constexpr uint32_t kFixedFileInfoSignature = 0xFEEF04BD;

size_t Align4(size_t n) {
  return (n + 3) & ~size_t{3};
}

struct Block {
  std::span<const uint8_t> bytes;  // the whole block, as long as its length field says
  std::u16string key;
  std::span<const uint8_t> value;
  size_t childrenAt = 0;
};

// The block at the start of `from`, which runs to the end of its parent.
std::optional<Block> ReadBlock(std::span<const uint8_t> from) {
  if (from.size() < kBlockHeader) return std::nullopt;
  const size_t length = Word(from, 0);
  if (length < kBlockHeader || length > from.size()) return std::nullopt;
  Block block;
  block.bytes = from.first(length);
  const uint16_t valueLength = Word(from, 2);
  const uint16_t type = Word(from, 4);

  size_t at = kBlockHeader;
  for (;;) {
    if (length - at < 2) return std::nullopt;  // key without its NUL
    const char16_t c = Word(block.bytes, at);
    at += 2;
    if (c == 0) break;
    block.key.push_back(c);
  }
  at = Align4(at);
  const size_t valueSize = type == kTextValue ? size_t{valueLength} * 2 : valueLength;
  if (valueSize > 0) {
    if (at > length || valueSize > length - at) return std::nullopt;
    block.value = block.bytes.subspan(at, valueSize);
  }
  block.childrenAt = Align4(at + valueSize);
  return block;
}

// The first child of `parent` with the ASCII key `key`. Nothing when it is
// missing or a child before it is malformed.
std::optional<Block> FindChild(const Block& parent, std::string_view key) {
  const std::u16string wanted(key.begin(), key.end());
  size_t at = parent.childrenAt;
  // Fewer bytes than a header at the end are padding.
  while (at < parent.bytes.size() && parent.bytes.size() - at >= kBlockHeader) {
    auto child = ReadBlock(parent.bytes.subspan(at));
    if (!child) return std::nullopt;
    if (child->key == wanted) return child;
    at = Align4(at + child->bytes.size());
  }
  return std::nullopt;
}

std::optional<Block> ReadRoot(std::span<const uint8_t> record) {
  auto root = ReadBlock(record);
  if (!root || root->key != u"VS_VERSION_INFO") return std::nullopt;
  return root;
}

std::optional<Block> FindPath(std::span<const uint8_t> record,
                              std::initializer_list<std::string_view> path) {
  auto block = ReadRoot(record);
  for (std::string_view key : path) {
    if (!block) break;
    block = FindChild(*block, key);
  }
  return block;
}

// UTF-16LE up to the first NUL.
std::string Utf16LeToUtf8(std::span<const uint8_t> bytes) {
  std::u16string units;
  for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
    const char16_t unit = Word(bytes, at);
    if (unit == 0) break;
    units.push_back(unit);
  }
  return Utf16ToUtf8(units);
}

}  // namespace

std::optional<FixedFileInfo> QueryRootBlock(std::span<const uint8_t> record) {
  const auto root = ReadRoot(record);
  if (!root || root->value.size() < kFixedFileInfoSize) return std::nullopt;
  const auto v = root->value;
  FixedFileInfo info{Dword(v, 0),  Dword(v, 4),  Dword(v, 8),  Dword(v, 12), Dword(v, 16),
                     Dword(v, 20), Dword(v, 24), Dword(v, 28), Dword(v, 32), Dword(v, 36),
                     Dword(v, 40), Dword(v, 44), Dword(v, 48)};
  if (info.dwSignature != kFixedFileInfoSignature) return std::nullopt;
  return info;
}

std::optional<std::string> QueryString(std::span<const uint8_t> record, std::string_view table,
                                       std::string_view key) {
  const auto block = FindPath(record, {"StringFileInfo", table, key});
  if (!block) return std::nullopt;
  return Utf16LeToUtf8(block->value);
}

std::optional<std::vector<std::pair<uint16_t, uint16_t>>> QueryTranslations(
    std::span<const uint8_t> record) {
  const auto block = FindPath(record, {"VarFileInfo", "Translation"});
  if (!block || block->value.size() % 4 != 0) return std::nullopt;
  std::vector<std::pair<uint16_t, uint16_t>> pairs;
  for (size_t at = 0; at < block->value.size(); at += 4)
    pairs.emplace_back(Word(block->value, at), Word(block->value, at + 2));
  return pairs;
}

std::string FormatFileVersion(const FixedFileInfo& info) {
  return std::to_string(info.dwFileVersionMS >> 16) + '.' +
         std::to_string(info.dwFileVersionMS & 0xFFFF) + '.' +
         std::to_string(info.dwFileVersionLS >> 16) + '.' +
         std::to_string(info.dwFileVersionLS & 0xFFFF);
}

std::optional<std::string> FileVersion(std::span<const uint8_t> record) {
  const auto block = QueryRootBlock(record);
  if (!block) return std::nullopt;
  return FormatFileVersion(*block);
}

std::optional<std::string> OwnFileVersion() {
  const auto record = ReadOwnVersionRecord();
  if (!record) return std::nullopt;
  return FileVersion(*record);
}

}  // namespace platform
