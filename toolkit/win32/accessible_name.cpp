/*
 * Starts the accessibility property services for a single call, hands them the name and releases
 * them; a failure at either step comes back as false.
 */
#include "toolkit/win32/accessible_name.h"

#include <initguid.h>

#include <oleacc.h>

#include "toolkit/win32/face.h"

bool SetAccessibleName(HWND control, const std::string& name) {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services))))
    return false;
  // OBJID_CLIENT with CHILDID_SELF means the control itself, not an element inside it.
  const HRESULT result = services->SetHwndPropStr(
      control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, Wide(name).c_str());
  services->Release();
  return SUCCEEDED(result);
}
