#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; every argument goes
# on to the game (see ./run.sh --help). Without a display it says so and plays
# the campaign headless with autoplay instead.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/scripts/install-deps.sh" >/dev/null
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target housecaper >/dev/null
game="$here/build/app/housecaper"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]] \
   && [[ " $* " != *" --scenario "* ]] && [[ " $* " != *" --help "* ]]; then
  echo "No display found: playing the campaign headless with autoplay instead (one line per level)."
  exec "$game" --autoplay --headless "$@"
fi
exec "$game" "$@"
