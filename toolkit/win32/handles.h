#pragma once

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

// Owners of Windows handles: each frees its handle with the call Windows
// names for it, once, when it goes. A handle handed over to Windows (a menu
// set on a window, memory given to the clipboard) is released from its owner
// only once Windows has taken it.
template <class Handle, auto Free>
struct HandleFreer {
  using pointer = Handle;
  void operator()(Handle handle) const {
    if (handle != nullptr) Free(handle);
  }
};

template <class Handle, auto Free>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleFreer<Handle, Free>>;

using UniqueFont = UniqueHandle<HFONT, DeleteObject>;
using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueIcon = UniqueHandle<HICON, DestroyIcon>;
using UniqueMenu = UniqueHandle<HMENU, DestroyMenu>;
using UniqueWindow = UniqueHandle<HWND, DestroyWindow>;
using UniqueGlobal = UniqueHandle<HGLOBAL, GlobalFree>;

// A window's device context with a font selected into it, for measuring text
// in that font; the old font goes back and the context is released when it
// goes, also when the measuring throws.
class WindowDC {
 public:
  WindowDC(HWND window, HFONT font) : window_(window), dc_(GetDC(window)) {
    if (dc_ == nullptr) throw std::runtime_error("the form's window gives no device context");
    oldFont_ = SelectObject(dc_, font);
  }
  ~WindowDC() {
    SelectObject(dc_, oldFont_);
    ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
  HGDIOBJ oldFont_ = nullptr;
};
