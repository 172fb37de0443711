#pragma once

#include <string>

// The system clipboard.
class TClipboard {
 public:
  // Replaces the clipboard's contents with the text. Windows takes a copy at
  // once, which stays after the program ends; on X11 the program serves it
  // while it runs, and it stays only where a clipboard manager takes it
  // over. The face marks it as a secret where the desktop knows such a mark,
  // for clipboard managers to leave it out of their history.
  void SetAsText(const std::string& text);
};

TClipboard* Clipboard();
