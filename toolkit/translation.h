#pragma once

#include <string>
#include <string_view>

// The one place where a text of the window meets its translation: every
// property the vocabulary marks translatable (captions, hints, menu entries,
// accessible names), once the form description has been read
// (toolkit/form_texts.h), and the toolkit's own texts (the error box's
// choices). Without a catalogue the text stays as it is.
std::string Translated(std::string_view text);
