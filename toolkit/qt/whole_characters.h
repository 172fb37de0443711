#pragma once

#include <QValidator>

class QLineEdit;

// Qt cuts text longer than an edit's maximum length after that many UTF-16
// units, which can split a character outside the Basic Multilingual Plane in
// two: the lone half would reach the program as U+FFFD, a character the user
// never gave. This drops that half, so the cut falls between characters.
class WholeCharacters : public QValidator {
  Q_OBJECT

 public:
  explicit WholeCharacters(QLineEdit* edit);

  State validate(QString& text, int& cursor) const override;

 private:
  const QLineEdit* edit_;
};

// Gives `edit` a WholeCharacters validator, owned by the edit.
void KeepWholeCharacters(QLineEdit* edit);
