#!/usr/bin/env bash
# Ctrl+C in a terminal (SIGINT), SIGTERM and SIGHUP end the game as closing its window
# does: a line in the log names the signal, the program waits out its three seconds and
# exits with code 0, from play, from the title screen and during the three seconds the
# program waits before it ends; a replay's pass of 100 s does not hold it. A signal the
# game was started to ignore stays ignored.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

# With job control the game does not start with SIGINT ignored, as a background job of
# a script otherwise would.
set -m

zv_start_xvfb 960x600

# send_signal NAME NUMBER WHEN: starts the game, plays (WHEN=playing) or stays on the
# title (WHEN=title), then sends the signal.
send_signal() {
  zv_note "case: SIG$1 while $3"
  zv_start_game
  zv_wait_window 60
  zv_wait_log "Started Up!" 60
  if [[ $3 == playing ]]; then
    zv_focus
    zv_key p
    zv_wait_play
  fi
  sleep 0.5
  kill -s "$1" "$ZV_GAME_PID"
  zv_seconds 20
  zv_expect_exit_between 2 "$ZV_SECONDS" 0
  zv_log_has "INFO  GameManager::run() Signal $2 received: the game ends"
}

send_signal INT 2 playing
send_signal TERM 15 playing
send_signal HUP 1 playing
send_signal TERM 15 title

# Q on the title starts the final wait; a signal then is logged as one during play.
zv_note "case: SIGTERM during the final wait"
zv_start_game
zv_wait_window 60
zv_wait_log "Started Up!" 60
zv_focus
zv_key q
sleep 1
zv__expect_running "one second into its final wait"
kill -s TERM "$ZV_GAME_PID"
zv_seconds 20
zv_expect_exit "$ZV_SECONDS" 0
zv_log_has "INFO  GameManager::run() Signal 15 received: the game ends"

# A signal ends the sleep of a pass at once, however long the pass.
zv_note "case: SIGTERM in a replay's pass of 100 s"
printf '%s\n' "zvrec 1" "engine 0.1.0" "seed 7" "cells 64 24" "pixels 960 600" \
  "pass-milliseconds 100000" "end 5" >"$ZV_RUN/slow.zvrec"
ZV_GAME_ARGS=(--replay slow.zvrec)
zv_start_game
zv_wait_window 60
zv_wait_log "Started Up!" 60
sleep 1
kill -s TERM "$ZV_GAME_PID"
zv_seconds 10
zv_expect_exit "$ZV_SECONDS" 0
zv_log_has "INFO  GameManager::run() Signal 15 received: the game ends"
grep -q "zorvan: slow.zvrec: the replay was stopped by signal 15 at pass" "$ZV_RUN/game.out" ||
  zv_fail "the replay does not say it was stopped:"$'\n'"$(cat "$ZV_RUN/game.out")"
ZV_GAME_ARGS=()

# A signal ignored by whoever started the game (here SIGINT, as nohup or a background job
# of a script without job control leave it) stays ignored; SIGTERM still ends it.
zv_note "case: SIGINT ignored from the start"
trap '' INT
zv_start_game
trap 'exit 130' INT
zv_wait_window 60
zv_wait_log "Started Up!" 60
kill -s INT "$ZV_GAME_PID"
sleep 2
zv__expect_running "after a SIGINT it was started to ignore"
kill -s TERM "$ZV_GAME_PID"
zv_seconds 20
zv_expect_exit_between 2 "$ZV_SECONDS" 0
zv_log_has "INFO  GameManager::run() Signal 15 received: the game ends"
zv_note "passed"
