#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The two installers mixed, and a program of the suite still running, under
# wine in the caller's prefix (WINEPREFIX, as .ci/steps/45-windows.sh makes
# it, after ./run windows and with nothing of the suite installed): the
# NSIS installer over the MSI and the MSI over the NSIS installer each
# refused, with their exit codes and the other kept; a silent upgrade and a
# silent uninstall of the NSIS installer with a program open refused with
# nothing changed, and interactively its question answered; a silent
# upgrade that keeps the machine's settings; what Windows Installer (wine's)
# does with a program open. After each: one entry among the installed
# programs, one set of shortcuts; at the end nothing of the suite left.
set -euo pipefail
cd "$(dirname "$0")/../.."
. windows/wine.sh
[ -n "${WINEPREFIX:-}" ] || { echo "mixed.sh runs in a wine prefix: WINEPREFIX is not set" >&2; exit 1; }
unset WINEPATH
export root=$PWD
installer=$(ls "$PWD"/build-windows/tajik-exercises-*-windows-x86_64.exe)
export installer
packages="$WINEPREFIX/drive_c/msi"
work=$(mktemp -d)
rm -rf "$packages"
mkdir -p "$packages"
# An older MSI of the same files, for an upgrade by the MSI.
cmake -DSUITE=build-windows/msi/suite.cmake -DSTAGE=build-windows/msi/stage -DVERSION=0.1.0 \
  -DMSI="$work/old.msi" -P windows/msi/msi.cmake
cp "$work/old.msi" "$packages/old.msi"
cp build-windows/tajik-exercises-*-x64.msi "$packages/new.msi"
build_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
was_build=$("$wine" reg query "$build_key" /v CurrentBuildNumber | tr -d '\r' | awk '/CurrentBuildNumber/ { print $3 }')
set_build() { "$wine" reg add "$build_key" /v CurrentBuildNumber /d "$1" /f >/dev/null; }
# The MSI's launch condition reads the build number, which a prefix made by
# wineboot gives as Windows 7's.
set_build 19045
trap 'set_build "$was_build"; rm -rf "$work" "$packages"' EXIT

