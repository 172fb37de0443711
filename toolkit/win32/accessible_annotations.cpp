#include "toolkit/win32/accessible_annotations.h"

#include <initguid.h>

#include <commctrl.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <map>
#include <optional>

#include "toolkit/win32/face.h"

namespace {

// This thread's COM through ole32 loaded late, ended when this goes if it was
// started here.
class ComApartment {
 public:
  using Uninitialize = void(WINAPI*)();
  ComApartment(HRESULT(WINAPI* initialize)(void*, DWORD), Uninitialize uninitialize)
      : uninitialize_(SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED)) ? uninitialize
                                                                               : nullptr) {}
  ~ComApartment() {
    if (uninitialize_ != nullptr) uninitialize_();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  bool Started() const { return uninitialize_ != nullptr; }

 private:
  Uninitialize uninitialize_;
};

// Only screen readers ever read the annotations, and COM with oleacc costs
// every start tens of milliseconds and more than half a megabyte under wine:
// what the face hands over waits beside each control until something asks a
// control for its accessible object (WM_GETOBJECT). Then all of it goes to
// the services before that first answer, and from then on straight away.
// ole32 is loaded here too, not by the program's imports, for the same reason.
class ServiceAnnotations final : public AccessibleAnnotations {
 public:
  bool SetName(HWND control, const std::string& name) override {
    if (live_) return Set(control, PROPID_ACC_NAME, name);
    Hold(control).name = name;
    return true;
  }

  bool SetDescription(HWND control, const std::string& description) override {
    if (live_) return Set(control, PROPID_ACC_DESCRIPTION, description);
    Hold(control).description = description;
    return true;
  }

  void End() {
    for (const auto& [control, held] : held_) RemoveWindowSubclass(control, AskedProc, 0);
    held_.clear();
    services_.Reset();
    com_.reset();
    live_ = false;
  }

 private:
  struct Held {
    std::optional<std::string> name, description;
  };

  Held& Hold(HWND control) {
    const auto found = held_.find(control);
    if (found != held_.end()) return found->second;
    SetWindowSubclass(control, AskedProc, 0, reinterpret_cast<DWORD_PTR>(this));
    return held_[control];
  }

  static LRESULT CALLBACK AskedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<ServiceAnnotations*>(data);
    // Live already when the services, while taking what was held, ask a
    // control that still waits.
    if (message == WM_GETOBJECT && !self->live_) {
      self->GoLive();
    } else if (message == WM_NCDESTROY) {
      RemoveWindowSubclass(control, AskedProc, 0);
      self->held_.erase(control);
    }
    return DefSubclassProc(control, message, wParam, lParam);
  }

  void GoLive() {
    live_ = true;
    StartCom();
    std::map<HWND, Held> held;
    held.swap(held_);
    for (const auto& [control, wanted] : held) {
      RemoveWindowSubclass(control, AskedProc, 0);
      if (wanted.name) Set(control, PROPID_ACC_NAME, *wanted.name);
      if (wanted.description) Set(control, PROPID_ACC_DESCRIPTION, *wanted.description);
    }
  }

  // Without COM (another part of the process chose another apartment)
  // screen readers hear less, and the program still runs.
  void StartCom() {
    HMODULE ole32 = LoadLibraryW(L"ole32.dll");
    if (ole32 == nullptr) return;
    auto initialize = reinterpret_cast<HRESULT(WINAPI*)(void*, DWORD)>(
        reinterpret_cast<void*>(GetProcAddress(ole32, "CoInitializeEx")));
    auto uninitialize = reinterpret_cast<ComApartment::Uninitialize>(
        reinterpret_cast<void*>(GetProcAddress(ole32, "CoUninitialize")));
    auto create = reinterpret_cast<HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**)>(
        reinterpret_cast<void*>(GetProcAddress(ole32, "CoCreateInstance")));
    if (initialize == nullptr || uninitialize == nullptr || create == nullptr) return;
    com_.emplace(initialize, uninitialize);
    if (!com_->Started()) return;
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(services_.GetAddressOf()))))
      services_.Reset();
  }

  bool Set(HWND control, const MSAAPROPID& property, const std::string& text) {
    if (!services_) return false;
    const auto object = static_cast<DWORD>(OBJID_CLIENT);
    if (text.empty()) {
      // Cleared, the control's own answer (none) stands again.
      MSAAPROPID properties[] = {property};
      return SUCCEEDED(services_->ClearHwndProps(control, object, CHILDID_SELF, properties, 1));
    }
    return SUCCEEDED(
        services_->SetHwndPropStr(control, object, CHILDID_SELF, property, Wide(text).c_str()));
  }

  bool live_ = false;
  std::map<HWND, Held> held_;
  // Before the services, which go first.
  std::optional<ComApartment> com_;
  Microsoft::WRL::ComPtr<IAccPropServices> services_;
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

void EndAnnotations() {
  services.End();
}
