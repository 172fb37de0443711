// libFuzzer target over the message-catalog reader: any bytes either read
// into a catalog or are refused, in work bounded by their size. What a
// catalog read once hands out is fit to show: UTF-8, no character a terminal
// would obey or a reader not see, and no longer, with its arguments put in,
// than its English allows.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "platform/message_catalog.h"
#include "platform/refused_characters.h"
#include "platform/translation.h"
#include "platform/utf8.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

void CheckTranslation(std::string_view source, std::string_view translation) {
  if (translation.empty()) Fail("an empty translation is found");
  if (!platform::IsValidUtf8(translation)) Fail("a translation is not UTF-8");
  for (const char32_t c : platform::DecodeUtf8(translation))
    if (c != '\n' && IsRefusedCharacter(c) && !MayHoldInTranslation(c))
      Fail("a translation holds a refused character");
  if (translation.size() > 4 * source.size() + 1024) Fail("a translation is too long");
  const std::string argument(100, 'a');
  const std::initializer_list<std::string_view> arguments = {
      argument, argument, argument, argument, argument, argument, argument, argument, argument};
  if (platform::Format(translation, arguments).size() >
      translation.size() + platform::Format(source, arguments).size())
    Fail("a translation grows with its arguments beyond its English");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto catalog = platform::MessageCatalog::Parse(std::span<const uint8_t>(data, size));
  if (!catalog) return 0;
  if (catalog->size() * 16 > size) Fail("more entries than the file holds");
  // The texts to look up: every NUL-ended piece of the input, which is where
  // a catalog's sources stand.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (size_t start = 0, end; (end = bytes.find('\0', start)) != std::string_view::npos;
       start = end + 1) {
    const std::string_view source = bytes.substr(start, end - start);
    if (const auto translation = catalog->Find(source)) CheckTranslation(source, *translation);
  }
  return 0;
}
