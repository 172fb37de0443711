#include <cstring>

#include "platform/error_text.h"

namespace platform {

std::string ErrorText(int error) {
  return std::strerror(error);
}

}  // namespace platform
