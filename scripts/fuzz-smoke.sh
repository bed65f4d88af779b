#!/usr/bin/env bash
# Builds the fuzz targets and runs each on a copy of its seeds for a while (default 60 s), so they keep
# building and a crash the seeds' neighbourhood holds is found. Usage: scripts/fuzz-smoke.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
./scripts/install-deps.sh fuzz
cmake --preset fuzz
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in build/fuzz/fuzz/fuzz_*; do
  name=$(basename "$target")
  name=${name#fuzz_}
  mkdir -p "$work/$name"
  cp -r "fuzz/corpus/$name/." "$work/$name/"
  echo "fuzzing $name for $seconds s"
  # libFuzzer writes crash files into the working directory.
  if ! (cd "$work" && "$OLDPWD/$target" -max_total_time="$seconds" -print_final_stats=1 "$work/$name" > "$work/$name.log" 2>&1); then
    tail -n 60 "$work/$name.log"
    echo "fuzz target $name failed"
    exit 1
  fi
  tail -n 3 "$work/$name.log"
done
