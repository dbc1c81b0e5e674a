# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build carries its runtime beside the programs: Qt's three
# libraries, its windows platform plugin (in platforms/, where Qt looks
# beside the program), MinGW's C++ runtime and the bundled faces, which the
# programs share (faces.rcc). Qt's Tajik texts are inside each program.
# An installer (NSIS) of the build's own architecture puts it under Program
# Files with a Start-menu shortcut per program and an uninstaller in the
# list of installed programs; the zip is the same folder for a machine where
# nothing may be installed. A 32-bit build (i686) is the same suite for
# processors and Windows without 64-bit code: its files and installers are
# named for the architecture.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(EXERCISES_WINDOWS_ARCH i686)
  set(EXERCISES_MSI_ARCH x86)
  # MinGW's i686 C++ runtime unwinds with DWARF-2 tables, x86-64's with SEH.
  set(libgcc libgcc_s_dw2-1.dll)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
  set(CPACK_NSIS_EXERCISES_TARGET x86-unicode)
  set(CPACK_NSIS_EXERCISES_OTHER_BITS 64)
else()
  set(EXERCISES_WINDOWS_ARCH x86_64)
  set(EXERCISES_MSI_ARCH x64)
  set(libgcc libgcc_s_seh-1.dll)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_EXERCISES_TARGET amd64-unicode)
  set(CPACK_NSIS_EXERCISES_OTHER_BITS 32)
endif()
set(runtime_dir ${CMAKE_INSTALL_BINDIR})
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION ${runtime_dir})
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION ${runtime_dir}/platforms)
install(FILES ${CMAKE_BINARY_DIR}/faces.rcc DESTINATION ${runtime_dir})
if(MINGW)
  foreach(dll IN ITEMS libstdc++-6.dll ${libgcc} libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    cmake_path(NORMAL_PATH path)
    install(FILES ${path} DESTINATION ${runtime_dir})
  endforeach()
endif()

# The Group Policy template (windows/policy/) laid out as a PolicyDefinitions
# folder: in the zip and the installed folder, and beside the installers in
# the build folder, for the administrator to copy into the domain's central
# store (docs/administrator.md, "Group Policy"). Copied when configured, so
# the build of the programs alone brings it up to date.
set(policy_source ${CMAKE_SOURCE_DIR}/windows/policy)
set(policy_output ${CMAKE_BINARY_DIR}/PolicyDefinitions)
file(GLOB_RECURSE policy_files CONFIGURE_DEPENDS ${policy_source}/*.admx ${policy_source}/*.adml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${policy_files})
file(REMOVE_RECURSE ${policy_output})
file(COPY ${policy_source}/ DESTINATION ${policy_output} FILES_MATCHING PATTERN *.admx PATTERN *.adml)
install(DIRECTORY ${policy_output}/ DESTINATION PolicyDefinitions)

# Qt's and MinGW's libraries carry debugging sections and symbol tables,
# which nothing on a pupil's machine reads (a library's exports are a table
# of their own): stripped as they are installed, they take half the room.
if(CMAKE_STRIP)
  install(CODE "file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${runtime_dir}/*.dll\")
                execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-all \${dlls})")
endif()

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGING_INSTALL_PREFIX "")
set(CPACK_PACKAGE_FILE_NAME "${EXERCISES_PACKAGE}-${PROJECT_VERSION}-windows-${EXERCISES_WINDOWS_ARCH}")
# The NSIS installer is our own script (windows/nsis/NSIS.template.in, which
# CPack takes from the module path): Tajik, Russian on a machine set to
# Russian, the school's settings, and an upgrade in place of the one the
# stock script made, whose folder and uninstall key it keeps.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_SOURCE_DIR}/windows/nsis)
set(CPACK_PACKAGE_VENDOR "tj.maktab")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tajik school exercises")
set(CPACK_NSIS_PACKAGE_NAME "${EXERCISES_SUITE_NAME}")
set(CPACK_NSIS_EXERCISES_SOURCE ${CMAKE_SOURCE_DIR}/windows/nsis)
set(CPACK_NSIS_EXERCISES_ICON ${CMAKE_SOURCE_DIR}/windows/icons/tj.maktab.exercises.ico)
# The Start menu calls each program by the name its menu entry has elsewhere.
set(CPACK_PACKAGE_EXECUTABLES "")
set(programs_nsh "!macro FOR_EACH_PROGRAM DO\n") # -- mixtures
foreach(program IN LISTS SUITE_PROGRAMS)
  file(STRINGS ${CMAKE_SOURCE_DIR}/${program}/data/${EXERCISES_ID_PREFIX}.${program}.desktop names
       REGEX "^Name=" ENCODING UTF-8)
  list(GET names 0 name)
  string(REGEX REPLACE "^Name=" "" name "${name}")
  list(APPEND CPACK_PACKAGE_EXECUTABLES ${program} "${name}")
  string(APPEND programs_nsh "  !insertmacro \${DO} \"${program}\" \"${name}\"\n") # -- mixtures
endforeach()
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${runtime_dir})
# -- mixtures: the programs the installer looks for running
# (windows/nsis/upgrade.nsh), each with the name its window and shortcut have.
string(APPEND programs_nsh "!macroend\n")
set(CPACK_NSIS_EXERCISES_PROGRAMS ${CMAKE_BINARY_DIR}/nsis/programs.nsh)
file(CONFIGURE OUTPUT ${CPACK_NSIS_EXERCISES_PROGRAMS} CONTENT "${programs_nsh}" @ONLY)
# -- end of mixtures
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")

# The installer's pictures, the suite's icon on its pages, drawn from the
# SVGs beside the icon.
set(CPACK_NSIS_EXERCISES_PICTURES ${CMAKE_BINARY_DIR}/nsis)
file(MAKE_DIRECTORY ${CPACK_NSIS_EXERCISES_PICTURES})
foreach(picture IN ITEMS welcome header)
  set(svg ${CMAKE_SOURCE_DIR}/windows/icons/installer-${picture}.svg)
  set(png ${CPACK_NSIS_EXERCISES_PICTURES}/${picture}.png)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${svg}
                                                              ${CMAKE_SOURCE_DIR}/windows/icons/tj.maktab.exercises.svg)
  execute_process(COMMAND rsvg-convert --format png ${svg} -o ${png} RESULT_VARIABLE failed)
  if(NOT failed)
    execute_process(COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/png-to-bmp.py ${png}
                            ${CPACK_NSIS_EXERCISES_PICTURES}/${picture}.bmp RESULT_VARIABLE failed)
  endif()
  if(failed)
    message(FATAL_ERROR "The installer's ${picture} picture could not be drawn (rsvg-convert, python3)")
  endif()
endforeach()
