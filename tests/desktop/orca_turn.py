"""Taking turns with Orca, which runs once per user on a whole machine: test processes follow each
other through a lock in /dev/shm, and wait for another test's Orca to end, but not for someone's
own screen reader."""

import fcntl
import os
import subprocess
import tempfile

from waiting import wait_for


def other_orcas():
    """The process ids of this user's Orcas: Orca refuses to start while another runs, on any
    display."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return found.stdout.split()


def is_test_orca(pid):
    """Whether an Orca is a test's, its preferences in a test desktop's home, or one that has ended
    and waits for its parent to notice (which Orca counts as running, too)."""
    try:
        with open(f"/proc/{pid}/stat", "rb") as stat:
            if stat.read().rpartition(b")")[2].split()[0] == b"Z":
                return True
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            return b"/tarvosk-desktop-" in cmdline.read()
    except OSError:
        return True  # gone meanwhile


def lock_path():
    # /dev/shm is the machine's own, also in a root that shares it; /tmp may be a root's own, while
    # its Orca and the machine's still see each other.
    folder = "/dev/shm" if os.path.isdir("/dev/shm") else tempfile.gettempdir()
    return os.path.join(folder, f"tarvosk-orca-{os.getuid()}.lock")


# This process's turn with Orca, once it has it: the lock's open file.
_turn = None


def take_turn():
    """Takes this process's turn with Orca, a lock held from its first Orca's start until the process
    ends, so that its tests' Orcas follow each other with no other test run's in between. Answers
    whether this call took it (and so must give it back should the start fail)."""
    global _turn
    if _turn is not None:
        return False
    lock = open(lock_path(), "a")
    try:
        wait_for(lambda: _try_lock(lock), timeout=300, what="the other test runs' Orca to end")
    except BaseException:
        lock.close()
        raise
    _turn = lock
    return True


def give_back_turn():
    global _turn
    _turn.close()
    _turn = None


def _try_lock(lock):
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return True
    except BlockingIOError:
        return False
