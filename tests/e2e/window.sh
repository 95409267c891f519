#!/usr/bin/env bash
# The window host end to end on a virtual X display: what the window shows must be the headless screen,
# enlarged by whole numbers and centred on black; typed text, hot keys and closing the window must act as in
# the terminal; without a display the program must refuse with one line that points to --headless.
#
# Usage: window.sh <killer-sudoku binary> <source dir>
# KS_CLOSE_WINDOW names the helper that asks a window to close (tests/e2e/CloseWindow.cpp); the cases that
# close the window are left out without it. Exit 77: no window in this build, or no X server could start.
set -u

# Absolute, because the program runs in a directory of its own.
binary=$(realpath "$1")
source_dir=$2
close_window=${KS_CLOSE_WINDOW:-}

# Every wait below is bounded by its own limit and by this one, so that a hung program or server cannot keep
# the run going for more than a few minutes. The limits are generous because a busy machine (the sanitizer
# suite beside this one) makes every step many times slower; they only ever catch a hang.
deadline=$((SECONDS + 240))
patience=60
title='killer-sudoku'

work=$(mktemp -d)
xvfb_pid=
program_pid=

cleanup() {
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  if [ -n "${KS_KEEP_WINDOW_TEST:-}" ]; then echo "window test: files kept in $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "window test: FAIL: $*" >&2
  exit 1
}
skip() {
  echo "window test: SKIP: $*" >&2
  exit 77
}
note() { echo "window test: $*"; }

in_time() { ((SECONDS < deadline && SECONDS < $1)); }

# Whether the child process is still running; one that ended stays a zombie until waited for, and kill -0
# would count it as alive.
alive() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
  [ -n "$state" ] && [ "$state" != Z ]
}

# Runs a command for at most the given seconds, and never past the deadline.
bounded() {
  local limit=$1
  shift
  ((deadline - SECONDS < limit)) && limit=$((deadline - SECONDS))
  ((limit < 1)) && limit=1
  timeout "$limit" "$@"
}

# ---------------------------------------------------------------------------------------------------------
# Without a display. The first run also tells whether this build has a window at all.

# Runs the program where it cannot open a window; it must end at once with status 2, nothing on standard
# output and one line on standard error that names --headless.
expect_refusal() {
  local what=$1
  shift
  bounded "$patience" env "$@" "$binary" --png "$work/refusal.png" </dev/null >"$work/refusal.out" 2>"$work/refusal.err"
  local status=$?
  if [ "$what" = "no display" ] && grep -q 'no window support' "$work/refusal.err"; then
    skip "this build has no window (configured without KS_BUILD_SDL)"
  fi
  [ "$status" -eq 2 ] || fail "$what: exit status $status, expected 2; stderr: $(cat "$work/refusal.err")"
  [ -s "$work/refusal.out" ] && fail "$what: wrote to standard output: $(cat "$work/refusal.out")"
  [ "$(wc -l <"$work/refusal.err")" -eq 1 ] || fail "$what: expected one line on stderr, got: $(cat "$work/refusal.err")"
  grep -q -- '--headless' "$work/refusal.err" || fail "$what: message does not mention --headless: $(cat "$work/refusal.err")"
  [ -e "$work/refusal.png" ] && fail "$what: left the --png file behind"
  note "ok: $what: $(cat "$work/refusal.err")"
}

expect_refusal "no display" -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER

for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test installs it)"
done

# ---------------------------------------------------------------------------------------------------------
# The X server picks a free display number itself and writes it to the descriptor once it accepts clients.
# -noreset: by default the server resets whenever its last client leaves, and the short-lived xdotool and
# import clients leave all the time; a program connecting during such a reset is turned away.

command -v Xvfb >/dev/null || skip "Xvfb is not installed"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
until=$((SECONDS + 15))
until [ -s "$work/display" ]; do
  alive "$xvfb_pid" || skip "Xvfb could not start: $(tail -n 3 "$work/xvfb.log")"
  in_time "$until" || skip "Xvfb did not report a display within 15 s"
  sleep 0.05
done
display_number=$(tr -dc '0-9' <"$work/display")
export DISPLAY=":$display_number"
unset WAYLAND_DISPLAY
# The window cases are about this X display, whatever driver the caller's session would pick.
export SDL_VIDEODRIVER=x11
note "Xvfb on $DISPLAY"

unused_display=$((display_number + 100))
while [ -e "/tmp/.X11-unix/X$unused_display" ] || [ -e "/tmp/.X$unused_display-lock" ]; do
  unused_display=$((unused_display + 1))
