#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads each window as a screen reader does, through the AT-SPI bus.

    tools/screenreader.py BUILD SCREEN_WIDTH SCREEN_HEIGHT STEP=SCALE[,SCALE...]...

with STEP check, keyboard, place or frame, each run at every scale given
(QT_SCALE_FACTOR, as a desktop sets it) on the screen of that size.

Runs under an X display and a D-Bus session (see .ci/steps/50-screenreader.sh).
Each program is started as its screenshot program with --serve: the window on
a fixed clock with a variant on show, the answers for its boxes written out.
"check" types those answers through the boxes' editable text, presses the
check button through its action, and asserts what a screen reader is told:
the boxes' names, each judged box's verdict (its description, and the event
that announces it), the mark in the description of the control the focus
lands on, and that the focus goes there without passing an answer box.
"keyboard" gives each answer box the focus and types "2700" into it with
the keyboard, presses Ctrl+Left and asks for the word at offset 4 (as a
reader does), then asks it for the text at, before and after every offset
by every boundary and granularity, each call with a time limit (a window
that stops answering fails the run as a hang), once more with a text of
words and sentences put in, and the same of every read-only box; every box
must answer through the programs' own text interface. Then it gives every
button the focus in turn and presses Enter, which must change what the
window shows.
"place" asserts that the window's top left corner and its first button lie
on the screen as drawn (the X server's window, the controls at the scale),
the whole window wherever it fits, that a window larger than the screen
scrolls to every box and button beyond the screen's edge, and that the
screen reader is told where the window is drawn.
"frame" runs openbox on the display, with its usual frame and with a title
bar taller than the one a window is placed for, and asserts that the frame
it draws around each window lies on the screen (a frame longer than the
screen keeps its title bar and left edge on it). It needs openbox, xprop
and xwininfo.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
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


# The X window each started program shows, by its process id.
WINDOWS = {}


def start(build, program, scale="1"):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_SCALE_FACTOR=scale)
    process = subprocess.Popen([os.path.join(build, "tools/shoot", "shoot_" + program), "--serve"],
                               stdout=subprocess.PIPE, text=True, env=env)
    answers = []
    drawn = {"#scale": 1.0, "#zoom": 1.0, "#window": 0}
    for line in process.stdout:
        line = line.rstrip("\n")
        if not line:
            break
        name, text = line.split("\t")
        if name in drawn:
            drawn[name] = float(text)
        else:
            answers.append((name, text))
    WINDOWS[process.pid] = int(drawn["#window"])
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


def check(build, program, scale="1"):
    want = PROGRAMS[program]
    process, app, answers, _, _ = start(build, program, scale)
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
        print(f"{program} at scale {scale}: {len(boxes)} boxes named, verdicts said, the mark "
              f"read on {want['focus']!r}; focus events {[e[2] for e in focused]}", flush=True)
    finally:
        process.terminate()
        process.wait()

BOUNDARIES = {n: getattr(Atspi.TextBoundaryType, n) for n in
              ("CHAR", "WORD_START", "WORD_END", "SENTENCE_START", "SENTENCE_END",
               "LINE_START", "LINE_END")}
QUERIES = {"at": Atspi.Text.get_text_at_offset, "before": Atspi.Text.get_text_before_offset,
           "after": Atspi.Text.get_text_after_offset}
GRANULARITIES = [getattr(Atspi.TextGranularity, n) for n in
                 ("CHAR", "WORD", "SENTENCE", "LINE", "PARAGRAPH")]
RETURN, KP_ENTER, LEFT = 0xFF0D, 0xFF8D, 0xFF51
WORDS = "3,5 кг. Ҷавоб: 12 + 3 "
ANSWER_TIME = 5  # seconds a window may take to answer one query


