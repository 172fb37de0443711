#include "toolkit/qt/whole_characters.h"

#include <QLineEdit>

WholeCharacters::WholeCharacters(QLineEdit* edit) : QValidator(edit), edit_(edit) {}

QValidator::State WholeCharacters::validate(QString& text, int& cursor) const {
  // A cut leaves the text at the maximum length with the cursor just after
  // what was inserted; only there can a half be left behind by it.
  if (text.size() < edit_->maxLength() || cursor < 1 || cursor > text.size()) return Acceptable;
  const bool pairedOn = cursor < text.size() && text.at(cursor).isLowSurrogate();
  if (text.at(cursor - 1).isHighSurrogate() && !pairedOn) {
    text.remove(cursor - 1, 1);
    --cursor;
  }
  return Acceptable;
}

void KeepWholeCharacters(QLineEdit* edit) {
  edit->setValidator(new WholeCharacters(edit));
}
