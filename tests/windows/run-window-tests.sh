#!/usr/bin/env bash
# run-window-tests.sh ZORVAN_EXE: runs the window tests of tests/window against the
# Windows build under Wine (WINEPREFIX names the prefix), one after the other.
# ZV_LINUX_ZORVAN names the Linux build's zorvan, which plays the game that zorvan.exe
# replays in replay_round_trip; without it zorvan.exe plays it too.
#
# Every script of tests/window is either run here or skipped with the reason below. A
# script that is in neither list has not been tried under Wine yet: it is reported as
# skipped, by name, so that nobody takes it for passed.
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 PATH-OF-ZORVAN.EXE" >&2; exit 2; }
exe=$1
window_dir=$(cd "$(dirname "$0")/../window" && pwd)

# The scripts that mean the same against zorvan.exe under Wine.
runs=(window_opens play_hud play_end_to_end play_right_click window_close title_controls second_copy
  replay_round_trip play_eyes_open)

# The scripts that cannot mean anything under Wine, and why.
declare -A skips=(
  [no_display]="with no X display at all Wine still reports a 1024 x 768 desktop, so the game never meets the missing display that the test is about"
  [signals]="SIGINT, SIGTERM and SIGHUP are POSIX signals: Windows has none of them, and under Wine they reach Wine's own process, not the game's loop"
  [no_sound]="Wine's OpenAL plays through Wine's own sound driver, which the OpenAL settings the test makes do not reach"
  [window_lost]="the X window belongs to Wine's X11 driver, which handles its loss itself: destroying it from outside tests Wine, not the game"
  [display_without_gl]="Wine's X11 driver makes the window and its OpenGL context, so a display without GLX tests Wine, not the game"
  [log_unwritable]="named pipes, file size limits and SIGPIPE are POSIX's: Windows has none of them"
)

passed=() skipped=() failed=()
for script in "$window_dir"/*.sh; do
  name=$(basename "$script" .sh)
  if [[ -n ${skips[$name]+set} ]]; then
    echo "wine: SKIPPED $name: ${skips[$name]}"
    skipped+=("$name")
    continue
  fi
  if [[ " ${runs[*]} " != *" $name "* ]]; then
    echo "wine: SKIPPED $name: not tried under Wine yet (list it in $0)"
    skipped+=("$name")
    continue
  fi
  echo "wine: running $name"
  started=$SECONDS
  if bash "$script" "$exe"; then
    echo "wine: passed $name ($((SECONDS - started)) s)"
    passed+=("$name")
  else
    echo "wine: FAILED $name ($((SECONDS - started)) s)" >&2
    failed+=("$name")
  fi
done
echo "wine: passed: ${passed[*]:-none}; skipped: ${skipped[*]:-none}; failed: ${failed[*]:-none}"
((${#failed[@]} == 0))
