# shellcheck shell=bash
# shellcheck disable=SC2034  # results are set here and read by the test scripts
# Helpers for the real-window tests: the built game in its own X server (Xvfb), driven
# with xdotool, checked through its log and screenshots.
#
# A test script sources this file, calls zv_init with the path of the zorvan binary and
# then uses the zv_* functions below. Every function that fails ends the test with a
# message; on exit the game and the X server are stopped and the scratch directory is
# removed (ZV_KEEP_TMP=1 keeps it). On failure the end of the game's log and output is
# printed, so that CTest shows it.
#
# Results come back in variables, never on standard output, so that no helper has to run
# in a subshell:
#   ZV_RUN         the game's own copy of the run directory (its zorvan.log is here)
#   ZV_GAME_PID    the running game
#   ZV_GAME_STATUS the game's exit code, once zv_wait_exit has seen it end
#   ZV_WINDOW      the game window's id
#   ZV_WIN_X, ZV_WIN_Y, ZV_WIN_W, ZV_WIN_H  its geometry (zv_window_geometry)
#   ZV_SHOT        the file of the last screenshot
#   ZV_PIXEL       the colour of the last pixel read, as #RRGGBB
#   ZV_COLOURS     the number of colours in the last picture counted
#   ZV_BURST       the files of the last burst of screenshots (zv_burst)
#   ZV_SECONDS     a time allowed, scaled for slower builds (zv_seconds)
#   ZV_CELLS, ZV_COLS, ZV_ROWS  the last screenshot read as cells (zv_cells)
#   ZV_COUNT       the number of cells counted (zv_count_cells)
#   ZV_LIT_FILE    the first screenshot with a glyph in the cells asked for (zv_lit_in)
#   ZV_HUD_WRONG   the HUD box not shown as expected (zv_hud_shows)
#   ZV_WAV, ZV_SOUND_AT, ZV_LOUD  the sound recording, where its samples start, and the
#                  number of bytes of sound found in it (zv_record_sound and after)

set -euo pipefail

ZV_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine.bash
source "$ZV_LIB_DIR/wine.bash"
ZV_TEST_NAME=$(basename "$0" .sh)

ZV_PIXEL=
ZV_COLOURS=
ZV_WIN_X='' ZV_WIN_Y='' ZV_WIN_W='' ZV_WIN_H=''
ZV_TMP=
ZV_RUN=
ZV_GAME_PID=
ZV_GAME_STATUS=
ZV_XVFB_PID=
ZV_WINDOW=
ZV_SHOT=
ZV_WM_DELETE=
ZV_PRELOAD='unset'
# The game's command-line arguments, for the next zv_start_game.
ZV_GAME_ARGS=()
# The game's --cell-scale, a whole number: zv_screenshot shrinks its pictures by it, so
# that their cells read as cells of the default size.
ZV_CELL_SCALE=1

zv_note() { printf '%s: %s\n' "$ZV_TEST_NAME" "$*"; }

zv_fail() {
  printf '%s: FAIL: %s\n' "$ZV_TEST_NAME" "$*" >&2
  exit 1
}

