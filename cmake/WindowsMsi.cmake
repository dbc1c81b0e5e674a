# SPDX-License-Identifier: GPL-3.0-or-later

# The MSI beside the NSIS installer, for a school's administrator who
# installs on many machines at once: the target msi stages the installation
# as CPack stages it (stripped) and builds <package>-<version>-<x64|x86>.msi from
# it with wixl (windows/msi/msi.cmake), from the suite's description written
# here: its name, publisher, folder, icons, and the Start-menu shortcuts the
# NSIS installer makes too.
set(msi_dir ${CMAKE_BINARY_DIR}/msi)
# -- mixtures: never changes, Windows Installer knows the suite's versions
# by it; the NSIS installer finds an installed MSI by it, under the key
# where Windows Installer keeps it packed (each group's hex digits
# reversed, the last two groups' byte by byte).
set(upgrade_code 63D623DF-B6FD-4ADE-B3FC-A2A02187FD49)
string(REPLACE "-" "" digits ${upgrade_code})
set(packed "")
foreach(group IN ITEMS "0;8" "8;4" "12;4")
  list(GET group 0 from)
  list(GET group 1 length)
  string(SUBSTRING ${digits} ${from} ${length} part)
  string(REGEX REPLACE "(.)" "\\1;" part "${part}")
  list(REVERSE part)
  list(JOIN part "" part)
  string(APPEND packed ${part})
endforeach()
foreach(from RANGE 16 30 2)
  string(SUBSTRING ${digits} ${from} 2 byte)
  string(REGEX REPLACE "(.)(.)" "\\2\\1" byte ${byte})
  string(APPEND packed ${byte})
endforeach()
set(CPACK_NSIS_EXERCISES_MSI_UPGRADE_KEY "Software\\Classes\\Installer\\UpgradeCodes\\${packed}")
# -- end of mixtures
set(shortcut_programs "")
set(shortcut_names "")
list(LENGTH CPACK_PACKAGE_EXECUTABLES count)
math(EXPR last "${count} - 1")
# CPACK_PACKAGE_EXECUTABLES pairs each program with its name.
foreach(at RANGE 0 ${last} 2)
  math(EXPR name_at "${at} + 1")
  list(GET CPACK_PACKAGE_EXECUTABLES ${at} program)
  list(GET CPACK_PACKAGE_EXECUTABLES ${name_at} name)
  list(APPEND shortcut_programs ${program})
  list(APPEND shortcut_names "${name}")
endforeach()
file(CONFIGURE OUTPUT ${msi_dir}/suite.cmake @ONLY CONTENT [=[
set(SUITE_NAME [==[@EXERCISES_SUITE_NAME@]==])
set(SUITE_PUBLISHER [==[@EXERCISES_ID_PREFIX@]==])
set(SUITE_FOLDER [==[@CPACK_PACKAGE_INSTALL_DIRECTORY@]==])
set(SUITE_BIN [==[@runtime_dir@]==])
set(SUITE_ARCH [==[@EXERCISES_MSI_ARCH@]==])
set(SUITE_ICON [==[@CMAKE_SOURCE_DIR@/windows/icons/@EXERCISES_ID_PREFIX@.exercises.ico]==])
set(SUITE_PROGRAM_ICON [==[@CMAKE_SOURCE_DIR@/<program>/data/icons/windows/@EXERCISES_ID_PREFIX@.<program>.ico]==])
set(SUITE_SHORTCUT_PROGRAMS [==[@shortcut_programs@]==])
set(SUITE_SHORTCUT_NAMES [==[@shortcut_names@]==])
set(SUITE_TOO_OLD [==[Барои ин барномаҳо Windows 7 SP1 ё навтар лозим аст. Windows-и ин компютер кӯҳнатар аст.]==])
set(SUITE_DOWNGRADE [==[Версияи навтари ин барномаҳо аллакай насб карда шудааст.]==])
# -- mixtures
set(SUITE_UPGRADE_CODE [==[@upgrade_code@]==])
set(SUITE_BY_NSIS [==[Ин барномаҳо аллакай бо насбкунандаи EXE насб шудаанд. Аввал онҳоро аз рӯйхати барномаҳои насбшуда лағв кунед, баъд MSI-ро насб кунед.]==])
# -- end of mixtures
]=])

set(msi_stage ${msi_dir}/stage)
add_custom_target(msi
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${msi_stage}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${msi_stage} --strip
  COMMAND ${CMAKE_COMMAND} -DSUITE=${msi_dir}/suite.cmake -DSTAGE=${msi_stage} -DVERSION=${PROJECT_VERSION}
          -DMSI=${CMAKE_BINARY_DIR}/${EXERCISES_PACKAGE}-${PROJECT_VERSION}-${EXERCISES_MSI_ARCH}.msi
          -P ${CMAKE_SOURCE_DIR}/windows/msi/msi.cmake
  COMMENT "Building the MSI"
  VERBATIM)
add_dependencies(msi ${SUITE_PROGRAMS})
