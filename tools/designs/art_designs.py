"""The pictures of each design (see art.py for the drawing helpers)."""

import math
import random

from art import (backdrop, circle, ellipse, grad, hills, leaf, noodles, path, person, plate, poly, pot,
                 rect, scene, sea, svg, table_top, window, write_design)

W, H = 640, 480


# ---- 5 restaurant: olive, cream and tomato ------------------------------------------------

def restaurant():
    wood, edge = "#7a4a2c", "#5e3720"
    pasta = [backdrop(W, H, "#3b2a1e", "#22170f"),
             plate(320, 250, 200, "#f4efe4", "#ebe3d3"), noodles(320, 250, 120, "#e8b64c", 5),
             noodles(320, 250, 80, "#f1c968", 6), circle(320, 240, 48, "#b8382a"), circle(300, 232, 20, "#cf4a35"),
             leaf(330, 215, 40, -30, "#4c8a3a"), leaf(350, 240, 34, 40, "#3f7a30")]
    bread = [backdrop(W, H, "#2d3a2c", "#1c251b"), rect(90, 250, 460, 180, wood, 20),
             ellipse(320, 300, 190, 95, "#c47a3a"), ellipse(320, 285, 175, 80, "#d9944d")]
    for i in range(4):
        bread.append(path("M%d,%d q40,-30 80,0" % (200 + i * 60, 290 - (i % 2) * 8), stroke="#f3d7a6", width=9))
    wine = [backdrop(W, H, "#5a1f24", "#2a0f12"), table_top(W, H, 360, "#3b2417", "#4d2f1d"),
            rect(400, 120, 70, 240, "#1d3324", 18), rect(420, 70, 30, 70, "#1d3324", 6), rect(405, 200, 60, 80, "#efe6d2", 4),
            path("M200,150 L320,150 Q320,260 260,270 Q200,260 200,150 Z", "#ffffff33"),
            path("M206,200 L314,200 Q312,258 260,265 Q208,258 206,200 Z", "#8f1d2b"),
            rect(256, 268, 8, 80, "#ffffff55"), ellipse(260, 352, 50, 9, "#ffffff55")]
    tart = [backdrop(W, H, "#e9dcc2", "#d8c6a3"), plate(320, 240, 190, "#ffffff", "#f5f0e6"),
            circle(320, 240, 130, "#c98a3f"), circle(320, 240, 112, "#f2d14b")]
    for i in range(8):
        tart.append(path("M320,240 L%.1f,%.1f" % (320 + 112 * math.cos(i * 0.785),
                                                  240 + 112 * math.sin(i * 0.785)), stroke="#e0b93a", width=3))
    tart += [circle(320, 240, 16, "#ffffff"), leaf(330, 236, 30, -20, "#4c8a3a")]
    table = [backdrop(W, H, "#f1e3c8", "#d4b98c"), poly([(60, 480), (580, 480), (440, 240), (200, 240)], wood),
             poly([(60, 480), (580, 480), (580, 490), (60, 490)], edge)]
    for i, (y, s) in enumerate([(260, 0.45), (310, 0.6), (375, 0.8), (445, 1.0)]):
        for side in (-1, 1):
            x = 320 + side * (70 + 140 * s)
            table.append(ellipse(x, y, 46 * s, 20 * s, "#f4efe4"))
    for i in range(3):
        table.append(rect(300 + i * 14, 250 + i * 60, 8, 40, "#f4efe4") + circle(304 + i * 14, 244 + i * 60, 7, "#f2b33d"))
    for x in (160, 320, 480):
        table.append(path("M%d,0 L%d,70" % (x, x), stroke="#3b2a1e", width=3) + path("M%d,70 l-36,40 h72 z" % x, "#2f4a3a") + circle(x, 116, 10, "#ffd27a"))
    about = [backdrop(720, 480, "#2c3a2e", "#1a231b")]
    for i, x in enumerate((60, 270, 480)):
        about.append(path("M%d,300 V140 A90,90 0 0 1 %d,140 V300 Z" % (x, x + 180), "#f0a75a", extra='opacity="0.85"'))
        about.append(path("M%d,300 V140 A90,90 0 0 1 %d,140 V300 Z" % (x + 10, x + 170), "#ffcf86", extra='opacity="0.6"'))
        about.append(rect(x + 86, 60, 8, 240, "#2c3a2e"))
    about.append(rect(0, 330, 720, 150, "#4a2d1d"))
    for x in (120, 360, 600):
        about.append(ellipse(x, 360, 90, 20, "#efe6d2") + rect(x - 4, 360, 8, 100, "#2a1b12"))
        about.append(circle(x - 30, 352, 12, "#ffffff") + circle(x + 30, 352, 12, "#ffffff"))
    hero = svg(1600, 520, "".join([
        rect(0, 0, 1600, 520, "#2b3a2f"),
        "".join(plate(x, y, r, "#f4efe4", "#ebe3d3") for x, y, r in [(260, 260, 150), (700, 160, 110), (1100, 300, 160), (1480, 130, 100)]),
        noodles(260, 260, 90, "#e8b64c", 2), circle(260, 250, 34, "#b8382a"),
        circle(700, 160, 60, "#c98a3f") + circle(700, 160, 50, "#f2d14b"),
        circle(1100, 300, 100, "#e0543f") + circle(1060, 280, 30, "#f7efe0") + circle(1140, 320, 28, "#f7efe0") + leaf(1090, 330, 40, 20, "#4c8a3a"),
        ellipse(1480, 130, 60, 40, "#d9944d"),
        "".join(leaf(x, y, 60, a, "#567d46") for x, y, a in [(480, 420, -20), (520, 440, 30), (900, 80, 60), (1320, 430, -50), (40, 80, 10)]),
        "".join(circle(x, y, 6, "#e0543f") for x, y in [(470, 360), (950, 420), (1350, 60), (120, 460)])]))
    write_design(5, [pasta, bread, wine, tart, table], about,
                 dict(seed=5, land="#efe6d2", water="#8fb3b0", park="#b9c79a", tree="#6f8f52", road="#ffffff",
                      main="#e9c27a", block="#ddd0b6", pin="#b8382a"), {"hero.svg": hero})


