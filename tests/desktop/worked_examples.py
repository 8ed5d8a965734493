"""The worked examples of tests/data/worked_examples.json, as the desktop tests type and read them.

The file keys boxes by their control names; here they become the names the accessibility tree
gives them. Texts are written there with a point: shown() puts a locale's separator in.
"""

import json
import os

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "data", "worked_examples.json")

# The accessible name of each box that the file names.
BOXES = {
    "Normal": "Non-Resisting Foreigners",
    "Resister": "Resisting Foreigners",
    "AICulture": "Total AI Culture",
    "YourCulture": "Your Total Culture",
    "Garrisons": "Garrisoned Units",
    "dRatio": "Distance Ratio",
    "PercentBox": "Flip Risk Percentage",
    "TroopBox": "Required Garrison",
    "nFlip": "Cumulative Flip Chance",
    "tbxneswAI": "AI capital NE/SW axis",
    "tbxnwseAI": "AI capital NW/SE axis",
    "tbxnesw": "Player capital NE/SW axis",
    "tbxnwse": "Player capital NW/SE axis",
    "tbxDistanceAI": "Distance to AI capital",
    "tbxdistance": "Distance to player capital",
    "tbxDistanceRatio": "Panel distance ratio",
}
# The entry boxes in the window's tab order.
ENTRY_ORDER = ["Normal", "Resister", "AICulture", "YourCulture", "Garrisons", "dRatio"]


def load(path=PATH):
    with open(path, encoding="utf-8") as data:
        return json.load(data)


WORKED_EXAMPLES = load()


def example(name):
    """The case of that name ("A")."""
    return next(case for case in WORKED_EXAMPLES["cases"] if case["name"] == name)


def shown(text, separator="."):
    """A text of the file as typed or shown with that decimal separator."""
    return text.replace(".", separator)


def typed(case, separator=".", but=()):
    """(accessible name, text) of each entry box in tab order, those named in but left out."""
    return [(BOXES[box], shown(case["entries"][box], separator)) for box in ENTRY_ORDER if box not in but]


def options(case):
    """The captions of the options the case clicks, culture first."""
    return tuple(case["picks"][group] for group in ("CityCulture", "CityStatus") if group in case["picks"])


def city(case, separator="."):
    """The case as Player.enter_city takes it: Normal, Garrisons, Resister, tile row, AICulture,
    YourCulture, dRatio and the options' captions."""
    entries = {box: shown(text, separator) for box, text in case["entries"].items()}
    return (entries["Normal"], entries["Garrisons"], entries["Resister"], case["picks"]["AItile"],
            entries["AICulture"], entries["YourCulture"], entries["dRatio"], options(case))


def results(case, separator="."):
    """(PercentBox, TroopBox) as the window shows them; nFlip shows the PercentBox text."""
    return shown(case["results"]["PercentBox"], separator), shown(case["results"]["TroopBox"], separator)
