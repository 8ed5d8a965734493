"""The Orca screen reader in a test desktop, speaking into its debug log.

Orca runs with speech on and its speech library hidden, so that no synthesizer sounds: it then
logs every utterance ("SPEECH OUTPUT: '...'"), the messages it speaks without a focus change (a
notification, a new name) among them, which with speech off it drops unlogged. The log goes to a
pseudo-terminal, which Python writes line by line (a file would be written in blocks, and Orca
never flushes it), so what Orca says can be read while the test runs.
"""

import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

from orca_turn import give_back_turn, other_orcas, take_turn, is_test_orca
from waiting import end, wait_for

_UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.S)
# Orca indents the continuation lines of a logged text under its timestamp.
_CONTINUATION = re.compile(r"\n {18}")


# Orca's words for a role where its versions differ: AT-SPI 2.56 names a push button "button".
_ROLE_WORDS = {"push button": ("push button", "button")}


class Control:
    """A control as Orca speaks it on focus: its caption, then its own name where that differs
    (Orca 48 says both, Orca 43 the caption only), then its role in either version's word."""

    def __init__(self, caption, role, name=None):
        self._text = f"{caption} {role}"
        words = "|".join(re.escape(word) for word in _ROLE_WORDS.get(role, (role,)))
        named = f"(?: {re.escape(name)})?" if name and name != caption else ""
        self._pattern = re.compile(f"{re.escape(caption)}{named} (?:{words})\\b")

    def heard_in(self, said):
        return self._pattern.search(said) is not None

    def __repr__(self):
        return repr(self._text)


class Group:
    """The group a control belongs to: Orca 43 says it as the control's description; Orca 48 drops
    a description that is nearly the control's name, and the name, in its own case, tells it."""

    def __init__(self, name):
        self._name = name

    def heard_in(self, said):
        return self._name.casefold() in said.casefold()

    def __repr__(self):
        return repr(self._name)


def heard(fact, said):
    """Whether Orca said a fact: a Control, a Group, or a text word for word (a title, a text)."""
    return fact in said if isinstance(fact, str) else fact.heard_in(said)


def available():
    return shutil.which("orca") is not None


def _accessibility_bus():
    """A connection of our own to the accessibility bus, on which its registry answers."""
    from gi.repository import Gio, GLib  # noqa: PLC0415

    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, GLib.VariantType("(s)"), 0, 5000
    ).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    )


def _listens(bus, pid):
    """The accessibility events that the process pid listens for, as the registry has them
    ("Object:StateChanged:Focused" or "object:state-changed:focused"): lower case, no separators."""
    from gi.repository import GLib  # noqa: PLC0415

    def call(name, path, interface, method, arguments, answer):
        return bus.call_sync(name, path, interface, method, arguments, GLib.VariantType(answer), 0, 5000).unpack()[0]

    found = set()
    registry = ("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry")
    for name, event in call(*registry, "GetRegisteredEvents", None, "(a(ss))"):
        owner = call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                     "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), "(u)")
        if owner == pid:
            found.add(re.sub(r"[^a-z]", "", event.lower()))
    return found


def utterances(log):
    """The texts of a stretch of Orca's debug log's utterances, each on one line."""
    return [_CONTINUATION.sub(" ", match.group(1)) for match in _UTTERANCE.finditer(log)]


def hears_windows_and_focus(events):
    # Every Orca version registers these with the registry once it is ready, whatever its log says.
    return "windowactivate" in events and bool({"objectstatechanged", "objectstatechangedfocused"} & events)


class _Log:
    """What Orca writes to its end of a pseudo-terminal, read as it comes."""

    def __init__(self, master):
        self._text = ""
        self._lock = threading.Lock()
        # The thread holds only this log, never the Orca: an Orca whose start failed is not kept
        # alive, nor its turn held, by a thread that waits on its terminal.
        self._reader = threading.Thread(target=self._read, args=(master,), daemon=True)
        self._reader.start()

    def _read(self, master):
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                break
            if not chunk:
                break
            with self._lock:
                self._text += chunk.decode(errors="replace").replace("\r", "")

    def text(self):
        with self._lock:
            return self._text

    def join(self, timeout):
        self._reader.join(timeout)