# ---- 6 salon: blush and plum --------------------------------------------------------------

def salon():
    plum, rose, blush = "#4a1f3d", "#b03a67", "#f6dfe3"
    waves = [backdrop(W, H, "#f3d3d9", "#e7b3bf"), circle(320, 200, 80, "#e2a98b"),
             path("M230,190 C210,80 430,60 410,190 C440,260 420,330 450,400 C380,420 330,380 320,340 C300,390 240,420 190,400 C220,330 200,260 230,190 Z", "#6b3a2a"),
             path("M250,200 C240,120 400,110 390,200 C380,160 260,160 250,200 Z", "#8a4c34"),
             ellipse(320, 215, 60, 72, "#e8b293"), path("M270,480 C270,390 370,390 370,480 Z", plum)]
    for i in range(4):
        waves.append(path("M%d,%d c20,30 -20,60 0,90" % (215 + i * 8, 240 + i * 25), stroke="#8a4c34", width=5))
        waves.append(path("M%d,%d c-20,30 20,60 0,90" % (425 - i * 8, 240 + i * 25), stroke="#8a4c34", width=5))
    colour = [backdrop(W, H, "#fbeff0", "#f1d3d8"), table_top(W, H, 330, "#e8c4cb", "#d9aab4"),
              path("M170,250 Q250,400 330,250 Z", "#2f2f34"), ellipse(250, 250, 80, 18, "#c25b3f"),
              path("M350,270 Q420,390 490,270 Z", "#2f2f34"), ellipse(420, 270, 70, 15, "#7a2a50"),
              path("M420,300 L560,130", stroke="#2f2f34", width=10), path("M555,136 l28,-34", stroke="#d6d6d6", width=16)]
    tools = [backdrop(W, H, plum, "#2c1024"),
             circle(230, 330, 34, "none", 'stroke="#e9c9d3" stroke-width="12"'), circle(300, 350, 34, "none", 'stroke="#e9c9d3" stroke-width="12"'),
             path("M250,300 L470,120", stroke="#e9c9d3", width=12), path("M280,320 L490,170", stroke="#e9c9d3", width=12),
             rect(120, 390, 420, 22, "#f3a6c0", 6)]
    for i in range(26):
        tools.append(rect(128 + i * 16, 372, 6, 22, "#f3a6c0"))
    nails = [backdrop(W, H, "#fff5f6", "#f3d6dc"), table_top(W, H, 360, "#e7c6cd", "#d4a8b3")]
    for i, c in enumerate(["#b03a67", "#7a2a50", "#e0607e", "#c98c9a"]):
        x = 160 + i * 110
        nails.append(rect(x - 34, 230, 68, 130, c, 14) + rect(x - 12, 170, 24, 60, "#2f2f34", 4) + rect(x - 20, 250, 14, 80, "#ffffff44", 7))
    night = [backdrop(W, H, "#2a1325", "#140912"), rect(170, 80, 300, 300, "#3e2037", 150),
             rect(190, 100, 260, 260, "#6f4a64", 130)]
    for i in range(12):
        a = i / 12 * 6.283
        night.append(circle(320 + 165 * math.cos(a), 230 + 165 * math.sin(a), 10, "#ffe7b0"))
    night += [rect(220, 380, 200, 100, "#5b2446", 10), rect(260, 360, 120, 30, "#7a3a60", 8)]
    about = [backdrop(720, 480, "#fbeff0", "#f0d5da"),
             window(90, 60, 220, 250, "#ffffff", "#cfe3ef", "#f6e6d7", "w1"),
             window(410, 60, 220, 250, "#ffffff", "#cfe3ef", "#f6e6d7", "w2"),
             rect(0, 370, 720, 110, "#e3bfc6")]
    for x in (200, 520):
        about.append(rect(x - 60, 260, 120, 110, "#7a2a50", 30) + rect(x - 70, 330, 140, 40, "#5e1f3f", 14) + rect(x - 6, 370, 12, 60, "#2f2f34") + ellipse(x, 440, 60, 10, "#2f2f34"))
    arch = svg(720, 900, "".join([
        rect(0, 0, 720, 900, blush),
        path("M60,900 V360 A300,300 0 0 1 660,360 V900 Z", "#e7b3bf"),
        path("M120,900 V380 A240,240 0 0 1 600,380 V900 Z", "#d98ea2"),
        circle(360, 330, 90, "#e2a98b"), ellipse(360, 340, 70, 84, "#e8b293"),
        path("M260,330 C230,190 490,170 460,330 C500,430 470,520 520,640 C430,660 380,600 360,560 C340,610 280,660 200,640 C250,520 230,430 260,330 Z", "#6b3a2a"),
        ellipse(360, 350, 70, 84, "#e8b293"), path("M250,900 C250,700 470,700 470,900 Z", plum),
        "".join(leaf(x, y, 70, a, "#8a5a72") for x, y, a in [(120, 600, -60), (580, 560, -130), (140, 760, -30), (600, 720, 200)])]))
    # Drawn into the top of the price card, whatever its width.
    arch = arch.replace("<svg ", '<svg preserveAspectRatio="xMidYMin slice" ', 1)
    write_design(6, [waves, colour, tools, nails, night], about,
                 dict(seed=6, land="#fbeff0", water="#b9d3df", park="#d9e4c8", tree="#9bb07a", road="#ffffff",
                      main="#f3b7c6", block="#efd6dc", pin=rose), {"arch.svg": arch})


