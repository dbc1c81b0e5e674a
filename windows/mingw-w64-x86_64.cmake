# SPDX-License-Identifier: GPL-3.0-or-later
# Windows x86-64 (windows/mingw-w64.cmake).
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(triple x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
