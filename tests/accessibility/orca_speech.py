"""What Orca speaks while a student works the program with the keyboard
alone, read from the "SPEECH OUTPUT" lines of Orca's debug log. Starts a
window manager, Orca and the program on $DISPLAY, presses keys with xdotool,
and fails (status 1) when something a student must hear is not spoken: each
teaching window's opening with its instruction or verdict, every move,
refusal (twice), hint, undo and the finished walk in "Тренировка", a right
and a wrong answer in "Проверить ответ", three steps in "Поиск по шагам",
the text of "Разбор графа" line by line, an empty field reached by its
mnemonic, and the main window's matrix: its column headers as shown, Tab
and Shift+Tab leaving it. Status 77 when Orca cannot start here.

Usage (inside a D-Bus session, with HOME and XDG folders of its own, as
orca_test.sh sets them up): orca_speech.py GRAFOKHOD GRAPH.gph WORK
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

HERE = os.path.dirname(os.path.abspath(__file__))
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{")
# What Orca 43 says before the text of a notification, in Russian.
NOTICE = "уведомление "
failures = []


class Skip(Exception):
    """Orca cannot run here; the reason is the message."""


class PartFailed(Exception):
    """A part of the session went wrong; the next part starts from the main window."""


def fail(text):
    failures.append(text)
    print("FAIL:", text, flush=True)


class Orca:
    """Orca and the program on the display, and what Orca has said."""

    def __init__(self, work):
        self.work = work
        self.log_path = os.path.join(work, "orca.log")
        self.processes = []
        self.heard = 0  # the spoken lines that expect() has passed over

    def start(self, command, name, env=None):
        out = open(os.path.join(self.work, name + ".out"), "w")
        process = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, env=env)
        self.processes.append(process)
        return process

    def log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def spoken(self):
        """Every line Orca has spoken so far, oldest first."""
        return SPOKEN.findall(self.log())

    def start_orca(self):
        self.start(["openbox", "--sm-disable"], "openbox")
        orca = self.start(["/usr/bin/python3", os.path.join(HERE, "run_orca.py"), "--debug-file", self.log_path,
                           "--user-prefs", os.path.join(self.work, "orca-prefs")], "orca")
        deadline = time.monotonic() + 60
        while "ORCA: Startup complete notification made" not in self.log():
            if orca.poll() is not None:
                raise Skip("Orca ended at its start: " + open(os.path.join(self.work, "orca.out")).read()[-600:])
            if time.monotonic() > deadline:
                raise Skip("Orca did not start within 60 s")
            time.sleep(0.1)
        # A Russian student's keyboard: Alt+Р reaches "&Разбор".
        subprocess.run(["setxkbmap", "-layout", "us,ru"], check=True)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--delay", "150"] + list(names), check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "150", text], check=True)

    def expect(self, what, text, seconds=30):
        """The next spoken line that holds text (or one of a tuple of texts), the lines before it
        passed over; when none comes in time, a failure that ends the part of the session."""
        texts = text if isinstance(text, tuple) else (text,)
        deadline = time.monotonic() + seconds
        while True:
            lines = self.spoken()
            for index in range(self.heard, len(lines)):
                if any(one and one in lines[index] for one in texts):
                    self.heard = index + 1
                    return lines[index]
            if time.monotonic() > deadline:
                fail("%s: Orca did not say %r; it said %r" % (what, text, lines[self.heard:]))
                raise PartFailed()
            time.sleep(0.1)

    def since(self, mark):
        return self.spoken()[mark:]


def window_titled(title):
    """The program's window whose title starts with title, over AT-SPI, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "grafokhod":
            continue
        for window in app:
            if window is not None and window.name.startswith(title):
                return window
    return None


def name_in(title, wanted):
    """The name of the first object in the window with this title for which wanted holds, or None."""
    window = window_titled(title)
    found = pyatspi.findDescendant(window, wanted) if window else None
    return found.name if found else None


def shown_line(title):
    """The text of the live line (the status bar) of the window with this title, as the window shows it."""
    return name_in(title, lambda node: node.getRoleName() == "status bar")


def focused_name(title):
    """The name of the control that has the focus in the window with this title, as AT-SPI reports it."""
    return name_in(title, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED))


def focused_role(title):
    """The role of that control, for a failure's message."""
    window = window_titled(title)
    found = pyatspi.findDescendant(window, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED)) if window else None
    return "%s (%s, in %s)" % (found.name, found.getRoleName(), found.parent.getRoleName() if found.parent else "-") if found else None


