#!/usr/bin/env bash
# Plays the act again and again with new seeds under AddressSanitizer and UndefinedBehaviorSanitizer, for
# MINUTES minutes (default 30), and stops at the first run that logs an error or trips a sanitizer. A run that
# gets stuck (the game ends it after a while without a step forward) is a failure too: it is named with its
# seed and level, the soak goes on, and it exits non-zero at the end.
# Usage: scripts/soak.sh [MINUTES] [FIRST_SEED]; GLOAMREACH=path plays another build of the game.
set -u
minutes=${1:-30}
seed=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/asan
jobs=${JOBS:-5}

game=${GLOAMREACH:-$build/app/gloamreach}
if [[ ! -x $game ]]; then
  (cd "$root" && cmake --preset asan >/dev/null && cmake --build --preset asan -j "$jobs" --target gloamreach) || exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
end=$(( $(date +%s) + minutes * 60 ))
runs=0 acts=0 levels=0 failed=0 stuck=0
while (( $(date +%s) < end )); do
  saves=$work/saves-$seed
  log=$work/run-$seed.txt
  "$game" --headless --content "$root/content" --scene 3 --autopilot --seed "$seed" --save-dir "$saves" >"$log" 2>&1
  code=$?
  runs=$((runs + 1))
  cleared=$(sed -n 's/^levels cleared: //p' "$log")
  levels=$((levels + ${cleared:-0}))
  case $code in
    0) acts=$((acts + 1)) ;;
    3) failed=$((failed + 1))
       lost=$(grep 'level failed: ' "$log" | sed 's/^.*level failed: //' | paste -sd, -)
       echo "seed $seed: the act was not completed (${lost:+failed }${lost:-the time ran out})" ;;
    4) stuck=$((stuck + 1)); echo "seed $seed: FAILED, $(grep '^stuck in ' "$log")" ;;
    *) echo "seed $seed: exit $code"; cat "$log"; echo "soak stopped: runs $runs, acts completed $acts, stuck runs $stuck, levels cleared $levels"; exit 1 ;;
  esac
  rm -rf "$saves"
  seed=$((seed + 1))
done
summary="runs $runs, acts completed $acts, acts not completed $failed, stuck runs $stuck, levels cleared $levels"
if (( stuck > 0 )); then
  echo "soak: $minutes min, $summary: $stuck stuck run(s) failed"
  exit 1
fi
echo "soak: $minutes min, $summary, no error"
