// The version record of an ELF executable, carried in a section of its own.

#include "platform/version_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/little_endian.h"

namespace platform {
namespace {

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

}  // namespace platform
