#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The NSIS installer under wine, in the prefix .ci/steps/45-windows.sh made
# (it exports WINEPREFIX, installer and root): an older Windows refused
# with nothing written; a silent install with the school's settings, its
# entry among installed programs and its Start-menu folder; an install over
# it that keeps the programs and the settings, and one that takes others;
# the version texts of every executable; and an uninstall that takes its
# own away. (Mixed with the MSI, and a program running: mixed.sh.)
set -euo pipefail
. "$root/windows/wine.sh"

nsis_checks() {
  unset WINEPATH
  local entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tajik school exercises'
  local settings='HKLM\Software\tj.maktab\exercises'
  local nt='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
  local target="$WINEPREFIX/drive_c/Program Files/Tajik school exercises"
  local menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Машқҳои мактабӣ"
  local exported failed=0 build programs
  exported=$(mktemp)
  programs=($programs_list daftar)
  fail() { echo "nsis: $*" >&2; failed=1; }
  # The key's values as a .reg file has them, UTF-8; nothing for no key.
  key_text() {
    "$wine" reg export "$1" "$(winepath_of "$exported")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r'
  }
  winepath_of() { echo "Z:${1//\//\\}"; }
  expect() { # expect TEXT LINE...: each line is in the text
    local text=$1 line; shift
    for line in "$@"; do grep -qxF -- "$line" <<<"$text" || fail "no $line in: $text"; done
  }
  install() { "$wine" "$installer" /S "$@"; local status=$?; "$wineserver" -w; return "$status"; }

  echo "- an older Windows refused"
  build=$(key_text "$nt" | sed -n 's/^"CurrentBuildNumber"="\(.*\)"$/\1/p')
  # Windows 7 without its Service Pack 1, and Vista.
  local old
  for old in 7600 6002; do
    "$wine" reg add "$nt" /v CurrentBuildNumber /d "$old" /f >/dev/null
    if install /MARKSCALE=10; then fail "installed on build $old"; fi
    "$wine" reg add "$nt" /v CurrentBuildNumber /d "$build" /f >/dev/null
    [ ! -e "$target" ] || fail "files written on build $old"
    [ -z "$(key_text "$entry")" ] || fail "an entry written on build $old"
    [ -z "$(key_text "$settings")" ] || fail "settings written on build $old"
  done

  echo "- a silent install with the school's settings"
  install /MARKSCALE=10 '/RESULTSDIR=\\teacher\natija' /ASKPUPILNAME=1 || fail "the install failed"
  expect "$(key_text "$settings")" '"MarkScale"="10"' '"ResultsFolder"="\\\\teacher\\natija"' '"AskPupilName"="1"'
  local text size
  text=$(key_text "$entry")
  expect "$text" '"DisplayName"="Машқҳои мактабӣ"' '"Publisher"="tj.maktab"' '"DisplayVersion"="'"$(sed -n 's/^project(.* VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")"'"' \
    '"DisplayIcon"="C:\\Program Files\\Tajik school exercises\\Uninstall.exe,0"' '"NoModify"=dword:00000001'
  # The size the list shows, in KB, is the folder's.
  size=$(sed -n 's/^"EstimatedSize"=dword:\(.*\)$/\1/p' <<<"$text")
  size=$((16#${size:-0}))
  local measured
  measured=$(du -sk "$target" | cut -f1)
  [ $((size * 10)) -ge $((measured * 9)) ] && [ $((size * 10)) -le $((measured * 11)) ] ||
    fail "EstimatedSize $size KB, the folder $measured KB"
  local p name
  for p in "${programs[@]}"; do
    name=$(sed -n 's/^Name=//p' "$root/$p/data/tj.maktab.$p.desktop")
    [ -f "$menu/$name.lnk" ] || fail "no Start-menu shortcut $name"
    wrestool -x --raw --type=16 "$target/bin/$p.exe" | "$root/windows/ci/version-info.py" >"$exported"
    expect "$(cat "$exported")" "042804B0 FileDescription=$name" "042804B0 ProductName=Машқҳои мактабӣ" \
      "042804B0 CompanyName=tj.maktab" "042804B0 OriginalFilename=$p.exe"
  done
  [ -f "$menu/Лағви насби Машқҳои мактабӣ.lnk" ] || fail "no uninstall shortcut in the Start menu"

  echo "- an install over it, with no settings given: the machine's kept"
  install || fail "the install over the installed one failed"
  for p in "${programs[@]}"; do [ -f "$target/bin/$p.exe" ] || fail "$p.exe gone after the install over"; done
  [ -n "$(key_text "$entry")" ] || fail "no entry after the install over"
  expect "$(key_text "$settings")" '"MarkScale"="10"' '"ResultsFolder"="\\\\teacher\\natija"' '"AskPupilName"="1"'

  echo "- an install over it that gives others"
  install /MARKSCALE=5 /RESULTSDIR= /ASKPUPILNAME=0 || fail "the install with other settings failed"
  text=$(key_text "$settings")
  expect "$text" '"MarkScale"="5"'
  ! grep -q 'ResultsFolder\|AskPupilName' <<<"$text" || fail "settings taken away stayed: $text"

  echo "- uninstalled"
  "$wine" "C:\\Program Files\\Tajik school exercises\\Uninstall.exe" /S
  "$wineserver" -w
  [ ! -e "$target" ] || fail "the folder stayed"
  [ ! -e "$menu" ] || fail "the Start-menu folder stayed"
  [ -z "$(key_text "$entry")" ] || fail "the entry stayed"
  [ -z "$(key_text 'HKLM\Software\tj.maktab')" ] || fail "the settings' key stayed"
  rm -f "$exported"
  return "$failed"
}

tools_needed=(wrestool iconv)
for tool in "${tools_needed[@]}"; do command -v "$tool" >/dev/null || { echo "nsis.sh needs $tool" >&2; exit 1; }; done
echo "-- the NSIS installer: an older Windows, the settings, the entry, an install over it"
on_display nsis_checks
