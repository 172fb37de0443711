/*
 * Turns the session's environment into decisions to take before Qt starts, and Qt's warnings into
 * one line that says why no window appears. ReadSessionEnvironment takes a snapshot, and the
 * checks work from that, answering nullopt where there is nothing to report, probe or set. Lists
 * of platforms and factors are split at semicolons, with empty entries skipped. When Qt has failed
 * to start, ReadPlatformAttempt picks the plugin's name out of a warning and NoWindowSystemMessage
 * joins the attempts into the final text.
 */
#include "toolkit/qt/session_checks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "toolkit/translation.h"

namespace {

// Keeps a variable that is unset (nullopt) apart from one that is set but empty. The value is
// copied, so later changes to the environment do not reach it.
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// A decimal number, the whole text: Qt reads what it can of a text and takes
// the rest for 0, where the checks take it for a mistake.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "1.5x", where from_chars stops at the x without an error; isfinite
  // refuses "inf" and "nan", which from_chars reads as numbers.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

bool UsableFactor(std::string_view text) {
  const std::optional<double> factor = Number(text);
  return factor && *factor >= kLowestScaleFactor && *factor <= kHighestScaleFactor;
}

std::string FactorRange() {
  char range[64];
  // %g drops needless zeros, which gives "a number from 0.25 to 8".
  std::snprintf(range, sizeof range, "a number from %g to %g", kLowestScaleFactor,
                kHighestScaleFactor);
  return range;
}

// Matches by prefix, so that variants such as wayland-egl get the Wayland reasons too.
bool IsWayland(const std::string& name) {
  return name.starts_with("wayland");
}

std::string Reason(const PlatformAttempt& attempt, const SessionEnvironment& env) {
  if (!attempt.found) return "QT_QPA_PLATFORM names a platform that Qt does not have";
  if (attempt.name == "xcb")
    return env.display && !env.display->empty() ? "the X display that DISPLAY names does not answer"
                                                : "DISPLAY is not set";
  if (IsWayland(attempt.name))
    return env.waylandDisplay && !env.waylandDisplay->empty()
               ? "the Wayland display that WAYLAND_DISPLAY names does not answer"
               : "no Wayland display answers at the default socket (WAYLAND_DISPLAY is not set)";
  return "the platform that QT_QPA_PLATFORM names could not be started";
}

}  // namespace

SessionEnvironment ReadSessionEnvironment() {
  return {Variable("DISPLAY"),
          Variable("WAYLAND_DISPLAY"),
          Variable("QT_QPA_PLATFORM"),
          Variable("QT_SCALE_FACTOR"),
          Variable("QT_SCREEN_SCALE_FACTORS"),
          Variable("QT_FONT_DPI"),
          Variable("DBUS_SESSION_BUS_ADDRESS"),
          Variable("XDG_SESSION_TYPE")};
}

namespace {

// The platforms QT_QPA_PLATFORM names, in Qt's order of trying ("wayland;xcb"),
// each without its options ("xcb:nograb").
std::vector<std::string_view> PlatformNames(std::string_view list) {
  // The names are views into the caller's text, which has to outlive them.
  std::vector<std::string_view> names;
  while (!list.empty()) {
    const std::string_view entry = list.substr(0, list.find(';'));
    // Drops the entry and its semicolon; the last entry has none, so min keeps the cut within the
    // list. "wayland;;xcb:nograb" gives wayland and xcb.
    list.remove_prefix(std::min(list.size(), entry.size() + 1));
    if (!entry.empty()) names.push_back(entry.substr(0, entry.find(':')));
  }
  return names;
}

bool ShowsOnLocalDisplay(std::string_view name) {
  return name == "xcb" || name.starts_with("wayland");
}

}  // namespace

std::optional<std::string> PlatformProblem(const SessionEnvironment& env, bool headlessAllowed) {
  if (!env.platform) return std::nullopt;
  // One unsuitable name anywhere in the list is enough to refuse, as Qt may get to it after the
  // others fail. An empty variable gives no names and passes.
  for (const std::string_view name : PlatformNames(*env.platform))
    if (!ShowsOnLocalDisplay(name) && !(headlessAllowed && name == "offscreen"))
      return Translated(
          "cannot show the window: QT_QPA_PLATFORM may name only xcb or wayland, the platforms "
          "of this computer's own display");
  return std::nullopt;
}