# ---- 7 portfolio: paper, ink and electric blue --------------------------------------------

def portfolio():
    blue, ink, paper = "#2b4bff", "#111111", "#f5f5f0"

    def phone(x, y, accent):
        return (rect(x, y, 130, 260, ink, 22) + rect(x + 8, y + 14, 114, 230, "#ffffff", 14) +
                rect(x + 20, y + 34, 90, 14, accent, 4) + rect(x + 20, y + 60, 70, 8, "#d0d0d0", 4) +
                rect(x + 20, y + 80, 90, 60, "#eef0ff", 8) + rect(x + 20, y + 152, 90, 8, "#d0d0d0", 4) +
                rect(x + 20, y + 170, 60, 8, "#d0d0d0", 4) + rect(x + 20, y + 206, 90, 24, accent, 12))
    screens = [backdrop(W, H, "#e4e8ff", "#c9d1ff"), phone(120, 110, blue), phone(255, 80, "#ff5a36"), phone(390, 110, ink)]
    sketch = [backdrop(W, H, "#efece4", "#e0dbcf"), rect(90, 60, 460, 360, "#ffffff", 4, 'transform="rotate(-3 320 240)"')]
    for i in range(3):
        x = 120 + i * 140
        sketch.append(rect(x, 100, 110, 200, "none", 10, 'stroke="#333" stroke-width="3"') + rect(x + 14, 120, 80, 10, "#333", 2) +
                      rect(x + 14, 144, 80, 50, "none", 2, 'stroke="#999" stroke-width="2"') + rect(x + 14, 260, 80, 20, blue, 10))
        if i < 2:
            sketch.append(path("M%d,200 q20,-24 36,0" % (x + 112), stroke=blue, width=3))
    sketch.append(path("M130,360 C220,330 330,390 470,350", stroke="#999", width=3))
    swatch = [rect(0, 0, W, H, paper)]
    for i, c in enumerate([ink, blue, "#ff5a36", "#ffd23f", "#d8d8d0"]):
        swatch.append(rect(50 + i * 110, 270, 100, 160, c, 6))
    swatch.append('<text x="60" y="230" font-family="DejaVu Sans" font-weight="bold" font-size="190" fill="%s">Aa</text>' % ink)
    swatch.append('<text x="360" y="140" font-family="DejaVu Sans Mono" font-size="30" fill="%s">16 / 24</text>' % blue)
    swatch.append('<text x="360" y="190" font-family="DejaVu Sans Mono" font-size="30" fill="#555">grid 8</text>')
    notes = [backdrop(W, H, "#d9d6cc", "#c8c4b6")]
    rnd = random.Random(7)
    for i in range(4):
        for j in range(3):
            c = rnd.choice(["#ffd23f", "#ff9f80", "#9fb4ff", "#b8f0c8"])
            x, y = 70 + i * 130 + rnd.uniform(-8, 8), 50 + j * 130 + rnd.uniform(-8, 8)
            notes.append(rect(x, y, 100, 100, c, 2, 'transform="rotate(%.1f %.1f %.1f)"' % (rnd.uniform(-6, 6), x + 50, y + 50)))
            notes.append(rect(x + 14, y + 26, 70, 6, "#00000055", 3) + rect(x + 14, y + 42, 50, 6, "#00000055", 3))
    dash = [rect(0, 0, W, H, "#0d1233"), rect(40, 40, 560, 400, "#161d4d", 16), rect(60, 60, 160, 360, "#1f2866", 10)]
    for i in range(6):
        dash.append(rect(80, 90 + i * 50, 120, 14, "#3a4590", 7))
    for i, hgt in enumerate([120, 180, 90, 220, 160, 250, 200]):
        dash.append(rect(250 + i * 48, 400 - hgt, 30, hgt, blue if i != 5 else "#ff5a36", 4))
    dash.append(path("M250,150 L300,120 L350,140 L400,90 L450,110 L500,70 L560,80", stroke="#ffd23f", width=4))
    about = [backdrop(720, 480, "#f0efe9", "#e2e0d6"), rect(0, 330, 720, 150, "#c9b79c"),
             rect(190, 150, 300, 190, ink, 12), rect(204, 164, 272, 160, "#e4e8ff", 6), rect(224, 184, 120, 16, blue, 4),
             rect(224, 212, 200, 70, "#ffffff", 6), rect(150, 336, 380, 14, "#2a2a2a", 7),
             rect(540, 250, 120, 160, "#ffffff", 4, 'transform="rotate(8 600 330)"'),
             path("M560,290 q30,-20 60,0 t50,0", stroke="#333", width=3, extra='transform="rotate(8 600 330)"'),
             rect(80, 270, 50, 70, "#ff5a36", 8), path("M95,270 q-20,-60 10,-90 M110,270 q10,-70 40,-80", stroke="#2e7d4f", width=6)]
    write_design(7, [screens, sketch, swatch, notes, dash], about,
                 dict(seed=7, land="#f2f2ec", water="#b8c4ff", park="#d6e8d2", tree="#9cc39a", road="#ffffff",
                      main="#ffd23f", block="#e2e2da", pin=blue), {})


