#!/usr/bin/env bash
# Every public class, function, enumeration, value, variable and type of the engine's
# reference has its summary, the line that the lists of the reference show. Doxygen fails
# docs/Doxyfile on a declaration without a comment, and makes a comment's first sentence
# its summary, but it says nothing of a comment that opens with a command (@return,
# @param) and so has no summary, nor of a constructor, destructor or deleted function
# left without a comment: its XML output shows them all, and this names each one.
#
#   summaries.sh SOURCE-DIR SCRATCH-DIR
set -euo pipefail

[[ $# -eq 2 && -f $1/docs/Doxyfile ]] || {
  echo "usage: $0 SOURCE-DIR SCRATCH-DIR" >&2
  exit 2
}
source_dir=$(cd "$1" && pwd)
out=$2
for tool in doxygen xmllint; do
  command -v "$tool" >/dev/null || {
    echo "summaries: missing tool '$tool' (./test.sh installs it)" >&2
    exit 1
  }
done

rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
# The reference's own settings, with XML in place of HTML; its warnings are the engine
# stage's to fail on.
printf '@INCLUDE = "%s"\n' "$source_dir/docs/Doxyfile" >"$out/Doxyfile"
printf '%s\n' "OUTPUT_DIRECTORY = \"$out\"" "GENERATE_HTML = NO" "GENERATE_XML = YES" \
  "WARN_AS_ERROR = NO" "WARN_LOGFILE = \"$out/warnings.txt\"" >>"$out/Doxyfile"
(cd "$source_dir" && doxygen "$out/Doxyfile")
grep -q '<compound refid="classzv_1_1Object" kind="class">' "$out/xml/index.xml" || {
  echo "summaries: Doxygen made no XML reference of the engine in $out/xml" >&2
  exit 1
}

public="//compounddef[@kind='namespace' or ((@kind='class' or @kind='struct') and @prot='public')]"
members="$public/sectiondef/memberdef[@prot='public']"
unsummed="[not(normalize-space(briefdescription))]"
# xmllint ends with 10 when a file has none of them.
mapfile -t missing < <(xmllint --xpath "$public$unsummed/compoundname |
  $members$unsummed/qualifiedname | $members/enumvalue$unsummed/name" "$out"/xml/*.xml \
  2>/dev/null | sed 's/<[^>]*>//g' || true)
if ((${#missing[@]} > 0)); then
  echo "summaries: without a summary in the reference:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "summaries: every public declaration of the reference has its summary"
