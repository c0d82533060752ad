#!/usr/bin/env bash
# Checks the desktop integration: the desktop entry and the AppStream metainfo
# validate, they agree with each other and with the name the program gives
# itself, an install into a scratch prefix lays down the program, the entry,
# the metainfo and every icon in the theme at its own size, and the Debian
# package holds them with the libraries it needs as dependencies.
#
#   check-packaging.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail

source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
version=$3

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
    exit 0
  fi
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

desktop_id=fizzlebead
appstream_id=io.github.fizzlebead.fizzlebead
icon_sizes=(16 32 48 128 256)
desktop_file=$source_dir/packaging/$desktop_id.desktop
metainfo=$source_dir/packaging/$appstream_id.metainfo.xml

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
  sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1" | head -n 1
}

# Width and height of a PNG file, from its header chunk.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

echo "== desktop entry"
desktop-file-validate "$desktop_file" || fail "desktop-file-validate rejects $desktop_file"
[ "$(desktop_value "$desktop_file" Exec)" = fizzlebead ] || fail "Exec is not the installed program"
[ "$(desktop_value "$desktop_file" Icon)" = fizzlebead ] || fail "Icon is not the themed icon name"

echo "== metainfo"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q "<id>$appstream_id</id>" "$metainfo" || fail "the component id is not $appstream_id"
grep -q "<launchable type=\"desktop-id\">$desktop_id.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $desktop_id.desktop"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" \
  || fail "the metainfo has no dated release $version"

echo "== the program's own name"
# The window is matched to its desktop entry by this name.
grep -q "setDesktopFileName(QStringLiteral(\"$desktop_id\"))" "$source_dir/ui/Program.cpp" \
  || fail "ui/Program.cpp does not name itself \"$desktop_id\""

echo "== install"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if cmake --install "$build_dir" --prefix "$prefix" >"$prefix.log" 2>&1; then
  expected=(
    bin/fizzlebead
    "share/applications/$desktop_id.desktop"
    "share/metainfo/$appstream_id.metainfo.xml"
    share/icons/hicolor/scalable/apps/fizzlebead.svg
  )
  for size in "${icon_sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/fizzlebead.png")
  done
  for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
  done
  [ -x "$prefix/bin/fizzlebead" ] || fail "bin/fizzlebead is not executable"
  for size in "${icon_sizes[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/fizzlebead.png
    [ -f "$icon" ] || continue
    actual=$(png_size "$icon")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
  done
  grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/fizzlebead.svg" 2>/dev/null \
    || fail "the scalable icon is not an SVG drawing"
  # The installed tree as a software centre sees it: entry, metainfo and icon together.
  appstreamcli validate-tree --pedantic --no-net "$prefix" || fail "appstreamcli rejects the installed tree"
else
  cat "$prefix.log"
  fail "cmake --install failed"
fi
rm -f "$prefix.log"

echo "== Debian package"
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  if cpack --config "$build_dir/CPackConfig.cmake" -B "$prefix/package" >"$prefix/cpack.log" 2>&1; then
    deb=$(find "$prefix/package" -maxdepth 1 -name "fizzlebead_${version}_*.deb" | head -n 1)
    if [ -n "$deb" ]; then
      [ "$(dpkg-deb -f "$deb" Package)" = fizzlebead ] || fail "the package is not named fizzlebead"
      [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
      # The libraries the program links, found by dpkg-shlibdeps.
      dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt Widgets"
      contents=$(dpkg-deb --contents "$deb")
      for file in usr/bin/fizzlebead "usr/share/applications/$desktop_id.desktop" \
        usr/share/icons/hicolor/48x48/apps/fizzlebead.png; do
        grep -q "\./$file\$" <<<"$contents" || fail "the package lacks /$file"
      done
    else
      fail "cpack made no fizzlebead_${version}_*.deb"
    fi
  else
    cat "$prefix/cpack.log"
    fail "cpack failed"
  fi
else
  echo "skipped: dpkg-deb or dpkg-shlibdeps is not installed"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures packaging check(s) failed"
  exit 1
fi
echo "packaging ok"
