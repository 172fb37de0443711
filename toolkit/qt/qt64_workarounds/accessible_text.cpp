#include "toolkit/qt/qt64_workarounds/accessible_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

TTextRange TextAtOffset(const QString& text, QAccessible::TextBoundaryType boundary, int offset) {
  const int length = static_cast<int>(text.size());
  if (offset == -1) offset = length;
  if (offset < 0 || offset > length) return {};

  QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
  switch (boundary) {
    case QAccessible::CharBoundary:
      type = QTextBoundaryFinder::Grapheme;
      break;
    case QAccessible::WordBoundary:
      type = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
      type = QTextBoundaryFinder::Sentence;
      break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::NoBoundary:
      // One line: every offset on it, its end included, lies in the whole text.
      return {text, 0, length};
  }
  if (offset == length) return {QString(), length, length};

  QTextBoundaryFinder finder(type, text);
  finder.setPosition(offset);
  const auto atItemEdge = [&finder] {
    return (finder.boundaryReasons() &
            (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) != 0;
  };
  // The finder answers -1 at either end of the text and sticks there, which is
  // what Qt's own loop never checks; both loops stop at the ends here.
  while (finder.position() > 0 && !atItemEdge()) finder.toPreviousBoundary();
  const int start = static_cast<int>(std::max<qsizetype>(finder.position(), 0));
  int end = length;
  while (finder.toNextBoundary() > 0 && finder.position() < length) {
    if (atItemEdge()) {
      end = static_cast<int>(finder.position());
      break;
    }
  }
  return {text.mid(start, end - start), start, end};
}
