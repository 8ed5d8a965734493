"""The page's bytes and its time to a usable state, beside a plain page with one text box.

    /usr/bin/python3 bench/web_page.py [PAGE_DIR]     (default build/web; `make web` first)

Both pages are served by the same loopback static server and opened in the same headless
Chromium as the page's tests use. Usable: for the calculator, the moment its main window takes
input (the performance mark "ready"); for the plain page, the end of its load event. The first
load of each is in a fresh profile; then ROUNDS reloads (default 30) of each, alternating.
"""

import gzip
import os
import shutil
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
os.environ.setdefault("TARVOSK_PAGE_DIR", sys.argv[1] if len(sys.argv) > 1 else "build/web")

import page  # noqa: E402

ROUNDS = int(os.environ.get("ROUNDS", "30"))
PLAIN = """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>One text box</title></head>
<body><input type="text" id="box" aria-label="Box" autofocus></body></html>
"""
CALCULATOR_READY = """
const mark = performance.getEntriesByName("ready")[0];
return mark ? mark.startTime : null;"""
PLAIN_READY = """
const load = performance.getEntriesByType("navigation")[0];
return load && load.loadEventEnd > 0 ? load.loadEventEnd : null;"""


def sizes(folder):
    rows = []
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as file:
            data = file.read()
        rows.append((name, len(data), len(gzip.compress(data, 9))))
    return rows


def time_to_ready(driver, url, script):
    driver.get(url)
    return page.wait_for(lambda: driver.execute_script(script), f"{url} ready")


def main():
    plain_dir = tempfile.mkdtemp(prefix="tarvosk-plain-")
    with open(os.path.join(plain_dir, "index.html"), "w", encoding="utf-8") as file:
        file.write(PLAIN)
    page.PAGE_DIR = os.path.abspath(os.environ["TARVOSK_PAGE_DIR"])

    rows = sizes(page.PAGE_DIR)
    lazy = {"sample.jpg", "figure.png"}
    print("file\tbytes\tgzip -9")
    for name, raw, packed in rows:
        print(f"{name}\t{raw}\t{packed}")
    kinds = (
        ("core", lambda name: name == "tarvosk_core.js"),
        ("HTML, CSS, scripts", lambda name: name.endswith((".html", ".css", ".js"))
         and name != "tarvosk_core.js"),
        ("pictures at start", lambda name: name.endswith((".png", ".jpg")) and name not in lazy),
        ("pictures when shown", lambda name: name in lazy),
        ("at start", lambda name: name not in lazy),
        ("all", lambda name: True),
    )
    for label, chosen in kinds:
        picked = [row for row in rows if chosen(row[0])]
        print(f"{label}\t{sum(r[1] for r in picked)}\t{sum(r[2] for r in picked)}")
    plain = sizes(plain_dir)
    print(f"plain page\t{plain[0][1]}\t{plain[0][2]}")

    calculator_server = page.PageServer()
    page.PAGE_DIR = plain_dir
    plain_server = page.PageServer()
    pages = (("calculator", calculator_server.url, CALCULATOR_READY),
             ("plain", plain_server.url, PLAIN_READY))
    first = {}
    for name, url, script in pages:
        driver, profile = page.start_chromium("en-US,en", 1280, 800)
        first[name] = time_to_ready(driver, url, script)
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    driver, profile = page.start_chromium("en-US,en", 1280, 800)
    reloads = {name: [] for name, _, _ in pages}
    for _ in range(ROUNDS):
        for name, url, script in pages:
            reloads[name].append(time_to_ready(driver, url, script))
    driver.quit()
    shutil.rmtree(profile, ignore_errors=True)
    calculator_server.stop()
    plain_server.stop()
    shutil.rmtree(plain_dir, ignore_errors=True)

    print("\npage\tfirst load ms\treload median ms\treload min ms\treload max ms")
    for name, _, _ in pages:
        times = reloads[name]
        print(f"{name}\t{first[name]:.1f}\t{statistics.median(times):.1f}\t{min(times):.1f}"
              f"\t{max(times):.1f}")


if __name__ == "__main__":
    main()
