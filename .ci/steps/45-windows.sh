#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The suite on Windows x86-64 and 32-bit x86, under wine: Qt for Windows of
# each from the cache (or built from Debian's source); the programs and
# their installers of each, no larger than 12 MiB, their imports of
# Windows 7 SP1; the 64-bit installer installed silently, each program
# started from its Start-menu shortcut and its window's title read off the
# display, uninstalled, and nothing of it left behind; then everything else
# built with warnings as errors, every golden line through the conformance
# runner, the window tests on Qt's windows platform (Windows' own font
# engine), the keys of the Tajik and Russian keyboard layouts, and the two
# architectures' installers on one 64-bit Windows; then the same prefix as
# Windows 7 with our Qt's lookups of newer functions answering "missing"
# (TJ_MAKTAB_AS_WINDOWS7=1): the locks' stress test, the zip on a USB stick
# writing a record, an install with each program started, and the window
# tests of DPI and painting. Then the 32-bit build in a 32-bit prefix
# (WINEARCH=win32) as Windows 7, the same switch on: every golden line, the
# window tests of DPI and painting, the zip on a USB stick writing a
# record, and each installer installed, each program started and
# uninstalled, nothing left.
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$SECONDS
step() { echo "-- $* ($((SECONDS - started)) s)"; }
# JOBS= limits the compilers' parallel jobs on a shared machine (./run windows too).
export JOBS=${JOBS:-$(nproc)}

tools/need-packages wine64 xvfb xauth x11-utils xdotool x11-xkb-utils x11-xserver-utils icoutils
windows/need-wine32.sh
mapfile -t programs < programs
root=$PWD

step "Qt for Windows, x86-64 and 32-bit"
qt=$(windows/build-qt.sh x86_64)
qt32=$(windows/build-qt.sh i686)
echo "$qt"
echo "$qt32"

step "building the programs and the installers, 32-bit and x86-64"
installer=$(./run windows | tail -n 1)
installer32=$(ls "$PWD"/build-windows-i686/tajik-exercises-*-windows-i686.exe)
packages=("$installer" build-windows/tajik-exercises-*-x64.msi "$installer32" build-windows-i686/tajik-exercises-*-x86.msi)
ls -l "${packages[@]}" build-windows/tajik-exercises-*-windows-x86_64.zip build-windows-i686/tajik-exercises-*-windows-i686.zip
for package in "${packages[@]}"; do
  [ "$(stat -c %s "$package")" -le $((12 * 1024 * 1024)) ] || { echo "$package is over 12 MB" >&2; exit 1; }
done

step "which Windows each bundle needs (its imports against docs/administrator.md's statement)"
windows/check-imports.py build-windows/tajik-exercises-*-windows-x86_64.zip
windows/check-imports.py build-windows-i686/tajik-exercises-*-windows-i686.zip

work=$(mktemp -d)
. windows/wine.sh
# Each prefix's server ends with the step.
trap 'for p in "$work"/wine*; do WINEPREFIX=$p "$wineserver" -k 2>/dev/null || true; done; rm -rf "$work"' EXIT
export root qt installer
export programs_list="${programs[*]}"

step "a wine prefix"
wine_prefix "$work/wine" "$qt"

# title_of PATTERN: waits up to a minute for a top-level window whose title
# starts with PATTERN; prints the title.
title_of() {
  local w name
  for _ in $(seq 60); do
    for w in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
      name=$(LC_ALL=C.UTF-8 xprop -id "$w" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME([^)]*) = "\(.*\)"$/\1/p')
      case "$name" in "$1"*) echo "$name"; return 0 ;; esac
    done
    sleep 1
  done
  return 1
}

