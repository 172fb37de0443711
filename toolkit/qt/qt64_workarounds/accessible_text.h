#pragma once

// Works around Qt 6.4 (Debian 12's Qt): its line edit's accessible text loops
// for ever when a screen reader asks for the character, word or sentence at
// the end of the text. Goes with accessible_edit.h when Debian's Qt answers
// there itself.

#include <QAccessible>
#include <QString>

// A piece of a text and where it lies, in UTF-16 positions as Qt counts them.
// Start and end are -1 when the offset lies outside the text.
struct TTextRange {
  QString text;
  int start = -1;
  int end = -1;

  friend bool operator==(const TTextRange&, const TTextRange&) = default;
};

// The character, word, sentence or line at `offset` of a one-line text, as a
// screen reader asks for it. -1 stands for the end of the text. Inside the
// text this is Qt's own rule (the item that starts or ends at or before the
// offset, up to the next item's edge); at the end there is nothing left, so
// the answer is empty at the end (Qt 6.4 loops there for ever).
TTextRange TextAtOffset(const QString& text, QAccessible::TextBoundaryType boundary, int offset);
