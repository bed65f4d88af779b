#!/usr/bin/env python3
"""Draws the game's icons (currencies, hearts, upgrade cards) as PNG pictures into content/resources.

Standard library only: shapes are filled with four-by-four supersampling and written with zlib.
Run from the repository root: python3 scripts/draw-icons.py
"""
import json
import math
import struct
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RESOURCES = ROOT / "content" / "resources"
SAMPLES = 4


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def fill(self, inside, color):
        """Paints `color` (r, g, b, a in 0..1) where inside(x, y) holds, x and y in 0..1 from the top left."""
        for py in range(self.height):
            for px in range(self.width):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = (px + (sx + 0.5) / SAMPLES) / self.width
                        y = (py + (sy + 0.5) / SAMPLES) / self.height
                        hits += inside(x, y)
                if hits:
                    self.blend(px, py, color, hits / (SAMPLES * SAMPLES))

    def blend(self, px, py, color, coverage):
        dst = self.pixels[py * self.width + px]
        a = color[3] * coverage
        out_a = a + dst[3] * (1 - a)
        for i in range(3):
            dst[i] = (color[i] * a + dst[i] * dst[3] * (1 - a)) / out_a if out_a > 0 else 0
        dst[3] = out_a

    def save(self, path):
        rows = b""
        for py in range(self.height):
            row = bytearray([0])
            for px in range(self.width):
                row += bytes(max(0, min(255, round(c * 255))) for c in self.pixels[py * self.width + px])
            rows += bytes(row)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(png)


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, outer, inner):
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def polygon(points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def heart(scale, cx=0.5, cy=0.55):
    # The classic implicit heart curve, y up.
    def inside(x, y):
        u = (x - cx) / scale
        v = (cy - y) / scale
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
    return inside


def either(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


GOLD, GOLD_DARK, GOLD_LIGHT = (0.98, 0.78, 0.2, 1), (0.72, 0.48, 0.08, 1), (1.0, 0.93, 0.6, 1)
RED, RED_DARK = (0.9, 0.15, 0.2, 1), (0.55, 0.05, 0.1, 1)
GREY = (0.35, 0.35, 0.4, 1)
WHITE = (1, 1, 1, 1)


def coin():
    c = Canvas(64, 64)
    c.fill(circle(0.5, 0.5, 0.47), GOLD_DARK)
    c.fill(circle(0.5, 0.5, 0.4), GOLD)
    c.fill(ring(0.5, 0.5, 0.33, 0.28), GOLD_DARK)
    c.fill(polygon([(0.5, 0.3), (0.62, 0.5), (0.5, 0.7), (0.38, 0.5)]), GOLD_LIGHT)
    return c


def key():
    c = Canvas(48, 64)
    c.fill(ring(0.5, 0.25, 0.3, 0.14), GOLD_DARK)
    c.fill(ring(0.5, 0.25, 0.24, 0.16), GOLD)
    c.fill(rect(0.42, 0.45, 0.58, 0.95), GOLD_DARK)
    c.fill(rect(0.58, 0.72, 0.8, 0.8), GOLD_DARK)
    c.fill(rect(0.58, 0.86, 0.74, 0.94), GOLD_DARK)
    c.fill(rect(0.46, 0.47, 0.54, 0.93), GOLD)
    return c


def life(full):
    c = Canvas(64, 64)
    c.fill(heart(0.4), RED_DARK if full else GREY)
    c.fill(heart(0.32), RED if full else (0.15, 0.15, 0.18, 0.6))
    if full:
        c.fill(circle(0.36, 0.4, 0.07), (1, 0.7, 0.7, 0.9))
    return c


def blade(c, color):
    c.fill(polygon([(0.2, 0.85), (0.78, 0.12), (0.86, 0.2), (0.3, 0.9)]), color)
    c.fill(polygon([(0.12, 0.7), (0.3, 0.62), (0.4, 0.88), (0.34, 0.95)]), GOLD_DARK)


def upgrade_icon(name):
    """A white motif on transparency, so the card's colour shows through; picked by words of the name."""
    c = Canvas(128, 128)
    if "slash" in name or "sword" in name:
        c.fill(ring(0.45, 0.55, 0.42, 0.34), (1, 1, 1, 0.6))
        blade(c, WHITE)
    elif "tracking" in name:
        c.fill(ring(0.5, 0.5, 0.4, 0.33), WHITE)
        c.fill(ring(0.5, 0.5, 0.2, 0.14), WHITE)
        c.fill(either(rect(0.47, 0.05, 0.53, 0.3), rect(0.47, 0.7, 0.53, 0.95),
                      rect(0.05, 0.47, 0.3, 0.53), rect(0.7, 0.47, 0.95, 0.53)), WHITE)
    elif "shrapnel" in name or "burst" in name:
        for i in range(8):
            a = i * math.pi / 4
            dx, dy = math.cos(a), math.sin(a)
            c.fill(polygon([(0.5 + 0.12 * dx - 0.04 * dy, 0.5 + 0.12 * dy + 0.04 * dx),
                            (0.5 + 0.45 * dx, 0.5 + 0.45 * dy),
                            (0.5 + 0.12 * dx + 0.04 * dy, 0.5 + 0.12 * dy - 0.04 * dx)]), WHITE)
        c.fill(circle(0.5, 0.5, 0.12), WHITE)
    elif "bullet" in name or "shot" in name or "rounds" in name:
        c.fill(either(rect(0.38, 0.35, 0.62, 0.85), circle(0.5, 0.35, 0.12)), WHITE)
    elif any(word in name for word in ("heal", "heart", "vampire", "thirst", "wind", "leech")):
        c.fill(heart(0.38), WHITE)
    elif any(word in name for word in ("flam", "sear", "dragon", "fire", "burn", "ember")):
        c.fill(polygon([(0.5, 0.08), (0.74, 0.45), (0.8, 0.7), (0.66, 0.9), (0.34, 0.9), (0.2, 0.7),
                        (0.3, 0.42), (0.4, 0.55)]), WHITE)
    elif any(word in name for word in ("storm", "shock", "thunder", "lightning")):
        c.fill(polygon([(0.58, 0.05), (0.22, 0.55), (0.47, 0.55), (0.38, 0.95), (0.78, 0.42), (0.53, 0.42)]), WHITE)
    elif any(word in name for word in ("time", "quick", "swift", "haste", "momentum", "recovery")):
        c.fill(ring(0.5, 0.5, 0.42, 0.34), WHITE)
        c.fill(either(rect(0.47, 0.2, 0.53, 0.52), rect(0.47, 0.47, 0.72, 0.53)), WHITE)
    elif any(word in name for word in ("coin", "purse", "gold", "learner")):
        c.fill(ring(0.5, 0.5, 0.4, 0.3), WHITE)
        c.fill(polygon([(0.5, 0.32), (0.6, 0.5), (0.5, 0.68), (0.4, 0.5)]), WHITE)
    elif any(word in name for word in ("boot", "feet", "dodg", "evasi")):
        c.fill(either(rect(0.32, 0.12, 0.56, 0.7), rect(0.32, 0.62, 0.82, 0.86)), WHITE)
    elif any(word in name for word in ("shield", "bubble", "reserves", "aegis")):
        c.fill(polygon([(0.5, 0.08), (0.85, 0.2), (0.8, 0.55), (0.5, 0.92), (0.2, 0.55), (0.15, 0.2)]), WHITE)
    elif any(word in name for word in ("orbit", "ghost", "bombard", "magnet", "finder", "phantom")):
        c.fill(ring(0.5, 0.5, 0.42, 0.37), WHITE)
        c.fill(circle(0.5, 0.5, 0.14), WHITE)
        for cx, cy in ((0.5, 0.1), (0.85, 0.68), (0.15, 0.68)):
            c.fill(circle(cx, cy, 0.08), WHITE)
    else:
        points = []
        for i in range(10):
            r = 0.45 if i % 2 == 0 else 0.2
            a = -math.pi / 2 + i * math.pi / 5
            points.append((0.5 + r * math.cos(a), 0.5 + r * math.sin(a)))
        c.fill(polygon(points), WHITE)
    return c


def main():
    coin().save(RESOURCES / "Sprites" / "Coin.png")
    key().save(RESOURCES / "Sprites" / "Key.png")
    life(True).save(RESOURCES / "Sprites" / "LifeFull.png")
    life(False).save(RESOURCES / "Sprites" / "LifeEmpty.png")
    for asset in sorted((ROOT / "content" / "assets" / "upgrades").glob("*.json")):
        icon = json.loads(asset.read_text()).get("iconName", {}).get("path")
        if icon:
            upgrade_icon(icon).save(RESOURCES / "UpgradeIcons" / f"{icon}-transparent.png")


if __name__ == "__main__":
    main()
