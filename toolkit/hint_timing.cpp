/*
 * Adds a share per character to a base time: ten characters give 4500 ms.
 */
#include "toolkit/hint_timing.h"

#include "platform/utf8.h"

int HintDisplayTime(std::string_view text) {
  const auto characters = static_cast<int>(platform::DecodeUtf8(text).size());
  return kHintBaseMs + kHintPerCharacterMs * characters;
}