# ---- 8 community: teal, sunshine and coral ------------------------------------------------

def bunting(w, y, colours, size=40):
    out = path("M0,%d Q%d,%d %d,%d" % (y, w / 2, y + 30, w, y), stroke="#333", width=2)
    for i, x in enumerate(range(10, w, size + 14)):
        t = x / w
        yy = y + 30 * 4 * t * (1 - t) * 0.5 * 2 / 2
        out += poly([(x, yy), (x + size, yy), (x + size / 2, yy + size * 1.1)], colours[i % len(colours)])
    return out


def community():
    cols = ["#ffc845", "#ef6f5e", "#2aa198", "#6c8cd5"]
    skins = ["#f1c7a8", "#c68c62", "#8d5a3b", "#e8b293", "#5c3a24"]
    supper = [backdrop(W, H, "#fff3d6", "#ffe2a8"), bunting(W, 30, cols), rect(40, 300, 560, 30, "#8a5a3b", 6)]
    for i in range(5):
        supper.append(person(90 + i * 115, 330, 190, cols[i % 4], skins[i], "#3a2a20"))
    supper.append(rect(30, 290, 580, 24, "#ffffff", 6))
    for i in range(5):
        supper.append(ellipse(95 + i * 115, 290, 34, 9, "#e9e2d3") + ellipse(95 + i * 115, 286, 22, 6, "#ef6f5e"))
    paint = [backdrop(W, H, "#e8f6f4", "#c7ebe6"), rect(0, 380, W, 100, "#b9dcd5"),
             path("M250,380 L320,90 L390,380 M320,90 L320,400", stroke="#8a5a3b", width=10),
             rect(230, 110, 180, 150, "#ffffff", 4), circle(290, 170, 30, "#ffc845"),
             path("M240,250 Q300,190 400,240 L400,250 Z", "#2aa198"), circle(360, 150, 18, "#ef6f5e"),
             person(480, 400, 170, "#6c8cd5", skins[1], "#2a1a12"), person(150, 400, 140, "#ef6f5e", skins[0], "#b06a2a")]
    fair = [backdrop(W, H, "#bfe6ff", "#e8f7ff"), rect(0, 330, W, 150, "#8cc269"), bunting(W, 40, cols, 30)]
    for i, x in enumerate((60, 250, 440)):
        fair.append(poly([(x, 230), (x + 140, 230), (x + 70, 150)], cols[i]) + rect(x, 230, 140, 110, "#ffffff") +
                    "".join(rect(x + j * 28, 230, 14, 110, cols[i], 0, 'opacity="0.5"') for j in range(5)))
    for i in range(6):
        fair.append(person(40 + i * 110, 440, 110, cols[(i + 1) % 4], skins[i % 5], "#3a2a20"))
    choir = [backdrop(W, H, "#1f4f55", "#0f3034"), ellipse(320, 0, 300, 200, "#ffffff18")]
    for row, (y, s) in enumerate([(260, 120), (350, 140), (460, 170)]):
        for i in range(6 - row):
            x = 320 + (i - (5 - row) / 2) * (100 + row * 10)
            choir.append(person(x, y, s, ["#0b2426", "#143a3e", "#1d4a4f"][row], skins[(i + row) % 5], "#2a1a12"))
    garden = [backdrop(W, H, "#d8f0ff", "#f5fbff"), circle(540, 80, 40, "#ffc845"), rect(0, 280, W, 200, "#6f4e37")]
    for i in range(3):
        garden.append(rect(40 + i * 200, 300, 170, 90, "#a0703f", 8))
        for j in range(5):
            garden.append(leaf(60 + i * 200 + j * 30, 300, 40, -80 - j * 5, "#3f8f4a") + leaf(70 + i * 200 + j * 30, 300, 34, -100, "#5fb060"))
    garden.append(person(320, 470, 160, "#ef6f5e", skins[2], "#1a1a1a", arms_up=True))
    about = [backdrop(720, 480, "#fff6e0", "#ffe8b5"), rect(0, 360, 720, 120, "#c9925a")]
    for y in (40, 110):
        about.append(bunting(720, y, cols, 34))
    for i, c in enumerate(cols * 2):
        about.append(circle(80 + i * 80, 220 + (i % 2) * 30, 28, c) + path("M%d,%d L%d,360" % (80 + i * 80, 248 + (i % 2) * 30, 80 + i * 80), stroke="#999", width=1.5))
    about.append(rect(200, 300, 320, 24, "#ffffff", 6) + rect(220, 324, 12, 40, "#8a5a3b") + rect(488, 324, 12, 40, "#8a5a3b"))
    hero = svg(1600, 420, "".join([
        rect(0, 0, 1600, 420, "#0f5257"),
        "".join(circle(x, y, r, c, 'opacity="0.9"') for x, y, r, c in [(180, 320, 220, "#1a6b70"), (1450, 80, 260, "#1a6b70"), (820, 470, 200, "#14605f")]),
        "".join(person(200 + i * 150, 420, 230 + (i % 3) * 20, cols[i % 4], skins[i % 5], "#2a1a12", arms_up=(i % 3 == 1)) for i in range(10))]))
    write_design(8, [supper, paint, fair, choir, garden], about,
                 dict(seed=8, land="#f3f8f7", water="#9fd3e6", park="#bfe3b4", tree="#5fb060", road="#ffffff",
                      main="#ffc845", block="#dde8e6", pin="#ef6f5e"), {"hero.svg": hero})


