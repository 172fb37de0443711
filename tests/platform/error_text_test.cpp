// The system's reason for an error, from the C library's catalogs: in the
// language of our own texts only, never from a folder that LANGUAGE names,
// and escaped.

#include "platform/error_text.h"

#include <libintl.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/message_catalog.h"
#include "platform/translation.h"
#include "tests/platform/make_catalog.h"

namespace {

void WriteLibcCatalog(const std::filesystem::path& folder, const std::string& reason) {
  std::filesystem::create_directories(folder / "LC_MESSAGES");
  const auto bytes = catalog_testing::MakeCatalog(
      {{"", "Content-Type: text/plain; charset=UTF-8\n"}, {"No space left on device", reason}});
  std::ofstream(folder / "LC_MESSAGES" / "libc.mo", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The C library's catalogs of a test's own, in a folder bound in place of
// the system's: "de" with a reason that holds a title-setting sequence, and
// "x" that LANGUAGE names as well and that must never be read.
TEST(ErrorText, FollowsOnlyTheLanguageOfTheCatalogInUse) {
  const std::filesystem::path folder = testing::TempDir() + "error_text_test";
  WriteLibcCatalog(folder / "de", "Kein Platz\x1b]0;pwned\x07 frei");
  WriteLibcCatalog(folder / "x", "CRAFTED");
  ASSERT_NE(bindtextdomain("libc", folder.c_str()), nullptr);
  // A locale that is not C, in which Debian 12's C library follows LANGUAGE;
  // Debian 13's treats C.UTF-8 as C and gives English there. The German
  // reason is expected where the C library itself gives it for "de".
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("LANGUAGE", "de", 1);
  ASSERT_NE(std::setlocale(LC_MESSAGES, ""), nullptr);
  const std::string german = std::strerror(ENOSPC);
  ASSERT_TRUE(german == "Kein Platz\x1b]0;pwned\x07 frei" || german == "No space left on device")
      << german;
  const char* const wantGerman = german == "No space left on device"
                                     ? "No space left on device"
                                     : "Kein Platz\\x1b]0;pwned\\x07 frei";
  struct Case {
    const char* language;  // LANGUAGE as the user set it
    const char* catalog;   // the catalog in use, "" for English
    const char* want;
  };
  const Case kCases[] = {
      {"x:de", "de", wantGerman},
      {"../../../x:de", "de", wantGerman},
      // English text, English reason, whatever LANGUAGE says.
      {"de", "", "No space left on device"},
      {"x", "", "No space left on device"},
  };
  for (const Case& c : kCases) {
    setenv("LANGUAGE", c.language, 1);
    std::optional<platform::MessageCatalog> catalog;
    if (*c.catalog)
      catalog = platform::MessageCatalog::Parse(catalog_testing::MakeCatalog({{"Help", "Hilfe"}}));
    platform::UseCatalog(std::move(catalog), c.catalog);
    EXPECT_EQ(platform::ErrorText(ENOSPC), c.want) << "LANGUAGE=" << c.language;
  }
  platform::UseCatalog(std::nullopt, "");
  bindtextdomain("libc", "/usr/share/locale");
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
  std::filesystem::remove_all(folder);
}

}  // namespace
