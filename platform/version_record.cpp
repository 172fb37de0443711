#include "platform/version_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/utf8.h"

namespace platform {
namespace {

// --- Little-endian fields. Callers have checked the bounds. ---

uint16_t Word(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
uint32_t Dword(std::span<const uint8_t> b, size_t at) {
  return Word(b, at) | uint32_t{Word(b, at + 2)} << 16;
}
uint64_t Qword(std::span<const uint8_t> b, size_t at) {
  return Dword(b, at) | uint64_t{Dword(b, at + 4)} << 32;
}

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

// --- ELF64, little-endian: just enough to find a section by name. ---

constexpr size_t kElfHeaderSize = 64;
constexpr size_t kSectionHeaderSize = 64;
constexpr uint16_t kSectionIndexEscape = 0xFFFF;  // SHN_XINDEX
constexpr uint32_t kSectionNoBits = 8;            // SHT_NOBITS

class FileReader {
 public:
  explicit FileReader(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat st {};
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode))
      size_ = static_cast<uint64_t>(st.st_size);
  }
  ~FileReader() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  uint64_t size() const { return size_; }

  // `size` bytes at `offset`, if they all lie within the file.
  std::optional<std::vector<uint8_t>> Read(uint64_t offset, uint64_t size) const {
    if (offset > size_ || size > size_ - offset) return std::nullopt;
    std::vector<uint8_t> bytes(size);
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n =
          ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return std::nullopt;  // error, or the file shrank
      done += static_cast<size_t>(n);
    }
    return bytes;
  }

 private:
  int fd_;
  uint64_t size_ = 0;
};

struct SectionHeader {
  uint32_t name;
  uint32_t type;
  uint64_t offset;
  uint64_t size;
  uint32_t link;
};

SectionHeader ParseSectionHeader(std::span<const uint8_t> table, size_t index, size_t entrySize) {
  const auto h = table.subspan(index * entrySize, kSectionHeaderSize);
  return {Dword(h, 0), Dword(h, 4), Qword(h, 24), Qword(h, 32), Dword(h, 40)};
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

std::optional<std::vector<uint8_t>> ReadVersionRecord(const std::string& file) {
  const FileReader reader(file);
  const auto header = reader.Read(0, kElfHeaderSize);
  if (!header) return std::nullopt;
  const auto& h = *header;
  constexpr uint8_t kMagic[] = {0x7F, 'E', 'L', 'F'};
  constexpr uint8_t kClass64 = 2, kLittleEndian = 1, kCurrentVersion = 1;
  if (std::memcmp(h.data(), kMagic, sizeof kMagic) != 0 || h[4] != kClass64 ||
      h[5] != kLittleEndian || h[6] != kCurrentVersion)
    return std::nullopt;

  const uint64_t tableOffset = Qword(h, 0x28);
  const size_t entrySize = Word(h, 0x3A);
  uint64_t count = Word(h, 0x3C);
  uint64_t namesIndex = Word(h, 0x3E);
  if (tableOffset == 0 || entrySize < kSectionHeaderSize) return std::nullopt;

  // With many sections the real count and the names' index live in the
  // first section header.
  if (count == 0 || namesIndex == kSectionIndexEscape) {
    const auto first = reader.Read(tableOffset, entrySize);
    if (!first) return std::nullopt;
    const auto zero = ParseSectionHeader(*first, 0, entrySize);
    if (count == 0) count = zero.size;
    if (namesIndex == kSectionIndexEscape) namesIndex = zero.link;
  }
  if (count == 0 || namesIndex >= count || count > reader.size() / entrySize) return std::nullopt;
  const auto table = reader.Read(tableOffset, count * entrySize);
  if (!table) return std::nullopt;

  const auto namesHeader = ParseSectionHeader(*table, namesIndex, entrySize);
  const auto names = reader.Read(namesHeader.offset, namesHeader.size);
  if (!names) return std::nullopt;

  for (size_t i = 0; i < count; ++i) {
    const auto section = ParseSectionHeader(*table, i, entrySize);
    if (section.name >= names->size()) continue;
    const auto* name = reinterpret_cast<const char*>(names->data()) + section.name;
    const size_t length = strnlen(name, names->size() - section.name);
    if (length == names->size() - section.name) continue;  // no NUL: not a name
    if (std::string_view(name, length) != kVersionRecordSection) continue;
    if (section.type == kSectionNoBits || section.size == 0) return std::nullopt;
    return reader.Read(section.offset, section.size);
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> ReadOwnVersionRecord() {
  return ReadVersionRecord("/proc/self/exe");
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
