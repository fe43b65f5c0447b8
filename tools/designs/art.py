"""Draws the pictures of the bundled designs 5 to 12 as flat SVG illustrations.

Each design gets its gallery photos (photo1 ... photo5), the About picture, the map and a
banner for its style sheet. The photos are rendered to JPEG with rsvg-convert and ImageMagick
(packages librsvg2-bin and imagemagick); the banners stay SVG. Run from the repository root:

    python3 tools/designs/art.py
"""

import math
import os
import random
import subprocess
import tempfile

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "data", "templates")


def svg(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs>%s</defs>%s</svg>' % (w, h, w, h, defs, body))


def grad(gid, top, bottom, x2=0, y2=1):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, x2, y2, top, bottom))


def rect(x, y, w, h, fill, rx=0, extra=""):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" %s/>' % (x, y, w, h, rx, fill, extra)


def circle(x, y, r, fill, extra=""):
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" %s/>' % (x, y, r, fill, extra)


def ellipse(x, y, rx, ry, fill, extra=""):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" %s/>' % (x, y, rx, ry, fill, extra)


def path(d, fill="none", stroke="none", width=0, extra=""):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" %s/>' % (
        d, fill, stroke, width, extra)


def poly(points, fill, extra=""):
    return '<polygon points="%s" fill="%s" %s/>' % (" ".join("%.1f,%.1f" % p for p in points), fill, extra)


# ---- shared motifs -------------------------------------------------------------------------

def backdrop(w, h, top, bottom, gid="bg"):
    return grad(gid, top, bottom), rect(0, 0, w, h, "url(#%s)" % gid)


def table_top(w, h, y, colour, edge):
    return rect(0, y, w, h - y, colour) + rect(0, y, w, 8, edge)


def hills(w, h, base, colours, seed=1):
    rnd = random.Random(seed)
    out = ""
    for i, c in enumerate(colours):
        y0 = base + i * 40
        pts = "M0,%d " % h
        x = 0
        pts += "L0,%.1f " % (y0 + rnd.uniform(-30, 20))
        while x < w:
            x2 = x + rnd.uniform(120, 220)
            pts += "Q%.1f,%.1f %.1f,%.1f " % ((x + x2) / 2, y0 + rnd.uniform(-70, 10), x2, y0 + rnd.uniform(-20, 30))
            x = x2
        pts += "L%d,%d Z" % (w, h)
        out += path(pts, c)
    return out


def sea(w, y, h, colour, light):
    out = rect(0, y, w, h - y, colour)
    rnd = random.Random(y)
    for i in range(14):
        yy = y + 12 + i * (h - y) / 15
        x = rnd.uniform(0, w)
        out += rect(x, yy, rnd.uniform(30, 110), 3, light, 1.5, 'opacity="0.6"')
    return out


def person(x, y, s, body, skin, hair=None, arms_up=False):
    """A simple standing figure with its feet at (x, y) and s its height."""
    head = s * 0.12
    out = path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (
        x - s * 0.16, y, x - s * 0.2, y - s * 0.55, x, y - s * 0.72, x, y - s * 0.72,
        x + s * 0.2, y - s * 0.55, x + s * 0.16, y), body)
    if arms_up:
        out += path("M%.1f,%.1f L%.1f,%.1f M%.1f,%.1f L%.1f,%.1f" % (
            x - s * 0.08, y - s * 0.62, x - s * 0.26, y - s * 0.98, x + s * 0.08, y - s * 0.62,
            x + s * 0.26, y - s * 0.98), stroke=body, width=s * 0.06)
    out += circle(x, y - s * 0.72 - head, head, skin)
    if hair:
        out += path("M%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f Z" % (
            x - head * 1.05, y - s * 0.72 - head, head * 1.05, head * 1.05, x + head * 1.05, y - s * 0.72 - head), hair)
    return out


def pot(x, y, w, h, colour, glaze, kind="mug"):
    """A stoneware piece standing on y, centred at x."""
    out = ""
    if kind == "mug":
        out += path("M%.1f,%.1f q%.1f,0 %.1f,%.1f q0,%.1f %.1f,%.1f" % (
            x + w / 2 - 4, y - h * 0.75, w * 0.35, w * 0.3, h * 0.3, h * 0.25, -w * 0.3, h * 0.35),
            stroke=colour, width=w * 0.1)
        out += rect(x - w / 2, y - h, w, h, colour, w * 0.12)
        out += rect(x - w / 2, y - h, w, h * 0.38, glaze, w * 0.12)
        out += rect(x - w / 2, y - h * 0.7, w, h * 0.08, glaze)
    elif kind == "bowl":
        out += path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (x - w / 2, y - h, x, y + h * 0.9, x + w / 2, y - h), colour)
        out += ellipse(x, y - h, w / 2, h * 0.16, glaze)
    elif kind == "vase":
        out += path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" % (
            x - w * 0.15, y - h, x - w * 0.12, y - h * 0.7, x - w * 0.6, y - h * 0.5, x - w * 0.3, y,
            x + w * 0.3, y, x + w * 0.6, y - h * 0.5, x + w * 0.12, y - h * 0.7, x + w * 0.15, y - h), colour)
        out += path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" % (
            x - w * 0.15, y - h, x - w * 0.12, y - h * 0.7, x - w * 0.5, y - h * 0.55, x - w * 0.52, y - h * 0.45,
            x + w * 0.52, y - h * 0.45, x + w * 0.5, y - h * 0.55, x + w * 0.12, y - h * 0.7, x + w * 0.15, y - h), glaze)
    elif kind == "teapot":
        out += path("M%.1f,%.1f q%.1f,%.1f %.1f,%.1f" % (x + w * 0.4, y - h * 0.4, w * 0.3, -h * 0.1, w * 0.45, -h * 0.6),
                    stroke=colour, width=w * 0.09)
        out += path("M%.1f,%.1f q%.1f,%.1f 0,%.1f" % (x - w * 0.42, y - h * 0.65, -w * 0.3, h * 0.2, h * 0.45),
                    stroke=colour, width=w * 0.07)
        out += ellipse(x, y - h * 0.42, w * 0.48, h * 0.42, colour)
        out += path("M%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f Z" % (x - w * 0.46, y - h * 0.5, w * 0.48, h * 0.42, x + w * 0.46, y - h * 0.5), glaze)
        out += ellipse(x, y - h * 0.86, w * 0.16, h * 0.06, colour) + circle(x, y - h * 0.94, w * 0.04, colour)
    return out


