"""The ground of a level, described as segments from left to right, and what is built from it:
the tiles, the collision outline, the water of the pits, one-way platforms and placing items on
the walkable top. Tile centres sit on whole units; the walkable top of a tile is SURFACE above
its centre.

Segments are (kind, columns): "flat" is level ground; "up"/"down" are 45-degree slopes, one
row per column; "gup"/"gdown" are gentle slopes, one row per two columns; "pit" has no ground.
"""

from .builders import T, comp, copy, obj, sprite, tiled

# Where the walkable top of a ground tile sits above its centre (docs/art-list.md).
SURFACE = 0.47
MURK_ORDER = 14  # above the hero and the walkers, under the effects
ART = "art/level/"


class Ground:
    """The profile, walked once: per column its kind and heights.

    `bottom_row` is the lowest row of dirt tiles (the camera must never look below it);
    `water_row` is the row of the toxic water's surface in the pits; `sink` is how far under
    its surface the hero falls before it kills him (0: as he touches it)."""

    def __init__(self, profile, first_x=0, bottom_row=-4, water_row=0, sink=0):
        self.bottom_row = bottom_row
        self.water_row = water_row
        self.sink = sink
        self.columns = []  # (x centre, kind, height at left edge, height at right edge)
        h = 0
        x = first_x
        for kind, n in profile:
            for i in range(n):
                if kind == "flat":
                    self.columns.append((x, kind, h, h))
                elif kind == "up":
                    self.columns.append((x, kind, h, h + 1))
                    h += 1
                elif kind == "down":
                    self.columns.append((x, kind, h, h - 1))
                    h -= 1
                elif kind in ("gup", "gdown"):
                    step = 0.5 if kind == "gup" else -0.5
                    self.columns.append((x, kind, h, h + step))
                    h += step
                elif kind == "pit":
                    self.columns.append((x, kind, None, None))
                else:
                    raise ValueError("unknown ground segment %r" % kind)
                x += 1
        self.left = first_x - 0.5
        self.right = x - 0.5

    def surface(self, x):
        """Height of the walkable top at x (None over a pit)."""
        for cx, kind, h0, h1 in self.columns:
            if cx - 0.5 <= x < cx + 0.5:
                if h0 is None:
                    return None
                t = x - (cx - 0.5)
                return h0 + (h1 - h0) * t + SURFACE
        return None

    def on_ground(self, x, dy=0.0):
        """A point `dy` above the walkable top at x."""
        h = self.surface(x)
        if h is None:
            raise ValueError("nothing to stand on at x = %g" % x)
        return [x, round(h + dy, 3)]

    def sections(self):
        """Runs of columns with ground, between pits."""
        run = []
        for c in self.columns:
            if c[1] == "pit":
                if run:
                    yield run
                run = []
            else:
                run.append(c)
        if run:
            yield run

    def pits(self):
        run = []
        for c in self.columns:
            if c[1] == "pit":
                run.append(c)
            elif run:
                yield run
                run = []


def tile_name(kind):
    return {"up": "slope_up", "down": "slope_down", "gup": "slope_gentle_up",
            "gdown": "slope_gentle_down"}[kind]


def ground_tiles(ground):
    """Tiles of the ground: grass tops and slopes, dirt underneath, pit lips at the edges.
    Runs of equal columns share one tiled renderer."""
    objs = []
    level_start = ground.columns[0][0]
    for section in ground.sections():
        first, last = section[0], section[-1]
        i = 0
        while i < len(section):
            cx, kind, h0, h1 = section[i]
            if kind == "flat":
                j = i
                while (j + 1 < len(section) and section[j + 1][1] == "flat"
                       and section[j + 1][2] == h0):
                    j += 1
                x0, x1 = cx, section[j][0]
                # The level's own ends are walls, not pit edges.
                edge_left = section[i] is first and cx > level_start
                edge_right = section[j] is last and x1 < ground.right - 1
                lo, hi = x0 + (1 if edge_left else 0), x1 - (1 if edge_right else 0)
                if hi >= lo:
                    n = hi - lo + 1
                    objs.append(obj("Grass %g" % lo, position=[(lo + hi) / 2, h0],
                                    components=[tiled(ART + "ground_grass_top.svg", [n, 1])]))
                if edge_left:
                    objs.append(obj("Lip %g" % x0, position=[x0, h0],
                                    components=[sprite(ART + "ground_pit_left.svg")]))
                if edge_right:
                    objs.append(obj("Lip %g" % x1, position=[x1, h0],
                                    components=[sprite(ART + "ground_pit_right.svg")]))
                objs += dirt(ground, x0, x1, h0 - 1, edge_left, edge_right)
                i = j + 1
            elif kind in ("up", "down"):
                row = h1 if kind == "up" else h0
                # The dirt first: the slope's grass reaches down over the dirt's top.
                objs += dirt(ground, cx, cx, row - 1, False, False)
                objs.append(obj("Slope %g" % cx, position=[cx, row],
                                components=[sprite(ART + tile_name(kind) + ".svg")]))
                i += 1
            else:
                # A gentle slope tile covers two columns: from i to i + 1.
                if i + 1 >= len(section) or section[i + 1][1] != kind:
                    raise ValueError("a gentle slope at x = %g is not two columns wide" % cx)
                top = max(h0, section[i + 1][3])
                row = top if kind == "gup" else h0
                row = int(round(row))
                objs += dirt(ground, cx, cx + 1, row - 1, False, False)
                objs.append(obj("Slope %g" % cx, position=[cx + 0.5, row],
                                components=[sprite(ART + tile_name(kind) + ".svg")]))
                i += 2
    return objs


