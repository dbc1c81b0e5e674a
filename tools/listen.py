#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Does one whole exercise with the keyboard alone, through the X server's
keyboard, while a screen reader listens (see tools/listen.sh).

    tools/listen.py [--shoot] BUILD PROGRAM

Starts the program (QT_SCALE_FACTOR as given), or with --shoot its
screenshot program with --serve (a fixed clock, the answers for its boxes
written out), and, with keys only: presses Enter on the task button when the
window opens on it, types each box's answer ("1" in the program itself) and
Tab to the next, Enter on the check button (twice, 300 ms apart, where the
check moves the focus to a continue button), Shift+Tab back through the
boxes to hear each verdict, Tab forward to the mark, Enter to continue where
the window has a continue button, then Tab to the task button and Enter
twice, 300 ms apart, for a new task. AT-SPI is only asked which control has
the focus.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import screenreader  # noqa: E402
from screenreader import Atspi, find, pump, same, walk  # noqa: E402

TAB, SHIFT_TAB, RETURN = 0xFF09, 0xFE20, 0xFF0D
TWICE_APART = 0.3  # a quick second press, as a pupil's finger makes it


def key(keysym, pause=1.2):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    pump(pause)


def enter_twice(pause):
    key(RETURN, TWICE_APART)
    key(RETURN, pause)


def typed(text):
    for c in text:
        Atspi.generate_keyboard_event(ord(c), None, Atspi.KeySynthType.SYM)
        pump(0.15)
    pump(1.0)


def focused(app):
    for node in walk(app):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
    return None


def say(step):
    """Marks the step in the transcript, timed as the reader's log is."""
    now = time.time()
    print(time.strftime("%H:%M:%S", time.gmtime(now)) + f".{int(now % 1 * 1e6):06d} --- {step}",
          flush=True)


def start_program(build, program):
    """The program itself, on the machine's clock; no answers known."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([os.path.join(build, program, program)], env=env)
    desktop = Atspi.get_desktop(0)
    for _ in range(200):
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == process.pid:
                return process, app
        time.sleep(0.05)
    process.terminate()
    raise SystemExit(f"{program}: its window never reached the accessibility bus")


def main():
    args = sys.argv[1:]
    shoot = args[0] == "--shoot"
    build, program = args[-2], args[-1]
    if shoot:
        process, app, answers = screenreader.start(
            build, program, os.environ.get("QT_SCALE_FACTOR", "1"))[:3]
    else:
        process, app = start_program(build, program)
        answers = None
    check = PROGRAM_CHECK[program]
    try:
        pump(6)  # the reader reads the window as it opens
        now = focused(app)
        if now is not None and now.get_role() == Atspi.Role.PUSH_BUTTON:
            say(f"Enter on {now.get_name()}")
            key(RETURN, 3)
        boxes = 0
        for _ in range(20):
            now = focused(app)
            if now is None or now.get_role() != Atspi.Role.TEXT:
                break
            answer = "1" if answers is None else next(
                (a for n, a in answers if same(n, now.get_name())), None)
            if answer is not None:
                say(f"typing {answer}")
                typed(answer)
                boxes += 1
            key(TAB, 2)
        while focused(app) is not None and focused(app).get_name() != check:
            key(TAB, 1.5)
        if PROGRAM_FOCUS[program] != check:
            say("Enter twice on the check button, 300 ms apart")
            enter_twice(8)
        else:
            say("Enter on the check button")
            key(RETURN, 8)
        say("Shift+Tab back through the boxes")
        for _ in range(boxes):
            key(SHIFT_TAB, 2.5)
        say("Tab forward to the mark")
        for _ in range(boxes):
            key(TAB, 1.0)
        pump(2)
        # A check that leaves the focus on a continue button.
        if PROGRAM_FOCUS[program] != check:
            say("Enter to continue")
            key(RETURN, 3)
        task = find(app, Atspi.Role.PUSH_BUTTON, PROGRAM_TASK[program])
        for _ in range(20):
            if task is not None and task.get_state_set().contains(Atspi.StateType.FOCUSED):
                break
            key(TAB, 1.5)
        say("Enter twice on the task button, 300 ms apart")
        # A busy reader may hold a key until the bus gives up waiting for it
        # (25 s) before the window gets it.
        enter_twice(30)
    finally:
        process.terminate()
        process.wait()


PROGRAM_CHECK = {p: w["check"] for p, w in screenreader.PROGRAMS.items()}
PROGRAM_TASK = {p: w["first"] for p, w in screenreader.PROGRAMS.items()}
PROGRAM_FOCUS = {p: w["focus"] for p, w in screenreader.PROGRAMS.items()}

if __name__ == "__main__":
    main()
