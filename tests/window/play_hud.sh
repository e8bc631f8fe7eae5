#!/usr/bin/env bash
# What the player sees before touching anything: the animated green title picture under
# the table of the enemy kinds; after
# P the four HUD boxes (Health 10 in red at the top left, Wave 1 and Enemies Remaining 3
# in cyan at the top centre and right, Money 200 in yellow at the bottom right) and the
# yellow road entering at the left edge of the world, 40 rows down, with its kerbs one and
# a half rows above and below; Q ends the game and the program exits with code 0 after
# its three-second wait, not before.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

# 72 x 44 cells: the road is on the screen as play begins, and the HUD falls on whole cells.
zv_start_xvfb 1080x1100
zv_start_game
zv_wait_window 60
zv_wait_log "Started Up!" 60

# The title: a green picture and nothing else, which changes as it plays.
zv_seconds 30
deadline=$((SECONDS + ZV_SECONDS))
until zv_screenshot title && zv_cells "$ZV_SHOT" && zv_count_cells G 0 0 999 999 && ((ZV_COUNT >= 200)); do
  ((SECONDS < deadline)) || zv_fail "no title picture within $ZV_SECONDS s:"$'\n'"$(cat "$ZV_CELLS")"
  sleep 0.5
done
# Above the picture stands the table of the enemy kinds: its words in white, the medium
# enemy's picture in blue and the heavy one's in red.
top=$(awk '/G/ { print NR - 1; exit }' "$ZV_CELLS")
zv_count_cells RYBMCW 0 "$top" 999 999
((ZV_COUNT == 0)) || zv_fail "the title picture has $ZV_COUNT cells in colours other than green"
zv_count_cells W 0 0 999 $((top - 1))
white=$ZV_COUNT
zv_count_cells B 0 0 999 $((top - 1))
blue=$ZV_COUNT
zv_count_cells R 0 0 999 $((top - 1))
red=$ZV_COUNT
if ((white < 100 || blue < 3 || red < 5)); then
  zv_fail "no table of the enemy kinds above the title picture (white $white, blue $blue," \
    "red $red):"$'\n'"$(cat "$ZV_CELLS")"
fi
first=$(cat "$ZV_CELLS")
zv_seconds 5
deadline=$((SECONDS + ZV_SECONDS))
while zv_screenshot title-later >/dev/null && zv_cells "$ZV_SHOT" && [[ $(cat "$ZV_CELLS") == "$first" ]]; do
  ((SECONDS < deadline)) || zv_fail "the title picture stayed still for $ZV_SECONDS s"
  sleep 0.2
done
zv_note "the title picture is green and animated"

zv_focus
zv_key p
zv_seconds 30
deadline=$((SECONDS + ZV_SECONDS))
until zv_screenshot playing && zv_cells "$ZV_SHOT" && zv_hud_shows 10 1 3 200; do
  ((SECONDS < deadline)) || zv_fail "the HUD does not show $ZV_HUD_WRONG:"$'\n'"$(cat "$ZV_CELLS")"
  sleep 0.5
done
zv_learn_hud 10 1 3 200
zv_note "the HUD shows Health 10, Wave 1, Enemies Remaining 3 and Money 200"

# The road's first tile, centred on (0, 40), is the only thing in columns 0 to 2: its
# kerbs, drawn half a row off the grid, fall across two rows each, 3 rows apart; between
# them the road is empty but for the enemies walking in. The next tile, at (5, 40), joins
# it. Play begins with the view on the road, so the upper kerb's first row on the screen
# is found first, between the HUD's rows.
k=$(awk -v last=$((ZV_ROWS - 4)) 'NR - 1 >= 3 && NR - 1 <= last && substr($0, 1, 3) ~ /Y/ {
  print NR - 1; exit }' "$ZV_CELLS")
[[ -n $k ]] || zv_fail "no road at the left edge between the HUD's rows:"$'\n'"$(cat "$ZV_CELLS")"
kerbs() { zv_count_cells Y 0 "$1" 2 "$2"; }
kerbs "$k" $((k + 1))
upper=$ZV_COUNT
kerbs $((k + 3)) $((k + 4))
lower=$ZV_COUNT
kerbs $((k + 2)) $((k + 2))
inside=$ZV_COUNT
kerbs 0 $((k - 1))
above=$ZV_COUNT
kerbs $((k + 5)) $((k + 5))
below=$ZV_COUNT
zv_count_cells Y 3 "$k" 7 $((k + 4))
next=$ZV_COUNT
if ((upper < 3 || lower < 3 || inside + above + below > 0 || next < 4)); then
  zv_fail "the road does not enter at the left edge (kerb cells above $upper, below $lower, between" \
    "$inside, elsewhere $((above + below)), next tile $next):"$'\n'"$(zv_show_cells 0 $((k - 4)) 20 $((k + 5)))"
fi
zv_note "the road enters at the left edge on row $((k + 2)) of the screen"

zv_key q
zv_seconds 15
zv_expect_exit_between 2.5 "$ZV_SECONDS" 0
zv_log_has_no_errors
zv_note "passed"
