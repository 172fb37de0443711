// The version record's reader on ELF executables: damaged copies of the
// fixture executable.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/version_record.h"

namespace {

using platform::ReadVersionRecord;
using Bytes = std::vector<uint8_t>;

// Damaged copies of the fixture executable. The ELF header fields are patched
// at their offsets in the ELF64 header and section header layouts.
class DamagedElfTest : public ::testing::Test {
 protected:
  // Loads the fixture's bytes and its intact record before each test. More than 64 bytes are
  // required because that is the size of the ELF64 header, which Field reads without a bounds
  // check. The process id in the path keeps test processes that run side by side from overwriting
  // each other's copy.
  void SetUp() override {
    std::ifstream in(PG_RECORD_FIXTURE, std::ios::binary);
    elf_.assign(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(elf_.size(), 64u);
    const auto record = ReadVersionRecord(PG_RECORD_FIXTURE);
    ASSERT_TRUE(record);
    record_ = *record;
    path_ = ::testing::TempDir() + "version_record_elf_" + std::to_string(::getpid());
  }
  void TearDown() override { std::remove(path_.c_str()); }

  // Replaces the one file at path_ with these bytes and reads it. The stream is closed first, so
  // that buffered bytes are in the file before the reader opens it.
  std::optional<Bytes> ReadCopy(const Bytes& bytes) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    return ReadVersionRecord(path_);
  }

  // Little-endian, taken from the highest byte down: the bytes 34 12 give 0x1234. It reads the
  // undamaged elf_, never a spoilt copy.
  uint64_t Field(size_t at, size_t size) const {
    uint64_t v = 0;
    for (size_t i = size; i-- > 0;) v = v << 8 | elf_[at + i];
    return v;
  }
  // The inverse of Field, on a copy. Bytes of v above size are dropped.
  static void Put(Bytes& b, size_t at, size_t size, uint64_t v) {
    for (size_t i = 0; i < size; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  }
  size_t SectionTable() const { return Field(0x28, 8); }
  size_t SectionCount() const { return Field(0x3C, 2); }
  // The header of the section whose contents are the record.
  size_t RecordHeader() const {
    // Finds the record by its bytes, then looks for the section header with that file offset and
    // size. Only the first occurrence counts. Without a match the test is marked failed, but the
    // caller still goes on with offset 0.
    const auto it = std::search(elf_.begin(), elf_.end(), record_.begin(), record_.end());
    const auto offset = static_cast<uint64_t>(it - elf_.begin());
    for (size_t i = 0; i < SectionCount(); ++i) {
      // Section headers are 64 bytes each, with the name index at 0, the type at 4, the file
      // offset at 24 and the size at 32.
      const size_t h = SectionTable() + 64 * i;
      if (Field(h + 24, 8) == offset && Field(h + 32, 8) == record_.size()) return h;
    }
    ADD_FAILURE() << "no section header for the record";
    return 0;
  }

  Bytes elf_;
  Bytes record_;
  std::string path_;
};

TEST_F(DamagedElfTest, TruncatedCopiesAreRefusedOrReadRightly) {
  const size_t recordAt = Field(RecordHeader() + 24, 8);
  // The cuts fall at or next to the ends of the ELF header, the record and the section table,
  // where a bounds check off by one would show.
  const size_t cuts[] = {0,
                         4,
                         63,
                         64,
                         recordAt,
                         recordAt + record_.size() - 1,
                         SectionTable(),
                         SectionTable() + 1,
                         SectionTable() + 64 * SectionCount() / 2,
                         elf_.size() - 1};
  for (size_t cut : cuts) {
    const auto read =
        ReadCopy(Bytes(elf_.begin(), elf_.begin() + static_cast<std::ptrdiff_t>(cut)));
    EXPECT_TRUE(!read || *read == record_) << "cut at " << cut << " of " << elf_.size();
  }
  EXPECT_EQ(ReadCopy(elf_), record_);
}

TEST_F(DamagedElfTest, DamagedHeadersAreRefused) {
  const size_t rec = RecordHeader();
  // The header of the section that holds the section names; its index is the ELF header field at
  // 0x3E.
  const size_t names = SectionTable() + 64 * Field(0x3E, 2);
  struct Case {
    const char* name;
    std::function<void(Bytes&)> spoil;
  };
  // Values near 2^64 make offset plus size wrap: a record at offset 1000 with size 2^64 - 3 would
  // seem to end at 997, inside the file. Type 8 marks a section that takes no bytes in the file.
  const Case kCases[] = {
      {"bad magic", [](Bytes& b) { b[1] = 'X'; }},
      {"32-bit class", [](Bytes& b) { b[4] = 1; }},
      {"big-endian", [](Bytes& b) { b[5] = 2; }},
      {"no section table", [](Bytes& b) { Put(b, 0x28, 8, 0); }},
      {"section table past the end", [&](Bytes& b) { Put(b, 0x28, 8, b.size()); }},
      {"section table offset wraps", [](Bytes& b) { Put(b, 0x28, 8, ~uint64_t{0} - 8); }},
      {"section entries too small", [](Bytes& b) { Put(b, 0x3A, 2, 32); }},
      {"section count too large", [](Bytes& b) { Put(b, 0x3C, 2, 0xFFF0); }},
      {"names index out of range", [&](Bytes& b) { Put(b, 0x3E, 2, SectionCount()); }},
      {"names past the end", [&](Bytes& b) { Put(b, names + 24, 8, b.size()); }},
      {"names size wraps", [&](Bytes& b) { Put(b, names + 32, 8, ~uint64_t{0}); }},
      {"record name past the names", [&](Bytes& b) { Put(b, rec, 4, 0xFFFFFFF0); }},
      {"record without contents", [&](Bytes& b) { Put(b, rec + 4, 4, 8); }},
      {"record past the end", [&](Bytes& b) { Put(b, rec + 24, 8, b.size() - 2); }},
      {"record size wraps", [&](Bytes& b) { Put(b, rec + 32, 8, ~uint64_t{0} - 2); }},
  };
  for (const auto& c : kCases) {
    Bytes copy = elf_;
    c.spoil(copy);
    EXPECT_EQ(ReadCopy(copy), std::nullopt) << c.name;
  }
}

}  // namespace
