#!/bin/sh
# Renders the application icon into the PNG images and the Windows icon that the build uses.
# Run it after changing brovanel.svg or brovanel-16.svg and commit what it writes: the build itself
# needs neither rsvg-convert nor python3.
#
# Needs rsvg-convert (Debian: librsvg2-bin) and python3.
#   brovanel-<size>.png   for 16, 32, 48, 64, 128 and 256 pixels (hicolor theme sizes)
#   brovanel.ico          one icon with the images 256, 128, 64, 48, 32 and 16, 32 bits per pixel
set -eu
cd "$(dirname "$0")"

for size in 256 128 64 48 32 16; do
    source=brovanel.svg
    # A size may have its own drawing, made for its pixel grid.
    if [ -f "brovanel-$size.svg" ]; then
        source="brovanel-$size.svg"
    fi
    rsvg-convert --width "$size" --height "$size" --format png --output "brovanel-$size.png" "$source"
done

python3 make-ico.py brovanel.ico \
    brovanel-256.png brovanel-128.png brovanel-64.png brovanel-48.png brovanel-32.png brovanel-16.png
echo "make-icons.sh: wrote brovanel-{16,32,48,64,128,256}.png and brovanel.ico"
