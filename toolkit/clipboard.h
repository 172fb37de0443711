#pragma once

#include <string>

// The system clipboard.
class TClipboard {
 public:
  // Replaces the clipboard's contents with the text, handed over at once so
  // that it stays after the program ends. The face marks it as a secret where
  // the desktop knows such a mark, for clipboard managers to leave it out of
  // their history.
  void SetAsText(const std::string& text);
};

TClipboard* Clipboard();
