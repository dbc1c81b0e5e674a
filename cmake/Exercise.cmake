# SPDX-License-Identifier: GPL-3.0-or-later

# Every target's size options, set here as this file is included before any
# target is made.
include(${CMAKE_CURRENT_LIST_DIR}/Size.cmake)

# add_exercise(<name> LOGIC <sources> UI <sources> FACES <faces>)
# One program in three parts: <name>_logic (standard C++ only, what the
# tests of the generator and the check link), <name>_ui (the window, whose
# header keeps the generated form class to itself), and the executable
# <name>, whose main.cpp only starts the window. FACES names the bundled
# faces the window draws with (their files without ".ttf"): what links the
# window holds them, and <name>faces.h gives them as <name>::kFaces.
function(add_exercise name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LOGIC;UI;FACES")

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
  if(TARGET common_icon_pixels)
    # Its pixels, ready for a pixmap (common::WindowIcon).
    set(pixels ${CMAKE_CURRENT_BINARY_DIR}/icon/${name}.pixels)
    add_custom_command(OUTPUT ${pixels}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon
      # A sanitized build's tool ends with Qt's one-time allocations still held.
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:common_icon_pixels> ${icon} ${pixels}
      DEPENDS common_icon_pixels ${icon}
      COMMENT "The pixels of ${name}'s icon")
    qt_add_resources(${name}_ui "${name}_icon" PREFIX "/${name}" BASE ${CMAKE_CURRENT_BINARY_DIR}/icon
                     FILES ${pixels} OPTIONS --no-compress)
  else()
    qt_add_resources(${name}_ui "${name}_icon" PREFIX "/${name}" FILES ${name}.png)
  endif()
  if(NOT ARG_FACES)
    message(FATAL_ERROR "${name}: add_exercise needs FACES, the bundled faces its window draws with")
  endif()
  link_faces(${name}_ui ${ARG_FACES})
  list(LENGTH ARG_FACES face_count)
  list(TRANSFORM ARG_FACES PREPEND "\"" OUTPUT_VARIABLE faces)
  list(TRANSFORM faces APPEND "\"")
  list(JOIN faces ", " faces)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}faces.h @ONLY CONTENT [[// Written by add_exercise from FACES in @name@/CMakeLists.txt.
#pragma once

#include <array>

namespace @name@ {

// The bundled faces the window draws with, the ones its executable holds.
inline constexpr std::array<const char*, @face_count@> kFaces{@faces@};

} // namespace @name@
]])
  target_include_directories(${name}_ui PUBLIC ${CMAKE_CURRENT_BINARY_DIR})

  set(windows_resources "")
  if(WIN32)
    exercise_piece(ico ${name} data/icons/windows/tj.maktab.${name}.ico "Windows icon")
    windows_resources(windows_resources ${name} ${ico})
  endif()
  qt_add_executable(${name} WIN32 main.cpp ${windows_resources})
  target_link_libraries(${name} PRIVATE ${name}_ui)
endfunction()

# exercise_program_list(<variable>): "X(first) X(second) ...", every
# program of the file "programs" in order, for a template's
# EXERCISE_PROGRAMS(X), which calls X once per program.
function(exercise_program_list variable)
  list(TRANSFORM EXERCISE_PROGRAMS PREPEND "X(" OUTPUT_VARIABLE calls)
  list(TRANSFORM calls APPEND ")")
  list(JOIN calls " " list)
  set(${variable} "${list}" PARENT_SCOPE)
endfunction()

# The golden lines of every program, gathered by exercise_table() as
# <program>.jsonl in one folder, the layout the conformance runner and the
# tests read (and that a set of vectors from elsewhere comes in).
set(EXERCISE_GOLDEN_DIR ${PROJECT_BINARY_DIR}/golden)

