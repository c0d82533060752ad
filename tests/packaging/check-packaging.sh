#!/usr/bin/env bash
# Checks the desktop integration: the desktop entry and the AppStream metainfo
# validate, they agree with each other and with the name the program gives
# itself, an install into a scratch prefix lays down the program, the entry,
# the metainfo, every icon in the theme at its own size, the audio plug-in,
# the manual page, the changelog and the copyright file; the installed entry's
# command keeps the saved game in the player's data folder; the Debian package
# holds it all with the program among the games and the libraries it needs as
# dependencies, and Debian's own checker finds nothing wrong with it.
#
#   check-packaging.sh SOURCE_DIR BUILD_DIR VERSION [plain|sanitised]
set -euo pipefail

source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
version=$3
build_kind=${4:-plain}

# A check that cannot run here is reported, and the whole test then ends with
# status 77, which ctest counts as skipped rather than passed.
skip_status=77

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
    exit "$skip_status"
  fi
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
skipped=()
skip() {
  echo "SKIPPED: $*"
  skipped+=("$*")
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
[ "$(desktop_value "$desktop_file" Exec)" = "fizzlebead --data-folder" ] \
  || fail "Exec is not the installed program keeping its saved game in the data folder"
[ "$(desktop_value "$desktop_file" Icon)" = fizzlebead ] || fail "Icon is not the themed icon name"

echo "== metainfo"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q "<id>$appstream_id</id>" "$metainfo" || fail "the component id is not $appstream_id"
grep -q "<launchable type=\"desktop-id\">$desktop_id.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $desktop_id.desktop"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" \
  || fail "the metainfo has no dated release $version"

echo "== translations of the entry and the metainfo"
# Every language the game speaks names and describes it in the desktop entry
# and on the software centre's page, each paragraph and list item included.
untranslated_parts=$(grep -c -E '^ *<(p|li)>' "$metainfo")
for lang in de fr es it pt_BR nl pl ru ja zh_CN; do
  for key in Name GenericName Comment Keywords; do
    [ -n "$(desktop_value "$desktop_file" "$key\\[$lang\\]")" ] \
      || fail "the desktop entry has no $key[$lang]"
  done
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no summary in $lang"
  [ "$(grep -c -E "^ *<(p|li) xml:lang=\"$lang\">" "$metainfo")" = "$untranslated_parts" ] \
    || fail "the metainfo's description is not whole in $lang"
done

echo "== one version everywhere"
# The version is set once, in CMake's project(): the About window reads it
# from there; everything a player or a packager reads must name it too.
newest_history=$(sed -n 's/^[ "]*-*\[ v\([0-9.]*\) \].*/\1/p' "$source_dir/ui/windows/VersionHistoryWindow.cpp" | head -n 1)
[ "$newest_history" = "$version" ] \
  || fail "the Version History's newest entry is $newest_history, not $version"
grep -q 'ProgramVersion' "$source_dir/ui/windows/AboutWindow.cpp" \
  || fail "the About window does not show the version set in CMake"
newest_release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest_release" = "$version" ] || fail "the metainfo's newest release is $newest_release, not $version"
# The package's version is CPack's, taken from project() too: checked with
# the package below.
[ "$(sed -n '1s/^fizzlebead (\([^)]*\)).*/\1/p' "$source_dir/packaging/changelog")" = "$version" ] \
  || fail "the changelog's newest entry is not version $version"
grep -q "^\.TH FIZZLEBEAD 6 [0-9-]* \"Fizzlebead $version\"" "$source_dir/packaging/fizzlebead.6" \
  || fail "the manual page is not of version $version"

echo "== licence"
# The GNU GPL, version 3 or later: its full text, and the same words everywhere.
grep -q "GNU GENERAL PUBLIC LICENSE" "$source_dir/LICENSE" && grep -q "Version 3, 29 June 2007" "$source_dir/LICENSE" \
  || fail "LICENSE does not hold the GNU GPL version 3"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" \
  || fail "the metainfo does not name the licence"
grep -q "^License: GPL-3+$" "$source_dir/packaging/copyright" || fail "the copyright file does not name the licence"
grep -q "version 3 of the License, or" "$source_dir/README.md" || fail "the README has no licence notice"

echo "== the program's own name"
# The window is matched to its desktop entry by this name.
grep -q "setDesktopFileName(QStringLiteral(\"$desktop_id\"))" "$source_dir/ui/program/Program.cpp" \
  || fail "ui/program/Program.cpp does not name itself \"$desktop_id\""

echo "== install"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if cmake --install "$build_dir" --prefix "$prefix" >"$prefix.log" 2>&1; then
  expected=(
    bin/fizzlebead
    share/man/man6/fizzlebead.6.gz
    share/doc/fizzlebead/changelog.gz
    share/doc/fizzlebead/copyright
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
  # The audio output plug-in in the library folder, and the program free of
  # the build tree's run path, through which it finds the plug-in there.
  [ -n "$(find "$prefix" -path '*/fizzlebead/plugins/libfizzlebead_audio.so')" ] \
    || fail "the audio plug-in is not installed in a fizzlebead library folder"
  ! readelf -d "$prefix/bin/fizzlebead" | grep -q -E 'RPATH|RUNPATH' \
    || fail "bin/fizzlebead keeps a run path"
  for file in share/man/man6/fizzlebead.6.gz share/doc/fizzlebead/changelog.gz; do
    gzip -t "$prefix/$file" 2>/dev/null || fail "$file is not compressed"
  done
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

echo "== the desktop entry's command and the saved game"
# Runs the installed entry's command as a desktop does, in the home folder, on
# a private X server; presses Enter on the first start's message and closes
# the game as a logout would. The saved game must be in the data folder.
#   run_entry HOME XDG_DATA_HOME|"" FOLDER
run_entry() {
  local home=$1 data_home=$2 folder=$3 exec_line command game status
  exec_line=$(desktop_value "$prefix/share/applications/$desktop_id.desktop" Exec)
  read -r -a command <<<"$exec_line"
  mkdir -p "$home"
  (
    cd "$home"
    unset XDG_DATA_HOME
    [ -z "$data_home" ] || export XDG_DATA_HOME=$data_home
    HOME=$home PATH="$prefix/bin:$PATH" DISPLAY=$display QT_QPA_PLATFORM=xcb \
      exec "${command[@]}" >"$home.log" 2>&1
  ) &
  game=$!
  local box
  box=$(DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1) || true
  if [ -z "$box" ]; then
    fail "no first-start message from: $exec_line (HOME=$home XDG_DATA_HOME=$data_home)"
  else
    DISPLAY=$display timeout 10 xdotool windowfocus --sync "$box" key Return || true
    DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^Fizzlebead$' >/dev/null \
      || fail "the main window did not show"
  fi
  kill -TERM "$game" 2>/dev/null || true
  for _ in $(seq 200); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$game" 2>/dev/null && fail "the game did not end when asked to"
  status=0
  wait "$game" || status=$?
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
  local saved=$folder/Fizzlebe.svg
  if [ ! -f "$saved" ]; then
    fail "no saved game in $folder"
    find "$home" "$data_home" -ls 2>/dev/null || true
    cat "$home.log"
  else
    [ "$(stat -c %s "$saved")" -eq 296 ] || fail "the saved game in $folder is not 296 bytes"
    [ "$(od -An -tu1 -N1 "$saved" | tr -d ' ')" = 1 ] || fail "the saved game in $folder is not of version 1"
  fi
  [ ! -e "$home/Fizzlebe.svg" ] || fail "the saved game was also left in the home folder"
}
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && [ -f "$prefix/bin/fizzlebead" ]; then
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$prefix/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$prefix/display" ] && break
    sleep 0.1
  done
  display=:$(head -n 1 "$prefix/display")
  trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$prefix"' EXIT
  run_entry "$prefix/home" "" "$prefix/home/.local/share/fizzlebead"
  run_entry "$prefix/home2" "$prefix/data" "$prefix/data/fizzlebead"
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
else
  skip "the desktop entry's command: Xvfb or xdotool is not installed (scripts/setup.sh installs them)"
fi

echo "== Debian package"
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  if cpack --config "$build_dir/CPackConfig.cmake" -B "$prefix/package" >"$prefix/cpack.log" 2>&1; then
    deb=$(find "$prefix/package" -maxdepth 1 -name "fizzlebead_${version}_*.deb" | head -n 1)
    if [ -n "$deb" ]; then
      [ "$(dpkg-deb -f "$deb" Package)" = fizzlebead ] || fail "the package is not named fizzlebead"
      [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
      # The libraries the program links, found by dpkg-shlibdeps.
      dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt Widgets"
      dpkg-deb -f "$deb" Depends | grep -q libqt6multimedia6 \
        || fail "the package does not depend on Qt Multimedia, which the audio plug-in needs"
      contents=$(dpkg-deb --contents "$deb")
      # Debian keeps games in /usr/games.
      for file in usr/games/fizzlebead "usr/share/applications/$desktop_id.desktop" \
        usr/share/icons/hicolor/48x48/apps/fizzlebead.png usr/share/man/man6/fizzlebead.6.gz \
        usr/share/doc/fizzlebead/changelog.gz usr/share/doc/fizzlebead/copyright \
        usr/lib/fizzlebead/plugins/libfizzlebead_audio.so; do
        grep -q "\./$file\$" <<<"$contents" || fail "the package lacks /$file"
      done
      ! grep -q '\./usr/bin/' <<<"$contents" || fail "the package has a program in /usr/bin"
      # Debian's own checker: informational tags are fine, errors and warnings are not.
      if [ "$build_kind" = sanitised ]; then
        echo "lintian left out: it looks at the package of a plain build, not of a sanitised one"
      elif command -v lintian >/dev/null; then
        if ! lintian --fail-on error,warning --no-tag-display-limit "$deb" >"$prefix/lintian.log" 2>&1; then
          cat "$prefix/lintian.log"
          fail "lintian finds errors or warnings in the package"
        fi
      else
        skip "lintian is not installed (scripts/setup.sh installs it)"
      fi
    else
      fail "cpack made no fizzlebead_${version}_*.deb"
    fi
  else
    cat "$prefix/cpack.log"
    fail "cpack failed"
  fi
else
  skip "the Debian package: dpkg-deb or dpkg-shlibdeps is not installed"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures packaging check(s) failed"
  exit 1
fi
if [ ${#skipped[@]} -ne 0 ]; then
  echo "packaging ok as far as checked; ${#skipped[@]} check(s) could not run"
  exit "$skip_status"
fi
echo "packaging ok"
