#!/usr/bin/env bash
# The title picture tells a new player how to play: the three towers with their keys and
# prices, building, upgrading, clearing the choice, scrolling, finding the road, pausing,
# double speed, playing and quitting. On a
# 960 x 600 screen (64 x 24 cells) every line of it lies whole on the screen, in green, in
# the cells the sprite file gives it; on a 3840 x 2160 screen at --cell-scale 2, whose
# 128 x 43 cells are those of a 1920 x 1080 screen twice the size, the same picture is
# drawn in the middle, all of it on the screen, and in play the reticle follows the
# pointer into those cells. Screenshots of each are kept.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

# What the title must say, each line as the sprite file draws it between its borders.
CONTROLS=(
  "1  gun  80       2  rocket  150      3  beam  200"
  "1, 2, 3            choose a tower (its price above)"
  "left click         build it on a free place"
  "click a tower      upgrade it (no tower chosen)"
  "Esc, right click   clear the choice"
  "A, D, W, S, C, M   scroll, C to the road, M the map"
  "P - play   Space - pause   F - double speed   Q - quit"
)

# start_title SIZE: the game on a fresh X server of that size, until its title is drawn.
start_title() {
  zv_start_xvfb "$1"
  zv_start_game
  zv_wait_window 60
  zv_wait_log "Started Up!" 60
  zv_seconds 30
  local deadline=$((SECONDS + ZV_SECONDS))
  until zv_screenshot "title-$1" && zv_cells "$ZV_SHOT" && zv_count_cells G 0 0 999 999 &&
    ((ZV_COUNT >= 500)); do
    ((SECONDS < deadline)) || zv_fail "no title picture within $ZV_SECONDS s"
    sleep 0.5
  done
}

# end_game: Q on the title ends the program with code 0.
end_game() {
  zv_focus
  zv_key q
  zv_seconds 20
  zv_expect_exit "$ZV_SECONDS" 0
  # Under Wine the wineserver keeps the first screen's size: it goes with its X server.
  zv__wine_stop
  kill -TERM "$ZV_XVFB_PID" 2>/dev/null || true
  wait "$ZV_XVFB_PID" 2>/dev/null || true
  ZV_XVFB_PID=
}

# The first frame of the title sprite, one line per row.
mapfile -t FRAME < <(awk 'NR == 3 { h = $2 } NR > 4 && NR <= 4 + h' "$(dirname "$ZV_BINARY")/sprites/gamestart-spr.txt")
[[ ${#FRAME[@]} -gt 0 ]] || zv_fail "could not read the title sprite"
height=${#FRAME[@]} width=${#FRAME[0]}

start_title 960x600
# Centred on cell (32, 12), an odd-sized picture covers whole cells from its top-left one.
top=$((12 - (height - 1) / 2))
for line in "${CONTROLS[@]}"; do
  row=-1
  for ((r = 0; r < height; r++)); do
    [[ ${FRAME[r]} == *"$line"* ]] && row=$r
  done
  ((row >= 0)) || zv_fail "the title sprite does not say '$line'"
  ((top + row < ZV_ROWS - 1)) || zv_fail "'$line' would be drawn on row $((top + row)), cut off by the bottom of the screen"
  zv_text_shows "${FRAME[row]}" G 32 $((top + row)) ||
    zv_fail "row $((top + row)) does not show '$line' in green:"$'\n'"$(zv_show_cells 0 $((top + row)) 63 $((top + row)))"
done
zv_count_cells G 0 0 1 23
left=$ZV_COUNT
zv_count_cells G 63 0 63 23
((left + ZV_COUNT == 0)) || zv_fail "the title picture runs into the screen's edge columns"
zv_note "every line of the controls shows whole at 960 x 600"
end_game

ZV_GAME_ARGS=(--cell-scale 2) ZV_CELL_SCALE=2
start_title 3840x2160
zv_log_has "INFO  DisplayManager::startUp(): 128 x 43 cells of 30.00 x 50.23 pixels"
# 128 x 43 cells, the picture centred on (64, 21.5): nothing of it is cut off by an edge.
zv_count_cells G 0 0 $((64 - width / 2 - 1)) 42
outside=$ZV_COUNT
zv_count_cells G $((64 + width / 2 + 1)) 0 127 42
((outside + ZV_COUNT == 0)) || zv_fail "green cells outside the title picture at 3840 x 2160"
zv_count_cells G 0 0 127 $((21 - height / 2 - 1))
outside=$ZV_COUNT
zv_count_cells G 0 $((22 + height / 2 + 1)) 127 42
((outside + ZV_COUNT == 0)) || zv_fail "green cells above or below the title picture at 3840 x 2160"
zv_lit "$ZV_SHOT" $((64 - width / 2)) $((21 - height / 2)) $((64 + width / 2)) $((22 + height / 2)) ||
  zv_fail "nothing drawn where the title picture belongs at 3840 x 2160"
zv_note "the whole title picture shows at 3840 x 2160 in cells of twice the size"

# reticle_at X Y: the pointer on the top-left corner of cell (X, Y) of 30 x 2160/43
# pixels, and the red reticle's four arms around that cell.
reticle_at() {
  zv_move $(($1 * 30)) $((($2 * 2160 + 42) / 43))
  sleep 1
  zv_screenshot "reticle-$1-$2" >/dev/null
  zv_cells "$ZV_SHOT"
  zv_count_cells R $(($1 - 1)) $(($2 - 1)) $(($1 + 1)) $(($2 + 1))
  ((ZV_COUNT >= 4)) ||
    zv_fail "no reticle around cell $1,$2:"$'\n'"$(zv_show_cells $(($1 - 3)) $(($2 - 3)) $(($1 + 3)) $(($2 + 3)))"
}
zv_key p
reticle_at 40 30
reticle_at 100 12
zv_count_cells R 39 29 41 31
((ZV_COUNT < 4)) || zv_fail "the reticle stayed at cell 40,30"
zv_note "the reticle follows the pointer in cells of 30 x 50.23 pixels"
end_game
zv_note "passed"