# zv_init BINARY: checks the tools and the staged run directory, makes the scratch
# directory and decides where screenshots go.
zv_init() {
  [[ $# -eq 1 ]] || zv_fail "usage: $0 PATH-OF-ZORVAN-BINARY"
  local binary=$1
  [[ -x $binary ]] || zv_fail "no executable game at '$binary' (build the zorvan target first)"
  ZV_BINARY=$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")
  ZV_RUN_SOURCE=$(dirname "$ZV_BINARY")
  ZV_GAME_NAME=$(basename "$ZV_BINARY")
  zv__wine_init

  # Without a sound card OpenAL cannot make sound buffers; its null driver can.
  export ALSOFT_DRIVERS=null

  # build/<preset>/run/zorvan keeps its screenshots in build/<preset>/shots.
  ZV_SHOTS=${ZV_SHOTS_DIR:-$(dirname "$ZV_RUN_SOURCE")/shots}
  mkdir -p "$ZV_SHOTS"

  ZV_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zorvan-$ZV_TEST_NAME.XXXXXX")
  trap zv_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

# Stops whatever is still running, reports on failure and removes the scratch directory.
zv_cleanup() {
  local status=$?
  trap - EXIT
  set +e
  if [[ -n $ZV_GAME_PID ]] && kill -0 "$ZV_GAME_PID" 2>/dev/null; then
    kill -TERM "$ZV_GAME_PID" 2>/dev/null
    zv__wait_gone "$ZV_GAME_PID" 3 || kill -KILL "$ZV_GAME_PID" 2>/dev/null
    wait "$ZV_GAME_PID" 2>/dev/null
  fi
  zv__wine_stop
  if [[ $status -ne 0 && -n $ZV_RUN ]]; then
    if [[ -f $ZV_RUN/zorvan.log ]]; then
      printf '%s: last lines of %s:\n' "$ZV_TEST_NAME" "$ZV_RUN/zorvan.log" >&2
      tail -n 60 "$ZV_RUN/zorvan.log" >&2
    fi
    if [[ -s $ZV_RUN/game.out ]]; then
      printf '%s: last lines of the game'\''s standard output and error:\n' "$ZV_TEST_NAME" >&2
      tail -n 60 "$ZV_RUN/game.out" >&2
    fi
  fi
  if [[ -n $ZV_XVFB_PID ]] && kill -0 "$ZV_XVFB_PID" 2>/dev/null; then
    kill -TERM "$ZV_XVFB_PID" 2>/dev/null
    zv__wait_gone "$ZV_XVFB_PID" 3 || kill -KILL "$ZV_XVFB_PID" 2>/dev/null
    wait "$ZV_XVFB_PID" 2>/dev/null
  fi
  if [[ -n $ZV_TMP && -d $ZV_TMP ]]; then
    if [[ ${ZV_KEEP_TMP:-0} == 1 ]]; then
      printf '%s: kept %s\n' "$ZV_TEST_NAME" "$ZV_TMP" >&2
    else
      rm -rf "$ZV_TMP"
    fi
  fi
  exit "$status"
}

# zv__need TOOL...: fails when a tool is missing.
zv__need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || zv_fail "missing tool '$tool' (./test.sh installs it)"
  done
}

# True while PID is a live process (a zombie counts as ended).
zv__alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [[ ${stat:0:1} != Z ]]
}

# zv__wait_gone PID SECONDS: true once PID has ended, false when time ran out.
zv__wait_gone() {
  local deadline=$((SECONDS + $2))
  while zv__alive "$1"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# zv_start_xvfb [WIDTHxHEIGHT [DEPTH [XVFB-OPTION...]]]: a fresh X server on a free
# display, 24 bits deep unless told otherwise; exports DISPLAY.
zv_start_xvfb() {
  local size=${1:-960x600} depth=${2:-24}
  shift $(($# < 2 ? $# : 2))
  [[ $size =~ ^[0-9]+x[0-9]+$ ]] || zv_fail "screen size '$size' is not WIDTHxHEIGHT"
  zv__need Xvfb xdotool
  local numberfile=$ZV_TMP/xvfb.display
  : >"$numberfile"
  # -displayfd picks a free display number and writes it once the server takes clients.
  Xvfb -displayfd 3 -screen 0 "${size}x${depth}" -nolisten tcp -noreset "$@" \
    3>"$numberfile" >"$ZV_TMP/xvfb.log" 2>&1 &
  ZV_XVFB_PID=$!
  local deadline=$((SECONDS + 20)) number=
  while :; do
    number=$(tr -dc '0-9' <"$numberfile")
    [[ -n $number && $(wc -l <"$numberfile") -ge 1 ]] && break
    if ! zv__alive "$ZV_XVFB_PID"; then
      cat "$ZV_TMP/xvfb.log" >&2
      zv_fail "Xvfb ended before it took clients"
    fi
    ((SECONDS < deadline)) || zv_fail "Xvfb did not start within 20 s"
    sleep 0.1
  done
  export DISPLAY=:$number
  unset XAUTHORITY
  zv_note "Xvfb on $DISPLAY with a ${size}x${depth} screen${*:+ ($*)}"
}

# zv_stop_xvfb: stops the X server that zv_start_xvfb started, and Wine's processes that
# knew it: a wineserver left running tells the next game the old screen's size.
zv_stop_xvfb() {
  [[ -n $ZV_XVFB_PID ]] || return 0
  zv__wine_stop
  kill -TERM "$ZV_XVFB_PID" 2>/dev/null || true
  zv__wait_gone "$ZV_XVFB_PID" 3 || kill -KILL "$ZV_XVFB_PID" 2>/dev/null || true
  wait "$ZV_XVFB_PID" 2>/dev/null || true
  ZV_XVFB_PID=
}

# zv_make_run_copy: the game's own copy of the staged run directory, so that each test
# has its own zorvan.log.
zv_make_run_copy() {
  ZV_RUN=$ZV_TMP/run
  mkdir -p "$ZV_RUN"
  local item
  local items=("$ZV_GAME_NAME" sprites sounds zv-font.ttf)
  [[ -z $ZV_WINE ]] || items+=(openal32.dll)
  for item in "${items[@]}"; do
    [[ -e $ZV_RUN_SOURCE/$item ]] || zv_fail "run directory $ZV_RUN_SOURCE lacks $item"
    cp -R "$ZV_RUN_SOURCE/$item" "$ZV_RUN/"
  done
}

# An AddressSanitizer or ThreadSanitizer build of the game (linked with libasan or
# libtsan) runs with lib/keep-modules.c preloaded after the sanitizer's runtime, so that
# the OpenGL driver is not unloaded before LeakSanitizer looks (see that file), nor while
# ThreadSanitizer's suppressions still name it. Sets ZV_PRELOAD to the LD_PRELOAD value,
# or empty.
zv__sanitizer_preload() {
  [[ $ZV_PRELOAD == unset ]] || return 0
  ZV_PRELOAD=
  [[ -z $ZV_WINE ]] || return 0
  local runtime
  runtime=$(ldd "$ZV_BINARY" 2>/dev/null | awk '$1 ~ /^lib[at]san\.so/ { print $3; exit }')
  [[ -n $runtime ]] || return 0
  zv__need cc
  cc -shared -fPIC -O1 -o "$ZV_TMP/keep-modules.so" "$ZV_LIB_DIR/keep-modules.c" ||
    zv_fail "could not build keep-modules.so"
  ZV_PRELOAD="$runtime $ZV_TMP/keep-modules.so"
  zv_note "sanitizer build: the OpenGL driver stays loaded until exit"
}

# zv_start_game [NAME=VALUE...]: starts the game in its run copy (made if there is none
# yet) with these extra environment settings (env options such as -u DISPLAY first); its
# output goes to $ZV_RUN/game.out.
# shellcheck disable=SC2120  # the settings are optional
zv_start_game() {
  [[ -n $ZV_RUN ]] || zv_make_run_copy
  [[ -z $ZV_GAME_PID ]] || zv_fail "the game was started twice"
  zv__sanitizer_preload
  local preload=()
  [[ -z $ZV_PRELOAD ]] || preload=("LD_PRELOAD=$ZV_PRELOAD")
  (cd "$ZV_RUN" && exec env "$@" "${preload[@]}" "${ZV_LAUNCHER[@]}" "./$ZV_GAME_NAME" "${ZV_GAME_ARGS[@]}") >"$ZV_RUN/game.out" 2>&1 </dev/null &
  ZV_GAME_PID=$!
  ZV_GAME_STATUS=
  zv_note "game started (pid $ZV_GAME_PID) in $ZV_RUN"
}

# zv_wait_exit SECONDS: waits for the game to end and sets ZV_GAME_STATUS; fails when it
# is still running after that time.
zv_wait_exit() {
  local limit=$1
  [[ -n $ZV_GAME_PID ]] || zv_fail "no game to wait for"
  zv__wait_gone "$ZV_GAME_PID" "$limit" || zv_fail "the game did not exit within $limit s"
  local status=0
  wait "$ZV_GAME_PID" || status=$?
  ZV_GAME_PID=
  ZV_GAME_STATUS=$status
  zv_note "game exited with code $status"
}

# zv_expect_exit SECONDS CODE: the game ends within that time with that exit code.
zv_expect_exit() {
  zv_wait_exit "$1"
  [[ $ZV_GAME_STATUS == "$2" ]] || zv_fail "exit code $ZV_GAME_STATUS, expected $2"
}

# Fails when the game has ended although the test expects it to run.
zv__expect_running() {
  if ! zv__alive "$ZV_GAME_PID"; then
    local status=0
    wait "$ZV_GAME_PID" || status=$?
    ZV_GAME_PID=
    zv_fail "the game ended early with exit code $status ($1)"
  fi
}

# zv_wait_window [SECONDS]: waits until the game maps a window titled exactly "Zorvan"
# and sets ZV_WINDOW.
zv_wait_window() {
  local limit=${1:-30} ids
  local deadline=$((SECONDS + limit))
  while :; do
    zv__expect_running "while waiting for its window"
    if ids=$(xdotool search --onlyvisible --name '^Zorvan$' 2>/dev/null) && [[ -n $ids ]]; then
      ZV_WINDOW=$(head -n 1 <<<"$ids")
      [[ $(wc -l <<<"$ids") -eq 1 ]] || zv_fail "more than one window titled Zorvan: $ids"
      zv_note "window $ZV_WINDOW is up"
      return 0
    fi
    ((SECONDS < deadline)) || zv_fail "no window titled Zorvan within $limit s"
    sleep 0.2
  done
}

# zv_window_geometry: sets ZV_WIN_X, ZV_WIN_Y, ZV_WIN_W and ZV_WIN_H (pixels; with no
# window manager the position is where the game put the window on the root).
zv_window_geometry() {
  local line key value
  ZV_WIN_X='' ZV_WIN_Y='' ZV_WIN_W='' ZV_WIN_H=''
  while IFS='=' read -r key value; do
    case $key in
      X) ZV_WIN_X=$value ;;
      Y) ZV_WIN_Y=$value ;;
      WIDTH) ZV_WIN_W=$value ;;
      HEIGHT) ZV_WIN_H=$value ;;
    esac
  done < <(xdotool getwindowgeometry --shell "$ZV_WINDOW")
  [[ -n $ZV_WIN_W && -n $ZV_WIN_H ]] || zv_fail "could not read the geometry of window $ZV_WINDOW"
  line="${ZV_WIN_W}x${ZV_WIN_H} at ${ZV_WIN_X},${ZV_WIN_Y}"
  zv_note "window geometry $line"
}

