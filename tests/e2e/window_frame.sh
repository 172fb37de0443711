#!/usr/bin/env bash
# The window as the desktop sees it: centred, titled with the version, a
# 535 x 293 client area under the menu bar, a fixed size that neither the
# maximise button, a double click on the title bar nor a resize drag changes,
# a WM_CLASS matching the desktop entry, the application's name as icon name
# and a 96 x 96 icon.
# Usage: window_frame.sh <program> <desktop entry>
source "$(dirname "$0")/lib.sh"
DESKTOP_FILE=${2:?desktop entry}

start_display
open_main_window
shot start
note "window $wid is shown and active with its title"

# The menu bar takes the top of the client window; what lies below is the
# form's client area.
expect_client_area "$wid"

# Centred: Qt places the window before the frame's size is known, so the
# frame or the client area is centred, within half the title bar.
read -r fl fr ft fb < <(xprop -id "$wid" -notype _NET_FRAME_EXTENTS | tr -dc '0-9 ,\n' | tr ',' ' ' | awk '{print $1, $2, $3, $4}')
slack=$(((ft + fb) / 2 + 2))
frame_cx=$((2 * (GX - fl) + GW + fl + fr))
frame_cy=$((2 * (GY - ft) + GH + ft + fb))
client_cx=$((2 * GX + GW))
client_cy=$((2 * GY + GH))
centred() { local c=$1 s=$2; ((c - s <= 2 * slack && s - c <= 2 * slack)); }
{ centred "$frame_cx" "$SCREEN_W" || centred "$client_cx" "$SCREEN_W"; } ||
  fail "not centred horizontally: client at x $GX"
{ centred "$frame_cy" "$SCREEN_H" || centred "$client_cy" "$SCREEN_H"; } ||
  fail "not centred vertically: client at y $GY"
note "centred on the ${SCREEN_W} x ${SCREEN_H} screen (client at $GX,$GY)"

hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
grep -q "minimum size: $GW by $GH" <<<"$hints" && grep -q "maximum size: $GW by $GH" <<<"$hints" ||
  fail "size hints do not fix the size: $hints"
actions=$(xprop -id "$wid" _NET_WM_ALLOWED_ACTIONS)
grep -Eq '_NET_WM_ACTION_(MAXIMIZE|RESIZE)' <<<"$actions" && fail "the window manager offers: $actions"
grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" || fail "no minimise: $actions"

expect_unchanged() {
  local x=$GX y=$GY w=$GW h=$GH
  sleep 0.4
  client_geometry "$wid"
  [ "$GW $GH" = "$w $h" ] || fail "$1 changed the size to $GW x $GH"
  note "$1: size unchanged"
}
# The maximise button's place at the right of the title bar, next to close.
xdotool mousemove $((GX + GW - 30)) $((GY - ft / 2)) click 1
expect_unchanged "the title bar's middle button"
xdotool mousemove $((GX + 100)) $((GY - ft / 2)) click --repeat 2 --delay 80 1
expect_unchanged "a double click on the title bar"
# drag X Y DX DY [BUTTON] [KEY]: a drag in small steps, as the window manager
# only starts a move or resize after the pointer has gone some way.
drag() {
  local x=$1 y=$2 dx=$3 dy=$4 button=${5:-1} key=${6:-}
  [ -n "$key" ] && xdotool keydown "$key"
  xdotool mousemove "$x" "$y" mousedown "$button" sleep 0.1 \
    mousemove $((x + 10)) $((y + 10)) sleep 0.1 \
    mousemove $((x + dx / 2)) $((y + dy / 2)) sleep 0.1 \
    mousemove $((x + dx)) $((y + dy)) sleep 0.2 mouseup "$button"
  [ -n "$key" ] && xdotool keyup "$key"
  return 0
}
drag $((GX + GW)) $((GY + GH)) 100 80
expect_unchanged "a drag of the frame's corner"
drag $((GX + GW - 50)) $((GY + GH - 50)) 100 80 3 alt
expect_unchanged "Alt + right-button drag"
xdotool mousemove 0 0

wm_class=$(xprop -id "$wid" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"/\2/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP_FILE")
[ -n "$startup_class" ] || fail "the desktop entry has no StartupWMClass"
[ "$wm_class" = "$startup_class" ] || fail "WM_CLASS '$wm_class' differs from StartupWMClass '$startup_class'"
note "WM_CLASS class '$wm_class' matches the desktop entry"

# Task bars and pagers that name an entry by its icon name show the
# application, not the title with its version.
for property in WM_ICON_NAME _NET_WM_ICON_NAME; do
  icon_name=$(xprop -id "$wid" "$property" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
  [ "$icon_name" = "Password Generator" ] || fail "$property is '$icon_name', not 'Password Generator'"
done
note "icon name 'Password Generator' (WM_ICON_NAME and _NET_WM_ICON_NAME)"

icons=$(xprop -id "$wid" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u || true)
grep -q 'Icon (96 x 96)' <<<"$icons" || fail "no 96 x 96 window icon among: ${icons:-none}"
note "window icon sizes: $(tr '\n' ' ' <<<"$icons")"

close_window "$pid" "$wid"
note "Alt+F4 ended the program with exit code 0"