def until(condition, seconds=2.0):
    """Lets events arrive until the condition holds; whether it came to."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if condition():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(0.01)


def press_key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def press_with_control(keysym):
    control = 1 << Atspi.ModifierType.CONTROL
    Atspi.generate_keyboard_event(control, None, Atspi.KeySynthType.LOCKMODIFIERS)
    press_key(keysym)
    Atspi.generate_keyboard_event(control, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def unanswered(error):
    return any(w in error.message for w in ("imeout", "NoReply", "receive a reply"))


def hang(program, where, name, text, what, error):
    fail(program, f"HANG at {where}: {name!r} holding {text!r} gave no answer to {what} "
                  f"within {ANSWER_TIME} s ({error.message})")


def ask_everything(program, where, name, box):
    """Every text query at every offset; the number answered, or None once
    the window stops answering."""
    text = Atspi.Text.get_text(box, 0, -1)
    queries = 0
    granularities_answered = True
    what = ""
    try:
        for offset in range(-1, len(text) + 2):
            for boundary, kind in BOUNDARIES.items():
                for which, ask in QUERIES.items():
                    what = f"the text {which} offset {offset} by {boundary}"
                    ask(box, offset, kind)
                    queries += 1
            for granularity in GRANULARITIES if granularities_answered else ():
                what = f"the string at offset {offset} by granularity {granularity.value_nick}"
                try:
                    Atspi.Text.get_string_at_offset(box, offset, granularity)
                    queries += 1
                except GLib.Error as e:
                    if unanswered(e):
                        raise
                    # Qt answers no query by granularity; readers fall back on boundaries.
                    granularities_answered = False
                    break
    except GLib.Error as e:
        hang(program, where, name, text, what, e)
        return None
    line = Atspi.Text.get_text_at_offset(box, len(text), Atspi.TextBoundaryType.LINE_START)
    if line.content != text:
        fail(program, f"{where}: {name!r}: the line at the caret reads {line.content!r}, "
                      f"not {text!r}")
    return queries


def snapshot(app):
    """What a screen reader can tell of the window."""
    seen = []
    for node in walk(app):
        states = node.get_state_set()
        text = Atspi.Text.get_text(node, 0, -1) if node.get_role() == Atspi.Role.TEXT else None
        seen.append((node.get_role(), node.get_name(), node.get_description(), text,
                     states.contains(Atspi.StateType.SHOWING)))
    return seen


def focused(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSED)


def our_box(program, where, box):
    """Whether a box holding a text answers through the program's own text
    interface: it is read-only or editable, never both, and gives its one
    run of attributes as the whole text (Qt's own gives an empty run)."""
    states = box.get_state_set()
    read_only = states.contains(Atspi.StateType.READ_ONLY)
    editable = states.contains(Atspi.StateType.EDITABLE)
    text = Atspi.Text.get_text(box, 0, -1)
    _, start, end = Atspi.Text.get_attribute_run(box, 0, False)
    if read_only == editable or (start, end) != (0, len(text)):
        fail(program, f"{where}: {box.get_name()!r} answers through Qt's own text interface "
                      f"(read-only {read_only}, editable {editable}, attributes {start}-{end} "
                      f"of {text!r})")
        return False
    # Its characters are told where they are drawn, as the box is.
    b = box.get_extents(Atspi.CoordType.SCREEN)
    c = Atspi.Text.get_character_extents(box, 0, Atspi.CoordType.SCREEN)
    if not (b.x <= c.x and c.x + c.width <= b.x + b.width and b.y <= c.y and
            c.y + c.height <= b.y + b.height):
        fail(program, f"{where}: the first character of {box.get_name()!r} is told at "
                      f"{c.x},{c.y} {c.width}x{c.height}, outside the box at {b.x},{b.y} "
                      f"{b.width}x{b.height}")
    return True


def type_and_ask(program, where, name, box):
    """Types 2700 into the box, reads the word at the end of it from its
    start (as a reader does after Ctrl+Left), then asks everything.
    The number of queries answered, or None."""
    Atspi.Component.grab_focus(box)
    until(lambda: focused(box))
    for c in "2700":
        press_key(ord(c))
    if not until(lambda: Atspi.Text.get_text(box, 0, -1) == "2700"):
        fail(program, f"{where}: {name!r} holds {Atspi.Text.get_text(box, 0, -1)!r} after "
                      "typing 2700")
    press_with_control(LEFT)
    if not until(lambda: Atspi.Text.get_caret_offset(box) == 0):
        fail(program, f"{where}: Ctrl+Left left the caret of {name!r} at "
                      f"{Atspi.Text.get_caret_offset(box)}")
    try:
        word = Atspi.Text.get_text_at_offset(box, 4, BOUNDARIES["WORD_START"])
    except GLib.Error as e:
        hang(program, where, name, "2700", "the word at offset 4 after Ctrl+Left", e)
        return None
    if word.content != "2700":
        fail(program, f"{where}: the word at offset 4 of {name!r} after Ctrl+Left reads "
                      f"{word.content!r}")
    asked = ask_everything(program, where, name, box)
    return None if asked is None else asked + 1


def press_every_button(program, app, where):
    """The check first, the button that composes a new task last: Enter on
    each must change what is said of the window."""
    want = PROGRAMS[program]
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
        if focused(button):
            # The last press put the focus here: one stroke of Enter presses
            # once, so the next waits out the keyboard's input interval.
            pump(0.6)
        Atspi.Component.grab_focus(button)
        until(lambda: focused(button))
        press_key(RETURN if len(pressed) % 2 == 0 else KP_ENTER)
        if not until(lambda: snapshot(app) != before):
            fail(program, f"{where}: Enter on {button.get_name()!r} did nothing")
        # What the press started settles before the next is pressed.
        pump(0.2)
        pressed.append(button.get_name())
    return pressed


def keyboard(build, program, screen="", scale="1"):
    process, app, answers, drawn, zoom = start(build, program, scale)
    where = f"{screen} at scale {scale} (zoom {zoom:.3g})".strip()
    try:
        # A frozen window fails the call, instead of the run hanging; the window
        # is up by now, so it gets no longer than any other.
        Atspi.set_timeout(ANSWER_TIME * 1000, ANSWER_TIME * 1000)
        queries = 0
        named = [(n, n.get_name()) for n in walk(app) if n.get_role() == Atspi.Role.TEXT]
        for name, _ in answers:
            box = next((n for n, said in named if same(name, said)), None)
            if box is None:
                fail(program, f"{where}: no answer box named {name!r}")
                return
            asked = type_and_ask(program, where, name, box)
            if asked is None:
                return
            queries += asked
        first = next(n for n, said in named if same(answers[0][0], said))
        Atspi.EditableText.set_text_contents(first, WORDS)
        asked = ask_everything(program, where, answers[0][0], first)
        if asked is None:
            return
        queries += asked
        Atspi.EditableText.set_text_contents(first, "2700")
        boxes = [n for n, _ in named]
        ours = sum(our_box(program, where, box) for box in boxes)
        read_only = [n for n in boxes if n.get_state_set().contains(Atspi.StateType.READ_ONLY)]
        for box in read_only:
            asked = ask_everything(program, where, box.get_name(), box)
            if asked is None:
                return
            queries += asked
        pressed = press_every_button(program, app, where)
        print(f"{program} {where}: {len(answers)} answer boxes and {len(read_only)} read-only "
              f"answered {queries} queries, none hung; {ours} of {len(boxes)} boxes through our "
              f"interface; Enter pressed {pressed}", flush=True)
    finally:
        Atspi.set_timeout(-1, -1)
        process.terminate()
        process.wait()


def place(build, program, width, height, scale):
    process, app, _, drawn, zoom = start(build, program, scale)
    try:
        pump(0.5)
        where = f"{width}x{height} at scale {scale} (zoom {zoom:.3g})"
        window = app.get_child_at_index(0) if app.get_child_count() else None
        first = find(app, Atspi.Role.PUSH_BUTTON, PROGRAMS[program]["first"])
        if window is None or first is None:
            fail(program, f"{where}: no window or first button in the tree")
            return
        # The screen reader is told the places in the screen's pixels, where
        # they are drawn: the window's as the X server has it.
        reported = window.get_extents(Atspi.CoordType.SCREEN)
        (x, y, w, h), _ = x_geometry(WINDOWS[process.pid])

        def on_screen(node):
            e = node.get_extents(Atspi.CoordType.SCREEN)
            return e.x, e.y, e.width, e.height

        told = on_screen(window)
        if told != (x, y, w, h):
            fail(program, f"{where}: the window is drawn at {x},{y} {w}x{h} but the screen "
                          f"reader is told {told}")
        bx, by, bw, bh = on_screen(first)
        if x < 0 or y < 0:
            fail(program, f"{where}: the window's corner at {x},{y} is off the screen")
        if bx < 0 or by < 0 or bx + bw > width or by + bh > height:
            fail(program, f"{where}: the first button at {bx},{by} {bw}x{bh} is not on the "
                          "screen")
        fits = w <= width and h <= height
        if fits and (x + w > width or y + h > height):
            fail(program, f"{where}: the window at {x},{y} {w}x{h} fits the screen but is cut")
        scrolls = any(n.get_role() == Atspi.Role.SCROLL_BAR and
                      n.get_state_set().contains(Atspi.StateType.SHOWING) for n in walk(app))
        beyond = []
        for node in walk(app):
            if node.get_role() in (Atspi.Role.TEXT, Atspi.Role.PUSH_BUTTON) and \
                    node.get_state_set().contains(Atspi.StateType.SHOWING):
                ex, ey, ew, eh = on_screen(node)
                if ex + ew > width or ey + eh > height:
                    beyond.append(node.get_name())
        if beyond and not scrolls:
            fail(program, f"{where}: out of reach: {beyond}")
        if not fits and drawn * zoom > READABLE + 1e-6:
            fail(program, f"{where}: the window is larger than the screen but drawn at "
                          f"{drawn * zoom:g}, not zoomed to fit")
        print(f"{program} {where}: window drawn at {x},{y} {w}x{h} (told {told}), first "
              f"button at {bx},{by}" + (f"; scrolls to {beyond}" if beyond else ""), flush=True)
    finally:
        process.terminate()
        process.wait()


def x_geometry(window):
    """The X server's rectangle of a window on the screen, in the screen's
    pixels, and the frame the window manager draws around it (left, right,
    top, bottom; None before it has framed the window)."""
    info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True).stdout
    field = {k.strip(): v.strip() for k, _, v in
             (line.partition(":") for line in info.splitlines()) if v}
    rect = (int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"]),
            int(field["Width"]), int(field["Height"]))
    extents = subprocess.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"],
                             capture_output=True, text=True).stdout
    margins = re.findall(r"\d+", extents.partition("=")[2])
    return rect, tuple(int(m) for m in margins) if len(margins) == 4 else None


