#!/usr/bin/env python3
# Writes the answer board and its twelve answer templates
# (assets/templates/answers/) from the room's own templates and art. The texts
# live in assets/text/answers.json; every page's key must be there.
#   tools/make_answer_templates.py
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
with open(f"{ROOT}/text/answers.json", encoding="utf-8") as f:
    TEXTS = json.load(f)["texts"]
INK = "#2b1d14"

def img(name, pos, size, sprite=None, color=None, rotation=None, children=None, preserve=False):
    c = {"type": "Image", "raycastTarget": False}
    if sprite: c["sprite"] = sprite
    if color: c["color"] = color
    if rotation: c["rotation"] = rotation
    if preserve: c["preserveAspect"] = True
    n = {"name": name, "position": list(pos), "size": list(size), "components": [c]}
    if children: n["children"] = children
    return n

def text(name, pos, size, value, font_size, color=INK, font="NotoSans-Bold"):
    return {"name": name, "position": list(pos), "size": list(size),
            "components": [{"type": "Text", "text": value, "font": font, "fontSize": font_size,
                            "color": color}]}

# Overlays, in the coordinates of the picture they mark (a 1000 x 860 screen).
def ring(x, y, d=200):
    return ("ring", x, y, d)
def marker(x, y, label, d=96):
    return ("marker", x, y, label, d)
def sprite(x, y, w, h, name, color=None, rotation=None):
    return ("sprite", x, y, w, h, name, color, rotation)
def digit(x, y, w, h, value, size, color=INK):
    return ("digit", x, y, w, h, value, size, color)

def overlay_nodes(items, scale):
    out = []
    for i, o in enumerate(items):
        kind = o[0]
        if kind == "ring":
            out.append(img(f"Ring{i}", (o[1], o[2]), (o[3], o[3]), "answers/ring.svg"))
        elif kind == "marker":
            _, x, y, label, d = o
            out.append(img(f"Mark{i}", (x, y), (d, d), "answers/marker.svg", children=[
                text("No", (0, 2), (d, d), label, max(1, round(d * 0.56 * scale)), "#f3e9d2")]))
        elif kind == "sprite":
            _, x, y, w, h, name, color, rot = o
            out.append(img(f"Part{i}", (x, y), (w, h), name, color=color, rotation=rot))
        elif kind == "digit":
            _, x, y, w, h, value, size, color = o
            out.append(text(f"Digit{i}", (x, y), (w, max(h, size * 1.5)), value, max(1, round(size * scale)), color))
    return out

# A picture: the room's art at a scale, framed, with its overlays.
def picture(name, art, pos, scale, overlays=(), size=(1000, 860)):
    frame = img(name + "Frame", pos, (size[0] * scale + 16, size[1] * scale + 16), color=INK)
    shot = img(name, pos, size, art, children=overlay_nodes(overlays, scale))
    shot["scale"] = [scale, scale, 1]
    return [frame, shot]

# Pages sit below the board's title row (template-local y up to about 450).
PIC_Y = 160

def one(art, overlays=()):
    return picture("Shot", art, (0, PIC_Y), 0.66, overlays)

# Everything a page shows stays within the board's inner frame (x within
# +-345), as wide as one picture at 0.66.
def two(art1, ov1, art2, ov2):
    return picture("ShotA", art1, (-172, PIC_Y), 0.33, ov1) + picture("ShotB", art2, (172, PIC_Y), 0.33, ov2)

def item_and(art_item, art2, ov2):
    # An item picture on a paper card beside a screen.
    card = img("Card", (-240, PIC_Y), (200, 200), color="#fbf4e2", children=[
        img("Item", (0, 0), (170, 170), art_item, preserve=True)])
    frame = img("CardFrame", (-240, PIC_Y), (216, 216), color=INK)
    return [frame, card, img("Arrow", (-92, PIC_Y), (64, 32), "answers/arrow.svg")] + \
        picture("Shot", art2, (152, PIC_Y), 0.38, ov2)

# The punched picture holds the drawn arrow, which may sway inside it.
def arrow_picture(s):
    return {"name": s + "ImageObj", "size": [84, 126],
            "children": [img("Image", (0, 0), (84, 126), f"ui/arrow_{s.lower()}.svg")]}