# ---- 9 yoga: sand, sage and clay -----------------------------------------------------------

def pose(x, y, s, colour, kind):
    """A figure in a yoga pose with its feet at (x, y)."""
    if kind == "tree":
        return (path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (x, y, x, y - s * 0.5, x, y - s * 0.82), stroke=colour, width=s * 0.08) +
                path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (x, y - s * 0.28, x + s * 0.2, y - s * 0.38, x, y - s * 0.5), stroke=colour, width=s * 0.07) +
                path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (x - s * 0.02, y - s * 0.75, x - s * 0.08, y - s * 1.05, x, y - s * 1.16), stroke=colour, width=s * 0.05) +
                path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (x + s * 0.02, y - s * 0.75, x + s * 0.08, y - s * 1.05, x, y - s * 1.16), stroke=colour, width=s * 0.05) +
                circle(x, y - s * 0.92, s * 0.07, colour))
    if kind == "warrior":
        return (path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (x - s * 0.4, y, x, y - s * 0.45, x + s * 0.25, y - s * 0.25), stroke=colour, width=s * 0.08) +
                path("M%.1f,%.1f L%.1f,%.1f" % (x + s * 0.25, y - s * 0.25, x + s * 0.3, y), stroke=colour, width=s * 0.08) +
                path("M%.1f,%.1f L%.1f,%.1f" % (x, y - s * 0.45, x, y - s * 0.8), stroke=colour, width=s * 0.09) +
                path("M%.1f,%.1f L%.1f,%.1f" % (x - s * 0.45, y - s * 0.72, x + s * 0.45, y - s * 0.72), stroke=colour, width=s * 0.05) +
                circle(x, y - s * 0.9, s * 0.07, colour))
    return (ellipse(x, y - s * 0.05, s * 0.32, s * 0.07, colour) +
            path("M%.1f,%.1f L%.1f,%.1f" % (x, y - s * 0.08, x, y - s * 0.5), stroke=colour, width=s * 0.1) +
            path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (
                x - s * 0.04, y - s * 0.42, x - s * 0.2, y - s * 0.25, x - s * 0.26, y - s * 0.1,
                x + s * 0.04, y - s * 0.42, x + s * 0.2, y - s * 0.25, x + s * 0.26, y - s * 0.1), stroke=colour, width=s * 0.05) +
            circle(x, y - s * 0.6, s * 0.08, colour))


def yoga():
    sage, deep, sand, clay = "#7d9479", "#2d3a2e", "#f4efe6", "#c0785a"
    klass = [backdrop(W, H, "#f6f1e8", "#ebe2d2"), window(60, 50, 220, 240, "#ffffff", "#cfe0e6", "#f2e6d6", "w1"),
             window(360, 50, 220, 240, "#ffffff", "#cfe0e6", "#f2e6d6", "w2"), rect(0, 380, W, 100, "#d9c7a8")]
    for i, k in enumerate(["warrior", "warrior", "warrior"]):
        klass.append(rect(70 + i * 180, 392, 150, 20, [sage, clay, "#9aa7c4"][i], 6) + pose(145 + i * 180, 395, 210, deep, k))
    mats = [backdrop(W, H, "#ede5d6", "#dccfb6")]
    for i, c in enumerate([sage, clay, "#9aa7c4", "#d9b26b"]):
        mats.append(rect(110 + i * 110, 110 + (i % 2) * 20, 90, 300, c, 45) + ellipse(155 + i * 110, 130 + (i % 2) * 20, 42, 18, "#00000018"))
    mats.append(rect(160, 380, 120, 70, "#b8a17a", 8) + rect(330, 390, 120, 60, "#8e7a58", 8))
    sunrise = [backdrop(W, H, "#f9d9b8", "#f4efe6"), circle(320, 250, 80, "#f1a66a"), hills(W, H, 230, ["#a7b59e", "#7d9479"], 9),
               sea(W, 330, H, "#6f8f9a", "#dbe8e6")]
    candles = [backdrop(W, H, "#3b3530", "#1f1b18"), rect(0, 360, W, 120, "#4a3f36")]
    for i, (x, hgt) in enumerate([(200, 120), (300, 170), (400, 90), (470, 140)]):
        candles.append(circle(x, 360 - hgt - 30, 40, "#ffcf7a22") + rect(x - 26, 360 - hgt, 52, hgt, "#f4efe6", 6) +
                       path("M%d,%d q-10,-20 0,-38 q10,18 0,38 z" % (x, 360 - hgt - 6), "#ffc861"))
    candles.append(leaf(120, 360, 90, -70, sage) + leaf(130, 360, 80, -110, "#647a60"))
    tree = [backdrop(W, H, "#e8efe4", "#d3e0cd"), circle(320, 210, 150, "#f4efe6"), rect(0, 400, W, 80, "#c9b48f"),
            pose(320, 410, 330, deep, "tree")]
    about = [backdrop(720, 480, "#f4efe6", "#e9dfcd"), rect(40, 40, 640, 260, "#ffffff", 6),
             grad("rv", "#cfe0e6", "#e9efe8"), rect(56, 56, 608, 228, "url(#rv)"), hills(720, 300, 170, ["#a7b59e"], 4),
             rect(56, 230, 608, 54, "#7f9ea6"), rect(0, 360, 720, 120, "#d9c7a8")]
    for i in range(4):
        about.append(rect(70 + i * 160, 380, 130, 18, [sage, clay, "#9aa7c4", "#d9b26b"][i], 6))
    hero = svg(1600, 500, "".join([
        rect(0, 0, 1600, 500, "#e9e1d2"), circle(800, 300, 180, "#f1c9a0"), circle(800, 300, 130, "#f4d8b6"),
        hills(1600, 500, 280, ["#b9c4ae", "#9aab94", "#7d9479"], 3),
        "".join(rect(x, 452 + (i % 3) * 12, w, 3, "#e9efe8", 1.5, 'opacity="0.7"') for i, (x, w) in enumerate([(200, 120), (640, 200), (1100, 160), (380, 90), (900, 140)]))]))
    write_design(9, [klass, mats, sunrise, candles, tree], about,
                 dict(seed=9, land="#f4efe6", water="#a9c3c7", park="#c9d6bf", tree="#8fa587", road="#ffffff",
                      main="#e6cfa5", block="#e3d9c6", pin=clay), {"hero.svg": hero})


