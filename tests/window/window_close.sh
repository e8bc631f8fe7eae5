#!/usr/bin/env bash
# Closing the window while the game is being played ends the game: the program leaves
# its last frame up for three seconds and exits with code 0. Closing it on the title
# screen ends the program as Q does there, without playing; a recording that could not
# be made is said on standard error, and the last game's recording, which would be the
# game before, goes. Closing a replay's window ends the replay with code 0, and it says
# so.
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
zv_wait_play
sleep 0.5
zv_screenshot playing
zv_close_window
zv_expect_exit 20 0
zv_log_has_no_errors

zv_note "case: the window closed on the title screen, recorded into no folder"
rm -f "$ZV_RUN/zorvan.log"
echo "the game before" >"$ZV_RUN/last-game.zvrec"
ZV_GAME_ARGS=(--record no-such-folder/game.zvrec)
zv_start_game
zv_wait_window 60
zv_wait_log "Started Up!" 60
sleep 0.5
zv_close_window
zv_expect_exit 20 0
zv_log_has_no_errors
grep -q "The game is not recorded: cannot write the recording no-such-folder/game.zvrec" \
  "$ZV_RUN/game.out" || zv_fail "the recording's failure is not said:"$'\n'"$(cat "$ZV_RUN/game.out")"
[[ ! -e $ZV_RUN/last-game.zvrec ]] || zv_fail "last-game.zvrec still holds the game before"

zv_note "case: a replay's window closed"
rm -f "$ZV_RUN/zorvan.log"
# P on the title, then nothing for 100 s.
printf '%s\n' "zvrec 1" "engine 0.1.0" "seed 7" "cells 64 24" "pixels 960 600" \
  "pass-milliseconds 33" "pass 3" "key press P" "end 3000" >"$ZV_RUN/long.zvrec"
ZV_GAME_ARGS=(--replay long.zvrec)
zv_start_game
zv_wait_window 60
zv_wait_log "Started Up!" 60
zv_wait_play
zv_close_window
zv_expect_exit 20 0
grep -q "zorvan: long.zvrec: the replay's window was closed at pass" "$ZV_RUN/game.out" ||
  zv_fail "the replay does not say it was closed:"$'\n'"$(cat "$ZV_RUN/game.out")"
zv_note "passed"
