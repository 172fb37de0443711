#pragma once

#include <string>
#include <string_view>

// The one place where a text of the window meets its translation: every
// property the vocabulary marks translatable (captions, hints, menu entries,
// accessible names), once the form description has been read
// (toolkit/form_texts.h), and the toolkit's own texts (the error box's
// choices). Without a catalogue the text stays as it is.
std::string Translated(std::string_view text);

// Whether the language of the catalog in use is written right to left
// (Arabic, Hebrew, Persian, ...): the faces mirror the window for it.
bool RightToLeft();

// `text` as one left-to-right run inside a translated text (a version), set
// apart with Unicode's isolates so that the words around it cannot reorder
// it; as it is where the texts run left to right, so that English stays
// byte for byte as written. The catalogs may not carry such controls
// themselves.
std::string LeftToRightRun(std::string_view text);
