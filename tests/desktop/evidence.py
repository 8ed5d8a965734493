"""What a failed test leaves behind, taken while its program still runs: the screen, the
accessibility tree, the program's output and the window manager's, in desktop-failures/ beside
the program, one folder a test."""

import os
import re
import shutil
import subprocess
import sys
import time

import session
from accessibility import tree_dump
from pictures import take_png
from program import PROGRAM
from screen_reader import utterances

# Where a failed test leaves what it saw: beside the build.
FAILURES = os.path.join(os.path.dirname(os.path.abspath(PROGRAM)), "desktop-failures")


def folder_name(test_id):
    """The folder of a test's evidence: "Class.test_name", "Class.test_name (keys=...)" for a
    subtest, without the module, in characters that any file system takes."""
    name = re.sub(r"^\w+\.", "", test_id)
    return re.sub(r"[^\w.=,()+-]+", "_", name)[:200]


def clear_evidence(class_name):
    """Removes what the class's tests left when they failed before."""
    if os.path.isdir(FAILURES):
        for folder in os.listdir(FAILURES):
            if folder.startswith(class_name + "."):
                shutil.rmtree(os.path.join(FAILURES, folder), ignore_errors=True)


def new_test():
    """Forgets the program of the test before, so that a failure shows only its own test's output."""
    desktop = session.current()
    if desktop is not None:
        desktop.last_program = None


def leave_evidence(test):
    """Leaves what a failed test saw and says where on the standard error."""
    desktop = session.current()
    if desktop is None:
        print(f"\n{test.id()} failed before any X desktop of this suite started: nothing to leave", file=sys.stderr, flush=True)
        return
    folder = os.path.join(FAILURES, folder_name(test.id()))
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    try:
        with open(os.path.join(folder, "screen.png"), "wb") as out:
            out.write(take_png(desktop.env))
    except (OSError, subprocess.SubprocessError) as error:
        with open(os.path.join(folder, "screen-missing.txt"), "w") as out:
            out.write(f"no screenshot: {error}\n")
    with open(os.path.join(folder, "accessibility-tree.txt"), "w") as out:
        out.write(tree_dump(time.monotonic() + 30))
    program = desktop.last_program
    with open(os.path.join(folder, "program.log"), "w") as out:
        out.write("(the test started no program)\n" if program is None else program.output() or "(the program printed nothing)\n")
    if desktop.window_manager is not None:
        shutil.copy(desktop.window_manager_log, os.path.join(folder, "openbox.log"))
    # A screen-reader class's Orca: what it said, and the events it got in its debug log.
    orca = getattr(getattr(test, "test_case", test), "orca", None)
    if orca is not None:
        log = orca.log()
        with open(os.path.join(folder, "orca-debug.log"), "w") as out:
            out.write(log)
        with open(os.path.join(folder, "orca-speech.txt"), "w") as out:
            out.write("".join(line + "\n" for line in utterances(log)))
    print(f"\n{test.id()} failed: its screen, accessibility tree and logs are in {folder}", file=sys.stderr, flush=True)
