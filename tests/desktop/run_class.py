"""Runs one test class of the real-desktop suite, as CTest does: run_class.py FILE CLASS.

A test that fails leaves what it saw in desktop-failures/ beside the program. Exits with 1 when a
test failed, and with 77, which CTest shows as skipped, when every test of the class was skipped
(Orca missing, say): a class that checked nothing must not pass.
"""

import importlib
import os
import sys
import unittest

import desktop

SKIPPED = 77


def leave_evidence(test):
    try:
        desktop.leave_evidence(test)
    except Exception as error:  # noqa: BLE001 - the failure itself must still be reported
        print(f"\n{test.id()}: what it saw could not be left behind: {error!r}", file=sys.stderr, flush=True)


class EvidenceResult(unittest.TextTestResult):
    """Told of a failure while the test's program still runs, before the test's tear-down."""

    def startTest(self, test):
        desktop.new_test()
        super().startTest(test)

    def addFailure(self, test, err):
        leave_evidence(test)
        super().addFailure(test, err)

    def addError(self, test, err):
        leave_evidence(test)
        super().addError(test, err)

    def addSubTest(self, test, subtest, err):
        if err is not None:
            leave_evidence(subtest)
        super().addSubTest(test, subtest, err)


def main(file, class_name):
    module = importlib.import_module(os.path.splitext(os.path.basename(file))[0])
    desktop.clear_evidence(class_name)
    suite = unittest.defaultTestLoader.loadTestsFromName(class_name, module)
    result = unittest.TextTestRunner(verbosity=2, resultclass=EvidenceResult).run(suite)
    if not result.wasSuccessful():
        return 1
    if result.skipped and len(result.skipped) >= result.testsRun:
        return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
