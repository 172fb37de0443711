#pragma once

#include <string>
#include <string_view>

// The one place where a text of the window meets its translation: every
// caption, hint, menu entry and accessible name or description as the form
// description is read, and the toolkit's own texts (the error box's
// choices). Without a catalogue the text stays as it is.
std::string Translated(std::string_view text);
