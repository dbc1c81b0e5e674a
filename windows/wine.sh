# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the Windows build under wine (Debian's
# wine64, and wine32's loader for the 32-bit build, which are not on the
# path): $wine is the loader of the prefix's architecture (WINEARCH=win32:
# the 32-bit one); one wineserver serves both.
#
#   wine_prefix FOLDER QT_PREFIX [i686]
#                                  makes a wine prefix there, a Windows 10,
#                                  with Qt's and MinGW's libraries on the
#                                  program path; with i686 a 32-bit Windows
#                                  (WINEARCH=win32)
#   on_display FUNCTION...         runs the functions on a virtual screen
if [ "${WINEARCH:-}" = win32 ]; then wine=/usr/lib/wine/wine; else wine=/usr/lib/wine/wine64; fi
wineserver=/usr/lib/wine/wineserver64
export wine wineserver

wine_prefix() {
  local mingw winpthread triple=x86_64-w64-mingw32
  if [ "${3:-}" = i686 ]; then
    triple=i686-w64-mingw32
    wine=/usr/lib/wine/wine
    export WINEARCH=win32
  else
    wine=/usr/lib/wine/wine64
    unset WINEARCH
  fi
  mingw=$(dirname "$("$triple-g++-posix" -print-file-name=libstdc++-6.dll)")
  winpthread=$(dirname "$("$triple-g++-posix" -print-file-name=libwinpthread-1.dll)")
  # No .NET or browser engine (the first start would offer to download
  # them), and no menu entries on the host's desktop for what is installed.
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  # The program path after the prefix is made: with MinGW's 64-bit DLLs on
  # it, a 64-bit prefix's 32-bit side comes out empty ("could not load
  # kernel32.dll" for every 32-bit program).
  unset WINEPATH
  "$wine" wineboot --init >/dev/null 2>&1
  export WINEPATH="Z:$2/bin;Z:$mingw;Z:$winpthread"
  # Windows 10, the newest lookups taken; 45-windows.sh plays Windows 7 after.
  "$wine" winecfg -v win10 >/dev/null 2>&1
  "$wineserver" -w
}

# Wine's display driver binds to the display its server starts on: each
# call gets a screen of its own and waits for the server to end with it.
# The functions see the caller's exported variables. The screen does not
# reset between programs, which would drop a keyboard layout set on it.
on_display() {
  local status=0
  xvfb-run -a -s "-screen 0 1366x768x24 -nolisten tcp -noreset" \
    bash -c "set -euo pipefail; $(declare -f "$@"); $1" || status=$?
  "$wineserver" -w
  return "$status"
}
