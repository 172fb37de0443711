#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What varies between version records; everything else (signature, flags,
// operating system, file type, the string table's language) is fixed.
struct VersionRecordValues {
  std::array<uint16_t, 4> fileVersion{};     // major, minor, release, build
  std::array<uint16_t, 4> productVersion{};  // same order
  // Values of the string table, by key. Keys that are not given stay empty;
  // the table always carries every key of kVersionStringKeys, in that order.
  std::vector<std::pair<std::string, std::string>> strings;
};

// The keys of the string table, in the order the record carries them.
inline constexpr std::array<const char*, 10> kVersionStringKeys = {
    "Comments",       "CompanyName",     "FileDescription",  "FileVersion", "InternalName",
    "LegalCopyright", "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion",
};

// Lays the values out as a Windows VS_VERSIONINFO block (UTF-16LE keys and
// strings, children on 32-bit boundaries). Throws std::invalid_argument for a
// key outside kVersionStringKeys, a value that is not UTF-8, or a record
// longer than its 16-bit length field can state.
std::vector<uint8_t> BuildVersionRecord(const VersionRecordValues& values);

// "2.0.0.7" -> {2, 0, 0, 7}; one to four decimal parts, missing ones are 0.
// Throws std::invalid_argument for anything else or a part above 65535.
std::array<uint16_t, 4> ParseVersion(const std::string& text);

}  // namespace platform
