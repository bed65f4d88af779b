#!/usr/bin/env bash
# Plays each boss arena with the autopilot on each device for SEEDS seeds (default 20) and prints how many
# fights it won at the first try, and how many runs completed the arena at all (after the game-over screen's
# retries). Touch is played on a copy of the content whose
# levels say MOBILE. At most JOBS runs (default 3) at a time.
# Usage: scripts/boss-rates.sh [SEEDS] [FIRST_SEED]; GLOAMREACH=path plays another build; ARENAS="10 11" and
# DEVICES="gamepad keyboard touch" pick the fights; KEEP=dir keeps the run logs there.
set -u
seeds=${1:-20}
first=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GLOAMREACH:-$root/build/dev/app/gloamreach}
jobs=${JOBS:-3}
arenas=${ARENAS:-"10 11"}
devices=${DEVICES:-"gamepad keyboard touch"}
[[ -x $game ]] || { echo "no game at $game (build it first)"; exit 1; }

work=${KEEP:-$(mktemp -d)}
mkdir -p "$work"
[[ -n ${KEEP:-} ]] || trap 'rm -rf "$work"' EXIT
cp -r "$root/content" "$work/mobile-content"
echo '{"class": "GeneralGameSettings", "GameplayType": "MOBILE"}' >"$work/mobile-content/assets/DemoLevelSettings.json"

play() {
  local arena=$1 device=$2 seed=$3
  local log=$work/$arena-$device-$seed.txt content=$root/content args=()
  case $device in
    touch) content=$work/mobile-content ;;
    *) args=(--autopilot-device "$device") ;;
  esac
  "$game" --headless --content "$content" --scene "$arena" --autopilot "${args[@]}" --seed "$seed" \
    --save-dir "$work/saves-$arena-$device-$seed" >"$log" 2>&1
  echo "$?" >>"$log"
}
export -f play
export game root work

for arena in $arenas; do
  for device in $devices; do
    for seed in $(seq "$first" $((first + seeds - 1))); do echo "$arena $device $seed"; done
  done
done | xargs -P "$jobs" -L 1 bash -c 'play "$0" "$1" "$2"'

printf '%-6s %-9s %-10s %-10s %s\n' arena device first-try completed 'lost at the first try'
for arena in $arenas; do
  for device in $devices; do
    wins=0 completed=0 lost=""
    for seed in $(seq "$first" $((first + seeds - 1))); do
      log=$work/$arena-$device-$seed.txt
      if grep -q '] level completed: ' "$log" && [[ $(tail -n 1 "$log") == 0 ]]; then
        completed=$((completed + 1))
        if ! grep -q '] level failed: ' "$log"; then wins=$((wins + 1)); continue; fi
      fi
      lost+=" $seed"
    done
    printf '%-6s %-9s %-10s %-10s %s\n' "$arena" "$device" "$wins/$seeds" "$completed/$seeds" "$lost"
  done
done
