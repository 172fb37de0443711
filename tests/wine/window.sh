#!/usr/bin/env bash
# The window as the desktop sees it under wine: titled with the version once
# active, centred, a 535 x 293 client area under a menu bar (as the program
# reports it and as X measures it), a size the window manager is told is
# fixed, the buttons' pictures and the program's icon, a form painted in the
# face colour; Alt+F4 ends the program with status 0.
source "$(dirname "$0")/lib.sh"

start_display
open_main_window
note "window titled '$TITLE' is shown and active"

client=$(probe client "$TITLE")
grep -qx 'client 535 293' <<<"$client" || fail "the program reports: $client"
grep -qx 'menu yes' <<<"$client" || fail "the window has no menu bar"

# Centred on the screen: wine's window rectangle is the Windows one, frame
# included, in screen coordinates.
read -r _ place size < <(grep '^window ' <<<"$client")
IFS=, read -r wx wy <<<"$place"
IFS=x read -r ww wh <<<"$size"
dx=$((2 * wx + ww - SCREEN_W))
dy=$((2 * wy + wh - SCREEN_H))
((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) ||
  fail "not centred: the window is at $place, $size on a ${SCREEN_W} x ${SCREEN_H} screen"
note "centred on the screen"

# X sees the menu bar as part of the window's client area; the frame is
# openbox's.
expect_client_area "$wid"

hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
grep -q "minimum size: $GW by $GH" <<<"$hints" && grep -q "maximum size: $GW by $GH" <<<"$hints" ||
  fail "size hints do not fix the size: $hints"
note "the window manager is told the size is fixed"

# The picture buttons have their glyphs.
for button in "Generate password" "Copy to Clipboard"; do
  expect_state "$button" "button enabled visible picture"
done
note "both buttons have their pictures"

# The program's icon, in the sizes of a Windows title bar and task switcher.
icons=$(xprop -id "$wid" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u || true)
for icon in "16 x 16" "32 x 32"; do
  grep -qF "Icon ($icon)" <<<"$icons" || fail "no $icon window icon among: ${icons:-none}"
done
note "window icon sizes: $(tr '\n' ' ' <<<"$icons")"

xdotool mousemove 0 0
sleep 0.2
shot windows-start

# The form is painted in the system's face colour, inside the group boxes and
# between them, as a Windows dialog is: places where no control lies.
read -r _ r g b < <(probe colors "$TITLE" | grep '^btnface ')
face="$r,$g,$b"
import -display "$DISPLAY" -window "$wid" "$WORK/window.png"
pixel() {
  convert "$WORK/window.png" -format \
    "%[fx:int(255*p{$1,$2}.r+.5)],%[fx:int(255*p{$1,$2}.g+.5)],%[fx:int(255*p{$1,$2}.b+.5)]" info:
}
for spot in "260 115 inside Options" "40 125 inside Options" "260 144 between the groups" \
  "300 275 inside Result"; do
  read -r x y where <<<"$spot"
  got=$(pixel "$x" $((y + MENU_H)))
  [ "$got" = "$face" ] || fail "the form at $x,$y ($where) is $got, not the face colour $face"
done
note "the form's background is the face colour $face"

close_window "$pid" "$wid"
note "Alt+F4 ended the program with status 0"
