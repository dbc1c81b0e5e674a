#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts a program and prints the milliseconds until its first top-level
window is mapped on the X display, then ends the program.

    bench/mapwait.py CLASS COMMAND...

CLASS is the window's WM_CLASS instance name (wine gives a Windows program's
windows its file name in lower case: "<program>.exe"). The X server tells of
each top-level window mapped on the screen (SubstructureNotify on the root
window), so no polling stands between the map and the reading of the clock.
Exits 1 when no such window maps within a minute.
"""

import select
import subprocess
import sys
import time

from Xlib import X, display, error


def window_class(d, window):
    """The WM_CLASS instance name in lower case, or "" where there is none."""
    try:
        names = window.get_wm_class()
    except error.XError:
        return ""
    return names[0].lower() if names else ""


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    wanted, command = argv[1].lower(), argv[2:]
    d = display.Display()
    d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    started = time.monotonic()
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    deadline = started + 60
    while mapped is None and time.monotonic() < deadline:
        while d.pending_events():
            event = d.next_event()
            if event.type == X.MapNotify and window_class(d, event.window) == wanted:
                mapped = time.monotonic()
                break
        if mapped is None:
            select.select([d.fileno()], [], [], max(0, deadline - time.monotonic()))
    # The program alone: what wine started beside it (its explorer, its
    # services) stays for the next start, as on a running Windows.
    program.kill()
    program.wait()
    if mapped is None:
        print("no window of class %s mapped within a minute" % wanted, file=sys.stderr)
        return 1
    print("%.1f" % ((mapped - started) * 1000))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
