#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI's description (windows/msi/msi.cmake) on a small installed tree:
# built with wixl, the database read back with msiinfo. Every file of the
# tree is in it; the Tajik texts come through whole (wixl alone writes them
# empty); the settings' components carry their conditions; the refusal of
# an old Windows; one upgrade code, a product code per version that the
# same version always gets; a tree without the programs is refused; the
# 32-bit package of the same tree in the 32-bit places, a product of its
# own; Windows Installer's own texts and the package's language Tajik.
# Prints each case, then "N passed, N failed".
#
#   tests/tst_msi.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

stage=$work/stage
mkdir -p "$stage/bin/platforms" "$stage/share/doc/Suite"
for f in bin/first.exe bin/second.exe bin/helper.dll bin/platforms/plugin.dll share/doc/Suite/LICENSE; do
  echo "$f" >"$stage/$f"
done
cat >"$work/suite.cmake" <<EOF
set(SUITE_NAME [==[Машқҳои мактабӣ]==])
set(SUITE_PUBLISHER [==[tj.maktab]==])
set(SUITE_FOLDER [==[Tajik school exercises]==])
set(SUITE_BIN [==[bin]==])
set(SUITE_ARCH [==[x64]==])
set(SUITE_ICON [==[$source_dir/windows/icons/tj.maktab.exercises.ico]==])
set(SUITE_PROGRAM_ICON [==[$source_dir/windows/icons/tj.maktab.exercises.ico]==])
set(SUITE_SHORTCUT_PROGRAMS [==[first;second]==])
set(SUITE_SHORTCUT_NAMES [==[Физикаи синфи 7;Ҳосилаи бисёраъзогӣ]==])
set(SUITE_TOO_OLD [==[Барои ин барномаҳо Windows 7 SP1 ё навтар лозим аст.]==])
set(SUITE_DOWNGRADE [==[Версияи навтари ин барномаҳо аллакай насб карда шудааст.]==])
set(SUITE_UPGRADE_CODE [==[63D623DF-B6FD-4ADE-B3FC-A2A02187FD49]==])
set(SUITE_BY_NSIS [==[Ин барномаҳо аллакай бо насбкунандаи EXE насб шудаанд.]==])
EOF

build() { # VERSION MSI [STAGE [SUITE]]
  cmake -DSUITE="${4:-$work/suite.cmake}" -DSTAGE="${3:-$stage}" -DVERSION="$1" -DMSI="$2" \
    -P "$source_dir/windows/msi/msi.cmake" >"$2.log" 2>&1
}
build 1.0.0 "$work/new.msi"
build 0.1.0 "$work/old.msi"
sed 's/^set(SUITE_ARCH .*/set(SUITE_ARCH [==[x86]==])/' "$work/suite.cmake" >"$work/suite32.cmake"
build 1.0.0 "$work/new32.msi" "$stage" "$work/suite32.cmake"
# Relative paths, from another folder: the same database.
(cd "$work" && build 1.0.0 again.msi stage)

# rows MSI TABLE: the table's rows, tab-separated, without its three heads.
rows() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }
# cell MSI TABLE KEY COLUMN: the column (1-based) of the row whose first
# column is KEY.
cell() { rows "$1" "$2" | awk -F '\t' -v key="$3" -v col="$4" '$1 == key { print $col }'; }

passed=0 failed=0
check() { # NAME ACTUAL EXPECTED
  if [ "$2" = "$3" ]; then
    passed=$((passed + 1)); echo "PASS $1"
  else
    failed=$((failed + 1)); printf 'FAIL %s\n  actual:   %s\n  expected: %s\n' "$1" "$2" "$3"
  fi
}

new=$work/new.msi old=$work/old.msi
check "every file of the tree" "$(rows "$new" File | cut -f 3 | sort | tr '\n' ' ')" \
  "LICENSE first.exe helper.dll plugin.dll second.exe "
check "the product's name" "$(cell "$new" Property ProductName 2)" "Машқҳои мактабӣ"
check "its publisher" "$(cell "$new" Property Manufacturer 2)" "tj.maktab"
check "its version" "$(cell "$new" Property ProductVersion 2)" "1.0.0"
check "the installed programs' icon" "$(cell "$new" Property ARPPRODUCTICON 2)" "suite.ico"
check "per machine" "$(cell "$new" Property ALLUSERS 2)" "1"
check "the install folder" "$(cell "$new" Directory INSTALLDIR 2)/$(cell "$new" Directory INSTALLDIR 3)" \
  "ProgramFiles64Folder/Tajik school exercises"
check "the Start-menu folder" "$(cell "$new" Directory MenuFolder 2)/$(cell "$new" Directory MenuFolder 3)" \
  "ProgramMenuFolder/Машқҳои мактабӣ"
check "the first shortcut" "$(rows "$new" Shortcut | awk -F '\t' '$1 == "menu_first" { print $2 "|" $3 "|" $5 "|" $9 }')" \
  "MenuFolder|Физикаи синфи 7|[#file_bin_first_exe]|first.ico"
