/*
 * Builds version records in memory, queries them, and then does the same with records read from
 * executables. A record gives the file version twice, as numbers in its fixed block and as text in
 * its string table, and the tests keep the two apart. One group of tests pins the byte layout;
 * others cut the record short or spoil single words of it, after which a query may give nothing or
 * the original answer, but no other value. The writer's refusals are tested as well.
 */
#include "platform/version_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/tools/version_record_writer.h"

namespace {

using platform::BuildVersionRecord;
using platform::FixedFileInfo;
using platform::FormatFileVersion;
using platform::QueryRootBlock;
using platform::QueryString;
using platform::QueryTranslations;
using platform::ReadVersionRecord;
using platform::VersionRecordValues;
using Bytes = std::vector<uint8_t>;

// Language 0x0409 and code page 0x04E4 as hex digits, the same pair that the translation stores as
// two words.
constexpr const char* kTable = "040904E4";

Bytes ProgramLikeRecord() {
  return BuildVersionRecord(
      {{2, 0, 0, 7}, {0, 0, 0, 0}, {{"CompanyName", "Quorvane"}, {"FileVersion", "2.0.0.7"}}});
}

// Words are little-endian, and neither this nor PutWord checks bounds: the caller must keep at + 1
// inside the record.
uint16_t WordAt(const Bytes& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
void PutWord(Bytes& b, size_t at, uint16_t w) {
  b[at] = static_cast<uint8_t>(w);
  b[at + 1] = static_cast<uint8_t>(w >> 8);
}

// Where the block with this key starts: its UTF-16 key follows a 6-byte header.
size_t BlockOffset(const Bytes& record, const std::string& key) {
  // Widens an ASCII key to UTF-16 by adding a zero byte after each character, then takes the first
  // match. The key must therefore not occur earlier in the record, for example within a value. A
  // key that is not found fails the test without stopping it.
  Bytes wide;
  for (char c : key) {
    wide.push_back(static_cast<uint8_t>(c));
    wide.push_back(0);
  }
  const auto it = std::search(record.begin(), record.end(), wide.begin(), wide.end());
  EXPECT_NE(it, record.end()) << key;
  return static_cast<size_t>(it - record.begin()) - 6;
}

TEST(VersionRecordTest, FileVersionTextComesFromTheFixedBlock) {
  struct Case {
    std::array<uint16_t, 4> version;
    uint32_t ms, ls;
    const char* text;
  };
  // Each half packs two parts, the first in the upper 16 bits: 10.2 gives 0x000A0002 and 0.15
  // gives 0x0000000F. The largest parts, 65535, fill both halves.
  const Case kCases[] = {
      {{2, 0, 0, 7}, 0x00020000, 0x00000007, "2.0.0.7"},
      {{10, 2, 0, 15}, 0x000A0002, 0x0000000F, "10.2.0.15"},
      {{1, 2, 3, 4}, 0x00010002, 0x00030004, "1.2.3.4"},
      {{65535, 65535, 65535, 65535}, 0xFFFFFFFF, 0xFFFFFFFF, "65535.65535.65535.65535"},
      {{0, 0, 0, 0}, 0, 0, "0.0.0.0"},
  };
  for (const auto& c : kCases) {
    const auto info = QueryRootBlock(BuildVersionRecord({c.version, {9, 9, 9, 9}, {}}));
    ASSERT_TRUE(info) << c.text;
    EXPECT_EQ(info->dwFileVersionMS, c.ms) << c.text;
    EXPECT_EQ(info->dwFileVersionLS, c.ls) << c.text;
    EXPECT_EQ(FormatFileVersion(*info), c.text);
    EXPECT_EQ(platform::FileVersion(BuildVersionRecord({c.version, {9, 9, 9, 9}, {}})), c.text);
  }
}

TEST(VersionRecordTest, StringTableVersionDoesNotOverrideTheFixedBlock) {
  const auto record = BuildVersionRecord(
      {{2, 0, 0, 7}, {0, 0, 0, 0}, {{"FileVersion", "10.2.0.15"}, {"ProductVersion", "3.0"}}});
  EXPECT_EQ(QueryString(record, kTable, "FileVersion"), "10.2.0.15");
  const auto info = QueryRootBlock(record);
  ASSERT_TRUE(info);
  EXPECT_EQ(FormatFileVersion(*info), "2.0.0.7");
}

// Offsets of the standard layout, worked out by hand: a parser written
// alongside the writer could share its mistakes, these can't.
TEST(VersionRecordTest, LayoutIsTheWindowsOne) {
  const auto r = ProgramLikeRecord();
  // Stops the test here if the record is too short for the fixed offsets read below, the highest
  // of which is the word at 182.
  ASSERT_GE(r.size(), 200u);
  EXPECT_EQ(WordAt(r, 0), r.size()) << "root length";
  EXPECT_EQ(WordAt(r, 2), 52) << "fixed block size";
  EXPECT_EQ(WordAt(r, 4), 0) << "root type";
  // The key's 15 characters take bytes 6 to 35 and its NUL 36 and 37. Two bytes of padding bring
  // the fixed block to 40, a multiple of four, and its 52 bytes end at 92.
  EXPECT_EQ(BlockOffset(r, "VS_VERSION_INFO"), 0u);
  EXPECT_EQ(WordAt(r, 36), 0) << "key's NUL";
  EXPECT_EQ(WordAt(r, 38), 0) << "padding";
  const Bytes signature = {0xBD, 0x04, 0xEF, 0xFE};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), r.begin() + 40));

  // Each start follows from the block before: 92 + 6 + 30 bytes of key with NUL is 128, and 128 +
  // 6 + 18 is 152.
  EXPECT_EQ(BlockOffset(r, "StringFileInfo"), 92u);
  EXPECT_EQ(WordAt(r, 92 + 4), 1) << "StringFileInfo type";
  EXPECT_EQ(BlockOffset(r, kTable), 128u);
  // ProgramLikeRecord gives no Comments, yet the block is there with an empty value. It ends at
  // 152 + 26 = 178, padded to 180 for the next one.
  EXPECT_EQ(BlockOffset(r, "Comments"), 152u);
  EXPECT_EQ(WordAt(r, 152), 26) << "an empty string: header, key, its terminator";
  EXPECT_EQ(WordAt(r, 152 + 2), 1) << "value length in characters with the NUL";
  EXPECT_EQ(BlockOffset(r, "CompanyName"), 180u);
  EXPECT_EQ(WordAt(r, 180 + 2), 9) << "\"Quorvane\" and its NUL";

  // The translation is the record's last word pair.
  const Bytes translation = {0x09, 0x04, 0xE4, 0x04};
  EXPECT_TRUE(std::equal(translation.begin(), translation.end(), r.end() - 4));
  // The last block's start plus its length must be the record's end, with nothing after it.
  EXPECT_EQ(WordAt(r, BlockOffset(r, "VarFileInfo")) + BlockOffset(r, "VarFileInfo"), r.size());
}

