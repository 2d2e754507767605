#!/usr/bin/python3
"""What a screen reader hears of the window, through AT-SPI, as Orca would: the window is started
on an X display with accessibility switched on the way a screen reader switches it on, a record
is chosen in the file list (which has the focus) and saved with the save button.

  - the status line is a status bar, and its change to "ファイル作成完了" is heard;
  - the drive and the filter boxes are labelled "ドライブ" and "ファイルの種類";
  - the grid is a table of the characters' rows, headed by the titles, with no unnamed child;
  - no item of a list other than the file list is said to take the focus after the save.

Then the compare window of two of the records (pomu --compare):

  - its grids are tables headed by their titles, a changed cell described by the text before;
  - each of its boxes and buttons has a name and a description.

Run under dbus-run-session and an X server (xvfb-run):
  accessibility_test.py POMU POMU_MAKE_EXAMPLES"""
import os
import subprocess
import sys
import tempfile

import dbus
import pyatspi
from gi.repository import GLib

pomu, make_examples = sys.argv[1], sys.argv[2]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def switch_accessibility_on():
    """As a screen reader does: the accessibility bus's IsEnabled property."""
    bus = dbus.SessionBus()
    status = bus.get_object("org.a11y.Bus", "/org/a11y/bus")
    status.Set("org.a11y.Status", "IsEnabled", dbus.Boolean(True),
               dbus_interface="org.freedesktop.DBus.Properties")


def descendants(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child, depth + 1)


