#!/usr/bin/env bash
# The Debian packages of a build, made, checked, installed, used and purged:
# - cpack -G DEB makes zorvan_<version>_<arch>.deb, whose dependencies name SFML's
#   libraries (found by dpkg-shlibdeps) and the font's package, and
#   libzv-dev_<version>_<arch>.deb, the engine's development files, whose dependencies
#   name the development packages of what the engine links and the font's package, with
#   the static libraries and the CMake package in the multiarch folder
#   (/usr/lib/x86_64-linux-gnu), the libraries without debug information, and the
#   engine's HTML reference in /usr/share/doc/libzv-dev/reference with its doc-base entry;
# - lintian reports no error on either (its warnings are printed);
# - apt-get install installs both; the installed desktop entry passes
#   desktop-file-validate, and the command of its Exec line starts the game as a player
#   would (tests/install/installed_game.sh); the example games build against the
#   installed engine and pass their tests (tests/example/consumer.sh);
# - apt-get purge removes both, and no file of the lists that dpkg -L gave before is
#   left, nor a directory that no other package holds; the packages installed are as
#   before.
#
#   package.sh BUILD-DIR
#
# It installs into the system: run as root (or with sudo), on a machine where neither
# package is installed. Where dpkg holds either in any state but not installed (installed,
# held, half-installed, its configuration files left), the package is the user's: the
# script says so and ends with exit code 3 before it makes or changes anything, and the
# package stays as it was. Whatever else happens, the packages that it installed are
# purged before it ends.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

note() { printf 'package: %s\n' "$*"; }
fail() {
  printf 'package: FAIL: %s\n' "$*" >&2
  exit 1
}

[[ $# -eq 1 && -f $1/CPackConfig.cmake ]] || fail "usage: $0 BUILD-DIR (a configured and built build)"
build=$(cd "$1" && pwd)

for tool in cpack lintian desktop-file-validate dpkg-shlibdeps dpkg-query dpkg-architecture \
  readelf apt-get; do
  command -v "$tool" >/dev/null || fail "missing tool '$tool' (./test.sh installs it)"
done

# The purge at the end would take a package of the user's with it: one that dpkg knows in
# any state but not installed (one line per architecture) stops the test here.
for package in zorvan libzv-dev; do
  states=$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null || true)
  if grep -qvx -e not-installed -e '' <<<"$states"; then
    printf 'package: %s is on this machine already (dpkg: %s): this test installs and purges its own zorvan and libzv-dev, so it stops here and leaves %s as it is; remove it first to run the test\n' \
      "$package" "$(paste -sd ' ' <<<"$states")" "$package" >&2
    exit 3
  fi
done

root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || fail "run as root, or install sudo"
  root=(sudo)
fi
apt_get() { "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@"; }

out=$build/package
rm -rf "$out"
mkdir -p "$out"
note "cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake") >"$out/cpack.log" 2>&1 ||
  {
    cat "$out/cpack.log" >&2
    fail "cpack could not make the packages"
  }

