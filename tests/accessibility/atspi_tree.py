"""Reads the program's accessibility tree through AT-SPI, as a screen reader
does, and fails (status 1) when a window or control cannot be told apart by
name, when the practice's picture does not say its edges, or when a typed
move (a refusal twice too), a hint, a player's step or a check is not
announced. Status 77 when the accessibility bus cannot be reached.

Usage (inside an X display and a D-Bus session): atspi_tree.py GRAFOKHOD GRAPH.gph
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Roles whose objects must carry a name of their own.
NAMED_ROLES = {"push button", "check box", "text", "entry", "slider", "table", "combo box", "spin button"}
TEACHING_MENU = ["Разбор графа", "Поиск по шагам", "Проверить ответ", "Тренировка"]
failures = []
names_heard = []


def fail(text):
    failures.append(text)
    print("FAIL:", text, flush=True)


def pump(seconds, until=lambda: False):
    """Runs the GLib main loop (AT-SPI events arrive there) until the condition holds or time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def wait_for_child(parent, name, seconds):
    """The child of parent() named name, waited for; None when it does not come."""
    found = []

    def look():
        found.extend(child for child in parent() if child is not None and child.name == name)
        return bool(found)

    pump(seconds, look)
    return found[0] if found else None


def find_app(name, seconds=30):
    return wait_for_child(lambda: pyatspi.Registry.getDesktop(0), name, seconds)


def descendants(node, depth=0):
    """Every object under node; tables and menus are not entered (their cells and items are read by Qt)."""
    for child in node:
        if child is None:
            continue
        yield child, depth
        if child.getRoleName() not in ("table", "popup menu", "menu bar"):
            yield from descendants(child, depth + 1)


def frame_named(app, title, seconds=10):
    return wait_for_child(lambda: app, title, seconds)


def menu_items(node):
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == "menu item":
            yield child
        yield from menu_items(child)


def choose_menu_item(app, name):
    menu_bar = child_with_role(frame_named(app, "Графоход"), "menu bar")
    for item in menu_items(menu_bar):
        if item.name == name:
            item.queryAction().doAction(0)
            return True
    fail("no menu item %r" % name)
    return False


def check_names(frame):
    for node, _ in descendants(frame):
        role = node.getRoleName()
        if role in NAMED_ROLES and not node.name.strip():
            fail("%s: a %s without a name (description %r)" % (frame.name, role, node.description))
        if role == "label" and not node.name.strip():
            fail("%s: an empty label in the tree" % frame.name)


def on_name_changed(event):
    """Qt's event carries the object renamed; its name is the new message."""
    if event.source is not None and event.source.getRoleName() == "status bar":
        carried = event.any_data
        names_heard.append(carried if isinstance(carried, str) else carried.name)


def press_enter_in(field, text):
    field.queryEditableText().setTextContents(text)
    field.queryComponent().grabFocus()
    pump(0.3)
    pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)


def child_with_role(frame, role, name=None):
    for node, _ in descendants(frame):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    for node in frame:  # a menu bar is not entered by descendants
        if node is not None and node.getRoleName() == role:
            return node
    return None


def check_practice(app):
    practice = frame_named(app, "Тренировка")
    picture = child_with_role(practice, "image", "Рисунок графа")
    field = child_with_role(practice, "text") or child_with_role(practice, "entry")
    line = child_with_role(practice, "status bar")
    if not (picture and field and line):
        fail("Тренировка: picture %r, field %r, live line %r" % (picture, field, line))
        return
    before = picture.description
    for edge in ("1–2", "1–3", "2–3"):
        if edge not in before:
            fail("Тренировка: the picture does not name edge %s: %r" % (edge, before))
    pyatspi.Registry.registerEventListener(on_name_changed, "object:property-change:accessible-name")
    pump(1.0)
    press_enter_in(field, "1 2")
    if not pump(10, lambda: names_heard):
        fail("Тренировка: no name change of the live line after a typed move")
        return
    if names_heard[-1] != line.name or "2" not in names_heard[-1]:
        fail("Тренировка: the event said %r, the line says %r" % (names_heard[-1], line.name))
    after = picture.description
    if after == before or "Текущая вершина: 2" not in after:
        fail("Тренировка: the picture's description after the move: %r" % after)
    # The same refused move twice is said twice.
    for attempt in (1, 2):
        heard = len(names_heard)
        press_enter_in(field, "9")
        if not pump(10, lambda: len(names_heard) > heard) or names_heard[-1] != "Вершины 9 в графе нет.":
            fail("Тренировка: attempt %d of a missing vertex was not said: %r" % (attempt, names_heard[heard:]))
    expect_said_on_press(practice, "Подсказка", "Подсказка: ")
    print("heard:", names_heard, flush=True)
    print("picture:", after, flush=True)


def expect_said_on_press(frame, button, opening):
    """A press of the button is announced by a line that opens with opening."""
    heard = len(names_heard)
    target = child_with_role(frame, "push button", button)
    if target is None:
        fail("%s: no button %r" % (frame.name, button))
        return
    target.queryAction().doAction(0)
    if not pump(10, lambda: any(name.startswith(opening) for name in names_heard[heard:])):
        fail("%s: %r was not announced: %r" % (frame.name, button, names_heard[heard:]))


def main():
    program, graph = sys.argv[1], sys.argv[2]
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:  # no accessibility bus
        print("SKIPPED: the AT-SPI bus cannot be reached: %s" % error)
        return 77
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program, graph], env=env)
    try:
        app = find_app("grafokhod")
        if app is None:
            fail("the program never appeared on the accessibility bus")
            return 1
        for title in ["Справка"] + TEACHING_MENU:
            choose_menu_item(app, title)
        for title in ["Графоход", "Справка"] + TEACHING_MENU:
            frame = frame_named(app, title)
            if frame is None or frame.getRoleName() not in ("frame", "dialog", "window"):
                fail("no window named %r among %r" % (title, [(c.getRoleName(), c.name) for c in app]))
                continue
            check_names(frame)
        check_practice(app)
        expect_said_on_press(frame_named(app, "Поиск по шагам"), "Вперёд ▶", "Шаг 1 из ")
        check = frame_named(app, "Проверить ответ")
        answer = child_with_role(check, "text") or child_with_role(check, "entry")
        answer.queryEditableText().setTextContents("1 2 3 1")
        expect_said_on_press(check, "Проверить", "✔ верно: эйлеров цикл")
    finally:
        process.terminate()
        process.wait(10)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
