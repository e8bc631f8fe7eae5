#!/usr/bin/env bash
# A window that another program takes away ends the game as closing it does: a line in
# the log says the window was lost, the program waits out its three seconds and exits
# with code 0. The window is destroyed (xdotool windowclose), its client's connection is
# killed (xdotool windowkill, as a window manager's "kill" does), and the X server ends
# under it, during play and on the title screen.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

LOST="WARN  SfmlInput::pollEvent() The window was lost (destroyed, or its display connection broken): the game ends"

stop_xvfb() {
  kill -TERM "$ZV_XVFB_PID" 2>/dev/null || true
  wait "$ZV_XVFB_PID" 2>/dev/null || true
  ZV_XVFB_PID=
}

# lose_window HOW WHEN: starts the game on a fresh X server, plays (WHEN=playing) or
# stays on the title (WHEN=title), then takes the window away.
lose_window() {
  zv_note "case: $1 while $2"
  zv_start_xvfb 960x600
  zv_start_game
  zv_wait_window 60
  zv_wait_log "Started Up!" 60
  if [[ $2 == playing ]]; then
    zv_focus
    zv_key p
    zv_wait_play
  fi
  sleep 0.5
  case $1 in
    windowclose | windowkill) xdotool "$1" "$ZV_WINDOW" ;;
    server-ends) stop_xvfb ;;
  esac
  zv_seconds 20
  zv_expect_exit_between 2 "$ZV_SECONDS" 0
  [[ $(zv_log_messages | grep -cxF -- "$LOST") == 1 ]] || zv_fail "the log does not say once that the window was lost"
  if grep -q 'X Error\|X connection' "$ZV_RUN/game.out"; then
    zv_fail "Xlib reported the loss itself: $(cat "$ZV_RUN/game.out")"
  fi
  [[ -z $ZV_XVFB_PID ]] || stop_xvfb
}

lose_window windowclose playing
lose_window windowkill playing
lose_window server-ends playing
lose_window windowkill title
zv_note "passed"
