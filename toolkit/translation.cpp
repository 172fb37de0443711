#include "toolkit/translation.h"

#include "platform/translation.h"

std::string Translated(std::string_view text) {
  return platform::Translate(text);
}
