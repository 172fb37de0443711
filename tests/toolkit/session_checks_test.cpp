/*
 * Tests the checks made on a session's environment and the one-line messages that result. The
 * functions take the environment as a plain SessionEnvironment value, so each case spells out the
 * variables it needs and the test changes none of the process's own. An empty optional means that
 * there is nothing to report, to probe or to set, depending on the function. The last test chains
 * two steps: Qt's messages are first read into platform attempts, and these together with the
 * environment give the line shown to the user.
 */
#include "toolkit/qt/session_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Accepted scale factors run from 0.25 to 8 with both ends included, and the whole text must be a
// number: "2x" fails on what follows the 2, "1e-9" is a number but too small. Per-screen factors
// form a list split at semicolons, each with an optional screen name, and one bad entry spoils the
// list. Font DPI must be whole, from 24 to 960.
TEST(SessionChecksTest, ScaleSettingsMustGiveAWindow) {
  struct Case {
    SessionEnvironment env;
    bool usable;
  };
  // Each helper sets one variable and leaves the others unset, so a refusal can only come from the
  // setting under test.
  const auto factor = [](const char* f) { return SessionEnvironment{.scaleFactor = f}; };
  const auto screens = [](const char* f) { return SessionEnvironment{.screenFactors = f}; };
  const auto dpi = [](const char* d) { return SessionEnvironment{.fontDpi = d}; };
  const Case kCases[] = {
      {SessionEnvironment{}, true},
      {factor("1"), true},
      {factor("2.5"), true},
      {factor("0.25"), true},
      {factor("8"), true},
      {factor(""), true},  // set empty: as unset
      {factor("0"), false},
      {factor("nan"), false},
      {factor("inf"), false},
      {factor("1e-9"), false},
      {factor("-2"), false},
      {factor("8.5"), false},
      {factor("2x"), false},
      {screens("1.5;2"), true},
      {screens("HDMI-1=1.5;DP-2=2;"), true},
      {screens("HDMI-1=1;DP-2=inf"), false},
      {screens("0"), false},
      {screens("DP-2="), false},
      {dpi("96"), true},
      {dpi("24"), true},
      {dpi("960"), true},
      {dpi("961"), false},
      {dpi("100000"), false},
      {dpi("96.5"), false},
      {dpi("0"), false},
      {dpi("big"), false},
  };
  for (const Case& c : kCases) {
    const std::string row = c.env.scaleFactor.value_or("-") + " | " +
                            c.env.screenFactors.value_or("-") + " | " + c.env.fontDpi.value_or("-");
    const std::optional<std::string> problem = ScaleSettingProblem(c.env);
    EXPECT_EQ(!problem.has_value(), c.usable) << row << ": " << problem.value_or("");
  }
  // The line names the variable and what it may hold.
  EXPECT_EQ(ScaleSettingProblem(factor("0")),
            "QT_SCALE_FACTOR must be a number from 0.25 to 8; unset it for the screen's own scale");
  EXPECT_EQ(ScaleSettingProblem(dpi("100000")),
            "QT_FONT_DPI must be a whole number from 24 to 960; unset it for the screen's own");
}

// Every platform in the list must be acceptable, wherever it stands: "xcb;vnc" and "vnc;xcb" are
// both refused, though Qt might never get to the second. Text after a colon is options and does
// not count, empty entries are skipped, and names must match exactly, case included. Allowing
// headless use admits "offscreen" and nothing more; "minimal" and "vnc" stay refused.
TEST(SessionChecksTest, OnlyPlatformsOfTheLocalDisplay) {
  struct Case {
    std::optional<std::string> platform;
    bool headlessAllowed;
    bool usable;
  };
  const Case kCases[] = {
      {std::nullopt, false, true},  {"", false, true},
      {"xcb", false, true},         {"xcb:nograb", false, true},
      {"wayland", false, true},     {"wayland-egl", false, true},
      {"wayland;xcb", false, true}, {";xcb;", false, true},
      {"vnc", false, false},        {"vnc:size=800x600", false, false},
      {"xcb;vnc", false, false},    {"vnc;xcb", false, false},
      {"offscreen", false, false},  {"offscreen", true, true},
      {"vnc", true, false},         {"minimal", true, false},
      {"eglfs", false, false},      {"linuxfb", false, false},
      {"xcbx", false, false},       {"XCB", false, false},
      {":xcb", false, false},
  };
  for (const Case& c : kCases) {
    const std::optional<std::string> problem =
        PlatformProblem({.platform = c.platform}, c.headlessAllowed);
    EXPECT_EQ(!problem.has_value(), c.usable)
        << c.platform.value_or("unset") << (c.headlessAllowed ? ", tests" : "");
  }
  // The message lists the names that are allowed and does not repeat the value it was given.
  EXPECT_EQ(PlatformProblem({.platform = "vnc"}, false),
            "cannot show the window: QT_QPA_PLATFORM may name only xcb or wayland, the platforms "
            "of this computer's own display");
}

