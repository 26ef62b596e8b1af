"""A screen reader session for the game: Orca speaking through speech-dispatcher into a file.

Everything runs inside the X server and D-Bus session the caller provides (orca_check.sh): a
window manager, speech-dispatcher with a generic output module that appends every utterance as
one line to a file (no sound card: ALSA's null device), Orca with its debug file, and the game
with Qt's accessibility switched on. Every process is started here and ended here by its PID.
"""
import datetime
import os
import re
import signal
import subprocess
import time

# Orca's debug log names every text it hands to speech, with the time of day.
ORCA_SPOKE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\{", re.M)

# A voice that takes as long as a real one: every utterance is logged when it starts ("S ") and
# again when it has been spoken in full ("E "), after a pause of its length at the given
# characters a second. When Orca cuts it off, speech-dispatcher ends the module's process, and
# the end is never logged: what was cut off was not heard. The module puts the text in place of
# its first $DATA only; without word splitting and globbing the shell keeps it as it is. The
# same lines go with the time of day into a second file, which tells how far speech lags.
SPEECH_MODULE = """\
GenericExecuteSynth "set -f; IFS=; t='$DATA'; printf 'S %s\\\\n' $t >> {speech}; printf '%s S %s\\\\n' $(date +%s.%N) $t >> {times}; sleep $(printf '%s' $t | wc -m | awk '{{print $1 / {rate}}}'); printf 'E %s\\\\n' $t >> {speech}; printf '%s E %s\\\\n' $(date +%s.%N) $t >> {times}"
GenericMaxChunkLength 100000
GenericDelimiters ""
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "de" "MALE1" "capture"
AddVoice "en" "MALE1" "capture"
"""

# About the pace of a real voice at Orca's default rate.
CHARACTERS_PER_SECOND = 15

SPEECH_SERVER = """\
LogLevel 3
AudioOutputMethod "alsa"
DefaultModule capture
AddModule "capture" "sd_generic" "capture.conf"
DefaultLanguage "de"
DefaultRate 0
"""

# Orca's own settings file: German speech, no sounds, no echo of typed keys, so that what it
# speaks is what the game presents.
ORCA_SETTINGS = """\
{
    "general": {
        "enableSpeech": true,
        "enableEchoByCharacter": false,
        "enableKeyEcho": false,
        "enablePrintableKeys": false,
        "enableModifierKeys": false,
        "enableFunctionKeys": false,
        "enableActionKeys": false,
        "enableNavigationKeys": false,
        "enableDiacriticalKeys": false,
        "enableEchoByWord": false,
        "enableEchoBySentence": false,
        "speechServerFactory": "orca.speechdispatcherfactory",
        "speechServerInfo": ["Default Synthesizer", "default"],
        "onlySpeakDisplayedText": false,
        "enableTutorialMessages": false,
        "firstStart": false
    },
    "keybindings": {},
    "pronunciations": {},
    "profiles": {
        "default": {
            "profile": ["Default", "default"],
            "enableSpeech": true,
            "enableKeyEcho": false,
            "enableTutorialMessages": false
        }
    }
}
"""


class SessionFailed(Exception):
    pass


class OrcaSession:
    """Starts the helpers in a work folder; stop() ends each of them by its PID."""

    def __init__(self, work):
        self.work = work
        self.speech_file = os.path.join(work, "speech.txt")
        self.speech_times = os.path.join(work, "speech-times.txt")
        self.orca_debug = os.path.join(work, "orca-debug.txt")
        self.processes = []  # (name, Popen), in start order
        self.env = dict(os.environ)

    def _start(self, name, argv, env=None, log=None):
        out = open(os.path.join(self.work, f"{name}.log"), "wb") if log is None else log
        process = subprocess.Popen(argv, env=env or self.env, stdout=out, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL)
        self.processes.append((name, process))
        return process

    def start_window_manager(self):
        self._start("openbox", ["openbox", "--sm-disable"])
        time.sleep(0.5)

    def start_speech(self):
        config = os.path.join(self.work, "speechd")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w", encoding="utf-8") as f:
            f.write(SPEECH_SERVER)
        with open(os.path.join(config, "modules", "capture.conf"), "w", encoding="utf-8") as f:
            f.write(SPEECH_MODULE.format(speech=self.speech_file, times=self.speech_times,
                                         rate=CHARACTERS_PER_SECOND))
        open(self.speech_file, "w").close()
        # No sound card is needed: whatever would play goes to ALSA's null device.
        with open(os.path.join(self.env["HOME"], ".asoundrc"), "w", encoding="utf-8") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        socket = os.path.join(self.work, "speechd.sock")
        self.env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        self._start("speech-dispatcher",
                    ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                     "--module-dir", "/usr/lib/speech-dispatcher-modules",
                     "--communication-method", "unix_socket", "--socket-path", socket,
                     "--pid-file", os.path.join(self.work, "speechd.pid"),
                     "--log-dir", os.path.join(self.work, "speechd-log")])
        deadline = time.monotonic() + 20
        while not os.path.exists(socket):
            if time.monotonic() > deadline:
                raise SessionFailed("speech-dispatcher did not open its socket within 20 s")
            time.sleep(0.1)

    def start_orca(self):
        settings = os.path.join(self.env["XDG_DATA_HOME"], "orca")
        os.makedirs(settings, exist_ok=True)
        if os.environ.get("ORCA_SETTINGS", "1") == "1":
            with open(os.path.join(settings, "user-settings.conf"), "w", encoding="utf-8") as f:
                f.write(ORCA_SETTINGS)
        launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launch.py")
        self._start("orca", ["/usr/bin/python3", launcher, self.orca_debug])
        # Orca tells that it is ready by speaking; on a busy machine that takes seconds.
        self.wait_for_speech("Orca's greeting", lambda line: line != "", seconds=90)

    def wait_for_speech(self, what, matches, seconds, start=0):
        """Waits until a line from index start on matches; returns (index, line)."""
        deadline = time.monotonic() + seconds
        while True:
            lines = self.speech()
            for index in range(start, len(lines)):
                if matches(lines[index]):
                    return index, lines[index]
            if time.monotonic() > deadline:
                raise SessionFailed(f"gave up after {seconds} s waiting for {what}; Orca said "
                                    f"{lines[start:]!r}")
            time.sleep(0.2)

    def start_game(self, game):
        env = dict(self.env)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_QPA_PLATFORM"] = "xcb"
        env.pop("SPEECHD_ADDRESS", None)
        return self._start("game", [game], env=env)

    def _speech_log(self):
        with open(self.speech_file, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()

    def speech(self):
        """What was heard: every utterance spoken to its end, in the order it ended."""
        return [line[2:] for line in self._speech_log() if line.startswith("E ")]

    def heard_times(self):
        """(time, text) of every utterance spoken to its end, in the order it ended."""
        heard = []
        with open(self.speech_times, encoding="utf-8", errors="replace") as f:
            for line in f.read().splitlines():
                stamp, _, rest = line.partition(" ")
                if rest.startswith("E "):
                    heard.append((float(stamp), rest[2:]))
        return heard

    def sent(self):
        """(time, text) of everything Orca handed to speech, in order: what the player would
        hear if nothing were cut or dropped."""
        with open(self.orca_debug, encoding="utf-8", errors="replace") as log:
            found = ORCA_SPOKE.findall(log.read())
        today = datetime.datetime.now().replace(hour=0, minute=0, second=0, microsecond=0)
        return [((today + datetime.timedelta(hours=int(h), minutes=int(m),
                                             seconds=float(sec))).timestamp(), text)
                for h, m, sec, text in found]

    def cut_off(self):
        """Every utterance that started and did not end, but the one still being spoken."""
        started = []
        for line in self._speech_log():
            if line.startswith("S "):
                started.append(line[2:])
            elif line.startswith("E ") and line[2:] in started:
                started.remove(line[2:])
        speaking = self._speech_log()[-1:]
        if started and speaking and speaking[0] == "S " + started[-1]:
            started.pop()
        return started

    def dump_orca_stacks(self):
        """Asks a running Orca where it is: its fault handler writes every thread's stack into
        its debug file on SIGABRT, and Orca ends. For a check that heard nothing more."""
        for name, process in self.processes:
            if name == "orca" and process.poll() is None:
                process.send_signal(signal.SIGABRT)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    pass

    def stop(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []
