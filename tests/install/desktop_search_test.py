#!/usr/bin/python3
"""GLib's desktop search (what GNOME's search and other GLib desktops use) finds the game's
desktop entry by its English and its German words, in an English and in a German session.

Usage: desktop_search_test.py <desktop entry> <the game's executable>

The entry is placed alone in a data folder of its own, with the game on PATH so that its TryExec
holds; each search runs in a fresh process, since GLib reads the entries once per process.
"""
import os
import shutil
import subprocess
import sys
import tempfile

ENTRY_ID = "org.example.vandrel.desktop"

SEARCH = """
import sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
found = [entry for group in Gio.DesktopAppInfo.search(sys.argv[1]) for entry in group]
print("\\n".join(found))
"""

ENGLISH = {"LANG": "C.UTF-8"}
GERMAN = {"LANG": "de_DE.UTF-8", "LANGUAGE": "de"}

# (session, words typed into the search, found)
CASES = [
    (ENGLISH, "dice", True),
    (ENGLISH, "Würfel", True),
    (ENGLISH, "würfelspiel", True),
    (ENGLISH, "brisel", True),
    (ENGLISH, "vandrel", True),
    (ENGLISH, "game", True),
    (GERMAN, "Würfel", True),
    (GERMAN, "dice", True),
    (GERMAN, "Brisel", True),
    (GERMAN, "statistik", True),
    # Words of no part of the entry find nothing: the search does not simply list every entry.
    (ENGLISH, "chess", False),
    (GERMAN, "Schach", False),
]


def search(root, session, words):
    environment = {
        "PATH": os.path.join(root, "bin") + ":/usr/bin:/bin",
        "HOME": os.path.join(root, "home"),
        "XDG_DATA_HOME": os.path.join(root, "home", "share"),
        "XDG_DATA_DIRS": os.path.join(root, "share"),
        "XDG_CONFIG_HOME": os.path.join(root, "home", "config"),
        "XDG_CONFIG_DIRS": os.path.join(root, "config"),
        "XDG_CURRENT_DESKTOP": "GNOME",
        **session,
    }
    result = subprocess.run([sys.executable, "-c", SEARCH, words], env=environment,
                            capture_output=True, text=True, check=True)
    return result.stdout.split()


def main():
    entry, game = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "share", "applications"))
        os.makedirs(os.path.join(root, "home", "share"))
        os.makedirs(os.path.join(root, "bin"))
        shutil.copy(entry, os.path.join(root, "share", "applications", ENTRY_ID))
        os.symlink(os.path.abspath(game), os.path.join(root, "bin", "vandrel"))
        for session, words, expected in CASES:
            found = ENTRY_ID in search(root, session, words)
            language = session.get("LANGUAGE", "en")
            print(f"{language}: {words!r} {'finds' if found else 'does not find'} the game")
            if found != expected:
                failures.append(f"{language}: {words!r}")
    if failures:
        print("FAIL: the desktop search answers wrongly for " + ", ".join(failures),
              file=sys.stderr)
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
