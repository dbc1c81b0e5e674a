# SPDX-License-Identifier: GPL-3.0-or-later

# add_exercise(<name> LOGIC <sources> UI <sources>)
# One program in three parts: <name>_logic (standard C++ only, what the
# tests of the generator and the check link), <name>_ui (the window, whose
# header keeps the generated form class to itself), and the executable
# <name>, whose main.cpp only starts the window.
function(add_exercise name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LOGIC;UI")

  add_library(${name}_logic STATIC ${ARG_LOGIC})
  target_link_libraries(${name}_logic PUBLIC common_logic)
  target_include_directories(${name}_logic PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${name}_logic PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  if(LOGIC_ONLY)
    return()
  endif()

  add_library(${name}_ui STATIC ${ARG_UI})
  target_link_libraries(${name}_ui PUBLIC ${name}_logic common_ui)
  # The window's icon, added as object files so that every executable with
  # the window holds it: a resource compiled into the static library itself
  # is left out by the linker.
  qt_add_resources(${name}_ui "${name}_icon" PREFIX "/${name}" FILES ${name}.png)

  set(windows_icon "")
  if(WIN32)
    # The icon Windows shows for the program file, its shortcuts and windows.
    set(windows_icon ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    file(CONFIGURE OUTPUT ${windows_icon}
         CONTENT "1 ICON \"${PROJECT_SOURCE_DIR}/data/icons/windows/tj.maktab.${name}.ico\"\n")
  endif()
  qt_add_executable(${name} WIN32 main.cpp ${windows_icon})
  target_link_libraries(${name} PRIVATE ${name}_ui)
endfunction()
