#!/usr/bin/env python3
"""Makes the game's pictures and sounds from the rows of tables.py and writes tools/art/manifest.json
(source set, icon, version, size and hash of every file it made).

  art.py            regenerate everything (needs `npm ci` in tools/art, rsvg-convert, sox, pngquant,
                    python3-pil: `./run art` installs them and runs this)
  art.py --check    offline: every file of the manifest is there with its size and hash, and
                    assets/CREDITS.md credits every icon set at its version (CI)

Icons come from the pinned npm icon sets in package.json; what no set has (panels, buttons,
bars, badges, the logo) is drawn here in the palette of tables.py.
"""
import hashlib
import io
import json
import math
import os
import struct
import subprocess
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")
MANIFEST = os.path.join(HERE, "manifest.json")
sys.path.insert(0, HERE)
import tables as T  # noqa: E402


# --- the offline check ------------------------------------------------------------------------

def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return list(struct.unpack(">II", data[16:24]))


def check():
    with open(MANIFEST, encoding="utf-8") as f:
        manifest = json.load(f)
    bad = []
    for entry in manifest["files"]:
        path = os.path.join(ROOT, entry["path"])
        if not os.path.isfile(path):
            bad.append("missing: " + entry["path"])
            continue
        with open(path, "rb") as f:
            data = f.read()
        if hashlib.sha256(data).hexdigest() != entry["sha256"]:
            bad.append("changed since the manifest: " + entry["path"])
        if entry["path"].endswith(".png") and png_size(data) != entry["size"]:
            bad.append("size differs from the manifest: " + entry["path"])
        if entry["source"] not in manifest["sources"]:
            bad.append("unknown source %s: %s" % (entry["source"], entry["path"]))
    with open(os.path.join(ASSETS, "CREDITS.md"), encoding="utf-8") as f:
        credits = f.read()
    for name, source in sorted(manifest["sources"].items()):
        if "package" in source and "`%s` %s" % (source["package"], source["version"]) not in credits:
            bad.append("assets/CREDITS.md does not credit %s %s" % (source["package"], source["version"]))
    for line in bad:
        print(line, file=sys.stderr)
    if bad:
        print("%d problems over %d files: regenerate with ./run art, or credit the set" % (len(bad),
              len(manifest["files"])), file=sys.stderr)
    return 1 if bad else 0


# --- sources ----------------------------------------------------------------------------------

PACKAGES = {T.TW: "@iconify-json/twemoji", T.GI: "@iconify-json/game-icons"}
_sets = {}


def icon_set(name):
    if name not in _sets:
        base = os.path.join(HERE, "node_modules", *PACKAGES[name].split("/"))
        with open(os.path.join(base, "icons.json"), encoding="utf-8") as f:
            icons = json.load(f)
        with open(os.path.join(base, "package.json"), encoding="utf-8") as f:
            package = json.load(f)
        with open(os.path.join(base, "info.json"), encoding="utf-8") as f:
            info = json.load(f)
        _sets[name] = (icons, package, info)
    return _sets[name]


def icon_svg(set_name, icon, colour=None):
    icons, _, _ = icon_set(set_name)
    entry = icons["icons"].get(icon)
    if entry is None:
        entry = icons["icons"][icons["aliases"][icon]["parent"]]
    w = entry.get("width", icons.get("width", 16))
    h = entry.get("height", icons.get("height", 16))
    body = entry["body"]
    if colour:
        body = body.replace("currentColor", "#%02x%02x%02x" % colour)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">%s</svg>'
            % (w, h, w, h, body))


def render_svg(svg, size):
    from PIL import Image
    out = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-f", "png"], input=svg.encode(),
                         capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(out)).convert("RGBA")


# --- drawing ----------------------------------------------------------------------------------

def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c[:3])


def outlined(img, width, colour=T.INK):
    """The picture over a dark rim of the given width, so icons read on any background."""
    from PIL import Image, ImageFilter
    alpha = img.split()[3].point(lambda a: 255 if a > 40 else 0)
    rim = alpha.filter(ImageFilter.MaxFilter(width * 2 + 1))
    out = Image.new("RGBA", img.size, rgba(colour, 0))
    out.paste(Image.new("RGBA", img.size, rgba(colour)), (0, 0), rim)
    out.alpha_composite(img)
    return out


def vertical_gradient(size, top, bottom):
    from PIL import Image
    w, h = size
    img = Image.new("RGBA", size)
    for y in range(h):
        t = y / max(1, h - 1)
        img.paste(rgba(tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))), (0, y, w, y + 1))
    return img


def rounded(size, radius, face, edge=T.INK, edge_width=4, gloss=True):
    """A rounded box: dark rim, a face shaded from light to dark, a soft highlight on top."""
    from PIL import Image, ImageDraw
    w, h = size
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), radius, fill=255)
    inner = Image.new("L", size, 0)
    ImageDraw.Draw(inner).rounded_rectangle((edge_width, edge_width, w - 1 - edge_width, h - 1 - edge_width),
                                            max(1, radius - edge_width), fill=255)
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    img.paste(Image.new("RGBA", size, rgba(edge)), (0, 0), mask)
    img.paste(vertical_gradient(size, shade(face, 1.12), shade(face, 0.86)), (0, 0), inner)
    if gloss:
        hl = Image.new("L", size, 0)
        ImageDraw.Draw(hl).rounded_rectangle((edge_width + 3, edge_width + 2, w - 1 - edge_width - 3,
                                              edge_width + max(3, (h - 2 * edge_width) // 3)),
                                             max(1, radius - edge_width - 2), fill=70)
        img.paste(Image.new("RGBA", size, (255, 255, 255, 255)), (0, 0),
                  Image.composite(hl, Image.new("L", size, 0), inner))
    return img


def disc(size, face, edge=T.INK, edge_width=4):
    from PIL import Image, ImageDraw
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, size - 1, size - 1), fill=rgba(edge))
    inner = vertical_gradient((size, size), shade(face, 1.15), shade(face, 0.85))
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).ellipse((edge_width, edge_width, size - 1 - edge_width, size - 1 - edge_width), fill=255)
    img.paste(inner, (0, 0), mask)
    return img


