#!/usr/bin/env bash
# Installs the program into a temporary prefix (with a blank in its name, as
# a user's folder may have) and checks what a desktop and a user meet there:
# the launcher and the metainfo pass Debian's validators, the icon is there at
# every size, and the installed program, started with its program folder
# read-only, makes its PICS in the user's data folder with the sample works
# and saves a work there.
#   install_test.sh <build folder> <source folder> <pics_place_test program>
set -euo pipefail
build=$1
source=$2
pics_test=$3
id=au.com.moonfield.tintrolla

work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/Tint Rolla"
cmake --install "$build" --prefix "$prefix" >/dev/null

# What is installed, and where.
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
for f in "$prefix/bin/tintrolla" "$desktop" "$metainfo"; do
  [ -f "$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/tintrolla" ] || fail "the program cannot be run"
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w $h" = "$size $size" ] || fail "the ${size}x${size} icon is $w x $h"
done
for f in "$source"/pics/*; do
  cmp -s "$f" "$prefix/share/tintrolla/PICS/$(basename "$f")" || fail "sample work not installed: $(basename "$f")"
done

# Debian's validators, without network.
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --strict "$metainfo" >/dev/null || { appstreamcli validate --no-net "$metainfo"; fail "appstreamcli validate"; }

# The launcher starts the installed program with the photo it is given, and
# names the icon and the picture types.
grep -qx "Exec=\"$prefix/bin/tintrolla\" %f" "$desktop" || fail "Exec line: $(grep ^Exec= "$desktop")"
grep -qx "Icon=$id" "$desktop" || fail "Icon line"
grep -q '^MimeType=.*image/jpeg;' "$desktop" || fail "MimeType line"
# The window's class ties it to the launcher on docks that go by it.
grep -qx "StartupWMClass=Tint-Rolla" "$desktop" || fail "StartupWMClass line"

# The installed program with a read-only program folder: its PICS is made in
# the user's data folder on first start, with the sample works copied in.
chmod a-w "$prefix/bin"
data="$work/data"
mkdir -p "$data" "$work/home"
HOME="$work/home" XDG_DATA_HOME="$data" XDG_RUNTIME_DIR="$work/home" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/tintrolla" >"$work/program.log" 2>&1 &
pid=$!
pics="$data/Tint-Rolla/PICS"
for _ in $(seq 600); do
  [ -f "$pics/Sample House.jpg" ] && [ -f "$pics/Sample House - Painted.msk" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "the installed program ended at start"; }
  sleep 0.1
done
for f in "$source"/pics/*; do
  cmp -s "$f" "$pics/$(basename "$f")" || fail "sample not copied into $pics: $(basename "$f")"
done
kill -0 "$pid" 2>/dev/null || fail "the installed program ended"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
[ ! -e "$prefix/bin/PICS" ] || fail "PICS was made in the program folder"

# A work saved by the installed program lands in the user's PICS.
TINTROLLA_INSTALLED_BIN="$prefix/bin" "$pics_test" installedProgramKeepsWorksInTheUserDataFolder
[ ! -e "$prefix/bin/PICS" ] || fail "PICS was made in the program folder"
echo "installed, validated, and works kept in the user's data folder"
