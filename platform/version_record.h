#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The ELF section that carries the executable's version record on Linux
// (written by cmake/VersionRecord.cmake); on Windows it is the executable's
// VERSIONINFO resource.
inline constexpr std::string_view kVersionRecordSection = ".version_record";

// The fixed file-information block of a Windows version record
// (VS_FIXEDFILEINFO), field for field.
struct FixedFileInfo {
  uint32_t dwSignature;
  uint32_t dwStrucVersion;
  uint32_t dwFileVersionMS;
  uint32_t dwFileVersionLS;
  uint32_t dwProductVersionMS;
  uint32_t dwProductVersionLS;
  uint32_t dwFileFlagsMask;
  uint32_t dwFileFlags;
  uint32_t dwFileOS;
  uint32_t dwFileType;
  uint32_t dwFileSubtype;
  uint32_t dwFileDateMS;
  uint32_t dwFileDateLS;

  friend bool operator==(const FixedFileInfo&, const FixedFileInfo&) = default;
};

// The record's root block, as the version query gives it for the path "\".
// Nothing when the record is truncated or malformed or the block's signature
// is wrong; nothing is read outside `record`.
std::optional<FixedFileInfo> QueryRootBlock(std::span<const uint8_t> record);

// A value of the string table `table` (such as "040904E4"), as UTF-8, as the
// query gives it for "\StringFileInfo\<table>\<key>". Nothing when the key or
// the table is missing or the record is malformed.
std::optional<std::string> QueryString(std::span<const uint8_t> record, std::string_view table,
                                       std::string_view key);

// The language and code page pairs of "\VarFileInfo\Translation".
std::optional<std::vector<std::pair<uint16_t, uint16_t>>> QueryTranslations(
    std::span<const uint8_t> record);

// The version record carried by an executable (ELF64 on Linux, PE on
// Windows), read afresh from the file named in UTF-8. Nothing when the file
// has none, can't be read, or is malformed.
std::optional<std::vector<uint8_t>> ReadVersionRecord(const std::string& file);

// The running executable's own version record, read afresh from its file.
std::optional<std::vector<uint8_t>> ReadOwnVersionRecord();

// The file version as "major.minor.release.build", plain decimals.
std::string FormatFileVersion(const FixedFileInfo& info);

// The file version of `record`, formatted as above. Nothing when the record
// has no valid root block.
std::optional<std::string> FileVersion(std::span<const uint8_t> record);

// The running executable's file version, from its own record. Nothing when
// it carries none that can be read.
std::optional<std::string> OwnFileVersion();

}  // namespace platform
