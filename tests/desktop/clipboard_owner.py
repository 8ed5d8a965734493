"""Owns the clipboard with its argument and serves it until it is ended, as a program that copied
the text does. Usage: clipboard_owner.py TEXT (Debian's python3, with GTK's introspection data)."""

import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).set_text(sys.argv[1], -1)
print("ready", flush=True)
Gtk.main()
