#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the Qt face checks of the session before Qt starts, and how it says
// why no window can be shown. Plain functions of the environment's values, so
// that each answer can be tried without a display.

// The environment variables these checks read; nullopt for one not set.
struct SessionEnvironment {
  std::optional<std::string> display = std::nullopt;         // DISPLAY
  std::optional<std::string> waylandDisplay = std::nullopt;  // WAYLAND_DISPLAY
  std::optional<std::string> platform = std::nullopt;        // QT_QPA_PLATFORM
  std::optional<std::string> scaleFactor = std::nullopt;     // QT_SCALE_FACTOR
  std::optional<std::string> screenFactors = std::nullopt;   // QT_SCREEN_SCALE_FACTORS
  std::optional<std::string> fontDpi = std::nullopt;         // QT_FONT_DPI
  std::optional<std::string> busAddress = std::nullopt;      // DBUS_SESSION_BUS_ADDRESS
  std::optional<std::string> sessionType = std::nullopt;     // XDG_SESSION_TYPE
};

SessionEnvironment ReadSessionEnvironment();

// The scale settings a window can be drawn with: a factor of 0, nan or 1e-9
// leaves Qt with no window to show, and a huge font resolution makes it take
// memory without bound. nullopt when they are usable, else the one line that
// says which setting is wrong and what it may be.
std::optional<std::string> ScaleSettingProblem(const SessionEnvironment& env);
inline constexpr double kLowestScaleFactor = 0.25;
inline constexpr double kHighestScaleFactor = 8;
inline constexpr int kLowestFontDpi = 24;
inline constexpr int kHighestFontDpi = 960;

// Qt's other platforms serve the window elsewhere (vnc: to anyone on the
// network, with no password) or nowhere (offscreen): a window that shows
// passwords goes on this computer's display, through xcb or wayland, with any
// of their variants and options. nullopt when QT_QPA_PLATFORM names only such
// platforms, or none; else the one line that says so. `headlessAllowed` lets
// offscreen through, for the tests' own programs.
std::optional<std::string> PlatformProblem(const SessionEnvironment& env, bool headlessAllowed);

// Where an X server is to be asked whether it answers, as DISPLAY names it:
// a local socket (host empty) or a TCP port.
struct XDisplayAddress {
  std::string host;
  int number = 0;
  friend bool operator==(const XDisplayAddress&, const XDisplayAddress&) = default;
};

// The X display Qt's xcb will connect to first, which waits for its server's
// answer without a bound; nullopt when Qt starts another platform first, or
// when DISPLAY has a form that is left to xcb to read (a protocol, a socket
// path, an IPv6 address, a mistake).
std::optional<XDisplayAddress> XDisplayToProbe(const SessionEnvironment& env);

// Without a session bus, libdbus would start one of its own (dbus-launch) that
// outlives the program and leaves files in the home folder. Where no bus is
// named and the user's bus socket (XDG_RUNTIME_DIR/bus, found by libdbus
// itself) is absent, the address to set so that none is started; else nullopt.
std::optional<std::string> BusAddressToSet(const SessionEnvironment& env, bool userBusExists);

// A platform plugin Qt tried and could not start, as its warning names it.
struct PlatformAttempt {
  std::string name;
  bool found;  // false: Qt has no plugin of that name
};
std::optional<PlatformAttempt> ReadPlatformAttempt(std::string_view qtMessage);

// The line for an X display that takes the connection and never answers.
std::string SilentXDisplayMessage();

// The one line that says why no window can be shown, from the plugins Qt
// tried, in its order. It names the variables, not their values.
std::string NoWindowSystemMessage(const std::vector<PlatformAttempt>& tried,
                                  const SessionEnvironment& env);
