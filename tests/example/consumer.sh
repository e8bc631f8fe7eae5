#!/usr/bin/env bash
# The example games of examples/ (dodge and snake), each built as a project outside this
# tree builds it, then its own headless test:
#
#   consumer.sh --prefix PREFIX BUILD-DIR [--window SHOT-DIR]
#       with the engine installed under PREFIX, through find_package(zv)
#   consumer.sh --source CHECKOUT BUILD-DIR [--window SHOT-DIR | --configure-only]
#       with a checkout of this tree, through add_subdirectory()
#
# Each example builds in BUILD-DIR/<its name>. With --configure-only it stops after the
# configuration, once it has found that the checkout gives the engine alone: the game,
# its tests and the engine's tests are no targets of an example's build. (Zorvan's own
# build with ZV_BUILD_EXAMPLES compiles the examples on the same engine targets and runs
# their tests.)
#
# With --window it also plays each in a real window on one Xvfb server, and keeps the
# screenshots in SHOT-DIR as dodge.png and snake.png. The window titled "Dodge" opens at
# 960 x 600 and shows the score box (yellow) in its top-right corner and the player
# (green) on its bottom rows; the one titled "Snake" opens at 960 x 600 and shows the
# counters (gold, #ffd24a) in its top rows and the snake (green, #2fae4a) on its middle
# row, in cells of 20 x 30 pixels. Q ends each
# with exit code 0 and a log without errors.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
examples=$(cd "$here/../../examples" && pwd)

note() { printf 'example: %s\n' "$*"; }
fail() {
  printf 'example: FAIL: %s\n' "$*" >&2
  exit 1
}
usage() {
  fail "usage: $0 (--prefix PREFIX | --source CHECKOUT) BUILD-DIR [--window SHOT-DIR | --configure-only]"
}

(($# == 3 || $# == 4 || $# == 5)) || usage
case $1 in
  --prefix) engine=(-DCMAKE_PREFIX_PATH="$2") ;;
  --source) engine=(-DZV_SOURCE_DIR="$2") ;;
  *) usage ;;