TEST(VersionRecordTest, EmptyRecordGivesNothing) {
  const Bytes none;
  EXPECT_FALSE(QueryRootBlock(none));
  EXPECT_FALSE(QueryString(none, kTable, "CompanyName"));
  EXPECT_FALSE(QueryTranslations(none));
}

// Each prefix is copied to a buffer of its own size, so that a read past its
// end is caught by AddressSanitizer.
TEST(VersionRecordTest, EveryTruncationIsRefusedOrAnsweredRightly) {
  const auto record = ProgramLikeRecord();
  // The answers of the whole record, which each prefix's answers are compared with.
  const auto fullRoot = QueryRootBlock(record);
  const auto fullTranslations = QueryTranslations(record);
  ASSERT_TRUE(fullRoot);
  ASSERT_TRUE(fullTranslations);
  for (size_t length = 0; length < record.size(); ++length) {
    const Bytes prefix(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(length));
    const auto root = QueryRootBlock(prefix);
    EXPECT_TRUE(!root || *root == *fullRoot) << "length " << length;
    const auto company = QueryString(prefix, kTable, "CompanyName");
    EXPECT_TRUE(!company || *company == "Quorvane") << "length " << length;
    const auto translations = QueryTranslations(prefix);
    EXPECT_TRUE(!translations || *translations == *fullTranslations) << "length " << length;
  }
}