mixed_checks() {
  local target="$WINEPREFIX/drive_c/Program Files/Tajik school exercises"
  local uninstaller='C:\Program Files\Tajik school exercises\Uninstall.exe'
  local settings='HKLM\Software\tj.maktab\exercises'
  local program=mirvane title failed=0 status exported
  title=$(sed -n '/name="windowTitle"/,/<\/string>/s/.*<string>\(.*\)<\/string>.*/\1/p' "$root/$program/${program}form.ui")
  exported=$(mktemp)
  fail() { echo "mixed: $*" >&2; failed=1; }
  # Whatever happens, no program of the suite outlives the check.
  trap "\"\$wine\" taskkill /F /IM $program.exe >/dev/null 2>&1 || true; rm -f '$exported'" EXIT
  key_text() { # the key's values and subkeys, UTF-8; nothing for no key
    "$wine" reg export "$1" "Z:${exported//\//\\}" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r'
  }
  # The entries of the suite among the installed programs: the name of
  # each key of the publisher's, one a line (the NSIS installer's is
  # "Tajik school exercises", the MSI's its product code).
  entries() {
    key_text 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' |
      awk '/^\[/ { key = $0; sub(/^.*\\/, "", key); sub(/\]$/, "", key) } /^"Publisher"="tj.maktab"$/ { print key }'
  }
  # The one entry, of the kind given ("nsis" or "msi").
  one_entry() {
    local found
    found=$(entries)
    case "$1:$found" in
      "nsis:Tajik school exercises" | msi:\{*\}) ;;
      *) fail "$2: the entries are \"$found\", not one of the $1 installer's" ;;
    esac
    # One set of shortcuts: the program's, in whichever Start menu.
    local links
    links=$(find "$WINEPREFIX/drive_c" -name "$(sed -n 's/^Name=//p' "$root/$program/data/tj.maktab.$program.desktop").lnk" | wc -l)
    [ "$links" -eq 1 ] || fail "$2: $links shortcuts of $program"
  }
  expect_status() { [ "$1" -eq "$2" ] || fail "$3: exit code $1, not $2"; }
  run() { status=0; "$wine" "$@" || status=$?; }
  msiexec() { status=0; "$wine" msiexec "$@" || status=$?; }
  # Started from the installed folder, and running once its window shows.
  start_program() {
    # Wine's start now and then fails at once on a busy machine: a second try.
    "$wine" start /unix "$target/bin/$program.exe" || { sleep 2; "$wine" start /unix "$target/bin/$program.exe"; }
    window_titled "$title" >/dev/null || fail "$program did not start"
  }
  stop_program() { "$wine" taskkill /F /IM "$program.exe" >/dev/null 2>&1 || true; "$wineserver" -w; }
  # window_titled PREFIX: waits up to a minute for a window whose name
  # starts so; prints its id.
  window_titled() {
    local w
    for _ in $(seq 120); do
      for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        case "$(LC_ALL=C.UTF-8 xdotool getwindowname "$w" 2>/dev/null)" in "$1"*) echo "$w"; return 0 ;; esac
      done
      sleep 0.5
    done
    return 1
  }
  # answer KEY...: for each key, gives the installer's window (a page or
  # a question: each is titled so) the keyboard, as there is no window
  # manager to, and presses the key.
  answer() {
    local w key
    for key in "$@"; do
      sleep 2
      w=$(window_titled "Насби Машқҳои мактабӣ") || { fail "no installer's window for $key"; return 0; }
      xdotool windowfocus --sync "$w" && xdotool key "$key"
    done
  }
  # The installer, not silent, in the background: its exit code comes
  # from finish_interactive, which ends it where it still runs after two
  # minutes.
  start_interactive() { "$wine" "$installer" & interactive=$!; }
  finish_interactive() {
    for _ in $(seq 120); do kill -0 "$interactive" 2>/dev/null || break; sleep 1; done
    kill "$interactive" 2>/dev/null && fail "the installer still waited"
    status=0
    wait "$interactive" || status=$?
  }

  echo "- the NSIS installer, a program open"
  run "$installer" /S /MARKSCALE=10 '/RESULTSDIR=C:\natija'
  expect_status "$status" 0 "the first install"
  "$wineserver" -w
  start_program
  # A run that went on would write the uninstaller anew.
  touch -d 2001-01-01 "$target/Uninstall.exe"
  run "$installer" /S
  expect_status "$status" 5 "a silent upgrade with $program open"
  [ "$(stat -c %Y "$target/Uninstall.exe")" = "$(date -d 2001-01-01 +%s)" ] ||
    fail "the refused upgrade wrote the uninstaller"
  # The uninstaller run in place, so that its exit code comes back.
  run "$uninstaller" /S _?=C:\\Program Files\\Tajik school exercises
  expect_status "$status" 5 "a silent uninstall with $program open"
  [ -f "$target/bin/$program.exe" ] && [ -f "$target/Uninstall.exe" ] || fail "the refused uninstall removed files"
  one_entry nsis "the refused upgrade and uninstall"

  echo "- asked to close it: retry with it open, then cancel"
  start_interactive
  answer Return Escape
  finish_interactive
  expect_status "$status" 5 "the question cancelled"
  echo "- asked to close it: closed, retry, and the install through its pages"
  start_interactive
  window_titled "Насби Машқҳои мактабӣ" >/dev/null || fail "no question"
  "$wine" taskkill /F /IM "$program.exe" >/dev/null 2>&1 || true
  # Retry, then the welcome, the settings (as the machine has them), the
  # copying, the end.
  answer Return Return Return
  sleep 5
  answer Return
  finish_interactive
  expect_status "$status" 0 "the install after the program was closed"
  "$wineserver" -w
  [ "$(stat -c %Y "$target/Uninstall.exe")" != "$(date -d 2001-01-01 +%s)" ] || fail "the install did not run"
  one_entry nsis "the interactive install"

  echo "- a silent upgrade keeps the settings"
  run "$installer" /S
  expect_status "$status" 0 "the silent upgrade"
  "$wineserver" -w
  local text
  text=$(key_text "$settings")
  grep -qxF '"MarkScale"="10"' <<<"$text" && grep -qxF '"ResultsFolder"="C:\\natija"' <<<"$text" ||
    fail "the silent upgrade did not keep the settings: $text"

  echo "- the MSI over the NSIS installer: refused"
  msiexec /i 'C:\msi\new.msi' /qn
  "$wineserver" -w
  # 1603 as wine hands an exit code to Unix: its low byte.
  expect_status "$status" $((1603 % 256)) "the MSI over the NSIS installer"
  one_entry nsis "the MSI over the NSIS installer"
  [ -f "$target/Uninstall.exe" ] || fail "the MSI over the NSIS installer removed its uninstaller"

  run "$uninstaller" /S
  "$wineserver" -w
  [ -z "$(entries)" ] && [ ! -e "$target" ] || fail "the NSIS installer's suite not uninstalled"

  echo "- the NSIS installer over the MSI: refused, silently and asked"
  msiexec /i 'C:\msi\old.msi' /qn MARKSCALE=10
  "$wineserver" -w
  expect_status "$status" 0 "the MSI"
  run "$installer" /S
  "$wineserver" -w
  expect_status "$status" 6 "the NSIS installer over the MSI, silent"
  start_interactive
  answer Return
  finish_interactive
  expect_status "$status" 6 "the NSIS installer over the MSI, asked"
  [ ! -e "$target/Uninstall.exe" ] || fail "the NSIS installer over the MSI wrote its uninstaller"
  one_entry msi "the NSIS installer over the MSI"

  echo "- the newer MSI over it, a program open"
  start_program
  msiexec /i 'C:\msi\new.msi' /qn
  echo "  wine's msiexec: exit code $status"
  one_entry msi "the MSI's upgrade with $program open"
  msiexec /x 'C:\msi\new.msi' /qn
  echo "  its uninstall with $program open: exit code $status, entries: $(entries | wc -l)," \
    "left in the folder: $(ls "$target/bin" 2>/dev/null | tr '\n' ' ')"
  stop_program
  # Wine's Windows Installer has no files-in-use handling: what it could
  # not remove stays; Windows' own asks, or closes the programs or replaces
  # them at the next start (docs/administrator.md).
  if [ -n "$(entries)" ]; then msiexec /x 'C:\msi\new.msi' /qn; "$wineserver" -w; fi
  rm -rf "$target"

  echo "- nothing of the suite left"
  [ -z "$(entries)" ] || fail "entries left: $(entries)"
  [ -z "$(find "$WINEPREFIX/drive_c" -name 'Машқҳои мактабӣ')" ] || fail "a Start-menu folder left"
  [ -z "$(key_text 'HKLM\Software\tj.maktab')" ] || fail "the settings' key left"
  return "$failed"
}

command -v iconv >/dev/null || { echo "mixed.sh needs iconv" >&2; exit 1; }
echo "-- the installers mixed, a program open"
on_display mixed_checks
