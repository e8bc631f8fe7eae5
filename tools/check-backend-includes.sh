#!/usr/bin/env bash
# The engine's core and its backends meet in one file, engine/defaults/Defaults.cpp.
# Everywhere else: no core source (the files directly in engine/) nor header of the
# core (in internal/, or directly in include/zv/) includes a backend's header or a
# windowing, audio or system library's; no backend source includes a header of the
# core's own (in engine/ or internal/), the defaults' or a manager's, for a backend is
# handed what it needs of the core when it is made. Each include that breaks this is
# printed; any one fails the check.
set -euo pipefail
cd "$(dirname "$0")/../engine"

# The backends' folders, and the public headers of those a game may make itself; a new
# backend adds its own here.
backends=(sfml system headless include/zv/headless)
declare -A backendHeaders coreHeaders
while IFS= read -r header; do
  backendHeaders[${header##*/}]=1
done < <(find "${backends[@]}" -name '*.h')
for header in *.h internal/*.h defaults/*.h; do
  [[ -e $header ]] && coreHeaders[${header##*/}]=1
done

found=0
# refuse FILE NUMBER LINE WHY: the include on this line is one the layout forbids.
refuse() {
  echo "engine/$1:$2: $3 ($4)" >&2
  found=1
}
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'

mapfile -t core < <(find . -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) -printf '%P\n'
  find internal include/zv -maxdepth 1 -name '*.h')
while IFS=: read -r file number line; do
  if [[ $line =~ $include\"([^\"]+)\" ]]; then
    if [[ -n ${backendHeaders[${BASH_REMATCH[1]##*/}]:-} ]]; then
      refuse "$file" "$number" "$line" "a backend's header"
    fi
  elif [[ $line =~ $include\<zv/headless/ ]]; then
    refuse "$file" "$number" "$line" "a backend's header"
  elif [[ $line =~ $include\<(SFML/|X11/|GL/|AL/|alsa/|windows\.h) ]]; then
    refuse "$file" "$number" "$line" "a library only a backend uses"
  fi
done < <(grep -HnE "$include" -- "${core[@]}")

mapfile -t backend < <(find "${backends[@]}" \( -name '*.cpp' -o -name '*.h' \))
while IFS=: read -r file number line; do
  if [[ $line =~ $include\"([^\"]+)\" ]]; then
    name=${BASH_REMATCH[1]}
    # A header beside the file itself is the backend's own.
    if [[ $name == */* || -n ${coreHeaders[$name]:-} ]] && [[ ! -e ${file%/*}/$name ]]; then
      refuse "$file" "$number" "$line" "a header of the core's own"
    fi
  elif [[ $line =~ $include\<zv/[A-Za-z]*Manager\.h\> ]]; then
    refuse "$file" "$number" "$line" "a manager's: a backend is handed what it needs"
  fi
done < <(grep -HnE "$include" -- "${backend[@]}")

if ((found)); then
  echo "check-backend-includes: only engine/defaults/ may join the core and a backend" >&2
  exit 1
fi
echo "check-backend-includes: the core and the backends meet only in engine/defaults/"