done
expect_refusal "no X server on the display" DISPLAY=":$unused_display"
# Without XDG_RUNTIME_DIR the library's Wayland attempt has its own complaint, which must not show.
expect_refusal "no X server and no XDG_RUNTIME_DIR" -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
  DISPLAY=":$unused_display"
expect_refusal "unknown video driver" SDL_VIDEODRIVER=nowhere
expect_refusal "driver without windows" SDL_VIDEODRIVER=offscreen
expect_refusal "dummy driver" SDL_VIDEODRIVER=dummy

# ---------------------------------------------------------------------------------------------------------
# The puzzle and the reference screens, all from the headless program in the directory the window runs in.

run="$work/run"
mkdir -p "$run"
cp "$source_dir/puzzles/sample.txt" "$run/Samp.txt"

# The file name is typed with a capital (text input must keep Shift) and a slip mended with two Backspaces;
# the hot keys include a capital that means nothing, so that a lower-cased "B" would show as "b".
typed_name='Sanp'
mended_name='mp'
hot_keys='axBp'

reference() {
  local name=$1 expected_status=$2
  shift 2
  (cd "$run" && bounded "$patience" "$binary" --headless "$@") >"$work/$name.out" 2>/dev/null
  local status=$?
  [ "$status" -eq "$expected_status" ] || fail "headless reference $name: exit status $status, expected $expected_status"
}
reference prompt 0 --png "$work/prompt.png" </dev/null
printf '%s\b\b%s\n%s' "$typed_name" "$mended_name" "$hot_keys" >"$work/session.in"
reference session 0 --png "$work/session.png" --cube --text <"$work/session.in"
reference failure 1 --png "$work/failure.png" missing.txt </dev/null
reference board 0 --png "$work/board.png" --text Samp.txt </dev/null
# One cube line for the first solve and one for each key that means something: a, x and p, not B.
cube_lines=$(grep -c '^[0-9]\{10\}\( [0-9]\{10\}\)\{80\}$' "$work/session.out")
[ "$cube_lines" -eq 4 ] || fail "the headless session printed $cube_lines cube lines, expected 4"

# ---------------------------------------------------------------------------------------------------------
# The window program.

launch() {
  local name=$1
  shift
  (cd "$run" && exec "$binary" "$@") >"$work/$name.out" 2>"$work/$name.err" &
  program_pid=$!
}

running() { alive "$program_pid"; }

# Waits for the program to end; its exit status in $exit_status.
wait_exit() {
  local until=$((SECONDS + $1))
  while running; do
    in_time "$until" || fail "the program did not end within $1 s"
    sleep 0.05
  done
  wait "$program_pid"
  exit_status=$?
  program_pid=
}

