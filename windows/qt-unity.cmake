# SPDX-License-Identifier: GPL-3.0-or-later
# Included into Qt's configure as CMAKE_PROJECT_INCLUDE: once every target
# is defined, hands the C++ sources of the libraries the programs use to
# qt-unity.py, which says which of them compile together, and applies its
# answer. A source with flags of its own, without the precompiled header
# or generated compiles alone, as CMake's unity build would have it.
include_guard(GLOBAL)

function(_exercises_unity_groups)
  set(list_file "${CMAKE_BINARY_DIR}/unity-sources.txt")
  file(WRITE "${list_file}" "")
  foreach(target Core Gui Widgets Test QWindowsIntegrationPlugin)
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<" OR NOT source MATCHES "\\.cpp$")
        continue()
      endif()
      get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${dir}")
      set(own "")
      foreach(property GENERATED COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS
                       INCLUDE_DIRECTORIES SKIP_PRECOMPILE_HEADERS SKIP_UNITY_BUILD_INCLUSION)
        get_source_file_property(value "${path}" TARGET_DIRECTORY ${target} ${property})
        if(value)
          set(own "${property}")
        endif()
      endforeach()
      if(own STREQUAL "" AND EXISTS "${path}")
        file(APPEND "${list_file}" "${target}\t${path}\n")
      endif()
    endforeach()
  endforeach()
  execute_process(
    COMMAND python3 "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/qt-unity.py"
            "${list_file}" "${CMAKE_BINARY_DIR}/unity-groups.cmake"
            --report "${CMAKE_BINARY_DIR}/unity-report.txt"
            --headers "${CMAKE_SOURCE_DIR}/src" --headers "${CMAKE_BINARY_DIR}/include"
            --headers "${CMAKE_BINARY_DIR}/src"
            ${EXERCISES_UNITY_HEADERS}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "qt-unity.py failed")
  endif()
  include("${CMAKE_BINARY_DIR}/unity-groups.cmake")
endfunction()

cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _exercises_unity_groups)
