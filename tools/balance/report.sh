#!/usr/bin/env bash
# The balance report: every strategy on 400 seeds (balance's own defaults, or the options
# given), on every core; prints the table and draws docs/balance.png from it.
# Usage: tools/balance/report.sh [BUILD_DIR] [balance options...]
#   BUILD_DIR: a configured and built build directory, build/default when none is given.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/default
if (($# > 0)) && [[ $1 != -* ]]; then
  build=$1
  shift
fi
[[ -x $build/run/balance ]] || {
  echo "report.sh: no $build/run/balance; build it first: cmake --build --preset default" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/run/balance" --distribution "$work/waves.tsv" "$@" | tee "$work/table.md"
games=$(awk '/ games, seeds / {print $1}' "$work/table.md")
gnuplot -e "data='$work/waves.tsv'; out='$root/docs/balance.png'; games='$games games'" \
  "$root/tools/balance/balance.gp"
echo "report.sh: drew docs/balance.png"