# zv_focus: gives the game window the keyboard focus. There is no window manager, so
# windowactivate (which asks one) cannot work; windowfocus sets the X input focus itself.
zv_focus() {
  zv__expect_running "before focusing its window"
  timeout 10 xdotool windowfocus --sync "$ZV_WINDOW" || zv_fail "could not focus window $ZV_WINDOW"
}

# Keys and the pointer go through the XTEST extension, as real input does, so that the
# game sees them both as events and in the held-key and held-button state.
# zv_key KEY...: presses and releases each key in turn (xdotool key names: p, q, 1, Escape).
zv_key() {
  zv__expect_running "before keys $*"
  xdotool key --delay 60 "$@"
}

# zv_key_down KEY / zv_key_up KEY: holds a key down, lets it go.
zv_key_down() { zv__expect_running "before holding $1"; xdotool keydown "$1"; }
zv_key_up() { xdotool keyup "$1"; }

# zv_move X Y: puts the pointer at pixel (X, Y) of the screen.
zv_move() { xdotool mousemove --sync "$1" "$2"; }

# zv_click [BUTTON]: presses and releases a mouse button (1 left, 2 middle, 3 right).
zv_click() { zv__expect_running "before a click"; xdotool click "${1:-1}"; }

# zv_button_down [BUTTON] / zv_button_up [BUTTON]: holds a mouse button, lets it go.
zv_button_down() { zv__expect_running "before holding a button"; xdotool mousedown "${1:-1}"; }
zv_button_up() { xdotool mouseup "${1:-1}"; }

