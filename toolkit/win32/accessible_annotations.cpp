#include "toolkit/win32/accessible_annotations.h"

#include <initguid.h>

#include <oleacc.h>
#include <wrl/client.h>

#include "toolkit/win32/face.h"

namespace {

class ServiceAnnotations final : public AccessibleAnnotations {
 public:
  bool SetName(HWND control, const std::string& name) override {
    return Set(control, PROPID_ACC_NAME, name);
  }

  bool SetDescription(HWND control, const std::string& description) override {
    return Set(control, PROPID_ACC_DESCRIPTION, description);
  }

 private:
  static bool Set(HWND control, const MSAAPROPID& property, const std::string& text) {
    Microsoft::WRL::ComPtr<IAccPropServices> services;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices,
                                reinterpret_cast<void**>(services.GetAddressOf()))))
      return false;
    const auto object = static_cast<DWORD>(OBJID_CLIENT);
    if (text.empty()) {
      // Cleared, the control's own answer (none) stands again.
      MSAAPROPID properties[] = {property};
      return SUCCEEDED(services->ClearHwndProps(control, object, CHILDID_SELF, properties, 1));
    }
    return SUCCEEDED(
        services->SetHwndPropStr(control, object, CHILDID_SELF, property, Wide(text).c_str()));
  }
};

ServiceAnnotations services;
AccessibleAnnotations* current = &services;

}  // namespace

AccessibleAnnotations& Annotations() {
  return *current;
}

void ReplaceAnnotations(AccessibleAnnotations* replacement) {
  current = replacement != nullptr ? replacement : &services;
}
