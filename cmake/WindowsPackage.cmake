# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build carries its runtime beside the programs: Qt's three
# libraries, its windows platform plugin (in platforms/, where Qt looks
# beside the program) and MinGW's C++ runtime. The bundled faces and Qt's
# Tajik texts are already inside each program. One 64-bit installer
# (NSIS) puts it under Program Files with a Start-menu shortcut per program
# and an uninstaller in the list of installed programs; the zip is the same
# folder for a machine where nothing may be installed.
set(runtime_dir ${CMAKE_INSTALL_BINDIR})
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION ${runtime_dir})
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION ${runtime_dir}/platforms)
if(MINGW)
  foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    cmake_path(NORMAL_PATH path)
    install(FILES ${path} DESTINATION ${runtime_dir})
  endforeach()
endif()

# Qt's and MinGW's libraries carry their debugging sections: stripped as
# they are installed, they take a third of the room.
if(CMAKE_STRIP)
  install(CODE "file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${runtime_dir}/*.dll\")
                execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \${dlls})")
endif()

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGING_INSTALL_PREFIX "")
set(CPACK_PACKAGE_VENDOR "Tajik school exercises")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tajik school exercises")
set(CPACK_PACKAGE_FILE_NAME "${EXERCISES_PACKAGE}-${PROJECT_VERSION}-windows-x86_64")
# The Start menu calls each program by the name its menu entry has elsewhere.
set(CPACK_PACKAGE_EXECUTABLES "")
foreach(program IN LISTS SUITE_PROGRAMS)
  file(STRINGS ${CMAKE_SOURCE_DIR}/${program}/data/${EXERCISES_ID_PREFIX}.${program}.desktop names
       REGEX "^Name=" ENCODING UTF-8)
  list(GET names 0 name)
  string(REGEX REPLACE "^Name=" "" name "${name}")
  list(APPEND CPACK_PACKAGE_EXECUTABLES ${program} "${name}")
endforeach()
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${runtime_dir})
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME "Tajik school exercises")
set(CPACK_NSIS_PACKAGE_NAME "Tajik school exercises")
# The installer and its entry among installed programs wear the first
# program's icon.
list(GET EXERCISE_PROGRAMS 0 first_program)
set(CPACK_NSIS_MUI_ICON
    ${CMAKE_SOURCE_DIR}/${first_program}/data/icons/windows/${EXERCISES_ID_PREFIX}.${first_program}.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME ${runtime_dir}/${first_program}.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# CPack's uninstaller removes the package's key under the vendor's and
# leaves the vendor's, empty: both go first here.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_DIRECTORY}\"
DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"
!insertmacro REMOVE_MARK_SCALE")
# The mark scale (windows/markscale.nsh): its page after the licence, its
# value written with the files.
set(CPACK_NSIS_LICENSE_PAGE "!insertmacro MUI_PAGE_LICENSE \"${CPACK_RESOURCE_FILE_LICENSE}\"
  Page custom MarkScalePage MarkScaleLeave")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "Call WriteMarkScale")
# A 64-bit installer writes the uninstaller's entry where 64-bit Windows
# lists programs; the script CPack writes is UTF-8 (the Tajik names).
set(CPACK_NSIS_DEFINES "Target amd64-unicode
!include \"${CMAKE_SOURCE_DIR}/windows/markscale.nsh\"")
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
