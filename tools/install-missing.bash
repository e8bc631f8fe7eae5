# Sourced by ./play.sh and ./test.sh.
#
# install_missing PACKAGE...: installs, with apt-get, those of the packages that dpkg
# does not list as installed; apt-get update runs once, and only if one is missing.
# Messages start with the name of the script that sourced this file.
install_missing() {
  local me=${0##*/}
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "$me: this script installs with Debian's apt-get; install by hand: $*" >&2
    return 1
  fi
  local missing=() package
  for package in "$@"; do
    if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) != *"ok installed" ]]; then
      missing+=("$package")
    fi
  done
  if ((${#missing[@]} == 0)); then
    echo "$me: every package needed is installed"
    return 0
  fi
  echo "$me: installing ${missing[*]}"
  local root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || {
      echo "$me: run as root or install sudo to install: ${missing[*]}" >&2
      return 1
    }
    root=(sudo)
  fi
  "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}
