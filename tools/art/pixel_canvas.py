"""A small character canvas for drawing pixel art as text, the way data/art/*.art holds it.

Shapes fill with one palette key each; `outline` then rings everything drawn with the outline key
and `shade` lights the left edges and darkens the right and bottom ones, so figures drawn from a
few filled shapes get the same rim light as the hand-drawn pieces.
"""

EMPTY = "."
OUTLINE = "k"


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.rows = [[EMPTY] * width for _ in range(height)]

    def copy(self):
        other = Canvas(self.width, self.height)
        other.rows = [row[:] for row in self.rows]
        return other

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y):
        return self.rows[y][x] if self.inside(x, y) else EMPTY

    def set(self, x, y, key):
        if self.inside(x, y):
            self.rows[y][x] = key

    def rect(self, x0, y0, x1, y1, key):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.set(x, y, key)

    def ellipse(self, cx, cy, rx, ry, key):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx = (x - cx) / max(rx, 0.5)
                dy = (y - cy) / max(ry, 0.5)
                if dx * dx + dy * dy <= 1.0:
                    self.set(x, y, key)

    def ring(self, cx, cy, rx, ry, thickness, key):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx = (x - cx) / max(rx, 0.5)
                dy = (y - cy) / max(ry, 0.5)
                ix = (x - cx) / max(rx - thickness, 0.5)
                iy = (y - cy) / max(ry - thickness, 0.5)
                if dx * dx + dy * dy <= 1.0 and ix * ix + iy * iy > 1.0:
                    self.set(x, y, key)

    def polygon(self, points, key):
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            crossings = []
            n = len(points)
            for i in range(n):
                (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
                if y0 == y1:
                    continue
                if min(y0, y1) <= y + 0.5 < max(y0, y1):
                    crossings.append(x0 + (y + 0.5 - y0) * (x1 - x0) / (y1 - y0))
            crossings.sort()
            for a, b in zip(crossings[0::2], crossings[1::2]):
                for x in range(int(round(a)), int(round(b)) + 1):
                    self.set(x, y, key)

    def line(self, x0, y0, x1, y1, key, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dy in range(width):
                for dx in range(width):
                    self.set(x + dx - width // 2, y + dy - width // 2, key)

    def outline(self, key=OUTLINE, ignore=()):
        """Rings every drawn pixel but those in `ignore` (glows) with `key` on its empty four
        neighbours."""
        marks = []
        for y in range(self.height):
            for x in range(self.width):
                if self.rows[y][x] != EMPTY:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    near = self.get(x + dx, y + dy)
                    if near not in (EMPTY, key) and near not in ignore:
                        marks.append((x, y))
                        break
        for x, y in marks:
            self.rows[y][x] = key

    def shade(self, body, light, dark):
        """Lights `body` pixels that touch the outline on the left or top, darkens right and bottom."""
        changes = []
        for y in range(self.height):
            for x in range(self.width):
                if self.rows[y][x] != body:
                    continue
                edge = lambda dx, dy: self.get(x + dx, y + dy) in (OUTLINE, EMPTY)
                if edge(-1, 0) or edge(0, -1):
                    changes.append((x, y, light))
                elif edge(1, 0) or edge(0, 1) or edge(1, 1):
                    changes.append((x, y, dark))
        for x, y, key in changes:
            self.rows[y][x] = key

    def mirrored(self):
        other = self.copy()
        other.rows = [row[::-1] for row in self.rows]
        return other

    def shifted(self, dx, dy):
        other = Canvas(self.width, self.height)
        for y in range(self.height):
            for x in range(self.width):
                other.set(x + dx, y + dy, self.rows[y][x])
        return other

    def overlay(self, other):
        for y in range(self.height):
            for x in range(self.width):
                if other.rows[y][x] != EMPTY:
                    self.rows[y][x] = other.rows[y][x]

    def text(self):
        return ["".join(row) for row in self.rows]


def sprite_block(path, canvas, pivot=(0.5, 0.05)):
    head = f"sprite {path} {canvas.width} {canvas.height}"
    if pivot is not None:
        head += f" pivot {pivot[0]:g} {pivot[1]:g}"
    return "\n".join([head] + canvas.text()) + "\n"
