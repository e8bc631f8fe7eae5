#!/usr/bin/env bash
# Builds Zorvan and runs it, on Debian 12: installs the Debian packages the build needs
# that are missing, builds the default preset and starts the game in its run directory,
# where it finds its sprites, sounds and font and writes zorvan.log.
set -euo pipefail
cd "$(dirname "$0")"

# The build's packages. The test libraries are included because the default preset
# configures the tests and benchmarks too, so that ./test.sh and ./play.sh share one
# build directory.
packages=(cmake g++ make libsfml-dev libx11-dev fonts-inconsolata libgtest-dev libbenchmark-dev)

# install_missing PACKAGE...: installs, with apt-get, those of the packages that dpkg
# does not list as installed; apt-get update runs once, and only if one is missing.
install_missing() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "play.sh: this script installs with Debian's apt-get; install by hand: $*" >&2
    return 1
  fi
  local missing=() package
  for package in "$@"; do
    if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) != *"ok installed" ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} > 0)) || return 0
  echo "play.sh: installing ${missing[*]}"
  local root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || {
      echo "play.sh: run as root or install sudo to install: ${missing[*]}" >&2
      return 1
    }
    root=(sudo)
  fi
  "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

install_missing "${packages[@]}"

cmake --preset default
cmake --build --preset default -j "$(nproc)" --target zorvan

if [[ -z ${DISPLAY:-} ]]; then
  echo "play.sh: DISPLAY is not set; the game needs an X display and will only log why it stopped" >&2
fi
echo "play.sh: starting build/default/run/zorvan (its log: build/default/run/zorvan.log)"
cd build/default/run
exec ./zorvan
