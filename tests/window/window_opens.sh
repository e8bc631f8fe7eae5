#!/usr/bin/env bash
# The game opens one borderless window the size of the screen at its top-left corner,
# logs its start-up without errors, draws the title screen, and ends with exit code 0
# a few seconds after Q is pressed on the title screen.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

zv_start_xvfb 960x600
zv_start_game
zv_wait_window 60
zv_window_geometry
[[ "$ZV_WIN_W"x"$ZV_WIN_H" == 960x600 ]] || zv_fail "window is ${ZV_WIN_W}x${ZV_WIN_H}, expected 960x600"
[[ "$ZV_WIN_X,$ZV_WIN_Y" == 0,0 ]] || zv_fail "window is at $ZV_WIN_X,$ZV_WIN_Y, expected 0,0"

zv_wait_log "Started Up!" 60
zv_log_has "INFO  DisplayManger::DisplayManger(): Window size: 960, 600"

# The first frames may still be blank: wait until the title screen shows something.
deadline=$((SECONDS + 30))
while :; do
  zv_screenshot title
  zv_colour_count "$ZV_SHOT"
  ((ZV_COLOURS > 1)) && break
  ((SECONDS < deadline)) || zv_fail "the screen stayed a single colour for 30 s"
  sleep 1
done

zv_focus
zv_key q
zv_expect_exit 15 0
zv_log_has_no_errors
zv_note "passed"
