# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the Windows build under wine (Debian's
# wine64, which is not on the path).
#
#   wine_prefix FOLDER QT_PREFIX   makes a wine prefix there, a Windows 10,
#                                  with Qt's and MinGW's libraries on the
#                                  program path
#   on_display FUNCTION...         runs the functions on a virtual screen
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
export wine wineserver

wine_prefix() {
  local mingw winpthread
  mingw=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
  winpthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
  # No .NET or browser engine (the first start would offer to download
  # them), and no menu entries on the host's desktop for what is installed.
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEPATH="Z:$2/bin;Z:$mingw;Z:$winpthread"
  "$wine" wineboot --init >/dev/null 2>&1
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
