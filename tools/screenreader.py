#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads each window as a screen reader does, through the AT-SPI bus.

    tools/screenreader.py BUILD check
    tools/screenreader.py BUILD keyboard
    tools/screenreader.py BUILD place SCREEN_WIDTH SCREEN_HEIGHT SCALE...

Runs under an X display and a D-Bus session (see .ci/steps/50-screenreader.sh).
Each program is started as its screenshot program with --serve: the window on
a fixed clock with a variant on show, the answers for its boxes written out.
"check" types those answers through the boxes' editable text, presses the
check button through its action, and asserts what a screen reader is told:
the boxes' names, each judged box's verdict (its description, and the event
that announces it), the mark in the description of the control the focus
lands on, and that the focus goes there without passing an answer box.
"keyboard" gives each answer box the focus and types "2700" into it with
the keyboard, then asks it for the text at, before and after every offset
by every boundary and granularity, each call with a time limit (a window
that stops answering fails), once more with a text of words and sentences
put in; then it gives every button the focus in turn and presses Enter,
which must change what the window shows.
"place" starts each program at each scale and asserts that the window's top
left corner and its first button lie on the screen, the whole window wherever
it fits, and that a window larger than the screen scrolls to every box and
button beyond the screen's edge.
"""
import json
import os
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The text queries by boundary are deprecated in AT-SPI, but readers ask them.
warnings.filterwarnings("ignore", category=DeprecationWarning)

RIGHT, WRONG = "Дуруст", "Нодуруст"
READABLE = 0.75  # the least zoom of the design a window is drawn at (common/ui/screen/zoom.h)
VERDICTS = (RIGHT, WRONG, "Д: дуруст", "Н: нодуруст")

# Per program, from <program>/tests/screenreader.json: "first", the first
# button; "check", the check button; "focus", the control the focus lands on
# after a check; "verdicts", the verdict each box's description must say (a
# list in the order the program lists its boxes, or by the name the box
# says, whose start may carry the variant's numbers); "mark", the mark; and
# where a label reads a whole line of separate labels, "row", the pattern of
# what it reads. The screenshot programs answer one box (one problem) wrong.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def programs():
    with open(os.path.join(ROOT, "programs"), encoding="utf-8") as f:
        return f.read().split()


def expected(program):
    path = os.path.join(ROOT, program, "tests", "screenreader.json")
    if not os.path.exists(path):
        raise SystemExit(f"{program} has no {program}/tests/screenreader.json: what a screen "
                         "reader must be told in its window")
    with open(path, encoding="utf-8") as f:
        return json.load(f)


PROGRAMS = {program: expected(program) for program in programs()}

failures = []


def fail(program, message):
    failures.append(f"{program}: {message}")
    print(f"FAIL {program}: {message}", flush=True)


def same(served, said):
    """Whether a name a box said is the name it was served with, which may
    have carried the announcement of a new task before it."""
    return said == served or served.endswith(". " + said)


def pump(seconds):
    """Lets the events of the next seconds arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def start(build, program, scale="1"):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_SCALE_FACTOR=scale)
    process = subprocess.Popen([os.path.join(build, "tools/shoot", "shoot_" + program), "--serve"],
                               stdout=subprocess.PIPE, text=True, env=env)
    answers = []
    drawn = {"#scale": 1.0, "#zoom": 1.0}
    for line in process.stdout:
        line = line.rstrip("\n")
        if not line:
            break
        name, text = line.split("\t")
        if name in drawn:
            drawn[name] = float(text)
        else:
            answers.append((name, text))
    desktop = Atspi.get_desktop(0)
    for _ in range(200):
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "shoot_" + program:
                return process, app, answers, drawn["#scale"], drawn["#zoom"]
        time.sleep(0.05)
    process.terminate()
    raise SystemExit(f"{program}: its window never reached the accessibility bus")


def find(app, role, name):
    for node in walk(app):
        if node.get_role() == role and same(name, node.get_name()):
            return node
    return None