// A display is returned only if xcb is what Qt will try first and the address is in a form the
// function reads in full. The text splits into host, display number and an optional screen number:
// ":12.1" gives an empty host and display 12, the screen being checked for digits and then
// dropped. The host "unix" means the local machine, like an empty one. In any other case the
// result is empty, and nothing is asked before Qt starts.
TEST(SessionChecksTest, TheXDisplayXcbTriesFirstIsAskedFirst) {
  struct Case {
    SessionEnvironment env;
    // Empty where no display is to be asked.
    std::optional<XDisplayAddress> asked;
  };
  const Case kCases[] = {
      {{.display = ":0"}, XDisplayAddress{"", 0}},
      {{.display = ":12.1"}, XDisplayAddress{"", 12}},
      {{.display = "unix:3"}, XDisplayAddress{"", 3}},
      {{.display = "localhost:10.0"}, XDisplayAddress{"localhost", 10}},
      {{.display = "192.0.2.1:1"}, XDisplayAddress{"192.0.2.1", 1}},
      {{.display = ":0", .platform = "xcb"}, XDisplayAddress{"", 0}},
      {{.display = ":0", .platform = "xcb:nograb;wayland"}, XDisplayAddress{"", 0}},
      {{.display = ":0", .sessionType = "x11"}, XDisplayAddress{"", 0}},
      // Qt tries Wayland first.
      {{.display = ":0", .platform = "wayland"}, std::nullopt},
      {{.display = ":0", .platform = "wayland;xcb"}, std::nullopt},
      {{.display = ":0", .sessionType = "wayland"}, std::nullopt},
      // Left to xcb: no display, forms it reads itself, mistakes.
      {{}, std::nullopt},
      {{.display = ""}, std::nullopt},
      {{.display = "0"}, std::nullopt},
      {{.display = ":"}, std::nullopt},
      {{.display = ":x"}, std::nullopt},
      {{.display = ":0."}, std::nullopt},
      {{.display = ":0.x"}, std::nullopt},
      {{.display = ":-1"}, std::nullopt},
      {{.display = ":99999"}, std::nullopt},
      {{.display = "tcp/host:0"}, std::nullopt},
      {{.display = "::1:0"}, std::nullopt},
      {{.display = "/tmp/launch-x/org.x:0"}, std::nullopt},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(XDisplayToProbe(c.env), c.asked)
        << c.env.display.value_or("unset") << " | " << c.env.platform.value_or("-") << " | "
        << c.env.sessionType.value_or("-");
}

// With no address at hand libdbus may launch a bus of its own. An address is therefore set only if
// the variable is unset or empty and there is no user bus either; an address that is already there
// is left alone.
TEST(SessionChecksTest, NoBusOfOurOwnWhereTheSessionHasNone) {
  struct Case {
    std::optional<std::string> address;
    bool userBus;
    // Empty where the variable stays as it is.
    std::optional<std::string> set;
  };
  const Case kCases[] = {
      {std::nullopt, false, "disabled:"},
      {"", false, "disabled:"},
      {std::nullopt, true, std::nullopt},  // libdbus finds XDG_RUNTIME_DIR/bus itself
      {"unix:path=/run/user/1000/bus", false, std::nullopt},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(BusAddressToSet(SessionEnvironment{.busAddress = c.address}, c.userBus), c.set)
        << c.address.value_or("unset") << (c.userBus ? ", user bus" : "");
}

// The same failure reads differently according to the environment: xcb failing gives "no display"
// when nothing is set, but "does not answer" when DISPLAY names one. The attempts decide which
// platform the line speaks of, the variables decide how the cause is put.
TEST(SessionChecksTest, OneLineSaysWhyNoWindowCanBeShown) {
  struct Case {
    const char* name;
    std::vector<std::string> qtSaid;
    SessionEnvironment env;
    std::string line;
  };
  const std::string load =
      "Could not load the Qt platform plugin \"%\" in \"\" even though it was found.";
  // Works on a copy, since replace() changes the string in place and the pattern is needed again
  // for the next name.
  const auto loadFailed = [&load](const std::string& name) {
    std::string message = load;
    return message.replace(message.find('%'), 1, name);
  };
  const Case kCases[] = {
      {"nothing set",
       {"qt.qpa.xcb: could not connect to display", loadFailed("xcb")},
       {},
       "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"X display not there",
       {loadFailed("xcb")},
       {.display = ":89"},
       "cannot show the window: the X display that DISPLAY names does not answer"},
      {"unknown platform",
       {"Could not find the Qt platform plugin \"bogus\" in \"\""},
       {.display = ":89", .platform = "bogus"},
       "cannot show the window: QT_QPA_PLATFORM names a platform that Qt does not have"},
      {"Wayland socket missing, then no X",
       {"Failed to create wl_display (No such file or directory)", loadFailed("wayland"),
        loadFailed("xcb")},
       {.waylandDisplay = "wayland-9"},
       "cannot show the window: the Wayland display that WAYLAND_DISPLAY names does not answer; "
       "DISPLAY is not set"},
      {"Wayland asked for, no socket named",
       {loadFailed("wayland")},
       {.platform = "wayland"},
       "cannot show the window: no Wayland display answers at the default socket "
       "(WAYLAND_DISPLAY is not set)"},
      {"another platform",
       {loadFailed("eglfs")},
       {.display = ":0", .platform = "eglfs"},
       "cannot show the window: the platform that QT_QPA_PLATFORM names could not be started"},
      {"Qt named none",
       {},
       {.display = ":0"},
       "cannot show the window: Qt could start no platform"},
  };
  for (const Case& c : kCases) {
    std::vector<PlatformAttempt> tried;
    // Messages are read in the order Qt gave them, and one that tells of no attempt yields an
    // empty optional and is left out. For "Qt named none" the list stays empty, which has a line
    // of its own.
    for (const std::string& message : c.qtSaid)
      if (const std::optional<PlatformAttempt> attempt = ReadPlatformAttempt(message))
        tried.push_back(*attempt);
    EXPECT_EQ(NoWindowSystemMessage(tried, c.env), c.line) << c.name;
  }
}

}  // namespace
