"""Waiting for the desktop: a probe polled until it answers, a pause for input with no visible end,
and a process of the tests' own ended."""

import signal
import subprocess
import time


def _desktop_changing(error):
    """Whether an error is the desktop changing under a probe: a node of the accessibility tree
    gone with its window, an X tool asked about a window that has just closed."""
    if isinstance(error, subprocess.CalledProcessError):
        return True
    from gi.repository import GLib  # noqa: PLC0415

    return isinstance(error, GLib.Error)


def wait_for(probe, timeout=10.0, what="condition"):
    """Polls probe() until it returns something true, and returns that. An error of the desktop
    changing under it is waited out and named if the time runs out; any other error of the probe's
    own (a mistake in it, a failed check) ends the wait at once."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:
            if not _desktop_changing(error):
                raise
            last_error = error
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else ""))
        time.sleep(0.05)


def settle(seconds=0.3):
    """Lets the program and the accessibility bus catch up with input that has no visible end."""
    time.sleep(seconds)


def end(process):
    """Ends a process started here: asked first, killed when it has not gone after 5 seconds."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