std::optional<XDisplayAddress> XDisplayToProbe(const SessionEnvironment& env) {
  // A copy with a name of its own, because the views in names point into it.
  const std::string platform = env.platform.value_or("");
  const std::vector<std::string_view> names = PlatformNames(platform);
  // With no platform named, only the session type wayland rules the probe out; an unset type does
  // not. Otherwise xcb has to come first: "xcb;wayland" is probed, "wayland;xcb" is not.
  if (names.empty() ? env.sessionType == "wayland" : names.front() != "xcb") return std::nullopt;
  // [host]:number[.screen]; "unix" for a host is the local socket too.
  const std::string display = env.display.value_or("");
  // Splits at the last colon: "localhost:10.0" gives the host localhost, the number 10 and the
  // screen 0, which is checked for digits and then dropped.
  const size_t colon = display.rfind(':');
  if (colon == std::string_view::npos || display.starts_with('/')) return std::nullopt;
  const std::string_view host = std::string_view(display).substr(0, colon);
  // A colon, slash or bracket still in the host marks an IPv6 address or a protocol prefix.
  if (host.find_first_of(":/[") != std::string_view::npos) return std::nullopt;
  std::string_view rest = std::string_view(display).substr(colon + 1);
  if (const size_t dot = rest.find('.'); dot != std::string_view::npos) {
    const std::string_view screen = rest.substr(dot + 1);
    if (screen.empty() || screen.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    rest = rest.substr(0, dot);
  }
  int number = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  // Over TCP the port is 6000 plus the number, so 59535 is the highest that still fits a port.
  // from_chars accepts a minus sign, hence the test for numbers below 0.
  if (rest.empty() || error != std::errc() || end != rest.data() + rest.size() || number < 0 ||
      number > 65535 - 6000)
    return std::nullopt;
  return XDisplayAddress{host == "unix" ? std::string() : std::string(host), number};
}

std::string SilentXDisplayMessage() {
  return Translated("cannot show the window: the X display that DISPLAY names does not answer");
}

std::optional<std::string> ScaleSettingProblem(const SessionEnvironment& env) {
  // An empty variable counts as unset, as in "QT_SCALE_FACTOR= password-generator".
  if (env.scaleFactor && !env.scaleFactor->empty() && !UsableFactor(*env.scaleFactor))
    return "QT_SCALE_FACTOR must be " + FactorRange() + "; unset it for the screen's own scale";
  if (env.screenFactors && !env.screenFactors->empty()) {
    // "1.5;2" or "HDMI-1=1.5;DP-2=2", as Qt reads it.
    std::string_view rest = *env.screenFactors;
    while (!rest.empty()) {
      std::string_view entry = rest.substr(0, rest.find(';'));
      rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
      if (entry.empty()) continue;
      // For "HDMI-1=1.5" only the 1.5 after the last equals sign is tested; an entry without one
      // is tested whole.
      if (const size_t equals = entry.rfind('='); equals != std::string_view::npos)
        entry.remove_prefix(equals + 1);
      if (!UsableFactor(entry))
        return "each factor in QT_SCREEN_SCALE_FACTORS must be " + FactorRange();
    }
  }
  if (env.fontDpi && !env.fontDpi->empty()) {
    const std::optional<double> dpi = Number(*env.fontDpi);
    // The floor test lets "96.0" through and refuses "96.5". An unreadable number is caught first,
    // since dpi may not be dereferenced when empty.
    if (!dpi || *dpi != std::floor(*dpi) || *dpi < kLowestFontDpi || *dpi > kHighestFontDpi)
      return "QT_FONT_DPI must be a whole number from " + std::to_string(kLowestFontDpi) + " to " +
             std::to_string(kHighestFontDpi) + "; unset it for the screen's own";
  }
  return std::nullopt;
}

std::optional<std::string> BusAddressToSet(const SessionEnvironment& env, bool userBusExists) {
  // A bus address that is set but empty counts as none.
  if ((env.busAddress && !env.busAddress->empty()) || userBusExists) return std::nullopt;
  // The address D-Bus itself names for "no bus": connecting fails at once.
  return "disabled:";
}

// Depends on the English wording of Qt's warnings: the name is what stands between the quotes
// after kPlugin. A warning that opens with "Could not find" means a missing plugin; other openings
// count as found but not started. Messages without the phrase or the closing quote give nullopt.
std::optional<PlatformAttempt> ReadPlatformAttempt(std::string_view qtMessage) {
  constexpr std::string_view kPlugin = "the Qt platform plugin \"";
  const size_t at = qtMessage.find(kPlugin);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view rest = qtMessage.substr(at + kPlugin.size());
  const size_t end = rest.find('"');
  if (end == std::string_view::npos) return std::nullopt;
  return PlatformAttempt{std::string(rest.substr(0, end)),
                         !qtMessage.starts_with("Could not find")};
}

std::string NoWindowSystemMessage(const std::vector<PlatformAttempt>& tried,
                                  const SessionEnvironment& env) {
  const bool noDisplay = (!env.display || env.display->empty()) &&
                         (!env.waylandDisplay || env.waylandDisplay->empty());
  // With no display variable and no platform asked for, this is the whole reason, whatever was
  // tried.
  if (noDisplay && (!env.platform || env.platform->empty()))
    return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
  std::string reasons;
  for (const PlatformAttempt& attempt : tried) {
    const std::string reason = Reason(attempt, env);
    // Several attempts can share a reason, as wayland and wayland-egl do; it is then given once,
    // in the place of the first.
    if (reasons.find(reason) != std::string::npos) continue;
    reasons += (reasons.empty() ? "" : "; ") + reason;
  }
  // Reached when tried is empty, since Reason has a text for every attempt.
  if (reasons.empty()) reasons = "Qt could start no platform";
  return "cannot show the window: " + reasons;
}
