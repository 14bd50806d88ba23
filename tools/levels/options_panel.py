"""The options panels, shared by the home scene and the level screens: the options card, the
controls card where each action is rebound, the prompt that waits for a key, and (in the home
scene) the question before progress is reset or every level unlocked.

`options(root)` returns the "Options" object; `root` is the path its bindings use for it
("/Options" in a scene, "Canvas/Options" inside the level screens template).
"""

from levelkit import comp, fill_parent, image, obj, rect, text, call

OPTIONS = "OptionsMenu"
DIM = [0.05, 0.08, 0.12, 0.72]
INK = [0.16, 0.22, 0.3, 1]
SOFT_INK = [0.32, 0.4, 0.5, 1]
KEY = [0.86, 0.95, 1, 1]
BAR = [0.75, 0.8, 0.86, 1]
FILL = [0.2, 0.62, 0.9, 1]
SELECTED = [1, 0.86, 0.45, 1]
CENTRE = [0.5, 0.5]
ACTIONS = ["Walk left", "Walk right", "Jump", "Drop through", "Shoot", "Headbutt",
           "Spray (hold)", "Climb up", "Climb down", "Pause"]


def _label(name, value, pos, size, font=30, color=INK, align="MiddleCenter"):
    return obj(name, components=[rect(CENTRE, CENTRE, pos, size), text(value, font, color, align)])


def _button(name, caption, pos, size, click, font=28, color=KEY):
    return obj(name, components=[
        rect(CENTRE, CENTRE, pos, size), image("art/ui/panel.svg", color=color),
        comp("Button", onClick=click, navigable=True, selectedColor=SELECTED)], children=[
        obj("Caption", components=[fill_parent(), text(caption, font, INK)])])


def _layer(name, root, size, children):
    """A full-screen layer of its own canvas: Escape there is the options' one step back."""
    return obj(name, active=False, components=[
        comp("Canvas", cancelTarget=call(root, "Back", OPTIONS))], children=[
        obj("Backdrop", components=[fill_parent(), image("", color=DIM)]),
        obj("Card", components=[rect(CENTRE, CENTRE, [0, 0], size), image("art/ui/panel.svg")],
            children=children)])


# Every button is at least 96 units square and every text at least 28, as in the home scene.
def _volume(name, caption, y, root, down, up):
    return [
        _label(name + "Label", caption, [-400, y], [220, 60], align="MiddleLeft"),
        _button(name + "Down", "-", [-220, y], [96, 96], [call(root, down, OPTIONS)], font=44),
        obj(name + "Bar", components=[rect(CENTRE, CENTRE, [20, y], [320, 34]),
                                      image("", color=BAR, raycast=False)], children=[
            obj("Fill", components=[fill_parent(), comp(
                "Image", sprite="", color=FILL, raycastTarget=False, fillMethod="Horizontal",
                fillAmount=1)])]),
        _button(name + "Up", "+", [260, y], [96, 96], [call(root, up, OPTIONS)], font=44),
        _label(name + "Value", "100 %", [400, y], [130, 60], align="MiddleLeft")]


def _panel(root, home):
    c = lambda op: [call(root, op, OPTIONS)]
    last_row = [_button("Controls", "Controls...", [-360, 290], [300, 96], c("OpenControls")),
                _button("Back", "Back", [360, 290], [300, 96], c("Back"))]
    if home:
        last_row.insert(1, _button("Progress", "Progress...", [0, 290], [300, 96],
                                   c("AskReset")))
    return _layer("Panel", root, [1220, 716], [
        _label("Title", "Options", [0, -318], [600, 56], font=44)] +
        _volume("Music", "Music", -234, root, "MusicDown", "MusicUp") +
        _volume("Effects", "Effects", -130, root, "EffectsDown", "EffectsUp") + [
        _button("FullScreen", "Fullscreen: Off", [-250, -24], [460, 96], c("ToggleFullScreen")),
        _button("Touch", "Touch controls: Auto", [250, -24], [460, 96], c("NextTouchMode")),
        _label("AssistsLabel", "Assists (off by default)", [0, 58], [600, 40], color=SOFT_INK),
        _button("Coyote", "Late jump: Off", [-380, 140], [350, 96], c("ToggleCoyoteTime")),
        _button("Buffer", "Early jump: Off", [0, 140], [350, 96], c("ToggleJumpBuffer")),
        _button("Speed", "Speed: 100 %", [380, 140], [350, 96], c("NextGameSpeed"))] +
        last_row)


