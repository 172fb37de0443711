#pragma once

// Characters a password may not hold, whatever the user gives: those that
// end a line or act on a terminal (controls, the line and paragraph
// separators), and those that are not seen, so that a password would be
// shorter on screen than it is or read in another order than it is typed
// (the byte order mark, the zero-width characters, the bidirectional
// controls and the other characters Unicode marks as ignorable in display),
// the blanks other than the space, which a reader would type as a space, and
// the noncharacters and the replacement character, which stand where text
// was lost. The command line refuses them in its user characters; the pool
// leaves them out, so the window's field may hold them without harm.

// What kind of refused character `c` is ("a control character", "a
// bidirectional control"), to name in a message; nullptr when a password may
// hold it.
const char* RefusedCharacterKind(char32_t c);

inline bool IsRefusedCharacter(char32_t c) {
  return RefusedCharacterKind(c) != nullptr;
}

// Whether `c` is one of the refused blanks (U+00A0, U+3000, ...): text other
// than a password, as a translation, may hold them.
bool IsLookAlikeBlank(char32_t c);

// Whether a translation may hold `c` although a password may not: the
// look-alike blanks of a language's typography, and the zero-width non-joiner,
// which Persian spelling puts between the parts of a word.
bool MayHoldInTranslation(char32_t c);
