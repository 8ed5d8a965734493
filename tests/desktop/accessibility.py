"""The program as a screen reader sees it: the AT-SPI accessibility tree, its nodes' texts, places
and states, and the events it sends.

pyatspi connects to the session bus on import, so it is imported only once the desktop's bus
exists (atspi()).
"""

import contextlib
import time

from waiting import wait_for

_pyatspi = None


def atspi():
    """pyatspi, imported only once the session bus exists: it connects on import."""
    global _pyatspi
    if _pyatspi is None:
        import pyatspi  # noqa: PLC0415

        _pyatspi = pyatspi
    return _pyatspi


def walk(node, keep=None):
    """node and everything under it, in tree order; with keep, only the branches it keeps."""
    stack = [node]
    while stack:
        current = stack.pop()
        if current is None or (keep is not None and not keep(current)):
            continue
        yield current
        stack.extend(reversed([child for child in current]))


def still_named(node, name):
    """Whether a node found before is still in the tree under that name."""
    try:
        return node.getIndexInParent() >= 0 and (name is None or node.name == name)
    except Exception:
        return False


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def extents(node):
    """(x, y, width, height) in screen pixels."""
    box = node.queryComponent().getExtents(atspi().DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(node):
    x, y, width, height = extents(node)
    return x + width // 2, y + height // 2


def showing(node):
    return node.getState().contains(atspi().STATE_SHOWING)


def enabled(node):
    return node.getState().contains(atspi().STATE_ENABLED)


def press(node):
    """The node's first action ("Press" for a button), as assistive software triggers it."""
    node.queryAction().doAction(0)


def role_name(name):
    """A role as pyatspi names it on Debian 12; AT-SPI 2.56 (Debian 13) names a push button just
    "button"."""
    return "push button" if name == "button" else name


def role_of(node):
    """The node's role in Debian 12's names (role_name)."""
    return role_name(node.getRoleName())


def describe(node):
    return "nothing" if node is None else f"{role_of(node)} {node.name!r}"


class Events:
    """Accessibility events of the given kinds ("object:state-changed:showing", ...), from now on.

    A popup (an entry's context menu, say) stands in no window's tree: it is met through its
    events. Close it when done."""

    def __init__(self, *kinds):
        self._kinds = kinds
        self._events = []

        def listen(event):
            self._events.append(event)

        self._listen = listen
        atspi().Registry.registerEventListener(listen, *kinds)

    def wait(self, match, timeout=10.0, what="event"):
        """The source of the first event so far or to come for which match(source) is true."""
        from gi.repository import GLib  # noqa: PLC0415

        def probe():
            # pyatspi hands events over in GLib's main loop, which nothing else runs here.
            while GLib.MainContext.default().iteration(False):
                pass
            return next((event.source for event in self._events if match(event.source)), None)

        return wait_for(probe, timeout=timeout, what=what)

    def close(self):
        atspi().Registry.deregisterEventListener(self._listen, *self._kinds)


def tree_dump(deadline):
    """The accessibility tree of every program on the desktop, a node a line, indented by depth:
    role, name, states, place and text. Stops at the deadline (time.monotonic()) and says so."""
    lines = []

    def dump(node, depth):
        if time.monotonic() > deadline:
            raise TimeoutError
        try:
            states = [atspi().stateToString(s) for s in node.getState().getStates()]
            line = f"{role_of(node)} {node.name!r} [{' '.join(states)}]"
            with contextlib.suppress(Exception):
                line += " at {} {} {}x{}".format(*extents(node))
            with contextlib.suppress(Exception):
                line += f" text {text_of(node)!r}"
            lines.append("  " * depth + line)
            children = list(node)
        except Exception as error:  # noqa: BLE001 - a node that went away mid-dump, say so and go on
            lines.append("  " * depth + f"(unreadable: {error})")
            return
        for child in children:
            if child is not None:
                dump(child, depth + 1)

    try:
        for app in atspi().Registry.getDesktop(0):
            if app is not None:
                dump(app, 0)
    except TimeoutError:
        lines.append("(cut short: the tree took too long to read)")
    except Exception as error:  # noqa: BLE001
        lines.append(f"(the desktop's tree could not be read: {error})")
    if not lines:
        lines.append("(no program on the accessibility bus)")
    return "\n".join(lines) + "\n"
