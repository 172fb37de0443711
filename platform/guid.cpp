#include "platform/guid.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/secure_wipe.h"
#include "platform/system_random.h"

namespace platform {

namespace {

// Fills `bytes` completely from `read`, retrying short and interrupted reads.
void FillFrom(RandomBytesReader read, uint8_t* bytes, size_t size) {
  size_t filled = 0;
  while (filled < size) {
    errno = 0;
    const ssize_t got = read(bytes + filled, size - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // A password drawn from anything weaker than the kernel's CSPRNG would
      // look fine and not be, so there is no fallback.
      const int error = got < 0 && errno != 0 ? errno : EIO;
      throw std::system_error(error, std::generic_category(),
                              "no fresh random bytes from the kernel");
    }
    filled += static_cast<size_t>(got);
  }
}

std::array<uint8_t, 16> MarkVersion4(std::array<uint8_t, 16> guid) {
  // Version 4 (random) in the high nibble of the third field, which is
  // little-endian in memory, so its high byte is byte 7.
  guid[7] = static_cast<uint8_t>((guid[7] & 0x0F) | 0x40);
  // RFC 4122 variant: the top two bits of the first closing byte are 10.
  guid[8] = static_cast<uint8_t>((guid[8] & 0x3F) | 0x80);
  return guid;
}

}  // namespace

std::array<uint8_t, 16> NewGuidFrom(RandomBytesReader read) {
  std::array<uint8_t, 16> guid{};
  FillFrom(read, guid.data(), guid.size());
  return MarkVersion4(guid);
}

void NewGuids(std::span<std::array<uint8_t, 16>> out) {
  FillFrom(ReadSystemRandom, reinterpret_cast<uint8_t*>(out.data()), out.size_bytes());
  for (std::array<uint8_t, 16>& guid : out) guid = MarkVersion4(guid);
}

std::array<uint8_t, 16> NewGuid() {
  // A password takes one GUID per character, and one getrandom(2) call costs
  // about as much as a whole reseeding of the twister, so the kernel's bytes
  // are fetched in batches. Every GUID still gets bytes of its own, and a
  // byte handed out is wiped from the batch.
  constexpr size_t kBatchBytes = 64 * 16;
  thread_local std::array<uint8_t, kBatchBytes> batch{};
  thread_local size_t next = kBatchBytes;
  if (next == kBatchBytes) {
    FillFrom(ReadSystemRandom, batch.data(), batch.size());
    next = 0;
  }
  std::array<uint8_t, 16> guid{};
  std::memcpy(guid.data(), batch.data() + next, guid.size());
  SecureWipe(batch.data() + next, guid.size());
  next += guid.size();
  return MarkVersion4(guid);
}

}  // namespace platform