def check(build, program):
    want = PROGRAMS[program]
    process, app, answers, _, _ = start(build, program)
    try:
        events = []

        def heard(event):
            source = event.source
            events.append((event.type, source.get_role(), source.get_name(),
                           source.get_description(), event.detail1))

        listener = Atspi.EventListener.new(heard)
        for kind in ("object:property-change:accessible-description",
                     "object:state-changed:focused"):
            listener.register(kind)

        boxes = {}
        for name, text in answers:
            box = find(app, Atspi.Role.TEXT, name)
            if box is None:
                fail(program, f"no answer box named {name!r}")
                continue
            boxes[name] = box
            if box.get_description() in VERDICTS:
                fail(program, f"{name!r} says {box.get_description()!r} before any check")
            Atspi.EditableText.set_text_contents(box, text)
        expected = want["verdicts"]
        if isinstance(expected, list):
            if len(expected) != len(answers):
                fail(program, f"{len(answers)} answer boxes, expected {len(expected)}")
            expected = {name: verdict for (name, _), verdict in zip(answers, expected)}
        else:
            expected = {next((n for n, _ in answers if same(n, key)), key): verdict
                        for key, verdict in expected.items()}
        if set(expected) != set(boxes):
            fail(program, f"answer boxes {sorted(boxes)}, expected {sorted(expected)}")
        if "row" in want:
            row = [n.get_name() for n in walk(app) if n.get_role() == Atspi.Role.LABEL
                   and re.fullmatch(want["row"], n.get_name())]
            if len(row) != 1:
                fail(program, f"no one label reads the whole line in words: {row}")
        for name, box in boxes.items():
            held = Atspi.Text.get_text(box, 0, -1)
            if held != dict(answers)[name]:
                fail(program, f"{name!r} holds {held!r}")

        pump(0.5)
        events.clear()
        target = find(app, Atspi.Role.PUSH_BUTTON, want["focus"])
        focused_before = target.get_state_set().contains(Atspi.StateType.FOCUSED)
        button = find(app, Atspi.Role.PUSH_BUTTON, want["check"])
        if button is None:
            fail(program, f"no button named {want['check']!r}")
            return
        Atspi.Action.do_action(button, 0)
        pump(1.5)

        for name, verdict in expected.items():
            box = boxes.get(name)
            if box is None:
                continue
            said = box.get_description()
            if said != verdict:
                fail(program, f"{name!r} says {said!r}, expected {verdict!r}")
            told = [e for e in events if e[0].endswith("accessible-description")
                    and same(name, e[2]) and e[3] == verdict]
            if not told:
                fail(program, f"no event told that {name!r} is {verdict!r}")

        signs = [f"{n.get_role_name()} {n.get_name()!r}" for n in walk(app)
                 if n.get_name() in (RIGHT, WRONG)]
        if signs:
            fail(program, f"a tick or cross is exposed to screen readers: {signs}")
        focused = [e for e in events if e[0] == "object:state-changed:focused" and e[4] == 1]
        through_boxes = [e[2] for e in focused if e[1] == Atspi.Role.TEXT]
        if through_boxes:
            fail(program, f"the focus passed through the answer boxes {through_boxes}")
        if not focused_before and not any(e[2] == want["focus"] for e in focused):
            fail(program, f"no event told that the focus went to {want['focus']!r}")
        if not target.get_state_set().contains(Atspi.StateType.FOCUSED):
            fail(program, f"the focus is not on {want['focus']!r} after the check")
        elif target.get_description() != want["mark"]:
            fail(program, f"{want['focus']!r} says {target.get_description()!r}, "
                          f"expected the mark {want['mark']!r}")
        announced = [e for e in events if e[2] == want["focus"] and e[3] == want["mark"]]
        if not announced:
            fail(program, f"no event announced the mark on {want['focus']!r}: {events}")
        listener.deregister("object:property-change:accessible-description")
        listener.deregister("object:state-changed:focused")
        print(f"{program}: {len(boxes)} boxes named, verdicts said, the mark read on "
              f"{want['focus']!r}; focus events {[e[2] for e in focused]}", flush=True)
    finally:
        process.terminate()
        process.wait()

