#!/usr/bin/env bash
# The package test leaves alone a zorvan or libzv-dev that was on the machine before it:
# dpkg-query answers from a status database of this test's own, in which each case puts
# the packages in some state, and every tool that could make or change a package is a
# stand-in that notes its call and fails.
# - a package known in any state but not installed (installed, held, marked for removal,
#   half-installed, unpacked, its configuration files left) stops the test before any of
#   those tools runs, with exit code 3 and one line on standard error naming it;
# - a package not installed, or unknown to dpkg, lets the test go on to cpack.
#
#   package_guard.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

note() { printf 'package_guard: %s\n' "$*"; }
fail() {
  printf 'package_guard: FAIL: %s\n' "$*" >&2
  exit 1
}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zorvan-package-guard.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
real_query=$(command -v dpkg-query) || fail "no dpkg-query"
mkdir -p "$tmp/bin" "$tmp/dpkg/updates" "$tmp/dpkg/info" "$tmp/build"
touch "$tmp/build/CPackConfig.cmake"
for tool in cpack lintian desktop-file-validate dpkg-shlibdeps apt-get sudo dpkg; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$tmp/calls" >"$tmp/bin/$tool"
done
printf '#!/bin/sh\nexec "%s" --admindir="%s" "$@"\n' "$real_query" "$tmp/dpkg" >"$tmp/bin/dpkg-query"
chmod +x "$tmp/bin"/*

# stanza PACKAGE ARCHITECTURE STATUS: the package's entry in the status database.
stanza() {
  printf 'Package: %s\nStatus: %s\nMaintainer: Nobody <nobody@example.org>\nArchitecture: %s\nVersion: 0.1\nDescription: stand-in\n\n' \
    "$1" "$3" "$2"
}

# Each case: its name, the status database as PACKAGE:ARCHITECTURE=STATUS entries (a _
# for each blank of the status), and the package that must stop the test, or nothing
# when it goes on.
while IFS='^' read -r name entries refused; do
  : >"$tmp/dpkg/status"
  for entry in $entries; do
    package=${entry%%=*} status=${entry#*=}
    stanza "${package%:*}" "${package#*:}" "${status//_/ }" >>"$tmp/dpkg/status"
  done
  rm -f "$tmp/calls"
  code=0
  PATH=$tmp/bin:$PATH bash "$here/package.sh" "$tmp/build" >"$tmp/out" 2>"$tmp/err" </dev/null || code=$?
  err=$(cat "$tmp/err")
  if [[ -n $refused ]]; then
    ((code == 3)) || fail "$name: exit code $code, expected 3; stderr: $err"
    [[ $(wc -l <"$tmp/err") -eq 1 && $err == "package: $refused is on this machine already (dpkg: "*"leaves $refused as it is; remove it first to run the test" ]] ||
      fail "$name: stderr '$err' does not say that $refused is there already"
    [[ ! -e $tmp/calls ]] || fail "$name: the test ran $(paste -sd ',' "$tmp/calls") although $refused was there"
  else
    if ((code != 1)) || [[ $err != *"cpack could not make the packages"* ]]; then
      fail "$name: did not go on to cpack: exit code $code, stderr: $err"
    fi
    [[ $(cat "$tmp/calls") == "cpack "* ]] || fail "$name: ran $(paste -sd ',' "$tmp/calls"), not cpack"
  fi
  if [[ -n $refused ]]; then
    note "$name: stops for $refused: $err"
  else
    note "$name: goes on to cpack"
  fi
done <<EOF
Unknown^^
OtherPackagesOnly^zorvan-data:all=install_ok_installed libzv:amd64=install_ok_installed^
BothPurgedBefore^zorvan:amd64=purge_ok_not-installed libzv-dev:amd64=purge_ok_not-installed^
GameInstalled^zorvan:amd64=install_ok_installed^zorvan
DevInstalled^libzv-dev:amd64=install_ok_installed^libzv-dev
GameHeld^zorvan:amd64=hold_ok_installed^zorvan
DevMarkedForRemoval^libzv-dev:amd64=deinstall_ok_installed^libzv-dev
GameConfigFilesLeft^zorvan:amd64=deinstall_ok_config-files^zorvan
DevHalfInstalled^libzv-dev:amd64=install_reinstreq_half-installed^libzv-dev
GameUnpacked^zorvan:amd64=install_ok_unpacked^zorvan
DevOnASecondArchitecture^libzv-dev:amd64=purge_ok_not-installed libzv-dev:i386=install_ok_installed^libzv-dev
EOF
note "passed"
