#!/bin/sh
# Regenerates the committed PNGs, and from the window's sizes the raw pixels
# the program shows (decoding a PNG at start-up would page in libpng and the
# image readers for three small pictures). Run by hand after editing an SVG;
# the build never calls this, so rsvg-convert and netpbm are not build
# dependencies.
set -eu
cd "$(dirname "$0")"
id=io.kestro.KestroSetup
big=hicolor/scalable/apps/$id.svg
mkdir -p window
for size in 16 32 48 256; do
    src=$big
    # Small sizes have their own simplified drawing; the full one turns to mush.
    [ -f "src/$id-$size.svg" ] && src="src/$id-$size.svg"
    mkdir -p "hicolor/${size}x${size}/apps"
    png="hicolor/${size}x${size}/apps/$id.png"
    rsvg-convert -w "$size" -h "$size" "$src" -o "$png"
    # RGBA, 8 bits each, rows top down: the last size*size*4 bytes of a PAM.
    [ "$size" = 256 ] || pngtopam -alphapam "$png" | tail -c $((size * size * 4)) >"window/$id-$size.rgba"
done
