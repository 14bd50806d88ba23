"""Writes art into content/art with its sprite sidecar, and remembers every file for the
art list in docs/art-list.md."""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
CONTENT = os.path.join(REPO, "content")
ART = os.path.join(CONTENT, "art")

ENTRIES = []  # (section, sprite name, description, size in px, pivot, frame note)


def _fmt_pivot(p):
    return "[%s, %s]" % tuple(("%g" % v) for v in p)


def save(section, rel, doc, desc, pivot=None, grid=None, frames=None, ppu=100, listed=True):
    """Writes content/art/<rel>.svg (and <rel>.sprite.json when metadata is needed).

    grid: (columns, rows, count) for a sheet of equal cells; frames: list of (name, rect).
    """
    svg_path = os.path.join(ART, rel + ".svg")
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    with open(svg_path, "w") as f:
        f.write(doc.text())
    meta = {}
    if ppu != 100:
        meta["pixelsPerUnit"] = ppu
    if pivot is not None and tuple(pivot) != (0.5, 0.5):
        meta["pivot"] = list(pivot)
    if grid is not None:
        cols, rows, count = grid
        g = {"columns": cols, "rows": rows}
        if count != cols * rows:
            g["count"] = count
        meta["grid"] = g
    if frames is not None:
        meta["frames"] = [{"name": n, "rect": list(r)} for n, r in frames]
    sidecar = os.path.join(ART, rel + ".sprite.json")
    if meta:
        with open(sidecar, "w") as f:
            f.write(json.dumps(meta, indent=1) + "\n")
    elif os.path.exists(sidecar):
        os.remove(sidecar)
    if grid is not None:
        cols, rows, count = grid
        cw, ch = doc.width / cols, doc.height / rows
        note = (f"{count} frames `#0`..`#{count - 1}`" if count > 1 else "1 frame `#0`")
        note += f", each {cw:g}x{ch:g} px" if count > 1 else f", {cw:g}x{ch:g} px"
    elif frames is not None:
        cw, ch = frames[0][1][2], frames[0][1][3]
        note = "frames " + ", ".join(f"`#{n}`" for n, _ in frames) + f", each {cw:g}x{ch:g} px"
    else:
        cw, ch = doc.width, doc.height
        note = ""
    if listed:
        add_entry(section, "art/" + rel, desc, (cw / ppu, ch / ppu), (cw, ch),
                  pivot if pivot is not None else (0.5, 0.5), note)
    return "art/" + rel + ".svg"


def add_entry(section, name, desc, size, px, pivot, note=""):
    ENTRIES.append(dict(section=section, name=name, desc=desc, size=size, px=px,
                        pivot=_fmt_pivot(pivot), note=note))
