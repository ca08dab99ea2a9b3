"""Walks the board window's accessible tree over AT-SPI, plays the start of a
move through AT-SPI actions as a screen reader would, and prints what it
read and heard. Run by tools/accessibility-check."""

import sys
import time

import pyatspi
from gi.repository import GLib

heard = []


def on_event(event):
    try:
        heard.append((event.type, event.source.getRoleName(), event.source.name))
    except Exception as error:  # the object may be gone already
        heard.append((event.type, "?", str(error)))


def application(name):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name and name in app.name.lower():
                return app
        time.sleep(0.2)
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def first(root, role, name_start=""):
    for node in nodes(root):
        if node.getRoleName() == role and node.name.replace("&", "").startswith(name_start):
            return node
    return None


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == "press":
            actions.doAction(i)
            return


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def main():
    app = application("quillmark")
    if app is None:
        print("no quillmark application on the accessibility bus")
        return 1
    frame = app[0]
    pyatspi.Registry.registerEventListener(
        on_event, "object:property-change:accessible-name", "focus:")
    roles = {}
    for node in nodes(frame):
        roles[node.getRoleName()] = roles.get(node.getRoleName(), 0) + 1
    print("window:", repr(frame.name))
    print("roles:", ", ".join(f"{role} {count}" for role, count in sorted(roles.items())))
    print("status bar:", repr(first(frame, "status bar").name))
    for start in ("(6, 5)", "(7, 5)", "(1, 1)"):
        square = first(frame, "push button", start)
        print("square:", repr(square.name), "/", repr(square.description))

    def boxes():
        for node in nodes(frame):
            if node.getRoleName() == "check box" and showing(node):
                print("  check box:", repr(node.name), "/", repr(node.description))

    steps = [
        ("press Move", lambda: press(first(frame, "push button", "Move"))),
        ("press (6, 5)", lambda: press(first(frame, "push button", "(6, 5)"))),
        ("check boxes", boxes),
        ("press Done Selecting", lambda: press(first(frame, "push button", "Done Selecting"))),
        ("press (7, 5)", lambda: press(first(frame, "push button", "(7, 5)"))),
        ("squares after the step", lambda: [
            print("  square:", repr(first(frame, "push button", s).name))
            for s in ("(6, 5)", "(7, 5)")]),
    ]

    def run(index=0):
        if index == len(steps):
            print("heard:")
            for event in dict.fromkeys(heard):
                print("  ", *event)
            pyatspi.Registry.stop()
            return False
        title, step = steps[index]
        print(title)
        step()
        GLib.timeout_add(700, run, index + 1)
        return False

    GLib.timeout_add(500, run)
    pyatspi.Registry.start()
    return 0


sys.exit(main())
