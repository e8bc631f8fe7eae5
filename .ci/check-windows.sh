#!/usr/bin/env bash
# Compile-checks the Windows branch of the platform layer, and the windowed entry point
# when there is one, with the MinGW-w64 cross compiler. Nothing is linked or run: this
# only proves that the code behind _WIN32 compiles cleanly against the Windows headers.
set -euo pipefail
cd "$(dirname "$0")/.."

cxx=x86_64-w64-mingw32-g++
if ! command -v "$cxx" >/dev/null; then
  echo "check-windows: $cxx not found (Debian package g++-mingw-w64-x86-64)" >&2
  exit 1
fi

flags=(-std=c++17 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -fmax-errors=20 -Iengine -Igame)

# SFML's headers are plain C++ that choose their Windows branch themselves. Offer them
# without the rest of /usr/include, whose C library is glibc's, not MinGW's.
if [[ -d /usr/include/SFML ]]; then
  headers=$(mktemp -d)
  trap 'rm -rf "$headers"' EXIT
  ln -s /usr/include/SFML "$headers/SFML"
  flags+=(-isystem "$headers")
fi

files=(engine/SystemPlatform.cpp)
[[ -f game/WinMain.cpp ]] && files+=(game/WinMain.cpp)

for file in "${files[@]}"; do
  echo "check-windows: $cxx -fsyntax-only $file"
  "$cxx" "${flags[@]}" "$file"
done
echo "check-windows: the Windows branch compiles: ${files[*]}"
