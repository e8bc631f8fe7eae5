#!/usr/bin/env bash
# A whole game as a player plays it, with keys and a real pointer only, and with the sound
# recorded: the title screen; P starts play with the HUD at Health 10, Wave 1, Enemies
# Remaining 3 and Money 200, and the road in view; S, D and A scroll the view over it; 1
# and a press of the left button beside the road build a gun tower for 80; a click on it
# buys a level for 120 ("+1 lvl" beside it) and a second click is refused ("Need: 180"
# below it); the tower fires at the enemies that pass ("Pow!" beside it) and its sound is
# heard, in a recording that was silent until the tower was built; the reticle over the
# tower shows its range ring and next price; a build on the road is refused with its price
# in red and "Not here"; Space pauses (nothing moves, "Paused" shows) and resumes; Q ends
# the game and the program exits with code 0 three seconds later, with no error in its
# log. The HUD's numbers are read by the shapes of their digits, learnt from the HUD as
# play begins.
#
# ZV_UPDATE_DOCS=1 also copies the title and a picture of the game in progress to docs/.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

# 84 x 32 cells: the HUD boxes fall on whole cells, and the road, which enters 40 rows
# down, is in view as play begins and brought to the upper half by scrolling down.
zv_start_xvfb 1260x800
zv_record_sound
zv_start_game "${ZV_SOUND_ENV[@]}"
zv_wait_window 60
zv_wait_log "Started Up!" 60

# take NAME: a screenshot, quietly, read as cells.
take() {
  zv_screenshot "$1" >/dev/null
  zv_cells "$ZV_SHOT"
}

# hold KEY SECONDS: holds a key down for that long.
hold() {
  zv_key_down "$1"
  sleep "$2"
  zv_key_up "$1"
}

# The title screen: its green picture, once the first frames are drawn.
zv_seconds 30
deadline=$((SECONDS + ZV_SECONDS))
while take title && zv_count_cells G 0 0 999 999 && ((ZV_COUNT < 200)); do
  ((SECONDS < deadline)) || zv_fail "no title picture within $ZV_SECONDS s:"$'\n'"$(cat "$ZV_CELLS")"
  sleep 0.5
done
title_shot=$ZV_SHOT

zv_focus
# The pointer stays in the top-left corner, clear of the HUD, until it is needed.
zv_move 0 0
zv_key p
deadline=$((SECONDS + ZV_SECONDS))
until take hud && zv_hud_shows 10 1 3 200; do
  ((SECONDS < deadline)) || zv_fail "the HUD does not show $ZV_HUD_WRONG:"$'\n'"$(cat "$ZV_CELLS")"
  sleep 0.5
done
zv_learn_hud 10 1 3 200
zv_note "the HUD shows Health 10, Wave 1, Enemies Remaining 3 and Money 200"
cols=$ZV_COLS rows=$ZV_ROWS
# Rows 3 to rows - 5 lie between the HUD boxes (the money's stands clear of the last row,
# its top edge on row rows - 4): road cells are looked for there only.
top=3 bottom=$((rows - 5))