def own_arrow(side):
    s = "Right" if side == "R" else "Left"
    x = 340 if side == "R" else -340
    return {"name": s + "Button", "position": [x, -400], "size": [130, 150],
            "components": [{"type": "Image", "color": [255, 255, 255, 0]},
                           {"type": "Button", "onClick": {"target": "/", "call": "KIND.On" + s + "Button"}}],
            "children": [arrow_picture(s)]}

# The hint pages' own forwarding arrows: a tap is passed on to the answer as a command.
def shared_arrow(side, pages):
    s = "Right" if side == "R" else "Left"
    x = 340 if side == "R" else -340
    name = "Hint" + s + "Button"
    return {"name": name, "position": [x, -400], "size": [130, 150],
            # Shown by the answer once it starts; hidden until then so no frame shows both.
            "active": side == "R" and pages > 1,
            "components": [{"type": "Image", "color": [255, 255, 255, 0]}, {"type": name},
                           {"type": "Button", "onClick": {"target": name, "call": name + ".OnButton"}}],
            "children": [arrow_picture(s)]}

def template(hint, kind, topic, pages, comment):
    name = f"AnswerHint{hint:02d}"
    nodes = []
    for i, pic in enumerate(pages):
        key = f"answer.{topic}.{i + 1}"
        assert key in TEXTS, key
        children = list(pic) + [
            {"name": "Words", "position": [0, -226], "size": [860, 200],
             "components": [{"type": "Text", "fontSize": 36, "color": "#f3e9d2"},
                            {"type": "PackageText", "key": key}]},
            text("PageNo", (0, -400), (160, 44), f"{i + 1} / {len(pages)}", 30, "#e6c36a")]
        if kind != "AnswerBase":
            if i + 1 < len(pages): children.append(own_arrow("R"))
            if i > 0: children.append(own_arrow("L"))
        # Only the first page shows before the answer's first frame sets them.
        page = {"name": f"Page{i + 1}", "active": i == 0, "size": [940, 1100], "children": children}
        nodes.append(page)
    if kind == "AnswerBase":
        nodes += [shared_arrow("R", len(pages)), shared_arrow("L", len(pages))]
    body = {"name": name, "comment": comment, "size": [960, 1100],
            "components": [{"type": kind, "m_PageObj": [f"Page{i + 1}" for i in range(len(pages))]}],
            "children": nodes}
    s = json.dumps(body, ensure_ascii=False, indent=1).replace("KIND.", kind + ".")
    with open(f"{ROOT}/templates/answers/{name}.json", "w", encoding="utf-8") as f:
        f.write(s + "\n")
    return name

GREEN = [76, 173, 46, 255]
WHITE = [255, 255, 255, 255]
ALL_TILES = [(x, y) for y in (264.2, 140.2, 16.2, -107.8) for x in (-186.4, -62.4, 61.6, 185.7)]
GREEN_TILES = {4, 7, 9, 12, 14}  # the memo face's pattern, row by row from the top left
def WHEEL(x, v):
    return [sprite(x, -20, 122, 200, "puzzles/wheel.svg"), digit(x, -20, 118, 156, v, 104)]
def wheels(xs, values):
    return [o for x, v in zip(xs, values) for o in WHEEL(x, v)]

