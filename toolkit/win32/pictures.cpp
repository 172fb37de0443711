#include "toolkit/win32/pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <vector>

#include "toolkit/win32/face.h"
#include "toolkit/win32/handles.h"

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

// Turns a bitmap's pixels left for right, through 32 bits a pixel (a mask of
// one bit a pixel comes back as black and white).
bool MirrorBitmap(HBITMAP bitmap) {
  BITMAP shape{};
  if (GetObjectW(bitmap, sizeof shape, &shape) == 0 || shape.bmWidth <= 0 || shape.bmHeight <= 0)
    return false;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = shape.bmWidth;
  format.bmiHeader.biHeight = -shape.bmHeight;  // top row first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  const auto width = static_cast<size_t>(shape.bmWidth);
  const auto rows = static_cast<UINT>(shape.bmHeight);
  std::vector<uint32_t> pixels(width * rows);
  const HDC screen = GetDC(nullptr);
  bool done = GetDIBits(screen, bitmap, 0, rows, pixels.data(), &format, DIB_RGB_COLORS) ==
              static_cast<int>(rows);
  if (done) {
    for (auto row = pixels.begin(); row != pixels.end(); row += static_cast<ptrdiff_t>(width))
      std::reverse(row, row + static_cast<ptrdiff_t>(width));
    done = SetDIBits(screen, bitmap, 0, rows, pixels.data(), &format, DIB_RGB_COLORS) ==
           static_cast<int>(rows);
  }
  ReleaseDC(nullptr, screen);
  return done;
}

}  // namespace

UniqueIcon ShownAsDrawn(UniqueIcon icon) {
  if (!icon || MirroredLayout() == 0) return icon;
  ICONINFO parts{};
  if (!GetIconInfo(icon.get(), &parts)) return icon;
  const UniqueBitmap color(parts.hbmColor), mask(parts.hbmMask);
  if (!color || !MirrorBitmap(color.get()) || !MirrorBitmap(mask.get())) return icon;
  UniqueIcon mirrored(CreateIconIndirect(&parts));
  if (!mirrored) return icon;
  return mirrored;
}

UniqueIcon LoadPicture(const std::string& path, SIZE size, bool withinSize) {
  if (path.empty()) return nullptr;
  const std::wstring name = PictureResourceName(path);
  if (withinSize) size = LargestWithin(name, size);
  return UniqueIcon(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name.c_str(),
                                                  IMAGE_ICON, size.cx, size.cy, LR_DEFAULTCOLOR)));
}