# The road's entrance lies at the left edge of the world, the only road in columns 0 to 2,
# where no HUD box reaches: it may stand on any row that shows whole, all but the last.
# entrance_row: sets ENTRANCE to the top row of yellow there, or -1.
whole=$((rows - 2))
entrance_row() {
  ENTRANCE=$(awk -v top=0 -v bottom=$whole 'NR - 1 >= top && NR - 1 <= bottom &&
    substr($0, 1, 3) ~ /Y/ { print NR - 1; exit }' "$ZV_CELLS")
  ENTRANCE=${ENTRANCE:--1}
}

# Play begins with the road in view: the entrance's upper and lower kerbs, 3 rows apart,
# both on rows that show whole.
take begins
begins_shot=$ZV_SHOT
entrance_row
((ENTRANCE >= 0 && ENTRANCE + 3 <= whole)) || zv_fail "play began with the road's entrance at row $ENTRANCE, not between rows 0 and $((whole - 3)):"$'\n'"$(cat "$ZV_CELLS")"
zv_count_cells Y 0 $((ENTRANCE + 3)) 2 $((ENTRANCE + 3))
((ZV_COUNT > 0)) || zv_fail "the entrance's lower kerb is not 3 rows under its upper one"
zv_note "play begins with the road's entrance on row $ENTRANCE of the screen ($begins_shot)"

# S held scrolls down half a cell a pass, until the entrance is in the upper half; where
# play began with it there already, S is not needed.
if ((ENTRANCE > rows / 2 - 4)); then
  zv_key_down s
  deadline=$((SECONDS + ZV_SECONDS))
  while take scroll && entrance_row && ((ENTRANCE < 0 || ENTRANCE > rows / 2 - 4)); do
    if ((SECONDS >= deadline)); then
      zv_key_up s
      zv_fail "holding S did not bring the road's entrance into view within $ZV_SECONDS s"
    fi
  done
  zv_key_up s
  sleep 0.3
  take road
  entrance_row
  ((ENTRANCE >= 0)) || zv_fail "the road's entrance left the view when S was let go"
  zv_note "S scrolled the view down: the road enters at row $ENTRANCE of the screen"
else
  take road
  zv_note "the road's entrance is in the upper half from the start: no need to scroll down"
fi
road_cells=$ZV_TMP/road.cells
cp "$ZV_CELLS" "$road_cells"

# road_shift: compares the road (its yellow cells between the HUD rows) of the last
# picture with the one in road_cells; sets SHIFT to the number of columns that it moved
# left, and MATCH to the share (percent) of the road in the columns that both pictures
# show that this shift puts in place, counted on the side with more road cells there.
road_shift() {
  read -r SHIFT MATCH < <(awk -v top=$top -v bottom=$bottom -v cols="$cols" '
    FNR - 1 < top || FNR - 1 > bottom { next }
    { for (x = 0; x < cols; x++) if (substr($0, x + 1, 1) == "Y") road[FNR == NR, x, FNR] = 1 }
    END {
      best = -1
      for (s = 0; s < cols / 2; s++) {
        before = after = hit = 0
        for (key in road) {
          split(key, k, SUBSEP)
          if (k[1] == 1 && k[2] >= s) before++
          if (k[1] == 0 && k[2] + s < cols) {
            after++
            if ((1, k[2] + s, k[3]) in road) hit++
          }
        }
        n = before > after ? before : after
        if (n > 0 && int(hit * 100 / n) > best) { best = int(hit * 100 / n); shift = s }
      }
      print shift + 0, best
    }' "$road_cells" "$ZV_CELLS")
}

# D held: the view moves right, the road left on the screen; a few columns are enough,
# so that some of the road stays in view.
deadline=$((SECONDS + ZV_SECONDS))
SHIFT=0
while ((SHIFT < 3)); do
  ((SECONDS < deadline)) || zv_fail "holding D moved the road $SHIFT columns in $ZV_SECONDS s"
  hold d 0.15
  take right
  road_shift
  ((MATCH >= 90)) || zv_fail "after D the road is not the same road moved sideways ($MATCH% at best)"
done
zv_note "D moved the road $SHIFT columns left ($MATCH% of its cells in place)"

# A held brings it back: the view stops at the world's left edge, where it started.
deadline=$((SECONDS + ZV_SECONDS))
while :; do
  ((SECONDS < deadline)) || zv_fail "holding A left the road $SHIFT columns off its start"
  hold a 0.6
  take left
  road_shift
  ((SHIFT == 0 && MATCH >= 90)) && break
done
entrance_row
((ENTRANCE >= 0)) || zv_fail "after A the road's entrance is not back at the left edge"
zv_note "A brought the road back to its start ($MATCH% of its cells in place)"

# No tower, no sound: the recording so far holds silence only.
zv_sound_start
silent_to=$(stat -c %s "$ZV_WAV")
zv_sound_bytes "$ZV_SOUND_AT" "$silent_to"
((ZV_LOUD == 0)) || zv_fail "sound was recorded before any tower was built"
zv_note "$((silent_to - ZV_SOUND_AT)) bytes of silence recorded before the tower"

# A free place for the tower, 8 columns from the left edge for its price shown left of the
# reticle. Its words go beside and below it: "+1 lvl" and "Pow!" on
# its row up to 8 cells right, "Need: " 2 rows down from 4 cells left, and the reticle
# waits 3 rows down. That area must be empty, and no enemy may walk over it: enemies walk
# inside road tiles, whose four corners are always drawn, so no road cell may come within
# 2 columns and 3 rows of it (a tile is 5 x 4 cells, drawn half a row off the grid). The
# road must pass within 7 cells, so that the gun (reach 10) sees the enemies on it. The
# place nearest the entrance is taken, so that the enemies come by soon; failing a clear
# place, the one with the fewest road cells too near.
read -r tx ty near < <(awk -v top=$top -v bottom=$bottom -v cols="$cols" -v ey="$ENTRANCE" '
  { line[NR - 1] = $0 }
  END {
    for (y = top; y <= bottom; y++) for (x = 0; x < cols; x++)
      if (substr(line[y], x + 1, 1) == "Y") { rx[n] = x; ry[n] = y; n++ }
    best = -1
    for (y = top + 1; y <= bottom - 4; y++) for (x = 8; x <= cols - 9; x++) {
      free = 1
      for (yy = y - 1; yy <= y + 4 && free; yy++)
        if (substr(line[yy], x - 3, 13) !~ /^\.+$/) free = 0
      if (!free) continue
      nearest = 1e9; tooclose = 0
      for (i = 0; i < n; i++) {
        d = (rx[i] - x) ^ 2 + (ry[i] - y) ^ 2
        if (d < nearest) nearest = d
        dx = x - 4 - rx[i]; if (rx[i] - x - 8 > dx) dx = rx[i] - x - 8
        dy = y - 1 - ry[i]; if (ry[i] - y - 4 > dy) dy = ry[i] - y - 4
        if (dx <= 2 && dy <= 3) tooclose++
      }
      if (nearest > 49) continue
      score = tooclose * 10000 + x ^ 2 + (y - ey) ^ 2
      if (best < 0 || score < best) { best = score; bx = x; by = y; bc = tooclose }
    }
    if (best >= 0) print bx, by, bc
  }' "$ZV_CELLS")
[[ -n ${tx:-} ]] || zv_fail "no free place beside the road:"$'\n'"$(cat "$ZV_CELLS")"
zv_note "the tower goes to cell $tx,$ty ($near road cells near its words)"

# at X Y: the pointer to the top-left corner of cell (X, Y), which the game takes as
# that cell's position.
at() { zv_move $(($1 * 15)) $(($2 * 25)); }

# money_shows VALUE: the money box shows VALUE.
money_shows() { zv_box_shows "| Money $1 |" Y $((cols * 5 / 6)) $((rows - 3)); }
near_tower() { zv_show_cells $((tx - 7)) $((ty - 4)) $((tx + 10)) $((ty + 4)); }

# Gun tower: 1, then the left button pressed on the place and held a moment. It costs 80,
# and only that.
zv_key 1
at "$tx" "$ty"
zv_button_down 1
sleep 0.3
zv_button_up 1
zv_move 0 0
sleep 0.3
take tower
zv_count_cells G $((tx - 1)) $((ty - 1)) $((tx + 1)) $((ty + 1))
((ZV_COUNT >= 8)) || zv_fail "no gun tower at $tx,$ty:"$'\n'"$(near_tower)"
zv_note "a green gun tower stands at $tx,$ty"
if money_shows 0; then
  zv_fail "the press that built the tower also bought it a level for 120: the button's" \
    "press event was handled a pass after its held state had built the tower"
fi
money_shows 120 || zv_fail "the money box does not show 120 after the purchase"

# First upgrade, for 120 of the 120 left (or more, had a reward come first): "+1 lvl" in
# yellow centred 6 cells right of the tower, whose first and last characters lie outside
# the tower's "Pow!" that may be drawn over the middle; the money box shows 0 (or a
# reward's 10 or 15).
at "$tx" "$ty"
zv_click 1
zv_seconds 1
zv_burst upgrade $((ZV_SECONDS * 1000))
seen=
for shot in "${ZV_BURST[@]}"; do
  zv_cells "$shot"
  zv_text_shows + Y $((tx + 3)) "$ty" && zv_text_shows l Y $((tx + 8)) "$ty" && seen=$shot && break
done
[[ -n $seen ]] || zv_fail "no '+1 lvl' beside the tower after a click:"$'\n'"$(near_tower)"
take upgraded
money_shows 0 || money_shows 10 || money_shows 15 ||
  zv_fail "after the upgrade the money box does not show 0:"$'\n'"$(zv_show_cells $((cols * 5 / 6 - 8)) $((rows - 3)) $((cols - 1)) $((rows - 1)))"
zv_note "the first click bought a level: '+1 lvl' shown, 120 paid"

# Second upgrade, 180, refused: "Need: 180", yellow, 2 rows below the tower. A refusal
# costs nothing, so the click is tried again should an enemy have walked over the words.
seen=
for ((try = 1; try <= 3; try++)); do
  [[ -z $seen ]] || break
  zv_click 1
  zv_burst refused $((ZV_SECONDS * 1000))
  for shot in "${ZV_BURST[@]}"; do
    zv_cells "$shot"
    zv_text_shows "Need: 180" Y "$tx" $((ty + 2)) && seen=$shot && break
  done
done
[[ -n $seen ]] || zv_fail "no 'Need: 180' below the tower after a second click:"$'\n'"$(near_tower)"
zv_note "the second click was refused: 'Need: 180' shown below the tower"

# The tower fires when an enemy comes in range: "Pow!" in white, centred 6 cells to its
# right, for three frames of every five. The reticle waits below the words, in the free
# place, as a player's would.
at $((tx + 6)) $((ty + 3))
zv_seconds 60
deadline=$((SECONDS + ZV_SECONDS))
until take firing && zv_text_shows "Pow!" W $((tx + 6)) "$ty"; do
  ((SECONDS < deadline)) || zv_fail "the tower did not fire within $ZV_SECONDS s (no 'Pow!'):"$'\n'"$(cat "$ZV_CELLS")"
done
zv_note "the tower fires: 'Pow!' beside it"

# Its sound is recorded.
zv_seconds 10
deadline=$((SECONDS + ZV_SECONDS))
until zv_sound_bytes "$silent_to" && ((ZV_LOUD > 0)); do
  ((SECONDS < deadline)) || zv_fail "no sound recorded within $ZV_SECONDS s of the first shot"
  sleep 0.5
done
zv_note "the shots are heard: $ZV_LOUD bytes of sound so far"

# Over the tower, with no kind chosen, the reticle shows the tower's reach, a ring of
# white dots 10 cells around it, and in its panel, below or above it, the next level's
# price: "Next level, 180" and what it brings in red, more than the money holds.
at "$tx" "$ty"
sleep 0.3
take ring
ring_shot=$ZV_SHOT
# A dot is too small a glyph for the cells' colours: a lit pixel is looked for in the cell
# 10 across, where one dot always falls, and among the 5 cells 10 up or down (whichever
# row lies between the HUD's), where two do.
ry=$((ty + 10))
((ry <= bottom)) || ry=$((ty - 10))
if ! zv_lit "$ring_shot" $((tx + 10)) "$ty" $((tx + 10)) "$ty" ||
  ! zv_lit "$ring_shot" $((tx - 2)) "$ry" $((tx + 2)) "$ry"; then
  zv_fail "no ring of dots 10 cells around the tower at $tx,$ty ($ring_shot)"
fi
zv_count_cells R 0 $((ty + 2)) $((cols - 1)) $((ty + 9))
below=$ZV_COUNT
# (below the Health box, red too)
zv_count_cells R 0 $((ty - 9 < 3 ? 3 : ty - 9)) $((cols - 1)) $((ty - 2))
((below + ZV_COUNT >= 15)) ||
  zv_fail "no red next level's price by the reticle over the tower:"$'\n'"$(cat "$ZV_CELLS")"
zv_note "over the tower: its range ring and its next price in red ($ring_shot)"

# A build refused for its place: with 1 chosen just under the road's upper kerb, 4 or more
# columns in (for the words to fit), the price beside the reticle is red, and the press
# says "Not here", in yellow 2 rows below.
entrance_row
((ENTRANCE >= 0)) || zv_fail "the road's entrance is not in view for a build on it"
ey=$((ENTRANCE + 1))
ex=$(awk -v row="$ENTRANCE" 'NR - 1 == row { for (x = 4; x < length($0) - 10; x++)
  if (substr($0, x + 1, 1) == "Y") { print x; exit } }' "$ZV_CELLS")
[[ -n $ex ]] || zv_fail "no road 4 columns in on row $ENTRANCE:"$'\n'"$(cat "$ZV_CELLS")"
zv_key 1
at "$ex" "$ey"
sleep 0.3
take refusing
zv_count_cells R $((ex + 2)) "$ey" $((ex + 4)) "$ey"
((ZV_COUNT == 3)) || zv_fail "the price beside the reticle on the road is not red:"$'\n'"$(zv_show_cells 0 $((ey - 2)) 20 $((ey + 3)))"
zv_button_down 1
sleep 0.2
zv_button_up 1
zv_seconds 1
zv_burst refused-build $((ZV_SECONDS * 1000))
seen=
for shot in "${ZV_BURST[@]}"; do
  zv_cells "$shot"
  zv_text_shows "Not here" Y "$ex" $((ey + 2)) && seen=$shot && break
done
[[ -n $seen ]] || zv_fail "no 'Not here' under the reticle after a press on the road:"$'\n'"$(zv_show_cells 0 $((ey - 2)) 20 $((ey + 3)))"
zv_key Escape
zv_note "a build on the road was refused: its price red, 'Not here' shown ($seen)"

# Space pauses: "Paused" in white in the middle of the screen, and nothing moves, the
# enemies and the HUD included, until Space again. A tower's "Pow!" shown as the pause
# came stays over the middle while paused, so the pause is tried again after a resume.
zv_move 0 0
for ((try = 1; ; try++)); do
  zv_key space
  sleep 0.5
  take paused
  zv_text_shows "Paused" W $((cols / 2)) $((rows / 2)) && break
  ((try < 3)) || zv_fail "no 'Paused' in the middle of the screen:"$'\n'"$(cat "$ZV_CELLS")"
  zv_key space
  sleep 0.7
done
paused_cells=$ZV_TMP/paused.cells
cp "$ZV_CELLS" "$paused_cells"
sleep 1.5
take still-paused
cmp -s "$paused_cells" "$ZV_CELLS" || zv_fail "the screen changed while paused:"$'\n'"$(diff "$paused_cells" "$ZV_CELLS")"
zv_key space
sleep 0.5
take resumed
zv_text_shows "Paused" W $((cols / 2)) $((rows / 2)) && zv_fail "'Paused' still shows after a second Space"
zv_note "Space paused the game (nothing moved for 1.5 s) and resumed it"

zv_key q
zv_seconds 15
zv_expect_exit_between 2.5 "$ZV_SECONDS" 0

zv_sound_bytes "$ZV_SOUND_AT" "$silent_to"
((ZV_LOUD == 0)) || zv_fail "the finished recording has sound before the tower was built"
zv_log_has "Started Up!"
zv_log_has_no_errors

if [[ ${ZV_UPDATE_DOCS:-0} == 1 ]]; then
  docs=$(cd "$(dirname "$0")/../.." && pwd)/docs
  mkdir -p "$docs"
  cp "$title_shot" "$docs/title.png"
  cp "$ring_shot" "$docs/playing.png"
  zv_note "copied the title and the game in progress to $docs"
fi
zv_note "passed"
