// The system's reason for an error, from the C library's catalogs: in the
// language of our own texts only, never from a folder that LANGUAGE names,
// and escaped.

#include "platform/error_text.h"

#include <libintl.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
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
  // A locale that is not C, in which the C library follows LANGUAGE.
  setenv("LC_ALL", "C.UTF-8", 1);
  struct Case {
    const char* language;  // LANGUAGE as the user set it
    const char* catalog;   // the catalog in use, "" for English
    const char* want;
  };
  const Case kCases[] = {
      {"x:de", "de", "Kein Platz\\x1b]0;pwned\\x07 frei"},
      {"../../../x:de", "de", "Kein Platz\\x1b]0;pwned\\x07 frei"},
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
