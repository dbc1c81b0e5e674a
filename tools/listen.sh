#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind pupil hears: runs the Orca screen reader headless on one
# program while tools/listen.py does a whole exercise with the keyboard, and
# prints what Orca would say (its SPEECH OUTPUT lines) between the steps.
#
#   tools/listen.sh PROGRAM [build folder]
#
# Orca runs with a preferences folder of its own: no speech server (the
# words go to its debug log only), no braille, no hang watchdog.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:?usage: tools/listen.sh PROGRAM [build folder]}
build=${2:-build}

tools/need-packages xvfb xauth dbus at-spi2-core python3-pyatspi orca
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
[ -n "${LISTEN_NO_BUILD:-}" ] || cmake --build "$build" --parallel "$(nproc)" --target "shoot_$program" >/dev/null

work=$(mktemp -d); chmod 0700 "$work"
[ -n "${LISTEN_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prefs" "$work/runtime"
cat > "$work/prefs/orca-customizations.py" <<'PY'
import orca.settings as settings
settings.timeoutTime = 0            # no watchdog: a slow start is no hang
settings.speechServerFactory = None  # silent: the words go to the debug log
settings.speechFactoryModules = []
settings.enableBraille = False
import orca.debug as debug
if debug.debugFile:                  # every line on disk at once: Orca is killed at the end
    debug.debugFile.reconfigure(line_buffering=True)
PY

cat > "$work/session.sh" <<SH
#!/usr/bin/env bash
orca --replace -u "$work/prefs" -d braille -d main-window -d splash-window \
  --debug-file "$work/orca.log" >/dev/null 2>&1 &
orca=\$!
sleep 8
/usr/bin/python3 tools/listen.py "$build" "$program" > "$work/steps.log" 2>&1
sleep 2
# Orca may take its time to leave: it has said all it will.
kill \$orca 2>/dev/null || true
sleep 2
kill -9 \$orca 2>/dev/null || true
SH
chmod +x "$work/session.sh"
XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC \
  xvfb-run -a -s "-screen 0 1366x768x24 -nolisten tcp -noreset" dbus-run-session -- "$work/session.sh" \
  2> >(grep -v -e 'dbus-daemon' -e 'SpiRegistry' >&2) || echo "the session ended with an error" >&2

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
with open(sys.argv[2], encoding="utf-8", errors="replace") as log:
    for line in log:
        m = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?\s*$", line)
        if m:
            lines.append((m.group(1), "SPEECH OUTPUT: '" + m.group(2) + "'"))
for _, text in sorted(lines):
    print(text)
PY
