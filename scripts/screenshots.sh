#!/usr/bin/env bash
# Makes the README's screenshots in a virtual X display (Xvfb): the main
# menu, the hall, the kitchen in the sun, a chase, the level grid, the water
# gun in play, the settings panel and the neighbour slipping, 1280 x 720,
# into docs/screenshots/. Builds the game first if needed. Mesa's software GL
# draws them when there is no GPU, so they look the same on any machine.
#   scripts/screenshots.sh [BUILD_DIR]     (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
out="$here/docs/screenshots"

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target housecaper >/dev/null
game="$build/app/housecaper"

# A save of its own: the privacy notice accepted and the first six levels
# open, so the menu shows its buttons and the grid open and locked levels.
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
printf 'store set privacy 1\nstore set levelUnlock 6\nstore flush\n' >"$data/progress.scenario"
"$game" --scenario "$data/progress.scenario" --data-dir "$data" >/dev/null

mkdir -p "$out"
# shot NAME SCENE SECONDS: the scene's frame after SECONDS of play.
shot() {
  xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --scene "$2" --after "$3" --data-dir "$data" --screenshot "$out/$1.png" >/dev/null 2>&1
  echo "screenshots: $out/$1.png"
}
shot menu MainMenu 1
shot hall houseviews/Hall 1
shot kitchen houseviews/Kitchen 1
shot chase houseviews/Chase 1.4  # the neighbour halfway down the hall
shot levels LevelSelection 1
shot slip houseviews/Slip 2  # down on his back on the marbles, in a puff of dust
# The settings panel over the menu: a copy of the assets with the panel
# shown from the start, as the menu's Settings button shows it.
assets="$data/assets"
cp -r "$here/assets" "$assets"
sed -i 's/"name": "SettingsPanel", "layer": "UI", "active": false/"name": "SettingsPanel", "layer": "UI", "active": true/' \
  "$assets/scenes/shared/settingsPanel.json"
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --assets "$assets" --scene MainMenu --after 1 --data-dir "$data" --screenshot "$out/settings.png" \
  >/dev/null 2>&1
echo "screenshots: $out/settings.png"
# The water gun in play: level 1's walkthrough, caught as the stream hits
# the neighbour, with the HUD and its minimap.
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --autoplay --level 1 --speed 8 --after 14 --data-dir "$data" --screenshot "$out/water.png" \
  >/dev/null 2>&1
echo "screenshots: $out/water.png"
