#include "toolkit/win32/pictures.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "toolkit/win32/face.h"

std::wstring PictureResourceName(const std::string& path) {
  std::string base = path.substr(path.find_last_of("/\\:") + 1);
  base = base.substr(0, base.find('.'));
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return Wide("PICTURE_" + base);
}

namespace {

// An icon group resource: a header that ends with the count of pictures, then
// an entry per picture that begins with its width and height, one byte each,
// where 0 stands for the largest side, 256, which a byte cannot hold.
constexpr DWORD kGroupHeaderSize = 6;
constexpr DWORD kGroupCountOffset = 4;
constexpr DWORD kGroupEntrySize = 14;
constexpr LONG kFullSide = 256;

// The largest square picture of the icon group that fits `box`, or `box`.
SIZE LargestWithin(const std::wstring& name, SIZE box) {
  const HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, name.c_str(), RT_GROUP_ICON);
  if (found == nullptr) return box;
  const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(module, found)));
  const DWORD size = SizeofResource(module, found);
  if (bytes == nullptr || size < kGroupHeaderSize) return box;
  uint16_t count = 0;
  std::memcpy(&count, bytes + kGroupCountOffset, sizeof count);
  SIZE best{0, 0};
  for (uint16_t i = 0; i < count && kGroupHeaderSize + kGroupEntrySize * (i + 1u) <= size; ++i) {
    const uint8_t* entry = bytes + kGroupHeaderSize + kGroupEntrySize * i;
    const LONG width = entry[0] == 0 ? kFullSide : entry[0];
    const LONG height = entry[1] == 0 ? kFullSide : entry[1];
    if (width <= box.cx && height <= box.cy && width >= best.cx) best = SIZE{width, height};
  }
  return best.cx == 0 ? box : best;
}

}  // namespace

UniqueIcon LoadPicture(const std::string& path, SIZE size, bool withinSize) {
  if (path.empty()) return nullptr;
  const std::wstring name = PictureResourceName(path);
  if (withinSize) size = LargestWithin(name, size);
  return UniqueIcon(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name.c_str(),
                                                  IMAGE_ICON, size.cx, size.cy, LR_DEFAULTCOLOR)));
}
