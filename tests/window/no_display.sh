#!/usr/bin/env bash
# Without an X display the game cannot make its window: it logs why, says on the terminal
# which display did not answer, gives up the start-up and still exits with code 0, for a
# display that does not answer and for no DISPLAY at all.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

# With no X display at all Wine still reports a 1024 x 768 desktop and the Windows build
# opens its window there, so this failure cannot happen to zorvan.exe under Wine.
if [[ -n $ZV_WINE ]]; then
  zv_note "SKIPPED under Wine: it reports a desktop even with no X display"
  exit 0
fi

# A display number with no server behind it.
number=987
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do
  number=$((number + 1))
done

# check_case DISPLAY-NAME: the failed start-up, and the one line on the terminal naming it.
check_case() {
  zv_expect_exit 20 0
  local said="Could not create the game's window on the display $1: no display answers"
  [[ $(cat "$ZV_RUN/game.out") == "$said" ]] ||
    zv_fail "the terminal heard '$(cat "$ZV_RUN/game.out")', expected '$said'"
  zv_log_has "Error  DisplayWindow::StartUp(): Could not create winodw"
  zv_log_has "Error starting game manager!"
  if zv_log_messages | grep -qxF "Started Up!"; then
    zv_fail "the log says 'Started Up!' after a failed start-up"
  fi
}

zv_note "case: DISPLAY=:$number, where no server listens"
zv_make_run_copy
zv_start_game DISPLAY=":$number"
check_case ":$number"

zv_note "case: DISPLAY unset"
rm -f "$ZV_RUN/zorvan.log"
zv_start_game -u DISPLAY
check_case "(DISPLAY is not set)"
zv_note "passed"