def _controls(root):
    rows = []
    for i, caption in enumerate(ACTIONS):
        x0 = -315 if i < 5 else 315
        y = -190 + 100 * (i % 5)
        rows.append(obj("Action%d" % i, components=[rect(CENTRE, CENTRE, [0, 0], [1270, 716])],
                        children=[
            _label("Label", caption, [x0 - 195, y], [230, 60], align="MiddleLeft"),
            _button("Key", "-", [x0 + 20, y], [156, 96], [call(root, "RebindKey%d" % i, OPTIONS)]),
            _button("Pad", "-", [x0 + 212, y], [220, 96], [call(root, "RebindPad%d" % i, OPTIONS)])]))
    heads = []
    for x0 in (-315, 315):
        heads += [_label("KeyHead", "Key", [x0 + 20, -268], [156, 40], color=SOFT_INK),
                  _label("PadHead", "Gamepad", [x0 + 212, -268], [220, 40], color=SOFT_INK)]
    return _layer("Controls", root, [1270, 716], [
        _label("Title", "Controls", [0, -320], [600, 50], font=40)] + heads + rows + [
        _button("Reset", "Reset to defaults", [-200, 302], [360, 96],
                [call(root, "ResetControls", OPTIONS)]),
        _button("Back", "Back", [200, 302], [260, 96], [call(root, "Back", OPTIONS)])])


def _prompt(root):
    return _layer("Prompt", root, [820, 280], [
        _label("Text", "Press a key", [0, 0], [760, 220], font=32)])


def _confirm(root):
    reset = root + "/Confirm"
    return _layer("Confirm", root, [1000, 460], [
        _label("Title", "Your progress", [0, -170], [700, 60], font=42),
        _label("Text", "Reset progress forgets the levels reached, the coins\n"
               "and the characters bought. Unlock all opens every level.", [0, -60],
               [940, 100], font=28, color=SOFT_INK),
        _button("Reset", "Reset progress", [-310, 110], [300, 96],
                [call(reset, "Reset", "ResetData")], color=[1, 0.8, 0.76, 1]),
        _button("UnlockAll", "Unlock all", [0, 110], [260, 96],
                [call(reset, "UnlockAll", "ResetData")]),
        _button("Cancel", "Cancel", [300, 110], [260, 96], [call(root, "Back", OPTIONS)])])


def bindings(anchor, y, width=1100, font=28, color=INK):
    """The help cards' two columns of controls, as bound; each rewritten when the card shows."""
    half = width // 2
    cols = []
    for i, x in enumerate((-half // 2, half // 2)):
        cols.append(obj("Bindings%d" % (i + 1), components=[
            rect(anchor, [0.5, 0], [x, y], [half - 10, 5 * (font + 8)]),
            text("", font, color, "UpperLeft"), comp("BindingsLabel", first=5 * i, count=5)]))
    return cols


def options(root, home=False, in_level=False):
    p = root + "/Panel/Card/"
    ctl = root + "/Controls/Card/"
    fields = dict(
        panel=root + "/Panel", controls=root + "/Controls", prompt=root + "/Prompt",
        musicFill=p + "MusicBar/Fill", effectsFill=p + "EffectsBar/Fill",
        musicText=p + "MusicValue", effectsText=p + "EffectsValue",
        fullScreenText=p + "FullScreen/Caption", touchText=p + "Touch/Caption",
        coyoteText=p + "Coyote/Caption", bufferText=p + "Buffer/Caption",
        speedText=p + "Speed/Caption", promptText=root + "/Prompt/Card/Text",
        keyTexts=[ctl + "Action%d/Key/Caption" % i for i in range(len(ACTIONS))],
        padTexts=[ctl + "Action%d/Pad/Caption" % i for i in range(len(ACTIONS))],
        inLevel=in_level)
    children = [_panel(root, home), _controls(root), _prompt(root)]
    if home:
        fields["confirm"] = root + "/Confirm"
        confirm = _confirm(root)
        confirm["components"].append(comp("ResetData"))
        children.append(confirm)
    return obj("Options", components=[fill_parent(), comp(OPTIONS, **fields)],
               children=children)
