#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# With CI=true in the environment, or with --sanitize, it then builds the game
# again with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan, no benchmarks), runs the whole suite there too and fuzzes the
# scene loader for a minute (tests/fuzz).
set -euo pipefail
cd "$(dirname "$0")"

sanitize=false
if [ "${CI:-}" = true ] || [ "${1:-}" = --sanitize ]; then sanitize=true; fi

./scripts/install-deps.sh
jobs=$(nproc)

# Under a virtual display the window tests draw for real instead of skipping.
run_suite() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir "$1" --output-on-failure -j"$jobs"
  else
    ctest --test-dir "$1" --output-on-failure -j"$jobs"
  fi
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
run_suite build

if [ "$sanitize" = true ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DHC_SANITIZE=ON -DHC_FUZZ=ON -DHC_BUILD_BENCH=OFF >/dev/null
  cmake --build build-asan -j"$jobs"
  # Leaks of the GL driver, SDL and D-Bus are listed by name; everything else stops the run.
  # The driver is preloaded so it stays mapped: once SDL unloads it, its leaks
  # have no module name left for the suppressions to match.
  preload=()
  for lib in /usr/lib/x86_64-linux-gnu/{libEGL_mesa.so.0,libGLX_mesa.so.0,dri/swrast_dri.so}; do
    if [ -e "$lib" ]; then preload+=("$lib"); fi
  done
  export LD_PRELOAD="${preload[*]:-}"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  run_suite build-asan
fi
