#!/usr/bin/env bash
# The figures that need the real window, each in an X server of its own:
#   a full 128 x 43 frame, batched and per cell, at 1920 x 1080 (zv_window_bench);
#   the share of overrun passes in 60 s of a busy field at 1920 x 1080 and 3840 x 2160
#   (zv_busy_field).
# usage: bench/window-figures.sh RUN-DIRECTORY [RUN-DIRECTORY-TO-COMPARE ...]
# Each run directory is a build's run/ folder holding the two programs (the busy field
# alone is enough for the ones compared) with the game's data.
set -euo pipefail
lib=$(cd "$(dirname "$0")/../tests/window/lib" && pwd)

# in_xvfb SIZE COMMAND...: runs the command with a display of that size of its own.
in_xvfb() (
  size=$1
  shift
  # shellcheck source=../tests/window/lib/window.bash
  source "$lib/window.bash"
  zv_init "$1"
  zv_start_xvfb "$size"
  "$@"
)

[[ $# -ge 1 ]] || {
  echo "usage: $0 RUN-DIRECTORY [RUN-DIRECTORY-TO-COMPARE ...]" >&2
  exit 2
}
first=$(cd "$1" && pwd)
if [[ -x $first/zv_window_bench ]]; then
  (cd "$first" && in_xvfb 1920x1080 "$first/zv_window_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true)
fi
for size in 1920x1080 3840x2160; do
  for dir in "$@"; do
    dir=$(cd "$dir" && pwd)
    echo "busy field, $dir, $size:"
    (cd "$dir" && in_xvfb "$size" "$dir/zv_busy_field")
  done
done