def plate(x, y, r, rim, centre):
    return circle(x, y + r * 0.06, r, "#00000022") + circle(x, y, r, rim) + circle(x, y, r * 0.72, centre)


def noodles(x, y, r, colour, seed):
    rnd = random.Random(seed)
    out = ""
    for _ in range(26):
        a = rnd.uniform(0, 6.28)
        rr = rnd.uniform(0.1, 0.9) * r
        d = "M%.1f,%.1f q%.1f,%.1f %.1f,%.1f t%.1f,%.1f" % (
            x + rr * math.cos(a), y + rr * math.sin(a), rnd.uniform(-30, 30), rnd.uniform(-30, 30),
            rnd.uniform(-40, 40), rnd.uniform(-40, 40), rnd.uniform(-40, 40), rnd.uniform(-40, 40))
        out += path(d, stroke=colour, width=5, extra='opacity="0.95"')
    return out


def leaf(x, y, s, angle, colour):
    return path("M0,0 Q%.1f,%.1f %.1f,0 Q%.1f,%.1f 0,0 Z" % (s / 2, -s / 3, s, s / 2, s / 3), colour,
                extra='transform="translate(%.1f %.1f) rotate(%.1f)"' % (x, y, angle))


def window(x, y, w, h, frame, glass_top, glass_bottom, gid):
    return (grad(gid, glass_top, glass_bottom), rect(x - 8, y - 8, w + 16, h + 16, frame, 4) +
            rect(x, y, w, h, "url(#%s)" % gid) + rect(x + w / 2 - 4, y, 8, h, frame) + rect(x, y + h / 2 - 4, w, 8, frame))


def map_picture(p):
    """A street map with a river, a park and a pin, in the design's colours."""
    w, h = 720, 405
    rnd = random.Random(p["seed"])
    body = rect(0, 0, w, h, p["land"])
    body += path("M-20,%d C180,%d 260,%d 420,%d S640,%d 760,%d" % (
        300, 250, 380, 320, 230, 280), stroke=p["water"], width=44)
    body += rect(470, 40, 170, 120, p["park"], 14)
    for i in range(8):
        body += circle(490 + rnd.uniform(0, 130), 60 + rnd.uniform(0, 80), rnd.uniform(8, 16), p["tree"])
    for x in (90, 230, 380, 560):
        body += rect(x, 0, 16, h, p["road"])
    for y in (70, 180):
        body += rect(0, y, w, 16, p["road"])
    body += path("M0,380 L720,120", stroke=p["main"], width=22)
    for i in range(40):
        bx, by = rnd.uniform(0, w), rnd.uniform(0, h)
        body += rect(bx, by, rnd.uniform(20, 46), rnd.uniform(14, 30), p["block"], 3, 'opacity="0.8"')
    for x in (90, 230, 380, 560):
        body += rect(x, 0, 16, h, p["road"])
    body += circle(306, 212, 30, "#00000026")
    body += path("M306,206 c-26,0 -42,-18 -42,-40 a42,42 0 0 1 84,0 c0,22 -16,40 -42,40 z M306,206 l-14,-8 l14,30 l14,-30 z", p["pin"])
    body += circle(306, 166, 14, "#ffffff")
    return svg(w, h, body)


def render(svg_text, jpg, w, h, quality=80):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "a.svg")
        png = os.path.join(tmp, "a.png")
        with open(src, "w") as f:
            f.write(svg_text)
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), src, "-o", png], check=True)
        subprocess.run(["convert", png, "-strip", "-interlace", "Plane", "-sampling-factor", "4:2:0",
                        "-quality", str(quality), jpg], check=True)


def scene(w, h, parts):
    """parts: a list of SVG texts or (defs, body) pairs."""
    defs, body = "", ""
    for part in parts:
        if isinstance(part, tuple):
            defs += part[0]
            body += part[1]
        else:
            body += part
    return svg(w, h, body, defs)


def write_design(folder, photos, about, map_colours, banners):
    out = os.path.join(ROOT, str(folder), "bin")
    os.makedirs(out, exist_ok=True)
    for i, parts in enumerate(photos):
        render(scene(640, 480, parts), os.path.join(out, "photo%d.jpg" % (i + 1)), 640, 480)
    render(scene(720, 480, about), os.path.join(out, "about.jpg"), 1080, 720, 78)
    render(map_picture(map_colours), os.path.join(out, "map.jpg"), 1080, 608, 78)
    for name, text in banners.items():
        with open(os.path.join(out, name), "w", encoding="ascii", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    import art_designs
    art_designs.main()
