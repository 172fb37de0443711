#include "platform/error_text.h"

#include <libintl.h>

#include <clocale>
#include <cstring>

namespace platform {

std::string ErrorText(int error) {
  // Only when a message is due: a program that says nothing loads no locale.
  // An unknown or missing locale leaves the C library's English.
  // The C library's own catalog, in UTF-8 as every text of ours is, not in
  // the character set of LC_CTYPE, which stays C for the program's sake.
  static const bool localized = std::setlocale(LC_MESSAGES, "") != nullptr &&
                                bind_textdomain_codeset("libc", "UTF-8") != nullptr;
  static_cast<void>(localized);
  return std::strerror(error);
}

}  // namespace platform
