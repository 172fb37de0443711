#include <cstdlib>

#include "platform/ui_languages.h"

namespace platform {

namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

std::vector<std::string> UserUiLanguages() {
  return LanguagesFromEnvironment(Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"),
                                  Variable("LANG"));
}

}  // namespace platform
