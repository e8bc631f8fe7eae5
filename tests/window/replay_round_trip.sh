#!/usr/bin/env bash
# The same game, twice: a game played in a real window (a gun tower built with a tap and
# upgraded, the view scrolled, double speed with ">>" shown, a pause, normal speed again,
# Q) is recorded with --record; its recording replayed with
# --headless prints the same digest of the final state and the same log lines (times of
# day aside) as the played game printed at its end, and replayed in a window, the same
# again, on this desktop and, in a window shrunk to fit, on a smaller one. A recording of another format and a bad option are refused with exit code 2.
#
# Under Wine the game is played by the Linux build when ZV_LINUX_ZORVAN names it (as
# tests/windows/run-window-tests.sh does), so that zorvan.exe replays a recording made on
# Linux; without it, by zorvan.exe itself.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"
zv_start_xvfb 1260x800

# The player's side: the Linux game under Wine's test, when it is there.
replayer=("${ZV_LAUNCHER[@]}")
replayer_binary=$ZV_BINARY replayer_source=$ZV_RUN_SOURCE replayer_name=$ZV_GAME_NAME
replayer_wine=$ZV_WINE
if [[ -n $ZV_WINE && -n ${ZV_LINUX_ZORVAN:-} ]]; then
  [[ -x $ZV_LINUX_ZORVAN ]] || zv_fail "ZV_LINUX_ZORVAN names no program: $ZV_LINUX_ZORVAN"
  ZV_RUN_SOURCE=$(cd "$(dirname "$ZV_LINUX_ZORVAN")" && pwd) ZV_GAME_NAME=zorvan ZV_LAUNCHER=()
  ZV_BINARY=$ZV_RUN_SOURCE/zorvan ZV_WINE=
  zv_note "the game is played and recorded by the Linux build $ZV_LINUX_ZORVAN"
fi

ZV_GAME_ARGS=(--record game.zvrec)
zv_start_game
zv_wait_window 60
zv_wait_log "Started Up!" 60
zv_focus
zv_move 0 0
sleep 0.3
zv_key p
zv_wait_play

# at X Y: the pointer on the top-left corner of cell (X, Y), the cell's position.
at() { zv_move $(($1 * 15)) $(($2 * 25)); }
# hold KEY SECONDS
hold() {
  zv_key_down "$1"
  sleep "$2"
  zv_key_up "$1"
}

# A gun tower on the first free place of a few (the road's turns come from the game's
# seed), built with a tap (the button down and up within one pass, as xdotool clicks),
# its first level bought with a click once the choice is cleared, the view scrolled right
# and back at double speed, a pause of a second, and normal speed again.
built=
for place in "20 6" "60 10" "40 20" "20 12" "70 20"; do
  read -r tx ty <<<"$place"
  zv_key 1
  at "$tx" "$ty"
  zv_click 1
  sleep 0.6
  zv_screenshot "tower-$tx-$ty" >/dev/null
  zv_cells "$ZV_SHOT"
  zv_count_cells G $((tx - 1)) $((ty - 1)) $((tx + 1)) $((ty + 1))
  ((ZV_COUNT >= 8)) && built=1 && break
done
[[ -n $built ]] || zv_fail "no gun tower could be built:"$'\n'"$(cat "$ZV_CELLS")"
zv_key Escape
zv_click 1
sleep 0.5
at 40 14
zv_key f
sleep 0.5
zv_screenshot fast >/dev/null
zv_cells "$ZV_SHOT"
zv_box_shows "| >> |" Y $((ZV_COLS / 2)) $((ZV_ROWS - 3)) ||
  zv_fail "no '>>' at the bottom at double speed:"$'\n'"$(cat "$ZV_CELLS")"
hold d 0.5
hold a 0.7
zv_key space
sleep 1
zv_key space
sleep 1
zv_key f
sleep 1
zv_key q
zv_seconds 15
zv_expect_exit "$ZV_SECONDS" 0
played=$ZV_TMP/played
mv "$ZV_RUN" "$played"
[[ -s $played/game.zvrec ]] || zv_fail "--record wrote no game.zvrec"
cmp -s "$played/game.zvrec" "$played/last-game.zvrec" ||
  zv_fail "last-game.zvrec is not the game's recording"
digest=$(tr -d '\r' <"$played/game.out" | grep '^digest: ') || zv_fail "the game printed no digest at its end"
zv_note "played: $digest ($(wc -l <"$played/game.zvrec") lines of recording)"
[[ $digest == *"towers 1,"* ]] || zv_fail "no tower was built, the game is no test of a replay"

# messages FILE: the log's lines as the comparison takes them: without their time of day
# and carriage returns, and without the machine's lines, which are not the game's: passes
# that overran, and SFML's messages about the window (a headless replay has none).
messages() {
  sed -E 's/\r$//; s/^[0-9]{2}:[0-9]{2}:[0-9]{2}: //' "$1" | grep -Ev '^WARN  (Game loop took|SFML: )' || true
}
messages "$played/zorvan.log" >"$ZV_TMP/played.log"