TEST(VersionRecordTest, MalformedRecordsAreRefused) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> spoil;
    // Kept apart from companyReadable because the two queries depend on different parts: a bad
    // signature spoils only the fixed block, and damage inside the string table leaves the root
    // readable.
    bool rootReadable;
    bool companyReadable;
  };
  // Offsets are those of the layout test. Byte 43 is the signature's last, a root length of 60
  // ends inside the fixed block at 40 to 91, and one of 36 ends just before the key's NUL.
  // Comments comes before CompanyName, so a walk over the strings meets the child of length 0
  // first and could not step past it.
  const Case kCases[] = {
      {"bad signature", [](Bytes& r) { r[43] = 0xFF; }, false, true},
      {"root longer than the buffer", [](Bytes& r) { PutWord(r, 0, WordAt(r, 0) + 4); }, false,
       false},
      {"root length below its header", [](Bytes& r) { PutWord(r, 0, 5); }, false, false},
      {"root key misspelt", [](Bytes& r) { r[6] = 'W'; }, false, false},
      {"fixed block too short", [](Bytes& r) { PutWord(r, 2, 48); }, false, false},
      {"fixed block past the root", [](Bytes& r) { PutWord(r, 0, 60); }, false, false},
      {"key without its NUL", [](Bytes& r) { PutWord(r, 0, 36); }, false, false},
      {"string table child of length 0",
       [](Bytes& r) { PutWord(r, BlockOffset(r, "Comments"), 0); }, true, false},
      {"string value longer than its block",
       [](Bytes& r) { PutWord(r, BlockOffset(r, "CompanyName") + 2, 200); }, true, false},
      {"string longer than its table",
       [](Bytes& r) { PutWord(r, BlockOffset(r, "CompanyName"), 4000); }, true, false},
  };
  for (const auto& c : kCases) {
    // A fresh record for each case, so that damage does not add up.
    auto record = ProgramLikeRecord();
    c.spoil(record);
    EXPECT_EQ(QueryRootBlock(record).has_value(), c.rootReadable) << c.name;
    const auto company = QueryString(record, kTable, "CompanyName");
    EXPECT_EQ(company.has_value(), c.companyReadable) << c.name;
    EXPECT_TRUE(!company || *company == "Quorvane") << c.name;
  }
}

TEST(VersionRecordTest, StringsAreUtf8AndMissingKeysGiveNothing) {
  // The last character lies above U+FFFF, so the record's UTF-16 holds it as a surrogate pair that
  // must be joined again on reading.
  const auto record = BuildVersionRecord(
      {{1, 0, 0, 0}, {}, {{"CompanyName", "Quörvane \xF0\x9F\x94\x92"}, {"Comments", "x"}}});
  EXPECT_EQ(QueryString(record, kTable, "CompanyName"), "Quörvane \xF0\x9F\x94\x92");
  EXPECT_EQ(QueryString(record, kTable, "Comments"), "x");
  EXPECT_EQ(QueryString(record, kTable, "NoSuchKey"), std::nullopt);
  // The key exists, but under another table: the table name has to match too.
  EXPECT_EQ(QueryString(record, "040704B0", "CompanyName"), std::nullopt);
}