# Installs silently, on the 10-point mark scale, starts each program from
# its Start-menu shortcut and reads its window's title, then uninstalls
# silently. The installed programs get no path to the build's libraries:
# they run on what the installer put beside them.
install_and_start() {
  unset WINEPATH
  local target="$WINEPREFIX/drive_c/Program Files/Tajik school exercises"
  local menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Машқҳои мактабӣ"
  "$wine" "$installer" /S /MARKSCALE=10
  "$wineserver" -w
  ls "$target/bin"
  # The programs draw with the faces they share; without them Windows' own would stand in.
  [ -s "$target/bin/faces.rcc" ] || { echo "no faces.rcc beside the installed programs"; return 1; }
  "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tajik school exercises' |
    tr -d '\r' | grep -E 'DisplayName|UninstallString'
  local failed=0 p link title
  "$wine" reg query 'HKLM\Software\tj.maktab\exercises' /v MarkScale | tr -d '\r' |
    grep -E 'MarkScale +REG_SZ +10$' || { echo "no mark scale of 10 in the registry"; failed=1; }
  for p in $programs_list; do
    link=$(sed -n 's/^Name=//p' "$root/$p/data/tj.maktab.$p.desktop").lnk
    title=$(sed -n '/name="windowTitle"/,/<\/string>/s/.*<string>\(.*\)<\/string>.*/\1/p' "$root/$p/${p}form.ui")
    [ -f "$menu/$link" ] || { echo "no Start-menu shortcut $link"; failed=1; continue; }
    # Wine's start now and then fails at once on a busy machine
    # ("ShellExecuteEx failed: Internal error"): a second try tells that
    # from a shortcut that does not start.
    if ! "$wine" start /unix "$menu/$link"; then
      sleep 2
      "$wine" start /unix "$menu/$link" || { echo "$p: its shortcut does not start"; failed=1; continue; }
    fi
    if shown=$(title_of "$title"); then
      echo "$p: \"$shown\""
    else
      echo "$p: no window titled \"$title\""; failed=1
    fi
    "$wine" taskkill /F /IM "$p.exe" >/dev/null 2>&1 || true
  done
  # The uninstaller runs from a copy of itself, which it starts and leaves.
  "$wine" "C:\\Program Files\\Tajik school exercises\\Uninstall.exe" /S
  "$wineserver" -w
  return "$failed"
}
step "installing, starting each program from the Start menu, uninstalling"
on_display install_and_start title_of

