#!/usr/bin/env bash
# The world and game benchmarks (WorldBench.cpp, GameBench.cpp) of this tree against the
# same two sources built at an earlier revision, run in turns in one sitting: prints each
# figure's range over the repeats on both sides and the ratio of their medians, with its
# range.
#
#   bench/side-by-side.sh REVISION [REPEATS] [FILTER]
#
# The earlier tree is checked out in a scratch directory, build/side-by-side/ or
# $ZV_SIDE_BY_SIDE_DIR, and removed afterwards; this tree's benchmarks are built in
# build/default. $ZV_BENCH_SOURCES names the benchmark sources of bench/ copied into the
# earlier tree, so that both sides run the same ones (the headless game's and replay's:
# ZV_BENCH_SOURCES=ReplayBench.cpp with the filter 'BM_ScriptedGame|BM_ReplayHeadless').
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: $0 REVISION [REPEATS] [FILTER]" >&2
  exit 2
fi
revision=$1
repeats=${2:-5}
filter=${3:-BM_TowerTargetSearch|BM_WorldPass|BM_HeadlessGame}

root=$(git rev-parse --show-toplevel)
scratch=${ZV_SIDE_BY_SIDE_DIR:-$root/build/side-by-side}
before=$scratch/before
results=$scratch/results
jobs=${ZV_JOBS:-4}

cleanup() {
  git -C "$root" worktree remove --force "$before" 2>/dev/null || true
}
trap cleanup EXIT

rm -rf "$results"
mkdir -p "$results"
cleanup
git -C "$root" worktree add --detach "$before" "$revision" >/dev/null
# The same benchmark sources on both sides.
read -r -a sources <<<"${ZV_BENCH_SOURCES:-WorldBench.cpp GameBench.cpp BenchEngine.h}"
for source in "${sources[@]}"; do
  cp "$root/bench/$source" "$before/bench/"
done

build() {
  (cd "$1" && cmake --preset default "${@:2}" >/dev/null &&
    cmake --build --preset default -j"$jobs" --target zv_bench run-dir >/dev/null)
}
# A tree from before engine/internal kept the engine's own headers among the public ones,
# where the benchmarks' includes of them find them last.
older=()
[[ -d $before/engine/internal ]] || older=(-DCMAKE_CXX_FLAGS="-idirafter $before/engine/include/zv")
echo "building $revision and this tree" >&2
build "$before" "${older[@]}"
build "$root"

# Each side runs from its own run directory, where the games find their data.
run() {
  (cd "$1/build/default/run" &&
    ../zv_bench --benchmark_filter="$filter" --benchmark_out="$2" \
      --benchmark_out_format=json >/dev/null 2>&1)
}
for ((i = 1; i <= repeats; ++i)); do
  echo "round $i of $repeats" >&2
  # Turns alternate, so that neither side always runs on the warmer machine.
  if ((i % 2)); then
    run "$before" "$results/before-$i.json"
    run "$root" "$results/after-$i.json"
  else
    run "$root" "$results/after-$i.json"
    run "$before" "$results/before-$i.json"
  fi
done

python3 - "$results" "$revision" <<'EOF'
import glob, json, statistics, sys

results, revision = sys.argv[1], sys.argv[2]

def figures(side):
    table = {}
    for path in sorted(glob.glob(f"{results}/{side}-*.json")):
        for run in json.load(open(path))["benchmarks"]:
            if run.get("run_type") != "iteration":
                continue
            name = run["name"]
            rate = run.get("passes_per_s", run.get("passes/s"))
            if rate is not None:
                value, unit = rate, "passes/s"
            elif name.startswith("BM_WorldPass"):
                value, unit = 1e9 / run["items_per_second"], "ns/object"
            else:
                value, unit = run["real_time"], run["time_unit"]
            table.setdefault(name, (unit, []))[1].append(value)
    return table

before, after = figures("before"), figures("after")
print(f"before: {revision}; after: this tree; {len(next(iter(after.values()))[1])} rounds")
print(f"{'benchmark':44} {'unit':10} {'before':>21} {'after':>21} {'speed-up':>7} {'range':>13}")
for name, (unit, late) in after.items():
    if name not in before:
        continue
    early = before[name][1]
    # A rate grows as the code speeds up, a time shrinks.
    faster = unit == "passes/s"
    ratio = lambda b, a: a / b if faster else b / a
    pairs = [ratio(b, a) for b, a in zip(early, late)]
    print(f"{name:44} {unit:10} {min(early):10.4g}-{max(early):<10.4g} "
          f"{min(late):10.4g}-{max(late):<10.4g} "
          f"{ratio(statistics.median(early), statistics.median(late)):6.2f}x "
          f"{min(pairs):5.2f}-{max(pairs):.2f}x")
EOF
