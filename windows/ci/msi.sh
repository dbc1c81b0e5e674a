#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI under wine, in the caller's wine prefix (WINEPREFIX, as
# .ci/steps/45-windows.sh makes it, after ./run windows): an older MSI of
# the same files installed silently with the school's settings; each
# program started from its Start-menu shortcut asks for the pupil's name
# and wears it in its title, and a check in the first of the file programs
# keeps its record on the 10-point scale in the results folder; the newer
# MSI over it (one entry among the installed programs, the new version, the
# settings kept); a silent uninstall that leaves nothing behind; and a
# Windows older than 7 SP1 refused with nothing installed. WINDOWS_BUILD
# names the build folder whose MSI it takes (build-windows-i686 for the
# 32-bit one, in a 32-bit prefix); build-windows unless given.
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$SECONDS
step() { echo "-- msi: $* ($((SECONDS - started)) s)"; }
. windows/wine.sh
[ -n "${WINEPREFIX:-}" ] || { echo "msi.sh runs in a wine prefix: WINEPREFIX is not set" >&2; exit 1; }
unset WINEPATH
mapfile -t programs < programs
export root=$PWD programs_list="${programs[*]} daftar" first=${programs[0]}

build=${WINDOWS_BUILD:-build-windows}
new=$(ls "$PWD/$build"/tajik-exercises-*.msi)
version=$(msiinfo export "$new" Property | tr -d '\r' | awk '$1 == "ProductVersion" { print $2 }')
old_version=0.1.0
[ "$version" != "$old_version" ] || { echo "the suite's version is the older MSI's own" >&2; exit 1; }
work=$(mktemp -d)
packages="$WINEPREFIX/drive_c/msi"
trap 'rm -rf "$work" "$packages"' EXIT
rm -rf "$packages"
mkdir -p "$packages"

step "an older MSI of the same files ($old_version)"
cmake -DSUITE="$build/msi/suite.cmake" -DSTAGE="$build/msi/stage" -DVERSION=$old_version \
  -DMSI="$work/old.msi" -P windows/msi/msi.cmake
cp "$work/old.msi" "$packages/old.msi"
cp "$new" "$packages/new.msi"
echo "$(basename "$new"): $(stat -c %s "$new") bytes"

