#!/usr/bin/python3
"""Draws the program's pictures into resources/.

Run from the repository root with Debian's Python and python3-pil:

    /usr/bin/python3 tools/make_pictures.py

It rewrites resources/icon/tarvosk-{16,32,48,64,128,256}.png, resources/sample.jpg,
resources/figure.gif and resources/globe-{16,32}.png. Every random choice comes from
fixed seeds, so running it again gives the same pictures. The generated files are
committed; run this only after changing the drawing.
"""

import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources")

DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
NIMBUS_BOLD = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf"


# ---------------------------------------------------------------------------
# Program icon: a culture border on a 16 x 16 cell grid, drawn per size so the
# steps stay whole pixels.

ICON_SIZES = (16, 32, 48, 64, 128, 256)
ICON_FIELD = (255, 247, 178)
ICON_OWN = (22, 34, 128)
ICON_MAGENTA = (214, 28, 190)
ICON_GREEN = (24, 150, 40)
ICON_CYAN = (0, 186, 214)


def own_region(x, y):
    # A plus whose shoulders are filled in stair steps: arms three cells wide.
    dx, dy = abs(x - 7), abs(y - 8)
    if dx > 6 or dy > 6:
        return False
    return dx <= 1 or dy <= 1 or dx + dy <= 5


def magenta_region(x, y):
    return x + y <= 3


def green_region(x, y):
    return (y <= 0 and x >= 10) or (y <= 1 and x >= 13)


def cyan_region(x, y):
    return (x >= 15 and 5 <= y <= 13) or (x >= 14 and 9 <= y <= 11)


def draw_border(px, size, cell, line, region, colour):
    """Paints the inner edge of a region of cells, line pixels thick."""
    cells = size // cell
    for cy in range(-1, cells + 1):
        for cx in range(-1, cells + 1):
            if not region(cx, cy):
                continue
            x0, y0 = cx * cell, cy * cell
            rects = []
            if not region(cx - 1, cy):
                rects.append((x0, y0, line, cell))
            if not region(cx + 1, cy):
                rects.append((x0 + cell - line, y0, line, cell))
            if not region(cx, cy - 1):
                rects.append((x0, y0, cell, line))
            if not region(cx, cy + 1):
                rects.append((x0, y0 + cell - line, cell, line))
            # Inner corners of a staircase need their own square to stay joined.
            for sx in (-1, 1):
                for sy in (-1, 1):
                    if region(cx + sx, cy) and region(cx, cy + sy) and not region(cx + sx, cy + sy):
                        rects.append((x0 if sx < 0 else x0 + cell - line,
                                      y0 if sy < 0 else y0 + cell - line, line, line))
            for rx, ry, rw, rh in rects:
                for yy in range(ry, ry + rh):
                    for xx in range(rx, rx + rw):
                        if 0 <= xx < size and 0 <= yy < size:
                            px[xx, yy] = colour


def make_icon(size):
    cell = size // 16
    line = max(1, int(cell / 2 + 0.5))
    img = Image.new("RGB", (size, size), ICON_FIELD)
    px = img.load()
    draw_border(px, size, cell, line, magenta_region, ICON_MAGENTA)
    draw_border(px, size, cell, line, green_region, ICON_GREEN)
    draw_border(px, size, cell, line, cyan_region, ICON_CYAN)
    draw_border(px, size, cell, line, own_region, ICON_OWN)
    # A 256-colour palette image; none of its entries is transparent.
    return img.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


# ---------------------------------------------------------------------------
# Globe: an orthographic view centred on the Americas.

NORTH_AMERICA = [
    (-168, 66), (-162, 70), (-150, 71), (-140, 70), (-125, 70), (-110, 68), (-95, 68),
    (-88, 68), (-86, 66), (-94, 61), (-93, 58), (-88, 56), (-82, 55), (-79, 57),
    (-78, 62), (-72, 62), (-65, 60), (-60, 55), (-56, 52), (-53, 47), (-60, 46),
    (-65, 45), (-70, 42), (-74, 40), (-76, 37), (-76, 35), (-81, 31), (-80, 26),
    (-81, 25), (-82, 28), (-84, 30), (-89, 30), (-94, 29.5), (-97, 27), (-97, 22),
    (-95, 19), (-91, 19), (-90, 21), (-87, 21.5), (-88, 16), (-84, 15.5), (-83, 11),
    (-79, 9.5), (-77, 8.5),
    # South America, joined at the isthmus.
    (-75, 11), (-71, 12), (-64, 10.5), (-60, 8.5), (-52, 5), (-50, 1), (-44, -2),
    (-35, -5), (-35, -9), (-39, -14), (-41, -22), (-48, -26), (-53, -34), (-58, -38),
    (-62, -40), (-65, -45), (-68, -50), (-69, -55), (-72, -54), (-75, -50), (-73, -42),
    (-72, -30), (-71, -18), (-76, -14), (-81, -6), (-80, -2), (-80, 1), (-77, 4),
    (-78, 7), (-80, 8), (-83, 8.5), (-86, 11), (-88, 13), (-92, 14.5), (-96, 16),
    (-105, 20), (-109, 25), (-114, 31), (-110, 23), (-115, 28), (-117, 32.5),
    (-120, 34.5), (-124, 40), (-124, 46), (-124, 49), (-130, 54), (-135, 58),
    (-140, 60), (-147, 61), (-152, 59), (-157, 57), (-162, 55), (-158, 58),
    (-162, 60), (-165, 62),
]
GREENLAND = [
    (-73, 78), (-60, 82), (-30, 83), (-20, 80), (-20, 70), (-32, 68), (-43, 60),
    (-50, 64), (-54, 68), (-58, 75), (-68, 77),
]
CUBA = [(-85, 22), (-80, 23.2), (-74, 20.2), (-77, 19.8), (-83, 21.6)]


