#pragma once

#include <windows.h>

#include <string>

// What a control says to screen readers beyond its own text: a name where
// its text is not one, a description to read with it. Handed to Windows'
// accessibility annotation services (IAccPropServices), which need COM on
// the calling thread. Where the services are missing (wine answers
// E_NOTIMPL) a reader hears less, and the program goes on. The services are
// started, and what was handed over reaches them, when a reader first asks a
// control for its accessible object.
class AccessibleAnnotations {
 public:
  virtual ~AccessibleAnnotations() = default;
  // Each returns whether the services took it (or hold it for them).
  virtual bool SetName(HWND control, const std::string& name) = 0;
  // An empty description takes the control's back.
  virtual bool SetDescription(HWND control, const std::string& description) = 0;
};

// The services, or what a test put in their place.
AccessibleAnnotations& Annotations();

// For tests: what the face hands over goes to `replacement` until it is
// called again with nullptr.
void ReplaceAnnotations(AccessibleAnnotations* replacement);

// Ends the services and COM with them, if a reader had them started.
void EndAnnotations();
