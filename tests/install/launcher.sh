#!/usr/bin/env bash
# The installed launcher, with no display, so that the game it starts logs why it has no
# window and exits with code 0. The build is installed with DESTDIR under a prefix with a
# blank in it, and every case starts the launcher from an unrelated directory with a home
# of its own:
# - --help and --version answer on standard output with exit code 0, an unknown option
#   (an empty argument too) and --record or --replay without a file or with an empty one
#   with the usage on standard error and exit code 2, and none of them starts the game or
#   makes a run directory;
# - a recording named relative to the starting directory is replayed headless, and a
#   missing one is refused by its full name with exit code 2;
# - the first start makes $XDG_STATE_HOME/zorvan (~/.local/state/zorvan when that is not
#   set or not absolute) with links to every installed sprite, sound and the font, and
#   the game writes its zorvan.log there and nowhere else;
# - a later start keeps a sprite the player put in place of its link, and makes again a
#   link that was removed or whose target is gone;
# - a run directory that cannot be made or written: one line on standard error saying
#   why, exit code 1, and no game;
# - the installed desktop entry is valid and starts the launcher; the icons have their
#   sizes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/install/lib/install.bash
source "$here/lib/install.bash"

note() { printf 'launcher: %s\n' "$*"; }
fail() {
  printf 'launcher: FAIL: %s\n' "$*" >&2
  exit 1
}

