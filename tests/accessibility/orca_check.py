#!/usr/bin/python3
"""Plays the game with the keyboard alone while Orca speaks, and checks what Orca said.

A blind player's turn, as the screen reader presents it: the faces after a roll, the dice a
suggestion set aside, the value written down with the points, a cell of the score sheet with its
column's name, the second window's dice in a game of two, the computer's turn with its result,
a hand-over by Enter on the suggestion's question, and a list of the options dialog. Orca's
speech reaches a file through speech-dispatcher at the pace of a real voice (see
orca_session.py); only what was spoken to its end counts as heard. Every wait is bounded and a failure says what Orca was expected to say and what it
said instead.

Usage: orca_check.py PATH_TO_GAME WORK_FOLDER   (inside an X server and a D-Bus session)
"""
import re
import subprocess
import sys
import time

from orca_session import OrcaSession, SessionFailed

FACES = r"Würfel [1-6]: [1-6](, Würfel [1-6]: [1-6])*"
ROLL = re.compile(rf"Gewürfelt: {FACES}; vorläufig -?[0-9]+")
SET_ASIDE = re.compile(rf"Herausgenommen: {FACES}")
WRITTEN = re.compile(r"Aufgeschrieben: -?[0-9]+; (.+ -?[0-9]+ Punkte|Augenzahl [0-9]+ sammeln)")
COLLECTING = re.compile(r"Aufgeschrieben: -?[0-9]+; Augenzahl [0-9]+ sammeln")
POINTS = re.compile(r"Aufgeschrieben: -?[0-9]+; .+ -?[0-9]+ Punkte")
SHEET_CELL = re.compile(r"Spieler 1, Eintrag 1, -?[0-9]+")
QUESTION = re.compile(r"Vorschlag: auswerten")
# What a key does for a seat, with the seat's name in a game of two.
SEAT_ACTION = re.compile(r"(?:^|Benachrichtigung )(Spieler [12]|HAL): "
                         r"(Gewürfelt|Herausgenommen|Nichts Neues|Aufgeschrieben)")
# The computer's news: a take-out, its last roll and its write-down with every seat's points.
COMPUTER_RESULT = re.compile(r"HAL: Aufgeschrieben: -?[0-9]+; Spieler 1 -?[0-9]+ Punkte, "
                             r"HAL -?[0-9]+ Punkte")
# Heard this long after Orca had it, the computer's result came after a turn too long to follow.
# The hand-back's own reading (the window, its focus, the result) takes some 12 s of it; a turn
# told step by step in full was heard some 55 s late.
MOST_LAG = 30
WAIT = 40
# Orca's debug log names every object that gets the focus, with its role in English.
ORCA_FOCUS = re.compile(r"EVENT MANAGER: focus: for \[(.+?) \| (.*?)\] in ")


class CheckFailed(Exception):
    pass


