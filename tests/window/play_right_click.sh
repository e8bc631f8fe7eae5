#!/usr/bin/env bash
# The right button drops the tower kind chosen with 1 and does nothing else: with the
# pointer on a tower, a right click clears the choice (the reticle stops showing the price
# "-80") and never asks the tower for a level, which would show "Need: 180" below it.
# Within a pass the click's press event comes before its held state, so the kind still
# chosen when the press is handled keeps it from upgrading; a press first seen as held,
# and handled as an event a pass later, would upgrade. That happens at random, so the
# click is tried many times (ZV_RIGHT_CLICKS, 25 by default).
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

# 72 x 24 cells, so that the HUD falls on whole cells.
zv_start_xvfb 1080x600
zv_start_game
zv_wait_window 60
zv_wait_log "Started Up!" 60
zv_focus
zv_move 0 0
zv_key p
zv_seconds 30
deadline=$((SECONDS + ZV_SECONDS))
until zv_screenshot playing >/dev/null && zv_cells "$ZV_SHOT" && zv_hud_shows 10 1 3 200; do
  ((SECONDS < deadline)) || zv_fail "the HUD does not show $ZV_HUD_WRONG"
  sleep 0.5
done
zv_learn_hud 10 1 3 200
cols=$ZV_COLS rows=$ZV_ROWS
money_shows() { zv_box_shows "| Money $1 |" Y $((cols * 5 / 6)) $((rows - 3)); }

# D held scrolls the view right, past the end of the road, until nothing but the HUD is
# left where the tower will reach (the money box at the bottom right lies beyond it): no
# enemy comes in range, so no reward ever changes the money. A second more leaves room
# for the node that the road grows by at each wave. Row 3, under the HUD's boxes, tells
# of the next wave, its letters' tails reaching into row 4.
clear_of_road() {
  zv_count_cells RGYBMCW 0 5 $((cols * 5 / 6 - 7)) $((rows - 1))
  local left=$ZV_COUNT
  zv_count_cells RGYBMCW 0 5 $((cols - 1)) $((rows - 5))
  ((left + ZV_COUNT == 0))
}
zv_key_down d
deadline=$((SECONDS + ZV_SECONDS))
until zv_screenshot away >/dev/null && zv_cells "$ZV_SHOT" && clear_of_road; do
  if ((SECONDS >= deadline)); then
    zv_key_up d
    zv_fail "holding D for $ZV_SECONDS s did not leave the road behind"
  fi
done
sleep 1
zv_key_up d
sleep 0.3

# A gun tower above the middle of the screen (where "Game Over" would show), then its
# first level: 200 - 80 - 120 leaves 0.
tx=$((cols / 2)) ty=$((rows / 2 - 4))
zv_key 1
zv_move $((tx * 15)) $((ty * 25))
zv_button_down 1
sleep 0.3
zv_button_up 1
sleep 0.3
zv_screenshot built >/dev/null
zv_cells "$ZV_SHOT"
zv_count_cells G $((tx - 1)) $((ty - 1)) $((tx + 1)) $((ty + 1))
((ZV_COUNT >= 5)) || zv_fail "no gun tower at $tx,$ty"
money_shows 120 || zv_fail "the press that built the tower did more than pay 80 for it"
zv_click 1
zv_seconds 10
deadline=$((SECONDS + ZV_SECONDS))
until zv_screenshot upgraded >/dev/null && zv_cells "$ZV_SHOT" && money_shows 0; do
  ((SECONDS < deadline)) || zv_fail "a click on the tower did not buy its first level"
  sleep 0.2
done
zv_note "a gun tower at $tx,$ty with its first level; no money left"

# The price that the reticle shows beside itself while a kind is chosen, "-80" from 2
# cells right; the refusal's text, centred 2 rows below the tower; "Game Over", in yellow
# (the chosen kind's panel below the reticle is white there).
price_shown() { zv_lit "$1" $((tx + 2)) "$ty" $((tx + 4)) "$ty"; }
game_over() {
  zv_cells "$1"
  zv_count_cells Y $((cols / 2 - 4)) $((rows / 2)) $((cols / 2 + 4)) $((rows / 2))
  ((ZV_COUNT >= 8))
}

zv_seconds 5
over=
trials=${ZV_RIGHT_CLICKS:-25}
for ((trial = 1; trial <= trials; trial++)); do
  zv_key 1
  deadline=$((SECONDS + ZV_SECONDS))
  until zv_screenshot chosen >/dev/null && { price_shown "$ZV_SHOT" || game_over "$ZV_SHOT"; }; do
    ((SECONDS < deadline)) || zv_fail "after 1 the reticle does not show the price -80 (click $trial)"
  done
  # Enemies get through while nobody defends, and the game may end before every click
  # is tried; a dozen is enough to have seen it right most of the time.
  if game_over "$ZV_SHOT"; then
    ((trial > 12)) || zv_fail "the game was over after $((trial - 1)) right clicks"
    zv_note "the game was over after $((trial - 1)) right clicks"
    over=1
    break
  fi
  # A click as a hand makes it, held for several frames, watched from its start for as
  # long as the refusal would take to show and go.
  xdotool mousedown 3 sleep 0.2 mouseup 3 &
  zv_burst click 450
  wait $!
  zv_lit_in $((tx - 4)) $((ty + 2)) $((tx + 4)) $((ty + 2)) "${ZV_BURST[@]}"
  if [[ -n $ZV_LIT_FILE ]]; then
    zv_cells "$ZV_LIT_FILE"
    zv_fail "right click $trial, meant to drop the chosen kind, asked the tower for a level" \
      "too ('Need: ' below it): the button's held state dropped the choice before its" \
      "press event was handled, a pass later, as a click with no kind chosen:" \
      $'\n'"$(zv_show_cells $((tx - 6)) $((ty - 2)) $((tx + 9)) $((ty + 3)))"
  fi
  shot=${ZV_BURST[-1]}
  game_over "$shot" && continue
  price_shown "$shot" && zv_fail "right click $trial did not drop the chosen kind (the price stays)"
done
zv_cells "$ZV_SHOT"
money_shows 0 || zv_fail "the money changed during the right clicks"
zv_note "right clicks on the tower dropped the choice and bought nothing"

[[ -n $over ]] || zv_key q
zv_expect_exit 15 0
zv_log_has_no_errors

# The game, played live past its first wave, is kept in the scores file: one tower built.
# Windows writes its lines with carriage returns.
scores=$ZV_TMP/scores.txt
tr -d '\r' <"$ZV_RUN/zorvan-scores.txt" >"$scores" 2>/dev/null || : >"$scores"
header="Zorvan scores: date, waves held, enemies destroyed, towers built, seed"
if ! [[ -s $scores && $(sed -n 1p "$scores") == "$header" && $(wc -l <"$scores") -eq 2 ]] ||
  ! grep -Eq '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]+ [0-9]+ 1 [0-9]+$' "$scores"; then
  zv_fail "the scores file does not hold this game:"$'\n'"$(cat "$scores" 2>&1)"
fi
zv_note "the game is kept in the scores file: $(sed -n 2p "$scores")"
zv_note "passed"
