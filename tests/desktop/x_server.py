"""The X servers of a test desktop: Xvfb for one screen, Xorg's dummy driver for several monitors.

Each server picks a free display number itself and tells it through -displayfd, so that test
desktops run side by side.
"""

import os
import subprocess


def start_server(argv, processes):
    """Starts an X server, adds it to processes and answers its display (":12")."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        [*argv, "-displayfd", str(write_end), "-nolisten", "tcp"],
        pass_fds=[write_end],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    processes.append(server)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError(f"{argv[0]} did not start")
        number += chunk
    os.close(read_end)
    return ":" + number.decode().strip()


def start_xvfb(size, processes):
    """One screen of size "WIDTHxHEIGHT"."""
    return start_server(["Xvfb", "-screen", "0", size + "x24"], processes)


def screen_size(monitors):
    """The screen that holds every monitor (width, height, x, y): (width, height)."""
    return max(w + x for w, h, x, y in monitors), max(h + y for w, h, x, y in monitors)


def xorg_config(monitors):
    """Xorg's configuration for its dummy driver with a virtual screen that holds the monitors."""
    width, height = screen_size(monitors)
    return (
        'Section "Device"\n Identifier "dummy"\n Driver "dummy"\n VideoRam 256000\nEndSection\n'
        'Section "Monitor"\n Identifier "monitor"\n HorizSync 5.0-1000.0\n VertRefresh 5.0-200.0\n'
        "EndSection\n"
        'Section "Screen"\n Identifier "screen"\n Device "dummy"\n Monitor "monitor"\n'
        ' DefaultDepth 24\n SubSection "Display"\n  Depth 24\n'
        f"  Virtual {width} {height}\n EndSubSection\nEndSection\n"
    )


def start_xorg(monitors, home, processes):
    """Xorg with its dummy video driver, whose outputs, unlike Xvfb's one screen, make monitors that
    programs see apart; its configuration and log in home."""
    config = os.path.join(home, "xorg.conf")
    with open(config, "w") as out:
        out.write(xorg_config(monitors))
    return start_server(
        ["Xorg", "-config", config, "-logfile", os.path.join(home, "xorg.log"), "-noreset", "-sharevts",
         "-novtswitch"],
        processes,
    )


def xrandr_commands(monitors):
    """The xrandr commands that give each of the dummy driver's outputs its monitor's mode and place."""
    commands = []
    layout = []
    for number, (width, height, x, y) in enumerate(monitors):
        output = f"DUMMY{number}"
        if number > 0:
            # Only the first output is connected; the others take a mode of the server's list.
            commands.append(["xrandr", "--addmode", output, f"{width}x{height}"])
        layout += ["--output", output, "--mode", f"{width}x{height}", "--pos", f"{x}x{y}"]
    return [*commands, ["xrandr", *layout]]
