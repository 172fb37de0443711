/*
 * Passes the C runtime's text for the error through Escaped.
 */
#include <cstring>

#include "platform/error_text.h"
#include "platform/quoted.h"

namespace platform {

std::string ErrorText(int error) {
  return Escaped(std::strerror(error));
}

}  // namespace platform
