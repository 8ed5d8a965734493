"""A desktop panel along the top of the screen: a dock window that keeps its height free of other
windows through _NET_WM_STRUT_PARTIAL, as a taskbar does. Runs until it is ended.

Usage: panel.py HEIGHT (Debian's python3, with python3-xlib)
"""

import sys

from Xlib import X, Xatom, Xutil, display


def main():
    height = int(sys.argv[1])
    screen_display = display.Display()
    screen = screen_display.screen()
    width = screen.width_in_pixels
    window = screen.root.create_window(0, 0, width, height, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
                                       background_pixel=screen.black_pixel)
    atom = screen_display.intern_atom
    window.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # left, right, top, bottom, then the start and end of each: the top edge's whole width.
    window.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                           [0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0])
    window.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, height, 0])
    window.set_wm_name("Panel")
    # Where it stands is its own, not the window manager's to choose.
    window.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.PPosition | Xutil.PSize, x=0, y=0,
                               width=width, height=height)
    window.map()
    screen_display.flush()
    while True:
        screen_display.next_event()


if __name__ == "__main__":
    main()
