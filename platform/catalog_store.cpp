/*
 * Finds a message catalog relative to the running executable and reads it whole into memory.
 * ReadCatalog checks the name first, then joins it to the prefix from OwnPrefix, and
 * ReadCatalogFile does the reading. Failures come back as an empty optional, with no reason given.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/catalog_store.h"

namespace platform {

namespace {

// Far above a catalog of this program's few dozen texts.
constexpr off_t kLargestCatalog = 1 << 20;

// The folder above the one that holds the running program.
std::optional<std::string> OwnPrefix() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  // readlink adds no NUL and cuts silently, so a result that fills the buffer counts as cut off.
  if (length <= 0 || length == static_cast<ssize_t>(sizeof path)) return std::nullopt;
  std::string prefix(path, static_cast<size_t>(length));
  // Drops the file name, then its folder: /usr/bin/tool becomes /usr/bin, then /usr.
  for (int level = 0; level < 2; ++level) {
    const size_t slash = prefix.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    prefix.resize(slash);
  }
  return prefix;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadCatalogFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<uint8_t>> bytes;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestCatalog) {
    bytes.emplace(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes->size()) {
      const ssize_t got = read(fd, bytes->data() + done, bytes->size() - done);
      // A read of 0 here means the file shrank after fstat; a partial catalog is dropped, not
      // returned.
      if (got <= 0) {
        bytes.reset();
        break;
      }
      done += static_cast<size_t>(got);
    }
  }
  close(fd);
  return bytes;
}

std::optional<std::vector<uint8_t>> ReadCatalog(std::string_view name) {
  if (!IsCatalogName(name)) return std::nullopt;
  const auto prefix = OwnPrefix();
  if (!prefix) return std::nullopt;
  return ReadCatalogFile(CatalogPath(*prefix, name));
}

}  // namespace platform
