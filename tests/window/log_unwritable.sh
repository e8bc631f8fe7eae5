#!/usr/bin/env bash
# A log that cannot be written never stops the game nor loses its lines unsaid: a named
# pipe in the log's place ends the start-up at once with a line on standard error, a log
# that stops taking lines (here past the largest file allowed) is reported once there
# while the game plays on, and a write to a pipe with no reader does not kill it.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

if [[ -n $ZV_WINE ]]; then
  zv_note "SKIPPED under Wine: named pipes, file size limits and SIGPIPE are POSIX's"
  exit 0
fi

# The game's standard output and error, without the lines of the X server and OpenAL.
zv__said() {
  grep -F "$1" "$ZV_RUN/game.out" >/dev/null || {
    cat "$ZV_RUN/game.out" >&2
    zv_fail "standard error has no line with '$1'"
  }
}

zv_start_xvfb 960x600

zv_note "case: zorvan.log is a named pipe"
zv_make_run_copy
mkfifo "$ZV_RUN/zorvan.log"
zv_start_game
zv_expect_exit 20 0
zv__said "Could not open the log file zorvan.log for writing in $ZV_RUN: not a regular file"

zv_note "case: no byte of the log can be written"
rm -f "$ZV_RUN/zorvan.log" "$ZV_RUN/game.out"
# The game alone has the limit; its output goes through a pipe to a file without one.
zv__sanitizer_preload
(cd "$ZV_RUN" && ulimit -S -f 0 && exec env ${ZV_PRELOAD:+LD_PRELOAD="$ZV_PRELOAD"} \
  "./$ZV_GAME_NAME") > >(cat >"$ZV_RUN/game.out") 2>&1 </dev/null &
ZV_GAME_PID=$!
zv_wait_window 60
# The first line of the log fails; a second later the game still plays and has said so
# once.
zv_seconds 20
deadline=$((SECONDS + ZV_SECONDS))
until grep -qF 'no longer being written' "$ZV_RUN/game.out"; do
  zv__expect_running "with a log it cannot write"
  ((SECONDS < deadline)) || break
  sleep 0.1
done
sleep 1
zv__expect_running "with a log it cannot write"
zv__said "The log file zorvan.log in $ZV_RUN is no longer being written: File too large"
if [[ $(grep -c 'no longer being written' "$ZV_RUN/game.out") -ne 1 ]]; then
  zv_fail "the log's end is reported more than once"
fi
kill -s TERM "$ZV_GAME_PID"
zv_seconds 20
zv_expect_exit_between 2 "$ZV_SECONDS" 0

zv_note "case: SIGPIPE"
rm -f "$ZV_RUN/zorvan.log"
zv_start_game
zv_wait_window 60
zv_wait_log "Started Up!" 60
kill -s PIPE "$ZV_GAME_PID"
sleep 2
zv__expect_running "after a SIGPIPE"
kill -s TERM "$ZV_GAME_PID"
zv_seconds 20
zv_expect_exit_between 2 "$ZV_SECONDS" 0
zv_note "passed"
