#!/usr/bin/env bash
# The character showcase through `quarnix script`: every row steps once, and the screen shows
# the rows' English titles and choices.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

if "$quarnix" script - --data-dir "$work/data" --seed 1 >"$work/out" 2>"$work/err" <<'SCRIPT'; then
load showcase
echo == opened
texts
press Canvas/rightHolder/Characters/options/nextButton
press Canvas/itemsUIHolder/Tool/options/nextButton
press Canvas/itemsUIHolder/Tool/material0/nextButton
press Canvas/rightHolder/Animations/options/previousButton
echo == engineer
texts
press Canvas/rightHolder/Characters/options/previousButton
press Canvas/itemsUIHolder/Helmet/options/nextButton
press Canvas/itemsUIHolder/Helmet/material0/nextButton
press Canvas/itemsUIHolder/Helmet/material1/nextButton
press Canvas/itemsUIHolder/Backpack/options/nextButton
press Canvas/itemsUIHolder/Backpack/material0/nextButton
press Canvas/itemsUIHolder/Backpack/material1/nextButton
press Canvas/rightHolder/Animations/options/nextButton
press Canvas/rightHolder/Presets/options/nextButton
press Canvas/rightHolder/Animations/options/nextButton
echo == ranger
texts
expect-unusable Canvas/rightHolder/Characters/options/previousButton
SCRIPT
    passed=$((passed + 1))
else
    failed=$((failed + 1)); echo "FAIL session:"; cat "$work/err"
fi

# section HEADING LINE: the line is printed in the part of the output after the heading.
section() {
    if awk -v h="== $1" -v l="$2" '$0 == h {on = 1; next} /^== / {on = 0} on && $0 == l {found = 1} END {exit !found}' \
        "$work/out"; then passed=$((passed + 1)); else
        failed=$((failed + 1)); echo "FAIL $1: no line '$2' in:"; cat "$work/out"; fi
}
section opened "Canvas/rightHolder/Characters/title: Characters"
section opened "Canvas/rightHolder/Characters/options/assetList/label: Ranger"
section opened "Canvas/rightHolder/Presets/title: Presets"
section opened "Canvas/rightHolder/Presets/options/assetList/label: None"
section opened "Canvas/itemsUIHolder/Helmet/options/assetList/label: FieldCap"
section opened "Canvas/itemsUIHolder/Helmet/material0/assetList/label: Olive"
section opened "Canvas/itemsUIHolder/Backpack/options/assetList/label: None"
section opened "Canvas/rightHolder/Animations/options/assetList/label: Idle"
section engineer "Canvas/rightHolder/Characters/options/assetList/label: Engineer"
section engineer "Canvas/itemsUIHolder/Tool/options/assetList/label: Welder"
section engineer "Canvas/itemsUIHolder/Tool/material0/assetList/label: Navy"
section engineer "Canvas/rightHolder/Animations/options/assetList/label: Idle"
section ranger "Canvas/itemsUIHolder/Helmet/options/assetList/label: VisorHelmet"
section ranger "Canvas/itemsUIHolder/Helmet/material0/assetList/label: Gold"
section ranger "Canvas/itemsUIHolder/Helmet/material1/assetList/label: Gold"
section ranger "Canvas/itemsUIHolder/Backpack/options/assetList/label: FieldPack"
section ranger "Canvas/itemsUIHolder/Backpack/material0/assetList/label: Navy"
section ranger "Canvas/itemsUIHolder/Backpack/material1/assetList/label: Crimson"
section ranger "Canvas/rightHolder/Presets/options/assetList/label: DesertRanger"
section ranger "Canvas/rightHolder/Animations/options/assetList/label: Idle"

echo "showcase: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
