"""Small helpers for writing flat vector art as SVG text.

Every drawing function returns a string of SVG markup; callers join them. Numbers are rounded
to one decimal so the files stay small and diffs stay readable.
"""

import math


def num(v):
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return str(r)


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


# ---------------------------------------------------------------- colours

def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def darken(c, t):
    return mix(c, "#1a1020", t)


def lighten(c, t):
    return mix(c, "#ffffff", t)


# ---------------------------------------------------------------- attributes

def paint(fill=None, stroke=None, width=None, opacity=None, extra=""):
    parts = []
    parts.append(f'fill="{fill}"' if fill else 'fill="none"')
    if stroke:
        parts.append(f'stroke="{stroke}"')
        parts.append(f'stroke-width="{num(width if width is not None else 3)}"')
        parts.append('stroke-linejoin="round" stroke-linecap="round"')
    if opacity is not None:
        # A shape with only a fill or only a stroke looks the same with the opacity on that
        # paint, and librsvg then paints it straight onto the canvas: an element's own
        # `opacity` makes it paint into a canvas-sized layer first and blend that whole layer
        # back, which made the big background layers slow to rasterise.
        kind = "opacity"
        if fill and not stroke:
            kind = "fill-opacity"
        elif stroke and not fill:
            kind = "stroke-opacity"
        parts.append(f'{kind}="{num(opacity) if opacity >= 0.1 else round(opacity, 2)}"')
    if extra:
        parts.append(extra)
    return " ".join(parts)


# ---------------------------------------------------------------- shapes

def path(d, fill=None, stroke=None, width=None, opacity=None, extra=""):
    return f'<path d="{d}" {paint(fill, stroke, width, opacity, extra)}/>'


def circle(cx, cy, r, fill=None, stroke=None, width=None, opacity=None, extra=""):
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" '
            f'{paint(fill, stroke, width, opacity, extra)}/>')


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, width=None, opacity=None, extra=""):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
            f'{paint(fill, stroke, width, opacity, extra)}/>')


def rect(x, y, w, h, rx=0, fill=None, stroke=None, width=None, opacity=None, extra=""):
    corner = f' rx="{num(rx)}"' if rx else ""
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{corner} '
            f'{paint(fill, stroke, width, opacity, extra)}/>')


def polygon(points, fill=None, stroke=None, width=None, opacity=None, extra=""):
    return f'<polygon points="{pts(points)}" {paint(fill, stroke, width, opacity, extra)}/>'


def polyline(points, stroke, width=3, opacity=None, extra=""):
    return f'<polyline points="{pts(points)}" {paint(None, stroke, width, opacity, extra)}/>'


def line(x1, y1, x2, y2, stroke, width=3, opacity=None):
    return (f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" '
            f'{paint(None, stroke, width, opacity)}/>')


def group(children, transform=None, opacity=None, extra=""):
    attrs = []
    if transform:
        attrs.append(f'transform="{transform}"')
    if opacity is not None:
        attrs.append(f'opacity="{num(opacity)}"')
    if extra:
        attrs.append(extra)
    inner = "".join(children) if isinstance(children, (list, tuple)) else children
    return f'<g {" ".join(attrs)}>{inner}</g>' if attrs else f"<g>{inner}</g>"


def translate(x, y):
    return f"translate({num(x)} {num(y)})"


def rotate(deg, cx=None, cy=None):
    if cx is None:
        return f"rotate({num(deg)})"
    return f"rotate({num(deg)} {num(cx)} {num(cy)})"


def scale(sx, sy=None):
    return f"scale({num(sx) if abs(sx) >= 0.1 else round(sx, 3)} " \
           f"{num(sy if sy is not None else sx)})"


# ---------------------------------------------------------------- path builders

def smooth_closed(points, tension=1.0):
    """A closed curve through `points` (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    d = [f"M{num(points[0][0])} {num(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = (points[(i - 1) % n], points[i], points[(i + 1) % n],
                          points[(i + 2) % n])
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} "
                 f"{num(p2[0])} {num(p2[1])}")
    return " ".join(d) + "Z"


def smooth_open(points, tension=1.0):
    """An open curve through `points`."""
    n = len(points)
    d = [f"M{num(points[0][0])} {num(points[0][1])}"]
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} "
                 f"{num(p2[0])} {num(p2[1])}")
    return " ".join(d)


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    return d + ("Z" if closed else "")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_star(cx, cy, r_out, r_in, n=5, rot=-90):
    return smooth_closed(star_points(cx, cy, r_out, r_in, n, rot), tension=0.35)


def capsule_d(x1, y1, x2, y2, r):
    """A stadium shape from (x1, y1) to (x2, y2), radius r."""
    ang = math.atan2(y2 - y1, x2 - x1)
    nx, ny = -math.sin(ang) * r, math.cos(ang) * r
    return (f"M{num(x1 + nx)} {num(y1 + ny)} L{num(x2 + nx)} {num(y2 + ny)} "
            f"A{num(r)} {num(r)} 0 0 0 {num(x2 - nx)} {num(y2 - ny)} "
            f"L{num(x1 - nx)} {num(y1 - ny)} "
            f"A{num(r)} {num(r)} 0 0 0 {num(x1 + nx)} {num(y1 + ny)}Z")


# ---------------------------------------------------------------- documents

_next_id = [0]


class Doc:
    """One SVG file: a size in art pixels, shared definitions and a body.

    Ids are numbered across every document, so bodies of several documents can be combined
    into one picture (the loading cover) without their gradients colliding.
    """

    def __init__(self, width, height, title=""):
        self.width = width
        self.height = height
        self.title = title
        self.defs = []
        self.body = []

    def new_id(self, stem):
        _next_id[0] += 1
        return f"{stem}{_next_id[0]}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        gid = self.new_id("g")
        st = "".join(f'<stop offset="{num(o)}" stop-color="{c}"'
                     + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                     for o, c, a in (s if len(s) == 3 else (s[0], s[1], None) for s in stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" '
                         f'x2="{num(x2)}" y2="{num(y2)}" gradientUnits="{units}">{st}'
                         f'</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.new_id("r")
        st = "".join(f'<stop offset="{num(o)}" stop-color="{c}"'
                     + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                     for o, c, a in (s if len(s) == 3 else (s[0], s[1], None) for s in stops))
        self.defs.append(f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" '
                         f'r="{num(r)}">{st}</radialGradient>')
        return f"url(#{gid})"

    def clip(self, markup):
        cid = self.new_id("c")
        self.defs.append(f'<clipPath id="{cid}">{markup}</clipPath>')
        return f'clip-path="url(#{cid})"'

    def add(self, *items):
        for item in items:
            if isinstance(item, (list, tuple)):
                self.body.extend(item)
            else:
                self.body.append(item)

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" '
                f'height="{num(self.height)}" viewBox="0 0 {num(self.width)} '
                f'{num(self.height)}">')
        title = f"<title>{self.title}</title>" if self.title else ""
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + "\n" + title + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"
