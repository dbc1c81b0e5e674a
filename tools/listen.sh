#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind pupil hears: runs the Orca screen reader headless on one
# program while tools/listen.py does a whole exercise with the keyboard, and
# prints what Orca would say (its SPEECH OUTPUT lines) between the steps.
#
#   tools/listen.sh [--shoot] [--scale S] [--screen WxH] PROGRAM [build folder]
#
# The program itself by default, on the machine's clock (its answers typed
# as "1"), at QT_SCALE_FACTOR S (1) on a screen of WxH (1366x768); with
# --shoot its screenshot program, on the fixed clock with the right answers
# but one.
#
# Everything runs in a session of its own: its own X server (Xvfb) with a
# window manager (openbox), D-Bus
# session bus, accessibility bus, runtime, configuration and home folders,
# and settings kept in memory. Orca is started through its modules, not its
# command: that command refuses to start beside another Orca of the same
# user and, with --replace, kills every one of them. This one is not named
# "orca", so no other Orca takes it for one of its own either; it is ended
# by its process id. No speech server (the words go to its debug log only),
# no braille, no hang watchdog.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: tools/listen.sh [--shoot] [--scale S] [--screen WxH] PROGRAM [build folder]"
shoot="" scale=1 screen=1366x768
while [ $# -gt 0 ]; do
  case $1 in
    --shoot) shoot=--shoot; shift ;;
    --scale) scale=${2:?$usage}; shift 2 ;;
    --screen) screen=${2:?$usage}; shift 2 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) break ;;
  esac
done
program=${1:?$usage}
build=${2:-build}
[[ $screen =~ ^[0-9]+x[0-9]+$ ]] || { echo "$usage" >&2; exit 2; }

tools/need-packages xvfb xauth dbus at-spi2-core python3-pyatspi orca openbox
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
target=$program
[ -z "$shoot" ] || target=shoot_$program
[ -n "${LISTEN_NO_BUILD:-}" ] || cmake --build "$build" --parallel "$(nproc)" --target "$target" >/dev/null

work=$(mktemp -d)
[ -n "${LISTEN_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
mkdir -p -m 0700 "$work/prefs" "$work/runtime" "$work/home" "$work/config" "$work/data" "$work/cache"
cat > "$work/prefs/orca-customizations.py" <<'PY'
import orca.settings as settings
settings.timeoutTime = 0            # no watchdog: a slow start is no hang
settings.speechServerFactory = None  # silent: the words go to the debug log
settings.speechFactoryModules = []
settings.enableBraille = False
import orca.debug as debug
if debug.debugFile:                  # every line on disk at once: Orca is ended at the end
    debug.debugFile.reconfigure(line_buffering=True)
PY

# Orca's own start-up, less its search for other Orcas of the user (none is
# killed, none stops this one) and less its renaming of the process.
cat > "$work/reader.py" <<'PY'
import sys
prefs, log = sys.argv[1], sys.argv[2]
sys.argv = [sys.argv[0]]
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w")
from orca import orca
manager = orca.getSettingsManager()
manager.activate(prefs, {"enableBraille": False, "showMainWindow": False,
                         "showSplashWindow": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
PY

cat > "$work/session.sh" <<SH
#!/usr/bin/env bash
# A window manager gives the program's window the keyboard, as a desktop does.
openbox --sm-disable >/dev/null 2>&1 &
wm=\$!
/usr/bin/python3 "$work/reader.py" "$work/prefs" "$work/orca.log" >/dev/null 2>&1 &
reader=\$!
sleep 8
QT_SCALE_FACTOR=$scale /usr/bin/python3 tools/listen.py $shoot "$build" "$program" > "$work/steps.log" 2>&1
sleep 2
# Orca may take its time to leave: it has said all it will.
kill \$reader 2>/dev/null || true
sleep 2
kill -9 \$reader 2>/dev/null || true
kill \$wm 2>/dev/null || true
SH
chmod +x "$work/session.sh"
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u WAYLAND_DISPLAY \
  HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
  XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" GSETTINGS_BACKEND=memory \
  LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC \
  xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp -noreset" dbus-run-session -- "$work/session.sh" \
  2> >(grep -v -e 'dbus-daemon' -e 'SpiRegistry' -e '^XIO:' -e 'requests (.* known processed)' >&2) || echo "the session ended with an error" >&2

echo "# $program${shoot:+ (screenshot program)}, scale $scale, screen $screen"
# The steps and the speech, in the order they happened.
python3 - "$work/steps.log" "$work/orca.log" <<'PY'
import re
import sys
lines = []
with open(sys.argv[1], encoding="utf-8", errors="replace") as steps:
    for line in steps:
        m = re.match(r"(\d\d:\d\d:\d\d\.\d+) --- (.*)", line)
        if m:
            lines.append((m.group(1), "--- " + m.group(2)))
        elif line.strip() and "keyEventError" not in line:
            # A key the reader held past the bus's wait is said in the
            # speech; anything else the run printed goes last.
            lines.append(("~", "listen.py: " + line.rstrip()))
with open(sys.argv[2], encoding="utf-8", errors="replace") as log:
    for line in log:
        m = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?\s*$", line)
        if m:
            lines.append((m.group(1), "SPEECH OUTPUT: '" + m.group(2) + "'"))
for _, text in sorted(lines):
    print(text)
PY
