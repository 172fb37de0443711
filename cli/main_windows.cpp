#include <string>
#include <vector>

#include "cli/run.h"
#include "generator/random_source.h"
#include "platform/output.h"
#include "platform/process_guard.h"
#include "platform/utf8.h"

// wmain, not main: main gets its arguments in the ANSI code page, with "?"
// for every character outside it.
int wmain(int argc, wchar_t** argv) {
  platform::ForbidCoreDumps();
  std::vector<std::string> text;
  text.reserve(static_cast<size_t>(argc));
  for (int i = 0; i < argc; ++i) {
    // wchar_t is a UTF-16 unit on Windows.
    const std::u16string_view arg(reinterpret_cast<const char16_t*>(argv[i]));
    // Not turned into U+FFFD: a changed argument would pass for what was typed.
    if (!platform::IsValidUtf16(arg)) {
      platform::WriteAll(2, "password-generator-cli: an argument is not valid Unicode text\n");
      return 2;
    }
    text.push_back(platform::Utf16ToUtf8(arg));
  }
  std::vector<char*> args;
  for (std::string& arg : text) args.push_back(arg.data());
  args.push_back(nullptr);
  // As the window's start-up does; every password stirs in GUIDs as well.
  SeedFromClock();
  return RunCli({args.data(), text.size()}, 1, 2);
}
