#!/usr/bin/python3
"""Reads the running game from outside the process, as a screen reader does: through AT-SPI.

Starts the game, presses "Würfeln" through its accessible action, reads every die's name,
sets a die aside the same way and reads the score sheet's header and cells. Every wait is
bounded; a failure says what was missing and ends the game.

Usage: atspi_check.py PATH_TO_GAME   (inside an X server and a D-Bus session)
"""
import os
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The interface getters are deprecated in newer libatspi releases but are what Debian 12 offers.
warnings.simplefilter("ignore", DeprecationWarning)

WAIT_SECONDS = 30
DIE_NAME = re.compile(
    r"^Würfel ([1-6]): (ein Auge|zwei Augen|drei Augen|vier Augen|fünf Augen|sechs Augen), "
    r"(im Becher|herausgenommen|liegt fest)$")


class CheckFailed(Exception):
    pass


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Polls probe until it returns something true; fails with what was awaited."""
    deadline = time.monotonic() + seconds
    last_error = None
    while time.monotonic() < deadline:
        try:
            result = probe()
            if result:
                return result
        except gi.repository.GLib.Error as error:  # the tree may change under our feet
            last_error = error
        time.sleep(0.2)
    raise CheckFailed(f"gave up after {seconds} s waiting for {what}"
                      + (f" (last error: {last_error})" if last_error else ""))


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def walk(node, depth=0):
    if depth > 40:
        return
    yield node
    for child in children(node):
        yield from walk(child, depth + 1)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def find_game(pid):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app.get_process_id() == pid:
            return app
    return None


def find_frame(app, titles):
    for frame in children(app):
        if frame.get_name() in titles:
            return frame
    return None


def shown_dice(frame):
    Atspi.Accessible.clear_cache(frame)
    dice = {}
    for node in walk(frame):
        name = node.get_name() or ""
        match = DIE_NAME.match(name)
        if match and showing(node):
            dice[int(match.group(1))] = (name, node)
    return dice


def find_role(frame, role, name=None):
    Atspi.Accessible.clear_cache(frame)
    for node in walk(frame):
        if node.get_role() == role and (name is None or node.get_name() == name):
            return node
    return None


def press(node):
    action = node.get_action_iface()
    if action is None:
        raise CheckFailed(f"'{node.get_name()}' offers no action")
    for i in range(action.get_n_actions()):
        if action.get_action_name(i).lower() in ("press", "click"):
            action.do_action(i)
            return
    raise CheckFailed(f"'{node.get_name()}' has no press action")


def read_whole(field):
    """Reads a text as Orca does: it goes through the attribute runs, each from the end of the
    one before, and reads from the first run's start to the last run's end. Fails unless that
    is the whole text."""
    text = field.get_text_iface()
    whole = text.get_text(0, -1)
    offset = last_end = 0
    while offset < text.get_character_count():
        run = text.get_attribute_run(offset, False)
        last_end = run[-1]
        offset = max(last_end, offset + 1)
    heard = text.get_text(0, last_end)
    print(f"  result field: '{whole}', read by its attribute runs as '{heard}'")
    if heard != whole:
        raise CheckFailed(f"the result field reads '{heard}' by its attribute runs, not "
                          f"'{whole}'")


def check(game_pid):
    app = wait_for("the game on the accessibility bus", lambda: find_game(game_pid))
    # Read every name afresh from the game, as it changes while we look.
    app.set_cache_mask(Atspi.Cache.NONE)
    # The caption carries the player's name once it differs from the panel's first name.
    titles = ("Brisel", "Vandrel", "Spieler 1 - Vandrel")
    try:
        main = wait_for(f"the main window {titles}", lambda: find_frame(app, titles))
    except CheckFailed:
        found = [frame.get_name() for frame in children(app)]
        raise CheckFailed(f"no main window {titles} among the game's windows {found}")

    before = wait_for("six dice in the main window's cup", lambda: (
        lambda dice: dice if len(dice) == 6 else None)(shown_dice(main)))
    for number, (name, _) in sorted(before.items()):
        if not name.endswith("im Becher"):
            raise CheckFailed(f"before the first roll die {number} reads '{name}'")

    roll = wait_for("the button 'Würfeln'", lambda: find_role(main, Atspi.Role.PUSH_BUTTON,
                                                                 "Würfeln"))
    press(roll)
    # The roll sets the focus on "Vorschlag"; any die may keep its face, so the roll shows in
    # the score preview's neighbour: the button "Aufschreiben" stays, the dice are read anew.
    wait_for("the result field to show the provisional result", lambda: (
        lambda field: field is not None and field.get_text_iface() is not None and
        field.get_text_iface().get_text(0, -1).strip() != "")(
            find_role(main, Atspi.Role.TEXT, "Ergebnis")))
    read_whole(wait_for("the result field", lambda: find_role(main, Atspi.Role.TEXT, "Ergebnis")))
    rolled = shown_dice(main)
    if len(rolled) != 6:
        raise CheckFailed(f"after the roll {len(rolled)} dice are named, not 6")
    for number, (name, _) in sorted(rolled.items()):
        print(f"  {name}")

    press(rolled[1][1])
    aside = wait_for("die 1 to read 'herausgenommen'", lambda: (
        lambda dice: dice if 1 in dice and dice[1][0].endswith("herausgenommen") else None)(
            shown_dice(main)))
    print(f"  {aside[1][0]}")

    sheet = wait_for("the score sheet table", lambda: find_role(main, Atspi.Role.TABLE))
    table = sheet.get_table_iface()
    if table is None:
        raise CheckFailed("the score sheet offers no table interface")
    # A cell is read with the headers of its column and its row, as a screen reader reads it.
    # Without a window manager the main window is never activated, so the game stays in the
    # one-player mode it starts in and seat 1's column shows no name.
    header = table.get_column_header(0).get_name()
    start = table.get_accessible_at(0, 0).get_name()
    print(f"  score sheet: column '{header}', row '{table.get_row_header(0).get_name()}': {start}")
    # A cell's own name carries its column and row, for a screen reader that reads only the cell.
    if header != "Spieler 1" or start != "Spieler 1, Startpunkte, 30":
        raise CheckFailed(f"seat 0's column reads '{header}' with start points '{start}', "
                          "not 'Spieler 1' with 'Spieler 1, Startpunkte, 30'")

    write_down = find_role(main, Atspi.Role.PUSH_BUTTON, "Aufschreiben")
    if write_down is None:
        raise CheckFailed("no button 'Aufschreiben'")
    press(write_down)
    entry = wait_for("the written turn in the score sheet", lambda: (
        lambda name: name if re.fullmatch(r"Spieler 1, Eintrag 1, -?[0-9]+", name or "")
        else None)(
            table.get_accessible_at(1, 0).get_name()))
    print(f"  score sheet, '{table.get_row_header(1).get_name()}': {entry}")
    row_name = table.get_row_header(0).get_name()
    if row_name != "Startpunkte":
        raise CheckFailed(f"the first row is named '{row_name}', not 'Startpunkte'")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_QPA_PLATFORM"] = "xcb"
    Atspi.init()
    game = subprocess.Popen([sys.argv[1]], env=env)
    try:
        check(game.pid)
        print("AT-SPI check passed: the dice and the score sheet read from outside the game")
        return 0
    except CheckFailed as failure:
        print(f"AT-SPI check failed: {failure}", file=sys.stderr)
        return 1
    finally:
        game.terminate()
        try:
            game.wait(timeout=10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()


if __name__ == "__main__":
    sys.exit(main())
