#!/usr/bin/env bash
# Runs the pixel-identity test of the batched renderer in an X server of its own: the
# textures it draws into need a display. In AddressSanitizer builds the OpenGL driver is
# kept loaded until exit, as for the game, so that its own blocks are told apart.
# shellcheck source=../window/lib/window.bash
source "$(dirname "$0")/../window/lib/window.bash"
zv_init "$@"
zv_start_xvfb 1920x1080
zv__asan_preload
preload=()
[[ -z $ZV_PRELOAD ]] || preload=("LD_PRELOAD=$ZV_PRELOAD")
env "${preload[@]}" ZV_SHOTS_DIR="$ZV_SHOTS" "$ZV_BINARY"
zv_note "passed"