# Waits for the program's window to be mapped; its id in $window.
wait_window() {
  local until=$((SECONDS + patience))
  window=
  while [ -z "$window" ]; do
    running || fail "the program ended before its window showed; stderr: $(cat "$work/$1.err")"
    in_time "$until" || fail "no window named $title within $patience s"
    window=$(bounded 5 xdotool search --all --onlyvisible --pid "$program_pid" --name "^$title\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] || sleep 0.05
  done
  local name
  name=$(bounded 5 xdotool getwindowname "$window")
  [ "$name" = "$title" ] || fail "window title is '$name', expected '$title'"
}

# The reference canvas as the window must show it at width x height: enlarged by the largest whole number
# that fits (at least 1), centred, the rest black.
expected_picture() {
  local reference=$1 width=$2 height=$3 out=$4
  local scale=$((width / 320 < height / 200 ? width / 320 : height / 200))
  ((scale < 1)) && scale=1
  local x=$(((width - 320 * scale) / 2)) y=$(((height - 200 * scale) / 2))
  convert -size "${width}x${height}" xc:black \( "$reference" -sample "$((320 * scale))x$((200 * scale))!" \) \
    -geometry "+$x+$y" -composite -depth 8 "rgb:$out"
}

# Waits until a screenshot of the window is, pixel for pixel, the reference at the given window size. The
# program draws on its own time after a key, so the picture is polled instead of waited for by the clock.
wait_picture() {
  local what=$1 reference=$2 width=$3 height=$4
  local until=$((SECONDS + patience)) size=
  expected_picture "$reference" "$width" "$height" "$work/expected.rgb"
  while :; do
    running || fail "$what: the program ended while its window was expected to show the screen"
    if bounded 10 import -silent -window "$window" "$work/shot.png" 2>/dev/null; then
      size=$(bounded 10 convert "$work/shot.png" -format '%wx%h' -write info:- -depth 8 "rgb:$work/shot.rgb")
      [ "$size" = "${width}x${height}" ] && cmp -s "$work/shot.rgb" "$work/expected.rgb" && break
    fi
    if ! in_time "$until"; then
      local detail="window is $size, expected ${width}x${height}"
      if [ "$size" = "${width}x${height}" ]; then
        convert -size "${width}x${height}" -depth 8 "rgb:$work/expected.rgb" "$work/expected.png"
        detail="$(compare -metric AE "$work/shot.png" "$work/expected.png" null: 2>&1) pixels differ"
      fi
      fail "$what: the window does not show the expected screen within $patience s ($detail)"
    fi
    sleep 0.1
  done
  note "ok: $what (${width}x${height})"
}

type_keys() { bounded 10 xdotool type --delay 30 "$1" || fail "xdotool could not type '$1'"; }
press() { bounded 10 xdotool key --delay 30 "$@" || fail "xdotool could not press $*"; }

focus() {
  bounded 10 xdotool windowfocus --sync "$window" || fail "the window did not take the keyboard focus"
}

request_close() {
  bounded 10 "$close_window" "$window" || fail "the close helper could not reach window $window"
}

expect_status() {
  [ "$exit_status" -eq "$1" ] || fail "$2: exit status $exit_status, expected $1; stderr: $(cat "$work/$3.err")"
  note "ok: $2: exit status $exit_status"
}

same_pixels() {
  convert "$1" -depth 8 "rgb:$work/a.rgb" && convert "$2" -depth 8 "rgb:$work/b.rgb" && cmp -s "$work/a.rgb" "$work/b.rgb"
}

# A whole session typed into the window: the prompt, the file name with a mended slip, hot keys, resizing,
# then "e". --png, --cube and --text must give what the headless program gives for the same typing.
launch session-window --scale 2 --png "$work/session-window.png" --cube --text
wait_window session-window
wait_picture "file-name prompt at --scale 2" "$work/prompt.png" 640 400
focus
type_keys "$typed_name"
press BackSpace BackSpace
type_keys "$mended_name"
press Return
type_keys "$hot_keys"
wait_picture "board after the typed name and the keys $hot_keys" "$work/session.png" 640 400
# A screenshot holds only what is on the screen; the larger window must not reach past its edge.
bounded 10 xdotool windowmove --sync "$window" 0 0 || fail "xdotool could not move the window"
bounded 10 xdotool windowsize "$window" 1000 700 || fail "xdotool could not resize the window"
wait_picture "board after growing the window" "$work/session.png" 1000 700
bounded 10 xdotool windowsize "$window" 700 450 || fail "xdotool could not resize the window"
wait_picture "board after shrinking the window" "$work/session.png" 700 450
type_keys e
wait_exit "$patience"
expect_status 0 "e in the command loop" session-window
[ -s "$work/session-window.err" ] && fail "the window session wrote to stderr: $(cat "$work/session-window.err")"
same_pixels "$work/session-window.png" "$work/session.png" || fail "--png of the window run differs from the headless one"
cmp -s "$work/session.out" "$work/session-window.out" ||
  fail "--cube/--text output of the window run differs from the headless one: $(diff "$work/session.out" "$work/session-window.out" | head -n 10)"
note "ok: --png, --cube and --text of the window run match the headless run"

# With the window open, each solve's explanation and cube line reach standard output as the solve happens,
# not when the program ends: a reader (here: a file, which the C library would buffer whole) sees them after
# each key while the window is still there.
# The count of cube lines (81 cells of 10 characters) and of explanation summaries the run has written so far.
written_lines() { grep -c "$2" "$work/$1.out"; }
wait_written() {
  local name=$1 pattern=$2 count=$3 what=$4 until=$((SECONDS + patience))
  until [ "$(written_lines "$name" "$pattern")" -ge "$count" ]; do
    running || fail "$what: the program ended; stderr: $(cat "$work/$name.err")"
    in_time "$until" || fail "$what: only $(written_lines "$name" "$pattern") lines within $patience s"
    sleep 0.05
  done
}
cube_pattern='^[0-9]\{10\}\( [0-9]\{10\}\)\{80\}$'
summary_pattern='^solve [0-9]*: [0-9]* candidates left'
launch live-output --scale 1 --cube --explain Samp.txt
wait_window live-output
wait_written live-output "$cube_pattern" 1 "cube line of the first solve with the window open"
wait_written live-output "$summary_pattern" 1 "explanation of the first solve with the window open"
focus
type_keys a
wait_written live-output "$cube_pattern" 2 "cube line after a key with the window open"
wait_written live-output "$summary_pattern" 2 "explanation after a key with the window open"
type_keys e
wait_exit "$patience"
expect_status 0 "e after the live output" live-output
note "ok: cube lines and explanations written as each solve happens, with the window open"

if [ -z "$close_window" ] || [ ! -x "$close_window" ]; then
  note "closing the window: not tested, no close helper (KS_CLOSE_WINDOW; needs the X11 development files)"
  exit 0
fi

# Closing the window while the file name is asked for: no puzzle, an ordinary end.
launch prompt-close --scale 1
wait_window prompt-close
wait_picture "file-name prompt at --scale 1" "$work/prompt.png" 320 200
request_close
wait_exit "$patience"
expect_status 0 "window closed at the file-name prompt" prompt-close

# Closing the window while a failure message waits for "e": the end of a failed load. The message beeps;
# whether or not a sound device opens, nothing may show on stderr.
launch failure-close --scale 2 missing.txt
wait_window failure-close
wait_picture "failure message" "$work/failure.png" 640 400
request_close
wait_exit "$patience"
expect_status 1 "window closed at the failure message" failure-close
[ -s "$work/failure-close.err" ] && fail "the failure run wrote to stderr: $(cat "$work/failure-close.err")"

# Closing the window in the command loop, started without --scale: the largest whole scale that fits the
# 1280 x 1024 screen is 4.
launch board-close Samp.txt
wait_window board-close
wait_picture "board at the scale that fits the screen" "$work/board.png" 1280 800
request_close
wait_exit "$patience"
expect_status 0 "window closed in the command loop" board-close

# A scale whose window would not fit the screen is lowered to the largest that fits, with one line.
launch scale-lowered --scale 9 Samp.txt
wait_window scale-lowered
wait_picture "board at --scale 9 lowered to fit the screen" "$work/board.png" 1280 800
request_close
wait_exit "$patience"
expect_status 0 "window closed after a lowered scale" scale-lowered
[ "$(cat "$work/scale-lowered.err")" = \
  "killer-sudoku: a window at --scale 9 would not fit the display (1280 x 1024); using --scale 4" ] ||
  fail "lowered scale: stderr was: $(cat "$work/scale-lowered.err")"

# Started with standard output or standard error closed, the X connection must not take descriptor 1 or 2:
# the keys still reach the program and "e" still ends it. Output into a closed standard output is an error.
for closed in 1 2; do
  if [ "$closed" = 1 ]; then
    (cd "$run" && exec "$binary" --scale 1 --cube Samp.txt >&- 2>"$work/closed-$closed.err") &
  else
    # The note on the lowered scale is written to standard error while the X connection is open.
    (cd "$run" && exec "$binary" --scale 9 Samp.txt >"$work/closed-$closed.out" 2>&-) &
  fi
  program_pid=$!
  wait_window "closed-$closed"
  if [ "$closed" = 1 ]; then
    wait_picture "board with standard output closed" "$work/board.png" 320 200
    focus
    type_keys pxpe
    wait_exit "$patience"
    expect_status 2 "window with standard output closed" "closed-$closed"
    grep -qF 'closed when the program started' "$work/closed-1.err" ||
      fail "window with standard output closed: stderr was: $(cat "$work/closed-1.err")"
  else
    wait_picture "board with standard error closed" "$work/board.png" 1280 800
    focus
    type_keys pxpe
    wait_exit "$patience"
    expect_status 0 "window with standard error closed" "closed-$closed"
  fi
done

# Losing the display: the window destroyed from outside, then the X server gone. Each time the program ends
# with one line and status 2, after writing the --text and --png it was asked for (here: the board as the
# headless program leaves it).
expect_lost_display() {
  local name=$1 what=$2
  wait_exit "$patience"
  expect_status 2 "$what" "$name"
  grep -qx "killer-sudoku: lost the display (.*)" "$work/$name.err" && [ "$(wc -l <"$work/$name.err")" -eq 1 ] ||
    fail "$what: expected one line on stderr, got: $(cat "$work/$name.err")"
  cmp -s "$work/board.out" "$work/$name.out" || fail "$what: --text differs from the headless board"
  same_pixels "$work/$name.png" "$work/board.png" || fail "$what: --png differs from the headless board"
  note "ok: $what: $(cat "$work/$name.err")"
}
launch destroyed --scale 1 --text --png "$work/destroyed.png" Samp.txt
wait_window destroyed
wait_picture "board before the window is destroyed" "$work/board.png" 320 200
bounded 10 "$close_window" --destroy "$window" || fail "the close helper could not destroy window $window"
expect_lost_display destroyed "window destroyed from outside"

launch server-gone --scale 1 --text --png "$work/server-gone.png" Samp.txt
wait_window server-gone
wait_picture "board before the X server goes" "$work/board.png" 320 200
kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=
expect_lost_display server-gone "X server gone"

note "all cases passed"
