#!/usr/bin/env bash
# The installed game as a player starts it: the launcher, from a directory that has
# nothing to do with the game, with a fresh HOME and XDG_STATE_HOME, under Xvfb. The
# window opens on the title screen, P shows the playing field (the HUD boxes and the
# kerbs of the road's entrance at the left edge), Q ends the game with
# exit code 0, and zorvan.log is in $XDG_STATE_HOME/zorvan and nowhere else. Then the
# player puts a title picture of their own, in red, in place of its link there: the
# next start shows it.
#
#   installed_game.sh --build BUILD-DIR   installs the build with DESTDIR first
#   installed_game.sh LAUNCHER...         an installed launcher (the command and its
#                                         words, as a desktop entry's Exec gives them)
#
# Screenshots go to $ZV_SHOTS_DIR: by default BUILD-DIR/shots, or zorvan-shots in TMPDIR.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/lib/window.bash
source "$here/../window/lib/window.bash"
# shellcheck source=tests/install/lib/install.bash
source "$here/lib/install.bash"

if [[ ${1:-} == --build ]]; then
  [[ $# -eq 2 && -x $2/run/zorvan ]] || zv_fail "usage: $0 --build BUILD-DIR (a built build)"
  build=$(cd "$2" && pwd)
  # The window helpers learn about the game (a sanitizer build, say) from the binary.
  zv_init "$build/run/zorvan"
  root=$ZV_TMP/root
  zv_install "$build" "$root" /opt/zorvan
  command=("$ZV_LAUNCHER")
  searched=("$root")
else
  (($# > 0)) || zv_fail "usage: $0 --build BUILD-DIR | LAUNCHER..."
  export ZV_SHOTS_DIR=${ZV_SHOTS_DIR:-${TMPDIR:-/tmp}/zorvan-shots}
  zv_init "$(command -v "$1")"
  command=("$@")
  # The installed tree: the launcher's prefix.
  searched=("$(dirname "$(dirname "$(readlink -f "$ZV_BINARY")")")")
fi
zv_note "the launcher: ${command[*]}"

home=$ZV_TMP/home state=$ZV_TMP/state elsewhere=$ZV_TMP/elsewhere
mkdir -p "$home" "$state" "$elsewhere"
ZV_RUN=$state/zorvan

# The launcher's output is shown when the test fails.
output=$ZV_TMP/launcher.out
on_exit() {
  local status=$?
  set +e
  if ((status != 0)) && [[ -s $output ]]; then
    zv_note "the launcher's standard output and error:" >&2
    tail -n 40 "$output" >&2
  fi
  # zv_cleanup takes the test's exit code from $?.
  (exit "$status")
  zv_cleanup
}
trap on_exit EXIT

# start: starts the launcher as the menu would, from the unrelated directory, and waits
# for its window and its log's "Started Up!".
start() {
  (cd "$elsewhere" && exec env "HOME=$home" "XDG_STATE_HOME=$state" "${command[@]}") \
    >"$output" 2>&1 </dev/null &
  ZV_GAME_PID=$!
  zv_note "launcher started (pid $ZV_GAME_PID) in $elsewhere"
  zv_wait_window 60
  zv_wait_log "Started Up!" 60
}

# title_in LETTER: waits until the title picture is drawn, in that colour only, from its
# first row (the first with 20 cells of it) down; the enemy kinds' table stands above it.
title_in() {
  zv_seconds 30
  local deadline=$((SECONDS + ZV_SECONDS))
  until zv_screenshot "title-$1" >/dev/null && zv_cells "$ZV_SHOT" &&
    zv_count_cells "$1" 0 0 999 999 && ((ZV_COUNT >= 200)); do
    ((SECONDS < deadline)) || zv_fail "no title picture in $1 within $ZV_SECONDS s:"$'\n'"$(cat "$ZV_CELLS")"
    sleep 0.5
  done
  local top
  top=$(awk -v letter="$1" 'gsub(letter, "&") >= 20 { print NR - 1; exit }' "$ZV_CELLS")
  zv_count_cells "${letters/$1/}" 0 "$top" 999 999
  ((ZV_COUNT == 0)) || zv_fail "the title picture has $ZV_COUNT cells in colours other than $1"
}
letters=RGYBMCW

# 72 x 44 cells: play begins with the road's entrance on the screen, between the HUD's
# rows.
zv_start_xvfb 1080x1100
start
# The title picture, green, once the first frames are drawn: the sprites were found.
title_in G
zv_note "the title picture is up"

zv_focus
zv_move 0 0
zv_key p
deadline=$((SECONDS + ZV_SECONDS))
until zv_screenshot playing >/dev/null && zv_cells "$ZV_SHOT" && zv_hud_shows 10 1 3 200 &&
  zv_count_cells Y 0 3 2 $((ZV_ROWS - 4)) && ((ZV_COUNT >= 6)); do
  ((SECONDS < deadline)) || zv_fail "no playing field (HUD ${ZV_HUD_WRONG:-shown}, $ZV_COUNT road cells at the entrance) within $ZV_SECONDS s:"$'\n'"$(cat "$ZV_CELLS")"
  sleep 0.5
done
zv_note "P shows the playing field: the HUD and the road's entrance ($ZV_SHOT)"

zv_key q
zv_seconds 15
zv_expect_exit "$ZV_SECONDS" 0
zv_log_has "Started Up!"
zv_log_has_no_errors

logs=$(find "$ZV_TMP" "${searched[@]}" -name zorvan.log 2>/dev/null | sort)
[[ $logs == "$ZV_RUN/zorvan.log" ]] ||
  zv_fail "zorvan.log should be in $ZV_RUN only; found:"$'\n'"$logs"
zv_note "zorvan.log is in $ZV_RUN and nowhere else"

# The player's own title picture, in red, in place of its link.
title=$ZV_RUN/sprites/gamestart-spr.txt
[[ -L $title ]] || zv_fail "$title is not a link to the installed sprite"
sed 's/^color green$/color red/' "$title" >"$ZV_TMP/red-title"
rm "$title"
mv "$ZV_TMP/red-title" "$title"
start
title_in R
zv_note "the next start shows the player's own title picture, in red"
zv_focus
zv_key q
zv_expect_exit "$ZV_SECONDS" 0
zv_note "passed"
