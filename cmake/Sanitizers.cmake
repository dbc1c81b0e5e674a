# SPDX-License-Identifier: GPL-3.0-or-later

# Checking builds. SANITIZE builds everything, tests included, with
# AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first
# finding. FUZZ (clang only) adds libFuzzer's coverage to every target, so
# the fuzz targets in fuzz/ see the branches of the code they drive.
option(SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FUZZ "Build the libFuzzer targets in fuzz/ (clang only)" OFF)

if(SANITIZE)
  if(MSVC)
    message(FATAL_ERROR "SANITIZE needs GCC or Clang")
  endif()
  # GCC leaves float-cast-overflow out of "undefined"; the generators
  # truncate doubles to integers, so it is asked for by name.
  set(sanitize_flags
      -fsanitize=address,undefined,float-cast-overflow
      -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${sanitize_flags})
  add_link_options(${sanitize_flags})
endif()

if(FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
