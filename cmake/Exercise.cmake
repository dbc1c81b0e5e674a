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
  exercise_piece(icon ${name} ${name}.png "window icon (rendered from ${name}.svg by tools/render-icons.sh)")
  qt_add_resources(${name}_ui "${name}_icon" PREFIX "/${name}" FILES ${name}.png)

  set(windows_icon "")
  if(WIN32)
    # The icon Windows shows for the program file, its shortcuts and windows.
    exercise_piece(ico ${name} data/icons/windows/tj.maktab.${name}.ico "Windows icon")
    set(windows_icon ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    file(CONFIGURE OUTPUT ${windows_icon} CONTENT "1 ICON \"${ico}\"\n")
  endif()
  qt_add_executable(${name} WIN32 main.cpp ${windows_icon})
  target_link_libraries(${name} PRIVATE ${name}_ui)
endfunction()

# exercise_piece(<variable> <program> <path> <what>)
# Sets <variable> to the absolute path of a piece every program must have,
# <path> inside the program's folder; stops the configuration with a message
# saying which piece is missing and where it belongs.
function(exercise_piece variable program path what)
  set(file ${PROJECT_SOURCE_DIR}/${program}/${path})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${program} has no ${what}: expected ${program}/${path} "
                        "(docs/architecture.md, \"Adding a program\")")
  endif()
  set(${variable} ${file} PARENT_SCOPE)
endfunction()

# exercise_title(<variable> <program>): the name with a capital initial, as
# the generated tables spell a program's functions (RunKorvent).
function(exercise_title variable program)
  string(SUBSTRING ${program} 0 1 head)
  string(SUBSTRING ${program} 1 -1 tail)
  string(TOUPPER ${head} head)
  set(${variable} ${head}${tail} PARENT_SCOPE)
endfunction()