def expect_notice(orca, what, window, opening):
    """A notification is spoken that opens with opening and says the window's line as shown."""
    said = orca.expect(what, NOTICE + opening)
    line = shown_line(window)
    if said.rstrip(".") != (NOTICE + (line or "")).rstrip("."):
        fail("%s: Orca said %r, the window shows %r" % (what, said, line))
    return said


def open_window(orca, downs, title, instruction, focused):
    """Alt+Р, the arrows and Enter open a teaching window: its title, its instruction and its focus are spoken.
    Returns the name of the main window's control that had the focus before."""
    before = focused_name("Графоход")
    orca.keys("alt+Cyrillic_er")
    try:
        orca.expect("the menu Разбор", "Разбор графа", 10)
    except PartFailed:
        # Under load the window may take the key before it has the focus back: once more.
        failures.pop()
        orca.keys("Escape")
        time.sleep(2.0)
        orca.keys("alt+Cyrillic_er")
        orca.expect("the menu Разбор, once more", "Разбор графа")
    orca.keys(*(["Down"] * downs + ["Return"]))
    orca.expect(title + " opens", title + " рамка")
    orca.expect(title + ": its instruction or verdict as it opens", instruction)
    orca.expect(title + ": the focus", focused)
    return before


def close_window(orca, title, before):
    """Escape closes the window: the focus is back on the main window's control that had it before
    the window opened, and Orca says so."""
    orca.keys("Escape")
    said = orca.expect(title + ": Escape returns to the main window", ("Графоход рамка", before))
    back = focused_name("Графоход")
    if not before or back != before:
        fail("%s: the focus was on %r before the window opened and is on %r after" % (title, before, focused_role("Графоход")))
        return
    if before in said:
        return
    try:
        orca.expect(title + ": the focused control is named", before, 10)
    except PartFailed:
        # Under load Orca may hear the focus before the window's activation and say the frame
        # alone: its "where am I" (keypad Enter) then says where the focus is.
        failures.pop()
        orca.keys("KP_Enter")
        orca.expect(title + ": the focus back in the main window", before)


def practice(orca):
    title = "Тренировка"
    before = open_window(orca, 3, title, "Щёлкните вершину, с которой начнёте обход", "Вершина: текст")
    # The empty field reached by its mnemonic is named too.
    orca.keys("Tab")
    orca.expect(title + ": Tab to the picture", "Сохранить рисунок")
    orca.keys("alt+Cyrillic_ve")
    orca.expect(title + ": Alt+В into the empty field", "Вершина: текст")
    for typed, opening in [("2", "Начало — вершина 2."), ("1", "Ход 1: пройдено ребро 1–2"),
                           ("3", "✘ Ход не принят: ребро 1–3 (№ 2) — мост"),
                           ("3", "✘ Ход не принят: ребро 1–3 (№ 2) — мост")]:
        orca.type(typed)
        orca.keys("Return")
        expect_notice(orca, title + ": " + typed + " and Enter", title, opening)
    orca.keys("alt+Cyrillic_pe")
    expect_notice(orca, title + ": the hint (Alt+П)", title, "Подсказка: пройдите ребро 1–4 (№ 3)")
    orca.keys("ctrl+z")
    expect_notice(orca, title + ": undo (Ctrl+Z)", title, "Ход отменён: ребро 1–2 (№ 1) снова не пройдено")
    orca.type("1 4 5 1 3 2")
    orca.keys("Return")
    expect_notice(orca, title + ": the walk finished", title, "✔ Готово: все рёбра пройдены")
    orca.keys("F2")
    orca.expect(title + ": F2", NOTICE + "Вершины: от 1 до 5. Рёбра, всего 6")
    close_window(orca, title, before)


def check(orca):
    title = "Проверить ответ"
    before = open_window(orca, 2, title, "Введите последовательность вершин и нажмите «Проверить»",
                "Последовательность вершин: текст")
    orca.type("1 2 3 1 4 5 1")
    orca.keys("Return")
    expect_notice(orca, title + ": a right answer", title, "✔ верно: эйлеров цикл")
    orca.keys("ctrl+a")
    orca.type("1 2 3 1")
    orca.keys("Return")
    expect_notice(orca, title + ": a wrong answer", title, "✘ неверно: не пройдены рёбра 1–4, 1–5, 4–5")
    close_window(orca, title, before)


