#!/usr/bin/env bash
# Installs the game's Debian package on this machine with dpkg, plays the
# installed game as a player would (from its PATH, with its data in
# /usr/share/kelvarn and fresh settings), and removes the package again,
# leaving the machine's packages and files as they were.
#   package_test.sh DEB SOURCE_DIR
# Installing needs root; run as another user, it says so and skips.
set -euo pipefail
deb=$(realpath "$1")
source=$(cd "$2" && pwd)
fail() { echo "package test: $*" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
  echo "package test: skipped, installing a package with dpkg needs root"
  exit 0
fi
[ -f "$deb" ] || fail "no package $deb"
# Removing the package afterwards must not take away one that was here before.
if dpkg-query -W -f='${db:Status-Status}' kelvarn 2>/dev/null | grep -qv '^not-installed$'; then
  fail "kelvarn is already installed here; remove it (dpkg -r kelvarn) to test the package"
fi

scratch=$(mktemp -d)
# dpkg, waiting while another program holds its lock (apt on a shared machine).
run_dpkg() {
  local tries=0
  until dpkg "$@" >"$scratch/dpkg.log" 2>&1; do
    if ! grep -q 'lock' "$scratch/dpkg.log" || [ $((tries += 1)) -gt 120 ]; then
      cat "$scratch/dpkg.log" >&2
      return 1
    fi
    sleep 5
  done
}
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then run_dpkg -r kelvarn || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

installed=1
run_dpkg -i "$deb" || fail "dpkg -i failed"
[ "$(dpkg-query -W -f='${db:Status-Status}' kelvarn)" = installed ] || fail "the package is not installed after dpkg -i"
dpkg -L kelvarn >"$scratch/files"
for f in /usr/games/kelvarn /usr/share/kelvarn/pdata.dat /usr/share/kelvarn/mdata.dat /usr/share/kelvarn/m2data.dat \
         /usr/share/applications/kelvarn.desktop /usr/share/metainfo/kelvarn.metainfo.xml \
         /usr/share/icons/hicolor/256x256/apps/kelvarn.png /usr/share/man/man6/kelvarn.6.gz \
         /usr/share/doc/kelvarn/copyright /usr/share/doc/kelvarn/changelog.gz; do
  grep -qx "$f" "$scratch/files" || fail "the package does not hold $f"
  [ -f "$f" ] || fail "$f is not on the machine after installing"
done

# A player's PATH and environment: no data folder or settings of the build's.
player_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
run() { (cd "$scratch" && env -u KELVARN_DATA_DIR PATH=$player_path KELVARN_CONFIG_DIR="$scratch/config" "$@"); }
[ "$(run sh -c 'command -v kelvarn')" = /usr/games/kelvarn ] || fail "kelvarn is not found on a player's PATH"
version=$(run kelvarn --version) || fail "kelvarn --version failed"
[ "$version" = "kelvarn $(dpkg-deb -f "$deb" Version)" ] || fail "kelvarn --version says '$version'"
echo "package test: $version"

run kelvarn --headless --frames 200 --seed 1 --report r.json || fail "the installed game did not run"
report=$scratch/r.json
[ "$(jq -r .frames "$report")" = 200 ] || fail "the run lasted $(jq -r .frames "$report") frames, not 200"
[ "$(jq -r .screen "$report")" = menu ] || fail "the run ended on the screen $(jq -r .screen "$report"), not the menu"
jq -re '.state_hash | test("^[0-9a-f]{16}$")' "$report" >/dev/null || fail "the report has no state hash"
[ -d "$scratch/config" ] || fail "the game kept no settings in KELVARN_CONFIG_DIR"
echo "package test: 200 headless frames on the menu, state $(jq -r .state_hash "$report")"

# The package is built with Debian's hardening flags: it must still play the
# game exactly as every other build does.
replay=$source/tests/replays/cruiser.txt
run cmake -DKELVARN=/usr/games/kelvarn -DREPLAY="$replay" -DOUT="$scratch/replay" \
  -P "$source/tests/replay_check.cmake" || fail "the installed game does not replay $replay to its state"

# No file of the game is written into the installed data, and the files are
# the package's own.
(cd / && md5sum --quiet -c "/var/lib/dpkg/info/kelvarn.md5sums") || fail "installed files changed while playing"
[ -z "$(find /usr/share/kelvarn -newer "$scratch/files" -print -quit)" ] || fail "the game wrote into /usr/share/kelvarn"

installed=0
run_dpkg -r kelvarn || fail "dpkg -r failed"
status=$(dpkg-query -W -f='${db:Status-Status}' kelvarn 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] || fail "kelvarn is '$status' after dpkg -r"
# Every file the package brought is gone (its folders stay where others use them).
while read -r f; do
  [ -d "$f" ] || [ ! -e "$f" ] || fail "$f is left after dpkg -r"
done <"$scratch/files"
[ ! -e /usr/share/kelvarn ] || fail "/usr/share/kelvarn is left after dpkg -r"
echo "package test: installed, played and removed $(basename "$deb"); nothing of it is left"
