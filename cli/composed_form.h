#pragma once

#include <string_view>

// Whether UTF-8 `text` is surely in Unicode's composed form (NFC) and stays
// so when put after other text: the first code point that makes it unsure,
// or 0 when none does. The quick check of the standard, taking "maybe" as
// no: text it passes is in NFC, while a little text in NFC that holds a
// mark no character composes with is refused too. Joining such pieces gives
// text in NFC as well, so two words that are not the same bytes never read
// as the same once normalized.
char32_t FirstUnsureOfComposedForm(std::string_view text);