# Openbox's usual frame, and one whose title bar is taller than the one a
# window is placed for before it is framed (common/ui/screen/placement.h).
THEMES = {
    "openbox's frame": "",
    "a tall title bar": """<theme><font place="ActiveWindow"><size>28</size></font>
                           <font place="InactiveWindow"><size>28</size></font></theme>""",
}


def window_manager(folder, theme):
    """Starts openbox on the display with the theme, once it manages windows."""
    config = os.path.join(folder, "rc.xml")
    with open(config, "w", encoding="utf-8") as f:
        f.write('<openbox_config xmlns="http://openbox.org/3.4/rc">' + THEMES[theme] +
                "</openbox_config>")
    # The mark a window manager leaves on the root window, gone with the last one.
    subprocess.run(["xprop", "-root", "-remove", "_NET_SUPPORTING_WM_CHECK"], check=True,
                   stderr=subprocess.DEVNULL)
    manager = subprocess.Popen(["openbox", "--sm-disable", "--config-file", config],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                              capture_output=True, text=True).stdout
        if "window id" in root:
            return manager
        time.sleep(0.05)
    manager.terminate()
    raise SystemExit("openbox never took the display")


def frame(build, program, width, height, scale, theme):
    """The frame the window manager draws lies on the screen, once the
    window has settled where the program keeps it."""
    process, _, _, drawn, zoom = start(build, program, scale)
    where = f"{width}x{height} at scale {scale} (zoom {zoom:.3g}, {theme})"
    try:
        window = WINDOWS[process.pid]
        seen = []

        def settled():
            seen.append(x_geometry(window))
            return seen[-1][1] is not None and seen[-3:] == [seen[-1]] * 3

        if not until(settled, 3):
            fail(program, f"{where}: the window manager never framed the window: {seen[-1]}")
            return
        (x, y, w, h), (left, right, top, bottom) = seen[-1]
        framed = (x - left, y - top, w + left + right, h + top + bottom)
        fx, fy, fw, fh = framed
        # A frame longer than the screen keeps its title bar and left edge on it.
        if any(start < 0 or start + length > end if length <= end else start != 0
               for start, length, end in ((fx, fw, width), (fy, fh, height))):
            fail(program, f"{where}: the frame at {fx},{fy} {fw}x{fh} leaves the screen "
                          f"under {theme}")
        print(f"{program} {where}: frame at {fx},{fy} {fw}x{fh} (to {fx + fw},{fy + fh}), "
              f"the window first at {seen[0][0][0]},{seen[0][0][1]}", flush=True)
    finally:
        process.terminate()
        process.wait()


def run_step(build, step, width, height, scales):
    started = time.monotonic()
    if step == "frame":
        with tempfile.TemporaryDirectory() as folder:
            for theme in THEMES:
                manager = window_manager(folder, theme)
                try:
                    for scale in scales:
                        for program in PROGRAMS:
                            frame(build, program, width, height, scale, theme)
                finally:
                    manager.terminate()
                    manager.wait()
    else:
        for scale in scales:
            for program in PROGRAMS:
                if step == "check":
                    check(build, program, scale)
                elif step == "keyboard":
                    keyboard(build, program, f"{width}x{height}", scale)
                else:
                    place(build, program, width, height, scale)
    print(f"{step} on {width}x{height} at scales {' '.join(scales)}: "
          f"{time.monotonic() - started:.0f} s", flush=True)


def main():
    build, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    for step in sys.argv[4:]:
        name, _, scales = step.partition("=")
        if name not in ("check", "keyboard", "place", "frame") or not scales:
            raise SystemExit(f"no step {step!r}: check, keyboard, place or frame, =SCALE,...")
        run_step(build, name, width, height, scales.split(","))
    if failures:
        raise SystemExit(f"{len(failures)} failures:\n" + "\n".join(failures))


if __name__ == "__main__":
    main()