check "the second shortcut" "$(cell "$new" Shortcut menu_second 3)" "Ҳосилаи бисёраъзогӣ"
check "the refusal of an old Windows" "$(cell "$new" LaunchCondition 'Installed OR WINDOWSBUILD >= 7601' 2)" \
  "Барои ин барномаҳо Windows 7 SP1 ё навтар лозим аст."
check "the build number it reads" "$(rows "$new" RegLocator | awk -F '\t' '$1 == "WindowsBuild" { print $2 "|" $3 "|" $4 }')" \
  '2|SOFTWARE\Microsoft\Windows NT\CurrentVersion|CurrentBuildNumber'
check "the refusal over the NSIS installer's suite" \
  "$(cell "$new" LaunchCondition 'Installed OR NOT NSISUNINSTALL' 2)" "Ин барномаҳо аллакай бо насбкунандаи EXE насб шудаанд."
check "the NSIS installer's entry it reads" "$(rows "$new" RegLocator | awk -F '\t' '$1 == "NsisUninstall" { print $2 "|" $3 "|" $4 "|" $5 }')" \
  '2|Software\Microsoft\Windows\CurrentVersion\Uninstall\Tajik school exercises|UninstallString|18'
check "the refusal of a downgrade" "$(cell "$new" LaunchCondition 'NOT WIX_DOWNGRADE_DETECTED' 2)" \
  "Версияи навтари ин барномаҳо аллакай насб карда шудааст."
for setting in 'MarkScale|[MARKSCALE]|1' 'ResultsFolder|[RESULTSDIR]|RESULTSDIR' 'AskPupilName|1|ASKPUPILNAME = "1"'; do
  IFS='|' read -r name value condition <<<"$setting"
  check "the setting $name" \
    "$(rows "$new" Registry | awk -F '\t' -v n="$name" '$4 == n { print $2 "|" $3 "|" $5 }')|$(cell "$new" Component "setting_$name" 5)" \
    "2|Software\\tj.maktab\\exercises|$value|$condition"
done
check "the settings pass to the installation" "$(cell "$new" Property SecureCustomProperties 2)" \
  "WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED;MARKSCALE;RESULTSDIR;ASKPUPILNAME"
check "one upgrade code for both versions" "$(cell "$old" Property UpgradeCode 2)" "$(cell "$new" Property UpgradeCode 2)"
old_code=$(cell "$old" Property ProductCode 2) new_code=$(cell "$new" Property ProductCode 2)
check "a product code of each version" "$([ -n "$new_code" ] && [ "$old_code" != "$new_code" ] && echo differ)" "differ"
check "the same product code for the same version" "$(cell "$work/again.msi" Property ProductCode 2)" "$new_code"

# 32-bit: Program Files (x86) on 64-bit Windows, the registry's 32-bit view
# (no 64-bit bit, 256, on a component; a search without 16), a product code
# of its own for the same version.
new32=$work/new32.msi
check "32-bit: the package's platform and language" "$(msiinfo suminfo "$new32" | sed -n 's/^Template: //p')" "Intel;1064"
check "32-bit: the install folder" "$(cell "$new32" Directory INSTALLDIR 2)/$(cell "$new32" Directory INSTALLDIR 3)" \
  "ProgramFilesFolder/Tajik school exercises"
check "32-bit: no 64-bit component" "$(rows "$new32" Component | awk -F '\t' '$4 % 512 >= 256' | wc -l)" "0"
check "32-bit: the searches in the 32-bit view" "$(rows "$new32" RegLocator | cut -f 5 | sort -u | tr '\n' ' ')" "2 "
check "32-bit: the upgrade code" "$(cell "$new32" Property UpgradeCode 2)" "$(cell "$new" Property UpgradeCode 2)"
check "32-bit: a product code of its own" \
  "$(code32=$(cell "$new32" Property ProductCode 2); [ -n "$code32" ] && [ "$code32" != "$new_code" ] && echo differ)" "differ"
check "64-bit: the package's platform and language" "$(msiinfo suminfo "$new" | sed -n 's/^Template: //p')" "x64;1064"
check "the product's language" "$(cell "$new" Property ProductLanguage 2)" "1064"
# Windows Installer's own texts, as its progress window and errors take them.
check "the progress window's text" "$(cell "$new" Error 20 2)" "Лутфан, интизор шавед: Windows [ProductName]-ро танзим мекунад"
check "the error of a user without rights" "$(cell "$new32" Error 1925 2)" \
  "Барои насби ин барномаҳо барои ҳамаи корбарони ин компютер иҷозатҳои зарурӣ надоред. Ҳамчун маъмур ворид шавед ва насбро аз нав оғоз кунед."
check "the copying's text" "$(rows "$new" ActionText | awk -F '\t' '$1 == "InstallFiles" { print $2 "|" $3 }')" \
  "Нусха бардоштани файлҳои нав|Файл: [1], ҷузвдон: [9], андоза: [6]"

rm "$stage/bin/second.exe"
check "a tree without a program refused" "$(build 1.0.1 "$work/broken.msi" && echo built || echo refused)" "refused"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
