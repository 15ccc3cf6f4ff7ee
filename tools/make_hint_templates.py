#!/usr/bin/env python3
"""Writes the hint board and its 28 hint templates (assets/templates/hints).

Each hint is a short ladder of pages: a picture of the room with a blinking
marker on the spot, and one or two sentences (assets/text/hints.json, key
hint.hNN.pK). Edit the table below and run this script again; the templates
are its output and are not edited by hand.
"""
import fnmatch
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "templates" / "hints"

# Hint ids (clue flags).
SHIKAKE1, SHIKAKE2, SHIKAKE3, SHIKAKE4, SHIKAKE5, SHIKAKE6, SHIKAKE7, SHIKAKE8 = range(8)
SHIKAKE10, TOKEI = 9, 10

# A page: (art, marker position in the art's own coordinates or None).
# Screens are 1000 x 860 pictures; items and documents keep their aspect.
def screen(n, spot=None, hide=()):
    """A screen's picture; hide names the parts (shell patterns) that the
    screen shows only in another state of the game than the hint's."""
    return (f"screens/{n}.svg", spot, tuple(hide))

def art(name):
    return (name, None, ())

BOARD_PARTS = ("Parts1", "Parts2", "Parts1and2", "Kansei")

# number: dict(pages, screen (puzzle screen, 0 for none), start, answer, clue (hint id, page)).
HINTS = {
    0: dict(pages=[screen(390, (0, 32))]),
    1: dict(pages=[screen(200, (50, -125)), screen(210, (0, 0))]),
    2: dict(pages=[screen(300, (-200, -270), hide=["SolvedBoard"]), art("items/item04.svg")]),
    3: dict(pages=[screen(110, (-6, 169)), art("items/item13.svg")], clue=(SHIKAKE1, 1)),
    4: dict(pages=[screen(100, (-261, 164), hide=["Image101"]), screen(120, (0, 40))], screen=120, start=1,
            answer=True),
    5: dict(pages=[screen(150, (-96, 100)), screen(100, (60, 252), hide=["Image101"]), screen(180)],
            clue=(SHIKAKE2, 2)),
    6: dict(pages=[screen(140, (-145, -39)), screen(180), screen(151, (0, 95))],
            screen=150, start=1, answer=True),
    7: dict(pages=[screen(400, (-125, -216)), screen(300, (-310, 110), hide=["SolvedBoard", "Dart"]), screen(310)],
            clue=(SHIKAKE3, 2)),
    8: dict(pages=[screen(400, (-125, -216)), screen(410, (-345, -10))], screen=410, start=1,
            answer=True),
    9: dict(pages=[screen(440, (280, -95)), screen(440, (280, 81)), screen(460)],
            clue=(SHIKAKE4, 2)),
    10: dict(pages=[screen(440, (280, -95)), screen(453, (-330, -30)), screen(451, (0, -40))],
             screen=453, start=1, answer=True),
    11: dict(pages=[screen(300, (-301, -141), hide=["SolvedBoard", "Dart"]), screen(350, (0, 60))]),
    12: dict(pages=[screen(351, (0, -20)), art("items/item05.svg"), art("items/item14.svg")],
             clue=(SHIKAKE6, 2)),
    13: dict(pages=[screen(351, (0, -20)), screen(354, (-140, -20)), screen(352, (0, 12))],
             screen=354, start=1, answer=True),
    14: dict(pages=[screen(111, (0, 149), hide=["Dart*"]), screen(130, (87, -162))]),
    15: dict(pages=[screen(330, (0, -198), hide=BOARD_PARTS), screen(117), screen(360, (-210, -20))],
             screen=360, start=1, answer=True, clue=(SHIKAKE7, 1)),
    16: dict(pages=[screen(420, (0, 80)), screen(140, (295, -121)), art("boards/book.svg")],
             clue=(SHIKAKE8, 2)),
    17: dict(pages=[screen(420, (0, 80)), screen(430, (-385, 355)), screen(421, (20, 10))],
             screen=430, start=1, answer=True),
    18: dict(pages=[screen(340, (-1, -14)), screen(344, (0, 30))], screen=340, start=1,
             answer=True),
    19: dict(pages=[screen(330, (0, 167), hide=BOARD_PARTS),
                     screen(340, (-1, 193), hide=["Piece*"])], screen=340, start=1,
             answer=True),
    20: dict(pages=[screen(321, (0, 30)), screen(400, (22, 234)), art("boards/note.svg")],
             clue=(SHIKAKE5, 2)),
    21: dict(pages=[screen(342, (145, 18)), screen(322, (-350, -20)), screen(323, (0, 90))],
             screen=322, start=1, answer=True),
    22: dict(pages=[screen(140, (281, 106)), screen(160, (-140, 49)), screen(160, (239, 71))]),
    23: dict(pages=[screen(370, (215, -205), hide=["ScopeOpen"]), screen(372, (260, -90))]),
    24: dict(pages=[screen(370, (190, 100)), screen(300, (-310, 280), hide=["Dart"]), screen(311)],
             clue=(TOKEI, 2)),
    25: dict(pages=[screen(370, (0, 302)), screen(380, (0, 40)), screen(382)],
             clue=(SHIKAKE10, 2)),
    26: dict(pages=[screen(370, (190, 100)), screen(374, (-140, 158))], screen=374, start=1,
             answer=True),
    27: dict(pages=[screen(330, (0, 167), hide=["Parts1", "Parts2", "Kansei"]), screen(340, (-208, 193)), screen(342, (-170, -155))],
             screen=340, start=1, answer=True),
}

