#!/usr/bin/env bash
# An X display that cannot give the game's window an OpenGL context (no GLX, or only
# 8 or 16 bits a pixel) makes the start-up fail as a missing display does: the window's
# and the game manager's error lines, exit code 0, and a line on standard error that
# names the display.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

if [[ -n $ZV_WINE ]]; then
  zv_note "SKIPPED under Wine: the Windows build makes its window through Wine's own drivers"
  exit 0
fi

# check_case NAME DEPTH [XVFB-OPTION...]
check_case() {
  zv_note "case: $1"
  zv_start_xvfb 960x600 "${@:2}"
  zv_make_run_copy
  rm -f "$ZV_RUN/zorvan.log" "$ZV_RUN/game.out"
  zv_start_game
  zv_seconds 20
  zv_expect_exit "$ZV_SECONDS" 0
  zv_log_has "Error  DisplayWindow::StartUp(): Could not create winodw"
  zv_log_has "Error starting game manager!"
  grep -F "display $DISPLAY" "$ZV_RUN/game.out" >/dev/null || {
    cat "$ZV_RUN/game.out" >&2
    zv_fail "standard error does not name the display $DISPLAY"
  }
  zv_stop_xvfb
}

check_case "no GLX" 24 -extension GLX
check_case "8 bits a pixel" 8
check_case "16 bits a pixel" 16
zv_note "passed"