# Windows Installer's codes, as it packs them into its registry keys.
product_code() { msiinfo export "$1" Property | tr -d '\r' | awk -v p="$2" '$1 == p { print $2 }'; }
packed() {
  local g=${1//[\{\}-]/} out="" i
  for i in 8 4 4; do out+=$(echo "${g:0:i}" | rev); g=${g:i}; done
  for i in 0 2 4 6 8 10 12 14; do out+=${g:i+1:1}${g:i:1}; done
  echo "$out"
}
upgrade_key="HKLM\\Software\\Classes\\Installer\\UpgradeCodes\\$(packed "$(product_code "$new" UpgradeCode)")"
settings_key='HKLM\Software\tj.maktab\exercises'
query() { "$wine" reg query "$@" 2>/dev/null | tr -d '\r'; }

# The build number the launch condition reads; a prefix made by wineboot
# says Windows 7's.
build_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
was_build=$(query "$build_key" /v CurrentBuildNumber | awk '/CurrentBuildNumber/ { print $3 }')
set_build() { "$wine" reg add "$build_key" /v CurrentBuildNumber /d "$1" /f >/dev/null; }
# The prefix is left as it was found but for the pupils' work.
trap 'set_build "$was_build"; rm -rf "$work" "$packages" "$WINEPREFIX/drive_c/natija"' EXIT
set_build 19045

msiexec() { local status=0; "$wine" msiexec "$@" || status=$?; "$wineserver" -w; return "$status"; }

step "installing the older MSI with MARKSCALE=10 RESULTSDIR=C:\\natija ASKPUPILNAME=1"
msiexec /i 'C:\msi\old.msi' /qn MARKSCALE=10 'RESULTSDIR=C:\natija' ASKPUPILNAME=1
# The teacher's folder, as the journal marks a room's results folder.
mkdir -p "$WINEPREFIX/drive_c/natija"
: >"$WINEPREFIX/drive_c/natija/.tj-maktab-results"
query "$settings_key"
failed=0
for value in 'MarkScale +REG_SZ +10' 'ResultsFolder +REG_SZ +C:\\natija' 'AskPupilName +REG_SZ +1'; do
  query "$settings_key" | grep -Eq "^ +$value\$" || { echo "not in the registry: $value"; failed=1; }
done

# Wine puts a per-machine install's Start-menu folder into the user's menu
# (Windows: into the one of all users): it is looked for in both.
export menu
menu=$(find "$WINEPREFIX/drive_c/ProgramData" "$WINEPREFIX/drive_c/users" -type d \
         -path '*/Start Menu/Programs/Машқҳои мактабӣ' | head -n 1)
[ -n "$menu" ] || { echo "no Start-menu folder Машқҳои мактабӣ"; exit 1; }
# Work left unfinished from an earlier start would bring its pupil's name back.
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/tj.maktab/unfinished

# focus_titled TITLE: waits up to a minute for a window of that title and
# gives it the keyboard (there is no window manager to).
focus_titled() {
  local w
  for _ in $(seq 120); do
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      if [ "$(LC_ALL=C.UTF-8 xdotool getwindowname "$w" 2>/dev/null)" = "$1" ]; then
        xdotool windowfocus --sync "$w"
        return 0
      fi
    done
    sleep 0.5
  done
  return 1
}

# Each program from its shortcut: the pupil's name asked (the journal asks
# none), typed on the Tajik layout, and in the window's title; in the first
# program the task button pressed by keyboard, an answer typed and the check
# pressed by Enter, which keeps a record. The keys are the ones every window
# takes from its start (tst_keyboard's keysFromTheStart): where it opens
# with a variant, kept as the pupil's unfinished work as it opened, the focus
# is in the first answer box and Shift+Tab reaches the task button; else the
# focus is on the task button.
start_each() {
  local failed=0 p link title pupil='Ҷамшед'
  setxkbmap tj
  for p in $programs_list; do
    link=$(sed -n 's/^Name=//p' "$root/$p/data/tj.maktab.$p.desktop").lnk
    title=$(sed -n '/name="windowTitle"/,/<\/string>/s/.*<string>\(.*\)<\/string>.*/\1/p' "$root/$p/${p}form.ui")
    [ -f "$menu/$link" ] || { echo "no Start-menu shortcut $link"; failed=1; continue; }
    "$wine" start /unix "$menu/$link" || { echo "$p: its shortcut does not start"; failed=1; continue; }
    if [ "$p" != daftar ]; then
      focus_titled 'Номи хонанда' || { echo "$p: no question for the pupil's name"; failed=1; }
      xdotool type --delay 30 "$pupil"
      xdotool key Return
      title="$title — $pupil"
    fi
    if focus_titled "$title"; then echo "$p: \"$title\""; else echo "$p: no window titled \"$title\""; failed=1; fi
    if [ "$p" = "$first" ]; then
      if compgen -G "$WINEPREFIX/drive_c/users/*/AppData/Local/tj.maktab/unfinished/$p-*.json" >/dev/null; then
        xdotool key shift+Tab
      fi
      xdotool key Return
      sleep 1
      xdotool type 1
      xdotool key Return
      for _ in $(seq 60); do
        grep -qs '"scale":10' "$WINEPREFIX"/drive_c/natija/*/*.jsonl && break
        sleep 0.5
      done
      grep -s '"scale":10' "$WINEPREFIX"/drive_c/natija/*/*.jsonl | grep -q "\"pupil\":\"$pupil\"" &&
        echo "$p: its check's record in $(ls "$WINEPREFIX"/drive_c/natija/*/*.jsonl)" ||
        { echo "$p: no record on the 10-point scale in C:\\natija"; failed=1; }
    fi
    "$wine" taskkill /F /IM "$p.exe" >/dev/null 2>&1 || true
  done
  return "$failed"
}
step "starting each program from its shortcut"
on_display start_each focus_titled || failed=1

# installed_versions: the version of each product of the suite's upgrade
# code that Windows Installer has installed, one a line.
installed_versions() {
  local packed_product code
  for packed_product in $(query "$upgrade_key" | awk '/REG_SZ/ { print $1 }'); do
    code=$(packed "$packed_product")
    code="{${code:0:8}-${code:8:4}-${code:12:4}-${code:16:4}-${code:20}}"
    query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code" /v DisplayVersion |
      awk '/DisplayVersion/ { print $3 }'
  done
}
step "the newer MSI ($version) over it, with no settings given"
settings_before=$(query "$settings_key")
msiexec /i 'C:\msi\new.msi' /qn
versions=$(installed_versions)
echo "installed: $versions"
[ "$versions" = "$version" ] || { echo "not one installed entry of version $version"; failed=1; }
[ "$(query "$settings_key")" = "$settings_before" ] || { echo "the upgrade did not keep the settings"; failed=1; }
[ -f "$menu/$(sed -n 's/^Name=//p' "${programs[0]}/data/tj.maktab.${programs[0]}.desktop").lnk" ] ||
  { echo "the upgrade left no Start-menu shortcut"; failed=1; }

step "uninstalling silently"
msiexec /x 'C:\msi\new.msi' /qn
# Files and folders of the suite or named after a program or the menu;
# registry keys of the suite, its settings or its codes. The user's data
# folder (tj.maktab under %LOCALAPPDATA%) and the results folder hold the
# pupils' work, which stays.
codes=()
for msi in "$packages"/*.msi; do
  code=$(product_code "$msi" ProductCode)
  codes+=(-e "${code//[\{\}]/}" -e "$(packed "$code")")
done
names=(-iname '*tajik school*' -o -iname 'Машқҳои мактабӣ')
for p in $programs_list; do names+=(-o -iname "*$p*"); done
left=$( { find "$WINEPREFIX/drive_c" \( -ipath '*/AppData/Local/tj.maktab' -o -path "$packages" \
            -o -path "$WINEPREFIX/drive_c/natija" \) -prune -o \( "${names[@]}" \) -print
          grep -il -e 'tj\.maktab' "${codes[@]}" -e "$(packed "$(product_code "$new" UpgradeCode)")" \
            "$WINEPREFIX"/*.reg || true; } )
if [ -n "$left" ]; then
  echo "the uninstall left behind:"
  echo "$left"
  failed=1
fi

step "refused on Windows 7 without SP1 (build 7600)"
set_build 7600
status=0
msiexec /i 'C:\msi\new.msi' /qn || status=$?
# 1603, the installation failed, as wine hands an exit code to Unix: its
# low byte.
[ "$status" -eq $((1603 % 256)) ] || { echo "the install on build 7600 ended with $status, not 1603"; failed=1; }
[ ! -e "$WINEPREFIX/drive_c/Program Files/Tajik school exercises" ] && [ -z "$(installed_versions)" ] ||
  { echo "the install on build 7600 installed something"; failed=1; }

step "done"
exit "$failed"