# The replays, by the game under test, in a run directory of their own.
ZV_RUN_SOURCE=$replayer_source ZV_GAME_NAME=$replayer_name ZV_LAUNCHER=("${replayer[@]}")
ZV_BINARY=$replayer_binary ZV_WINE=$replayer_wine
ZV_RUN=
zv_make_run_copy
cp "$played/game.zvrec" "$ZV_RUN/"
started=$SECONDS
(cd "$ZV_RUN" && "${ZV_LAUNCHER[@]}" "./$ZV_GAME_NAME" --replay game.zvrec --headless) \
  >"$ZV_TMP/headless.out" 2>"$ZV_TMP/headless.err" || zv_fail "the headless replay failed: $(cat "$ZV_TMP/headless.err")"
tr -d '\r' <"$ZV_TMP/headless.out" >"$ZV_TMP/headless.txt"
[[ $(head -n 1 "$ZV_TMP/headless.txt") == "$digest" ]] ||
  zv_fail "the headless replay's digest differs:"$'\n'"$(head -n 1 "$ZV_TMP/headless.txt")"$'\n'"played: $digest"
tail -n +2 "$ZV_TMP/headless.txt" >"$ZV_TMP/headless.log"
messages "$ZV_TMP/headless.log" >"$ZV_TMP/headless.msgs"
diff "$ZV_TMP/played.log" "$ZV_TMP/headless.msgs" >&2 || zv_fail "the headless replay's log differs"
zv_note "headless replay in $((SECONDS - started)) s: the same digest and $(wc -l <"$ZV_TMP/played.log") log lines"

# ended_as_played WHICH: the window replay that has just ended printed the played game's
# digest and wrote its log lines.
ended_as_played() {
  zv_expect_exit 60 0
  local again
  again=$(grep '^digest: ' "$ZV_RUN/game.out" | tr -d '\r') || zv_fail "the $1 printed no digest"
  [[ $again == "$digest" ]] || zv_fail "the $1's digest differs: $again"
  messages "$ZV_RUN/zorvan.log" >"$ZV_TMP/window.log"
  diff "$ZV_TMP/played.log" "$ZV_TMP/window.log" >&2 || zv_fail "the $1's log differs"
}

ZV_GAME_ARGS=(--replay game.zvrec)
zv_start_game
ended_as_played "window replay"
zv_note "window replay: the same digest and log"

# On a desktop too small for the recorded window the replay's window is shrunk to fit,
# its picture scaled: the same game, all of it in sight.
zv_stop_xvfb
zv_start_xvfb 630x400
rm -f "$ZV_RUN/zorvan.log"
zv_start_game
zv_wait_window 60
zv_window_geometry
((ZV_WIN_W <= 630 && ZV_WIN_H <= 400)) || zv_fail "the window is larger than the 630 x 400 desktop"
# Of the recorded window's shape, to a pixel; under Wine the window has Wine's own frame
# around it.
[[ -n $ZV_WINE ]] || (((ZV_WIN_W * 800 - ZV_WIN_H * 1260) ** 2 <= 1260 ** 2)) ||
  zv_fail "the window is not of the recorded one's shape"
sleep 2
zv_screenshot small-desktop >/dev/null
zv_colour_count "$ZV_SHOT"
((ZV_COLOURS > 2)) || zv_fail "the shrunk window shows no picture"
ended_as_played "shrunk replay"
zv_note "window replay on a smaller desktop: the same digest and log, shown in $ZV_WIN_W x $ZV_WIN_H"

# Refusals: one line naming the file and its line, exit code 2.
sed '1s/.*/zvrec 2/' "$played/game.zvrec" >"$ZV_RUN/other.zvrec"
status=0
(cd "$ZV_RUN" && "${ZV_LAUNCHER[@]}" "./$ZV_GAME_NAME" --replay other.zvrec --headless) \
  >"$ZV_TMP/other.out" 2>"$ZV_TMP/other.err" || status=$?
refusal=$(tr -d '\r' <"$ZV_TMP/other.err")
if ((status != 2)) || [[ $refusal != "zorvan: other.zvrec:1: "* || $refusal == *$'\n'* ]]; then
  zv_fail "a recording of format 2 gave exit code $status and: $refusal"
fi
zv_note "refused: $refusal"
status=0
(cd "$ZV_RUN" && "${ZV_LAUNCHER[@]}" "./$ZV_GAME_NAME" --replay) >/dev/null 2>"$ZV_TMP/usage.err" || status=$?
if ((status != 2)) || ! grep -q '^usage: zorvan' "$ZV_TMP/usage.err"; then
  zv_fail "--replay without a file gave exit code $status and: $(cat "$ZV_TMP/usage.err")"
fi
zv_note "passed"