def paste_center(base, pic, scale=0.72, dy=0):
    from PIL import Image
    w, h = base.size
    side = int(min(w, h) * scale)
    pic = pic.resize((side, side), Image.LANCZOS) if pic.size != (side, side) else pic
    base.alpha_composite(pic, ((w - side) // 2, (h - side) // 2 + dy))
    return base


def star(size, face=T.GOLD):
    from PIL import Image, ImageDraw
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    c = size / 2
    pts = []
    for i in range(10):
        r = c - 1 if i % 2 == 0 else c * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    ImageDraw.Draw(img).polygon(pts, fill=rgba(face), outline=rgba(T.INK), width=max(1, size // 10))
    return img


# --- recipes ----------------------------------------------------------------------------------

class Job:
    """One file to make: its path under assets/, what it is made of, and how."""

    def __init__(self, path, source, icon, make):
        self.path, self.source, self.icon, self.make = path, source, icon, make


def icon_pic(set_name, icon, size, tint=None):
    if set_name == T.GI:
        return outlined(render_svg(icon_svg(set_name, icon, tint or (255, 255, 255)), size), max(2, size // 28))
    return render_svg(icon_svg(set_name, icon), size)


def turned(img, degrees):
    # Turned whole (a diagonal drawing would lose its ends to the corners), then back to its size.
    from PIL import Image
    if not degrees:
        return img
    return img.rotate(degrees, resample=Image.BICUBIC, expand=True).resize(img.size, Image.LANCZOS)


def badge(set_name, icon, size, colour, shape="round", scale=0.74):
    def make():
        base = disc(size, colour, edge_width=max(3, size // 24)) if shape == "disc" else \
            rounded((size, size), size // 5, colour, edge_width=max(3, size // 24))
        return paste_center(base, icon_pic(set_name, icon, int(size * scale)), scale)
    return make


def plain(set_name, icon, size):
    def make():
        return icon_pic(set_name, icon, size)
    return make


def prop_level(icon, colour, level, footprint):
    """A facility on the board: its icon on a tile whose rim grows richer with the level."""
    fw, fh = footprint
    px = 128

    def make():
        from PIL import Image
        w, h = px * fw, px * fh
        rim = [T.WOOD, T.WOOD, (200, 200, 215), T.GOLD, T.GOLD][level - 1]
        tile = rounded((w, h), px // 5, colour, edge=T.INK, edge_width=5)
        inner = rounded((w - 10, h - 10), px // 5 - 4, colour, edge=rim, edge_width=4 + (level >= 4) * 2)
        tile.alpha_composite(inner, (5, 5))
        paste_center(tile, icon_pic(T.GI, icon, int(min(w, h) * 0.66)), 0.66, dy=-4)
        s = 22
        total = level * (s - 3)
        x0 = (w - total) // 2
        for i in range(level):
            tile.alpha_composite(star(s), (x0 + i * (s - 3), h - s - 4))
        return tile
    return make


def footprints():
    """Cells each board picture covers (it is scaled to them), from the board's object table."""
    with open(os.path.join(ASSETS, "Families", "board.json"), encoding="utf-8") as f:
        rows = json.load(f)["rows"]
    return {r["sprite"][len("Assets/"):]: (r.get("width", 1), r.get("height", 1)) for r in rows
            if r.get("kind") in ("prop", "relic") and r.get("sprite")}


def obstacle(set_name, icon, colour, footprint):
    """A relic on the board: its picture on a patch of earth the size of its cells."""
    fw, fh = footprint
    px = 128

    def make():
        from PIL import Image, ImageDraw
        w, h = px * fw, px * fh
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        ImageDraw.Draw(img).ellipse((6, h * 0.55, w - 7, h - 6), fill=(40, 30, 20, 90))
        patch = rounded((w - 16, h - 16), px // 4, shade(colour, 0.75), edge=shade(colour, 0.45), edge_width=4,
                        gloss=False)
        patch.putalpha(patch.split()[3].point(lambda a: a * 150 // 255))
        img.alpha_composite(patch, (8, 8))
        side = int(min(w, h) * 0.86)
        pic = icon_pic(set_name, icon, side, tint=shade(colour, 1.25) if set_name == T.GI else None)
        img.alpha_composite(pic, ((w - side) // 2, (h - side) // 2))
        return img
    return make


def home_background(size):
    """The hub's backdrop: evening sky over rolling hills, with the castle far off."""
    def make():
        from PIL import Image, ImageDraw
        from PIL import Image
        w, h = size[0] * 2, size[1] * 2  # drawn at twice the size, then smoothed down
        img = vertical_gradient((w, h), (92, 150, 214), (196, 226, 240))
        d = ImageDraw.Draw(img)
        for i, (y, colour) in enumerate([(0.62, (126, 186, 102)), (0.70, (104, 168, 86)), (0.80, (86, 148, 72))]):
            pts = [(0, h)]
            for x in range(0, w + 1, 8):
                pts.append((x, h * y + 28 * math.sin(x / w * math.pi * (2 + i) + i)))
            pts.append((w, h))
            d.polygon(pts, fill=rgba(colour))
            for tx, kind, k in [(0.06, "evergreen-tree", 0.09), (0.16, "deciduous-tree", 0.07),
                                (0.84, "evergreen-tree", 0.08), (0.92, "deciduous-tree", 0.1)][i::3]:
                tree = icon_pic(T.TW, kind, int(w * k))
                img.alpha_composite(tree, (int(w * tx), int(h * y - tree.height * 0.75)))
        for cx, cy, r in [(0.22, 0.13, 48), (0.72, 0.2, 36), (0.5, 0.06, 28)]:
            for dx, dy, k in ((-1, 0.2, 0.8), (0, 0, 1.0), (1, 0.2, 0.8)):
                rr = r * k
                d.ellipse((w * cx + dx * r - rr, h * cy + dy * r - rr * 0.7, w * cx + dx * r + rr,
                           h * cy + dy * r + rr * 0.7), fill=(255, 255, 255, 255))
        return img.resize(size, Image.LANCZOS)
    return make


def screen_pattern(size):
    """A light backdrop for full screens (their colour tints it): soft diamonds and a vignette."""
    def make():
        from PIL import Image
        w, h = size
        img = Image.new("RGBA", size)
        px = img.load()
        for y in range(h):
            for x in range(w):
                u, v = (x + y) % 36, (x - y) % 36
                k = 0.93 + (0.05 if (u < 18) != (v < 18) else 0)
                dx, dy = (x - w / 2) / (w / 2), (y - h * 0.4) / (h * 0.7)
                k *= 1.0 - 0.18 * min(1.0, dx * dx + dy * dy)
                c = int(255 * k)
                px[x, y] = (c, c, c, 255)
        return img
    return make


def nine_slice(size, face, edge=T.INK, radius=24, edge_width=5, gloss=True):
    def make():
        return rounded(size, radius, face, edge=edge, edge_width=edge_width, gloss=gloss)
    return make


def ring_frame(size, colour):
    """A rounded rim with a clear middle, laid over an avatar."""
    def make():
        from PIL import Image, ImageDraw
        img = rounded((size, size), size // 5, colour, edge_width=5)
        hole = Image.new("L", (size, size), 0)
        ImageDraw.Draw(hole).rounded_rectangle((14, 14, size - 15, size - 15), size // 5 - 10, fill=255)
        inner_rim = Image.new("L", (size, size), 0)
        ImageDraw.Draw(inner_rim).rounded_rectangle((11, 11, size - 12, size - 12), size // 5 - 8, fill=255)
        img.paste(Image.new("RGBA", (size, size), rgba(T.INK)), (0, 0), inner_rim)
        img.paste(Image.new("RGBA", (size, size), (0, 0, 0, 0)), (0, 0), hole)
        return img
    return make


def burst(size, frame, count, colour=T.GOLD):
    """One frame of a hit: a star of rays that grows and fades over the frames."""
    def make():
        from PIL import Image, ImageDraw
        img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        t = (frame + 1) / count
        c = size / 2
        outer, inner = c * (0.45 + 0.5 * t), c * (0.2 + 0.25 * t)
        pts = []
        for i in range(16):
            r = outer if i % 2 == 0 else inner
            a = i * math.pi / 8 + frame * 0.2
            pts.append((c + r * math.cos(a), c + r * math.sin(a)))
        alpha = int(255 * (1 - 0.6 * t))
        d.polygon(pts, fill=rgba(colour, alpha), outline=rgba(T.ORANGE, alpha), width=3)
        d.ellipse((c - inner * 0.6, c - inner * 0.6, c + inner * 0.6, c + inner * 0.6), fill=(255, 255, 240, alpha))
        return img
    return make


def _smooth(size, draw, scale=3):
    """Draws at three times the size and smooths down, for clean round edges."""
    from PIL import Image, ImageDraw
    big = Image.new("RGBA", (size * scale, size * scale), (0, 0, 0, 0))
    draw(ImageDraw.Draw(big), size * scale)
    return big.resize((size, size), Image.LANCZOS)


def _rays(d, c, count, inner, outer, width, colour, turn=0.0):
    for i in range(count):
        a = turn + i * 2 * math.pi / count
        d.line((c + inner * math.cos(a), c + inner * math.sin(a), c + outer * math.cos(a), c + outer * math.sin(a)),
               fill=colour, width=max(1, int(width)))


def _blob(d, x, y, r, colour):
    d.ellipse((x - r, y - r, x + r, y + r), fill=colour)


def motion_frame(kind, size, frame, count):
    """One frame of a battle effect: the flash of its first frame gives way to what flies out and
    fades, so four or five frames read as a burst in a fraction of a second."""
    t = frame / max(1, count - 1)  # 0 on the first frame, 1 on the last
    fade = int(255 * (1 - 0.75 * t))

    def strike(d, s):
        c = s / 2
        if frame == 0:
            _blob(d, c, c, s * 0.22, (255, 255, 255, 255))
        _rays(d, c, 8, s * (0.1 + 0.3 * t), s * (0.28 + 0.2 * t), s * 0.05 * (1 - 0.6 * t), rgba(T.GOLD, fade), 0.39)
        _rays(d, c, 4, s * (0.05 + 0.3 * t), s * (0.36 + 0.12 * t), s * 0.07 * (1 - 0.6 * t),
              (255, 250, 225, fade))
        _blob(d, c, c, s * 0.12 * (1 - t), (255, 245, 200, fade))

    def dust(d, s):
        c = s / 2
        for i in range(7):
            a = i * 2 * math.pi / 7 + 0.4
            r = s * (0.08 + 0.3 * t)
            _blob(d, c + r * math.cos(a), c + r * math.sin(a) * 0.7, s * (0.14 - 0.05 * t), rgba(T.SAND, fade))
        for i in range(5):
            a = i * 2 * math.pi / 5
            r = s * (0.12 + 0.34 * t)
            x, y = c + r * math.cos(a), c + r * math.sin(a) * 0.8 - s * 0.1 * t
            w = s * 0.045
            d.polygon([(x - w, y), (x, y - w * 1.4), (x + w, y), (x, y + w)], fill=rgba(T.WOOD, fade))
        if frame == 0:
            _blob(d, c, c, s * 0.18, (255, 236, 200, 230))

    def blast(d, s):
        c = s / 2
        if frame == 0:
            _blob(d, c, c, s * 0.3, (255, 255, 235, 255))
            _blob(d, c, c, s * 0.2, (255, 240, 140, 255))
            return
        smoke = (120, 110, 105, fade)
        for i in range(9):
            a = i * 2 * math.pi / 9
            r = s * (0.18 + 0.2 * t)
            _blob(d, c + r * math.cos(a), c + r * math.sin(a), s * (0.12 + 0.04 * t), smoke)
        fire = 1 - t  # the flame shrinks inside its smoke
        if fire > 0.1:
            pts = []
            for i in range(18):
                r = s * (0.36 if i % 2 == 0 else 0.22) * fire
                a = i * math.pi / 9 + frame * 0.3
                pts.append((c + r * math.cos(a), c + r * math.sin(a)))
            d.polygon(pts, fill=rgba(T.ORANGE if t < 0.5 else T.RED), outline=rgba(T.INK), width=max(1, s // 60))
            _blob(d, c, c, s * 0.15 * fire, (255, 232, 120, 255))

    def poof(d, s):
        c = s / 2
        grey = (236, 236, 240, fade)
        for i in range(6):
            a = i * 2 * math.pi / 6 + 0.5
            r = s * (0.06 + 0.24 * t)
            _blob(d, c + r * math.cos(a), c + r * math.sin(a) - s * 0.05 * t, s * (0.17 - 0.05 * t), grey)
        _blob(d, c, c - s * 0.04 * t, s * 0.16 * (1 - 0.5 * t), (250, 250, 252, fade))
        for i in range(3):
            a = i * 2 * math.pi / 3 + 1.0 + t
            r = s * (0.2 + 0.22 * t)
            x, y, w = c + r * math.cos(a), c + r * math.sin(a), s * 0.05
            d.polygon([(x, y - w * 1.6), (x + w * 0.5, y), (x, y + w * 1.6), (x - w * 0.5, y)], fill=rgba(T.GOLD, fade))

    draw = {"strike": strike, "dust": dust, "blast": blast, "poof": poof}[kind]

    def make():
        return _smooth(size, draw)
    return make


def dot(size, colour):
    def make():
        return disc(size, colour, edge=(255, 255, 255), edge_width=max(2, size // 8))
    return make


def glow(size, colour):
    def make():
        from PIL import Image
        img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        c = (size - 1) / 2
        px = img.load()
        for y in range(size):
            for x in range(size):
                d = math.hypot(x - c, y - c) / c
                if d < 1:
                    px[x, y] = rgba(colour, int(200 * (1 - d) ** 1.5))
        return img
    return make


def logo(size):
    def make():
        from PIL import Image, ImageDraw, ImageFont
        img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        shield = icon_pic(T.GI, "castle", int(size * 0.62), tint=T.GOLD)
        img.alpha_composite(shield, ((size - shield.width) // 2, int(size * 0.04)))
        font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", size // 6)
        d = ImageDraw.Draw(img)
        text = "KEEPLINE"
        tw = d.textlength(text, font=font)
        d.text(((size - tw) / 2, size * 0.68), text, font=font, fill=rgba(T.GOLD), stroke_width=size // 60,
               stroke_fill=rgba(T.INK))
        return img
    return make


def picture_panel(size, colour, icon="castle"):
    """A framed sky-to-grass picture with a landmark on it (news board, stage previews)."""
    def make():
        w, h = size
        img = rounded(size, 28, T.SAND, edge_width=6, gloss=False)
        sky = vertical_gradient((w - 28, h - 28), (150, 210, 250), (90, 170, 90))
        img.alpha_composite(sky, (14, 14))
        castle = icon_pic(T.TW, icon, int(h * 0.6))
        img.alpha_composite(castle, ((w - castle.width) // 2, (h - castle.height) // 2))
        return img
    return make


def money_icon(mid):
    if mid in T.MONEY:
        s, icon = T.MONEY[mid]
        if s == T.GI:
            return T.GI, icon, badge(T.GI, icon, 96, T.GOLD if mid < 100 else T.WOOD, "disc")
        return T.TW, icon, plain(T.TW, icon, 96)
    if 401 <= mid <= 406:
        icon = T.BLUEPRINTS[mid]
        return T.GI, icon, badge(T.GI, icon, 96, T.BLUE)
    piece = T.PIECES[mid]
    for name, icon, colour, pid, _ in T.PROPS:
        if name == piece:
            return T.GI, icon, badge(T.GI, icon, 96, colour, scale=0.62)
    raise KeyError(mid)


def jobs():
    out = []

    def add(path, source, icon, make):
        out.append(Job(path, source, icon, make))

    feet = footprints()
    for name, icon, colour, pid, _ in T.PROPS:
        for level in range(1, T.PROP_LEVELS + 1):
            path = "Sprites/Prop/%s L%d.png" % (name, level)
            add(path, T.GI, icon, prop_level(icon, colour, level, feet.get(path, (1, 1))))
        add("Texture/Icon/Prop/%d.png" % pid, T.GI, icon, badge(T.GI, icon, 128, colour))
    for name, rid, (s, icon), colour in T.RELICS:
        path = "Sprites/Relics/%s.png" % name
        add(path, s, icon, obstacle(s, icon, colour, feet.get(path, (1, 1))))
        add("Texture/Icon/Relics/%d.png" % rid, s, icon, badge(s, icon, 128, colour))
    mids = sorted(set(T.MONEY) | set(T.PIECES) | set(T.BLUEPRINTS))
    for mid in mids:
        s, icon, make = money_icon(mid)
        add("Texture/Icon/Money/%d.png" % mid, s, icon, make)
    for key, icon in T.EQUIP.items():
        add("Texture/Icon/Equip/%s.png" % key, T.GI, icon, badge(T.GI, icon, 128, T.SAND))
    for part, icon in T.EQUIP_PARTS.items():
        add("Texture/Icon/Equip/equip%s.png" % part, T.GI, icon, plain(T.GI, icon, 96))
    for i, cid in enumerate(T.CARDS):
        icon = T.CARD_ICONS[i % len(T.CARD_ICONS)]
        colour = [T.RED, T.BLUE, T.GREEN, T.PURPLE, T.ORANGE, T.TEAL][(cid // 100 + i) % 6]
        add("Texture/Icon/Card/%d.png" % cid, T.GI, icon, badge(T.GI, icon, 128, colour))
    for uid, icon in T.UNITS.items():
        add("Sprites/Unit/%s.png" % uid, T.TW, icon, plain(T.TW, icon, 96))
    for sid, icon in T.SKINS.items():
        add("Texture/Icon/Skin/%d.png" % sid, T.GI, icon, badge(T.GI, icon, 128, T.PURPLE))
    for sid, (icon, colour) in T.KING_PARTS.items():
        add("Sprites/King/skin%d.png" % sid, T.GI, icon,
            lambda icon=icon, colour=colour: icon_pic(T.GI, icon, 128, tint=colour))
    for sid, icon in T.PROP_SKINS.items():
        add("Texture/Icon/PropSkin/%d.png" % sid, T.GI, icon,
            badge(T.GI, icon, 128, T.GOLD if sid % 100 == 2 else T.BLUE))
    for fid, icon in T.FOOD.items():
        add("Texture/Icon/Food/%d.png" % fid, T.TW, icon, plain(T.TW, icon, 128))
    for rid in T.RECHARGE:
        add("Texture/Icon/Recharge/%d.png" % rid, T.TW, "gem-stone", badge(T.TW, "gem-stone", 128, T.BLUE,
                                                                        scale=0.45 + 0.07 * rid))
    for tid, icon in T.TALENTS.items():
        add("Texture/Icon/RelicsTalent/%d.png" % tid, T.GI, icon, badge(T.GI, icon, 128, T.WOOD))
    for level, icon in enumerate(T.MANOR, 1):
        add("Texture/Icon/Manor/%d.png" % level, T.TW, icon, plain(T.TW, icon, 128))
    for name, (s, icon, colour) in T.MAIN_BUTTONS.items():
        add("Texture/UI/Main/%s.png" % name, s, icon, badge(s, icon, 128, colour))
    for name, (s, icon, colour) in T.BOTTOM_BUTTONS.items():
        add("Texture/UI/Bottom/%s.png" % name, s, icon, plain(s, icon, 112))
    for path, (s, icon, size, colour) in T.UI_ICONS.items():
        if s == "panel-picture":
            add(path, T.TW, "castle", picture_panel(size, colour))
        elif s == "logo":
            add(path, T.GI, "castle", logo(size))
        elif s == "dot":
            add(path, "drawn", "dot", dot(size, colour))
        elif s == "glow":
            add(path, "drawn", "glow", glow(size, colour))
        else:
            add(path, s, icon, plain(s, icon, size))
    for path, (s, icon, size, colour) in T.SHOP_ART.items():
        add(path, s, icon, badge(s, icon, size, colour))
    # Avatars: a coloured back (the head row's picture), the face (its name's alias) and a frame.
    for aid, icon in T.AVATARS.items():
        add("Texture/Avatar/head%d.png" % aid, "drawn", "back",
            nine_slice((128, 128), [T.TEAL, T.ORANGE, T.PURPLE, T.BLUE][aid - 1], radius=26))
        add("Texture/Avatar/face%d.png" % aid, T.TW, icon, plain(T.TW, icon, 112))
    for fid, colour in {1: T.WOOD, 2: (200, 200, 215), 3: T.GOLD}.items():
        add("Texture/Avatar/frame%d.png" % fid, "drawn", "frame", ring_frame(128, colour))
    for n in range(1, 5):
        landmark = ["castle", "classical-building", "japanese-castle", "snow-capped-mountain"][n - 1]
        add("Texture/Stage/preview%d.png" % n, T.TW, landmark, picture_panel((600, 600), T.GREEN, landmark))
        add("Texture/Pack/chapter%d.png" % n, T.TW, "wrapped-gift", badge(T.TW, "wrapped-gift", 200, T.PURPLE))
    for name, (s, icon, size, turn) in T.BULLETS.items():
        add("Sprites/Bullet/%s.png" % name, s, icon, plain(s, icon, size) if s == T.TW else
            lambda icon=icon, size=size, turn=turn: turned(icon_pic(T.GI, icon, size, tint=T.SAND), turn))
    for name, (s, icon, size) in T.EFFECTS_ART.items():
        add("Sprites/Effect/%s.png" % name, s, icon, plain(s, icon, size))
    for name, count in T.EFFECT_FRAMES.items():
        for i in range(count):
            add("Sprites/Effect/%s_%d.png" % (name, i), "drawn", "burst", burst(96, i, count))
    for name, (kind, count, size) in T.EFFECT_MOTION.items():
        for i in range(count):
            add("Sprites/Effect/%s_%d.png" % (name, i), "drawn", kind, motion_frame(kind, size, i, count))
    for path, colour in T.CARD_STARS.items():
        add(path, "drawn", "star", lambda colour=colour: star(48, colour))
    # Quality boxes and frames: six colours each.
    for q in range(1, 7):
        letter = "abcdef"[q - 1]
        colour = T.QUALITY[q]
        add("Texture/Box/ui_itemBox3%s.png" % letter, "drawn", "box", nine_slice((128, 128), colour, radius=20))
        add("Texture/Box/ui_itemBox4%s.png" % letter, "drawn", "box", nine_slice((64, 40), colour, radius=12))
        add("Texture/Equip/Detail/ui_zbxq_title1%s.png" % letter, "drawn", "bar",
            nine_slice((400, 72), colour, radius=30))
        add("Texture/Equip/Detail/ui_zbxq_title2%s.png" % letter, "drawn", "bar",
            nine_slice((400, 72), shade(colour, 0.8), radius=30))
    # The frame of a reward the configuration does not know, and the box of an empty equipment slot.
    add("Texture/UI/Quality/unknown.png", "drawn", "box", nine_slice((128, 128), T.GREY, radius=20))
    add("Texture/Box/ui_itemBox3.png", "drawn", "box", nine_slice((128, 128), T.NIGHT, radius=20))
    # Card backs of the level-up choice, by card quality (1 is the plain back).
    for n, colour in enumerate([T.SAND, (190, 190, 200), T.GREEN, T.BLUE, T.PURPLE], 1):
        add("Texture/Game/choose/ui_sxy%d.png" % n, "drawn", "card", nine_slice((160, 220), colour, radius=22))
    for g in (3, 4, 5, 6):
        add("Texture/Equip/Detail/ui_zbxq_gem%d.png" % g, T.TW, "gem-stone", plain(T.TW, "gem-stone", 64))
    add("Texture/Equip/Detail/ui_zbxq_s.png", T.TW, "glowing-star", plain(T.TW, "glowing-star", 64))
    add("Texture/Tutorial/line.png", "drawn", "line", nine_slice((64, 16), T.GOLD, radius=7, edge_width=2))
    add("Texture/UI/home_bg.png", T.TW, "deciduous-tree", home_background((540, 960)))
    add("Texture/UI/Common/screen.png", "drawn", "pattern", screen_pattern((270, 480)))
    add("Texture/UI/login_bg.png", "drawn", "gradient", lambda: vertical_gradient((270, 480), (120, 190, 240),
                                                                                    (60, 130, 80)))
    # Screen chrome: panels, buttons, bars (nine-slice; borders set where they are drawn).
    chrome = {
        "Texture/UI/Common/button.png": ((96, 72), (250, 250, 250), T.INK, 24),
        "Texture/UI/Common/bar.png": ((96, 96), (235, 235, 235), T.INK, 18),
        "Texture/UI/Common/box.png": ((112, 112), (240, 240, 240), (20, 20, 28), 32),
        "Texture/UI/Common/panel.png": ((96, 96), T.CREAM, T.INK, 28),
        "Texture/UI/Common/panel_dark.png": ((96, 96), T.NIGHT, (20, 26, 40), 28),
        "Texture/UI/Common/button_orange.png": ((96, 64), T.ORANGE, T.INK, 24),
        "Texture/UI/Common/button_green.png": ((96, 64), T.GREEN, T.INK, 24),
        "Texture/UI/Common/button_blue.png": ((96, 64), T.BLUE, T.INK, 24),
        "Texture/UI/Common/button_grey.png": ((96, 64), T.GREY, T.INK, 24),
        "Texture/UI/Common/bar_back.png": ((48, 24), (60, 44, 36), T.INK, 11),
        "Texture/UI/Common/bar_fill.png": ((48, 24), T.GREEN, T.INK, 11),
    }
    chrome.update(T.NINE_SLICES)
    for path, (size, face, edge, radius) in chrome.items():
        add(path, "drawn", "nine-slice", nine_slice(size, face, edge, radius))
    return out


def write_png(img, path):
    """Palette PNG when it stays faithful (pngquant's quality floor), else full colour."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    buf = io.BytesIO()
    img.save(buf, "PNG", optimize=True)
    data = buf.getvalue()
    q = subprocess.run(["pngquant", "--quality=70-100", "--speed=1", "--strip", "-"], input=data,
                       capture_output=True)
    if q.returncode == 0 and len(q.stdout) < len(data):
        data = q.stdout
    with open(path, "wb") as f:
        f.write(data)
    return data


# --- sounds -----------------------------------------------------------------------------------

RATE = 22050


def sox(path, *effects):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-b", "16", path] + list(effects), check=True)


def sox_mix(path, parts, *effects):
    """Several synthesised voices, each with its own effects, mixed into one file."""
    tmp = []
    for i, part in enumerate(parts):
        t = path + ".%d.wav" % i
        sox(t, *part)
        tmp.append(t)
    cmd = ["sox", "-R", "-m"] + tmp + [path] + list(effects) if len(tmp) > 1 else ["sox", "-R", tmp[0], path] + list(effects)
    subprocess.run(cmd, check=True)
    for t in tmp:
        os.remove(t)


def blip(freq, seconds=0.12, kind="sine", gain=-8):
    return ["synth", str(seconds), kind, str(freq), "fade", "q", "0.005", str(seconds), str(seconds * 0.7),
            "gain", str(gain)]


def sweep(f0, f1, seconds, kind="sine", gain=-8):
    return ["synth", str(seconds), kind, "%d-%d" % (f0, f1), "fade", "q", "0.005", str(seconds), str(seconds * 0.6),
            "gain", str(gain)]


def chord(freqs, seconds, kind="triangle", gain=-12, delay=0.0):
    parts = []
    for i, f in enumerate(freqs):
        parts.append(["synth", str(seconds), kind, str(f), "fade", "q", "0.01", str(seconds), str(seconds * 0.8),
                      "gain", str(gain), "pad", str(delay * i)])
    return parts


def noise(seconds, colour="pinknoise", gain=-14, low=None, high=None):
    # Quietened before the filters, which would clip full-scale noise.
    e = ["synth", str(seconds), colour, "gain", str(gain)]
    if high:
        e += ["lowpass", str(high)]
    if low:
        e += ["highpass", str(low)]
    return e + ["fade", "q", "0.002", str(seconds), str(seconds * 0.9)]


NOTE = {n: 440 * 2 ** ((i - 9) / 12) for i, n in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A",
                                                              "A#", "B"])}


def note(name, octave=4):
    return NOTE[name] * 2 ** (octave - 4)


def effect_parts(name):
    """Each sound's voices: UI sounds are soft, pitched blips; battle sounds add noise."""
    up = [note("C", 5), note("E", 5), note("G", 5), note("C", 6)]
    table = {
        "ui_open": [sweep(400, 900, 0.12)], "ui_close": [sweep(900, 400, 0.12)],
        "ui_error": [blip(180, 0.18, "square", -16), blip(150, 0.18, "square", -16) + ["pad", "0.09"]],
        "ui_tips": chord([note("E", 5), note("A", 5)], 0.2, "sine", -10, 0.07),
        "ui_reward": chord(up, 0.5, "triangle", -12, 0.08),
        "ui_select": [blip(note("G", 5), 0.08, "triangle", -8)],
        "ui_switch": [blip(note("D", 5), 0.06, "triangle", -9), blip(note("A", 5), 0.06, "triangle", -9) + ["pad", "0.05"]],
        "ui_play": chord([note("C", 5), note("G", 5), note("C", 6)], 0.3, "triangle", -10, 0.05),
        "ui_reroll": [sweep(300, 1200, 0.25, "triangle", -10), noise(0.2, "whitenoise", -24, 2000)],
        "ui_battle": chord([note("C", 4), note("G", 4), note("C", 5)], 0.6, "sawtooth", -18, 0.0) + [noise(0.4, "brownnoise", -14)],
        "ui_wave": [sweep(200, 500, 0.5, "sawtooth", -16), sweep(250, 600, 0.5, "square", -22)],
        "ui_choice": chord([note("A", 5), note("E", 6)], 0.25, "sine", -10, 0.06),
        "ui_carddown": [noise(0.08, "pinknoise", -12, 500, 4000), blip(220, 0.06, "sine", -14)],
        "ui_equip": [noise(0.12, "whitenoise", -20, 3000), blip(note("E", 5), 0.15, "triangle", -10)],
        "ui_unequip": [noise(0.12, "whitenoise", -20, 3000), blip(note("B", 4), 0.15, "triangle", -10)],
        "ui_skin": chord([note("D", 5), note("F#", 5), note("A", 5)], 0.3, "sine", -10, 0.05),
        "ui_starUp": chord(up + [note("E", 6)], 0.6, "sine", -12, 0.06),
        "ui_levleFac": chord(up, 0.45, "square", -20, 0.06),
        "ui_talentShow": [sweep(600, 1600, 0.5, "sine", -12)] + chord([note("G", 5), note("D", 6)], 0.5, "sine", -14, 0.1),
        "ui_assign": [blip(note("C", 5), 0.1, "triangle", -9)],
        "ui_cancel": [blip(note("F", 4), 0.1, "triangle", -9)],
        "ui_pickup": [sweep(500, 1000, 0.08, "triangle", -9)],
        "ui_wheel": [blip(1200, 0.03, "square", -20)] * 1 + [blip(900, 0.03, "square", -20) + ["pad", "0.08"]],
        "ui_Igniting": [noise(0.6, "brownnoise", -8, None, 1200), sweep(200, 800, 0.6, "sawtooth", -22)],
        "ui_gameWin": chord([note("C", 5), note("E", 5), note("G", 5), note("C", 6), note("E", 6)], 0.9, "triangle", -12, 0.12),
        "ui_gameDefeat": chord([note("G", 4), note("E", 4), note("C", 4), note("G", 3)], 0.9, "triangle", -12, 0.18),
        "pickup": [sweep(300, 700, 0.08, "triangle", -9)],
        "fangzhi": [noise(0.1, "brownnoise", -6, None, 800), blip(140, 0.1, "sine", -8)],
        "merge": chord([note("C", 5), note("G", 5), note("C", 6)], 0.35, "sine", -9, 0.05) + [noise(0.2, "whitenoise", -24, 4000)],
        "select": [blip(note("E", 5), 0.06, "triangle", -9)],
        "hit_wall": [noise(0.18, "brownnoise", -4, None, 600), blip(80, 0.15, "sine", -6)],
        "kingSpawn": [sweep(150, 450, 0.5, "sawtooth", -16)] + chord([note("C", 4), note("G", 4)], 0.5, "square", -20, 0.1),
        "skill_gunmu2": [noise(0.4, "brownnoise", -6, None, 500), blip(60, 0.35, "sine", -6)],
        "hit": [noise(0.08, "pinknoise", -8, 300, 3000), blip(180, 0.06, "square", -18)],
        "hit1": [noise(0.1, "pinknoise", -8, 200, 2000), blip(120, 0.08, "square", -18)],
    }
    if name in table:
        return table[name]
    if name.startswith("ui_card"):
        n = int(name[-1])
        return [blip(note("C", 5) * 2 ** ((n - 1) * 2 / 12), 0.12, "triangle", -9),
                noise(0.06, "pinknoise", -18, 1000, 6000)]
    if name.startswith("ui_dice"):
        n = int(name[-1])
        return [noise(0.05, "whitenoise", -14, 1500) + ["pad", str(0.06 * i)] for i in range(n + 1)]
    raise KeyError("no sound recipe for " + name)


def music(path, key_notes, bpm, bars=4, bright=False):
    """A short looping tune: a bass line, a pad chord per bar and an arpeggio, mixed quietly."""
    beat = 60.0 / bpm
    parts = []
    for b, root in enumerate(key_notes[:bars]):
        start = b * 4 * beat
        for i in range(4):
            parts.append(["synth", str(beat * 0.9), "triangle", str(root / 2), "fade", "q", "0.01",
                          str(beat * 0.9), str(beat * 0.5), "gain", "-14", "pad", str(start + i * beat)])
        for f in (root, root * 2 ** (4 / 12 if bright else 3 / 12), root * 1.5):
            parts.append(["synth", str(4 * beat), "sine", str(f), "fade", "q", "0.2", str(4 * beat), "0.3",
                          "gain", "-22", "pad", str(start)])
        for i in range(8):
            f = root * 2 * [1, 1.5, 2 ** (4 / 12 if bright else 3 / 12), 2][i % 4]
            parts.append(["synth", str(beat * 0.4), "sine", str(f), "fade", "q", "0.005", str(beat * 0.4),
                          str(beat * 0.3), "gain", "-22", "pad", str(start + i * beat / 2)])
    length = bars * 4 * beat
    tmp = []
    for i, p in enumerate(parts):
        t = path + ".%d.wav" % i
        sox(t, *p)
        tmp.append(t)
    subprocess.run(["sox", "-R", "-m"] + tmp + [path, "trim", "0", str(length), "norm", "-13"], check=True)
    for t in tmp:
        os.remove(t)


def make_sounds(record):
    for name in T.EFFECTS:
        path = os.path.join(ASSETS, "Audio", name + ".wav")
        parts = effect_parts(name)
        sox_mix(path, parts, "norm", "-4" if name.startswith(("hit", "skill", "fangzhi")) else "-8")
        record(path, "sox", name)
    tunes = {
        "bg1": ([note("C", 4), note("A", 3), note("F", 3), note("G", 3)], 96, True),
        "battle1": ([note("A", 3), note("F", 3), note("C", 4), note("G", 3)], 132, False),
        "battle2": ([note("D", 4), note("A#", 3), note("F", 3), note("C", 4)], 140, False),
        "battle3": ([note("E", 3), note("C", 4), note("G", 3), note("D", 4)], 150, False),
    }
    for name in T.MUSIC:
        path = os.path.join(ASSETS, "Bgm", name + ".wav")
        keys, bpm, bright = tunes[name]
        music(path, keys, bpm, bright=bright)
        record(path, "sox", name)


# --- main -------------------------------------------------------------------------------------

def generate():
    files = []
    sources = {"drawn": {"licence": "made by this tool", "version": "1"},
               "sox": {"licence": "made by this tool with SoX", "version": sox_version()}}
    for name, package in PACKAGES.items():
        _, pkg, info = icon_set(name)
        sources[name] = {"package": package, "version": pkg["version"], "licence": info["license"]["title"],
                         "author": info["author"]["name"]}

    def record(path, source, icon):
        with open(path, "rb") as f:
            data = f.read()
        entry = {"path": os.path.relpath(path, ROOT), "source": source, "icon": icon,
                 "version": sources[source]["version"], "sha256": hashlib.sha256(data).hexdigest()}
        if path.endswith(".png"):
            entry["size"] = png_size(data)
        files.append(entry)

    for job in jobs():
        path = os.path.join(ASSETS, job.path)
        write_png(job.make(), path)
        record(path, job.source, job.icon)
    make_sounds(record)
    files.sort(key=lambda e: e["path"])
    with open(MANIFEST, "w", encoding="utf-8") as f:
        f.write('{\n  "sources": %s,\n  "files": [\n' % json.dumps(sources, sort_keys=True))
        f.write(",\n".join("    " + json.dumps(e, sort_keys=True) for e in files))
        f.write("\n  ]\n}\n")
    print("%d files" % len(files))


def sox_version():
    out = subprocess.run(["sox", "--version"], capture_output=True, text=True).stdout
    return out.strip().split()[-1] if out else "unknown"


if __name__ == "__main__":
    sys.exit(check() if "--check" in sys.argv else generate())
