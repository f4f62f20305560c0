#!/usr/bin/env bash
# The window's commands without a display: a shot of the title is a PNG of the asked size, wrong
# options are refused, and the game started without a command says why it has no window and
# plays the headless stage-1 battle instead.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {
  if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}

"$quarnix" shot --scene title --size 640x360 --out "$work/title.png" --data-dir "$work/d" >/dev/null 2>&1
check "the shot is written" '[ -s "$work/title.png" ]'
# Bytes 16 to 23 of a PNG hold its width and height.
size=$(od -An -tu1 -j16 -N8 "$work/title.png" 2>/dev/null | tr -s ' ')
check "the shot is 640x360 (header:$size)" '[ "$size" = " 0 0 2 128 0 0 1 104" ]'

rc=0
"$quarnix" shot --scene nowhere --out "$work/x.png" --data-dir "$work/d" >/dev/null 2>&1 || rc=$?
check "an unknown scene is refused" '[ "$rc" -eq 2 ]'
rc=0
"$quarnix" shot --scene title --data-dir "$work/d" >/dev/null 2>&1 || rc=$?
check "a shot without --out is refused" '[ "$rc" -eq 2 ]'
rc=0
"$quarnix" window --size 12x12 --data-dir "$work/d" >/dev/null 2>&1 || rc=$?
check "a window too small is refused" '[ "$rc" -eq 2 ]'

out=$(QUARNIX_DATA_DIR="$work/default" SDL_VIDEODRIVER=no-such-driver "$quarnix" 2>"$work/err")
check "without a display the reason is one line" \
  '[ "$(grep -c "no window" "$work/err")" = 1 ] && grep -q "playing stage 1 headless" "$work/err"'
check "and the stage-1 battle is played (report: $out)" 'grep -q "^stage 1: " <<<"$out"'

# With no screen at all SDL would fall back to a window nobody sees; the game must not wait there.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  rc=0
  out=$(env -u SDL_VIDEODRIVER QUARNIX_DATA_DIR="$work/unseen" timeout 120 "$quarnix" 2>"$work/err2") || rc=$?
  check "without a screen the game says so and plays headless (exit $rc)" \
    '[ "$rc" -eq 0 ] && grep -q "no window" "$work/err2" && grep -q "^stage 1: " <<<"$out"'
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
