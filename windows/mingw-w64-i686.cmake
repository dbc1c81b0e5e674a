# SPDX-License-Identifier: GPL-3.0-or-later
# 32-bit Windows (windows/mingw-w64.cmake), for processors without 64-bit
# code and 32-bit Windows 7. Qt 6 takes SSE2 for granted on x86; MinGW's
# i686 default is a Pentium Pro.
set(CMAKE_SYSTEM_PROCESSOR X86)
set(triple i686-w64-mingw32)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
