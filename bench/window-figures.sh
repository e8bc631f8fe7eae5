#!/usr/bin/env bash
# The figures that need the real window, each in an X server of its own, for a build and
# a build to compare it with, side by side in one run:
#   full frames at 1920 x 1080 and 3840 x 2160, every cell changing and unchanged, beside
#   a window that is only cleared and shown (zv_window_bench), and the same frames
#   through libtcod when zv_libtcod_bench was built; ROUNDS rounds, as ranges;
#   the share of overrun passes and the work per pass in 60 s of a busy field
#   (zv_busy_field);
#   the share of a core that the game takes idling on its title screen for IDLE_SECONDS.
# usage: bench/window-figures.sh RUN-DIRECTORY [RUN-DIRECTORY-TO-COMPARE ...]
# Each run directory is a build's run/ folder holding the game, the two programs and
# the game's data. CORES=N runs the programs (not the X server) on the machine's first N
# cores alone, as on a smaller machine: the software renderer draws with a thread a core.
set -euo pipefail
lib=$(cd "$(dirname "$0")/../tests/window/lib" && pwd)
rounds=${ROUNDS:-3}
idle_seconds=${IDLE_SECONDS:-20}
pin=()
[[ -z ${CORES:-} ]] || pin=(taskset -c "0-$((CORES - 1))")

# in_xvfb SIZE COMMAND...: runs the command, in a run directory, with a display of that
# size of its own.
in_xvfb() (
  size=$1
  shift
  # shellcheck source=../tests/window/lib/window.bash
  source "$lib/window.bash"
  zv_init "$PWD/zorvan"
  zv_start_xvfb "$size"
  "$@"
)

# idle_share: the game on its title screen; prints the share of a core it took.
idle_share() {
  "${pin[@]}" ./zorvan >/dev/null 2>&1 &
  local game=$! ticks_per_second before after
  ticks_per_second=$(getconf CLK_TCK)
  sleep 3
  before=$(awk '{print $14 + $15}' "/proc/$game/stat")
  sleep "$idle_seconds"
  after=$(awk '{print $14 + $15}' "/proc/$game/stat")
  kill -TERM "$game"
  wait "$game" || true
  awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$idle_seconds" \
    'BEGIN {printf "%.1f %% of a core\n", 100 * t / hz / s}'
}

[[ $# -ge 1 ]] || {
  echo "usage: $0 RUN-DIRECTORY [RUN-DIRECTORY-TO-COMPARE ...]" >&2
  exit 2
}
dirs=()
for dir in "$@"; do dirs+=("$(cd "$dir" && pwd)"); done
results=$(mktemp)
trap 'rm -f "$results"' EXIT

for ((round = 1; round <= rounds; ++round)); do
  for dir in "${dirs[@]}"; do
    (cd "$dir" && in_xvfb 3840x2160 "${pin[@]}" "$dir/zv_window_bench" --benchmark_format=csv \
      --benchmark_min_time=1 2>/dev/null) | awk -F, -v d="$dir" '/^"BM_/ {print d "," $1 "," $3}' \
      >>"$results"
  done
  if [[ -x ${dirs[0]}/zv_libtcod_bench ]]; then
    (cd "${dirs[0]}" && in_xvfb 3840x2160 "${pin[@]}" "${dirs[0]}/zv_libtcod_bench" --benchmark_format=csv \
      --benchmark_min_time=1 2>/dev/null) |
      awk -F, '/^"BM_/ {print "libtcod," $1 "," $3}' >>"$results"
  fi
done
echo "frames, ms, least to most over $rounds rounds (and the least over the least clear and present):"
awk -F, '
  { key = $1 "," $2; gsub(/"/, "", key)
    if (!(key in lo) || $3 < lo[key]) lo[key] = $3
    if (!(key in hi) || $3 > hi[key]) hi[key] = $3
    if (!(key in seen)) { seen[key] = 1; order[++n] = key } }
  END {
    for (i = 1; i <= n; ++i) {
      split(order[i], part, ","); size = part[2]; sub(/.*\//, "", size)
      limit = ""
      for (j = 1; j <= n; ++j) {
        split(order[j], other, ",")
        if (other[1] == part[1] && other[2] == "BM_ClearAndPresent/" size) limit = lo[order[j]]
      }
      if (limit == "") for (j = 1; j <= n; ++j) {
        split(order[j], other, ",")
        if (other[2] == "BM_ClearAndPresent/" size) limit = lo[order[j]]
      }
      printf "  %-70s %7.2f - %7.2f", order[i], lo[order[i]], hi[order[i]]
      if (limit != "") printf "   %5.1f x the limit", lo[order[i]] / limit
      printf "\n"
    }
  }' "$results"

for size in 1920x1080 3840x2160; do
  for dir in "${dirs[@]}"; do
    echo "busy field, $dir, $size:"
    (cd "$dir" && in_xvfb "$size" "${pin[@]}" "$dir/zv_busy_field")
  done
done
for size in 1920x1080 3840x2160; do
  for dir in "${dirs[@]}"; do
    echo "idle title screen, $dir, $size: $(cd "$dir" && in_xvfb "$size" idle_share | tail -n 1)"
  done
done