BOUNDARIES = [getattr(Atspi.TextBoundaryType, n) for n in
              ("CHAR", "WORD_START", "WORD_END", "SENTENCE_START", "SENTENCE_END",
               "LINE_START", "LINE_END")]
GRANULARITIES = [getattr(Atspi.TextGranularity, n) for n in
                 ("CHAR", "WORD", "SENTENCE", "LINE", "PARAGRAPH")]
RETURN, KP_ENTER = 0xFF0D, 0xFF8D
WORDS = "3,5 кг. Ҷавоб: 12 + 3 "


def press_key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def type_text(text):
    for c in text:
        press_key(ord(c))
    pump(0.3)


def ask_everything(program, name, box):
    """Every text query at every offset; False once the window stops answering."""
    text = Atspi.Text.get_text(box, 0, -1)
    queries = 0
    granularities_answered = True
    started = time.monotonic()
    try:
        for offset in range(-1, len(text) + 2):
            for boundary in BOUNDARIES:
                for ask in (Atspi.Text.get_text_at_offset, Atspi.Text.get_text_before_offset,
                            Atspi.Text.get_text_after_offset):
                    ask(box, offset, boundary)
                    queries += 1
            for granularity in GRANULARITIES if granularities_answered else ():
                try:
                    Atspi.Text.get_string_at_offset(box, offset, granularity)
                    queries += 1
                except GLib.Error as e:
                    if any(w in e.message for w in ("imeout", "NoReply", "receive a reply")):
                        raise
                    # Qt answers no query by granularity; readers fall back on boundaries.
                    granularities_answered = False
                    break
    except GLib.Error as e:
        fail(program, f"{name!r} holding {text!r} stopped answering after {queries} queries: "
                      f"{e.message}")
        return False
    line = Atspi.Text.get_text_at_offset(box, len(text), Atspi.TextBoundaryType.LINE_START)
    if line.content != text:
        fail(program, f"{name!r}: the line at the caret reads {line.content!r}, not {text!r}")
    print(f"{program}: {name!r} holding {text!r}: {queries} queries answered in "
          f"{time.monotonic() - started:.1f} s", flush=True)
    return True


def snapshot(app):
    """What a screen reader can tell of the window."""
    seen = []
    for node in walk(app):
        states = node.get_state_set()
        text = Atspi.Text.get_text(node, 0, -1) if node.get_role() == Atspi.Role.TEXT else None
        seen.append((node.get_role(), node.get_name(), node.get_description(), text,
                     states.contains(Atspi.StateType.SHOWING)))
    return seen


def keyboard(build, program):
    want = PROGRAMS[program]
    process, app, answers, _, _ = start(build, program)
    try:
        # A frozen window fails the call, instead of the run hanging.
        Atspi.set_timeout(5000, 30000)
        pump(0.5)
        for name, _ in answers:
            box = find(app, Atspi.Role.TEXT, name)
            if box is None:
                fail(program, f"no answer box named {name!r}")
                return
            Atspi.Component.grab_focus(box)
            pump(0.2)
            type_text("2700")
            if Atspi.Text.get_text(box, 0, -1) != "2700":
                fail(program, f"{name!r} holds {Atspi.Text.get_text(box, 0, -1)!r} after typing 2700")
            if not ask_everything(program, name, box):
                return
        first = find(app, Atspi.Role.TEXT, answers[0][0])
        Atspi.EditableText.set_text_contents(first, WORDS)
        if not ask_everything(program, answers[0][0], first):
            return
        Atspi.EditableText.set_text_contents(first, "2700")
        # The check first, the button that composes a new task last: each
        # press must change what is said of the window.
        pressed = []
        for _ in range(4):
            buttons = [n for n in walk(app) if n.get_role() == Atspi.Role.PUSH_BUTTON
                       and n.get_state_set().contains(Atspi.StateType.SHOWING)
                       and n.get_name() not in pressed]
            if not buttons:
                break
            buttons.sort(key=lambda b: (b.get_name() != want["check"], b.get_name() == want["first"]))
            button = buttons[0]
            before = snapshot(app)
            Atspi.Component.grab_focus(button)
            pump(0.2)
            press_key(RETURN if len(pressed) % 2 == 0 else KP_ENTER)
            pump(0.8)
            if snapshot(app) == before:
                fail(program, f"Enter on {button.get_name()!r} did nothing")
            pressed.append(button.get_name())
        print(f"{program}: Enter pressed {pressed}", flush=True)
    finally:
        Atspi.set_timeout(-1, -1)
        process.terminate()
        process.wait()