# exercise_table(): the library "exercises", the table of every program's
# description (common::Exercises()), written from common/exercisetable.cpp.in
# and the file "programs".
function(exercise_table)
  foreach(program IN LISTS EXERCISE_PROGRAMS)
    configure_file(${PROJECT_SOURCE_DIR}/${program}/tests/golden.jsonl
                   ${EXERCISE_GOLDEN_DIR}/${program}.jsonl COPYONLY)
  endforeach()
  exercise_program_list(EXERCISE_PROGRAM_LIST)
  configure_file(${PROJECT_SOURCE_DIR}/common/exercisetable.cpp.in
                 ${PROJECT_BINARY_DIR}/exercisetable.cpp @ONLY)
  list(TRANSFORM EXERCISE_PROGRAMS APPEND _logic OUTPUT_VARIABLE logic_libraries)
  add_library(exercises STATIC ${PROJECT_BINARY_DIR}/exercisetable.cpp)
  target_link_libraries(exercises PUBLIC ${logic_libraries})
  set_target_properties(exercises PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  if(LOGIC_ONLY)
    return()
  endif()
  # And "exercise_windows", each with its window (common::ExerciseWindows()).
  configure_file(${PROJECT_SOURCE_DIR}/common/ui/exercisewindows.cpp.in
                 ${PROJECT_BINARY_DIR}/exercisewindows.cpp @ONLY)
  list(TRANSFORM EXERCISE_PROGRAMS APPEND _ui OUTPUT_VARIABLE window_libraries)
  add_library(exercise_windows STATIC ${PROJECT_BINARY_DIR}/exercisewindows.cpp)
  target_link_libraries(exercise_windows PUBLIC exercises ${window_libraries})
  set_target_properties(exercise_windows PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# The suite's name, as the programs' version texts, the installers and the
# list of installed programs give it, and the Start-menu folder.
set(EXERCISES_SUITE_NAME "Машқҳои мактабӣ")

# windows_resources(<variable> <program> <ico>)
# Writes the resources of a program's Windows executable and sets
# <variable> to the file: the icon Windows shows for the file, its
# shortcuts and windows, and the version Explorer and Task Manager show,
# described by the program's Tajik name (its menu entry's).
function(windows_resources variable program ico)
  file(STRINGS ${PROJECT_SOURCE_DIR}/${program}/data/tj.maktab.${program}.desktop names REGEX "^Name="
       ENCODING UTF-8)
  list(GET names 0 description)
  string(REGEX REPLACE "^Name=" "" description "${description}")
  set(version ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
  # The texts are Unicode (UTF-16, 04B0) under Tajik (0428).
  file(CONFIGURE OUTPUT ${rc} @ONLY CONTENT [[#pragma code_page(65001)
1 ICON "@ico@"
1 VERSIONINFO
FILEVERSION @version@
PRODUCTVERSION @version@
FILEOS 0x40004
FILETYPE 0x1
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "042804B0"
    BEGIN
      VALUE "CompanyName", "tj.maktab"
      VALUE "FileDescription", "@description@"
      VALUE "FileVersion", "@PROJECT_VERSION@"
      VALUE "InternalName", "@program@"
      VALUE "LegalCopyright", "GPL-3.0-or-later"
      VALUE "OriginalFilename", "@program@.exe"
      VALUE "ProductName", "@EXERCISES_SUITE_NAME@"
      VALUE "ProductVersion", "@PROJECT_VERSION@"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x0428, 1200
  END
END
]])
  set(${variable} ${rc} PARENT_SCOPE)
endfunction()

# exercise_piece(<variable> <program> <path> <what>)
# Sets <variable> to the absolute path of a piece every program must have,
# <path> inside the program's folder; stops the configuration with a message
# saying which piece is missing and where it belongs.
function(exercise_piece variable program path what)
  set(file ${PROJECT_SOURCE_DIR}/${program}/${path})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${program} has no ${what}: expected ${program}/${path} "
                        "(docs/architecture.md, \"Adding a fifth program\")")
  endif()
  set(${variable} ${file} PARENT_SCOPE)
endfunction()

# exercise_title(<variable> <program>): the name with a capital initial, as
# the generated tables spell a program's functions (Run<Program>).
function(exercise_title variable program)
  string(SUBSTRING ${program} 0 1 head)
  string(SUBSTRING ${program} 1 -1 tail)
  string(TOUPPER ${head} head)
  set(${variable} ${head}${tail} PARENT_SCOPE)
endfunction()

# What every program brings in its folder, <program> standing for its name:
# a path, then what it is. Only the first four where the build is LOGIC_ONLY.
set(EXERCISE_PIECES
    "CMakeLists.txt|build (one add_exercise(<program> LOGIC ... UI ...))"
    "conformance/<program>.cpp|conformance adapter (conformance::Run<Program>)"
    "tests/golden.jsonl|golden lines (what its logic computes from clock readings, worked out apart)"
    "<program>exercise.cpp|description (<program>::Exercise(), the program as the journal and the tests know it)"
    "main.cpp|main (common::RunProgram on its window)"
    "<program>.svg|icon picture"
    "<program>.png|window icon (tools/render-icons.sh)"
    "tests/tst_<program>_logic.cpp|test of its logic"
    "tests/tst_<program>_form.cpp|test of its window"
    "tests/<program>window.cpp|description of its window for the shared tests (<program>::WindowDescription)"
    "tests/<program>sweep.cpp|clock sweep (<program>::Sweep)"
    "tests/screenreader.json|what a screen reader must hear (tools/screenreader.py)"
    "fuzz/fuzz_<program>_check.cpp|fuzz target of its check"
    "fuzz/corpus|seed corpus of its fuzz target"
    "bench/compose_<program>.cpp|composition benchmark"
    "shoot/<program>.cpp|screenshot program (shoot::Run)"
    "data/tj.maktab.<program>.desktop|menu entry"
    "data/tj.maktab.<program>.metainfo.xml.in|AppStream metadata"
    "data/icons/hicolor/64x64/apps/tj.maktab.<program>.png|rendered icons (tools/render-icons.sh)"
    "data/icons/windows/tj.maktab.<program>.ico|Windows icon (tools/render-icons.sh)")

# exercise_check_pieces(<program>): stops the configuration with every
# piece the program's folder lacks, each with where it is expected.
function(exercise_check_pieces program)
  set(missing "")
  set(pieces ${EXERCISE_PIECES})
  if(LOGIC_ONLY)
    list(SUBLIST pieces 0 4 pieces)
  endif()
  foreach(piece IN LISTS pieces)
    string(REPLACE "<program>" ${program} piece "${piece}")
    exercise_title(title ${program})
    string(REPLACE "<Program>" ${title} piece "${piece}")
    string(FIND "${piece}" "|" bar)
    string(SUBSTRING "${piece}" 0 ${bar} path)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${piece}" ${bar} -1 what)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${program}/${path})
      string(APPEND missing "\n  ${program}/${path}: ${what}")
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR "The file programs names ${program}, whose folder lacks:${missing}\n"
                        "(docs/architecture.md, \"Adding a fifth program\")")
  endif()
endfunction()
