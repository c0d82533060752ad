#!/usr/bin/env bash
# Builds Fizzlebead and runs its tests on Debian 13 ("trixie"), with its Qt,
# GCC, clang-format and Orca, in a root made by debootstrap from the Debian
# mirror this machine's apt uses. Needs root.
#
# The root is kept in FIZZLEBEAD_TRIXIE_ROOT (/var/cache/fizzlebead-trixie)
# and reused while it is there; its compiler cache too. Inside it the same
# scripts/setup.sh installs what is missing, the source is bind-mounted at
# /src, and the formatting check, the build and ctest run as in the normal
# run. Everything mounted for the run is private to it (a mount namespace of
# its own) and unmounted when it ends, however it ends; every process started
# in the root ends with it. What the tests keep of a failed run is left in the
# root's /tmp until the next run.
#
#   scripts/debian13.sh                the whole run
#   scripts/debian13.sh COMMAND...     set-up, then COMMAND in /src, say
#     scripts/debian13.sh ctest --test-dir /var/tmp/fizzlebead-build -R test_orca
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
root=${FIZZLEBEAD_TRIXIE_ROOT:-/var/cache/fizzlebead-trixie}
suite=trixie

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=FIZZLEBEAD_TRIXIE_ROOT,FIZZLEBEAD_DEBIAN_MIRROR "$0" "$@"
fi

# The first Debian archive in apt's sources that serves this machine's own
# release, and the security archive beside it, with the address written
# either as a one-line entry or in the deb822 form.
sources() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    case $file in
      *.sources)
        awk '/^[[:space:]]*$/ { if (uri != "") print uri, suites; uri = ""; suites = ""; next }
             tolower($1) == "uris:" { uri = $2 }
             tolower($1) == "suites:" { $1 = ""; suites = $0 }
             END { if (uri != "") print uri, suites }' "$file"
        ;;
      *)
        sed -E -n 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+)[[:space:]]+([^[:space:]]+).*/\2 \3/p' "$file"
        ;;
    esac
  done
}
mirror_for() { # SUITE: the address of the first source that serves it
  sources | awk -v want="$1" '{ for (i = 2; i <= NF; i++) if ($i == want) { print $1; exit } }'
}

# shellcheck source=/dev/null
own=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
mirror=${FIZZLEBEAD_DEBIAN_MIRROR:-$(mirror_for "$own")}
security=$(mirror_for "$own-security")
if [ -z "$mirror" ]; then
  echo "no Debian mirror found in /etc/apt/sources.list*; set FIZZLEBEAD_DEBIAN_MIRROR" >&2
  exit 1
fi

# ---------------------------------------------------------------- the root
started=$(date +%s)
if [ ! -f "$root/.fizzlebead-ready" ]; then
  command -v debootstrap >/dev/null || {
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
  }
  echo "== making a Debian 13 root in $root"
  rm -rf "$root"
  mkdir -p "$(dirname "$root")"
  # debootstrap mounts /proc and /sys in the root while it works: in a mount
  # namespace of its own, those mounts go when it ends, even when it fails.
  unshare --mount --propagation private \
    debootstrap --variant=minbase --include=ca-certificates,ccache "$suite" "$root" "$mirror" \
    >"$root.debootstrap.log" 2>&1 || {
    tail -n 30 "$root.debootstrap.log" >&2
    echo "debootstrap failed; its log is $root.debootstrap.log" >&2
    exit 1
  }
  {
    echo "deb $mirror $suite main"
    echo "deb $mirror $suite-updates main"
    [ -z "$security" ] || echo "deb $security $suite-security main"
  } >"$root/etc/apt/sources.list"
  # The packages installed later are not kept once installed.
  echo 'APT::Keep-Downloaded-Packages "false";' >"$root/etc/apt/apt.conf.d/90fizzlebead"
  touch "$root/.fizzlebead-ready"
  echo "== root made in $(($(date +%s) - started)) s"
else
  echo "== reusing the Debian 13 root in $root"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

# ---------------------------------------------------------------- the run
# In a mount and process namespace of its own: the mounts below are seen by
# nothing else and go with it, and every process left in the root (a speech
# service a test started, say) is ended when it ends.
inside=$(
  cat <<'EOF'
set -euo pipefail
root=$1
source=$2
history=$3
unmount() {
  local point
  for point in "${history#/}" src dev/shm dev/pts proc; do
    [ -n "$point" ] || continue
    ! mountpoint -q "$root/$point" || umount -l "$root/$point"
  done
  return 0
}
trap unmount EXIT
mount --make-rprivate /
mkdir -p "$root/src" "$root/dev/pts" "$root/dev/shm"
mount -t proc proc "$root/proc"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
[ -e "$root/dev/ptmx" ] && [ ! -L "$root/dev/ptmx" ] || ln -sf pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
find "$root/tmp" -mindepth 1 -delete
mount --bind "$source" "$root/src"
# A work tree of another clone finds its history where that clone has it.
if [ -n "$history" ]; then
  mkdir -p "$root$history"
  mount --bind "$history" "$root$history"
fi
chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=/root \
  LANG=C.UTF-8 TERM=dumb CI="${CI:-}" /bin/bash -c '
set -euo pipefail
cd /src
echo "== Debian $(cat /etc/debian_version): set-up"
scripts/setup.sh
git config --global --get-all safe.directory | grep -qx /src || git config --global --add safe.directory /src
export CCACHE_DIR=/var/cache/ccache QT_QPA_PLATFORM=offscreen QT_MEDIA_BACKEND=ffmpeg
[ $# -eq 0 ] || exec "$@"
echo "== formatting ($(clang-format --version | head -n 1))"
scripts/check-format.sh
echo "== build"
scripts/build.sh /var/tmp/fizzlebead-build
echo "== tests"
ctest --test-dir /var/tmp/fizzlebead-build --output-on-failure -j "$(nproc)"
' run "${@:4}"
EOF
)
history=$(git -C "$here" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
case $history in
  "$here"/*) history= ;;
esac
status=0
unshare --mount --pid --fork --kill-child bash -c "$inside" inside "$root" "$here" "$history" "$@" ||
  status=$?
if grep -q " $root/" /proc/mounts; then
  echo "something is still mounted in $root:" >&2
  grep " $root/" /proc/mounts >&2
  status=1
fi
echo "== Debian 13 run took $(($(date +%s) - started)) s (exit $status)"
exit "$status"