# ---- 10 guest house: navy, sand and sea ------------------------------------------------------

def boat(x, y, s, hull, sail):
    return (path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - s, y, x + s, y, x + s * 0.7, y + s * 0.35, x - s * 0.7, y + s * 0.35), hull) +
            poly([(x, y - s * 1.6), (x, y - 4), (x + s * 0.9, y - 4)], sail) + poly([(x - 4, y - s * 1.3), (x - 4, y - 4), (x - s * 0.6, y - 4)], sail, 'opacity="0.8"'))


def guest_house():
    navy, sand, blue = "#12304a", "#f3ead8", "#2f6f8f"
    room = [backdrop(W, H, "#f7f2e8", "#ece3d0"), window(380, 60, 200, 200, "#ffffff", "#9cc7dc", "#e8f2f5", "w1"),
            rect(380, 200, 200, 60, "#4f8fae"), rect(40, 270, 400, 150, "#ffffff", 10), rect(40, 250, 30, 190, "#8a6a4a", 6),
            rect(70, 270, 100, 40, "#dbe7ee", 12), rect(180, 270, 100, 40, "#dbe7ee", 12), rect(60, 320, 390, 100, blue, 10),
            rect(470, 330, 120, 110, "#8a6a4a", 6), rect(500, 270, 14, 60, "#333") , path("M480,270 h54 l-10,-36 h-34 z", "#f2c46b")]
    breakfast = [backdrop(W, H, "#cfe3ec", "#eef5f7"), sea(W, 200, 260, "#5d97b3", "#e7f1f5"), rect(0, 260, W, 220, "#f3ead8"),
                 plate(250, 360, 110, "#ffffff", "#f6f2ea"), circle(220, 350, 34, "#ffffff") + circle(220, 350, 15, "#f2b33d"),
                 circle(290, 370, 30, "#ffffff") + circle(290, 370, 13, "#f2b33d"), rect(230, 400, 80, 20, "#c7703a", 8),
                 rect(440, 300, 90, 90, "#ffffff", 12), ellipse(485, 300, 45, 10, "#6b4126"),
                 path("M530,320 q30,0 30,25 q0,25 -30,25", stroke="#ffffff", width=10)]
    harbour = [backdrop(W, H, "#f6d7b0", "#cfe3ec"), rect(0, 200, W, 60, "#c9b58f"), poly([(0, 200), (80, 140), (160, 200)], "#b59f7a")]
    for i, c in enumerate(["#e8574a", "#ffffff", "#f2c46b", blue]):
        harbour.append(rect(60 + i * 70, 150, 60, 50, c) + poly([(60 + i * 70, 150), (90 + i * 70, 120), (120 + i * 70, 150)], "#6b4a3a"))
    harbour.append(sea(W, 260, H, "#3f7d99", "#cfe3ec"))
    harbour += [boat(200, 340, 60, navy, "#ffffff"), boat(460, 380, 70, "#e8574a", "#f3ead8")]
    light = [backdrop(W, H, "#1c3a57", "#5b86a6"), circle(470, 110, 4, "#fff"), circle(120, 70, 3, "#fff"),
             poly([(290, 380), (350, 380), (340, 130), (300, 130)], "#f3ead8"),
             "".join(poly([(298 - i, 180 + i * 60), (342 + i, 180 + i * 60), (343 + i, 210 + i * 60), (297 - i, 210 + i * 60)], "#e8574a") for i in range(3)),
             rect(292, 100, 56, 34, "#ffe8a3"), poly([(286, 100), (354, 100), (320, 70)], navy),
             poly([(348, 112), (640, 60), (640, 170)], "#ffe8a3", 'opacity="0.35"'),
             path("M0,400 Q160,360 320,380 T640,370 V480 H0 Z", "#2b2f33"), sea(W, 420, H, "#1f4a66", "#5b86a6")]
    beach = [backdrop(W, H, "#f3b27a", "#f7dcc0"), circle(320, 270, 70, "#ffe3a6"), sea(W, 270, 360, "#4f8fae", "#ffe3a6"),
             rect(0, 360, W, 120, "#f3ead8"), path("M0,360 Q320,330 640,365 L640,380 L0,380 Z", "#e7dcc5"),
             path("M120,440 L180,300 L240,440 Z", "#e8574a") , rect(176, 300, 8, 160, "#6b4a3a")]
    about = [backdrop(720, 480, "#f7f2e8", "#ece3d0"), window(420, 50, 240, 220, "#ffffff", "#9cc7dc", "#e8f2f5", "w2"),
             rect(420, 190, 240, 80, "#4f8fae"), rect(60, 260, 330, 120, blue, 24), rect(60, 220, 330, 70, "#3d7f9f", 24),
             rect(90, 240, 80, 60, "#f2c46b", 14), rect(0, 400, 720, 80, "#c9a97c"), rect(470, 320, 110, 80, "#8a6a4a", 8),
             rect(520, 250, 10, 70, "#333"), path("M498,250 h54 l-10,-40 h-34 z", "#f3ead8")]
    hero = svg(1800, 640, "".join([
        rect(0, 0, 1800, 640, "url(#sky)"), circle(1300, 392, 140, "#ffe3a622"), circle(1300, 392, 90, "#ffe3a6"),
        sea(1800, 380, 640, "#163a55", "#7fb0cc"),
        poly([(1500, 380), (1560, 380), (1552, 200), (1508, 200)], "#f3ead8"),
        "".join(rect(1506 - i, 230 + i * 50, 48 + 2 * i, 20, "#b8412f") for i in range(3)),
        rect(1504, 176, 52, 26, "#ffe8a3"), poly([(1498, 176), (1562, 176), (1530, 150)], "#0d2234"),
        path("M0,392 Q300,360 620,384 T1240,372 T1800,390 V400 H0 Z", "#2b4a66"),
        boat(500, 470, 70, "#0d2234", "#f3ead8"), boat(1000, 520, 50, "#b8412f", "#ffffff")]),
        grad("sky", "#10283f", "#5d8db0"))
    write_design(10, [room, breakfast, harbour, light, beach], about,
                 dict(seed=10, land="#f3ead8", water="#7fb0cc", park="#cfdcb8", tree="#8fae7a", road="#ffffff",
                      main="#f2c46b", block="#e4d9c2", pin="#e8574a"), {"hero.svg": hero})