def land_mask():
    """An equirectangular land mask, two pixels to a degree."""
    mask = Image.new("L", (720, 360), 0)
    d = ImageDraw.Draw(mask)
    for poly in (NORTH_AMERICA, GREENLAND, CUBA):
        d.polygon([((lon + 180) * 2, (90 - lat) * 2) for lon, lat in poly], fill=255)
    return mask


def make_globe(size):
    ss = 16
    big = size * ss
    lon0, lat0 = math.radians(-78), math.radians(12)
    mask = land_mask().load()
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    px = img.load()
    r = big / 2 - 0.5
    for y in range(big):
        for x in range(big):
            u = (x + 0.5 - big / 2) / r
            v = (big / 2 - y - 0.5) / r
            rho = math.hypot(u, v)
            if rho > 1:
                continue
            c = math.asin(min(1.0, rho))
            if rho == 0:
                lat, lon = lat0, lon0
            else:
                lat = math.asin(math.cos(c) * math.sin(lat0) + v * math.sin(c) * math.cos(lat0) / rho)
                lon = lon0 + math.atan2(u * math.sin(c),
                                        rho * math.cos(c) * math.cos(lat0) - v * math.sin(c) * math.sin(lat0))
            mx = int(((math.degrees(lon) + 180) % 360) * 2)
            my = min(359, max(0, int((90 - math.degrees(lat)) * 2)))
            land = mask[mx % 720, my] > 127
            # Light from the upper left, so the ball looks round.
            nz = math.sqrt(max(0.0, 1 - rho * rho))
            light = max(0.0, -0.45 * u + 0.45 * v + 0.77 * nz)
            k = 0.62 + 0.5 * light
            if land:
                base = (40, 160, 50) if abs(math.degrees(lat)) < 62 else (225, 235, 235)
            else:
                base = (30, 90, 210)
            if rho > 0.94:
                k *= 0.75
            px[x, y] = tuple(min(255, int(ch * k)) for ch in base) + (255,)
    small = img.resize((size, size), Image.Resampling.BOX)
    # Hard edge: the icon has only transparent or opaque pixels.
    # Outside the circle gets an ocean colour, so it takes no palette entry of its own.
    rgb = Image.new("RGB", (size, size), (30, 90, 210))
    alpha = small.getchannel("A").point(lambda a: 255 if a >= 110 else 0)
    rgb.paste(small.convert("RGB"), (0, 0), alpha)
    pal = rgb.quantize(colors=15, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    out = pal.copy()
    opx, apx = out.load(), alpha.load()
    for y in range(size):
        for x in range(size):
            if apx[x, y] == 0:
                opx[x, y] = 15
    palette = pal.getpalette()[:45] + [255, 255, 255]
    out.putpalette(palette + [0] * (48 - len(palette)))
    out.info["transparency"] = 15
    return out


# ---------------------------------------------------------------------------
# Banner figure: a ball-shaped fighter drawing two swords, eleven frames.

FIG = 45
FIG_SS = 8
NAVY = (24, 36, 120)
NAVY_LIGHT = (52, 70, 170)
BAND = (250, 212, 30)
HILT = (128, 14, 20)
GUARD = (40, 36, 34)
BLADE = (200, 206, 214)
BLADE_EDGE = (120, 126, 140)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
BODY_C = (22.5, 25.0)
BODY_R = 11.5


def _s(p):
    return (p[0] * FIG_SS, p[1] * FIG_SS)


def _line(d, a, b, colour, width):
    d.line([_s(a), _s(b)], fill=colour, width=max(1, int(width * FIG_SS)))
    for p in (a, b):
        rr = width * FIG_SS / 2
        x, y = _s(p)
        d.ellipse([x - rr, y - rr, x + rr, y + rr], fill=colour)


def _disc(d, c, r, colour):
    x, y = _s(c)
    d.ellipse([x - r * FIG_SS, y - r * FIG_SS, x + r * FIG_SS, y + r * FIG_SS], fill=colour)


def _sword(d, guard, angle, blade_len):
    """A sword whose blade leaves the guard at angle (degrees, screen coords)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    tip = (guard[0] + ux * blade_len, guard[1] + uy * blade_len)
    pommel = (guard[0] - ux * 5.0, guard[1] - uy * 5.0)
    if blade_len > 0:
        _line(d, guard, tip, BLADE_EDGE, 2.2)
        _line(d, guard, (guard[0] + ux * (blade_len - 0.6), guard[1] + uy * (blade_len - 0.6)), BLADE, 1.1)
    _line(d, guard, pommel, HILT, 2.7)
    g1 = (guard[0] - uy * 2.2, guard[1] + ux * 2.2)
    g2 = (guard[0] + uy * 2.2, guard[1] - ux * 2.2)
    _line(d, g1, g2, GUARD, 1.3)


def _mirror(p):
    return (FIG - p[0], p[1])


def _mirror_angle(a):
    return 180 - a


# Per frame: left hand, left sword (guard, blade angle, visible blade length,
# in front of the body?). The right side mirrors the left.
FIGURE_FRAMES = [
    ((7.0, 32.5), ((14.0, 12.5), 55, 0, False)),    # sheathed, hands down
    ((5.5, 27.0), ((14.0, 12.5), 55, 0, False)),    # hands come up
    ((6.5, 20.0), ((14.0, 12.5), 55, 0, False)),
    ((10.5, 11.0), ((14.0, 12.5), 55, 0, False)),   # hands on the hilts
    ((9.0, 8.0), ((12.2, 9.9), 55, 3.0, False)),    # the blades slide out
    ((7.5, 5.0), ((10.6, 7.3), 55, 6.5, False)),
    ((6.0, 3.0), ((8.6, 5.2), 40, 10.0, False)),
    ((5.5, 12.0), ((5.9, 11.2), -75, 11.0, True)),   # free, swung forward
    ((5.0, 18.0), ((5.1, 17.0), -95, 12.0, True)),
    ((5.5, 24.0), ((5.4, 23.0), -105, 12.5, True)),  # held out
    ((5.5, 24.5), ((5.4, 23.5), -100, 12.5, True)),
]


def make_figure_frame(pose):
    hand, (guard, angle, blade, front) = pose
    big = FIG * FIG_SS
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    shoulder = (12.5, 24.5)
    if not front:
        # Sheathed behind the back: drawn first so the body hides the blade.
        _sword(d, guard, angle, blade + 14)
        _sword(d, _mirror(guard), _mirror_angle(angle), blade + 14)
    # Legs and feet.
    for side in (0, 1):
        top = (19.0, 34.0) if side == 0 else (26.0, 34.0)
        foot = (17.5, 40.5) if side == 0 else (27.5, 40.5)
        _line(d, top, foot, BLACK, 1.6)
        fx, fy = _s(foot)
        dx = -1 if side == 0 else 1
        d.ellipse([fx - 2.6 * FIG_SS + dx * FIG_SS, fy - 1.2 * FIG_SS,
                   fx + 2.6 * FIG_SS + dx * FIG_SS, fy + 1.6 * FIG_SS], fill=WHITE, outline=BLACK,
                  width=FIG_SS // 2)
    # Body, with a little shading so it reads as a ball.
    _disc(d, BODY_C, BODY_R + 0.5, BLACK)
    _disc(d, BODY_C, BODY_R, NAVY)
    _disc(d, (BODY_C[0] - 3.5, BODY_C[1] + 1.5), 5.5, NAVY_LIGHT)
    _disc(d, (BODY_C[0] - 2.0, BODY_C[1] + 1.0), 6.5, NAVY)
    # The yellow band across the top of the head, clipped to the ball.
    band = Image.new("L", (big, big), 0)
    bd = ImageDraw.Draw(band)
    bd.rectangle([0, 16.2 * FIG_SS, big, 21.3 * FIG_SS], fill=255)
    ball = Image.new("L", (big, big), 0)
    ImageDraw.Draw(ball).ellipse([(BODY_C[0] - BODY_R) * FIG_SS, (BODY_C[1] - BODY_R) * FIG_SS,
                                  (BODY_C[0] + BODY_R) * FIG_SS, (BODY_C[1] + BODY_R) * FIG_SS], fill=255)
    band = Image.composite(band, Image.new("L", (big, big), 0), ball)
    img.paste(Image.new("RGBA", (big, big), BAND + (255,)), (0, 0), band)
    # Eye slits, slanted a little for a stern look.
    # Eye slits on whole pixels, each row shifted one pixel for a stern slant.
    for x0, y0 in ((16, 18), (17, 19), (25, 18), (24, 19)):
        d.rectangle([x0 * FIG_SS, y0 * FIG_SS, (x0 + 4) * FIG_SS - 1, (y0 + 1) * FIG_SS - 1], fill=BLACK)
    if front:
        _sword(d, guard, angle, blade)
        _sword(d, _mirror(guard), _mirror_angle(angle), blade)
    # Arms and hands.
    for side in (0, 1):
        s = shoulder if side == 0 else _mirror(shoulder)
        h = hand if side == 0 else _mirror(hand)
        _line(d, s, h, BLACK, 1.2)
        _disc(d, h, 2.5, BLACK)
        _disc(d, h, 1.9, WHITE)
    return img.resize((FIG, FIG), Image.Resampling.BOX)


def make_figure_frames():
    frames = [make_figure_frame(s) for s in FIGURE_FRAMES]
    # One shared palette: index 0 is the transparent colour.
    strip = Image.new("RGB", (FIG, FIG * len(frames)), (0, 0, 0))
    masks = []
    for n, f in enumerate(frames):
        m = f.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
        masks.append(m)
        strip.paste(f.convert("RGB"), (0, FIG * n), m)
    pal_img = strip.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    used = pal_img.getpalette()[:255 * 3]
    palette = [236, 233, 216] + used
    palette += [0] * (768 - len(palette))
    out = []
    for n, m in enumerate(masks):
        part = pal_img.crop((0, FIG * n, FIG, FIG * (n + 1)))
        p = Image.new("P", (FIG, FIG), 0)
        p.putpalette(palette)
        src, dst, mp = part.load(), p.load(), m.load()
        for y in range(FIG):
            for x in range(FIG):
                dst[x, y] = src[x, y] + 1 if mp[x, y] else 0
        out.append(p)
    return out


def save_figure(path):
    frames = make_figure_frames()
    frames[0].save(path, save_all=True, append_images=frames[1:], loop=0,
                   duration=[160] * 3 + [110] * 6 + [160, 900], disposal=2,
                   transparency=0, optimize=False)


# ---------------------------------------------------------------------------
# Sample picture: part of an isometric map, with the tile counts from a
# captured city to both capitals marked on it. Drawn at twice the size and
# reduced, which smooths the edges.

SW_, SH_ = 747, 319
SK = 2
TILE_W, TILE_H = 48, 24
# The captured city's tile is (0, 0); i counts tiles towards the south-east,
# j towards the north-east.
MAP_ORIGIN = (204, 62)
CAPTURED = (0, 0)
AI_CAPITAL = (-3, -4)      # 4 tiles south-west, then 3 north-west
PLAYER_CAPITAL = (19, 2)   # 2 tiles north-east, then 19 south-east

PLAYER_COLOUR = (40, 110, 200)
AI_COLOUR = (150, 40, 150)

CITIES = [
    # tile, name, owner colour, size, capital
    ((0, 0), "Kiev", PLAYER_COLOUR, 6, False),
    ((-3, -4), "Moscow", AI_COLOUR, 14, True),
    ((19, 2), "Thebes", PLAYER_COLOUR, 16, True),
    ((-2, 1), "Tver", AI_COLOUR, 5, False),
    ((3, -9), "Tula", AI_COLOUR, 4, False),
    ((10, 6), "Sparta", PLAYER_COLOUR, 9, False),
    ((12, -3), "Corinth", PLAYER_COLOUR, 7, False),
    ((15, 5), "Argos", PLAYER_COLOUR, 8, False),
]

ROADS = [
    [(0, 0), (0, -1), (-1, -2), (-2, -3), (-3, -4)],
    [(-2, 1), (-3, 0), (-3, -1), (-3, -2), (-3, -3), (-3, -4)],
    [(0, 0), (1, -1), (2, -3), (2, -5), (3, -7), (3, -9)],
    [(0, 0), (1, 0), (2, 0), (3, 1), (5, 1), (7, 2), (9, 3), (10, 5), (10, 6)],
    [(10, 6), (12, 6), (14, 5), (15, 5)],
    [(15, 5), (16, 4), (17, 3), (18, 3), (19, 2)],
    [(7, 2), (8, 1), (9, 0), (10, -1), (11, -2), (12, -3)],
    [(12, -3), (14, -2), (16, -1), (17, 0), (18, 1), (19, 2)],
]


def tile_centre(i, j):
    return (MAP_ORIGIN[0] + (TILE_W // 2) * (i + j), MAP_ORIGIN[1] + (TILE_H // 2) * (i - j))


def _hash01(i, j, seed):
    h = (i * 374761393 + j * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


def _noise(x, y, seed):
    """Smooth value noise, about one feature per unit."""
    x0, y0 = math.floor(x), math.floor(y)
    fx, fy = x - x0, y - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a = _hash01(x0, y0, seed) * (1 - fx) + _hash01(x0 + 1, y0, seed) * fx
    b = _hash01(x0, y0 + 1, seed) * (1 - fx) + _hash01(x0 + 1, y0 + 1, seed) * fx
    return a * (1 - fy) + b * fy


def _path_tiles():
    tiles = set()
    for k in range(0, 5):
        tiles.add((0, -k))
    for k in range(0, 4):
        tiles.add((-k, -4))
    for k in range(0, 3):
        tiles.add((0, k))
    for k in range(0, 20):
        tiles.add((k, 2))
    return tiles


def terrain_of(i, j):
    x, y = tile_centre(i, j)
    keep_land = {c[0] for c in CITIES} | _path_tiles()
    near_city = any(abs(i - c[0][0]) <= 1 and abs(j - c[0][1]) <= 1 for c in CITIES)
    wet = _noise(i / 3.1, j / 3.1, 7) * 0.6
    # Seas in the lower corners and a bay at the top middle.
    sea = max(0.0, min(1.0, (y - 215) / 50.0) + min(1.0, (200 - x) / 80.0) - 0.6)
    sea = max(sea, min(1.0, (80 - y) / 40.0) + min(1.0, (90 - abs(x - 430)) / 50.0) - 0.7)
    sea = max(sea, min(1.0, (y - 262) / 30.0) + min(1.0, (x - 560) / 60.0) - 1.3)
    if sea + wet > 0.75 and (i, j) not in keep_land and not near_city:
        return "water"
    n = _noise(i / 2.3 + 11, j / 2.3 + 5, 3)
    m = _noise(i / 1.7 + 2, j / 1.7 + 9, 5)
    if (i, j) in keep_land and n > 0.8:
        n = 0.5
    if n < 0.30:
        return "grassland"
    if n < 0.50:
        return "plains" if m < 0.6 else "grassland"
    if n < 0.66:
        return "forest"
    if n < 0.80:
        return "hills"
    return "mountains" if m > 0.45 and not near_city else "hills"


TERRAIN_BASE = {
    "grassland": (92, 142, 50),
    "plains": (164, 156, 78),
    "forest": (74, 122, 44),
    "hills": (132, 132, 70),
    "mountains": (128, 122, 96),
    "water": (34, 72, 142),
    "coast": (56, 118, 170),
}


def _jitter(c, rnd, amount):
    return tuple(max(0, min(255, ch + rnd.randint(-amount, amount))) for ch in c)


def _shade(c, f):
    return tuple(max(0, min(255, int(ch * f))) for ch in c)


def _diamond(x, y, grow=0.0):
    hw, hh = TILE_W / 2 + grow, TILE_H / 2 + grow / 2
    return [((x) * SK, (y - hh) * SK), ((x + hw) * SK, y * SK), (x * SK, (y + hh) * SK), ((x - hw) * SK, y * SK)]


def _inside(dx, dy, f=1.0):
    return abs(dx) / (TILE_W / 2) + abs(dy) / (TILE_H / 2) <= f


def _tiles_on_screen():
    tiles = []
    for i in range(-16, 34):
        for j in range(-20, 20):
            x, y = tile_centre(i, j)
            if -TILE_W < x < SW_ + TILE_W and -TILE_H < y < SH_ + TILE_H:
                tiles.append((i, j))
    tiles.sort(key=lambda t: (tile_centre(*t)[1], tile_centre(*t)[0]))
    return tiles


def draw_ground(img, terrain):
    d = ImageDraw.Draw(img)
    for (i, j), kind in terrain.items():
        rnd = random.Random(i * 1000 + j)
        x, y = tile_centre(i, j)
        base = TERRAIN_BASE["forest" if kind == "forest" else kind]
        if kind == "mountains":
            base = TERRAIN_BASE["hills"]
        d.polygon(_diamond(x, y, 0.8), fill=_jitter(base, rnd, 6))
        # Texture: speckles, and grass strokes or furrows by terrain.
        for _ in range(60):
            dx, dy = rnd.uniform(-24, 24), rnd.uniform(-12, 12)
            if not _inside(dx, dy, 0.98):
                continue
            px_, py_ = (x + dx) * SK, (y + dy) * SK
            if kind in ("water", "coast"):
                c = _shade(base, rnd.choice((1.18, 1.3, 0.88)))
                d.arc([px_ - 4, py_ - 2, px_ + 4, py_ + 3], 200, 340, fill=c, width=1)
            elif kind == "plains":
                c = _shade(base, rnd.choice((0.86, 1.12, 1.2)))
                d.line([px_ - 3, py_, px_ + 3, py_ - 1], fill=c, width=1)
            else:
                c = _shade(base, rnd.choice((0.8, 0.9, 1.12, 1.2)))
                d.line([px_, py_, px_ + rnd.choice((-1, 1)), py_ - 3], fill=c, width=1)


def draw_coastlines(img, terrain):
    d = ImageDraw.Draw(img)
    sand = (214, 198, 140)
    for (i, j), kind in terrain.items():
        if kind in ("water", "coast"):
            continue
        x, y = tile_centre(i, j)
        top, right, bottom, left = ((x, y - 12), (x + 24, y), (x, y + 12), (x - 24, y))
        edges = {(1, 0): (right, bottom), (-1, 0): (left, top), (0, 1): (top, right), (0, -1): (bottom, left)}
        for (di, dj), (a, b) in edges.items():
            if terrain.get((i + di, j + dj)) in ("water", "coast"):
                d.line([(a[0] * SK, a[1] * SK), (b[0] * SK, b[1] * SK)], fill=sand, width=3 * SK)


def draw_grid(img, tiles):
    grid = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(grid)
    for i, j in tiles:
        x, y = tile_centre(i, j)
        pts = _diamond(x, y)
        d.line(pts + [pts[0]], fill=(20, 30, 10, 38), width=1)
    img.alpha_composite(grid)


def draw_tree(d, x, y, rnd):
    h = rnd.uniform(6.5, 9.0)
    w = h * 0.55
    dark = _jitter((30, 78, 28), rnd, 8)
    d.line([(x * SK, y * SK), (x * SK, (y - 2) * SK)], fill=(80, 56, 30), width=SK)
    d.polygon([((x - w) * SK, (y - 1.5) * SK), ((x + w) * SK, (y - 1.5) * SK), (x * SK, (y - h) * SK)], fill=dark)
    d.polygon([((x - w * 0.9) * SK, (y - 1.6) * SK), (x * SK, (y - 1.6) * SK), (x * SK, (y - h) * SK)],
              fill=_shade(dark, 1.35))


def draw_hill(d, x, y, rnd, w):
    h = w * 0.8
    base = _jitter((128, 124, 62), rnd, 6)
    box = [(x - w) * SK, (y - h) * SK, (x + w) * SK, (y + h * 0.35) * SK]
    d.chord(box, 180, 360, fill=_shade(base, 0.78))
    # Lit from the upper left.
    d.chord([(x - w) * SK, (y - h) * SK, (x + w * 0.5) * SK, (y + h * 0.2) * SK], 180, 300,
            fill=_shade(base, 1.2))


def draw_mountain(d, x, y, rnd):
    h = rnd.uniform(12, 15)
    w = h * 0.8
    rock, shadow, snow = (146, 138, 126), (96, 90, 84), (244, 244, 248)
    d.polygon([((x - w) * SK, y * SK), ((x + w) * SK, y * SK), (x * SK, (y - h) * SK)], fill=rock)
    d.polygon([(x * SK, (y - h) * SK), ((x + w) * SK, y * SK), ((x + w * 0.2) * SK, y * SK)], fill=shadow)
    d.polygon([((x - w * 0.3) * SK, (y - h * 0.7) * SK), ((x + w * 0.3) * SK, (y - h * 0.7) * SK),
               (x * SK, (y - h) * SK)], fill=snow)


def draw_features(img, terrain, tiles):
    d = ImageDraw.Draw(img)
    city_tiles = {c[0] for c in CITIES}
    for t in tiles:
        kind = terrain[t]
        if t in city_tiles:
            continue
        rnd = random.Random(t[0] * 7919 + t[1] * 104729)
        x, y = tile_centre(*t)
        if kind == "forest":
            spots = []
            for _ in range(40):
                dx, dy = rnd.uniform(-19, 19), rnd.uniform(-8, 10)
                if _inside(dx, dy, 0.78) and all(abs(dx - a) > 4.5 or abs(dy - b) > 3 for a, b in spots):
                    spots.append((dx, dy))
            for dx, dy in sorted(spots, key=lambda s: s[1]):
                draw_tree(d, x + dx, y + dy, rnd)
        elif kind == "hills":
            for dx, dy, w in sorted([(-8, 0, 8), (7, 1, 9), (-1, 6, 7)], key=lambda s: s[1]):
                draw_hill(d, x + dx + rnd.uniform(-2, 2), y + dy, rnd, w)
        elif kind == "mountains":
            draw_mountain(d, x - 5, y + 3, rnd)
            draw_mountain(d, x + 7, y + 5, rnd)


def draw_roads(img):
    d = ImageDraw.Draw(img)
    for road in ROADS:
        pts = [tuple(v * SK for v in tile_centre(*t)) for t in road]
        d.line(pts, fill=(92, 66, 38), width=int(3.2 * SK), joint="curve")
        d.line(pts, fill=(168, 128, 78), width=int(1.8 * SK), joint="curve")


def draw_house(d, x, y, rnd, big=False):
    w = rnd.uniform(3.5, 5.0) * (1.4 if big else 1)
    h = rnd.uniform(3.5, 5.0) * (1.3 if big else 1)
    wall = _jitter((222, 210, 180), rnd, 12)
    roof = rnd.choice(((170, 60, 40), (150, 80, 50), (120, 110, 100), (180, 90, 50)))
    # Front and side walls, then a pitched roof.
    d.rectangle([(x - w) * SK, (y - h) * SK, x * SK, y * SK], fill=wall)
    d.polygon([(x * SK, (y - h) * SK), ((x + w * 0.7) * SK, (y - h - w * 0.35) * SK),
               ((x + w * 0.7) * SK, (y - w * 0.35) * SK), (x * SK, y * SK)], fill=_shade(wall, 0.72))
    d.polygon([((x - w - 0.5) * SK, (y - h) * SK), ((x - w * 0.5) * SK, (y - h - w * 0.8) * SK),
               ((x + w * 0.2) * SK, (y - h - w * 1.1) * SK), ((x + w * 0.7) * SK, (y - h - w * 0.35) * SK),
               (x * SK, (y - h) * SK)], fill=roof)
    d.rectangle([(x - w * 0.6) * SK, (y - h * 0.55) * SK, (x - w * 0.35) * SK, y * SK], fill=(70, 50, 40))


def draw_city(img, tile, capital, size):
    d = ImageDraw.Draw(img)
    x, y = tile_centre(*tile)
    rnd = random.Random(tile[0] * 31 + tile[1] * 17 + 5)
    d.polygon(_diamond(x, y, -5), fill=(150, 136, 104))
    spots = []
    count = 7 + size // 2
    for _ in range(300):
        if len(spots) >= count:
            break
        dx, dy = rnd.uniform(-17, 17), rnd.uniform(-7, 9)
        if _inside(dx, dy, 0.82) and all(abs(dx - a) > 5.5 or abs(dy - b) > 3.2 for a, b in spots):
            spots.append((dx, dy))
    if capital:
        spots.append((1, -1, "palace"))
    for s in sorted(spots, key=lambda s: s[1]):
        if len(s) == 3:
            # Palace: a larger hall with a dome.
            px_, py_ = x + s[0], y + s[1]
            d.rectangle([(px_ - 7) * SK, (py_ - 7) * SK, (px_ + 7) * SK, py_ * SK], fill=(236, 228, 206))
            d.rectangle([(px_ - 7) * SK, (py_ - 8.5) * SK, (px_ + 7) * SK, (py_ - 7) * SK], fill=(120, 100, 70))
            d.pieslice([(px_ - 4) * SK, (py_ - 13) * SK, (px_ + 4) * SK, (py_ - 5) * SK], 180, 360,
                       fill=(214, 176, 60))
            for k in range(-5, 6, 3):
                d.line([((px_ + k) * SK, (py_ - 6) * SK), ((px_ + k) * SK, py_ * SK)], fill=(170, 160, 140),
                       width=SK)
        else:
            draw_house(d, x + s[0], y + s[1], rnd)


def draw_unit(img, x, y, colour, kind="spear"):
    d = ImageDraw.Draw(img)
    s = SK
    d.ellipse([(x - 5) * s, (y - 1.5) * s, (x + 5) * s, (y + 1.5) * s], fill=(30, 40, 20))
    if kind == "boat":
        d.polygon([((x - 9) * s, (y - 3) * s), ((x + 9) * s, (y - 3) * s), ((x + 6) * s, (y + 1) * s),
                   ((x - 6) * s, (y + 1) * s)], fill=(110, 72, 40))
        d.line([(x * s, (y - 3) * s), (x * s, (y - 16) * s)], fill=(70, 50, 30), width=s)
        d.polygon([((x + 0.5) * s, (y - 15) * s), ((x + 7) * s, (y - 5) * s), ((x + 0.5) * s, (y - 5) * s)],
                  fill=(240, 236, 220))
        d.rectangle([(x - 1) * s, (y - 17) * s, (x + 3) * s, (y - 15) * s], fill=colour)
        return
    # Legs, tunic in the owner's colour, head, spear and shield.
    d.line([((x - 1.5) * s, y * s), ((x - 1.5) * s, (y - 4) * s)], fill=(60, 40, 30), width=s)
    d.line([((x + 1.5) * s, y * s), ((x + 1.5) * s, (y - 4) * s)], fill=(60, 40, 30), width=s)
    d.rectangle([(x - 3) * s, (y - 10) * s, (x + 3) * s, (y - 4) * s], fill=colour)
    d.ellipse([(x - 2) * s, (y - 14) * s, (x + 2) * s, (y - 10) * s], fill=(226, 184, 140))
    if kind == "spear":
        d.line([((x + 4.5) * s, (y + 1) * s), ((x + 4.5) * s, (y - 18) * s)], fill=(90, 70, 40), width=s)
        d.polygon([((x + 3.5) * s, (y - 17) * s), ((x + 5.5) * s, (y - 17) * s), ((x + 4.5) * s, (y - 20) * s)],
                  fill=(200, 200, 210))
        d.ellipse([(x - 6) * s, (y - 10) * s, (x - 1) * s, (y - 4) * s], fill=_shade(colour, 0.7),
                  outline=(230, 210, 120), width=s)
    else:
        # Horseman.
        d.ellipse([(x - 7) * s, (y - 7) * s, (x + 6) * s, (y - 2) * s], fill=(120, 80, 50))
        d.line([((x + 5) * s, (y - 5) * s), ((x + 8) * s, (y - 10) * s)], fill=(120, 80, 50), width=2 * s)
        d.rectangle([(x - 2.5) * s, (y - 12) * s, (x + 2.5) * s, (y - 6) * s], fill=colour)
        d.ellipse([(x - 2) * s, (y - 16) * s, (x + 2) * s, (y - 12) * s], fill=(226, 184, 140))


def _font(path, px):
    return ImageFont.truetype(path, int(px * SK))


# Where a banner sits when the usual place below the city would hide a mark.
BANNER_PLACE = {"Kiev": "right", "Moscow": "above"}


def draw_banner(img, tile, name, colour, size, capital):
    d = ImageDraw.Draw(img)
    x, y = tile_centre(*tile)
    f = _font(NIMBUS_BOLD, 10.5 if capital else 9.5)
    fs = _font(NIMBUS_BOLD, 9)
    tw = d.textlength(name, font=f) / SK
    sw = 10
    total = sw + tw + 8
    hgt = 13 if capital else 12
    x0, y0 = x - total / 2, y + 8
    place = BANNER_PLACE.get(name)
    if place == "right":
        x0, y0 = x + 3, y + 6
    elif place == "above":
        x0, y0 = max(2, x - total / 2), y - 17 - hgt
    d.rectangle([(x0 + 1) * SK, (y0 + 1) * SK, (x0 + total + 1) * SK, (y0 + hgt + 1) * SK], fill=(0, 0, 0))
    d.rectangle([x0 * SK, y0 * SK, (x0 + total) * SK, (y0 + hgt) * SK], fill=colour,
                outline=_shade(colour, 0.45), width=SK)
    d.rectangle([(x0 + 1) * SK, (y0 + 1) * SK, (x0 + sw) * SK, (y0 + hgt - 1) * SK], fill=_shade(colour, 0.5))
    d.text(((x0 + sw / 2 + 0.5) * SK, (y0 + hgt / 2 + 0.5) * SK), str(size), font=fs, fill=(255, 255, 255),
           anchor="mm")
    if capital:
        # A star marks a capital.
        cx, cy, r = x0 + total - 1, y0, 4.2
        pts = []
        for k in range(10):
            a = math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            pts.append(((cx + rr * math.cos(a)) * SK, (cy - rr * math.sin(a)) * SK))
        d.polygon(pts, fill=(255, 220, 40), outline=(90, 60, 0))
    d.text(((x0 + sw + 4) * SK, (y0 + hgt / 2 + 0.5) * SK), name, font=f, fill=(255, 255, 255), anchor="lm")


def _arrow_polys(a, b, shaft, head_len, head_w, grow=0.0):
    ax, ay = a
    bx, by = b
    ln = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / ln, (by - ay) / ln
    nx, ny = -uy, ux
    sh, hw, hl = shaft / 2 + grow, head_w / 2 + grow, head_len + grow
    tip_a = (ax - ux * grow * 1.8, ay - uy * grow * 1.8)
    tip_b = (bx + ux * grow * 1.8, by + uy * grow * 1.8)
    pa = (ax + ux * hl, ay + uy * hl)
    pb = (bx - ux * hl, by - uy * hl)
    return [tip_a, (pa[0] + nx * hw, pa[1] + ny * hw), (pa[0] + nx * sh, pa[1] + ny * sh),
            (pb[0] + nx * sh, pb[1] + ny * sh), (pb[0] + nx * hw, pb[1] + ny * hw), tip_b,
            (pb[0] - nx * hw, pb[1] - ny * hw), (pb[0] - nx * sh, pb[1] - ny * sh),
            (pa[0] - nx * sh, pa[1] - ny * sh), (pa[0] - nx * hw, pa[1] - ny * hw)]


def draw_double_arrow(img, a, b):
    d = ImageDraw.Draw(img)
    outer = _arrow_polys(a, b, 6, 16, 17, grow=1.3)
    inner = _arrow_polys(a, b, 6, 16, 17)
    d.polygon([(x * SK, y * SK) for x, y in outer], fill=(20, 20, 0))
    d.polygon([(x * SK, y * SK) for x, y in inner], fill=(255, 232, 0))


def draw_label(img, centre, text, size=11.5):
    d = ImageDraw.Draw(img)
    f = _font(DEJAVU_BOLD, size)
    tw = d.textlength(text, font=f) / SK
    x0, y0 = centre[0] - tw / 2 - 4, centre[1] - size / 2 - 3.5
    x1, y1 = centre[0] + tw / 2 + 4, centre[1] + size / 2 + 3.5
    d.rectangle([x0 * SK, y0 * SK, x1 * SK, y1 * SK], fill=(255, 255, 255), outline=(0, 0, 0), width=SK)
    d.text((centre[0] * SK, (centre[1] + 0.5) * SK), text, font=f, fill=(0, 0, 0), anchor="mm")


def draw_red(img, pos, text, size=11.0):
    d = ImageDraw.Draw(img)
    f = _font(DEJAVU_BOLD, size)
    d.text((pos[0] * SK, pos[1] * SK), text, font=f, fill=(232, 0, 0), anchor="mm",
           stroke_width=int(1.2 * SK), stroke_fill=(255, 255, 255))


def draw_annotations(img):
    d = ImageDraw.Draw(img)
    # The axes: long double-headed arrows along both diagonals of the map.
    cross = (200, 196)
    half = 112
    nw, se = (cross[0] - half, cross[1] - half / 2), (cross[0] + half, cross[1] + half / 2)
    sw, ne = (cross[0] - half, cross[1] + half / 2), (cross[0] + half, cross[1] - half / 2)
    draw_double_arrow(img, nw, se)
    draw_double_arrow(img, sw, ne)
    draw_label(img, (nw[0] + 4, nw[1] + 20), "NW/SE Line")
    draw_label(img, (ne[0] + 6, ne[1] - 20), "SW/NE Line")

    # Captured city to the AI's capital: 4 tiles one way, then 3 the other.
    for k in range(1, 5):
        x, y = tile_centre(0, -k)
        draw_red(img, (x, y), str(k))
    for k in range(1, 4):
        x, y = tile_centre(-k, -4)
        draw_red(img, (x, y - 2), str(k))
    cx, cy = tile_centre(0, -4)
    draw_red(img, (cx, cy - 30), "(4,3)", 14)

    # Captured city to the player's capital: 2 tiles, then the long leg of 19.
    for k in range(1, 3):
        x, y = tile_centre(0, k)
        draw_red(img, (x - 2, y - 9), str(k))
    a = tile_centre(0, 2)
    b = tile_centre(19, 2)
    d.line([(a[0] * SK, (a[1] + 0.8) * SK), (b[0] * SK, (b[1] + 0.8) * SK)], fill=(70, 60, 0), width=int(4.2 * SK))
    d.line([(a[0] * SK, a[1] * SK), (b[0] * SK, b[1] * SK)], fill=(255, 232, 0), width=int(3 * SK))
    for k in range(1, 20):
        x, y = tile_centre(k, 2)
        if k == 19:
            draw_red(img, (x + 20, y - 12), str(k))
        else:
            draw_red(img, (x + 4, y - 9), str(k))
    mx, my = tile_centre(9, 2)
    draw_red(img, (mx + 12, my - 30), "(2,19)", 14)

    # The figures the distance panel makes of these counts.
    lines = ["Kiev to Moscow (4,3)", "Kiev to Thebes (2,19)", "Distance to Capital: 19.1",
             "Distance to AI Capital: 5.00", "Distance Ratio: 0.26"]
    f = _font(NIMBUS_BOLD, 12.5)
    width = max(d.textlength(t, font=f) for t in lines) / SK
    x0, y0 = SW_ - width - 20, 0
    d.rectangle([x0 * SK, y0 * SK, SW_ * SK, (y0 + 6 + 16 * len(lines) + 4) * SK], fill=(0, 0, 0),
                outline=(90, 90, 90), width=SK)
    for n, t in enumerate(lines):
        d.text(((x0 + 9) * SK, (y0 + 6 + 16 * n) * SK), t, font=f, fill=(255, 255, 255))


def make_sample():
    tiles = _tiles_on_screen()
    terrain = {t: terrain_of(*t) for t in tiles}
    # Shallow water along the shore.
    for t in tiles:
        if terrain[t] == "water":
            i, j = t
            if any(terrain.get((i + a, j + b), "water") != "water"
                   for a in (-1, 0, 1) for b in (-1, 0, 1)):
                terrain[t] = "coast"
    img = Image.new("RGBA", (SW_ * SK, SH_ * SK), (0, 0, 0, 255))
    draw_ground(img, terrain)
    draw_coastlines(img, terrain)
    img = img.filter(ImageFilter.GaussianBlur(1.6))
    draw_grid(img, tiles)
    draw_roads(img)
    draw_features(img, terrain, tiles)
    for tile, name, colour, size, capital in sorted(CITIES, key=lambda c: tile_centre(*c[0])[1]):
        draw_city(img, tile, capital, size)
    for x, y, colour, kind in [(218, 64, PLAYER_COLOUR, "spear"), (300, 112, PLAYER_COLOUR, "horse"),
                               (14, 112, AI_COLOUR, "spear"), (140, 40, AI_COLOUR, "horse"),
                               (525, 222, PLAYER_COLOUR, "spear"), (40, 290, PLAYER_COLOUR, "boat"),
                               (440, 40, AI_COLOUR, "boat"), (250, 150, AI_COLOUR, "spear")]:
        draw_unit(img, x, y, colour, kind)
    for tile, name, colour, size, capital in CITIES:
        draw_banner(img, tile, name, colour, size, capital)
    draw_annotations(img)
    return img.convert("RGB").resize((SW_, SH_), Image.Resampling.LANCZOS)


def main():
    os.makedirs(os.path.join(OUT, "icon"), exist_ok=True)
    for size in ICON_SIZES:
        make_icon(size).save(os.path.join(OUT, "icon", "tarvosk-%d.png" % size), optimize=True)
    for size in (16, 32):
        g = make_globe(size)
        g.save(os.path.join(OUT, "globe-%d.png" % size), transparency=15, bits=4, optimize=True)
    save_figure(os.path.join(OUT, "figure.gif"))
    make_sample().save(os.path.join(OUT, "sample.jpg"), quality=90, subsampling=0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