answers = []
answers.append(template(4, "AnswerBase", "tiles", [
    item_and("items/item13.svg", "screens/110.svg", [ring(-7, 170, 320)]),
    one("screens/120.svg", [sprite(x, y, 124, 124, "puzzles/tile.svg", GREEN if n in GREEN_TILES else WHITE)
                            for n, (x, y) in enumerate(ALL_TILES)]),
    one("screens/111.svg", [ring(0, 149, 380)]),
], "The cabinet's tile panel, as the memo's face shows it."))
answers.append(template(6, "AnswerBase", "cushions", [
    one("screens/180.svg"),
    one("screens/150.svg", [sprite(x, 100, 176.3, 176.3, f"puzzles/cushion{c}.svg")
                             for x, c in zip((-289.3, -96.4, 96.4, 289.3), (2, 5, 0, 4))]),
    one("screens/151.svg", [ring(0, 96, 260)]),
], "The sofa's cushions, as the painting shows them, and the key beneath."))
answers.append(template(8, "AnswerBase", "chairs", [
    one("screens/310.svg"),
    one("screens/410.svg", [sprite(x, -10, 160, 160, f"puzzles/chair_top_{c}.svg")
                             for x, c in zip((-345, -185, 185, 345), (1, 2, 3, 1))]),
    one("screens/440.svg", [ring(280, -95, 230)]),
], "The four chairs turned as in the little picture; the wall panel opens."))
answers.append(template(10, "Answer3", "dials", [
    one("screens/460.svg"),
    one("screens/453.svg", [sprite(x, -30, 200, 200, f"puzzles/dial_{c}.svg")
                             for x, c in zip((-330, -110, 110, 330), (4, 6, 2, 4))]),
    one("screens/451.svg", [ring(0, -40, 300)]),
], "The niche's dials set as the weather vanes point; the club dart."))
answers.append(template(13, "AnswerBase", "smallbox", [
    item_and("items/item14.svg", "screens/351.svg", [ring(0, -20, 300)]),
    one("screens/354.svg", wheels((-140, 0, 140), "705")),
    one("screens/352.svg", [ring(0, 12, 300)]),
], "The little box in the drawer, opened with the memo's code; the diamond dart."))
answers.append(template(15, "Answer15", "drawer", [
    one("screens/117.svg", [ring(0, 149, 380)]),
    one("screens/360.svg", wheels((-210, -70, 70, 210), "9724")),
    one("screens/361.svg", [ring(0, -15, 280)]),
], "The drawer under the ball board, opened with the darts' numbers; the first piece."))
CORNERS = {"LU": (-385.4, 355.4), "LD": (-385.4, -225.4), "RD": (385.4, -225.4), "RU": (385.4, 355.4)}
def corner_marks():
    order = ["LU", "LD", "RD", "RU", "LD", "RD"]
    marks, seen = [], {}
    for n, c in enumerate(order, start=1):
        x, y = CORNERS[c]
        k = seen.get(c, 0); seen[c] = k + 1
        dx = 150 if x < 0 else -150
        marks.append(marker(x + dx * (k + 1) * 0.78, y, str(n), 96))
    return marks
answers.append(template(17, "AnswerBase", "corners", [
    one("boards/book.svg"),
    one("screens/430.svg", [sprite(x, y, 152, 152, "puzzles/corner_pressed.svg") for x, y in CORNERS.values()]
        + corner_marks()),
    one("screens/421.svg", [ring(20, 10, 280)]),
], "The picture's corners pressed in the book's order; the second piece."))
SCREW = (43.0, -62.6)  # tile 10 and its screw, in the board's 1.3 scale
# The ball board's tiles as the screen first shows them (its template's layout).
def ball_board(with_pieces=False, with_screw=True):
    screen = json.load(open(f"{ROOT}/templates/screens/Screen340.json", encoding="utf-8"))
    board = next(c for c in screen["children"] if c.get("name") == "Board")
    bx, by = board["position"]
    k = board.get("scale", 1)
    out = []
    for tile in board["children"]:
        name = tile.get("name", "")
        if not name.startswith("Tile"):
            continue
        x, y = tile["position"][0] * k + bx, tile["position"][1] * k + by
        w, h = tile["size"][0] * k, tile["size"][1] * k
        art = next((c.get("sprite") for c in tile.get("components", []) if c["type"] == "Image"), None)
        if art:
            out.append(sprite(x, y, w, h, art))
        for part in tile.get("children", []):
            part_art = next((c.get("sprite") for c in part.get("components", []) if c["type"] == "Image"), None)
            if part["name"] == "Piece" and with_pieces:
                out.append(sprite(x, y, w, h, part_art))
            if part["name"] == "Screw" and with_screw:
                out.append(sprite(x + part["position"][0] * k, y + part["position"][1] * k,
                                  part["size"][0] * k, part["size"][1] * k, part_art))
    ball = next(c for c in board["children"] if c.get("name") == "BallStart")
    out.append(sprite(ball["position"][0] * k + bx, ball["position"][1] * k + by,
                      ball["size"][0] * k, ball["size"][1] * k, "puzzles/tama/ball.svg"))
    return out
