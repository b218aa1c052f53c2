#!/bin/sh
# Rebuilds the shipped PNG icons, the logo, the splash and the window icon from the SVG sources in
# tools/icons/. Needs only Qt (Core, Gui, Svg). Usage: tools/render_icons.sh [sheet.png]
# With an argument it also writes a contact sheet of all icons there, for review.
set -eu
sheet=${1:-}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
build=${RENDER_ICONS_BUILD:-/tmp/velmora-render-icons}

cmake -S "$here/render-icons" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
render="$build/render-icons"
export QT_QPA_PLATFORM=offscreen

set --
for svg in "$here"/icons/*.svg; do
    name=$(basename "$svg" .svg)
    [ "$name" = Velmora_logo ] && continue
    set -- "$@" "$svg" "$repo/assets/icons/$name.png"
done
"$render" 96 "$@"
"$render" 512 "$here/icons/Velmora_logo.svg" "$repo/assets/Velmora_logo.png"
# Start-up reads these two as they are shown: no large picture decoded and scaled first.
"$render" --card 320 256 "$here/icons/Velmora_logo.svg" "$repo/assets/Velmora_splash.png"
"$render" 64 "$here/icons/Velmora_logo.svg" "$repo/assets/Velmora_icon.png"

if [ -n "$sheet" ]; then
    "$render" --sheet "$sheet" 96 "$here"/icons/*.svg "$repo"/assets/ui/*.svg
fi