[[ $# -eq 1 && -f $1/CMakeCache.txt ]] || fail "usage: $0 BUILD-DIR (a configured and built build)"
build=$1
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zorvan-launcher.XXXXXX")
cleanup() {
  chmod -R u+rwx "$tmp" 2>/dev/null
  if [[ ${ZV_KEEP_TMP:-0} == 1 ]]; then
    echo "launcher: kept $tmp" >&2
  else
    rm -rf "$tmp"
  fi
}
trap cleanup EXIT
# The permission cases run the launcher as another user when this runs as root, for whom
# every directory is writable; that user walks through here.
chmod 755 "$tmp"
as_player=()
if ((EUID == 0)); then
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

prefix="/opt/zorvan game"
zv_install "$build" "$tmp/root" "$prefix"
launcher=$ZV_LAUNCHER
data=$tmp/root$prefix/share/zorvan
note "installed under $tmp/root$prefix"

# start CASE [-p] [NAME=VALUE | -u NAME]... [-- ARG...]: starts the launcher in directory
# $tmp/CASE/elsewhere with HOME=$tmp/CASE/home, no display and no XDG_STATE_HOME but for
# the settings given; -p runs it as the other user. Sets DIR, OUT, ERR and STATUS.
start() {
  DIR=$tmp/$1
  shift
  local player=() unset=(-u DISPLAY -u XDG_STATE_HOME) settings=("HOME=$DIR/home")
  if [[ ${1:-} == -p ]]; then
    player=("${as_player[@]}")
    shift
  fi
  while (($# > 0)) && [[ $1 != -- ]]; do
    if [[ $1 == -u ]]; then
      unset+=(-u "$2")
      [[ $2 != HOME ]] || settings=()
      shift 2
    else
      settings+=("$1")
      shift
    fi
  done
  [[ ${1:-} != -- ]] || shift
  mkdir -p "$DIR/home" "$DIR/elsewhere"
  STATUS=0
  (cd "$DIR/elsewhere" && exec env "${unset[@]}" ALSOFT_DRIVERS=null "${settings[@]}" \
    "${player[@]}" "$launcher" "$@") >"$DIR/out" 2>"$DIR/err" </dev/null || STATUS=$?
  OUT=$(cat "$DIR/out") ERR=$(cat "$DIR/err")
}

# logs_are PATH...: the zorvan.log files under $DIR are exactly these.
logs_are() {
  local found expected
  found=$(find "$DIR" -name zorvan.log | sort)
  expected=$(printf '%s\n' "$@" | sed '/^$/d' | sort)
  [[ $found == "$expected" ]] || fail "zorvan.log files under $DIR: '${found:-none}', expected '${expected:-none}'"
}

# ran_game RUN-DIR: the launcher's exit code is the game's, 0, and the game ran in RUN-DIR:
# its log there says that it found no display.
ran_game() {
  ((STATUS == 0)) || fail "exit code $STATUS after a start, expected 0; stderr: $ERR"
  logs_are "$1/zorvan.log"
  grep -qF "Error  DisplayWindow::StartUp(): Could not create winodw" "$1/zorvan.log" ||
    fail "the game's log in $1 does not say that it found no display"
}

# links_made RUN-DIR: every installed data file has its link in RUN-DIR, to the installed file.
links_made() {
  local file name
  for file in "$data"/sprites/* "$data"/sounds/* "$data/zv-font.ttf"; do
    name=${file#"$data"/}
    [[ -L $1/$name ]] || fail "$1/$name is not a link"
    [[ $(readlink "$1/$name") == "$file" ]] ||
      fail "$1/$name links to '$(readlink "$1/$name")', not to $file"
    [[ -r $1/$name ]] || fail "$1/$name does not lead to a readable file"
  done
}

note "case: the options"
# Each row: the arguments, written as in a shell (so that '' is an empty one), the exit
# code, the first line of standard output and the first two of standard error, joined
# by a ^.
usage_line="usage: zorvan [--record FILE | --replay FILE [--headless [--frame-text OUT]"
row=0 arguments=()
while IFS='^' read -r words status stdout stderr; do
  row=$((row + 1))
  eval "arguments=($words)"
  start "option$row" -- "${arguments[@]}"
  ((STATUS == status)) || fail "zorvan $words: exit code $STATUS, expected $status"
  [[ $(head -n 1 <<<"$OUT") == "$stdout" ]] || fail "zorvan $words wrote '$OUT' on standard output"
  [[ $(head -n 2 <<<"$ERR" | paste -sd '^') == "$stderr" ]] ||
    fail "zorvan $words wrote '$ERR' on standard error"
  [[ -z $(find "$DIR/home" "$DIR/elsewhere" -mindepth 1) ]] ||
    fail "zorvan $words made files: $(find "$DIR" -mindepth 2)"
done <<EOF
--help^0^$usage_line^
--version^0^zorvan $version^
--bogus^2^^zorvan: unknown option '--bogus'^$usage_line
''^2^^zorvan: unknown option ''^$usage_line
--record^2^^zorvan: '--record' needs a file^$usage_line
--replay^2^^zorvan: '--replay' needs a file^$usage_line
--record ''^2^^zorvan: '--record' needs a file^$usage_line
--replay ''^2^^zorvan: '--replay' needs a file^$usage_line
--replay '' --headless^2^^zorvan: '--replay' needs a file^$usage_line
--frame-text ''^2^^zorvan: '--frame-text' needs a file^$usage_line
--stop-at^2^^zorvan: '--stop-at' needs a pass^$usage_line
--cell-scale^2^^zorvan: '--cell-scale' needs a scale^$usage_line
EOF

note "case: --cell-scale goes on to the game, which says what a scale may be"
start scale "XDG_STATE_HOME=$tmp/scale/state" -- --cell-scale 0.5
if ((STATUS != 2)) || [[ $(head -n 1 <<<"$ERR") != "zorvan: '--cell-scale' takes a number from 1 to 4 (such as 1.5), not '0.5'" ]]; then
  fail "--cell-scale 0.5: exit code $STATUS, stderr: $ERR"
fi

note "case: the first start, in \$XDG_STATE_HOME/zorvan"
start first "XDG_STATE_HOME=$tmp/first/state"
run=$DIR/state/zorvan
ran_game "$run"
links_made "$run"
[[ -z $(find "$DIR/home" -mindepth 1) ]] || fail "the start made files in HOME: $(find "$DIR/home")"

note "case: a recording named from where the launcher starts is replayed there, headless"
mkdir -p "$tmp/replay/elsewhere"
cp "$here/../../fuzz/corpus/recording/hand-written.zvrec" "$tmp/replay/elsewhere/game.zvrec"
start replay "XDG_STATE_HOME=$tmp/replay/state" -- --replay game.zvrec --headless
((STATUS == 0)) || fail "the headless replay of game.zvrec: exit code $STATUS; stderr: $ERR"
[[ $(head -n 1 <<<"$OUT") == "digest: "* ]] || fail "the headless replay printed no digest: $OUT"
# Its last frame, as text, lands where the launcher was started, and a replay stopped early
# still says its digest.
start replay "XDG_STATE_HOME=$tmp/replay/state" -- --replay game.zvrec --headless \
  --frame-text frame.txt --frame-colours colours.txt --stop-at 5
((STATUS == 0)) || fail "the replay stopped at pass 5: exit code $STATUS; stderr: $ERR"
[[ $(head -n 1 <<<"$OUT") == "digest: "* ]] || fail "the replay stopped at pass 5 printed no digest: $OUT"
[[ -s $DIR/elsewhere/frame.txt ]] || fail "no frame text beside the recording: $(ls "$DIR/elsewhere")"
[[ -s $DIR/elsewhere/colours.txt ]] || fail "no frame colours beside the recording: $(ls "$DIR/elsewhere")"
start replay "XDG_STATE_HOME=$tmp/replay/state" -- --replay missing.zvrec --headless
if ((STATUS != 2)) || [[ $ERR != "zorvan: $DIR/elsewhere/missing.zvrec: cannot be opened: "* ]]; then
  fail "a missing recording: exit code $STATUS, stderr: $ERR"
fi

note "case: ~/.local/state/zorvan when XDG_STATE_HOME is unset, empty or not absolute"
for setting in unset XDG_STATE_HOME= XDG_STATE_HOME=state; do
  if [[ $setting == unset ]]; then
    start default-unset
  else
    start "default-${setting#*=}" "$setting"
  fi
  ran_game "$DIR/home/.local/state/zorvan"
  links_made "$DIR/home/.local/state/zorvan"
  [[ ! -e $DIR/elsewhere/state ]] || fail "XDG_STATE_HOME=state made a directory where the launcher was started"
done

note "case: a later start keeps the player's own files and mends broken links"
printf 'frames 1\nwidth 3\nheight 3\ncolor red\n\\|/\n[@]\n[_]\nend\neof\n' >"$tmp/own-spr.txt"
rm "$run/sprites/gun-tower-spr.txt"
cp "$tmp/own-spr.txt" "$run/sprites/gun-tower-spr.txt"
rm "$run/sounds/Laser.wav"
ln -sfn "$tmp/nowhere/Rocket.wav" "$run/sounds/Rocket.wav"
start first "XDG_STATE_HOME=$tmp/first/state"
ran_game "$run"
[[ -f $run/sprites/gun-tower-spr.txt && ! -L $run/sprites/gun-tower-spr.txt ]] ||
  fail "the player's gun-tower-spr.txt was replaced"
cmp -s "$tmp/own-spr.txt" "$run/sprites/gun-tower-spr.txt" || fail "the player's gun-tower-spr.txt was changed"
mv "$run/sprites/gun-tower-spr.txt" "$tmp/kept-spr.txt"
ln -s "$data/sprites/gun-tower-spr.txt" "$run/sprites/gun-tower-spr.txt"
links_made "$run"

note "case: a run directory that cannot be made or written"
# Each line: the case's name, whether it runs as the other user, what is in the way, the
# directory that the message names, and why.
while IFS='|' read -r name player setup where why; do
  DIR=$tmp/$name
  mkdir -p "$DIR/state"
  (cd "$DIR/state" && eval "$setup")
  options=()
  [[ $player == no ]] || options=(-p)
  settings=("XDG_STATE_HOME=$DIR/state")
  [[ $name != no-home ]] || settings=(-u HOME)
  start "$name" "${options[@]}" "${settings[@]}"
  expected="zorvan: cannot ${where//@/$DIR/state/zorvan}: $why"
  [[ $name != no-home ]] || expected="zorvan: $why"
  ((STATUS == 1)) || fail "$name: exit code $STATUS, expected 1"
  [[ $ERR == "$expected" ]] || fail "$name: standard error '$ERR', expected '$expected'"
  [[ -z $OUT ]] || fail "$name: standard output '$OUT', expected nothing"
  logs_are
  note "  $name: '$ERR', exit code 1"
done <<'EOF'
file-in-place|no|touch zorvan|make the run directory @|File exists
file-in-place-of-sprites|no|mkdir zorvan && touch zorvan/sprites|make the run directory @/sprites|File exists
read-only-parent|yes|chmod 555 .|make the run directory @|Permission denied
read-only-run-dir|yes|mkdir -m 555 zorvan|write in the run directory @|Permission denied
no-home|no|:||cannot choose a run directory: neither XDG_STATE_HOME nor HOME is set
EOF

note "case: the desktop entry and the icons"
entry=$tmp/root$prefix/share/applications/zorvan.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qxF "Exec=\"$prefix/games/zorvan\"" "$entry" || fail "$entry does not start \"$prefix/games/zorvan\": $(grep ^Exec "$entry")"
grep -qxF "Icon=zorvan" "$entry" || fail "$entry does not name the icon zorvan"
for size in 48 64 128 256; do
  icon=$tmp/root$prefix/share/icons/hicolor/${size}x$size/apps/zorvan.png
  [[ $(identify -format '%wx%h' "$icon") == "${size}x$size" ]] || fail "$icon is not ${size}x$size"
done
note "passed"
