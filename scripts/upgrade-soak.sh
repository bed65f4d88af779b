#!/usr/bin/env bash
# Plays the act with SEEDS seeds (default 30) and counts, per upgrade, the runs whose hero ended the act owning
# it and the levels taken, from each run's last saved run record. Upgrades the soak never met are listed too.
# Usage: scripts/upgrade-soak.sh [SEEDS] [FIRST_SEED]; GLOAMREACH=path plays another build of the game.
set -u
seeds=${1:-30}
first=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GLOAMREACH:-$root/build/dev/app/gloamreach}
[[ -x $game ]] || { echo "no game at $game: build it first (make build)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((seed = first; seed < first + seeds; seed++)); do
  "$game" --headless --content "$root/content" --scene 3 --autopilot --seed "$seed" --save-dir "$work/saves-$seed" \
    >"$work/run-$seed.txt" 2>&1 || echo "seed $seed: exit $?"
done
python3 - "$work" "$root/content/assets/upgrades" <<'PY'
import collections, glob, json, os, sys
work, catalogue = sys.argv[1], sys.argv[2]
runs, levels = collections.Counter(), collections.Counter()
for saves in sorted(glob.glob(os.path.join(work, "saves-*"))):
    owned = []
    for record in glob.glob(os.path.join(saves, "*PersistantData.stow")):
        found = json.load(open(record)).get("values", {}).get("ActiveUpgrades", [])
        if len(found) > len(owned): owned = found
    for upgrade in owned:
        runs[upgrade["class"]] += 1
        levels[upgrade["class"]] += upgrade.get("currentLevel", 1)
shipped = sorted(json.load(open(f))["class"] for f in glob.glob(os.path.join(catalogue, "Upgrade*.json")))
print(f"{'upgrade':45} runs levels")
for name in shipped:
    print(f"{name:45} {runs[name]:4} {levels[name]:6}")
print(f"met {sum(1 for n in shipped if runs[n])} of {len(shipped)} upgrades; {sum(levels.values())} levels taken in all")
PY
