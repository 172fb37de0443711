/*
 * Tests GUID creation twice over: NewGuids with real random bytes, for version bits and repeats,
 * and NewGuidFrom with a scripted reader, for exact bytes, retries and errors. The reader takes
 * its orders from the global script and counts its calls there, so the fixture resets it before
 * each test, and tests that loop over cases reset it again for each case.
 */
#include "platform/guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace {

using Guid = std::array<uint8_t, 16>;

// The version is the high half of byte 7, as when a GUID's 16-bit third field is stored low byte
// first; the variant is the top two bits of byte 8, binary 10. So 0x4F and 0xBF pass: 0x4F >> 4 is
// 4 and 0xBF >> 6 is 2.
bool HasVersion4AndVariant(const Guid& guid) {
  return (guid[7] >> 4) == 0x4 && (guid[8] >> 6) == 0x2;
}

TEST(GuidTest, KernelGuidsAreFreshVersion4) {
  // Kept across the batches, so a GUID repeated from an earlier batch is caught as well as one
  // repeated within a batch.
  std::set<Guid> seen;
  // Batches of GUIDs, each read in one go; single ones many times over.
  for (const size_t count : {1, 1, 1, 1, 1, 1, 1, 1, 3, 128}) {
    std::vector<Guid> batch(count);
    platform::NewGuids(batch);
    for (size_t i = 0; i < count; ++i) {
      EXPECT_TRUE(HasVersion4AndVariant(batch[i])) << "batch of " << count << ", GUID " << i;
      EXPECT_TRUE(seen.insert(batch[i]).second)
          << "batch of " << count << ", GUID " << i << " repeated an earlier GUID";
    }
  }
}

// Fake getrandom(2) readers; a plain function pointer cannot capture, so the
// script they follow lives here.
struct ReaderScript {
  int calls = 0;
  int interruptions = 0;  // calls that fail with EINTR before any byte
  size_t chunk = 16;      // most bytes handed out per call
  uint8_t fill = 0;       // byte value handed out
  int failWith = 0;       // errno of every call once the interruptions are over
  bool returnZero = false;
} script;

// Answers as getrandom does: a byte count, or -1 with errno set. Interruptions are used up first,
// then a lasting failure, then the zero return, and only then are bytes handed out.
ssize_t ScriptedRead(void* buffer, size_t size) {
  ++script.calls;
  if (script.interruptions > 0) {
    --script.interruptions;
    errno = EINTR;
    return -1;
  }
  if (script.failWith != 0) {
    errno = script.failWith;
    return -1;
  }
  if (script.returnZero) return 0;
  const size_t n = std::min(size, script.chunk);
  std::memset(buffer, script.fill, n);
  return static_cast<ssize_t>(n);
}

class GuidFromReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { script = ReaderScript{}; }
};

TEST_F(GuidFromReaderTest, VersionAndVariantBitsOverwriteOnlyTheirOwnBits) {
  struct Case {
    uint8_t fill, wantByte7, wantByte8;
  };
  // With fill 0x5A, byte 7 keeps its low half and becomes 0x4A, while byte 8 keeps its low six
  // bits, 0x1A, and becomes 0x9A.
  const Case kCases[] = {{0x00, 0x40, 0x80}, {0xFF, 0x4F, 0xBF}, {0x5A, 0x4A, 0x9A}};
  for (const Case& c : kCases) {
    script = ReaderScript{};
    script.fill = c.fill;
    const Guid guid = platform::NewGuidFrom(ScriptedRead);
    for (size_t i = 0; i < guid.size(); ++i) {
      const uint8_t want = i == 7 ? c.wantByte7 : i == 8 ? c.wantByte8 : c.fill;
      EXPECT_EQ(guid[i], want) << "fill " << int{c.fill} << " byte " << i;
    }
  }
}

TEST_F(GuidFromReaderTest, ShortReadsAndInterruptionsAreRetried) {
  script.chunk = 3;
  script.interruptions = 2;
  script.fill = 0x11;
  const Guid guid = platform::NewGuidFrom(ScriptedRead);
  EXPECT_EQ(script.calls, 2 + 6);  // two EINTR, then 3+3+3+3+3+1 bytes
  EXPECT_EQ(guid[0], 0x11);
  // Byte 15 comes from the last read, the one of a single byte, so this fails if the loop stops
  // early.
  EXPECT_EQ(guid[15], 0x11);
}

TEST_F(GuidFromReaderTest, FailureThrowsWithTheKernelsReason) {
  struct Case {
    int failWith;
    bool returnZero;
    int wantCode;
  };
  // EAGAIN must throw, unlike EINTR, which is retried. A zero return sets no errno, so the EIO
  // expected for it has to come from NewGuidFrom itself.
  const Case kCases[] = {{ENOSYS, false, ENOSYS}, {EAGAIN, false, EAGAIN}, {0, true, EIO}};
  for (const Case& c : kCases) {
    script = ReaderScript{};
    script.failWith = c.failWith;
    script.returnZero = c.returnZero;
    try {
      platform::NewGuidFrom(ScriptedRead);
      ADD_FAILURE() << "errno " << c.failWith << ": no exception";
    } catch (const std::system_error& e) {
      EXPECT_EQ(e.code().value(), c.wantCode) << "errno " << c.failWith;
      // rfind from position 0 can match only at the start, which makes this a prefix test; the
      // system's own wording after it is left open.
      EXPECT_EQ(std::string(e.what()).rfind("no fresh random bytes from the kernel: ", 0), 0u)
          << e.what();
    }
  }
}

}  // namespace