class Player:
    """Presses keys as a person does and listens to what Orca says after each."""

    def __init__(self, session):
        self.session = session
        self.heard = 0  # lines of speech already looked at
        self.sent_mark = 0  # texts handed to speech already looked at

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=20)

    def hear(self, what, pattern, seconds=WAIT, whole=False):
        """Waits for a line of speech after the last one heard; returns it."""
        matches = (lambda line: pattern.fullmatch(line)) if whole else (
            lambda line: pattern.search(line))
        try:
            index, line = self.session.wait_for_speech(what, matches, seconds, self.heard)
        except SessionFailed as failure:
            raise CheckFailed(str(failure))
        self.heard = index + 1
        return line

    def heard_since(self, start):
        return self.session.speech()[start:]

    def focus_moves(self):
        """Every object that got the focus, as role and name, in the order Orca learnt it."""
        with open(self.session.orca_debug, encoding="utf-8", errors="replace") as log:
            return ORCA_FOCUS.findall(log.read())

    def tab_and_wait(self, seen):
        """Presses Tab and returns the focus moves once Orca has logged one more than `seen`, or
        after 10 s: Orca logs a move a moment after the key."""
        self.key("Tab")
        deadline = time.monotonic() + 10
        moves = self.focus_moves()
        while len(moves) == seen and time.monotonic() < deadline:
            time.sleep(0.2)
            moves = self.focus_moves()
        # One Tab may move the focus twice (the score sheet: its first cell, then the table);
        # the last move counts, not a move on the way.
        time.sleep(0.7)
        return self.focus_moves()

    def tab_to(self, name, role, presses=30):
        """Presses Tab until Orca has the focus on the control, as a player listens for it."""
        moves = self.focus_moves()
        for _ in range(presses):
            if moves and moves[-1] == (role, name):
                return
            moves = self.tab_and_wait(len(moves))
        raise CheckFailed(f"{presses} presses of Tab did not bring the focus to {role} "
                          f"'{name}'; the last focus was {moves[-1] if moves else None}")

    def tab_round(self, presses=40):
        """Presses Tab until the focus comes to its first stop again; returns every stop."""
        moves = self.focus_moves()
        if not moves:
            raise CheckFailed("Orca has not seen the focus anywhere yet")
        stops = []
        for _ in range(presses):
            before = len(moves)
            moves = self.tab_and_wait(before)
            if len(moves) == before:
                raise CheckFailed(f"Tab moved the focus nowhere from {moves[-1]}; "
                                  f"the stops so far: {stops}")
            if stops and moves[-1] == stops[0]:
                return stops
            stops.append(moves[-1])
        raise CheckFailed(f"{presses} presses of Tab did not come round: {stops}")

    def write_down_whole_turn(self, who, seat=None):
        """Alt+A writes down; a sum above the limit goes on collecting, which Space rolls and
        Alt+A writes down again. Returns the line with the points. With two seats the news
        starts with the seat's name, which tells it from the other seat's."""
        written = re.compile(rf"(^|Benachrichtigung ){seat}: {WRITTEN.pattern}") if seat \
            else WRITTEN
        for _ in range(3):
            self.key("alt+a")
            line = self.hear(f"{who}'s write-down", written)
            if POINTS.search(line):
                return line
            self.roll_while_collecting(who, seat)
        raise CheckFailed(f"{who}'s turn did not end after three write-downs")

    def hand_over(self, who, seat, next_window):
        """Writes the turn down until it passes to the other seat's window. That window is read
        on its activation, and its news tells the write-down with every seat's points, so that
        the reading of the window does not cut it. Returns the write-down's line."""
        start = self.heard
        written = self.write_down_whole_turn(who, seat)
        # The window's name is said on its activation, before or after the news.
        window = re.compile(next_window)
        if not any(window.search(line) for line in self.heard_since(start)):
            self.hear(f"the activation of the window '{next_window}'", window)
        return written

    def enter_turn(self, who, seat):
        """Plays seat's turn with Enter alone, as the help page describes: Enter rolls, asks for
        the suggestion and answers its question "Vorschlag: auswerten". Fails when a key acts
        for another seat. Returns the write-down that ends the turn, or None when it was not
        heard."""
        answer = re.compile(rf"{ROLL.pattern}|{SET_ASIDE.pattern}|{QUESTION.pattern}|"
                            rf"Nichts Neues herauszunehmen")
        for _ in range(40):
            self.key("Return")
            line = self.hear(f"what Enter did for {who}", answer)
            self.check_seat(seat, line)
            if not QUESTION.search(line):
                if ROLL.search(line):
                    continue
                # Having set dice aside, the suggestion may want to write down and ask first:
                # its question is listened to before the next Enter, which answers it.
                try:
                    self.hear("the suggestion's question", QUESTION, seconds=4)
                except CheckFailed:
                    continue
            self.key("Return")
            try:
                written = self.hear(f"{who}'s write-down confirmed with Enter", WRITTEN)
            except CheckFailed:
                return None
            self.check_seat(seat, written)
            if POINTS.search(written):
                return written
        raise CheckFailed(f"forty presses of Enter did not end {who}'s turn")

    def check_seat(self, seat, line):
        acting = SEAT_ACTION.search(line)
        if acting and acting.group(1) != seat:
            raise CheckFailed(f"a key acted for {acting.group(1)} while {seat} was to move: "
                              f"'{line}'; Orca said {self.session.speech()[-12:]!r}")

    def wait_sent(self, what, pattern, seconds):
        """Waits until Orca has handed text matching pattern to speech, from the sent index on;
        returns (index, time, text)."""
        deadline = time.monotonic() + seconds
        while True:
            sent = self.session.sent()
            for index in range(self.sent_mark, len(sent)):
                if pattern.search(sent[index][1]):
                    return index, sent[index][0], sent[index][1]
            if time.monotonic() > deadline:
                raise CheckFailed(f"gave up after {seconds} s waiting for Orca to have {what}")
            time.sleep(0.3)

    def mark(self):
        """Where what was heard and what Orca handed to speech stand now."""
        self.sent_mark = len(self.session.sent())
        return self.heard, self.sent_mark

    def unheard(self, mark, news):
        """Every text Orca handed to speech since the mark that `news` selects and that was not
        heard to its end: cut off, or dropped from the queue by a key or a window."""
        heard_from, sent_from = mark
        heard = "".join(re.sub(r"\s+", "", line) for line in self.session.speech()[heard_from:])
        return [text for _, text in self.session.sent()[sent_from:]
                if news(text) and re.sub(r"\s+", "", text) not in heard]

    def lag(self, pattern):
        """Seconds from Orca having the last text that matches to its end being heard."""
        sent = [(at, text) for at, text in self.session.sent() if pattern.search(text)]
        heard = [(at, text) for at, text in self.session.heard_times() if pattern.search(text)]
        if not sent or not heard:
            return None
        return heard[-1][0] - sent[-1][0]

    def roll_while_collecting(self, who, seat=None):
        time.sleep(0.5)
        self.key("space")
        prefix = f"{seat}: " if seat else ""
        self.hear(f"{who}'s roll while collecting", re.compile(rf"{prefix}Gewürfelt: {FACES}"))


