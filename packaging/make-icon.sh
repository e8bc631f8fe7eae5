#!/usr/bin/env bash
# Draws the game's icon as the game draws its world: coloured characters of the game's
# font on black, in cells 15 wide and 25 high. Five cells across and three down make a
# square: the gun tower's top two rows above a stretch of road with an enemy on it, all
# taken from the game's own sprite files.
#
#   make-icon.sh FONT SPRITES-DIR OUT-DIR SIZE...
#
# writes OUT-DIR/SIZExSIZE/zorvan.png for every SIZE, with ImageMagick.
set -euo pipefail

if (($# < 4)); then
  echo "usage: $0 FONT SPRITES-DIR OUT-DIR SIZE..." >&2
  exit 2
fi
font=$1 sprites=$2 out=$3
shift 3

# colour SPRITE-FILE: the sprite's colour as the display shows it (#RRGGBB).
colour() {
  local name
  name=$(awk '$1 == "color" { print $2; exit }' "$1")
  case $name in
    red) echo '#ff0000' ;;
    green) echo '#00ff00' ;;
    yellow) echo '#ffff00' ;;
    blue) echo '#0000ff' ;;
    magenta) echo '#ff00ff' ;;
    cyan) echo '#00ffff' ;;
    *) echo '#ffffff' ;;
  esac
}

# row SPRITE-FILE N: row N (from 1) of the sprite's first frame.
row() {
  awk -v n="$2" 'body && ++row == n { print; exit } $1 == "color" { body = 1 }' "$1"
}

# The characters are drawn large and then scaled down, so that every size is drawn alike.
# A cell is 90 x 150 pixels here, six times the game's, and its glyphs 180 pixels high.
cell_w=90 cell_h=150 side=600 margin=75
text() { # COLOUR COLUMN ROW STRING: a string of cells, from cell (COLUMN, ROW).
  # ImageMagick reads a backslash in -annotate's text as an escape.
  draw+=(-fill "$1" -stroke "$1" -annotate "+$((margin + $2 * cell_w))+$((45 + $3 * cell_h))"
    "${4//\\/\\\\}")
}

tower=$sprites/gun-tower-spr.txt enemy=$sprites/medium-enemy-spr.txt road=$sprites/path-spr.txt
for file in "$tower" "$enemy" "$road"; do
  [[ -r $file ]] || {
    echo "$0: cannot read the sprite file $file" >&2
    exit 1
  }
done
draw=()
text "$(colour "$tower")" 1 0 "$(row "$tower" 1)"
text "$(colour "$tower")" 1 1 "$(row "$tower" 2)"
text "$(colour "$road")" 0 2 "="
text "$(colour "$enemy")" 1 2 "$(row "$enemy" 1)"
text "$(colour "$road")" 4 2 "="

mkdir -p "$out"
big=$out/zorvan-$side.png
# A black tile with rounded corners; the strokes thicken the glyphs a little, so that they
# stay visible at 48 pixels.
convert -size ${side}x${side} xc:none -fill black -draw "roundrectangle 12,12 587,587 60,60" \
  -font "$font" -pointsize 180 -gravity NorthWest -strokewidth 6 "${draw[@]}" \
  -depth 8 -strip "$big"
for size in "$@"; do
  mkdir -p "$out/${size}x$size"
  # No time stamps in the files, so that every build makes the same bytes.
  convert "$big" -resize "${size}x$size" -depth 8 -strip \
    -define png:exclude-chunks=date,time "$out/${size}x$size/zorvan.png"
done
rm -f "$big"
