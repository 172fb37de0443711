# The start-up benchmarks' measuring and report, sourced by
# scripts/bench-startup and scripts/bench-startup-windows once the display is
# up (tests/e2e/lib.sh). Each column is a program started the same way; the
# first after the program is the yardstick, the window made ahead of time,
# the second the bare window.

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The smallest of the numbers on stdin, one a line.
minimum() { sort -g | head -n1; }

# The load averages over 1, 5 and 15 minutes.
load_average() { cut -d' ' -f1-3 /proc/loadavg; }

# measure COMMAND...: prints "<milliseconds to the titled window> <peak RSS at
# start-up in KiB> <max RSS of the whole run in KiB>". The start-up's peak is
# read once the window is up and active, before the key that closes it: the
# program's focused text field sets up the keyboard's input handling (compose
# tables) for that key, which a window with nothing to type in does not; the
# whole run's is printed besides. The process measured is the child of
# /usr/bin/time: the program, or wine's loader for it.
measure() {
  local start wid stop
  rm -f "$WORK/rss"
  start=$(now_ms)
  /usr/bin/time -f %M -o "$WORK/rss" "$@" >/dev/null 2>&1 &
  local timer=$!
  wid=$(titled_window)
  stop=$(now_ms)
  [ -n "$wid" ] || { echo "no window from $*" >&2; exit 1; }
  wait_active "$wid"
  local peak
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$(pgrep -P "$timer")/status")
  close_started "$timer" "$wid"
  echo "$((stop - start)) $peak $(cat "$WORK/rss")"
}

