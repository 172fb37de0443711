#pragma once

#include <string>

namespace platform {

// The system's words for the errno value `error`, escaped (platform/quoted.h)
// for a message to the user: on Linux in the language of the program's
// catalog in use (CatalogInUse) where the C library has it in its own folder,
// else in English; on Windows as the C runtime says it. On Linux it sets the
// LANGUAGE variable to that language: for a program that starts nothing.
std::string ErrorText(int error);

}  // namespace platform
