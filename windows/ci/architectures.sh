#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The two architectures' NSIS installers on one 64-bit Windows, under wine
# in the caller's 64-bit prefix (WINEPREFIX, as .ci/steps/45-windows.sh
# makes it, after ./run windows and with nothing of the suite installed):
# each refused over the other with exit code 7 and nothing of its own
# written; the 32-bit one alone under Program Files (x86) with its settings
# in the registry's 32-bit view, where its programs read them; at the end
# nothing of either left.
set -euo pipefail
cd "$(dirname "$0")/../.."
. windows/wine.sh
[ -n "${WINEPREFIX:-}" ] || { echo "architectures.sh runs in a wine prefix: WINEPREFIX is not set" >&2; exit 1; }
unset WINEPATH
installer64=$(ls "$PWD"/build-windows/tajik-exercises-*-windows-x86_64.exe)
installer32=$(ls "$PWD"/build-windows-i686/tajik-exercises-*-windows-i686.exe)
export installer64 installer32

mixed_architectures() {
  local failed=0 status folder64="$WINEPREFIX/drive_c/Program Files/Tajik school exercises"
  local folder32="$WINEPREFIX/drive_c/Program Files (x86)/Tajik school exercises"
  fail() { echo "architectures: $*" >&2; failed=1; }
  install() { status=0; "$wine" "$1" /S "${@:2}" || status=$?; "$wineserver" -w; }
  uninstall() { "$wine" "$1\\Uninstall.exe" /S; "$wineserver" -w; sleep 2; }
  settings() { "$wine" reg query "$1" /v MarkScale 2>/dev/null | tr -d '\r' | awk '/MarkScale/ { print $3 }'; }

  echo "- the 32-bit installer over the 64-bit suite"
  install "$installer64" /MARKSCALE=10
  install "$installer32" /MARKSCALE=5
  [ "$status" -eq 7 ] || fail "the 32-bit installer over the 64-bit suite ended with $status, not 7"
  [ ! -e "$folder32" ] || fail "the refused 32-bit installer wrote its folder"
  [ "$(settings 'HKLM\Software\tj.maktab\exercises')" = 10 ] || fail "the 64-bit suite's settings changed"
  uninstall 'C:\Program Files\Tajik school exercises'

  echo "- the 64-bit installer over the 32-bit suite"
  install "$installer32" /MARKSCALE=10
  [ -f "$folder32/bin/${first}.exe" ] || fail "the 32-bit suite is not under Program Files (x86)"
  [ "$(settings 'HKLM\Software\Wow6432Node\tj.maktab\exercises')" = 10 ] ||
    fail "the 32-bit suite's settings are not in the registry's 32-bit view"
  install "$installer64" /MARKSCALE=5
  [ "$status" -eq 7 ] || fail "the 64-bit installer over the 32-bit suite ended with $status, not 7"
  [ ! -e "$folder64" ] || fail "the refused 64-bit installer wrote its folder"
  uninstall 'C:\Program Files (x86)\Tajik school exercises'

  [ ! -e "$folder32" ] && [ ! -e "$folder64" ] || fail "a folder of the suite stayed"
  [ -z "$(settings 'HKLM\Software\tj.maktab\exercises')$(settings 'HKLM\Software\Wow6432Node\tj.maktab\exercises')" ] ||
    fail "settings of the suite stayed"
  return "$failed"
}
first=$(head -n 1 programs)
export first
echo "-- the two architectures' installers on one 64-bit Windows"
on_display mixed_architectures