def computer_turn(player, mark, how, handovers, written):
    """Follows the computer's turn after the player's hand-over: waits until Orca has its result
    and until it is heard, then notes what of the player's write-down and the computer's turn
    was not heard to its end, and how far behind Orca the result was heard."""
    lost = []
    if written is None or not re.search(r"Spieler 1: Aufgeschrieben: -?[0-9]+; Spieler 1 -?[0-9]+ "
                                        r"Punkte, HAL -?[0-9]+ Punkte", written):
        lost.append(f"the player's handing-over write-down: {written!r}")
    player.wait_sent("the computer's result", COMPUTER_RESULT, 240)
    result = None
    try:
        result = player.hear("the computer's result", COMPUTER_RESULT, seconds=90)
    except CheckFailed:
        pass
    lost += player.unheard(
        mark, lambda text: any(word in text for word in
                               ("Aufgeschrieben", "HAL: Wurf", "HAL: Letzter Wurf")))
    if result is None:
        lost.append("the computer's result")
    handovers.append((f"Spieler 1 to HAL by {how}", lost, player.lag(COMPUTER_RESULT)))
    return result


def play(player, report, handovers):
    # The game opens against the computer; F3 makes it a game of one.
    player.hear("the main window", re.compile(r"Brisel|Vandrel"), seconds=90)
    player.key("F3")
    time.sleep(1)
    player.tab_to("Würfeln", "push button")

    start = player.heard
    player.key("space")
    roll = player.hear("the faces after a roll", ROLL)
    time.sleep(2)
    report("Space", player.heard_since(start))
    told = [line for line in player.heard_since(start) if ROLL.search(line)]
    if len(told) != 1:
        raise CheckFailed(f"one roll should be told once, Orca said {told}")
    # Orca names the role first: "Benachrichtigung Gewürfelt: …".
    if not re.search(rf"(^|Benachrichtigung )Gewürfelt: {FACES}; vorläufig -?[0-9]+", roll):
        raise CheckFailed(f"a game of one should tell the roll without a name: '{roll}'")
    # The faces first, then the focus move to "Vorschlag": the player waits for the faces.
    after_space = player.heard_since(start)
    focus_move = [i for i, line in enumerate(after_space) if line.startswith("Vorschlag")]
    if focus_move and focus_move[0] < after_space.index(told[0]):
        raise CheckFailed(f"the focus move was heard before the faces: {after_space!r}")

    start = player.heard
    player.key("v")
    question = re.compile(r"Vorschlag: auswerten")
    line = player.hear("the dice set aside by the suggestion",
                       re.compile(rf"{SET_ASIDE.pattern}|{question.pattern}"))
    if not question.search(line):
        # Having set dice aside, the suggestion may want to write down and ask first.
        try:
            line = player.hear("the suggestion's question", question, seconds=5)
        except CheckFailed:
            pass
    if question.search(line):
        # The suggestion wants to write down: its question is read, Enter agrees.
        player.key("Return")
        written = player.hear("the suggestion's write-down", WRITTEN)
        report("V", player.heard_since(start))
    else:
        report("V", player.heard_since(start))
        start = player.heard
        written = player.write_down_whole_turn("the player")
        report("Alt+A", player.heard_since(start))
    if not POINTS.search(written):
        written = player.write_down_whole_turn("the player")
    if not re.search(r"; Spieler 1 -?[0-9]+ Punkte\.?$", written):
        raise CheckFailed(f"the write-down should tell the player's new points: '{written}'")

    # The score sheet: Tab reaches it, the arrow keys go from cell to cell.
    start = player.heard
    player.tab_to("Punkteliste", "table")
    player.key("Down")
    player.hear("a cell of the score sheet with its column's name", SHEET_CELL)
    report("Tab to the sheet, Down", player.heard_since(start))

    # Every stop of the window's Tab round has a name to be read by.
    stops = player.tab_round()
    report("the Tab round", [f"{role}: {name}" for role, name in stops])

    # Two players: the second seat plays in the second window.
    # Each game starts anew (Ctrl+N): from the start points no seat can lose its first turn, so
    # no highscore entry comes between the checks.
    player.key("F2")
    time.sleep(1)
    player.key("ctrl+n")
    time.sleep(1)
    player.tab_to("Würfeln", "push button")
    player.key("space")
    player.hear("the first seat's roll in a game of two",
                re.compile(rf"Spieler 1: {ROLL.pattern}"))
    start = player.heard
    written = player.hand_over("the first seat", "Spieler 1", r"Spieler 2 - Vandrel")
    if not re.search(r"Spieler 1 -?[0-9]+ Punkte, Spieler 2 -?[0-9]+ Punkte", written):
        raise CheckFailed(f"the handing-over write-down should tell both seats' points: "
                          f"'{written}'")
    report("Alt+A, the turn passes to the second window", player.heard_since(start))
    time.sleep(1)
    player.tab_to("Würfeln", "push button")
    start = player.heard
    player.key("space")
    player.hear("the second window's dice", re.compile(rf"Spieler 2: Gewürfelt: {FACES}"))
    report("Space in the second window", player.heard_since(start))
    start = player.heard
    player.hand_over("the second seat", "Spieler 2", r"Brisel|Spieler 1 - Vandrel")
    report("Alt+A in the second window, the turn passes back", player.heard_since(start))

    # Two players again, by Enter alone: the suggestion's box confirmed with Enter hands the turn
    # to the other window, and no key acts for the seat that is not to move.
    for seat, other, window in (("Spieler 1", "Spieler 2", r"Spieler 2 - Vandrel"),
                                ("Spieler 2", "Spieler 1", r"Brisel|Spieler 1 - Vandrel")):
        player.tab_to("Würfeln", "push button")
        mark = player.mark()
        written = player.enter_turn(seat, seat)
        if written is not None:
            try:
                player.hear(f"the activation of the window '{window}'", re.compile(window))
            except CheckFailed:
                pass
            time.sleep(1)
        lost = player.unheard(mark, lambda text: "Aufgeschrieben" in text)
        if written is None or not re.search(
                rf"{seat}: Aufgeschrieben: -?[0-9]+; Spieler 1 -?[0-9]+ Punkte, Spieler 2 -?[0-9]+ "
                rf"Punkte", written):
            lost.append(f"{seat}'s handing-over write-down: {written!r}")
        handovers.append((f"{seat} to {other} by Enter", lost, None))
        report(f"Enter alone, {seat} hands over to {other}", player.heard_since(mark[0]))

    # Against the computer: the player's turn, then the computer's, spoken step by step.
    player.key("shift+F2")
    time.sleep(1)
    player.key("ctrl+n")
    time.sleep(1)
    player.tab_to("Würfeln", "push button")
    player.key("space")
    player.hear("the player's roll against the computer", re.compile(rf"Gewürfelt: {FACES}"))
    mark = player.mark()
    written = player.hand_over("the player against the computer", "Spieler 1",
                               r"HAL - Vandrel")
    if not re.search(r"Spieler 1 -?[0-9]+ Punkte, HAL -?[0-9]+ Punkte", written):
        raise CheckFailed(f"the player's write-down should tell both seats' points: '{written}'")
    result = computer_turn(player, mark, "Alt+A", handovers, written)
    # The main window takes over again; its reading comes after the result, not in its place.
    time.sleep(3)
    report("Alt+A, then the computer's turn", player.heard_since(mark[0]))

    # Twice more, following the suggestion with Enter alone, as the help page describes: Enter
    # answers its question "Vorschlag: auswerten" too, and that hands over to the computer. The
    # box belongs to the main window and no window comes back after the hand-over, so the
    # write-down with both seats' points and the computer's turn are heard in full.
    for _ in range(2):
        player.tab_to("Würfeln", "push button")
        mark = player.mark()
        written = player.enter_turn("the player", "Spieler 1")
        result = computer_turn(player, mark, "Enter", handovers, written)
        time.sleep(3)
        report("Enter on the suggestion's box, then the computer's turn",
               player.heard_since(mark[0]))

    # The options dialog: a list is heard with its label, and a value changed by key is told.
    start = player.heard
    player.key("alt+Return")
    player.hear("the options dialog", re.compile(r"Brisel Vorgaben"))
    # The focus starts on the number of dice: its label, then its value.
    player.hear("the list of dice with its value", re.compile(r"Anzahl der Würfel: 6"))
    player.key("Up")
    player.hear("the number of dice changed by key", re.compile(r"Anzahl der Würfel: 5"))
    player.key("Escape")
    time.sleep(2)
    report("Alt+Enter, Up", player.heard_since(start))
    return result


