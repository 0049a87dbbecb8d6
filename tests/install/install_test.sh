#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays the installed game
# there, as a player's machine would have it: no data beside the executable,
# the data folder not written to, the settings in the player's folder.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/kelvarn share/kelvarn/pdata.dat share/kelvarn/mdata.dat share/kelvarn/m2data.dat share/kelvarn/levels.txt \
         share/kelvarn/img/scorehead.jpg share/applications/kelvarn.desktop share/man/man6/kelvarn.6 \
         share/metainfo/kelvarn.metainfo.xml; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
for f in pdata.dat mdata.dat m2data.dat levels.txt img; do
  [ ! -e "$prefix/bin/$f" ] || fail "$f lies beside the installed executable"
done

# Icons of the hicolor theme: PNG files of the size their folder names.
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kelvarn.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  header=$(od -An -tx1 -j0 -N8 "$icon" | tr -d ' \n')
  [ "$header" = 89504e470d0a1a0a ] || fail "$icon is not a PNG file"
  width=$(od -An -tu4 --endian=big -j16 -N4 "$icon" | tr -d ' ')
  height=$(od -An -tu4 --endian=big -j20 -N4 "$icon" | tr -d ' ')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$icon is ${width}x${height}"
done

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (run scripts/setup)"
desktop-file-validate "$prefix/share/applications/kelvarn.desktop" || fail "the desktop entry does not validate"
grep -qx 'Exec=kelvarn' "$prefix/share/applications/kelvarn.desktop" || fail "the desktop entry does not start kelvarn"

command -v man >/dev/null || fail "man is missing (run scripts/setup)"
warnings=$(MANWIDTH=80 man --warnings=all -E UTF-8 -l "$prefix/share/man/man6/kelvarn.6" 2>&1 >/dev/null) ||
  fail "man cannot format the manual page"
[ -z "$warnings" ] || fail "man warns about the manual page: $warnings"
page=$(MANWIDTH=80 man -E UTF-8 -l "$prefix/share/man/man6/kelvarn.6" 2>/dev/null)
for heading in OPTIONS CONTROLS FILES ENVIRONMENT; do
  grep -q "^$heading" <<<"$page" || fail "the manual page has no $heading"
done
for option in --windowed --display --scaling --headless --report --scene --version; do
  grep -q -- "$option" <<<"$page" || fail "the manual page does not describe $option"
done

# What software centres read: valid as installed (without screenshots while the
# game has no web address for them), and valid with the screenshots' address
# given, each of them an 800x600 picture of docs/screenshots/.
metainfo=$prefix/share/metainfo/kelvarn.metainfo.xml
"$source/scripts/validate-metainfo" "$metainfo" >/dev/null || fail "the installed metainfo does not validate"
cmake -DSOURCE="$source/dist/kelvarn.metainfo.xml" -DOUTPUT="$scratch/with-screenshots.xml" \
  -DBASE_URL=https://example.org/kelvarn/screenshots -P "$source/cmake/metainfo.cmake"
"$source/scripts/validate-metainfo" "$scratch/with-screenshots.xml" >/dev/null ||
  fail "the metainfo with screenshots does not validate"
shots=$(grep -o 'https://example.org/kelvarn/screenshots/[^<]*' "$scratch/with-screenshots.xml" | sed 's|.*/||')
[ -n "$shots" ] || fail "the metainfo names no screenshot"
for shot in $shots; do
  file=$source/docs/screenshots/$shot
  [ -f "$file" ] || fail "the screenshot $shot is not in docs/screenshots/"
  size=$(od -An -tu4 --endian=big -j16 -N8 "$file" | tr -s ' ')
  [ "$size" = " 800 600" ] || fail "the screenshot $shot is not an 800x600 PNG"
done

unset KELVARN_DATA_DIR
export KELVARN_CONFIG_DIR=$scratch/config
version=$("$prefix/bin/kelvarn" --version)
[[ "$version" =~ ^kelvarn\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version says '$version'"

# The installed data belongs to the system; a player cannot write there.
chmod -R a-w "$prefix/share/kelvarn"
"$prefix/bin/kelvarn" --headless --frames 200 --seed 1 --script "$source/tests/install/save_score_page.txt" \
  --screenshot "$scratch/last.png" || fail "the installed game did not run"
[ -s "$scratch/last.png" ] || fail "no last frame"
[ ! -e "$prefix/share/kelvarn/Scores.html" ] || fail "the score page went into the installed data"
[ -f "$KELVARN_CONFIG_DIR/Scores.html" ] || fail "no score page beside the settings"
pictures=$(grep -o 'img/[a-z0-9]*\.\(jpg\|gif\)' "$KELVARN_CONFIG_DIR/Scores.html" | sort -u)
[ -n "$pictures" ] || fail "the score page shows no pictures"
for p in $pictures; do
  [ -f "$KELVARN_CONFIG_DIR/$p" ] || fail "the score page's picture $p is not beside it"
done
echo "install test: the game installed into $prefix runs with its data in share/kelvarn"
