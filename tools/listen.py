#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Does one whole exercise with the keyboard alone, through the X server's
keyboard, while a screen reader listens (see tools/listen.sh).

    tools/listen.py BUILD PROGRAM

Starts the program's screenshot program with --serve (a fixed clock, the
answers for its boxes written out) and, with keys only: presses Enter on the
task button when the window opens on it, types each box's answer and Tab
to the next, Enter on the check button, Shift+Tab back through the boxes to
hear each verdict, Tab forward to the mark, Enter to continue where the
window has a continue button, then Tab to the task button and Enter for a
new task. AT-SPI is only asked which box has the focus, to type its answer.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import screenreader  # noqa: E402
from screenreader import Atspi, find, pump, same, walk  # noqa: E402

TAB, SHIFT_TAB, RETURN = 0xFF09, 0xFE20, 0xFF0D


def key(keysym, pause=1.2):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    pump(pause)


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


def main():
    build, program = sys.argv[1], sys.argv[2]
    process, app, answers, _ = screenreader.start(build, program)
    try:
        pump(6)  # the reader reads the window as it opens
        now = focused(app)
        if now is not None and now.get_role() == Atspi.Role.PUSH_BUTTON:
            say(f"Enter on {now.get_name()}")
            key(RETURN, 3)
        boxes = 0
        while boxes < len(answers):
            now = focused(app)
            if now is None or now.get_role() != Atspi.Role.TEXT:
                break
            answer = next((a for n, a in answers if same(n, now.get_name())), None)
            if answer is not None:
                say(f"typing {answer}")
                typed(answer)
                boxes += 1
            key(TAB, 2)
        check = PROGRAM_CHECK.get(program)
        while focused(app) is not None and focused(app).get_name() != check:
            key(TAB, 1.5)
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
        if PROGRAM_FOCUS[program] != PROGRAM_CHECK[program]:
            say("Enter to continue")
            key(RETURN, 3)
        task = find(app, Atspi.Role.PUSH_BUTTON, PROGRAM_TASK[program])
        for _ in range(20):
            if task is not None and task.get_state_set().contains(Atspi.StateType.FOCUSED):
                break
            key(TAB, 0.8)
        say("Enter for a new task")
        # A busy reader may hold a key until the bus gives up waiting for it
        # (25 s) before the window gets it.
        key(RETURN, 30)
    finally:
        process.terminate()
        process.wait()


PROGRAM_CHECK = {p: w["check"] for p, w in screenreader.PROGRAMS.items()}
PROGRAM_TASK = {p: w["first"] for p, w in screenreader.PROGRAMS.items()}
PROGRAM_FOCUS = {p: w["focus"] for p, w in screenreader.PROGRAMS.items()}

if __name__ == "__main__":
    main()
