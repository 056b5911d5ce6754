# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A real screen reader on a desktop, and what a player hears from it.

`ScreenReader(desktop)` starts speech-dispatcher and Orca on a running X
`Desktop` (its display, its session bus and, through that, its accessibility
bus), each with a home of its own. There is no sound device: speech-dispatcher
gets a configuration of its own whose only output module runs a small script
for each utterance. The script writes the words and the moment they start to a
file, stays busy for as long as the words would take to say at the rate Orca
asked for, and then writes that they ended. speech-dispatcher stops a script
the way it stops a synthesizer, so words Orca cuts short never get their end:
the file holds what a listener hears, in order, and when.

A scripted player acts on that alone:

    reader = ScreenReader(desktop)
    since = reader.press("Tab")
    reader.wait_heard(r"^Start a game push button", since=since)   # one utterance
    reader.wait_said(r"Pair of rockets\. Score 70", since=since)    # across Orca's sentences
    reader.wait_quiet()
    ...
    reader.close()
"""

import fcntl
import gettext
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

from desktop_kit import Failure, stop

# Orca's rate (0-99) for every run unless told otherwise: the top of its scale,
# about 450 words a minute, so a run waits as little as a listener can.
FAST = 99

# Runs once for each utterance, with speech-dispatcher's rate (-100..100), the
# log and the language of the voice speaking as arguments and the words on
# standard input. The pace follows the synthesizer most systems speak with,
# fitted on its recordings: the time of 0.18 words for each character and 0.7
# more for each digit (numbers are said in words), at 80, 170 and 449 words a
# minute for the rates -100, 0 and 100, and a pause after the words that
# shrinks as the pace grows ("Card 7, face down push button": 0.86 s at the
# top rate). Records end in \036: words may hold line breaks.
SPEAKER = r"""#!/bin/sh
text=$(cat)
start=$(date +%s.%N)
seconds=$(printf '%s' "$text" | awk -v rate="$1" 'BEGIN { RS = "\001" }
  { n += length($0); d += gsub(/[0-9]/, "&") }
  END { wpm = rate < 0 ? 170 + 90 * rate / 100 : 170 + 279 * rate / 100
        printf "%.3f", (0.18 * n + 0.7 * d) * 60 / wpm + 0.45 * (175 / wpm) ^ 2 }')
printf 'S %s %s %s %s %s %s\036' "$start" "$$" "$1" "$seconds" "$3" "$text" >> "$2"
sleep "$seconds"
printf 'E %s %s\036' "$(date +%s.%N)" "$$" >> "$2"
"""

# How long after its expected end an utterance whose end never came counts as cut short.
LATE = 1.0


class Utterance:
    """Words Orca said: `text`, `start` (seconds since the epoch), `rate`
    (speech-dispatcher's, -100..100), `seconds` they take to say, `language`
    of the voice that said them, `end` when they were said in full, or None;
    `cut` when they were stopped before that."""

    def __init__(self, start, key, rate, seconds, text, language=""):
        self.start, self.key, self.rate, self.seconds, self.text = start, key, rate, seconds, text
        self.language = language
        self.end = None
        self.cut = False

    @property
    def over(self):
        return self.end is not None or self.cut

    @property
    def ends(self):
        """When the words ended or will end, had nothing cut them short."""
        return self.end if self.end is not None else self.start + self.seconds

    def __repr__(self):
        return "Utterance(%r%s)" % (self.text, ", cut" if self.cut else "")


def describe(utterances, origin=None):
    """One line for each utterance, with its start in seconds after `origin` (the first one's start)."""
    if not utterances:
        return "(nothing)"
    origin = utterances[0].start if origin is None else origin
    return "\n".join("%+7.2fs %s%s" % (u.start - origin, u.text, "  [cut short]" if u.cut else "")
                     for u in utterances)


def _name(what):
    return what.__name__ if callable(what) else repr(getattr(what, "pattern", what))


class ScreenReader:
    """speech-dispatcher and Orca on `desktop`, ready once Orca has said it is on.

    `rate` is Orca's (0-99); `settings` are more of Orca's settings, named as in its settings file
    (enableKeyEcho=False, say); with `debug`, Orca writes its debug log to `debug_log` until close().
    `language` (a code, "de") is the one a player of that language sets: Orca's voice speaks it and
    Orca's own words are in it. `seconds` bounds Orca's start, `turn` the wait for another run's
    screen reader to close."""

    def __init__(self, desktop, rate=FAST, settings=None, debug=False, seconds=60, turn=600, language="en"):
        self.desktop = desktop
        self.language = language
        self._lock = None
        self._wait_turn(turn)
        self.work = tempfile.mkdtemp(prefix="brindle-reader-")
        self.log = os.path.join(self.work, "heard")
        self.debug_log = os.path.join(self.work, "orca-debug.log") if debug else None
        self.utterances = []
        self._read = 0
        self._pending = b""
        self.speech = self.orca = None
        self._closed = False
        try:
            self._start(rate, settings or {}, seconds)
        except BaseException:
            self.close()
            raise

    def _wait_turn(self, seconds):
        """Orca 43 will not start while another Orca of the same user runs anywhere on the machine: screen
        readers of this user take turns, each waiting up to `seconds` for the one before to close."""
        path = os.path.join(tempfile.gettempdir(), "brindle-screen-reader-%d.lock" % os.getuid())
        self._lock = open(path, "a")
        deadline = time.monotonic() + seconds
        while True:
            try:
                fcntl.flock(self._lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                break
            except BlockingIOError:
                if time.monotonic() > deadline:
                    self._lock.close()
                    self._lock = None
                    raise Failure("another screen reader of this user kept running for %ss" % seconds)
                time.sleep(0.2)
        others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True,
                                text=True).stdout.split()
        if others:
            self._lock.close()
            self._lock = None
            raise Failure("an Orca of this user that no screen reader here started is running (process %s), "
                          "and Orca 43 runs only one for each user" % ", ".join(others))

    def _start(self, rate, settings, seconds):
        home = os.path.join(self.work, "home")
        socket = os.path.join(self.work, "speechd.sock")
        # Orca's own settings live in its data folder; its configuration folder stays the desktop's,
        # where the desktop's settings store (dconf) keeps the screen reader switch Orca obeys.
        self.env = dict(self.desktop.env, HOME=home,
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        SPEECHD_ADDRESS="unix_socket:" + socket)
        self.env.pop("NO_AT_BRIDGE", None)
        if self.language != "en":
            # Orca's own words (its messages, the names of keys) come from its catalogue for the first
            # language LANGUAGE names, whatever the locale: this machine may lack the language's locale.
            self.env["LANGUAGE"] = self.language
        self._write_speech_config(home)
        self._write_orca_settings(rate, settings)
        open(self.log, "wb").close()

        # As a desktop that runs a screen reader says it does; Orca asks the accessibility bus to be on itself.
        self._switch(True)

        # speech-dispatcher keeps its pid file, logs and runtime folder in this run's folder, so it never
        # meets another's. Started first and waited for, so that Orca never spawns one of its own.
        with open(os.path.join(self.work, "speech-dispatcher.out"), "wb") as out:
            self.speech = subprocess.Popen(
                ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", self.config,
                 "--socket-path", socket, "--pid-file", os.path.join(self.work, "speechd.pid"),
                 "--log-dir", self.work],
                env=dict(self.env, XDG_RUNTIME_DIR=self.work), stdin=subprocess.DEVNULL, stdout=out,
                stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 15
        while not os.path.exists(socket):
            if self.speech.poll() is not None or time.monotonic() > deadline:
                raise Failure("speech-dispatcher did not start: %s\n%s" % (
                    self._tail("speech-dispatcher.out"), self._tail("speech-dispatcher.log")))
            time.sleep(0.05)

        # Never --replace: that ends every Orca of this user on the machine.
        command = ["orca"] + (["--debug-file", self.debug_log] if self.debug_log else [])
        with open(os.path.join(self.work, "orca.out"), "wb") as out:
            self.orca = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL, stdout=out,
                                         stderr=subprocess.STDOUT)
        on = gettext.translation("orca", languages=[self.language], fallback=True).gettext("Screen reader on.")
        self.wait_heard("^" + re.escape(on.rstrip(".")), seconds, since=0)
        self.wait_quiet()

    def _write_speech_config(self, home):
        self.config = os.path.join(self.work, "speechd")
        os.makedirs(os.path.join(self.config, "modules"))
        os.makedirs(home)
        speaker = os.path.join(self.config, "speaker")
        with open(speaker, "w") as out:
            out.write(SPEAKER)
        os.chmod(speaker, 0o755)
        # The module's own sound output is never used, but it must open one: libao's null device.
        with open(os.path.join(home, ".libao"), "w") as out:
            out.write("default_driver=null\n")
        # English unless Orca asks for another language: a voice in the player's language is heard only
        # when Orca's settings ask for it.
        with open(os.path.join(self.config, "speechd.conf"), "w") as out:
            out.write('LogLevel 3\nAudioOutputMethod "libao"\nDefaultLanguage "en"\n'
                      'AddModule "listener" "sd_generic" "listener.conf"\nDefaultModule listener\n')
        # Whole utterances (no splitting at punctuation), the rate as speech-dispatcher has it, and a voice
        # for English and for the player's language; each utterance is written with its voice's language.
        with open(os.path.join(self.config, "modules", "listener.conf"), "w") as out:
            out.write('GenericExecuteSynth "printf %%s \\\'$DATA\\\' | %s $RATE %s $LANGUAGE"\n' % (speaker, self.log))
            out.write('GenericDelimiters ""\nGenericMaxChunkLength 1000000\n'
                      'GenericRateAdd 0\nGenericRateMultiply 100\nGenericRateForceInteger 1\n')
            for language in sorted({"en", self.language}):
                out.write('GenericLanguage "%s" "%s" "utf-8"\nAddVoice "%s" "MALE1" "%s"\n' % ((language,) * 4))

    def _write_orca_settings(self, rate, settings):
        folder = os.path.join(self.env["XDG_DATA_HOME"], "orca")
        os.makedirs(folder)
        default = {"established": True, "rate": rate}
        if self.language != "en":
            # As Orca's preferences keep the language chosen for its voice.
            default["family"] = {"name": None, "lang": self.language, "dialect": "", "variant": None}
        voices = {"default": default, "uppercase": {"average-pitch": 7.0},
                  "hyperlink": {"established": False}, "system": {"established": False}}
        profile = dict({"profile": ["Default", "default"], "voices": voices}, **settings)
        with open(os.path.join(folder, "user-settings.conf"), "w") as out:
            json.dump({"general": dict(profile), "profiles": {"default": profile},
                       "pronunciations": {}, "keybindings": {}}, out, indent=1)

    def _switch(self, on):
        """The desktop's own setting for its screen reader, in the desktop's settings store."""
        self.desktop.run(["gsettings", "set", "org.gnome.desktop.a11y.applications", "screen-reader-enabled",
                          "true" if on else "false"], check=False)

    def _tail(self, name, size=2000):
        try:
            with open(os.path.join(self.work, name), errors="replace") as log:
                return log.read()[-size:].strip() or "(nothing)"
        except OSError:
            return "(no %s)" % name

    # ------------------------------------------------------------ hearing

    def _update(self):
        if self._closed:
            return
        with open(self.log, "rb") as log:
            log.seek(self._read)
            chunk = log.read()
        self._read += len(chunk)
        records = (self._pending + chunk).split(b"\036")
        self._pending = records.pop()
        by_key = {u.key: u for u in self.utterances[-20:]}
        for record in records:
            kind, _, rest = record.decode("utf-8", "replace").partition(" ")
            if kind == "S":
                start, key, rate, seconds, language, text = rest.split(" ", 5)
                # speech-dispatcher says one thing at a time: a start means the words before it are over.
                if self.utterances and not self.utterances[-1].over:
                    self.utterances[-1].cut = True
                utterance = Utterance(float(start), key, int(float(rate)), float(seconds), text, language)
                self.utterances.append(utterance)
                by_key[key] = utterance
            elif kind == "E":
                end, key = rest.split(" ", 1)
                if key in by_key:
                    by_key[key].end = float(end)
                    by_key[key].cut = False
        if self.utterances:
            last = self.utterances[-1]
            if not last.over and time.time() > last.start + last.seconds + LATE:
                last.cut = True
        if self.orca is not None and self.orca.poll() is not None:
            raise Failure("Orca ended with status %s: %s" % (self.orca.returncode, self._tail("orca.out")))

    def mark(self):
        """A moment to ask what was heard since."""
        return time.time()

    def heard(self, since=None):
        """What Orca said since the mark `since` (all it said when None), in order."""
        self._update()
        return [u for u in self.utterances if since is None or u.start >= since]

    def press(self, *keys):
        """Presses keys on the desktop, as a player does; a mark taken just before."""
        since = self.mark()
        self.desktop.keys(*keys)
        return since

    def wait_heard(self, what, seconds=10, since=None, whole=True):
        """The first utterance since `since` whose words match `what` (a pattern searched for in them, or a
        test of them), once said in full (with whole=False, as soon as it starts); a Failure telling all
        that was heard when there is none within `seconds`."""
        test = what if callable(what) else re.compile(what).search
        deadline = time.monotonic() + seconds
        while True:
            heard = self.heard(since)
            for utterance in heard:
                if test(utterance.text) and not utterance.cut and (utterance.end is not None or not whole):
                    return utterance
            if time.monotonic() > deadline:
                raise Failure("Orca did not say %s within %ss; it said:\n%s" % (
                    _name(what), seconds, describe(heard, since)))
            time.sleep(0.05)

    def transcript(self, since=None):
        """What a listener heard in full since the mark `since`, as one text: Orca says sentences
        one at a time, so words that belong together may come in more than one utterance."""
        return " ".join(" ".join(u.text.split()) for u in self.heard(since) if u.end is not None)

    def wait_said(self, what, seconds=10, since=None):
        """The transcript since `since` once `what` (a pattern searched for in it, or a test of it)
        matches it; a Failure telling all that was heard when it does not within `seconds`."""
        test = what if callable(what) else re.compile(what).search
        deadline = time.monotonic() + seconds
        while True:
            said = self.transcript(since)
            if test(said):
                return said
            if time.monotonic() > deadline:
                raise Failure("Orca did not say %s within %ss; it said:\n%s" % (
                    _name(what), seconds, describe(self.heard(since), since)))
            time.sleep(0.05)

    def wait_quiet(self, since=None, settle=0.3, seconds=30):
        """Waits until Orca has said all it was saying and then kept silent for `settle` seconds, as a
        listener waits for the end of what is said before acting. With a mark `since` (taken before a
        key, say), the silence counts from the mark at the earliest: Orca has `settle` seconds to start."""
        deadline = time.monotonic() + seconds
        while True:
            self._update()
            last = self.utterances[-1] if self.utterances else None
            quiet_from = max(last.ends if last else 0, since or 0)
            if (last is None or last.over) and time.time() >= quiet_from + settle:
                return
            if time.monotonic() > deadline:
                raise Failure("Orca kept talking for %ss: %s" % (seconds, describe(self.utterances[-5:])))
            time.sleep(0.05)

    # ------------------------------------------------------------ the end

    def close(self):
        """Ends Orca as a person turns the screen reader off, lets it say goodbye, then ends
        speech-dispatcher (which ends its module), and takes the files away. What was heard stays."""
        if self.orca is not None:
            # Orca watches the desktop's switch and leaves at once when it goes off (a signal is only seen
            # at Orca's next event, seconds later). Orca 43 fails to leave while no program has its
            # attention, as just after the last one ended, until it gives up waiting for one (2.5 s):
            # the switch goes off again until it leaves.
            deadline = time.monotonic() + 6
            while self.orca.poll() is None:
                self._switch(False)
                try:
                    self.orca.wait(0.5)
                except subprocess.TimeoutExpired:
                    if time.monotonic() > deadline:
                        stop(self.orca)
                    else:
                        self._switch(True)
        self.orca = None
        if self.speech is not None:
            if self.speech.poll() is None:
                # speech-dispatcher waits for a module that is speaking before it ends.
                try:
                    self.wait_quiet(seconds=5)
                except (Failure, OSError):
                    pass
            stop(self.speech)
            self.speech = None
        shutil.rmtree(self.work, ignore_errors=True)
        self._closed = True
        if self._lock is not None:
            self._lock.close()
            self._lock = None