def place(build, program, width, height, scale):
    process, app, _, drawn, zoom = start(build, program, scale)
    try:
        pump(0.5)
        # The places come in the window's own pixels, the screen's divided
        # by the scale it is drawn at; a window zoomed to fit was built
        # smaller in those pixels, at the zoom it says.
        width, height = round(width / drawn), round(height / drawn)
        where = f"{sys.argv[3]}x{sys.argv[4]} at scale {scale} (zoom {zoom:g})"
        window = app.get_child_at_index(0) if app.get_child_count() else None
        first = find(app, Atspi.Role.PUSH_BUTTON, PROGRAMS[program]["first"])
        if window is None or first is None:
            fail(program, f"{where}: no window or first button in the tree")
            return
        w = window.get_extents(Atspi.CoordType.SCREEN)
        b = first.get_extents(Atspi.CoordType.SCREEN)
        if w.x < 0 or w.y < 0:
            fail(program, f"{where}: the window's corner at {w.x},{w.y} is off the screen")
        if b.x < 0 or b.y < 0 or b.x + b.width > width or b.y + b.height > height:
            fail(program, f"{where}: the first button at {b.x},{b.y} {b.width}x{b.height} is "
                          "not on the screen")
        fits = w.width <= width and w.height <= height
        if fits and (w.x + w.width > width or w.y + w.height > height):
            fail(program, f"{where}: the window at {w.x},{w.y} {w.width}x{w.height} fits the "
                          "screen but is cut")
        scrolls = any(n.get_role() == Atspi.Role.SCROLL_BAR and
                      n.get_state_set().contains(Atspi.StateType.SHOWING) for n in walk(app))
        beyond = []
        for node in walk(app):
            if node.get_role() in (Atspi.Role.TEXT, Atspi.Role.PUSH_BUTTON) and \
                    node.get_state_set().contains(Atspi.StateType.SHOWING):
                e = node.get_extents(Atspi.CoordType.SCREEN)
                if e.x + e.width > width or e.y + e.height > height:
                    beyond.append(node.get_name())
        if beyond and not scrolls:
            fail(program, f"{where}: out of reach: {beyond}")
        if not fits and drawn * zoom > READABLE + 1e-6:
            fail(program, f"{where}: the window is larger than the screen but drawn at "
                          f"{drawn * zoom:g}, not zoomed to fit")
        print(f"{program} {where}: window at {w.x},{w.y} {w.width}x{w.height} on "
              f"{width}x{height}, first button at {b.x},{b.y}"
              + (f"; scrolls to {beyond}" if beyond else ""),
              flush=True)
    finally:
        process.terminate()
        process.wait()


def main():
    build, mode = sys.argv[1], sys.argv[2]
    for program in PROGRAMS:
        if mode == "check":
            check(build, program)
        elif mode == "keyboard":
            keyboard(build, program)
        else:
            width, height = int(sys.argv[3]), int(sys.argv[4])
            for scale in sys.argv[5:]:
                place(build, program, width, height, scale)
    if failures:
        raise SystemExit(f"{len(failures)} failures")


if __name__ == "__main__":
    main()