PICTURE = (640, 550)  # a screen scaled into the page
SCALE = PICTURE[0] / 1000.0
PICTURE_Y = 150
TEXT = dict(position=[0, -255], size=[840, 210])
CREAM = "#f3e9d2"


def screen_parts(art_name, hide):
    """The pictures a screen's template lays over its background (tiles, dials,
    items lying there), scaled into the page as the screen shows them at first."""
    if not art_name.startswith("screens/"):
        return []
    number = art_name[len("screens/"):-len(".svg")]
    path = ROOT / "assets" / "templates" / "screens" / f"Screen{number}.json"
    if not path.exists():
        return []
    parts = []

    def walk(node, origin):
        if not node.get("active", True) or "template" in node:
            return
        if any(fnmatch.fnmatch(node.get("name", ""), h) for h in hide):
            return
        x = origin[0] + node.get("position", [0, 0])[0]
        y = origin[1] + node.get("position", [0, 0])[1]
        for c in node.get("components", []):
            sprite = c.get("sprite", "")
            if c.get("type") == "Image" and sprite and sprite != art_name:
                w, h = node.get("size", [100, 100])
                scale = node.get("scale", 1)
                if isinstance(scale, (int, float)):
                    w, h = w * scale, h * scale
                name = node.get("name", "Part")
                if any(p["name"] == name for p in parts):
                    name += str(len(parts))
                parts.append({"name": name,
                              "position": [round(x * SCALE, 1), round(y * SCALE, 1)],
                              "size": [round(w * SCALE, 1), round(h * SCALE, 1)],
                              "components": [{"type": "Image", "sprite": sprite,
                                              "raycastTarget": False}]})
        for child in node.get("children", []):
            walk(child, (x, y))

    for child in json.loads(path.read_text()).get("children", []):
        walk(child, (0, 0))
    return parts


def page(number, k, art_name, spot, hide):
    picture = {
        "name": "Picture", "size": list(PICTURE),
        "components": [{"type": "Image", "sprite": art_name, "preserveAspect": True,
                        "raycastTarget": False}],
        "children": screen_parts(art_name, hide),
    }
    if spot is not None:
        picture["children"] += [{
            "name": "Tap", "position": [round(spot[0] * SCALE), round(spot[1] * SCALE)],
            "size": [110, 110],
            "components": [
                {"type": "Image", "sprite": "hints/tap_off.svg", "raycastTarget": False},
                {"type": "HintTapImage", "m_TapImage": f"Page{k}/Frame/Picture/Tap",
                 "m_TapSprite": "hints/tap_on.svg", "m_TapOffSprite": "hints/tap_off.svg"},
            ],
        }]
    return {
        "name": f"Page{k}",
        "children": [
            {"name": "Frame", "position": [0, PICTURE_Y], "size": [670, 580],
             "components": [{"type": "Image", "sprite": "hints/page_frame.svg",
                             "raycastTarget": False}],
             "children": [picture]},
            {"name": "Text", **TEXT,
             "components": [{"type": "Text", "fontSize": 36, "color": CREAM},
                            {"type": "PackageText", "key": f"hint.h{number:02d}.p{k}"}]},
        ],
    }


