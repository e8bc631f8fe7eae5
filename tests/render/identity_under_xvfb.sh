#!/usr/bin/env bash
# Runs the pixel-identity test of the batched renderer in an X server of its own: the
# textures it draws into need a display.
# shellcheck source=../window/lib/window.bash
source "$(dirname "$0")/../window/lib/window.bash"
zv_init "$@"
zv_start_xvfb 1920x1080
export ZV_SHOTS_DIR=$ZV_SHOTS
"$ZV_BINARY"
zv_note "passed"
