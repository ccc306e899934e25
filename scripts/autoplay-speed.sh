#!/usr/bin/env bash
# Plays the campaign headless from level 1 by its walkthroughs, as far as they
# go, and says how many times faster than real time the game ran: the sum of
# the levels' simulated seconds over the sum of their wall seconds, from
# autoplay's "level N won|lost, S simulated s, W wall s" lines.
#   scripts/autoplay-speed.sh [BUILD_DIR] [RUNS]     (default: build, 3 runs)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
runs="${2:-3}"
game="$build/app/housecaper"
[ -x "$game" ] || { echo "autoplay-speed: no game at $game (build the housecaper target)" >&2; exit 1; }

for run in $(seq "$runs"); do
  data="$(mktemp -d)"
  "$game" --autoplay --headless --data-dir "$data" >"$data/out.txt" 2>"$data/err.txt" || true
  awk -v run="$run" -v load="$(cut -d' ' -f1 /proc/loadavg)" '
    / simulated s, / { n++; sim += $(NF-5); wall += $(NF-2); last = $0 }
    END {
      if (wall <= 0) { print "run " run ": no level played"; exit 1 }
      printf "run %d: %d levels, %.1f simulated s, %.2f wall s, %.0f x real time (load %s)\n",
             run, n, sim, wall, sim / wall, load
    }' "$data/out.txt" || cat "$data/err.txt" >&2
  grep -v " won, " "$data/out.txt" >&2 || true
  rm -rf "$data"
done