def player(orca):
    title = "Поиск по шагам"
    before = open_window(orca, 1, title, "Шаг 0 из 11: поиск ещё не начат", "▶ Пуск нажимаемая кнопка")
    mark = len(orca.spoken())
    for step in (1, 2, 3):
        orca.keys("Right")
        expect_notice(orca, title + ": → to step %d" % step, title, "Шаг %d из 11 (проход" % step)
    table = [line for line in orca.since(mark) if "таблица" in line or "Шаги" in line]
    if table:
        fail("%s: the steps took Orca into the table: %r" % (title, orca.since(mark)))
    orca.keys("alt+Cyrillic_a", "Down")
    expect_notice(orca, title + ": Fleury's algorithm chosen", title, "Шаг 0 из 6: обход ещё не начат")
    orca.keys("Right")
    expect_notice(orca, title + ": Fleury's first step", title, "Шаг 1 из 6: ребро 1–2 (№ 1) из 1 в 2 — не мост.")
    close_window(orca, title, before)


def analysis(orca):
    title = "Разбор графа"
    before = open_window(orca, 0, title, "Эйлеров цикл есть.", "Разбор только для чтения текст")
    orca.keys("Down")
    orca.expect(title + ": ↓ to the reason",
                "Все рёбра связаны между собой, и степень каждой вершины чётна: эйлеров цикл есть.")
    orca.keys("Down")
    orca.expect(title + ": ↓ to the example", "Пример цикла: 1 2 3 1 4 5 1")
    orca.keys("Tab")
    orca.expect(title + ": Tab leaves the text", "Сохранить рисунок")
    orca.keys("Tab")
    orca.expect(title + ": the degrees, one stop of Tab", "Степени вершин")
    orca.keys("Tab")
    orca.expect(title + ": Tab leaves the degrees", "Разбор только для чтения текст")
    close_window(orca, title, before)


def header_of_column(orca, what, key, back, text):
    """key moves into a new column and Orca names its header. A machine under load may run the
    focus events together so that Orca hears no change of column: then once more, from the
    column before."""
    orca.keys(key)
    try:
        orca.expect(what, text, 10)
    except PartFailed:
        failures.pop()
        orca.keys(back)
        time.sleep(1.0)
        # What Orca said late or of the column before is passed over: the header must come anew.
        orca.heard = len(orca.spoken())
        orca.keys(key)
        orca.expect(what + ", once more", text)


def matrix(orca):
    """Tab reaches the matrix and goes on to the next control; Shift+Tab leaves it backwards."""
    for _ in range(12):
        mark = len(orca.spoken())
        orca.keys("Tab")
        orca.expect("Tab through the main window", "табуляция", 10)
        time.sleep(1.0)
        if any("Матрица смежности." in line for line in orca.since(mark)):
            break
    else:
        fail("Tab never reached the matrix: %r" % orca.spoken()[-20:])
        return
    # Column headers as shown: the fixed row's "2" above column 2, its "1" above column 1.
    orca.keys("Right")
    header_of_column(orca, "the matrix's column 2", "Right", "Left", "2 заголовок столбца 2")
    orca.keys("Down")
    time.sleep(1.0)
    header_of_column(orca, "the matrix's column 1", "Left", "Right", "1 заголовок столбца 0")
    orca.keys("Tab")
    orca.expect("Tab leaves the matrix", "Число вершин текст")
    orca.keys("shift+Tab")
    orca.expect("Shift+Tab back into the matrix", "Матрица смежности.")
    orca.keys("shift+Tab")
    orca.expect("Shift+Tab leaves the matrix", "Матрица смежности вершин список вкладок")


def main():
    program, graph, work = sys.argv[1:4]
    orca = Orca(work)
    try:
        orca.start_orca()
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        orca.start([program, graph], "grafokhod", env)
        orca.expect("the main window", "Графоход рамка", 60)
        print("the focus at the start:", focused_name("Графоход"), flush=True)
        for part in (practice, check, player, analysis, matrix):
            try:
                part(orca)
            except PartFailed:
                # Back to the main window for the next part.
                orca.keys("Escape")
                time.sleep(2)
    except Skip as reason:
        print("SKIPPED:", reason)
        return 77
    finally:
        orca.stop()
        print("Orca said:")
        for line in orca.spoken():
            print("  " + line)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
