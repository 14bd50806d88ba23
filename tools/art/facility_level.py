"""Parallax layers of Pysanto's facility (level 5), 1920 px wide and seamless sideways: the
dim hall behind everything, a band of pipes with warning lights, and the row of chemical tanks
that stands on the floor.

Every repeated shape has a period that divides the width, and the layers whose shapes cross an
edge are drawn again one width to either side, so the right edge runs on into the left edge.
"""

from svgkit import Doc, circle, group, line, path, rect, translate, lighten, darken
import catalog

W = 1920
SEC = "Facility backgrounds (19.2 units wide, seamless sideways)"


def wrapped(doc, shapes):
    """Adds the shapes, and again one width to the left and to the right."""
    for dx in (0, -W, W):
        doc.add(group(shapes, translate(dx, 0)) if dx else group(shapes))


def hall():
    d = Doc(W, 1080)
    fill = d.linear([(0, "#1d1b2e"), (0.6, "#2c2942"), (1, "#3b3552")])
    d.add(rect(0, 0, W, 1080, 0, fill))
    # tall wall panels with seams and rivets, every 240 px
    for x in range(0, W, 240):
        d.add(rect(x + 6, 60, 228, 1000, 6, "#2f2c46", "#24213a", 4))
        for y in (90, 1030):
            for dx in (24, 204):
                d.add(circle(x + dx, y, 5, "#48436a"))
    # high windows with a green glow from the plant
    for x in range(60, W, 480):
        # The pane and its frame faded apart: one faded shape with both would be painted
        # through a layer the size of the whole background.
        d.add(rect(x, 150, 360, 120, 10, "#355a3a", opacity=0.9))
        d.add(rect(x, 150, 360, 120, 10, None, "#1a1828", 6, opacity=0.9))
        for k in range(1, 4):
            d.add(line(x + 90 * k, 150, x + 90 * k, 270, "#1a1828", 5))
    return d


def pipes():
    d = Doc(W, 600)
    out = []
    for y, tone, width in ((120, "#6b7380", 34), (210, "#59606b", 22), (300, "#7c6a8f", 28)):
        out.append(rect(0, y - width / 2, W, width, 0, tone, darken(tone, 0.35), 3))
        out.append(rect(0, y - width / 2 + 4, W, 5, 0, lighten(tone, 0.3)))
        for x in range(0, W, 160):
            out.append(rect(x + 70, y - width / 2 - 6, 18, width + 12, 3, darken(tone, 0.2),
                       darken(tone, 0.45), 2))
    # drops down to the floor and warning lamps
    for x in range(100, W, 320):
        out.append(rect(x, 300, 26, 300, 0, "#59606b", "#3b4048", 3))
        out.append(circle(x + 13, 360, 14, "#ffb43c", "#8a5a12", 3))
        out.append(circle(x + 13, 360, 26, "#ffb43c", opacity=0.18))
    # a hazard stripe along the bottom of the band
    for x in range(0, W, 60):
        out.append(path("M%d 420 L%d 420 L%d 444 L%d 444Z" % (x, x + 30, x + 18, x - 12), "#e0c341",
                   opacity=0.5))
    wrapped(d, out)
    return d


def tanks():
    d = Doc(W, 600)
    out = []
    for i, x in enumerate(range(40, W, 384)):
        h = 380 + 60 * (i % 2)
        top = 600 - h
        body = "#4d7d3a" if i % 2 else "#5b4f7d"
        out.append(rect(x, top, 220, h, 40, body, darken(body, 0.4), 5))
        out.append(rect(x + 20, top + 40, 26, h - 80, 12, lighten(body, 0.25), opacity=0.6))
        # the sight glass shows the green brew
        out.append(rect(x + 150, top + 70, 36, h - 140, 14, "#1d2a1a", darken(body, 0.5), 4))
        out.append(rect(x + 154, top + 70 + (h - 140) * 0.4, 28, (h - 140) * 0.6 - 4, 12,
                   "#8ff07a", opacity=0.85))
        out.append(rect(x + 60, top + h * 0.45, 80, 46, 6, "#e0c341", "#8a7420", 3))
        out.append(path("M%d %d l14 -26 l14 26Z" % (x + 86, top + h * 0.45 + 38), "#261a3d"))
        # a catwalk rail between the tanks
        out.append(rect(x + 220, 600 - 150, 164, 10, 0, "#6b7380"))
        for k in range(4):
            out.append(rect(x + 230 + 44 * k, 600 - 150, 8, 150, 0, "#59606b"))
    wrapped(d, out)
    return d


def build():
    def save(rel, doc, desc, **kw):
        catalog.save(SEC, rel, doc, desc, **kw)

    save("background/facility_back", hall(), "the facility's dim hall, the farthest layer")
    save("background/facility_pipes", pipes(), "a band of pipes with warning lamps")
    save("background/facility_tanks", tanks(),
         "chemical tanks and catwalk rails standing on the floor", pivot=(0.5, 0))


if __name__ == "__main__":
    build()
