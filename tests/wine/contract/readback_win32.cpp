#include <windows.h>
//
#include <oleacc.h>

#include <vector>

#include "tests/toolkit/readback.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/form_builder.h"
#include "toolkit/win32/form_window.h"

namespace {

FormWindow& WindowOf(TForm& form) {
  return *FaceOf(&form)->formWindow;
}

// What MSAA's default proxy says of a control, as a screen reader asks.
std::string Accessible(HWND window, bool description) {
  IAccessible* accessible = nullptr;
  // mingw's import library resolves IID_IAccessible to a jump stub, not the
  // GUID; the compiler's own record of the interface is right.
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&accessible))) ||
      accessible == nullptr)
    return "(no accessible object)";
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  const HRESULT got = description ? accessible->get_accDescription(self, &text)
                                  : accessible->get_accName(self, &text);
  std::string result = got == S_OK && text != nullptr ? Narrow(text) : std::string();
  SysFreeString(text);
  accessible->Release();
  return result;
}

}  // namespace

std::unique_ptr<FaceMetrics> MetricsOf(TForm& form) {
  return std::make_unique<Win32Metrics>(WindowOf(form).Font());
}

ShownControl ReadBack(TForm& form, const std::string& name) {
  ShownControl shown;
  const HWND owner = WindowOf(form).Handle();
  const TComponent* component = form.FindComponent(name);
  if (component == nullptr) return shown;
  const Win32Object* face = FaceOf(component);
  if (face->window == nullptr) return shown;
  RECT place{};
  GetWindowRect(face->window, &place);
  // A spin edit is its edit and its arrows together.
  if (face->upDown != nullptr) {
    RECT arrows{};
    GetWindowRect(face->upDown, &arrows);
    UnionRect(&place, &place, &arrows);
  }
  MapWindowPoints(HWND_DESKTOP, owner, reinterpret_cast<POINT*>(&place), 2);
  shown.place = {place.left, place.top, place.right - place.left, place.bottom - place.top};
  // Tab's round, as the dialog keys walk it.
  std::vector<HWND> stops;
  const HWND first = GetNextDlgTabItem(owner, nullptr, FALSE);
  for (HWND next = first; next != nullptr;) {
    stops.push_back(next);
    next = GetNextDlgTabItem(owner, next, FALSE);
    if (next == first || stops.size() > 1000) break;
  }
  for (std::size_t i = 0; i < stops.size(); ++i)
    if (stops[i] == face->window) shown.tabIndex = static_cast<int>(i);
  shown.accessibleName = Accessible(face->window, false);
  shown.accessibleDescription = Accessible(face->window, true);
  return shown;
}
