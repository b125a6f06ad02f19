#!/usr/bin/env bash
# Renders the generated slot-machine pictures for looking at them:
#   PREVIEW_DIR/<picture>.png   each picture at 3x (decoded by pcxtoppm)
#   PREVIEW_DIR/screen-*.png    the machine screen at 2x: the background at
#                               (28, 4), the frames, panels and buttons the
#                               game draws around it (roughly, without text),
#                               and the symbols in their windows
# Usage: preview.sh [BUILD_DIR] (default: build). Needs netpbm and
# ImageMagick.
set -euo pipefail
build=${1:-build}
pictures="$build/assets/slots"
out="$build/assets/slots/preview"
convert=/usr/bin/convert
mkdir -p "$out"

for file in plum.pcc Orange.pcc Bar.pcc Lemon.pcc cherry.pcc Coin.pcc corrazo.kvt; do
  pcxtoppm "$pictures/$file" 2>/dev/null | pnmscale 3 | pnmtopng > "$out/${file%.*}.png" 2>/dev/null
done
for file in plum Orange Bar Lemon cherry Coin corrazo; do
  pcxtoppm "$pictures/$file.$([ $file = corrazo ] && echo kvt || echo pcc)" 2>/dev/null |
    pnmtopng > "$out/$file-1x.png" 2>/dev/null
done

ega=(
  "rgb(0,0,0)" "rgb(0,0,170)" "rgb(0,170,0)" "rgb(0,170,170)"
  "rgb(170,0,0)" "rgb(170,0,170)" "rgb(170,85,0)" "rgb(170,170,170)"
  "rgb(85,85,85)" "rgb(85,85,255)" "rgb(85,255,85)" "rgb(85,255,255)"
  "rgb(255,85,85)" "rgb(255,85,255)" "rgb(255,255,85)" "rgb(255,255,255)")

draw=()
box() {  # x1 y1 x2 y2 colour: filled rectangle, corners inclusive
  draw+=(-fill "${ega[$5]}" -draw "rectangle $1,$2 $3,$4")
}
bars() {  # x1 y1 x2 y2 colour h w: the frame of a PanelBox outside the rectangle
  box $(($1 - $7)) $(($2 - $6)) $(($3 + $7)) $(($2 - 1)) "$5"
  box $(($1 - $7)) $(($4 + 1)) $(($3 + $7)) $(($4 + $6)) "$5"
  box $(($1 - $7)) "$2" $(($1 - 1)) "$4" "$5"
  box $(($3 + 1)) "$2" $(($3 + $7)) "$4" "$5"
}
well() {  # x1 y1 x2 y2 fill: the message panel with its black outline
  local x1=$1 y1=$2 x2=$3 y2=$4
  box $((x1 + 8)) $((y1 + 7)) $((x2 - 8)) $((y2 - 7)) "$5"
  bars "$x1" "$y1" "$x2" "$y2" 0 1 1
  bars $((x1 + 7)) $((y1 + 7)) $((x2 - 8)) $((y2 - 7)) 7 7 7
  box "$x1" "$y1" "$x2" "$y1" 15
  box "$x2" "$y1" "$x2" "$y2" 15
  box "$x1" $((y1 + 1)) "$x1" "$y2" 0
  box "$x1" "$y2" $((x2 - 1)) "$y2" 0
  box $((x1 + 7)) $((y1 + 6)) $((x2 - 7)) $((y1 + 6)) 8
  box $((x2 - 7)) $((y1 + 7)) $((x2 - 7)) $((y2 - 6)) 8
  box $((x1 + 7)) $((y2 - 6)) $((x2 - 8)) $((y2 - 6)) 15
  box $((x1 + 7)) $((y1 + 7)) $((x1 + 7)) $((y2 - 7)) 15
}
button() {  # x1 y1 x2 y2: a raised magenta button
  local x1=$1 y1=$2 x2=$3 y2=$4
  bars "$x1" "$y1" "$x2" "$y2" 0 1 1
  box "$x1" "$y1" "$x2" "$y2" 5
  box "$x1" "$y2" "$x2" "$y2" 8
  box "$x1" $((y2 - 1)) $((x2 - 1)) $((y2 - 1)) 8
  box "$x1" "$y1" "$x1" "$y2" 8
  box $((x1 + 1)) $((y1 + 1)) $((x1 + 1)) "$y2" 8
  box "$x1" "$y1" "$x2" "$y1" 13
  box $((x1 + 1)) $((y1 + 1)) "$x2" $((y1 + 1)) 13
  box "$x2" $((y1 + 2)) "$x2" "$y2" 13
  box $((x2 - 1)) $((y1 + 2)) $((x2 - 1)) $((y2 - 1)) 13
  box $((x2 - 2)) $((y1 + 2)) $((x2 - 2)) $((y2 - 2)) 13
}

# Screen: cabinet well, the background picture (top 339 rows), its two frames.
well 20 0 595 349 7
"$convert" -size 640x350 xc:black +antialias "${draw[@]}" "$out/screen-base.png"
draw=()
bars 26 5 589 344 11 2 2
bars 29 7 586 342 9 2 2
well 355 187 570 338 9
well 355 16 570 53 2
button 436 70 480 90
button 436 110 480 130
button 436 150 480 170
"$convert" "$out/screen-base.png" \
  \( "$out/corrazo-1x.png" -crop 560x339+0+0 +repage \) -geometry +28+4 -composite \
  +antialias "${draw[@]}" "$out/screen-furniture.png"

put() {  # picture x y
  echo "$out/$1-1x.png" -geometry "+$2+$3" -composite
}
# Start-up: orange, cherry, lemon; then a Bar-Cherry-Bar with the coin at its
# resting place; then three plums.
"$convert" "$out/screen-furniture.png" $(put Orange 100 90) $(put cherry 170 92) \
  \( "$out/Lemon-1x.png" \) -geometry +242+90 -composite -scale 200% "$out/screen-start.png"
"$convert" "$out/screen-furniture.png" $(put Bar 86 92) $(put cherry 170 92) $(put Bar 228 92) \
  $(put Coin 495 250) -scale 200% "$out/screen-win.png"
"$convert" "$out/screen-furniture.png" $(put plum 100 92) $(put Orange 170 90) \
  \( "$out/cherry-1x.png" -crop 36x33+0+0 +repage \) -geometry +242+92 -composite \
  -scale 200% "$out/screen-mixed.png"
echo "previews in $out"
