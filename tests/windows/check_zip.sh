#!/usr/bin/env bash
# check_zip.sh ZIP DIR: the Windows zip holds one folder with exactly the game's files,
# and its zorvan.exe needs no DLL but openal32.dll beside it and Windows' own. The zip is
# unpacked into DIR (emptied first), where the game can be started.
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 ZIP DIR" >&2; exit 2; }
zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
unpacked=$2
root_dir=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "check_zip: FAIL: $*" >&2; exit 1; }
[[ -f $zip ]] || fail "no zip at $zip"

folder=$(basename "$zip" .zip)
expected=$({
  printf '%s\n' zorvan.exe openal32.dll zv-font.ttf README.txt
  for file in "$root_dir"/sprites/*-spr.txt; do echo "sprites/$(basename "$file")"; done
  printf 'sounds/%s\n' MachineGun.wav Rocket.wav Laser.wav Breach.wav
  printf 'licenses/%s\n' SFML.txt OpenAL-Soft-LGPL-2.txt Inconsolata-OFL.txt FreeType.txt \
    Ogg.txt Vorbis.txt FLAC.txt
} | sed "s#^#$folder/#" | sort)
listed=$(cmake -E tar tf "$zip" | grep -v '/$' | sort)
if [[ $listed != "$expected" ]]; then
  diff <(echo "$expected") <(echo "$listed") >&2 || true
  fail "$zip does not hold the game's files (< expected, > found)"
fi
echo "check_zip: $zip holds $(wc -l <<<"$listed") files in $folder/"

rm -rf "$unpacked"
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")
# Notepad shows a file of bare line feeds as one long line.
readme=$unpacked/$folder/README.txt
if grep -q $'[^\r]$' "$readme" || grep -qx '' "$readme"; then
  fail "README.txt has a line that does not end in CR LF"
fi
echo "check_zip: README.txt ends every line in CR LF"
exe=$unpacked/$folder/zorvan.exe
headers=$(x86_64-w64-mingw32-objdump -p "$exe") || fail "objdump cannot read $exe"
[[ $headers == *$'\nSubsystem'*'(Windows GUI)'* ]] || fail "zorvan.exe is not a GUI program"
# The DLLs zorvan.exe imports: openal32.dll, and only DLLs that every Windows has.
windows_own='^(kernel32|user32|gdi32|advapi32|opengl32|winmm|msvcrt|shell32|ole32)\.dll$'
while read -r dll; do
  [[ ${dll,,} == openal32.dll || ${dll,,} =~ $windows_own ]] ||
    fail "zorvan.exe needs $dll, which is neither Windows' own nor in the zip"
done < <(awk '/DLL Name:/ { print $3 }' <<<"$headers")
echo "check_zip: zorvan.exe is a GUI program that needs only openal32.dll beside it"