# zv_close_window: asks the game window to close as a window manager would, with a
# WM_DELETE_WINDOW client message (SFML's sf::Event::Closed). xdotool's windowclose and
# windowkill destroy the window or kill the client instead, so a small Xlib program of
# this library sends the message; it is compiled on first use.
zv_close_window() {
  if [[ -z $ZV_WM_DELETE ]]; then
    zv__need cc
    ZV_WM_DELETE=$ZV_TMP/wm-delete
    cc -std=c99 -O1 -o "$ZV_WM_DELETE" "$ZV_LIB_DIR/wm-delete.c" -lX11 ||
      zv_fail "could not build the WM_DELETE_WINDOW sender (needs cc and libx11-dev)"
  fi
  zv__expect_running "before its window was closed"
  "$ZV_WM_DELETE" "$ZV_WINDOW" || zv_fail "could not ask window $ZV_WINDOW to close"
  zv_note "asked window $ZV_WINDOW to close"
}

# zv_screenshot NAME: saves the whole screen as $ZV_SHOTS/<test>-NAME.png; sets ZV_SHOT
# to it, or with a cell scale to <test>-NAME-cells.png, the picture shrunk by the scale.
zv_screenshot() {
  zv__need import
  ZV_SHOT=$ZV_SHOTS/$ZV_TEST_NAME-$1.png
  import -window root "$ZV_SHOT" || zv_fail "could not take screenshot $ZV_SHOT"
  zv_note "screenshot $ZV_SHOT"
  ((ZV_CELL_SCALE > 1)) || return 0
  local whole=$ZV_SHOT
  ZV_SHOT=${whole%.png}-cells.png
  convert "$whole" -scale "$((100 / ZV_CELL_SCALE))%" "$ZV_SHOT" ||
    zv_fail "could not shrink $whole by $ZV_CELL_SCALE"
}

