#!/usr/bin/env bash
# The game loop's passes under Wine: the title screen shown idle for 150 passes (about
# 5 s) by pass-lengths.exe in a real window, with at least 95 % of the passes lasting 30 to
# 36 ms.
# shellcheck source-path=SCRIPTDIR source=../window/lib/window.bash
source "$(dirname "$0")/../window/lib/window.bash"
zv_init "$@"

zv_start_xvfb 960x600
zv_start_game
zv_expect_exit 90 0
line=$(grep -a '^pass-lengths: ' "$ZV_RUN/game.out" | tr -d '\r') ||
  zv_fail "pass-lengths printed no figures:"$'\n'"$(cat "$ZV_RUN/game.out")"
zv_note "${line#pass-lengths: }"
[[ $line =~ ([0-9]+)\ passes,\ ([0-9]+)\ within ]] || zv_fail "unreadable figures: $line"
passes=${BASH_REMATCH[1]} within=${BASH_REMATCH[2]}
((passes == 150)) || zv_fail "$passes passes measured, not 150"
((within * 100 >= passes * 95)) || zv_fail "only $within of $passes passes lasted 30 to 36 ms"
zv_log_has "INFO  DisplayManger::DisplayManger(): Window size: 960, 600"
zv_log_has_no_errors
zv_note "passed"
