#!/usr/bin/env bash
# The game opens one borderless window the size of the screen at its top-left corner,
# logs its start-up without errors, draws the title screen (the title sprite in green,
# centred on the screen's middle cell, and nothing else), and ends with exit code 0 a few
# seconds after Q is pressed on the title screen.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

zv_start_xvfb 960x600
zv_start_game
zv_wait_window 60
zv_window_geometry
[[ "$ZV_WIN_W"x"$ZV_WIN_H" == 960x600 ]] || zv_fail "window is ${ZV_WIN_W}x${ZV_WIN_H}, expected 960x600"
[[ "$ZV_WIN_X,$ZV_WIN_Y" == 0,0 ]] || zv_fail "window is at $ZV_WIN_X,$ZV_WIN_Y, expected 0,0"

zv_wait_log "Started Up!" 60
zv_log_has "INFO  DisplayManger::DisplayManger(): Window size: 960, 600"

# title_shown: the last zv_cells picture is one frame of the title sprite, each of its
# characters a green cell and each blank an empty one, centred on cell (32, 12) of the
# 64 x 24: its 61 x 21 cells from cell (2, 2) on. Every other cell is empty.
title_shown() {
  awk -v left=2 -v top=2 '
    FNR == NR {
      if (FNR == 2) width = $2
      if (FNR == 3) height = $2
      if (FNR <= 4) next
      if ($0 == "end") { frames++; line = 0; next }
      want[frames, line++] = $0
      next
    }
    { row[FNR - 1] = $0 }
    END {
      for (y = 0; y < 24; y++) {
        cells = row[y]
        if (y < top || y >= top + height) { outside = outside cells; continue }
        outside = outside substr(cells, 1, left) substr(cells, left + width + 1)
        shown[y - top] = substr(cells, left + 1, width)
      }
      if (outside !~ /^\.*$/) exit 1
      for (f = 0; f < frames; f++) {
        same = 1
        for (y = 0; y < height && same; y++) {
          cells = sprintf("%-" width "s", want[f, y])
          gsub(/ /, ".", cells)
          gsub(/[^.]/, "G", cells)
          same = shown[y] == cells
        }
        if (same) exit 0
      }
      exit 1
    }' "$(dirname "$ZV_BINARY")/sprites/gamestart-spr.txt" "$ZV_CELLS"
}

# The first frames may still be blank: wait until the title screen shows.
deadline=$((SECONDS + 30))
until zv_screenshot title && zv_cells "$ZV_SHOT" && title_shown; do
  ((SECONDS < deadline)) || zv_fail "the screen did not show the title picture within 30 s:"$'\n'"$(cat "$ZV_CELLS")"
  sleep 1
done
zv_note "the title picture shows whole, in green, in the middle of the screen"

zv_focus
zv_key q
zv_expect_exit 15 0
zv_log_has_no_errors
zv_note "passed"