answers.append(template(18, "AnswerBase", "screw", [
    one("screens/340.svg", ball_board() + [ring(SCREW[0], SCREW[1], 150)]),
    item_and("items/item00.svg", "screens/344.svg", [ring(0, 30, 240)]),
], "The ball board's screw, turned out with a coin."))
answers.append(template(19, "Answer19", "pieces", [
    one("screens/330.svg", [ring(0, 167, 480)]),
    one("screens/340.svg", ball_board(with_pieces=True) + [
                             marker(0.1 + 100, 250 + 60, "1", 80), marker(-135.6 - 100, -153.7 - 60, "2", 80)]),
], "Both pieces set into the gaps of the ball board."))
answers.append(template(21, "AnswerBase", "bigbox", [
    one("boards/note.svg"),
    one("screens/322.svg", wheels((-350, -210, -70, 70, 210, 350), "820563")),
    one("screens/323.svg", [ring(0, 90, 300)]),
], "The box in the compartment's cupboard, opened with the note's code; the third coin."))
def keypad():
    screen = json.load(open(f"{ROOT}/templates/screens/Screen374.json", encoding="utf-8"))
    out = []
    for key in screen["children"]:
        if not key.get("name", "").startswith("Key"):
            continue
        x, y = key["position"]
        out.append(sprite(x, y, *key["size"], "puzzles/keypad_key.svg"))
        out.append(digit(x - 2, y + 4, 110, 110, key["name"][3:], 66))
    return out
answers.append(template(26, "AnswerBase", "door", [
    two("screens/311.svg", [], "screens/382.svg", []),
    one("screens/374.svg", keypad() + [digit(x, 312, 84, 100, v, 76, "#9be0b0") for x, v in zip((-138, -46, 46, 138), "1522")]
        + [marker(-192, 210, "1", 64), marker(-52, 72, "2", 64),
           marker(-52, 210, "3", 64), marker(52, 210, "4", 64)]),
], "The door code from the clock and the door scope."))
answers.append(template(27, "AnswerBase", "ball", [
    one("screens/341.svg"),
    one("screens/342.svg", [ring(-170, -155, 220)]),
], "The ball board solved; the coin in the compartment it opens."))

board = {
    "name": "AnswerBoard", "comment": "The full solution of the hint being read; the answers follow the hint numbers of the board's table.",
    "size": [1000, 1200],
    "components": [{"type": "AnswerBoard", "m_AnswerObj": answers, "m_CloseImageObj": "CloseButton/CloseImage"}],
    "children": [
        {"name": "Blocker", "comment": "Dims the game and keeps taps from reaching it.", "size": [1200, 2600],
         "components": [{"type": "Image", "color": [20, 12, 8, 170]}]},
        {"name": "BG", "position": [0, 40], "size": [940, 1140],
         "components": [{"type": "Image", "sprite": "ui/board_panel.svg"}]},
        img("Bulb", (-370, 545), (90, 90), "ui/icon_hint.svg"),
        {"name": "Title", "position": [0, 545], "size": [560, 90],
         "components": [{"type": "Text", "fontSize": 52, "bold": True, "color": "#e6c36a"},
                        {"type": "PackageText", "key": "answer.title"}]},
        {"name": "CloseButton", "position": [380, 545], "size": [140, 140],
         "components": [{"type": "Image", "color": [255, 255, 255, 0]},
                        {"type": "Button", "onClick": "AnswerBoard.OnCloseButton"}],
         "children": [img("CloseImage", (0, 0), (110, 110), "ui/close_button.svg")]},
    ]}
board["children"][4]["children"][0]["components"][0]["raycastTarget"] = True
with open(f"{ROOT}/templates/answers/AnswerBoard.json", "w", encoding="utf-8") as f:
    f.write(json.dumps(board, ensure_ascii=False, indent=1) + "\n")

print("wrote", len(answers), "answers and the board")