def button(name, kind, position, size, image_name, sprite, image_size):
    return {
        "name": name, "position": position, "size": size,
        "components": [
            {"type": "Image", "color": [255, 255, 255, 0]},
            {"type": kind},
            {"type": "Button", "onClick": {"target": name, "call": f"{kind}.OnButton"}},
        ],
        "children": [{
            "name": image_name, "size": image_size,
            "children": [{"name": "Image", "size": image_size,
                          "components": [{"type": "Image", "sprite": sprite,
                                          "raycastTarget": False}]}],
        }],
    }


def answer_button():
    b = button("HintAnswerButton", "HintAnswerButton", [0, -430], [400, 120], "AnswerImageObj",
               "ui/button_large.svg", [380, 100])
    b["children"][0]["children"].append({
        "name": "Label", "size": [340, 90],
        "components": [{"type": "Text", "fontSize": 40, "bold": True, "color": "#2b1d14"},
                       {"type": "PackageText", "key": "hint.answer"}],
    })
    return b


def hint_template(number, h):
    pages = h["pages"]
    clue = h.get("clue")
    base = {
        "type": "HintBase",
        "m_PageObj": [f"Page{k}" for k in range(len(pages))],
        "m_PageTextObj": [f"Page{k}/Text" for k in range(len(pages))],
        "m_HintScreenNo": h.get("screen", 0),
        "m_StartPageNo": h.get("start", 0),
        "m_OnAnswer": h.get("answer", False),
        "m_OnHint": clue is not None,
        "m_HintNo": clue[0] if clue else 0,
        "m_SaveHintPageNo": clue[1] if clue else 0,
    }
    children = [page(number, k, *p) for k, p in enumerate(pages)]
    children.append(button("HintLeftButton", "HintLeftButton", [-405, PICTURE_Y], [120, 170],
                           "LeftImageObj", "ui/arrow_left.svg", [88, 132]))
    children.append(button("HintRightButton", "HintRightButton", [405, PICTURE_Y], [120, 170],
                           "RightImageObj", "ui/arrow_right.svg", [88, 132]))
    if h.get("answer"):
        children.append(answer_button())
    return {"name": f"Hint{number:02d}", "comment": f"Hint number {number}.",
            "size": [1000, 1000], "components": [base], "children": children}


def board():
    return {
        "name": "HintBoard",
        "comment": "The hint for the step the player is on; its template is chosen on opening.",
        "tag": "HintBoard",
        "size": [1000, 1200],
        "components": [{"type": "HintBoard",
                        "m_HintObj": [f"Hint{n:02d}" for n in range(28)],
                        "m_CloseImageObj": "CloseButton/CloseImage"}],
        "children": [
            {"name": "Blocker", "comment": "Dims the game and keeps taps from reaching it.",
             "size": [1200, 2600], "components": [{"type": "Image", "color": [20, 12, 8, 170]}]},
            {"name": "BG", "position": [0, 40], "size": [940, 1140],
             "components": [{"type": "Image", "sprite": "ui/board_panel.svg"}]},
            {"name": "Bulb", "position": [-370, 545], "size": [90, 90],
             "components": [{"type": "Image", "sprite": "ui/icon_hint.svg",
                             "raycastTarget": False}]},
            {"name": "Title", "position": [0, 545], "size": [560, 90],
             "components": [{"type": "Text", "fontSize": 52, "bold": True, "color": "#e6c36a"},
                            {"type": "PackageText", "key": "hint.title"}]},
            {"name": "CloseButton", "position": [380, 545], "size": [140, 140],
             "components": [{"type": "Image", "color": [255, 255, 255, 0]},
                            {"type": "Button", "onClick": "HintBoard.OnCloseButton"}],
             "children": [{"name": "CloseImage", "size": [110, 110],
                           "components": [{"type": "Image", "sprite": "ui/close_button.svg"}]}]},
        ],
    }


def write(name, body):
    (OUT / f"{name}.json").write_text(json.dumps(body, ensure_ascii=False, indent=1) + "\n")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write("HintBoard", board())
    for number in range(28):
        write(f"Hint{number:02d}", hint_template(number, HINTS[number]))


if __name__ == "__main__":
    main()