def dirt(ground, x0, x1, top_row, edge_left, edge_right):
    rows = int(top_row) - ground.bottom_row + 1
    if rows <= 0:
        return []
    y = (int(top_row) + ground.bottom_row) / 2
    out = []
    lo, hi = x0 + (1 if edge_left else 0), x1 - (1 if edge_right else 0)
    if hi >= lo:
        out.append(obj("Dirt %g" % lo, position=[(lo + hi) / 2, y],
                       components=[tiled(ART + "ground_dirt.svg", [hi - lo + 1, rows])]))
    if edge_left:
        out.append(obj("DirtSide %g" % x0, position=[x0, y],
                       components=[tiled(ART + "ground_dirt_left.svg", [1, rows])]))
    if edge_right:
        out.append(obj("DirtSide %g" % x1, position=[x1, y],
                       components=[tiled(ART + "ground_dirt_right.svg", [1, rows])]))
    return out


def outline(ground):
    """The collision outline on "Ground": each section down its pit walls and along its top, a
    floor under each pit, and walls at both ends of the level."""
    bottom = ground.bottom_row - 0.5
    objs = []
    for n, section in enumerate(ground.sections()):
        left = section[0][0] - 0.5
        right = section[-1][0] + 0.5
        pts = [[left, bottom]]
        for cx, kind, h0, h1 in section:
            pts.append([cx - 0.5, h0 + SURFACE])
        pts.append([right, section[-1][3] + SURFACE])
        pts.append([right, bottom])
        # Straight runs need no inner points.
        slim = [pts[0]]
        for p, q in zip(pts[1:-1], pts[2:]):
            a = slim[-1]
            if (q[0] - a[0]) * (p[1] - a[1]) - (q[1] - a[1]) * (p[0] - a[0]) != 0:
                slim.append(p)
        slim.append(pts[-1])
        objs.append(obj("Outline %d" % n, layer="Ground", components=[
            comp("EdgeCollider2D", points=[[round(a, 3), round(b, 3)] for a, b in slim])]))
    for pit in ground.pits():
        objs.append(obj("PitFloor %g" % pit[0][0], layer="Ground", components=[
            comp("EdgeCollider2D", points=[[pit[0][0] - 0.5, bottom],
                                           [pit[-1][0] + 0.5, bottom]])]))
    for name, x in (("WallLeft", ground.left), ("WallRight", ground.right)):
        objs.append(obj(name, layer="Ground", components=[
            comp("EdgeCollider2D", points=[[x, bottom], [x, 30]])]))
    return objs


def water(ground):
    """Toxic water fills every pit; its surface is a kill zone."""
    objs = []
    top = ground.water_row
    bottom_row = ground.bottom_row
    for pit in ground.pits():
        x0, x1 = pit[0][0], pit[-1][0]
        n = x1 - x0 + 1
        cx = (x0 + x1) / 2
        rows = top - bottom_row
        # The water reaches a little under the pit walls. (The surface goes to order -10 when
        # its scrolling starts.)
        wide = n + 0.9
        objs.append(obj("Water %g" % x0, position=[cx, top], components=[
            tiled(ART + "toxic_water_top.svg", [wide, 1], order=-5),
            comp("WaterScrollingEffect", speed=0.15)]))
        deep = [cx, (top - 1 + bottom_row) / 2]
        objs.append(obj("Deep %g" % x0, position=deep, components=[
            tiled(ART + "toxic_water.svg", [wide, rows], order=-5)]))
        # Behind it all, the pit's own earth walls in shade down to the water: a hole in the
        # ground, not a window onto the sky.
        lip = max(h for h in (ground.surface(x0 - 1), ground.surface(x1 + 1)) if h is not None)
        shade = [n, round(lip - (bottom_row - 0.5), 4)]
        objs.append(obj("PitShade %g" % x0, position=[cx, (lip + bottom_row - 0.5) / 2],
                        components=[tiled(ART + "ground_dirt.svg", shade, order=-13,
                                          color=[0.42, 0.36, 0.3, 1])]))
        # In front of everything in the pit, the hero included: what falls in sinks into murk.
        # It starts under the glowing scum and stays between the pit walls, which it would
        # otherwise cover.
        murk_top = top + 0.22
        murk = [n, round(murk_top - (bottom_row - 0.5), 4)]
        objs.append(obj("Murk %g" % x0, position=[cx, (murk_top + bottom_row - 0.5) / 2],
                        components=[tiled(ART + "toxic_murk.svg", murk, order=MURK_ORDER)]))
        kill_top = top + 0.3 - ground.sink
        depth = kill_top - (bottom_row - 0.5)
        objs.append(copy(T + "level/Kill Zone.json", name="Kill Zone",
                         position=[cx, (kill_top + bottom_row - 0.5) / 2],
                         set_fields={"BoxCollider2D": {"size": [n + 0.4, depth]}}))
    return objs


def platform(name, x, top):
    """A one-way wooden platform, 3 wide, whose walkable top is at `top`: one flat edge on
    "Through", tagged "Through", so side rays never hit it and rays from below pass it."""
    return obj(name, tag="Through", layer="Through", position=[x, top - 0.2], components=[
        sprite(ART + "platform_oneway.svg", order=1),
        comp("EdgeCollider2D", points=[[-1.5, 0.2], [1.5, 0.2]])])


def arc(ground, x0, x1, count, lift, base_dy=0.9):
    """Points along a jump's arc between x0 and x1, `lift` above the ground at x0 at its top."""
    base = ground.surface(x0)
    out = []
    for i in range(count):
        t = i / (count - 1)
        x = x0 + (x1 - x0) * t
        out.append([x, round(base + base_dy + lift * 4 * t * (1 - t), 3)])
    return out
