#!/usr/bin/env bash
# The installed game: installs the build into a temporary prefix, then starts it through the
# launcher as the current user with the XDG folders in a temporary home and plays a short match.
# Its logs and profile must appear in that home, and nothing may be written under the prefix.
# Usage: installed_game.sh BUILD_DIR APP_ID CMAKE_COMMAND
set -euo pipefail

build=$1
app_id=$2
cmake=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/korvel-installed-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
home=$work/home
mkdir -p "$home" "$work/tmp"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.out" || { cat "$work/install.out"; fail "cmake --install"; }

for item in bin/korvel bin/launcher \
    share/korvel/config.cfg share/korvel/skripta/config.cfg share/korvel/mapy share/korvel/gfx share/korvel/sound \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"; do
  [ -e "$prefix/$item" ] || fail "$item is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "no ${size}x${size} icon"
done
for item in share/korvel/log share/korvel/screenshots share/korvel/korvel share/korvel/launcher; do
  [ ! -e "$prefix/$item" ] || fail "$item belongs to the program folder, not to the installed data"
done
# The validators come with scripts/deps.sh; without them the entries go unchecked.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/validate.out" ||
    { cat "$work/validate.out"; fail "the metainfo does not validate"; }
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry does not validate"
fi

listing() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | LC_ALL=C sort); }
listing >"$work/before"

env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_DATA_HOME="$home/data" \
  TMPDIR="$work/tmp" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$prefix/bin/launcher" --headless --map sklad --frames 300 --fixed-step </dev/null >"$work/run.out" 2>&1 ||
  { cat "$work/run.out"; fail "the installed game did not play its match"; }

listing >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the run wrote under the prefix"

for item in state/korvel/log/start.log state/korvel/log/engine.htm state/korvel/log/map.htm \
    config/korvel/config.cfg config/korvel/skripta/config.cfg; do
  [ -s "$home/$item" ] || fail "$item did not appear in the player's home"
done
cmp -s "$home/config/korvel/config.cfg" "$prefix/share/korvel/config.cfg" || fail "the settings are not the shipped ones"
cmp -s "$home/config/korvel/skripta/config.cfg" "$prefix/share/korvel/skripta/config.cfg" ||
  fail "the profile is not the shipped one"
grep -q "Korvel" "$home/state/korvel/log/engine.htm" || fail "engine.htm lacks the start-up entries"
echo "installed game played its match; logs and profile in the player's home"
