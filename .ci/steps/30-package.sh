#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The suite installs as a desktop application: the menu entries and the
# AppStream metadata validate, the .deb builds from build/ (which `./run test`
# leaves), holds what it should, passes lintian without an error, installs
# into a fresh Debian 12 root with apt resolving its dependencies, and each
# installed program starts there and stays up. The screenshot programs still
# build and run.
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$SECONDS
step() { echo "-- $* ($((SECONDS - started)) s)"; }

tools/need-packages desktop-file-utils appstream dpkg-dev file lintian mmdebstrap xvfb xauth
mapfile -t programs < programs
# Everything the package installs: the exercises and the teacher's journal.
suite=("${programs[@]}" daftar)

# Every folder the step makes is its own, and goes when it ends, however it ends.
root="" stage="" shots="" runtime=""
trap 'rm -rf "$root" "$stage" "$shots" "$runtime"' EXIT

step "building the package"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
package=tajik-exercises
rm -f build/${package}_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/${package}_"$version"-*_*.deb)
echo "$deb"

step "validating the menu entries and the metadata"
for p in "${suite[@]}"; do
  desktop-file-validate "$p/data/tj.maktab.$p.desktop"
  appstreamcli validate --no-net "build/data/tj.maktab.$p.metainfo.xml"
done
changelog_version=$(dpkg-parsechangelog -l data/debian/changelog -S Version)
deb_version=$(dpkg-deb --field "$deb" Version)
[ "$changelog_version" = "$deb_version" ] || {
  echo "data/debian/changelog is at $changelog_version, the package at $deb_version" >&2; exit 1; }

step "checking the file list"
expected=$(
  for p in "${suite[@]}"; do
    id=tj.maktab.$p
    echo "./usr/bin/$p"
    echo "./usr/share/applications/$id.desktop"
    echo "./usr/share/metainfo/$id.metainfo.xml"
    echo "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    for size in 16 22 24 32 48 64 128 256; do
      echo "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
  done
  echo "./usr/share/doc/$package/changelog.Debian.gz"
  echo "./usr/share/doc/$package/copyright"
  echo "./usr/share/doc/$package/teacher.md"
  grep -o '](screenshots/[^)]*\.png)' docs/teacher.md | sed 's/^](\(.*\))$/\1/' | sort -u |
    while read -r picture; do echo "./usr/share/doc/$package/$picture"; done
)
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$')
if ! diff <(sort <<<"$expected") <(sort <<<"$actual"); then
  echo "the package's files differ from the expected list (< expected, > in the package)" >&2
  exit 1
fi
dpkg-deb --field "$deb" Depends

step "lintian"
lintian --fail-on error --tag-display-limit 0 "$deb"

step "installing into a fresh Debian 12 root and starting each program"
root=$(mktemp -d)
rmdir "$root" # mmdebstrap makes the root itself
stage=$(mktemp -d)
cp "$deb" "$stage/exercises.deb"
# Each program must still be running after five seconds under a virtual
# display, a missing library or plugin ending it at once, and its window
# must carry its icon for the taskbar (_NET_WM_ICON).
cat >"$stage/exercises-start.sh" <<EOF
set -u
failed=0
pids=""
for p in ${suite[*]}; do
  XDG_RUNTIME_DIR=/tmp QT_QPA_PLATFORM=xcb /usr/bin/\$p >/tmp/\$p.log 2>&1 &
  pids="\$pids \$p:\$!"
done
sleep 5
# has_icon PID: a top-level window of the process shows an icon.
has_icon() {
  for w in \$(xwininfo -root -children | awk '/^ +0x/ { print \$1 }'); do
    xprop -id "\$w" _NET_WM_PID | grep -q "= \$1\\\$" || continue
    xprop -id "\$w" -len 8 _NET_WM_ICON | grep -q "Icon (" && return 0
  done
  return 1
}
for entry in \$pids; do
  p=\${entry%%:*}; pid=\${entry#*:}
  if kill -0 "\$pid" 2>/dev/null; then
    if has_icon "\$pid"; then
      echo "\$p runs and shows its icon"
    else
      echo "\$p runs, but its window has no _NET_WM_ICON"; failed=1
    fi
    kill "\$pid"
  else
    wait "\$pid"; echo "\$p ended with \$? after less than 5 s:"; cat /tmp/\$p.log; failed=1
  fi
done
wait
exit \$failed
EOF
# The programs start on a screen they fit at scale 1; -noreset keeps the
# server up as its clients (the programs, xwininfo, xprop) come and go.
mmdebstrap --quiet --variant=minbase --include=xvfb,xauth,x11-utils \
  --customize-hook="copy-in $stage/exercises.deb $stage/exercises-start.sh /tmp" \
  --customize-hook='chroot "$1" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/exercises.deb >/dev/null' \
  --customize-hook='for p in '"${suite[*]}"'; do test -x "$1/usr/bin/$p"; done' \
  --customize-hook='chroot "$1" xvfb-run -a -s "-screen 0 1366x768x24 -noreset" sh /tmp/exercises-start.sh' \
  bookworm "$root"

step "building and running the screenshot programs"
shots=$(mktemp -d)
cmake --build build --parallel "$(nproc)" --target "${programs[@]/#/shoot_}" >/dev/null
runtime=$(mktemp -d); chmod 0700 "$runtime"
for p in "${programs[@]}"; do
  XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen "build/tools/shoot/shoot_$p" "$shots" >/dev/null
  for state in task checked; do
    [ -s "$shots/$p-$state.png" ] && [ -f "docs/screenshots/$p-$state.png" ] || {
      echo "no $p-$state.png in $shots or in docs/screenshots" >&2; exit 1; }
  done
done

step "done"
