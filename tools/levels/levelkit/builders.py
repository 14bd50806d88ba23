"""Small builders for scene and template files (docs/scene-format.md).

Objects and components are plain dicts; `write_json` keeps the output stable (sorted nowhere,
one-space indent) so a regenerated file only differs where the level changed.
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CONTENT = os.path.join(ROOT, "content")
T = "templates/"  # what a copy's template path starts with


def comp(type_name, enabled=True, **fields):
    c = {"type": type_name}
    if not enabled:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c


def obj(name, position=None, components=None, children=None, tag=None, layer=None,
        active=True, scale=None, rotation=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def copy(template, name=None, position=None, set_fields=None, children=None, active=True):
    """An object that is a copy of `template` (a path below content/)."""
    o = {"template": template}
    if name:
        o["name"] = name
    if position is not None:
        o["position"] = [round(v, 4) for v in position]
    if not active:
        o["active"] = False
    if set_fields:
        o["set"] = set_fields
    if children:
        o["children"] = children
    return o


def sprite(name, order=0, color=None, flip=False):
    f = {"sprite": name, "sortingOrder": order}
    if color:
        f["color"] = color
    if flip:
        f["flipX"] = True
    return comp("SpriteRenderer", **f)


def tiled(name, size, tiling=None, order=0, color=None):
    f = {"sprite": name, "size": size, "tiling": tiling or size, "sortingOrder": order}
    if color:
        f["color"] = color
    return comp("TiledSpriteRenderer", **f)


def box(size, offset=None, trigger=False):
    f = {"size": size}
    if offset:
        f["offset"] = offset
    if trigger:
        f["isTrigger"] = True
    return comp("BoxCollider2D", **f)


def kinematic():
    return comp("Rigidbody2D", bodyType="Kinematic")


def clip(name):
    """A sound of content/audio by its file name without extension."""
    ext = ".ogg" if name.startswith("Music") else ".wav"
    return "audio/" + name + ext


def particles(sprites, **fields):
    f = {"sprites": sprites}
    f.update(fields)
    return comp("ParticleSystem", **f)


# Interface helpers (docs/interface.md): logical 1280 x 720, origin top-left, y down.

def rect(anchor, pivot, pos, size, anchor_max=None):
    return comp("RectTransform", anchorMin=anchor, anchorMax=anchor_max or anchor, pivot=pivot,
                anchoredPosition=pos, sizeDelta=size)


def fill_parent(margin=0):
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1],
                sizeDelta=[-2 * margin, -2 * margin])


def text(value, size=28, color=None, align="MiddleCenter", bold=True):
    f = {"text": value, "fontSize": size, "alignment": align, "bold": bold}
    if color:
        f["color"] = color
    return comp("Text", **f)


def image(name, color=None, raycast=True, preserve=False):
    f = {"sprite": name}
    if color:
        f["color"] = color
    if not raycast:
        f["raycastTarget"] = False
    if preserve:
        f["preserveAspect"] = True
    return comp("Image", **f)


def call(target, operation, component=None):
    b = {"target": target, "operation": operation}
    if component:
        b["component"] = component
    return b


def button(press=None, release=None, click=None, pressed_sprite=None, navigable=False):
    f = {}
    if press:
        f["onPress"] = press
    if release:
        f["onRelease"] = release
    if click:
        f["onClick"] = click
    if pressed_sprite:
        f["pressedSprite"] = pressed_sprite
    if navigable:
        f["navigable"] = True
    return comp("Button", **f)


def sound_manager(**sounds):
    """The scene's "SoundManager" with its three players: the music and two effect channels."""
    return obj("SoundManager", components=[comp(
        "SoundManager", **sounds, musicAudio="/SoundManager/Music", soundFx="/SoundManager/Fx",
        soundFx2="/SoundManager/Fx2")], children=[
        obj("Music", components=[comp("AudioSource", volume=0.5, loop=True)]),
        obj("Fx", components=[comp("AudioSource", volume=1)]),
        obj("Fx2", components=[comp("AudioSource", volume=1)])])


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")
