#!/usr/bin/env bash
# A second copy of the game started in the run directory of a running one says so on
# standard error and exits with code 1 at once; the first copy's log stays as it was and
# the first copy plays on.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

zv_start_xvfb 960x600
zv_start_game
zv_wait_window 60
zv_wait_log "Started Up!" 60
log_before=$(cat "$ZV_RUN/zorvan.log")

status=0
(cd "$ZV_RUN" && exec "${ZV_LAUNCHER[@]}" "./$ZV_GAME_NAME") >"$ZV_TMP/second.out" 2>"$ZV_TMP/second.err" </dev/null ||
  status=$?
((status == 1)) || zv_fail "the second copy exited with code $status, expected 1"
grep -qF "Another copy of the game is running in" "$ZV_TMP/second.err" ||
  zv_fail "the second copy did not say why it stopped: '$(cat "$ZV_TMP/second.err")'"
[[ $(cat "$ZV_RUN/zorvan.log") == "$log_before"* ]] || zv_fail "the first copy's log was written over"
zv_note "the second copy stopped: $(cat "$ZV_TMP/second.err")"

zv_focus
zv_key q
zv_expect_exit 15 0
zv_log_has_no_errors
zv_note "passed"
