#pragma once

#include <string>

namespace platform {

// The system's words for the errno value `error`, for a message to the user:
// on Linux in the user's language where the C library has it (its own
// catalogs, chosen by the same rules as the program's), on Windows as the C
// runtime says it.
std::string ErrorText(int error);

}  // namespace platform
