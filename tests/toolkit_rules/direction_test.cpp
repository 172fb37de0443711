// Which languages the window mirrors, decided from the catalog in use, and the
// version's run in a translated title.

#include <gtest/gtest.h>

#include <string>

#include "platform/message_catalog.h"
#include "platform/translation.h"
#include "tests/platform/make_catalog.h"
#include "toolkit/translation.h"

namespace {

using catalog_testing::MakeCatalog;

// Makes `name` the catalog in use until the end of the scope.
class InCatalog {
 public:
  explicit InCatalog(const std::string& name) {
    platform::UseCatalog(platform::MessageCatalog::Parse(MakeCatalog({{"Help", "?"}})), name);
  }
  ~InCatalog() { platform::UseCatalog(std::nullopt, ""); }
  InCatalog(const InCatalog&) = delete;
  InCatalog& operator=(const InCatalog&) = delete;
};

TEST(Direction, FollowsTheLanguageOfTheCatalogInUse) {
  struct Case {
    const char* catalog;
    bool rightToLeft;
  };
  const Case kCases[] = {
      {"ar", true},
      {"he", true},
      {"fa", true},
      {"fa_IR", true},
      {"ur_PK", true},
      {"de", false},
      {"ja", false},
      {"zh_CN", false},
      // A name that merely begins like one of them.
      {"arn", false},
      {"hea", false},
  };
  for (const Case& c : kCases) {
    InCatalog in(c.catalog);
    EXPECT_EQ(RightToLeft(), c.rightToLeft) << c.catalog;
  }
  // No catalog: English, left to right, whatever the user asked for.
  platform::UseCatalog(std::nullopt, "ar");
  EXPECT_FALSE(RightToLeft());
}

TEST(Direction, IsolatesARunOnlyWhereTheTextRunsRightToLeft) {
  EXPECT_EQ(LeftToRightRun("2.0.0.7"), "2.0.0.7");
  InCatalog in("he");
  EXPECT_EQ(LeftToRightRun("2.0.0.7"),
            "\xE2\x81\xA6"
            "2.0.0.7"
            "\xE2\x81\xA9");
}

}  // namespace
