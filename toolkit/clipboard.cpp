/*
 * Passes clipboard text on to the application's face, so a TApplication must exist first; the
 * shared object holds no state.
 */
#include "toolkit/clipboard.h"

#include <stdexcept>

#include "toolkit/application.h"
#include "toolkit/face.h"

void TClipboard::SetAsText(const std::string& text) {
  if (Application == nullptr)
    throw std::logic_error("the clipboard is used before the application");
  Application->Face().SetClipboardText(text);
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
