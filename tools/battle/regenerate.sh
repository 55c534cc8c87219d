#!/bin/sh
# Regenerates every golden record of whole battles and the balance table, after a deliberate
# change of the battle's rules or content (the skill, unit and stage work changes them all):
#   tools/battle/regenerate.sh            (after ./run build; a few minutes, most of them the table)
#   tools/battle/regenerate.sh --goldens  (the goldens only, seconds)
# Review the diff, then commit it with the change.
set -eu
cd "$(dirname "$0")/../.."
game=build/keepline
fresh() { d=$(mktemp -d); echo "$d"; }

# The scenario goldens (their tests' headers name the same lines).
"$game" --headless --offline --seed 42 --frame-time 0.0166667 --data-dir "$(fresh)" \
    --script tests/ui/battle/board_edit.scenario 2>/dev/null > tests/ui/battle/board_edit.golden.txt
d=$(fresh); mkdir -p "$d/CorvaneBrume"
echo '{"NewRVPointV2ABConfig": {"Select": 2}}' > "$d/CorvaneBrume/ab_items.json"
"$game" --headless --offline --seed 7 --frame-time 0.0166667 --data-dir "$d" \
    --script tests/ui/battle/battle_screens.scenario 2>/dev/null > tests/ui/battle/battle_screens.golden.txt
"$game" --headless --offline --seed 42 --frame-time 0.0166667 --clock 1767268800 --device-id home-device \
    --data-dir "$(fresh)" --script tests/ui/home/scenarios/hub_by_stage.scenario 2>/dev/null \
    > tests/ui/home/scenarios/hub_by_stage.golden.txt

# The 10-wave battle CI plays (tests/app/AutoPlayTest.cpp).
TZ=UTC "$game" --headless --offline --frame-time 0.02 --clock 1767268800 --device-id auto-device --frames 400000 \
    --data-dir "$(fresh)" --threads 1 --auto --seed 1 --mode challenge --stage 1 --save strong \
    2>/dev/null > tests/app/challenge1.golden.txt

# The campaign's first four stages CI plays (tests/app/AutoPlayTest.cpp), one run a battle.
# A lost stage is tried again with the next seed, at most five tries, as balance.py plays it.
d=$(fresh)
for stage in 1 2 3 4; do
    for seed in 1 2 3 4 5; do
        out=$(TZ=UTC "$game" --headless --offline --frame-time 0.02 --clock 1767268800 --device-id auto-device \
            --frames 400000 --data-dir "$d" --threads 1 --auto --campaign --battle-limit 2400 --seed $seed \
            --stage $stage 2>/dev/null)
        printf '%s\n' "$out"
        case "$out" in *"
result: win,"*) break ;; esac
    done
done > tests/app/campaign.golden.txt

# The rules trace and the balance table.
build/battle_trace --seed 7 tests/tools/rules_document.json > tests/tools/battle_trace/seed7.golden.txt
[ "${1:-}" = "--goldens" ] || python3 tools/content/balance.py
