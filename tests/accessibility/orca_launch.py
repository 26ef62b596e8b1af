"""Starts Orca as its own launcher does, but for this check's desktop alone.

/usr/bin/orca ends every other Orca of the same user (--replace) or refuses to start beside one,
whatever desktop it belongs to: two checks at once, or a check beside a user's own screen reader,
would end each other's Orca halfway. Started here, Orca keeps the interpreter's process name, so
that no other Orca counts it as one of its own and it counts none of theirs.

Usage: orca_launch.py DEBUG_FILE
"""
import sys

from orca import debug


def main():
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    # Line by line: the check reads the log while Orca runs, and Orca may then stay idle.
    debug.debugFile = open(sys.argv[1], "w", buffering=1)

    from orca import orca
    manager = orca.getSettingsManager()
    if not manager:
        print("Orca's settings manager did not start", file=sys.stderr)
        return 1
    manager.activate(None, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