# zv_pixel FILE X Y: sets ZV_PIXEL to the colour of pixel (X, Y) of a picture, as #RRGGBB.
zv_pixel() {
  local text
  zv__need convert
  text=$(convert "$1" -crop "1x1+$2+$3" +repage -depth 8 -alpha off txt:- 2>/dev/null) ||
    zv_fail "could not read pixel $2,$3 of $1"
  [[ $text =~ \#([0-9A-Fa-f]{6}) ]] || zv_fail "no colour for pixel $2,$3 of $1"
  ZV_PIXEL="#${BASH_REMATCH[1]^^}"
}

# zv_colour_count FILE: sets ZV_COLOURS to the number of distinct colours in a picture.
zv_colour_count() {
  zv__need convert
  ZV_COLOURS=$(convert "$1" -format '%k' info:) || zv_fail "could not count the colours of $1"
}

# The log's messages: every line of zorvan.log without its "hh:mm:ss: " time stamp, and
# without the carriage return that ends each line written on Windows.
zv_log_messages() {
  [[ -f $ZV_RUN/zorvan.log ]] || zv_fail "the game wrote no $ZV_RUN/zorvan.log"
  sed -E 's/\r$//; s/^[0-9]{2}:[0-9]{2}:[0-9]{2}: //' "$ZV_RUN/zorvan.log"
}

# zv_log_has MESSAGE: the log holds a line with exactly this message.
zv_log_has() {
  zv_log_messages | grep -qxF -- "$1" || zv_fail "the log has no line '$1'"
}

# zv_wait_log MESSAGE [SECONDS]: waits until the log holds a line with this message.
zv_wait_log() {
  local limit=${2:-30}
  local deadline=$((SECONDS + limit))
  until [[ -f $ZV_RUN/zorvan.log ]] && zv_log_messages | grep -qxF -- "$1"; do
    [[ -z $ZV_GAME_PID ]] || zv__expect_running "while waiting for '$1' in the log"
    ((SECONDS < deadline)) || zv_fail "no line '$1' in the log within $limit s"
    sleep 0.2
  done
}

# zv_wait_play: waits until the game shows play, after P on the title: the HUD's red
# health box at the top left, in a screenshot read as cells.
zv_wait_play() {
  zv_seconds 20
  local limit=$ZV_SECONDS
  local deadline=$((SECONDS + limit))
  while :; do
    zv__expect_running "while waiting for play to show"
    zv_screenshot play-shown >/dev/null
    zv_cells "$ZV_SHOT"
    zv_count_cells R 0 0 $((ZV_COLS / 2)) 3
    ((ZV_COUNT < 8)) || return 0
    ((SECONDS < deadline)) || zv_fail "no HUD within $limit s of P:"$'\n'"$(cat "$ZV_CELLS")"
    sleep 0.1
  done
}

# zv_log_has_no_errors: no message of the log starts with "Error" or "ERROR".
zv_log_has_no_errors() {
  local errors
  errors=$(zv_log_messages | grep -E '^(Error|ERROR)' || true)
  [[ -z $errors ]] || zv_fail "the log reports errors:"$'\n'"$errors"
}

# ---- Time allowed ----------------------------------------------------------------------
# A sanitizer build runs the game slower, so its times allowed are tripled; ZV_TIME_SCALE
# sets another factor.

# zv_seconds SECONDS: sets ZV_SECONDS to the time allowed for something that takes about
# that long in an ordinary build.
zv_seconds() {
  if [[ -z ${ZV_SCALE:-} ]]; then
    ZV_SCALE=${ZV_TIME_SCALE:-}
    if [[ -z $ZV_SCALE ]]; then
      ZV_SCALE=1
      ldd "$ZV_BINARY" 2>/dev/null | grep -q 'libasan\.so' && ZV_SCALE=3
    fi
  fi
  ZV_SECONDS=$(($1 * ZV_SCALE))
}

# zv_expect_exit_between EARLIEST LATEST CODE: the game is still running EARLIEST seconds
# from now, has ended LATEST seconds from now, and with exit code CODE.
zv_expect_exit_between() {
  local started=$SECONDS
  sleep "$1"
  zv__expect_running "less than $1 s after it was told to end"
  zv_expect_exit "$(($2 - (SECONDS - started)))" "$3"
  zv_note "it ended about $((SECONDS - started)) s after it was told to"
}

# zv_burst NAME MILLISECONDS: screenshots one after the other for that long (three at
# least), as NAME-1, NAME-2, ...; sets the array ZV_BURST to their files. Something that
# the game shows for a few frames only is caught in one of them.
zv_burst() {
  local until=$((${EPOCHREALTIME/./} + $2 * 1000)) i=0
  ZV_BURST=()
  while ((i < 3 || ${EPOCHREALTIME/./} < until)); do
    i=$((i + 1))
    zv_screenshot "$1-$i" >/dev/null
    ZV_BURST+=("$ZV_SHOT")
  done
}

# ---- Character cells -------------------------------------------------------------------
# The game draws one glyph per cell of (window width / 15) x (window height / 25) cells;
# the tests use screens whose sizes are multiples of 15 x 25 pixels (or pictures shrunk
# by the cell scale, ZV_CELL_SCALE). A glyph drawn for
# cell (x, y) lies in the pixels 15x to 15x + 15 across and 25y + 8 to 25y + 33 down.

# zv_cells FILE: reads a screenshot as one letter per cell and sets ZV_CELLS to a file of
# ZV_ROWS lines of ZV_COLS letters each: '.' for a cell with nothing drawn, else the colour
# of its glyph: R red, G green, Y yellow, B blue, M magenta, C cyan, W white; and
# ZV_CELLS_SHOT to the screenshot.
zv_cells() {
  local size width height
  zv__need convert identify
  size=$(identify -format '%w %h' "$1") || zv_fail "could not read the size of $1"
  width=${size% *} height=${size#* }
  ZV_COLS=$((width / 15)) ZV_ROWS=$((height / 25))
  ZV_CELLS=$ZV_TMP/$(basename "$1" .png).cells ZV_CELLS_SHOT=$1
  # Every channel is cut to off or full first, so that the faint edges that a glyph leaves
  # in the next cell stay below the threshold of a drawn cell.
  convert "$1" -crop "${width}x$((height - 8))+0+8" +repage -background black \
    -extent "${width}x${height}" -channel RGB -threshold 50% +channel \
    -scale "${ZV_COLS}x${ZV_ROWS}!" -depth 8 txt:- |
    awk -F'[ ,:()]+' -v cols="$ZV_COLS" -v rows="$ZV_ROWS" '
      NR > 1 {
        m = $3; if ($4 > m) m = $4; if ($5 > m) m = $5
        if (m < 10) letter = "."
        else letter = substr("?RGYBMCW", 1 + ($3 * 2 >= m) + 2 * ($4 * 2 >= m) + 4 * ($5 * 2 >= m), 1)
        cell[$2, $1] = letter
      }
      END {
        for (y = 0; y < rows; y++) {
          line = ""
          for (x = 0; x < cols; x++) line = line cell[y, x]
          print line
        }
      }' >"$ZV_CELLS" || zv_fail "could not read the cells of $1"
}

# zv_count_cells LETTERS X0 Y0 X1 Y1: sets ZV_COUNT to the number of cells of the last
# zv_cells picture in columns X0 to X1 and rows Y0 to Y1 (inclusive, clipped to the
# screen) whose letter is one of LETTERS ("RGYBMCW" for anything drawn).
zv_count_cells() {
  ZV_COUNT=$(awk -v set="$1" -v x0="$2" -v y0="$3" -v x1="$4" -v y1="$5" '
    NR - 1 >= y0 && NR - 1 <= y1 {
      for (x = x0 < 0 ? 0 : x0; x <= x1 && x < length($0); x++)
        if (index(set, substr($0, x + 1, 1))) n++
    }
    END { print n + 0 }' "$ZV_CELLS")
}

# zv_show_cells X0 Y0 X1 Y1: prints that part of the last zv_cells picture.
zv_show_cells() {
  awk -v x0="$1" -v y0="$2" -v x1="$3" -v y1="$4" 'NR - 1 >= y0 && NR - 1 <= y1 {
    printf "  row %3d: %s\n", NR - 1, substr($0, (x0 < 0 ? 0 : x0) + 1, x1 - (x0 < 0 ? 0 : x0) + 1) }' "$ZV_CELLS"
}

# zv_lit FILE X0 Y0 X1 Y1: true when a glyph is drawn in any of the cells X0 to X1, Y0 to
# Y1 of a screenshot (the insides of the cells, as for shapes); quicker than zv_cells.
zv_lit() {
  local lit
  lit=$(convert "$1" -crop "$((($4 - $2) * 15 + 12))x$((($5 - $3) * 25 + 23))+$(($2 * 15 + 2))+$(($3 * 25 + 10))" \
    +repage -separate -evaluate-sequence max -format '%[fx:maxima > 0.5]' info:) ||
    zv_fail "could not read cells $2,$3 to $4,$5 of $1"
  [[ $lit == 1 ]]
}

# zv_lit_in X0 Y0 X1 Y1 FILE...: sets ZV_LIT_FILE to the first of the screenshots in which
# a glyph is drawn in any of those cells (as zv_lit), or to nothing; one read for them all.
zv_lit_in() {
  local x0=$1 y0=$2 x1=$3 y1=$4 flags i
  shift 4
  # The brightness of HSB is the largest of the three channels, as zv_lit takes it.
  flags=$(convert "$@" -crop "$(((x1 - x0) * 15 + 12))x$(((y1 - y0) * 25 + 23))+$((x0 * 15 + 2))+$((y0 * 25 + 10))" \
    +repage -colorspace HSB -channel B -separate -format '%[fx:maxima > 0.5]\n' info:) ||
    zv_fail "could not read cells $x0,$y0 to $x1,$y1 of $*"
  mapfile -t flags <<<"$flags"
  ((${#flags[@]} == $#)) || zv_fail "read ${#flags[@]} of $# screenshots"
  ZV_LIT_FILE=
  for ((i = 0; i < $#; i++)); do
    [[ ${flags[i]} != 1 ]] || { ZV_LIT_FILE=${*:i+1:1}; return 0; }
  done
}

# ---- Texts -----------------------------------------------------------------------------
# A text is checked twice: the colours and places of its characters in the cells of the
# last zv_cells picture, and the shapes of its glyphs in that screenshot, against shapes
# learnt from texts known to be on the screen (zv_learn_glyphs). A shape is the inside of
# a glyph's cell, where its own background hides whatever was drawn there before, cut to
# lit and dark pixels whatever the colour. A character not learnt yet only has to be drawn,
# in a shape unlike every one learnt.

declare -A ZV_GLYPHS=()
# The pixels of a shape: 12 of the 15 across, 23 of the 25 down.
ZV__SHAPE_SIZE=276

# zv__like SHAPE LEARNT: the shapes agree, on the rows of SHAPE when the bottom of the
# screen has cut it off.
zv__like() { [[ $1 == "${2:0:${#1}}" ]]; }

# zv__shapes X Y COUNT: sets the array ZV_SHAPES to the shapes of COUNT cells from cell
# (X, Y) to the right in the last zv_cells screenshot; a cell off the screen is dark.
zv__shapes() {
  ((${1} >= 0)) || zv_fail "a text would start left of the screen, at cell $1"
  mapfile -t ZV_SHAPES < <(convert "$ZV_CELLS_SHOT" \
    -crop "$(($3 * 15))x25+$(($1 * 15))+$(($2 * 25 + 8))" +repage \
    -separate -evaluate-sequence max -threshold 50% -depth 8 txt:- |
    awk -F'[ ,:()]+' -v n="$3" '
      NR > 1 && $1 % 15 >= 2 && $1 % 15 <= 13 && $2 >= 2 { shape[int($1 / 15)] = shape[int($1 / 15)] ($3 > 0) }
      END { for (i = 0; i < n; i++) print shape[i] }')
}

# zv_learn_glyphs TEXT X Y: learns the shapes of the characters of TEXT, which the last
# zv_cells screenshot shows centred on cell (X, Y). Fails when a blank is drawn on, a
# character is not drawn, a character learnt before looks different, or a new one looks
# like another.
zv_learn_glyphs() {
  local text=$1 start=$(($2 - ${#1} / 2)) i c shape other where
  zv__shapes "$start" "$3" "${#text}"
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1} shape=${ZV_SHAPES[i]:-} where="'$text' at cell $((start + i)),$3"
    if [[ $c == ' ' ]]; then
      [[ $shape != *1* ]] || zv_fail "$where: a blank is drawn on"
    elif [[ $shape != *1* ]]; then
      zv_fail "$where: '$c' is not drawn"
    elif [[ -n ${ZV_GLYPHS[$c]+set} ]]; then
      zv__like "$shape" "${ZV_GLYPHS[$c]}" || zv_fail "$where: '$c' looks unlike the '$c' seen before"
    else
      for other in "${!ZV_GLYPHS[@]}"; do
        zv__like "$shape" "${ZV_GLYPHS[$other]}" && zv_fail "$where: '$c' looks like '$other'"
      done
      # A glyph cut off by the bottom of the screen is not learnt.
      ((${#shape} < ZV__SHAPE_SIZE)) || ZV_GLYPHS[$c]=$shape
    fi
  done
  return 0
}

# zv__reads TEXT X Y: the glyphs of TEXT centred on cell (X, Y) have their shapes.
zv__reads() {
  local text=$1 i c shape other
  zv__shapes $(($2 - ${#1} / 2)) "$3" "${#text}"
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1} shape=${ZV_SHAPES[i]:-}
    if [[ $c == ' ' ]]; then
      [[ $shape != *1* ]] || return 1
    elif [[ -n ${ZV_GLYPHS[$c]+set} ]]; then
      zv__like "$shape" "${ZV_GLYPHS[$c]}" || return 1
    else
      [[ $shape == *1* ]] || return 1
      for other in "${!ZV_GLYPHS[@]}"; do
        zv__like "$shape" "${ZV_GLYPHS[$other]}" && return 1
      done
    fi
  done
  return 0
}

# zv_text_shows TEXT LETTER X Y: the last zv_cells picture shows TEXT centred on cell
# (X, Y) as the game writes it, its first character at X - length / 2: every character but
# a blank in colour LETTER and in its shape, every blank empty.
zv_text_shows() {
  local cells=${1//[^ ]/$2}
  cells=${cells// /.}
  awk -v row="$4" -v x=$(($3 - ${#1} / 2)) -v want="$cells" 'NR - 1 == row {
    ok = x >= 0 && substr($0, x + 1, length(want)) == want } END { exit !ok }' "$ZV_CELLS" &&
    zv__reads "$1" "$3" "$4"
}

# zv_box_shows TEXT LETTER X Y: a HUD box: TEXT centred on (X, Y) between two edges of its
# length, "+-...-+", all in colour LETTER.
zv_box_shows() {
  local edge
  printf -v edge '%*s' $((${#1} - 2)) ''
  edge="+${edge// /-}+"
  zv_text_shows "$edge" "$2" "$3" $(($4 - 1)) && zv_text_shows "$1" "$2" "$3" "$4" &&
    zv_text_shows "$edge" "$2" "$3" $(($4 + 1))
}

# The HUD's four boxes, in their colours and places, for the given values.
zv__hud() {
  local w=$ZV_COLS h=$ZV_ROWS
  ZV_HUD=("| Health $1 |" R $((w / 6)) 1 "| Wave $2 |" C $((w / 2)) 1
    "| Enemies Remaining $3 |" C $((w * 5 / 6)) 1 "| Money $4 |" Y $((w * 5 / 6)) $((h - 3)))
}

# zv_hud_shows HEALTH WAVE REMAINING MONEY: the last zv_cells picture shows the four HUD
# boxes with these values; if not, ZV_HUD_WRONG names the first box that it does not show.
zv_hud_shows() {
  local i
  zv__hud "$@"
  ZV_HUD_WRONG=
  for ((i = 0; i < 16; i += 4)); do
    zv_box_shows "${ZV_HUD[@]:i:4}" || { ZV_HUD_WRONG="'${ZV_HUD[i]}' (${ZV_HUD[i + 1]})"; return 1; }
  done
}

# zv_learn_hud HEALTH WAVE REMAINING MONEY: learns the glyphs of the four HUD boxes, which
# the last zv_cells picture shows with these values.
zv_learn_hud() {
  local i edge
  zv__hud "$@"
  for ((i = 0; i < 16; i += 4)); do
    printf -v edge '%*s' $((${#ZV_HUD[i]} - 2)) ''
    zv_learn_glyphs "+${edge// /-}+" "${ZV_HUD[i + 2]}" $((ZV_HUD[i + 3] - 1))
    zv_learn_glyphs "${ZV_HUD[i]}" "${ZV_HUD[i + 2]}" "${ZV_HUD[i + 3]}"
  done
}

# ---- Sound -----------------------------------------------------------------------------
# OpenAL Soft's wave driver writes what the game plays into a WAV file, in real time; the
# samples of silence are zero bytes, whatever the sample format.

# zv_record_sound: sets ZV_SOUND_ENV to the settings for zv_start_game that make the game
# play into the file ZV_WAV.
zv_record_sound() {
  ZV_WAV=$ZV_TMP/sound.wav
  zv_native_path "$ZV_WAV"
  printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$ZV_NATIVE" >"$ZV_TMP/alsoft.conf"
  zv_native_path "$ZV_TMP/alsoft.conf"
  ZV_SOUND_ENV=(-u ALSOFT_DRIVERS "ALSOFT_CONF=$ZV_NATIVE")
}

# zv_sound_start: sets ZV_SOUND_AT to the offset of the first sample in ZV_WAV: the RIFF
# chunks are walked to the "data" chunk (the header is 68 bytes for a float format).
zv_sound_start() {
  local offset=12 id size
  [[ -s $ZV_WAV ]] || zv_fail "the game wrote no sound file $ZV_WAV"
  while :; do
    id=$(dd if="$ZV_WAV" bs=1 skip="$offset" count=4 2>/dev/null)
    size=$(od -An -tu4 -j $((offset + 4)) -N 4 "$ZV_WAV" | tr -d ' ')
    [[ -n $size ]] || zv_fail "no data chunk in $ZV_WAV"
    [[ $id == data ]] && break
    offset=$((offset + 8 + size + size % 2))
  done
  ZV_SOUND_AT=$((offset + 8))
}

# zv_sound_bytes FROM [TO]: sets ZV_LOUD to the number of bytes other than zero among the
# sample bytes from offset FROM of ZV_WAV to offset TO (default: all it holds now).
zv_sound_bytes() {
  local to=${2:-$(stat -c %s "$ZV_WAV")}
  ZV_LOUD=0
  ((to > $1)) || return 0
  ZV_LOUD=$(dd if="$ZV_WAV" iflag=skip_bytes,count_bytes skip="$1" count=$((to - $1)) status=none |
    tr -d '\0' | wc -c)
}
