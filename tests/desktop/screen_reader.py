"""The Orca screen reader in a test desktop, speech off, its words read from its debug log.

Orca logs every utterance ("SPEECH OUTPUT: '...'") whether or not a speech synthesizer runs. The
log goes to a pseudo-terminal, which Python writes line by line (a file would be written in
blocks, and Orca never flushes it), so what Orca says can be read while the test runs.
"""

import fcntl
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

import desktop

_UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.S)
# Orca indents the continuation lines of a logged text under its timestamp.
_CONTINUATION = re.compile(r"\n {18}")


def available():
    return shutil.which("orca") is not None


def _other_orcas():
    # Orca refuses to start while any other Orca of the same user runs, on any display.
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return found.stdout.split()


def _take_turn():
    """A lock held while this process's Orca runs, so that test processes take turns."""
    lock = open(os.path.join(tempfile.gettempdir(), f"tarvosk-orca-{os.getuid()}.lock"), "w")
    desktop.wait_for(lambda: _try_lock(lock), timeout=300, what="the other tests' Orca to end")
    return lock


def _try_lock(lock):
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return True
    except BlockingIOError:
        return False


class Orca:
    options = ("--disable", "speech", "--disable", "braille")

    def __init__(self, test_desktop):
        self._turn = _take_turn()
        try:
            desktop.wait_for(lambda: not _other_orcas(), timeout=30, what="no other Orca")
        except AssertionError:
            self._turn.close()
            # Someone's own screen reader: it is not ours to end.
            raise unittest.SkipTest("another Orca of this user is running") from None
        self._log = ""
        self._lock = threading.Lock()
        self._seen = 0
        master, slave = os.openpty()
        prefs = os.path.join(test_desktop.home, "orca")
        os.makedirs(prefs, exist_ok=True)
        self.process = subprocess.Popen(
            ["orca", *self.options, "--user-prefs", prefs, "--debug-file", os.ttyname(slave)],
            env=self._environment(test_desktop),
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        # Held open here too: a terminal whose other end nobody holds reads as an error, and Orca
        # opens its end only a moment after it starts.
        self._slave = slave
        self._reader = threading.Thread(target=self._read, args=(master,), daemon=True)
        self._reader.start()
        # Orca listens once it has started its event loop and is on the bus.
        try:
            desktop.wait_for(lambda: "ORCA: Starting registry" in self._text(), timeout=30, what="Orca started")
            desktop.wait_for(self._on_bus, timeout=30, what="Orca on the accessibility bus")
        except AssertionError:
            self.close()
            raise

    def _environment(self, test_desktop):
        return test_desktop.env

    def _on_bus(self):
        return any(app is not None and app.get_process_id() == self.process.pid
                   for app in desktop.atspi().Registry.getDesktop(0))

    def _read(self, master):
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                break
            if not chunk:
                break
            with self._lock:
                self._log += chunk.decode(errors="replace").replace("\r", "")

    def _text(self):
        with self._lock:
            return self._log

    def _utterances(self, start=0):
        text = self._text()[start:]
        return [_CONTINUATION.sub(" ", match.group(1)) for match in _UTTERANCE.finditer(text)]

    def said_since_last(self, expected=(), quiet=0.4, timeout=10.0):
        """What Orca said since the last call, once it has said something (every expected phrase,
        if it comes within the timeout) and gone quiet: a slow machine can pause mid-announcement."""
        deadline = time.monotonic() + timeout
        start = self._seen
        length = len(self._text())
        quiet_since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = len(self._text())
            if now != length:
                length, quiet_since = now, time.monotonic()
                continue
            said = " ".join(self._utterances(start))
            if said and all(phrase in said for phrase in expected) and time.monotonic() - quiet_since >= quiet:
                break
        self._seen = length
        return " ".join(self._utterances(start))

    def close(self):
        desktop.end(self.process)
        os.close(self._slave)
        self._turn.close()


class SpeakingOrca(Orca):
    """Orca with speech on and no speech library to speak through: it then logs every message too
    (a notification, a new name or description), which with speech off it drops unlogged."""

    options = ("--disable", "braille")

    def _environment(self, test_desktop):
        stub = os.path.join(test_desktop.home, "no-speech", "speechd")
        os.makedirs(stub, exist_ok=True)
        with open(os.path.join(stub, "__init__.py"), "w") as module:
            module.write('raise ImportError("no speech in the test desktop")\n')
        return {**test_desktop.env, "PYTHONPATH": os.path.dirname(stub)}