TEST(VersionRecordWriterTest, RefusesWhatTheRecordCannotHold) {
  // A key the record has no place for, ill-formed UTF-8, and a text of 40000 characters, whose
  // 80000 bytes of UTF-16 exceed the 65535 that a block's 16-bit length can state.
  EXPECT_THROW(BuildVersionRecord({{}, {}, {{"Maker", "x"}}}), std::invalid_argument);
  EXPECT_THROW(BuildVersionRecord({{}, {}, {{"Comments", "\xC3"}}}), std::invalid_argument);
  EXPECT_THROW(BuildVersionRecord({{}, {}, {{"Comments", std::string(40000, 'x')}}}),
               std::invalid_argument);
  for (const char* bad : {"", "2.", "2.0.0.7.1", "65536", "-1", "2.x", "1..2"})
    EXPECT_THROW(platform::ParseVersion(bad), std::invalid_argument) << bad;
  EXPECT_EQ(platform::ParseVersion("2.0.0.7"), (std::array<uint16_t, 4>{2, 0, 0, 7}));
  // Parts left out at the end count as zero, whereas the empty part in "1..2" is refused.
  EXPECT_EQ(platform::ParseVersion("3.1"), (std::array<uint16_t, 4>{3, 1, 0, 0}));
}

// --- Records carried by real executables. ---

void ExpectProgramRecord(const std::optional<Bytes>& record, const char* file) {
  // A failed ASSERT leaves only this function, so the caller still goes on to check its next file.
  ASSERT_TRUE(record) << file;
  const auto info = QueryRootBlock(*record);
  ASSERT_TRUE(info) << file;
  const FixedFileInfo expected{0xFEEF04BD, 0x00010000, 0x00020000, 0x00000007, 0, 0, 0x3F,
                               0,          0x00040004, 1,          0,          0, 0};
  EXPECT_EQ(*info, expected) << file;
  EXPECT_EQ(FormatFileVersion(*info), "2.0.0.7") << file;

  // Every known key must be present: one without text gives an empty string, not a missing value.
  for (const char* key : platform::kVersionStringKeys) {
    const std::string want = std::string(key) == "CompanyName"   ? "Quorvane"
                             : std::string(key) == "FileVersion" ? "2.0.0.7"
                                                                 : "";
    EXPECT_EQ(QueryString(*record, kTable, key), want) << file << " " << key;
  }
  using Translations = std::vector<std::pair<uint16_t, uint16_t>>;
  EXPECT_EQ(QueryTranslations(*record), (Translations{{0x0409, 0x04E4}})) << file;
}

TEST(VersionRecordFileTest, ExecutableCarriesTheProgramRecord) {
  ExpectProgramRecord(ReadVersionRecord(PG_RECORD_FIXTURE), PG_RECORD_FIXTURE);
  ExpectProgramRecord(ReadVersionRecord(PG_RECORD_FIXTURE_STRIPPED), PG_RECORD_FIXTURE_STRIPPED);
}

TEST(VersionRecordFileTest, OwnRecordIsReadFromTheRunningExecutable) {
  const auto record = platform::ReadOwnVersionRecord();
  ASSERT_TRUE(record);
  const auto info = QueryRootBlock(*record);
  ASSERT_TRUE(info);
  // The text in this record's string table ends in " (tests)", so a version without it can only
  // have come from the fixed block.
  EXPECT_EQ(FormatFileVersion(*info), "10.2.0.15");
  EXPECT_EQ(platform::OwnFileVersion(), "10.2.0.15");
  EXPECT_EQ(info->dwProductVersionMS, 0x00010002u);
  EXPECT_EQ(info->dwProductVersionLS, 0x00030004u);
  EXPECT_EQ(QueryString(*record, kTable, "FileVersion"), "10.2.0.15 (tests)");
  EXPECT_EQ(QueryString(*record, kTable, "CompanyName"), "Tests of Quorvane");
}

TEST(VersionRecordFileTest, FilesWithoutARecordGiveNothing) {
  // An executable without a record, a path that does not exist, a directory and a source file all
  // end the same way, with no value.
  EXPECT_FALSE(ReadVersionRecord(PG_NO_RECORD_FIXTURE));
  EXPECT_FALSE(ReadVersionRecord("/nonexistent/password-generator"));
  EXPECT_FALSE(ReadVersionRecord("/proc/self"));  // a directory
  EXPECT_FALSE(ReadVersionRecord(__FILE__));      // not an executable
}

}  // namespace
