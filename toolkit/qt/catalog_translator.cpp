/*
 * Looks texts up by source string alone, ignoring context and plural count; a null result makes Qt
 * show the source text.
 */
#include "toolkit/qt/catalog_translator.h"

#include <string>

#include "platform/translation.h"

QString TCatalogTranslator::translate(const char*, const char* sourceText, const char*, int) const {
  if (sourceText == nullptr || *sourceText == '\0') return {};
  const std::string translated = platform::Translate(sourceText);
  if (translated == sourceText) return {};
  return QString::fromStdString(translated);
}