esac
build=$3
shots=
configure_only=0
if (($# == 4)); then
  [[ $1 == --source && $4 == --configure-only ]] || usage
  configure_only=1
elif (($# == 5)); then
  [[ $4 == --window ]] || usage
  shots=$5
fi

# make_example NAME: configures and builds examples/NAME in $build/NAME and runs its test; with
# --configure-only, checks its targets instead.
make_example() {
  local name=$1 dir=$build/$1 targets target
  note "configure and build $examples/$name in $dir (${engine[*]})"
  cmake -S "$examples/$name" -B "$dir" "${engine[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$dir.configure.log" 2>&1 || {
    cat "$dir.configure.log" >&2
    fail "cmake could not configure $name"
  }
  if ((configure_only)); then
    targets=$(cmake --build "$dir" --target help) || fail "the build of $name lists no targets"
    for target in "$name" "${name}_test" zv zv_testing; do
      grep -qx "\.\.\. $target" <<<"$targets" || fail "the build of $name has no target $target"
    done
    for target in zorvan zorvan_game engine_tests game_tests; do
      ! grep -qx "\.\.\. $target" <<<"$targets" || fail "the build of $name makes $target too"
    done
    note "$name configured with the engine alone"
    return
  fi
  cmake --build "$dir" -j "$(nproc)" >"$dir.build.log" 2>&1 || {
    cat "$dir.build.log" >&2
    fail "$name does not build"
  }
  note "the headless test of $name"
  (cd "$dir" && ctest --output-on-failure) || fail "the test of $name fails"
}

rm -rf "$build"
mkdir -p "$build"
build=$(cd "$build" && pwd)
make_example dodge
make_example snake
[[ -n $shots ]] || {
  note "passed"
  exit 0
}

for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || fail "missing tool '$tool' (./test.sh installs it)"
done
mkdir -p "$shots"
run=$(mktemp -d "${TMPDIR:-/tmp}/examples.XXXXXX")
xvfb_pid=
game_pid=
cleanup() {
  [[ -z $game_pid ]] || kill "$game_pid" 2>/dev/null || true
  [[ -z $xvfb_pid ]] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT

# A fresh X server on a free display, whose number it writes once it takes clients.
: >"$run/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$run/display" \
  >"$run/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 200); do
  display=$(tr -dc '0-9' <"$run/display")
  [[ -z $display ]] || break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$run/xvfb.log")"
  sleep 0.1
done
[[ -n $display ]] || fail "Xvfb did not start within 20 s"
export DISPLAY=:$display ALSOFT_DRIVERS=null
unset XAUTHORITY

# count_colour SHOT COLOUR X Y W H: how many pixels of the screenshot's rectangle have
# (about) that colour.
count_colour() {
  convert "$1" -crop "${5}x${6}+${3}+${4}" +repage -fuzz 25% \
    -fill white -opaque "$2" -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}

# The first blocks reach dodge's player after 96 passes, three seconds at the least, and
# one may end the game there: the screenshot is taken well before, a few blocks into the
# game. The score box sits in the last 16 columns of the top three rows, the player on
# the bottom two rows.
looks_right_dodge() {
  local yellow green
  yellow=$(count_colour "$1" yellow 720 0 240 75)
  green=$(count_colour "$1" lime 0 525 960 75)
  seen="$yellow yellow pixels in the score box, $green green ones on the player's rows"
  ((yellow >= 20 && green >= 10))
}
# The snake crawls ten cells a second from the middle of its field, 59 cells from the
# wall ahead: the screenshot is taken long before it gets there. Its cells are 20 x 30
# pixels: the counters stand in the top three rows, the snake on row 10, in the middle of
# the window.
looks_right_snake() {
  local yellow green
  yellow=$(count_colour "$1" '#ffd24a' 0 0 960 90)
  green=$(count_colour "$1" '#2fae4a' 0 300 960 30)
  seen="$yellow gold pixels in the counters, $green green ones on the snake's row"
  ((yellow >= 40 && green >= 10))
}

# play NAME TITLE: plays examples/NAME in its window, checks the screenshot
# $shots/NAME.png with looks_right_NAME, then ends it with Q.
play() {
  local name=$1 title=$2 shot=$shots/$1.png dir=$run/$1 window status=0 seen=
  mkdir -p "$dir"
  (cd "$dir" && exec "$build/$name/$name") >"$dir/out" 2>&1 </dev/null &
  game_pid=$!
  window=
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
    [[ -z $window ]] || break
    kill -0 "$game_pid" 2>/dev/null || fail "$name ended before its window showed: $(cat "$dir/out")"
    sleep 0.2
  done
  [[ -n $window ]] || fail "no window titled $title within 30 s"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [[ ${WIDTH}x${HEIGHT} == 960x600 ]] || fail "the window is ${WIDTH}x${HEIGHT}, expected 960x600"
  # With no window manager the window stays where SFML put it, inside the screen.
  ((X >= 0 && Y >= 0 && X + 960 <= 1920 && Y + 600 <= 1080)) ||
    fail "the window at $X,$Y does not fit on the screen"
  sleep 1
  for _ in $(seq 30); do
    kill -0 "$game_pid" 2>/dev/null ||
      fail "$name ended while the test looked at it: $(cat "$dir/out" "$dir/$name.log")"
    import -window root "$run/screen.png" || fail "no screenshot of the screen"
    convert "$run/screen.png" -crop "960x600+$X+$Y" +repage "$shot" ||
      fail "could not crop $shot"
    ! "looks_right_$name" "$shot" || break
    sleep 0.2
  done
  note "screenshot $shot: $seen"
  "looks_right_$name" "$shot" || fail "$shot does not show $name as it should"

  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --window "$window" q
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
  done
  wait "$game_pid" || status=$?
  game_pid=
  ((status == 0)) || fail "$name ended with exit code $status: $(cat "$dir/out")"
  [[ -s $dir/$name.log ]] || fail "$name wrote no $name.log"
  ! grep -qi 'error' "$dir/$name.log" || fail "$name.log has errors: $(cat "$dir/$name.log")"
}

play dodge Dodge
play snake Snake
note "passed"
