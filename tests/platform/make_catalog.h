#pragma once

// Message catalogs made in a test, as msgfmt lays them out, for the readers
// and for the programs that show their texts.

#include <cstdint>
#include <string>
#include <vector>

namespace catalog_testing {

struct Entry {
  std::string source, translation;
};

inline void PutWord(std::vector<uint8_t>& bytes, size_t at, uint32_t value,
                    bool bigEndian = false) {
  for (int i = 0; i < 4; ++i) {
    const int shift = bigEndian ? 24 - 8 * i : 8 * i;
    bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> shift);
  }
}

// A catalog as msgfmt writes one: header, the two descriptor tables, then
// the texts, each followed by a NUL.
inline std::vector<uint8_t> MakeCatalog(const std::vector<Entry>& entries, bool bigEndian = false) {
  const auto n = static_cast<uint32_t>(entries.size());
  const uint32_t originals = 28;
  const uint32_t translations = originals + 8 * n;
  std::vector<uint8_t> bytes(translations + 8 * n, 0);
  PutWord(bytes, 0, 0x950412de, bigEndian);
  PutWord(bytes, 8, n, bigEndian);
  PutWord(bytes, 12, originals, bigEndian);
  PutWord(bytes, 16, translations, bigEndian);
  const auto add = [&](const std::string& text, size_t descriptor) {
    PutWord(bytes, descriptor, static_cast<uint32_t>(text.size()), bigEndian);
    PutWord(bytes, descriptor + 4, static_cast<uint32_t>(bytes.size()), bigEndian);
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
  };
  for (uint32_t i = 0; i < n; ++i) add(entries[i].source, originals + 8 * i);
  for (uint32_t i = 0; i < n; ++i) add(entries[i].translation, translations + 8 * i);
  return bytes;
}

}  // namespace catalog_testing
