#!/usr/bin/env bash
# The example game of examples/dodge, built as a project outside this tree builds it,
# then its own headless test:
#
#   consumer.sh --prefix PREFIX BUILD-DIR [--window SHOT]
#       with the engine installed under PREFIX, through find_package(zv)
#   consumer.sh --source CHECKOUT BUILD-DIR [--window SHOT | --configure-only]
#       with a checkout of this tree, through add_subdirectory()
#
# With --configure-only it stops after the configuration, once it has found that the
# checkout gives the engine alone: the game, its tests and the engine's tests are no
# targets of the example's build. (Zorvan's own build with ZV_BUILD_EXAMPLES compiles the
# example on the same engine targets and runs its test.)
#
# With --window it also plays in a real window under Xvfb: the window titled "Dodge"
# opens at 960 x 600, the screenshot SHOT shows the score box (yellow) in its top-right
# corner and the player (green) on its bottom rows, and Q ends it with exit code 0 and a
# log without errors.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
example=$(cd "$here/../../examples/dodge" && pwd)

note() { printf 'example: %s\n' "$*"; }
fail() {
  printf 'example: FAIL: %s\n' "$*" >&2
  exit 1
}
usage() {
  fail "usage: $0 (--prefix PREFIX | --source CHECKOUT) BUILD-DIR [--window SHOT | --configure-only]"
}

(($# == 3 || $# == 4 || $# == 5)) || usage
case $1 in
  --prefix) engine=(-DCMAKE_PREFIX_PATH="$2") ;;
  --source) engine=(-DZV_SOURCE_DIR="$2") ;;
  *) usage ;;
esac
build=$3
shot=
configure_only=0
if (($# == 4)); then
  [[ $1 == --source && $4 == --configure-only ]] || usage
  configure_only=1
elif (($# == 5)); then
  [[ $4 == --window ]] || usage
  shot=$5
fi

note "configure and build $example in $build (${engine[*]})"
rm -rf "$build"
cmake -S "$example" -B "$build" "${engine[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$build.configure.log" 2>&1 || {
  cat "$build.configure.log" >&2
  fail "cmake could not configure the example"
}
build=$(cd "$build" && pwd)
if ((configure_only)); then
  targets=$(cmake --build "$build" --target help) || fail "the example's build lists no targets"
  for target in dodge dodge_test zv zv_testing; do
    grep -qx "\.\.\. $target" <<<"$targets" || fail "the example's build has no target $target"
  done
  for target in zorvan zorvan_game engine_tests game_tests; do
    ! grep -qx "\.\.\. $target" <<<"$targets" || fail "the example's build makes $target too"
  done
  note "configured with the engine alone"
  exit 0
fi
cmake --build "$build" -j "$(nproc)" >"$build.build.log" 2>&1 || {
  cat "$build.build.log" >&2
  fail "the example does not build"
}
note "its headless test"
(cd "$build" && ctest --output-on-failure) || fail "the example's own test fails"
[[ -n $shot ]] || {
  note "passed"
  exit 0
}

for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || fail "missing tool '$tool' (./test.sh installs it)"
done
run=$(mktemp -d "${TMPDIR:-/tmp}/dodge.XXXXXX")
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

(cd "$run" && exec "$build/dodge") >"$run/dodge.out" 2>&1 </dev/null &
game_pid=$!
window=
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --name '^Dodge$' 2>/dev/null | head -n 1) || true
  [[ -z $window ]] || break
  kill -0 "$game_pid" 2>/dev/null || fail "dodge ended before its window showed: $(cat "$run/dodge.out")"
  sleep 0.2
done
[[ -n $window ]] || fail "no window titled Dodge within 30 s"
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ ${WIDTH}x${HEIGHT} == 960x600 ]] || fail "the window is ${WIDTH}x${HEIGHT}, expected 960x600"
# With no window manager the window stays where SFML put it, inside the screen.
window_x=$X
window_y=$Y
((window_x >= 0 && window_y >= 0 && window_x + 960 <= 1920 && window_y + 600 <= 1080)) ||
  fail "the window at $window_x,$window_y does not fit on the screen"

# count_colour COLOUR X Y W H: how many pixels of the screenshot's rectangle have (about)
# that colour.
count_colour() {
  convert "$shot" -crop "${4}x${5}+${2}+${3}" +repage -fuzz 25% \
    -fill white -opaque "$1" -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}
# The first blocks reach the player's row after 96 passes, three seconds at the least, and
# one may end the game there: the screenshot is taken well before, a few blocks into the
# game. The score box sits in the last 16 columns of the top three rows, the player on
# the bottom two rows.
sleep 1
yellow=0
green=0
for _ in $(seq 30); do
  kill -0 "$game_pid" 2>/dev/null ||
    fail "dodge ended while the test looked at it: $(cat "$run/dodge.out" "$run/dodge.log")"
  import -window root "$run/screen.png" || fail "no screenshot of the screen"
  convert "$run/screen.png" -crop "960x600+$window_x+$window_y" +repage "$shot" ||
    fail "could not crop $shot"
  yellow=$(count_colour yellow 720 0 240 75)
  green=$(count_colour lime 0 525 960 75)
  ((yellow < 20 || green < 10)) || break
  sleep 0.2
done
note "screenshot $shot: $yellow yellow pixels in the score box, $green green ones on the player's rows"
((yellow >= 20)) || fail "the score box does not show in $shot"
((green >= 10)) || fail "the player does not show in $shot"

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --window "$window" q
for _ in $(seq 50); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.2
done
status=0
wait "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "dodge ended with exit code $status: $(cat "$run/dodge.out")"
[[ -s $run/dodge.log ]] || fail "dodge wrote no dodge.log"
! grep -qi 'error' "$run/dodge.log" || fail "dodge.log has errors: $(cat "$run/dodge.log")"
note "passed"
