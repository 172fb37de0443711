#include "toolkit/translation.h"

#include <algorithm>
#include <iterator>

#include "platform/translation.h"

std::string Translated(std::string_view text) {
  return platform::Translate(text);
}

bool RightToLeft() {
  // The languages of right-to-left scripts that desktops translate into, by
  // the catalog's base name ("fa" of "fa_IR"); "iw" is Hebrew's old code.
  static constexpr std::string_view kRightToLeft[] = {"ar", "ckb", "dv", "fa", "he", "iw",
                                                      "ks", "ps",  "sd", "ug", "ur", "yi"};
  const std::string& name = platform::CatalogInUse();
  const std::string_view base = std::string_view(name).substr(0, name.find_first_of("_.@"));
  return std::find(std::begin(kRightToLeft), std::end(kRightToLeft), base) !=
         std::end(kRightToLeft);
}

std::string LeftToRightRun(std::string_view text) {
  if (!RightToLeft()) return std::string(text);
  // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE.
  return "\xE2\x81\xA6" + std::string(text) + "\xE2\x81\xA9";
}
