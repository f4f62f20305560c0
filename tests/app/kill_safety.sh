#!/usr/bin/env bash
# A kill at any moment loses at most the frame in progress: the game is killed with SIGKILL at
# random points of a lobby session that keeps buying HP upgrades and of a battle, and each time
# the store opens, passes SQLite's integrity check, and holds a state the game really passed
# through (never crystals paid without the level they bought).
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap '[ "$failed" -eq 0 ] && rm -rf "$work"' EXIT
passed=0
failed=0
check() {
  if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
value() { grep "^    \"$1\":" <<<"$2" | sed 's/.*: \(.*\),\{0,1\}$/\1/; s/,$//'; }

purchases=400
{
  echo "load lobby"
  echo "set crystal 1000000000000"
  echo "press Canvas/upgradeMenu"
  echo "wait 1 frames"
  for _ in $(seq "$purchases"); do
    echo "press UpgradeManager.hpBtn"
    echo "wait 200 frames"
  done
} >"$work/buy.txt"
# The same purchases once, printing the stored state after each frame: every state a kill may
# leave behind is one of these.
awk '{ print } /^wait/ { print "property crystal"; print "property hp" }' "$work/buy.txt" >"$work/reference.txt"
"$quarnix" script "$work/reference.txt" --data-dir "$work/reference" --seed 3 2>/dev/null |
  paste -d' ' - - | sed 's/crystal: //; s/ hp: / /' | awk '{ printf "%.0f %.0f\n", $1, $2 }' >"$work/states.txt"
check "the reference run made purchases ($(wc -l <"$work/states.txt") states)" \
  '[ "$(sort -u "$work/states.txt" | wc -l)" -gt 10 ]'

# As the game's next start opens it: the write-ahead log is taken into account.
integrity() { sqlite3 "$1/prefs.sqlite" "PRAGMA integrity_check" 2>&1; }

for round in 1 2 3 4 5 6; do
  dir=$work/buy$round
  delay=$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.2 + (r % 150) / 100 }')
  "$quarnix" script "$work/buy.txt" --data-dir "$dir" --seed 3 >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -e "$dir/prefs.sqlite" ] || continue  # killed before the store existed
  check "lobby round $round (killed after ${delay}s): the store passes the integrity check" \
    '[ "$(integrity "$dir")" = ok ]'
  dump=$("$quarnix" state dump --data-dir "$dir" 2>&1)
  state=$(awk -v c="$(value crystal "$dump")" -v h="$(value hp "$dump")" 'BEGIN { printf "%.0f %.0f", c, h }')
  check "lobby round $round: crystals and HP ($state) are a state the game passed through" \
    'grep -qxF "$state" "$work/states.txt" || [ "$state" = "1000 100" ] || [ "$state" = "1000000000000 100" ]'
done

for round in 1 2 3 4; do
  dir=$work/battle$round
  delay=$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.2 + (r % 150) / 100 }')
  "$quarnix" play --stage 1 --autopilot --seconds 100000 --seed "$round" --data-dir "$dir" >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -e "$dir/prefs.sqlite" ] || continue
  check "battle round $round (killed after ${delay}s): the store passes the integrity check" \
    '[ "$(integrity "$dir")" = ok ]'
  check "battle round $round: the store opens and reads" '"$quarnix" state dump --data-dir "$dir" >/dev/null'
  check "battle round $round: the next run plays on from it" \
    '"$quarnix" play --stage 1 --seconds 1 --data-dir "$dir" >/dev/null 2>&1'
done

[ "$failed" -eq 0 ] || echo "the killed runs' folders are kept in $work"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