def find(root, role, name=None):
    for node, _ in descendants(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def labels_of(node):
    return [relation.getTarget(i).name
            for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def wait_until(condition, seconds=15):
    """Runs the event loop until condition() gives a value, and gives it (None on timeout)."""
    found = [None]
    loop = GLib.MainLoop()

    def poll():
        found[0] = condition()
        if found[0] is not None:
            loop.quit()
            return False
        return True

    GLib.timeout_add(100, poll)
    GLib.timeout_add(seconds * 1000, loop.quit)
    loop.run()
    return found[0]


def application_named(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name and app.childCount > 0:
            return app
    return None


switch_accessibility_on()
folder = tempfile.mkdtemp()
subprocess.run([make_examples, folder], check=True, stdout=subprocess.DEVNULL)
window = subprocess.Popen([pomu, folder], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
try:
    app = wait_until(lambda: application_named("pomu"))
    check(app is not None, "the window is seen through AT-SPI")
    if app is None:
        sys.exit(1)
    files = wait_until(lambda: (lambda l: l if l is not None and l.childCount > 0 else None)(
        find(app, "list", "記録ファイル")))
    check(files is not None, "the file list lists the records")

    drive = find(app, "combo box")
    check(drive is not None and labels_of(drive) == ["ドライブ"],
          "the drive box is labelled ドライブ: %s" % (labels_of(drive) if drive else None))
    boxes = [node for node, _ in descendants(app) if node.getRoleName() == "combo box"]
    check(len(boxes) == 2 and labels_of(boxes[1]) == ["ファイルの種類"],
          "the filter box is labelled ファイルの種類")

    status = find(app, "status bar", "処理状況")
    check(status is not None, "the status line is a status bar named 処理状況")
    if status is not None:
        check(status.getState().contains(pyatspi.STATE_READ_ONLY)
              and not status.getState().contains(pyatspi.STATE_EDITABLE),
              "the status line is read-only")

    heard = []

    def listen(event):
        heard.append((event.type, event.source.getRoleName(), event.source.name,
                      event.source.getIndexInParent(), event.source.parent.name
                      if event.source.parent else "", str(event.any_data)))

    pyatspi.Registry.registerEventListener(listen, "object:text-changed:insert",
                                           "object:state-changed:focused")
    # The focus into the file list, a record chosen there, then the save button pressed.
    files.queryComponent().grabFocus()
    wait_until(lambda: True if files.getState().contains(pyatspi.STATE_FOCUSED) else None)
    files.queryTable().addRowSelection(0)
    grid = find(app, "table", "キャラクター一覧")
    wait_until(lambda: True if grid.getChildAtIndex(0).name == "NAME" else None)
    del heard[:]
    save = find(app, "push button", "ファイルに保存")
    save.queryAction().doAction(0)
    said = wait_until(lambda: next((e for e in heard if e[0].startswith("object:text-changed")
                                    and e[1] == "status bar" and "ファイル作成完了" in e[5]),
                                   None))
    check(said is not None, "the status bar's change to ファイル作成完了 is heard")
    # The save's files appear in the folder: both lists read it again.
    wait_until(lambda: None, seconds=2)
    foreign = [e for e in heard if e[0] == "object:state-changed:focused" and e[4] != "記録ファイル"]
    check(not foreign, "no focus is told outside the file list after the save: %s" % foreign)
    again = [e for e in heard if e[0] == "object:state-changed:focused" and e[1] == "list item"]
    check(not again, "the record chosen is not told again after the save: %s" % again)

    table = grid.queryTable()
    check(table.nRows == 21 and table.nColumns == 12,
          "the grid is a table of 21 characters by 12 columns: %d x %d"
          % (table.nRows, table.nColumns))
    check([table.getColumnHeader(c).name for c in (0, 1, 11)] == ["NAME", "AP", "WP4"],
          "the titles head the columns")
    check(table.getAccessibleAt(0, 0).name.startswith("ﾍﾞﾙﾅｶ"),
          "the first row of the table is the first character's")
    unnamed = [(node.getRoleName(), depth) for node, depth in descendants(grid)
               if node is not grid and node.getRoleName() not in ("table cell",
                                                                  "table column header")]
    check(not unnamed, "the grid has only cells and column headers: %s" % unnamed[:3])
finally:
    window.terminate()
    window.wait()

compare = subprocess.Popen([pomu, "--compare", os.path.join(folder, "RECORD02.BIN"),
                            os.path.join(folder, "RECORD03.BIN")],
                           env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
try:
    app = wait_until(lambda: (lambda a: a if a is not None
                              and find(a, "table", "キャラクターの比較") is not None else None)(
        application_named("pomu")))
    check(app is not None, "the compare window is seen through AT-SPI")
    if app is None:
        sys.exit(1)
    characters = find(app, "table", "キャラクターの比較")
    marked = wait_until(lambda: next((c for c, _ in descendants(characters)
                                      if "→" in (c.name or "")), None))
    check(marked is not None and marked.description.startswith("古い記録: "),
          "a changed cell is described by the text before: %s"
          % (marked.description if marked else None))
    table = characters.queryTable()
    check(table.nRows == 21 and table.nColumns == 12,
          "the characters' grid is a table of 21 characters by 12 columns: %d x %d"
          % (table.nRows, table.nColumns))
    check([table.getColumnHeader(c).name for c in (0, 1, 11)] == ["NAME", "AP", "WP4"],
          "the titles head the characters' columns")
    stock = find(app, "table", "在庫の比較")
    check(stock is not None, "the stock grid is a table named 在庫の比較")
    if stock is not None:
        table = stock.queryTable()
        check([table.getColumnHeader(c).name for c in range(4)] == ["品目", "古い", "新しい", "差"],
              "the headings head the stock's columns")
        check(table.getColumnExtentAt(0, 0) == 4, "a stock group's title spans its row")
    parts = [node for node, _ in descendants(app)
             if node.getRoleName() in ("push button", "text", "status bar", "table")]
    nameless = [(node.getRoleName(), node.name) for node in parts
                if not node.name or not node.description]
    check(len(parts) == 11 and not nameless,
          "each of the %d boxes, buttons and grids has a name and a description: %s"
          % (len(parts), nameless))
finally:
    compare.terminate()
    compare.wait()
sys.exit(1 if failures else 0)