# Files named after the suite or a program; registry keys of the suite (its
# settings' too) or naming the program whose icon the uninstaller's entry
# wears, the first. The user's data folder (tj.maktab under %LOCALAPPDATA%)
# holds the pupils' work, which is theirs and stays: a program that opens
# with a variant has saved its unfinished work there.
nothing_left() {
  local saved names p left
  saved=$(find "$WINEPREFIX/drive_c/users" -ipath '*/AppData/Local/tj.maktab/unfinished/*.json')
  [ -n "$saved" ] || { echo "no unfinished work saved in the user's data folder" >&2; return 1; }
  names=(-iname '*tajik school*' -o -iname '*Машқҳои мактабӣ*')
  for p in "${programs[@]}"; do names+=(-o -iname "*$p*"); done
  left=$( { find "$WINEPREFIX/drive_c" -ipath '*/AppData/Local/tj.maktab' -prune -o \( "${names[@]}" \) -print
            grep -il -e 'tajik school' -e 'tj\.maktab' -e "${programs[0]}" "$WINEPREFIX"/*.reg || true; } )
  if [ -n "$left" ]; then
    echo "the uninstaller left behind:" >&2
    echo "$left" >&2
    return 1
  fi
}
step "checking that nothing is left behind"
nothing_left
windows/ci/msi.sh

bash windows/ci/nsis.sh

# The two installers mixed, and a program of the suite running.
windows/ci/mixed.sh

# The 32-bit and the 64-bit installer on one 64-bit Windows.
windows/ci/architectures.sh

usb_stick() { windows/ci/portable.sh "$windows_build"/tajik-exercises-*-windows-*.zip "$WINEPREFIX/../stick"; }
export windows_build=build-windows
step "the zip on a USB stick"
on_display usb_stick

step "building everything else"
cmake --build build-windows --parallel "$JOBS" >/dev/null

# conformance WHICH: every golden line through the build's logic.
conformance() {
  local out
  out=$("$wine" "$windows_build/conformance.exe" "Z:$root/$windows_build/golden" 2>&1 | tr -d '\r') || true
  echo "$out" | tail -n 5
  [ "$(echo "$out" | tail -n 1)" = "$(tools/golden-lines) passed, 0 failed" ] || {
    echo "not every golden line passed on $1" >&2; exit 1; }
}
step "the conformance runner on every golden line"
conformance "Windows x86-64"

# The window tests on the windows platform: Windows' font engine and text
# widths, and a real window system. Wine hands no QT_ variables to the
# programs, so the platform is named on the command line.
window_tests() {
  local failed=0 t
  if [ -n "${window_test_names:-}" ]; then
    for t in $window_test_names; do
      echo "- $t"
      "$wine" "$windows_build/$t.exe" -platform windows -silent 2>&1 | tr -d '\r' | tail -n 30 || failed=1
    done
    return "$failed"
  fi
  # tst_common opens no window: it takes no platform.
  echo "- tst_common"
  "$wine" "$windows_build/tst_common.exe" -silent 2>&1 | tr -d '\r' | tail -n 30 || failed=1
  for t in tst_placement tst_captionplace tst_verdictsign tst_digitsonly tst_answerkeys tst_accessibility \
           tst_keyboard tst_verdictfollows tst_classbook \
           tst_look tst_layout \
           $(for p in $programs_list; do echo "tst_${p}_form"; done); do
    echo "- $t"
    if ! "$wine" "$windows_build/$t.exe" -platform windows -silent 2>&1 | tr -d '\r' | tail -n 30; then
      failed=1
    fi
  done
  return "$failed"
}
step "the window tests under wine"
on_display window_tests

# The keys of the Tajik and Russian layouts at the real windows, as natively
# (35-layoutkeys.sh): wine turns the X keys into Windows' key messages.
layout_keys() {
  PROBE_TAIL="-platform windows" "$root/tools/layoutkeys.sh" "$wine" "$root/build-windows/keyprobe.exe"
}
step "the keyboard layouts under wine"
on_display layout_keys

# Wine exports every function whatever Windows it plays: the switch makes
# our Qt's lookups of functions newer than Windows 7 answer "missing", in a
# prefix that says Windows 7 SP1 (build 7601), which the installers take.
# as_windows7: the prefix says Windows 7 SP1.
as_windows7() {
  "$wine" winecfg -v win7 >/dev/null 2>&1
  "$wineserver" -w
  "$wine" reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' /v CurrentBuildNumber | tr -d '\r' |
    grep -E 'CurrentBuildNumber +REG_SZ +7601$' || { echo "the prefix $WINEPREFIX is no Windows 7 SP1" >&2; exit 1; }
}
step "as Windows 7: the prefix, the switch"
as_windows7
export TJ_MAKTAB_AS_WINDOWS7=1

step "as Windows 7: many threads on one lock (the wait without WaitOnAddress)"
contention_log=$work/contention.txt
"$wine" build-windows/tst_contention.exe -o "Z:${contention_log//\//\\},txt" >/dev/null 2>&1 || contention_failed=1
tr -d '\r' <"$contention_log" | grep -v '^PASS' | tail -n 30
[ -z "${contention_failed:-}" ] || { echo "tst_contention failed as Windows 7" >&2; exit 1; }

# The stick first: its check compares the prefix before and after, and the
# copy of itself an uninstaller leaves would go away in between.
step "as Windows 7: the zip on a USB stick"
on_display usb_stick

step "as Windows 7: installing, starting each program from the Start menu, uninstalling"
on_display install_and_start title_of

step "as Windows 7: the window tests of DPI and painting"
# Keys reach the windows above (the stick's check is pressed by keyboard);
# tst_keyboard alone would take four minutes more.
export window_test_names="tst_placement tst_look"
on_display window_tests

# The 32-bit build as 32-bit Windows 7 runs it: a prefix of its own, 32-bit
# only, its programs on its Qt, the switch still on.
step "32-bit: a 32-bit wine prefix as Windows 7"
wine_prefix "$work/wine32" "$qt32" i686
as_windows7
# No 64-bit side: a 64-bit program would not start.
[ ! -e "$WINEPREFIX/drive_c/windows/syswow64" ] || { echo "the 32-bit prefix has a 64-bit side" >&2; exit 1; }
export windows_build=build-windows-i686 installer=$installer32
cmake --build "$windows_build" --parallel "$JOBS" --target conformance $window_test_names >/dev/null

step "32-bit: the conformance runner on every golden line"
conformance "32-bit Windows"

step "32-bit: the window tests of DPI and painting"
on_display window_tests
unset window_test_names

step "32-bit: the zip on a USB stick"
on_display usb_stick

step "32-bit: installing, starting each program from the Start menu, uninstalling"
on_display install_and_start title_of
nothing_left

step "32-bit: the MSI"
WINDOWS_BUILD=$windows_build windows/ci/msi.sh

step "done"
