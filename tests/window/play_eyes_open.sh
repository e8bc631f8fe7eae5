#!/usr/bin/env bash
# What the player is told while playing, in real windows of 1366 x 768 and 1920 x 1080:
# the title lists the best games kept in the run directory below its picture; with a kind
# chosen a tap of the left button (down and up at once, as xdotool click or a touchpad
# gives it) builds the tower; over the tower, with no kind chosen, its figures show; M
# shows the map of the world. What each screen held is read back as text from a headless
# replay of the game's own recording, stopped at the pass of each moment: the next wave's
# line under the HUD, a health bar under an enemy, the tower's figures, the map's frame.
# Screenshots of each moment go to the shots folder.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

# free_place: sets FX and FY to the middle of an empty block of 11 x 7 cells in the right
# half of the last zv_cells picture, clear of the HUD's rows: no road passes through such
# a block, whose kerbs are never more than 4 cells apart.
free_place() {
  FX='' FY=''
  read -r FX FY < <(awk -v cols="$cols" -v rows="$rows" '
    { row[NR - 1] = $0 }
    END {
      for (y = 7; y + 3 < rows - 5; y++)
        for (x = int(cols / 2); x + 5 < cols; x++) {
          empty = 1
          for (dy = -3; dy <= 3 && empty; dy++)
            if (substr(row[y + dy], x - 4, 11) != "...........") empty = 0
          if (empty) { print x, y; exit }
        }
    }' "$ZV_CELLS") || true
  [[ -n $FY ]] || zv_fail "no free place in the right half:"$'\n'"$(cat "$ZV_CELLS")"
}

# play_at SIZE: a game on a desktop of that size, and its replays.
play_at() {
  local size=$1

  zv_start_xvfb "$size"
  ZV_RUN=
  zv_make_run_copy
  header="Zorvan scores: date, waves held, enemies destroyed, towers built, seed"
  printf '%s\n' "$header" "2026-12-30 7 64 5 41" "2026-12-31 3 12 2 42" >"$ZV_RUN/zorvan-scores.txt"
  zv_start_game
  zv_wait_window 60
  zv_wait_log "Started Up!" 60
  # The title picture's 21 rows are centred on the screen; the best games stand below them,
  # in their green.
  zv_seconds 20
  deadline=$((SECONDS + ZV_SECONDS))
  until zv_screenshot "title-$size" >/dev/null && zv_cells "$ZV_SHOT" &&
    zv_count_cells G 0 $((ZV_ROWS / 2 + 11)) 999 $((ZV_ROWS - 1)) &&
    ((ZV_COUNT >= 20)); do
    ((SECONDS < deadline)) || zv_fail "no best games under the title:"$'\n'"$(cat "$ZV_CELLS")"
    sleep 0.5
  done
  zv_note "the title lists the best games"

  zv_focus
  zv_key p
  # Play has begun once the HUD's cyan boxes stand at the top.
  zv_seconds 30
  deadline=$((SECONDS + ZV_SECONDS))
  until zv_screenshot "playing-$size" >/dev/null && zv_cells "$ZV_SHOT" && zv_count_cells C 0 0 999 2 &&
    ((ZV_COUNT >= 20)); do
    ((SECONDS < deadline)) || zv_fail "play did not begin:"$'\n'"$(cat "$ZV_CELLS")"
    sleep 0.5
  done
  cols=$ZV_COLS rows=$ZV_ROWS

  # A gun tower on an empty place of the field, by a tap.
  free_place
  zv_key 1
  zv_move $((FX * 15 + 7)) $((FY * 25 + 12))
  sleep 0.5
  zv_click 1
  sleep 1
  zv_screenshot "tapped-$size" >/dev/null

  # Over the tower with no kind chosen, its figures; then the map.
  zv_key Escape
  sleep 1
  zv_screenshot "tower-$size" >/dev/null
  zv_key m
  sleep 1
  zv_screenshot "map-$size" >/dev/null
  zv_key q
  zv_seconds 15
  zv_expect_exit_between 2.5 "$ZV_SECONDS" 0
  zv_log_has_no_errors

  recording=$ZV_RUN/last-game.zvrec
  grep -qx "mouse hold left.*" "$recording" || zv_fail "the tap is not recorded as held for its pass"
  digest=$(tr -d '\r' <"$ZV_RUN/game.out" | grep '^digest: ') || zv_fail "the game printed no digest"
  [[ $digest == *"towers 1,"* ]] || zv_fail "a tap with the gun tower chosen built nothing: $digest"
  zv_note "a tap with a kind chosen built the tower: $digest"
  # pass_of EVENT: the pass of the recording's first line that begins with EVENT.
  pass_of() {
    awk -v want="$1" '/^pass / { pass = $2 } index($0, want) == 1 { print pass; exit }' "$recording"
}
  # frame_at PASS: the screen as text, as a headless replay of the recording stopped after
  # that pass drew it, into $frame.
  frame=$ZV_TMP/frame.txt
  frame_at() {
    rm -f "$frame"
    (cd "$ZV_RUN" && "${ZV_LAUNCHER[@]}" "./$ZV_GAME_NAME" --replay last-game.zvrec --headless \
      --frame-text frame.txt --stop-at "$1") >"$ZV_TMP/replay.out" 2>&1 ||
      zv_fail "the replay stopped at pass $1 failed:"$'\n'"$(cat "$ZV_TMP/replay.out")"
    tr -d '\r' <"$ZV_RUN/frame.txt" >"$frame"
}
  # shows TEXT WHAT: the last frame holds TEXT.
  shows() {
    grep -qF -- "$1" "$frame" || zv_fail "$2: no '$1' on the screen:"$'\n'"$(cat "$frame")"
}

  map=$(pass_of "key press M")
  frame_at $((map - 1))
  shows "Next wave 2 in " "the next wave's line"
  shows "| Money 120 |" "after the tap"
  shows "Gun tower, level 0" "over the tower"
  shows "Damage 2, range 10, a shot every 198 ms" "over the tower"
  # An enemy ("o", "<O>" or "[#]") with its bar of three cells on the row below.
  awk 'prev != "" {
      for (i = 1; i <= length(prev); i++)
        if (substr(prev, i, 1) == "o" && substr($0, i - 1, 3) ~ /^[-.][-.][-.]$/) found = 1
    }
    { prev = $0 }
    END { exit !found }' "$frame" || zv_fail "no enemy shows its health:"$'\n'"$(cat "$frame")"
  zv_note "the next wave, an enemy's health and the tower's figures are on the screen"

  frame_at $((map + 5))
  shows "Map (M)" "after M"
  zv_note "M shows the map"

  # The whole replay ends where the game did.
  (cd "$ZV_RUN" && "${ZV_LAUNCHER[@]}" "./$ZV_GAME_NAME" --replay last-game.zvrec --headless) \
    >"$ZV_TMP/replay.out" 2>&1 || zv_fail "the replay failed:"$'\n'"$(cat "$ZV_TMP/replay.out")"
  [[ $(tr -d '\r' <"$ZV_TMP/replay.out" | head -n 1) == "$digest" ]] ||
    zv_fail "the replay's digest differs from the game's: $(head -n 1 "$ZV_TMP/replay.out")"
  zv_stop_xvfb
}

play_at 1366x768
play_at 1920x1080
zv_note "passed"
