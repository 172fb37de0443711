// The version record of an ELF executable, carried in a section of its own.

#include "platform/version_record.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// --- ELF64, little-endian: just enough to find a section by name. ---

// The headers are read straight into <elf.h>'s structs, which hold them in
// the machine's byte order: only a little-endian machine reads a
// little-endian file so.
static_assert(std::endian::native == std::endian::little);

// A struct of <elf.h> from the bytes at the start of `bytes`.
template <class T>
T Parse(std::span<const uint8_t> bytes) {
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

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

Elf64_Shdr ParseSectionHeader(std::span<const uint8_t> table, size_t index, size_t entrySize) {
  return Parse<Elf64_Shdr>(table.subspan(index * entrySize, sizeof(Elf64_Shdr)));
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadVersionRecord(const std::string& file) {
  const FileReader reader(file);
  const auto header = reader.Read(0, sizeof(Elf64_Ehdr));
  if (!header) return std::nullopt;
  const auto h = Parse<Elf64_Ehdr>(*header);
  if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0 || h.e_ident[EI_CLASS] != ELFCLASS64 ||
      h.e_ident[EI_DATA] != ELFDATA2LSB || h.e_ident[EI_VERSION] != EV_CURRENT)
    return std::nullopt;

  const uint64_t tableOffset = h.e_shoff;
  const size_t entrySize = h.e_shentsize;
  uint64_t count = h.e_shnum;
  uint64_t namesIndex = h.e_shstrndx;
  if (tableOffset == 0 || entrySize < sizeof(Elf64_Shdr)) return std::nullopt;

  // With many sections the real count and the names' index live in the
  // first section header.
  if (count == 0 || namesIndex == SHN_XINDEX) {
    const auto first = reader.Read(tableOffset, entrySize);
    if (!first) return std::nullopt;
    const auto zero = ParseSectionHeader(*first, 0, entrySize);
    if (count == 0) count = zero.sh_size;
    if (namesIndex == SHN_XINDEX) namesIndex = zero.sh_link;
  }
  if (count == 0 || namesIndex >= count || count > reader.size() / entrySize) return std::nullopt;
  const auto table = reader.Read(tableOffset, count * entrySize);
  if (!table) return std::nullopt;

  const auto namesHeader = ParseSectionHeader(*table, namesIndex, entrySize);
  const auto names = reader.Read(namesHeader.sh_offset, namesHeader.sh_size);
  if (!names) return std::nullopt;

  for (size_t i = 0; i < count; ++i) {
    const auto section = ParseSectionHeader(*table, i, entrySize);
    if (section.sh_name >= names->size()) continue;
    const auto* name = reinterpret_cast<const char*>(names->data()) + section.sh_name;
    const size_t length = strnlen(name, names->size() - section.sh_name);
    if (length == names->size() - section.sh_name) continue;  // no NUL: not a name
    if (std::string_view(name, length) != kVersionRecordSection) continue;
    if (section.sh_type == SHT_NOBITS || section.sh_size == 0) return std::nullopt;
    return reader.Read(section.sh_offset, section.sh_size);
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> ReadOwnVersionRecord() {
  return ReadVersionRecord("/proc/self/exe");
}

}  // namespace platform