# The titled window's id, polled every 5 ms for up to 30 s; empty if none.
titled_window() {
  local wid=""
  for _ in $(seq 6000); do
    wid=$(xdotool search --all --onlyvisible --name "$TITLE_RE" 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && break
    sleep 0.005
  done
  echo "$wid"
}

wait_active() {
  for _ in $(seq 3000); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && break
    sleep 0.01
  done
}

# close_started PID WID: closes the window WID of the process PID started.
close_started() {
  local timer=$1 wid=$2
  # Closed as the user would; on a busy machine the key may come before the
  # window is active and be lost, so it is sent again to the window itself.
  xdotool key alt+F4
  for _ in $(seq 30); do
    kill -0 "$timer" 2>/dev/null || break
    sleep 1
    xdotool windowactivate "$wid" key alt+F4 2>/dev/null || true
  done
  wait "$timer"
}

# same_pixels: whether the yardstick (COMMAND_1) shows the program's
# (COMMAND_0) window pixel for pixel; a floor that has drifted from the
# program measures another window. Several screenshots of each, as the text
# cursor blinks; the closest pair counts. Prints the finding.
same_pixels() {
  local i k shots=4
  for i in 0 1; do
    local command="COMMAND_$i[@]" wid
    "${!command}" >/dev/null 2>&1 &
    local started=$!
    wid=$(titled_window)
    [ -n "$wid" ] || { echo "no window from ${COLUMNS[i]}" >&2; exit 1; }
    wait_active "$wid"
    xdotool mousemove 0 0
    # Until everything is drawn.
    sleep 1
    for ((k = 0; k < shots; k++)); do
      import -display "$DISPLAY" -window "$wid" "$WORK/pixels-$i-$k.png"
      sleep 0.3
    done
    close_started "$started" "$wid"
  done
  local best="" a b differ
  # compare looks for the smaller picture within the larger: sizes first.
  if [ "$(identify -format %wx%h "$WORK/pixels-0-0.png")" != \
    "$(identify -format %wx%h "$WORK/pixels-1-0.png")" ]; then
    shots=0
  fi
  for ((a = 0; a < shots; a++)); do
    for ((b = 0; b < shots; b++)); do
      differ=$(compare -metric AE "$WORK/pixels-0-$a.png" "$WORK/pixels-1-$b.png" null: 2>&1 || true)
      if [[ $differ =~ ^[0-9]+$ ]] && { [ -z "$best" ] || [ "$differ" -lt "$best" ]; }; then
        best=$differ
      fi
    done
  done
  if [ "$best" = 0 ]; then
    echo "The yardstick's window is the program's, pixel for pixel."
  else
    echo "WARNING: the yardstick's window differs from the program's" \
      "(${best:-a different size}${best:+ pixels}): it no longer measures the same window."
  fi
}

# compare_startup RUNS REPEATS: measures each column of COLUMNS (names) with
# the commands in COMMAND_<i> (arrays, i from 0), RUNS times per repeat, the
# order turned by one each run so that none always runs on a warmer machine,
# and prints each repeat and then all of them together against GOALS.
# Needs: COLUMNS, LABELS, TIME_GOAL_<i>, MEMORY_GOAL_<i> (for i >= 1; empty
# for none) and SHOWN (what the window is).
compare_startup() {
  local runs=$1 repeats=$2 n=${#COLUMNS[@]} repeat run k i
  same_pixels
  echo "Warming up (one run each, not counted)..."
  for ((i = 0; i < n; i++)); do
    local warm="COMMAND_$i[@]"
    measure "${!warm}" >/dev/null
  done
  for ((repeat = 1; repeat <= repeats; repeat++)); do
    local before after
    before=$(load_average)
    for ((i = 0; i < n; i++)); do : >"$WORK/$repeat-$i.txt"; done
    for ((run = 0; run < runs; run++)); do
      for ((k = 0; k < n; k++)); do
        i=$(((run + k) % n))
        local command="COMMAND_$i[@]"
        measure "${!command}" >>"$WORK/$repeat-$i.txt"
      done
    done
    after=$(load_average)
    echo
    echo "Repeat $repeat of $repeats: $runs runs each, load average $before before, $after after"
    report "$WORK/$repeat-" quiet
  done
  for ((i = 0; i < n; i++)); do cat "$WORK"/[0-9]*-"$i".txt >"$WORK/all-$i.txt"; done
  echo
  echo "All $((runs * repeats)) runs each (exec to the mapped window $SHOWN):"
  report "$WORK/all-"
}

# report PREFIX [quiet]: the columns' medians and minimums from PREFIX<i>.txt,
# the program against each floor, and (unless quiet) whether the goals are met.
report() {
  local prefix=$1 quiet=${2:-} n=${#COLUMNS[@]} i
  local -a ms min kb kbmin whole
  for ((i = 0; i < n; i++)); do
    ms[i]=$(cut -d' ' -f1 "$prefix$i.txt" | median)
    min[i]=$(cut -d' ' -f1 "$prefix$i.txt" | minimum)
    kb[i]=$(cut -d' ' -f2 "$prefix$i.txt" | median)
    kbmin[i]=$(cut -d' ' -f2 "$prefix$i.txt" | minimum)
    whole[i]=$(cut -d' ' -f3 "$prefix$i.txt" | median)
    printf '  %-34s median %6s ms, min %6s ms; %7s KiB at start-up (min %7s), %7s KiB whole run\n' \
      "${LABELS[i]}" "${ms[i]}" "${min[i]}" "${kb[i]}" "${kbmin[i]}" "${whole[i]}"
  done
  for ((i = 1; i < n; i++)); do
    local timeGoal="TIME_GOAL_$i" memoryGoal="MEMORY_GOAL_$i"
    awk -v name="${COLUMNS[i]}" -v pm="${ms[0]}" -v fm="${ms[i]}" -v pn="${min[0]}" \
      -v fn="${min[i]}" -v pk="${kb[0]}" -v fk="${kb[i]}" -v pw="${whole[0]}" -v fw="${whole[i]}" \
      -v tg="${!timeGoal:-}" -v mg="${!memoryGoal:-}" -v quiet="$quiet" 'BEGIN {
      t = pm / fm; m = pk / fk
      printf "  against %-20s time %.2fx (minimums %.2fx), memory %.2fx at start-up, %.2fx whole run\n",
        name ":", t, pn / fn, m, pw / fw
      if (quiet != "") exit
      if (tg != "") printf "    time goal at most %.2fx: %s\n", tg, t <= tg ? "met" : "not met"
      if (mg != "") printf "    memory goal at most %.2fx: %s\n", mg, m <= mg ? "met" : "not met"
      else printf "    memory: no goal\n"
    }'
  done
}
