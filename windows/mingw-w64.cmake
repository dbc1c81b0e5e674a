# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for Windows with Debian's MinGW-w64, posix thread model
# (Qt needs std::thread), for the target the including file names:
# triple (x86_64-w64-mingw32, i686-w64-mingw32) and CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Libraries and headers come from the MinGW root and the prefixes named in
# CMAKE_PREFIX_PATH, never from the host; programs come from the host.
# A Qt for Windows named in CMAKE_PREFIX_PATH counts as a root too.
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
