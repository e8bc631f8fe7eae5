# shellcheck shell=bash
# shellcheck disable=SC2034  # results are set here and read by window.bash and the tests
# Wine for the window tests: sourced by window.bash when the game under test is a Windows
# program (zorvan.exe), which then runs as "wine zorvan.exe" in the Wine prefix named by
# WINEPREFIX (tests/windows/make-prefix.sh makes one).
#
# ZV_WINE is 1 for a Windows program, else empty. ZV_LAUNCHER is what the game's command
# starts with: "wine" for a Windows program, nothing otherwise.

ZV_WINE=
ZV_LAUNCHER=()

# zv__wine_init: for a Windows program, checks Wine and its prefix and sets ZV_WINE and
# ZV_LAUNCHER.
zv__wine_init() {
  [[ $ZV_GAME_NAME == *.exe ]] || return 0
  zv__need wine wineserver
  [[ -n ${WINEPREFIX:-} && -f $WINEPREFIX/system.reg ]] ||
    zv_fail "WINEPREFIX names no Wine prefix ('${WINEPREFIX:-}'); make one with tests/windows/make-prefix.sh"
  export WINEPREFIX
  # Wine's own messages would drown the game's output; -all also keeps Debian's wine
  # script from suggesting wine32, which a 64-bit program does not need.
  export WINEDEBUG=-all
  ZV_WINE=1
  ZV_LAUNCHER=(wine)
}

# zv__wine_stop: ends whatever still runs in the prefix (the game, Wine's desktop process)
# and its wineserver, before the X server they are connected to goes.
zv__wine_stop() {
  [[ -n $ZV_WINE ]] || return 0
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
}

# zv_native_path FILE: sets ZV_NATIVE to FILE as the game opens it: under Wine, the
# Windows path of the Unix file on drive Z:, with forward slashes.
zv_native_path() {
  ZV_NATIVE=$1
  [[ -z $ZV_WINE ]] || ZV_NATIVE=Z:$1
}
