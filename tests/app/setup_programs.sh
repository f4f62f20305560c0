#!/usr/bin/env bash
# Every program the tests run comes from a package that scripts/setup installs, or from one that
# every Debian system has (Essential): a fresh machine then runs the suite as this one does.
# When a test starts calling another program, add it here and its package to scripts/setup.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
programs=(
  "bash bash" "sed sed" "grep grep" "flock util-linux"
  "mktemp coreutils" "md5sum coreutils" "stat coreutils" "base64 coreutils" "cut coreutils"
  "head coreutils" "tail coreutils" "seq coreutils" "wc coreutils" "ls coreutils" "timeout coreutils"
  "curl curl" "openssl openssl" "sqlite3 sqlite3" "awk mawk" "paste coreutils" "sleep coreutils" "mkfifo coreutils"
)
listed=$(sed -n '/^packages=(/,/^)/p' "$source_dir/scripts/setup" | tr -s ' \n' '\n')
passed=0
failed=0
for entry in "${programs[@]}"; do
  read -r program package <<<"$entry"
  essential=$(dpkg-query -W -f='${Essential}' "$package" 2>/dev/null)
  if ! grep -qx "$package" <<<"$listed" && [ "$essential" != yes ]; then
    echo "FAILED: $program comes from $package, which scripts/setup does not install"
    failed=$((failed + 1))
  elif ! command -v "$program" >/dev/null; then
    echo "FAILED: $program is not on this machine"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
