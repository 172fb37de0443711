#include "toolkit/clipboard.h"

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