# ---- 11 pottery: clay, moss and charcoal ------------------------------------------------------

def maker():
    clay, moss, char = "#a34a28", "#4f5d3a", "#2a2522"
    glazes = ["#5f7a5a", "#d9d2c3", "#2f4f6a", "#b5643c", "#e8e0cf"]
    bodies = ["#cdb79a", "#b89c7a", "#d8c6ad"]
    mugs = [backdrop(W, H, "#efe7dc", "#e0d3c1"), table_top(W, H, 370, "#8a6a4a", "#74573b")]
    for i in range(4):
        mugs.append(pot(130 + i * 125, 380, 90, 120, bodies[i % 3], glazes[i]))
    bowls = [backdrop(W, H, "#e6ddd0", "#d6c8b4"), table_top(W, H, 400, "#3d3530", "#2a2522")]
    for i in range(4):
        bowls.append(pot(320, 405 - i * 55, 300 - i * 20, 70, bodies[i % 3], glazes[(i + 1) % 5], "bowl"))
    vases = [backdrop(W, H, "#f3eee6", "#e7ddd0"), rect(40, 330, 560, 18, "#8a6a4a")]
    for i, (w, h) in enumerate([(90, 150), (70, 210), (110, 120), (80, 180)]):
        vases.append(pot(120 + i * 135, 330, w, h, bodies[i % 3], glazes[(i + 2) % 5], "vase"))
    vases.append(leaf(255, 130, 60, -70, moss) + leaf(258, 150, 50, -120, moss))
    wheel = [backdrop(W, H, "#5a4a40", "#3a302a"), ellipse(320, 380, 220, 50, "#2a2522"), ellipse(320, 370, 200, 40, "#8c8c8c"),
             pot(320, 372, 150, 150, "#b89c7a", "#c9ad8a", "vase"),
             path("M150,300 C200,260 240,280 262,300", stroke="#e0b08e", width=40), path("M490,300 C440,260 400,280 378,300", stroke="#d09a77", width=40)]
    teapot = [backdrop(W, H, "#ece4d8", "#dcd0bf"), table_top(W, H, 380, "#8a6a4a", "#74573b"),
              pot(300, 385, 230, 230, "#2f4f6a", "#4a6f8e", "teapot"), pot(500, 385, 70, 80, "#2f4f6a", "#4a6f8e")]
    about = [backdrop(720, 480, "#efe7dc", "#e0d3c1")]
    for row in range(3):
        about.append(rect(40, 140 + row * 130, 640, 14, "#8a6a4a"))
        for i in range(7):
            kind = ["mug", "bowl", "vase"][(i + row) % 3]
            about.append(pot(90 + i * 90, 140 + row * 130, 60, 80 if kind != "bowl" else 40, bodies[(i + row) % 3], "#e0d3c1" if row == 0 else glazes[(i + row) % 5], kind))
    hero = svg(1600, 460, "".join([
        rect(0, 0, 1600, 460, "#e9dccb"), circle(1300, 140, 260, "#dcc7ad"), circle(300, 420, 220, "#d9b99a"),
        rect(0, 380, 1600, 80, "#8a6a4a"),
        "".join(pot(x, 385, w, h, bodies[i % 3], glazes[i % 5], k) for i, (x, w, h, k) in enumerate(
            [(220, 110, 150, "mug"), (420, 200, 90, "bowl"), (650, 120, 260, "vase"), (860, 240, 240, "teapot"),
             (1100, 130, 180, "vase"), (1300, 110, 140, "mug"), (1480, 190, 80, "bowl")])),
        leaf(640, 130, 90, -70, moss), leaf(650, 150, 70, -120, "#6d7d52")]))
    write_design(11, [mugs, bowls, vases, wheel, teapot], about,
                 dict(seed=11, land="#f3eee6", water="#a9c0c8", park="#c8d2b0", tree="#6d7d52", road="#ffffff",
                      main="#e2b48a", block="#e4dacb", pin=clay), {"hero.svg": hero})


