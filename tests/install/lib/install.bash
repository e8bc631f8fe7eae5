# shellcheck shell=bash
# shellcheck disable=SC2034  # results are set here and read by the test scripts
# Helpers of the install tests.

# zv_install BUILD-DIR ROOT PREFIX: cmake --install of a build under PREFIX, with ROOT as
# DESTDIR; sets ZV_LAUNCHER to the installed launcher. ZV_CMAKE names cmake.
zv_install() {
  local log=$2.install.log
  mkdir -p "$2"
  if ! DESTDIR=$2 "${ZV_CMAKE:-cmake}" --install "$1" --prefix "$3" >"$log" 2>&1; then
    cat "$log" >&2
    echo "$(basename "$0"): FAIL: could not install $1 under $3" >&2
    return 1
  fi
  ZV_LAUNCHER=$2$3/games/zorvan
}
