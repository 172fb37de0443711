#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// Little-endian fields of a byte buffer. Callers have checked the bounds.
inline uint16_t Word(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
inline uint32_t Dword(std::span<const uint8_t> b, size_t at) {
  return Word(b, at) | uint32_t{Word(b, at + 2)} << 16;
}
inline uint64_t Qword(std::span<const uint8_t> b, size_t at) {
  return Dword(b, at) | uint64_t{Dword(b, at + 4)} << 32;
}

}  // namespace platform
