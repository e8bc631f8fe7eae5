#!/usr/bin/env bash
# The balance tool on a handful of games: its table is well formed, its files hold every
# game, the same strategy and seed play the same game twice (alone and among the
# others), bad options are refused with a clear line, and the picture draws.
# Usage: balance_tool.sh BALANCE_BINARY GNUPLOT_SCRIPT
set -euo pipefail
balance=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "balance_tool: $*" >&2
  exit 1
}

# Two seeds of every strategy, two at a time; the search over build orders tries only
# the three orders of one tower kind each, to stay quick.
"$balance" --seeds 2 --first-seed 7 --jobs 2 --order-length 1 --games "$work/games.tsv" \
  --distribution "$work/waves.tsv" >"$work/table.txt" || fail "the run failed"
cat "$work/table.txt"
strategies=$("$balance" --help | awk '/^Strategies:/ {on = 1; next} on {print $1}')
(($(wc -w <<<"$strategies") >= 4)) || fail "fewer than four strategies: $strategies"

# A header, its rule, one row per strategy in its order, and the count of games.
awk -v names="$strategies" '
  BEGIN { n = split(names, name, "\n") }
  NR == 1 { ok = $0 ~ /^\| strategy +\| games \| waves held: median \(p10-p90\) \| seconds of play: median \(p10-p90\) \| money unspent: median \(p10-p90\) \|$/; next }
  NR == 2 { ok = ok && $0 ~ /^\|-+\|-+:\|-+:\|-+:\|-+:\|$/; next }
  NR <= n + 2 {
    row = "^\\| " name[NR - 2] " +\\| +2 \\| +[0-9]+ \\([0-9]+-[0-9]+\\) \\| +[0-9]+\\.[0-9] \\([0-9]+\\.[0-9]-[0-9]+\\.[0-9]\\) \\| +[0-9]+ \\([0-9]+-[0-9]+\\) \\|$"
    ok = ok && $0 ~ row; next
  }
  NR == n + 3 { ok = ok && $0 ~ "^" 2 * n " games, seeds 7 to 8, in [0-9.]+ s with 2 workers$"; next }
  { ok = 0 }
  END { exit !(ok && NR == n + 3) }' "$work/table.txt" || fail "the table is not as it should be"

count=$(wc -w <<<"$strategies")
(($(wc -l <"$work/games.tsv") == 2 * count + 1)) || fail "the games file does not hold every game"
awk -F'\t' 'NR == 1 { exit $0 != "strategy\tseed\twaves\tseconds\tmoney\ttowers\tcapped" }
  NF != 7 || $3 < 0 || $5 < 0 { exit 1 }' "$work/games.tsv" || fail "a bad line in the games file"
# Every strategy's shares of games add up to 100 per cent.
awk -F'\t' 'NR > 1 { for (c = 2; c <= NF; ++c) sum[c] += $c }
  END { for (c in sum) if (sum[c] < 99.9 || sum[c] > 100.1) exit 1; exit NR < 2 }' \
  "$work/waves.tsv" || fail "the distribution's shares do not add up"

# The same game three times: alone, alone again, and as the run above played it.
for name in $strategies; do
  first=$("$balance" --play "$name" 8 --order-length 1)
  second=$("$balance" --play "$name" 8 --order-length 1)
  among=$(grep -P "^$name\t8\t" "$work/games.tsv")
  [[ "$first" == "$second" && "$first" == "$among" ]] ||
    fail "$name on seed 8 played differently: '$first', '$second', '$among'"
done

# Bad options: exit code 2 and one line that says what is wrong.
refused() {
  local expected=$1
  shift
  local status=0
  "$balance" "$@" >"$work/out.txt" 2>"$work/err.txt" || status=$?
  ((status == 2)) || fail "balance $* exited with $status, not 2"
  grep -q -- "$expected" "$work/err.txt" || fail "balance $* said: $(cat "$work/err.txt")"
}
refused 'no strategy is called "nobody"; there are guns-at-entrance' --play nobody 1
refused '--seeds wants a whole number of at least 1, not "0"' --seeds 0
refused '--jobs wants a whole number of at least 1, not "many"' --jobs many
refused '--desktop wants a size such as 1920x1080' --desktop 1920
refused '--order-length wants at most 4, not 5' --order-length 5
refused 'unknown option "--fast"' --fast
refused "no game data (sprites/) in $work" --data "$work" --seeds 1

# A game that cannot be played is named, with the command that plays it alone.
mkdir -p "$work/no-sprites/sprites"
status=0
"$balance" --data "$work/no-sprites" --seeds 1 --strategy random >"$work/out.txt" \
  2>"$work/err.txt" || status=$?
((status == 1)) || fail "a run whose game failed exited with $status, not 1"
grep -q "the game of random with seed 1 failed: the game never began; play it alone with balance --play random 1" \
  "$work/err.txt" || fail "the failed game was not named: $(cat "$work/err.txt")"

# The picture.
gnuplot -e "data='$work/waves.tsv'; out='$work/balance.png'; games='test'" "$script"
[[ "$(head -c 8 "$work/balance.png" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] ||
  fail "gnuplot drew no PNG"
echo "balance_tool: every check passed"
