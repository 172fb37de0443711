// The version record of a PE executable: its VERSIONINFO resource, read as
// Explorer and PowerShell read it.

#include "platform/version_record.h"

#include <windows.h>

#include "platform/little_endian.h"
#include "platform/utf8.h"

namespace platform {
namespace {

std::optional<std::vector<uint8_t>> ReadRecord(const wchar_t* path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  if (size == 0) return std::nullopt;
  std::vector<uint8_t> record(size);
  if (!GetFileVersionInfoW(path, 0, size, record.data())) return std::nullopt;
  // The system adds room of its own behind the record; the record is as
  // long as its root block says.
  const size_t length = size >= 2 ? Word(record, 0) : 0;
  if (length == 0 || length > record.size()) return std::nullopt;
  record.resize(length);
  return record;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadVersionRecord(const std::string& file) {
  if (!IsValidUtf8(file) || file.find('\0') != std::string::npos) return std::nullopt;
  const std::u16string path = Utf8ToUtf16(file);
  return ReadRecord(reinterpret_cast<const wchar_t*>(path.c_str()));
}

std::optional<std::vector<uint8_t>> ReadOwnVersionRecord() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD got = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (got == 0) return std::nullopt;
    if (got < path.size()) {
      path.resize(got);
      return ReadRecord(path.c_str());
    }
    path.resize(path.size() * 2);  // cut short: a long path
  }
}

}  // namespace platform
