#!/usr/bin/env bash
# Runs the pixel-identity test of the batched renderer in an X server of its own: the
# textures it draws into need a display. In sanitizer builds the OpenGL driver is kept
# loaded until exit, as for the game, so that its own blocks and threads are told apart.
# shellcheck source=../window/lib/window.bash
source "$(dirname "$0")/../window/lib/window.bash"
zv_init "$@"
zv_start_xvfb 1920x1080
zv__sanitizer_preload
preload=()
[[ -z $ZV_PRELOAD ]] || preload=("LD_PRELOAD=$ZV_PRELOAD")
env "${preload[@]}" ZV_SHOTS_DIR="$ZV_SHOTS" "$ZV_BINARY"
zv_note "passed"