# check_deb NAME DEPENDENCY...: the one package NAME_*.deb made, its fields, the
# dependencies it must name, and lintian's verdict on it. Sets deb to its file.
check_deb() {
  local name=$1 debs depends package lintian_status=0
  shift
  debs=("$out/${name}"_*.deb)
  [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single ${name}_*.deb in $out: ${debs[*]}"
  deb=${debs[0]}
  note "made $deb ($(stat -c %s "$deb") bytes)"
  dpkg-deb --field "$deb" Package Version Architecture Section Depends
  depends=$(dpkg-deb --field "$deb" Depends)
  for package in "$@"; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
      fail "$name does not depend on $package: Depends: $depends"
  done
  note "lintian $name"
  lintian "$deb" >"$out/lintian-$name.txt" 2>&1 || lintian_status=$?
  cat "$out/lintian-$name.txt"
  if grep -q '^E: ' "$out/lintian-$name.txt" || ((lintian_status != 0)); then
    fail "lintian reports errors on $name (exit code $lintian_status)"
  fi
  note "lintian: no errors, $(grep -c '^W: ' "$out/lintian-$name.txt" || true) warnings"
}
check_deb zorvan libsfml-graphics2.5 libsfml-window2.5 libsfml-system2.5 libsfml-audio2.5 \
  fonts-inconsolata
game_deb=$deb
check_deb libzv-dev libsfml-dev libx11-dev libgl-dev libasound2-dev fonts-inconsolata
dev_deb=$deb
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
rm -rf "$out/dev-files"
dpkg-deb -x "$dev_deb" "$out/dev-files"
for file in libzv.a libzv_testing.a cmake/zv/zvConfig.cmake; do
  [[ -f $out/dev-files/usr/lib/$multiarch/$file ]] ||
    fail "libzv-dev holds no /usr/lib/$multiarch/$file"
done
for file in share/doc/libzv-dev/reference/index.html share/doc-base/libzv-dev.zv-reference; do
  [[ -f $out/dev-files/usr/$file ]] || fail "libzv-dev holds no /usr/$file"
done
for library in libzv.a libzv_testing.a; do
  file=$out/dev-files/usr/lib/$multiarch/$library
  sections=$(readelf -S -W "$file") || fail "readelf cannot read libzv-dev's $library"
  [[ $sections != *' .debug_'* ]] || fail "libzv-dev's $library holds debug information"
  note "$library: $(stat -c %s "$file") bytes, no debug information"
done

# From here the system holds the package until it is purged, on every way out.
dpkg-query -W -f='${binary:Package} ${Version} ${db:Status-Abbrev}\n' | sort >"$out/before.txt"
installed=0
purge() {
  if ((installed == 1)); then
    installed=0
    apt_get purge zorvan libzv-dev >"$out/purge.log" 2>&1 || {
      cat "$out/purge.log" >&2
      return 1
    }
  fi
}
on_exit() {
  local status=$?
  purge || status=1
  exit "$status"
}
trap on_exit EXIT

note "apt-get install ./$(basename "$game_deb") ./$(basename "$dev_deb")"
installed=1
(cd "$out" && apt_get install "./$(basename "$game_deb")" "./$(basename "$dev_deb")") \
  >"$out/install.log" 2>&1 || {
  cat "$out/install.log" >&2
  fail "apt-get could not install the packages"
}
dpkg -L zorvan libzv-dev >"$out/files.txt"
note "installed $(wc -l <"$out/files.txt") paths:"
sed 's/^/  /' "$out/files.txt"

entry=/usr/share/applications/zorvan.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$entry")"
((${#command[@]} > 0)) || fail "$entry has no Exec line"
note "the menu's command: ${command[*]}"
ZV_SHOTS_DIR=${ZV_SHOTS_DIR:-$build/shots} bash "$here/installed_game.sh" "${command[@]}"

note "the example games against the installed engine"
bash "$here/../example/consumer.sh" --prefix /usr "$out/examples"

note "apt-get purge zorvan libzv-dev"
purge
left=()
while read -r path; do
  [[ $path != /. ]] || continue
  [[ -e $path || -L $path ]] || continue
  # A directory stays when another package holds it too.
  if [[ -d $path && ! -L $path ]] && dpkg-query -S "$path" >/dev/null 2>&1; then
    continue
  fi
  left+=("$path")
done <"$out/files.txt"
((${#left[@]} == 0)) || fail "left behind after the purge: ${left[*]}"
[[ ! -e /usr/include/zv ]] || fail "/usr/include/zv is left after the purge"
dpkg-query -W -f='${binary:Package} ${Version} ${db:Status-Abbrev}\n' | sort >"$out/after.txt"
diff "$out/before.txt" "$out/after.txt" >&2 ||
  fail "the installed packages differ from those before the test"
note "purged: nothing of the package is left, the installed packages are as before"
note "passed"
