#!/usr/bin/env bash
# Closing the window while the game is being played ends the game: the program leaves
# its last frame up for three seconds and exits with code 0. Closing it on the title
# screen ends the program as Q does there, without playing.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

zv_start_xvfb 960x600
zv_start_game
zv_wait_window 60
zv_wait_log "Started Up!" 60
zv_focus
zv_key p
# Give the playing field a few passes of the loop before the window is closed.
sleep 3
zv_screenshot playing
zv_close_window
zv_expect_exit 20 0
zv_log_has_no_errors

zv_note "case: the window closed on the title screen"
rm -f "$ZV_RUN/zorvan.log"
zv_start_game
zv_wait_window 60
zv_wait_log "Started Up!" 60
sleep 1
zv_close_window
zv_expect_exit 20 0
zv_log_has_no_errors
zv_note "passed"
