#include <string>
#include <vector>

#include "cli/run.h"
#include "generator/random_source.h"
#include "platform/process_guard.h"
#include "platform/utf8.h"

// wmain, not main: main gets its arguments in the ANSI code page, with "?"
// for every character outside it.
int wmain(int argc, wchar_t** argv) {
  platform::ForbidCoreDumps();
  std::vector<std::string> text;
  text.reserve(static_cast<size_t>(argc));
  for (int i = 0; i < argc; ++i) {
    // wchar_t is a UTF-16 unit on Windows. A lone surrogate is kept, not
    // turned into U+FFFD, which would pass for what was typed: the parser
    // refuses it as not text and names the option it was given to.
    const std::u16string_view arg(reinterpret_cast<const char16_t*>(argv[i]));
    text.push_back(platform::Utf16ToUtf8KeepingLoneSurrogates(arg));
  }
  std::vector<char*> args;
  for (std::string& arg : text) args.push_back(arg.data());
  args.push_back(nullptr);
  // As the window's start-up does; every password stirs in GUIDs as well.
  SeedFromClock();
  return RunCli({args.data(), text.size()}, 1, 2);
}
