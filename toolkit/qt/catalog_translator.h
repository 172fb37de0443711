#pragma once

#include <QTranslator>

// Hands every text Qt asks to have translated (the form loader's captions,
// the message box's button) to the program's own catalog, so that the window
// needs no translation files of Qt's beside the gettext ones. A text the
// catalog does not have is left to Qt, which then shows it as written.
class TCatalogTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return false; }
};