# ---- 12 wedding: ivory, evergreen and rose ----------------------------------------------------

def blossom(x, y, r, colour, centre):
    out = ""
    for i in range(5):
        a = i * 1.2566
        out += circle(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.5, colour)
    return out + circle(x, y, r * 0.3, centre)


def wedding():
    green, rose, ivory = "#2f3d33", "#c9848a", "#fbf8f3"
    hill = [backdrop(W, H, "#f7c9a8", "#fbe7d6"), circle(460, 250, 70, "#fff1dc"), hills(W, H, 300, ["#a9b89a", "#7f9476"], 12),
            person(280, 330, 170, "#f6f1e8", "#e2b293", "#8a5a3a"), person(340, 330, 190, green, "#c68c62", "#2a1a12")]
    orchard = [backdrop(W, H, "#e9f1f7", "#f7f3ea"), rect(0, 360, W, 120, "#b8c9a4")]
    rnd = random.Random(12)
    for i in range(4):
        x = 90 + i * 150
        orchard.append(path("M%d,370 L%d,240" % (x, x), stroke="#6b4a3a", width=14))
        for _ in range(16):
            orchard.append(blossom(x + rnd.uniform(-70, 70), 200 + rnd.uniform(-60, 50), rnd.uniform(10, 18), rnd.choice(["#f6d5d8", "#f0b9c0", "#ffffff"]), "#e8b04a"))
    ring = [backdrop(W, H, "#f5ede4", "#e9dccd"), ellipse(320, 330, 170, 40, "#00000018"),
            ellipse(320, 270, 140, 100, "none", 'stroke="#d4a94f" stroke-width="26"'),
            ellipse(320, 270, 140, 100, "none", 'stroke="#f2d68c" stroke-width="8"'),
            poly([(290, 170), (350, 170), (370, 150), (320, 110), (270, 150)], "#e9f4fb"), poly([(290, 170), (320, 110), (350, 170)], "#cfe6f3")]
    home = [backdrop(W, H, "#dfeef5", "#f4f7f2"), rect(0, 380, W, 100, "#a9c08e"), rect(190, 220, 260, 170, "#f3e6d4"),
            poly([(170, 230), (470, 230), (320, 110)], "#8c4a3f"), rect(290, 300, 60, 90, green, 4),
            rect(215, 260, 50, 50, "#cfe3ec", 2) + rect(375, 260, 50, 50, "#cfe3ec", 2),
            "".join(blossom(200 + i * 30, 385, 12, rose, "#f2d68c") for i in range(4)) + "".join(blossom(360 + i * 30, 385, 12, "#ffffff", "#f2d68c") for i in range(4))]
    barn = [backdrop(W, H, "#1d2433", "#3a3550"), rect(0, 400, W, 80, "#2b3326"),
            poly([(150, 400), (490, 400), (490, 230), (320, 120), (150, 230)], "#7a3b32"), rect(270, 290, 100, 110, "#ffd98a"),
            path("M150,230 Q320,300 490,230", stroke="#333", width=2)]
    for i in range(11):
        barn.append(circle(160 + i * 32, 230 + 30 * (1 - ((i - 5) / 5) ** 2) * 1.6, 6, "#ffe9a8"))
    about = [backdrop(720, 480, "#fbe7d6", "#f6d5c4"), circle(360, 220, 170, "#fff3e6"),
             person(310, 470, 330, "#f6f1e8", "#e2b293", "#8a5a3a", arms_up=True), person(420, 470, 350, green, "#c68c62", "#2a1a12")]
    for i in range(24):
        about.append(circle(rnd.uniform(40, 680), rnd.uniform(30, 300), rnd.uniform(4, 9), rnd.choice([rose, "#f2d68c", "#ffffff"])))
    garland = "".join(leaf(x, 60 + 22 * math.sin(x / 90), 46, a, c) for x, a, c in
                      [(x, (x * 37) % 360, green if (x // 40) % 2 else "#6f8a6a") for x in range(0, 1600, 40)])
    garland += "".join(blossom(x, 62 + 22 * math.sin(x / 90), 16, rose if i % 2 else "#f4d9d4", "#e8c27a")
                       for i, x in enumerate(range(60, 1600, 140)))
    flowers = svg(1600, 130, rect(0, 0, 1600, 130, ivory) + garland)
    write_design(12, [hill, orchard, ring, home, barn], about,
                 dict(seed=12, land="#fbf8f3", water="#b7d2dc", park="#cfdcbf", tree="#8fa587", road="#ffffff",
                      main="#ecc9a8", block="#eee6da", pin="#a4505a"), {"garland.svg": flowers})


import sys


def main():
    wanted = set(int(a) for a in sys.argv[1:])
    for n, make in [(5, restaurant), (6, salon), (7, portfolio), (8, community), (9, yoga), (10, guest_house),
                    (11, maker), (12, wedding)]:
        if not wanted or n in wanted:
            make()