def check_no_write_down_cut_off(session):
    """A write-down that was cut off was not heard, even when a later one repeats the points."""
    cut = [line for line in session.cut_off() if "Aufgeschrieben" in line]
    if cut:
        raise CheckFailed(f"write-downs were cut off before their end: {cut!r}")


def check_nothing_said_twice(lines):
    """A sentence right after itself is a doubled reading: the same focus, window or news
    presented twice."""
    for first, second in zip(lines, lines[1:]):
        if first == second:
            raise CheckFailed(f"Orca said '{first}' twice in a row; Orca said {lines!r}")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    game_path, work = sys.argv[1], sys.argv[2]
    session = OrcaSession(work)
    spoken = []

    def report(step, lines):
        spoken.append((step, lines))

    try:
        session.start_window_manager()
        session.start_speech()
        session.start_orca()
        session.start_game(game_path)
        player = Player(session)
        handovers = []
        try:
            play(player, report, handovers)
        finally:
            for what, lost, lag in handovers:
                heard = "heard whole" if not lost else f"LOST {lost!r}"
                behind = f", the result heard {lag:.1f} s after Orca had it" if lag is not None \
                    else ""
                print(f"hand-over {what}: {heard}{behind}")
            by_enter = [lost for what, lost, _ in handovers if "Enter" in what]
            print(f"hand-overs by Enter heard whole: {by_enter.count([])} of {len(by_enter)}")
        lost = [(what, lost) for what, lost, _ in handovers if lost]
        if lost:
            raise CheckFailed(f"hand-overs not heard whole: {lost!r}")
        late = [(what, round(lag, 1)) for what, _, lag in handovers
                if lag is not None and lag > MOST_LAG]
        if late:
            raise CheckFailed(f"the computer's turn was heard too late to follow it live (more "
                              f"than {MOST_LAG} s after Orca had its result): {late!r}")
        check_nothing_said_twice(session.speech())
        check_no_write_down_cut_off(session)
        nameless = [(role, name) for role, name in player.focus_moves() if not name.strip()]
        if nameless:
            raise CheckFailed(f"the focus went to objects without a name: {nameless}")
        for step, lines in spoken:
            print(f"{step}:")
            for line in lines:
                print(f"    {line}")
        print("cut off before their end, so not heard:")
        for line in session.cut_off():
            print(f"    {line}")
        print("Orca check passed: rolls, suggestion, write-down, sheet, both windows and the "
              "computer are spoken, nothing twice in a row, every focus named")
        return 0
    except (CheckFailed, SessionFailed) as failure:
        print(f"Orca check failed: {failure}", file=sys.stderr)
        # Where Orca was when the check gave up goes to the end of its debug log.
        session.dump_orca_stacks()
        print(f"Orca's debug log: {session.orca_debug}", file=sys.stderr)
        return 1
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main())
