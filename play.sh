#!/usr/bin/env bash
# Builds Zorvan and runs it, on Debian 12: installs the Debian packages the build needs
# that are missing, builds the default preset and starts the game in its run directory,
# where it finds its sprites, sounds and font and writes zorvan.log.
set -euo pipefail
cd "$(dirname "$0")"

# The build's packages (ImageMagick draws the icon, Doxygen makes the engine's reference
# that the engine's package installs). The test libraries are included
# because the default preset configures the tests and benchmarks too, so that ./test.sh
# and ./play.sh share one build directory.
packages=(cmake g++ make libsfml-dev libx11-dev libasound2-dev fonts-inconsolata libgtest-dev libbenchmark-dev
  imagemagick doxygen)

source tools/install-missing.bash

install_missing "${packages[@]}"

cmake --preset default
cmake --build --preset default -j "$(nproc)" --target zorvan

if [[ -z ${DISPLAY:-} ]]; then
  echo "play.sh: DISPLAY is not set; the game needs an X display and will only log why it stopped" >&2
fi
echo "play.sh: starting build/default/run/zorvan (its log: build/default/run/zorvan.log)"
cd build/default/run
exec ./zorvan