class Orca:
    """Orca with speech on and no speech library to speak through, braille off, its utterances
    read from its debug log."""

    options = ("--disable", "braille")

    def __init__(self, test_desktop):
        self._seen = 0
        self.process = None
        self._output = tempfile.TemporaryFile(mode="w+")
        # The terminal first: where the system has none to give, no turn is taken.
        self._master, self._slave = os.openpty()
        self._log = _Log(self._master)
        took_turn = False
        try:
            took_turn = take_turn()
            bus = _accessibility_bus()
            try:
                self._start(test_desktop, bus)
            finally:
                bus.close_sync()
        except BaseException:
            self.close()
            if took_turn:
                give_back_turn()
            raise

    def _start(self, test_desktop, bus):
        prefs = os.path.join(test_desktop.home, "orca")
        os.makedirs(prefs, exist_ok=True)
        # A test's Orca that takes no turns with ours (another checkout's test run) ends within
        # minutes; someone's own screen reader stays, and is not ours to end.
        begun = time.monotonic()
        while True:
            while others := other_orcas():
                waited = time.monotonic() - begun
                if waited > 240 or (waited > 30 and not all(is_test_orca(pid) for pid in others)):
                    raise unittest.SkipTest("another Orca of this user is running")
                time.sleep(0.2)
            self.process = subprocess.Popen(
                ["orca", *self.options, "--user-prefs", prefs, "--debug-file", os.ttyname(self._slave)],
                env=self._environment(test_desktop),
                stdin=subprocess.DEVNULL,
                stdout=self._output,
                stderr=subprocess.STDOUT,
            )
            wait_for(
                lambda: self.process.poll() is not None or hears_windows_and_focus(_listens(bus, self.process.pid)),
                timeout=60,
                what="Orca listening for windows and focus",
            )
            if self.process.poll() is None:
                return
            # Such an Orca came up between the check and the start, and this one refused to run
            # beside it: wait for that one to end.
            if not other_orcas():
                self._output.seek(0)
                raise AssertionError(f"Orca ended as it started: {self._output.read()}")

    def _environment(self, test_desktop):
        # A speechd module that cannot be imported: Orca speaks, into nothing but its log.
        stub = os.path.join(test_desktop.home, "no-speech", "speechd")
        os.makedirs(stub, exist_ok=True)
        with open(os.path.join(stub, "__init__.py"), "w") as module:
            module.write('raise ImportError("no speech in the test desktop")\n')
        return {**test_desktop.env, "PYTHONPATH": os.path.dirname(stub)}

    def log(self):
        """Orca's whole debug log so far: the events it got and what it said."""
        return self._log.text()

    def _utterances(self, start=0):
        return utterances(self.log()[start:])

    def said_since_last(self, expected=(), quiet=0.4, timeout=10.0):
        """What Orca said since the last call, once it has said something (every expected fact,
        if it comes within the timeout) and gone quiet: a slow machine can pause mid-announcement."""
        deadline = time.monotonic() + timeout
        start = self._seen
        length = len(self.log())
        quiet_since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = len(self.log())
            if now != length:
                length, quiet_since = now, time.monotonic()
                continue
            said = " ".join(self._utterances(start))
            if said and all(heard(fact, said) for fact in expected) and time.monotonic() - quiet_since >= quiet:
                break
        self._seen = length
        return " ".join(self._utterances(start))

    def close(self):
        if self.process is not None:
            end(self.process)
        # With both ends of the terminal closed, its reader ends.
        os.close(self._slave)
        self._log.join(timeout=5)
        os.close(self._master)
        self._output.close()


class HearingTest:
    """A desktop test class's mixin: one Orca for the class, there before each test's program so that
    it hears the window open, and assertSays to check what it said. One for the class: speaking,
    Orca 43 outlived its SIGTERM and was killed, and the next Orca of the same process ended at
    once."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.orca = Orca(cls.desktop)
        cls.addClassCleanup(cls.orca.close)

    def assertSays(self, facts, what):
        said = self.orca.said_since_last(facts)
        missing = [fact for fact in facts if not heard(fact, said)]
        self.assertEqual(missing, [], f"Orca at {what} said: {said!r}")
        return said


# The name the screen-reader classes knew it by.
SpeakingOrca = Orca
