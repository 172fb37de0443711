#include "toolkit/translation.h"

std::string Translated(std::string_view text) {
  return std::string(text);
}
