#include "platform/guid.h"

#include <cerrno>
#include <system_error>

#include "platform/system_random.h"
#include "platform/translation.h"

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
                              TranslatedLater("no fresh random bytes from the kernel"));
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

}  // namespace platform
