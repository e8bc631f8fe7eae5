#!/usr/bin/env bash
# make-prefix.sh PREFIX: makes a fresh 64-bit Wine prefix for the window tests, once: a
# prefix that is already complete is kept. It needs no X display.
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 PREFIX" >&2; exit 2; }
prefix=$1
done_mark=$prefix/.zorvan-prefix-ready
if [[ -f $done_mark ]]; then
  echo "make-prefix: $prefix is ready"
  exit 0
fi
for tool in wine wineboot wineserver; do
  command -v "$tool" >/dev/null || { echo "make-prefix: missing '$tool' (Debian packages wine, wine64)" >&2; exit 1; }
done

rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
export WINEPREFIX
WINEPREFIX=$(cd "$(dirname "$prefix")" && pwd)/$(basename "$prefix")
export WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: the game needs neither, and nothing may be downloaded.
export WINEDLLOVERRIDES="mscoree,mshtml="
started=$SECONDS
wineboot --init </dev/null
# Without a window manager Wine waits 2 s for one whenever a window closes, unless its
# windows are left unmanaged.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null
wineserver -w
touch "$done_mark"
echo "make-prefix: made $WINEPREFIX in $((SECONDS - started)) s"
