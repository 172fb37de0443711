#include "platform/error_text.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/catalog_store.h"
#include "platform/quoted.h"
#include "platform/translation.h"

namespace platform {

std::string ErrorText(int error) {
  // The C library translates its reasons from LANGUAGE whenever LC_MESSAGES
  // is other than C, and takes each of LANGUAGE's names as a folder under
  // its own, "../" and all. So it is told the one language of our texts, by
  // a name that stays inside its folder, or none: the reason never comes in
  // a language other than the rest of the line, nor from elsewhere.
  // Set only when a message is due: a program that says nothing loads no
  // locale. A locale that is not installed leaves the C library's English.
  // Its catalog in UTF-8, as every text of ours is, not in the character
  // set of LC_CTYPE, which stays C for the program's sake.
  const std::string& language = CatalogInUse();
  const bool translated = !language.empty() && IsCatalogName(language) &&
                          setenv("LANGUAGE", language.c_str(), 1) == 0 &&
                          std::setlocale(LC_MESSAGES, "") != nullptr &&
                          bind_textdomain_codeset("libc", "UTF-8") != nullptr;
  if (!translated) std::setlocale(LC_MESSAGES, "C");
  return Escaped(std::strerror(error));
}

}  // namespace platform
