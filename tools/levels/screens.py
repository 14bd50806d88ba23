"""The level screens template (content/templates/screens/LevelScreens.json): the heads-up
display with the touch controls, the start, pause, help, game-over and finish panels, the
litter reminder, the story's speech bubbles and the loading cover. Written by templates.py.

Every binding and panel reference is relative to the template's root, so a level only places
one copy and points its own objects (music, speakers) at the panels with "set".
"""

import os

from levelkit import (CONTENT, button, call, comp, fill_parent, image, obj, rect, text,
                      write_json)
from options_panel import bindings, options

MM = "MenuManager"
DIM = [0.05, 0.08, 0.12, 0.55]
INK = [0.16, 0.22, 0.3, 1]
PILL = [0.06, 0.1, 0.16, 0.45]
WHITE = [1, 1, 1, 1]
TOP_LEFT, TOP_RIGHT, CENTRE = [0, 0], [1, 0], [0.5, 0.5]
BOTTOM_LEFT, BOTTOM_RIGHT = [0, 1], [1, 1]


def menu_button(name, art, x, y, on_click, size=120):
    return obj(name, components=[
        rect(CENTRE, CENTRE, [x, y], [size, size]),
        image("art/ui/%s.svg#normal" % art),
        button(click=on_click, pressed_sprite="art/ui/%s.svg#pressed" % art, navigable=True)])


def touch_button(name, art, anchor, pos, press, release=None, size=150):
    return obj(name, components=[
        rect(anchor, anchor, pos, [size, size]),
        image("art/ui/touch_%s.svg#normal" % art, color=[1, 1, 1, 0.85]),
        button(press=press, release=release,
               pressed_sprite="art/ui/touch_%s.svg#pressed" % art)])


def label(name, value, anchor, pivot, pos, size, font=30, color=None, align="MiddleLeft"):
    return obj(name, components=[rect(anchor, pivot, pos, size),
                                 text(value, size=font, color=color, align=align)])


def icon(name, art, anchor, pivot, pos, size=56):
    return obj(name, components=[rect(anchor, pivot, pos, [size, size]),
                                 image("art/ui/%s.svg" % art, raycast=False)])


def counter(name, art, x, value, width=150):
    """An icon and its number on a dark pill along the top edge."""
    return obj(name + "Box", components=[
        rect(TOP_LEFT, TOP_LEFT, [x, 14], [width, 60]),
        image("", color=PILL, raycast=False)], children=[
        icon(name + "Icon", art, [0, 0.5], [0, 0.5], [4, 0], 52),
        label(name, value, [0, 0.5], [0, 0.5], [60, 0], [width - 64, 50], font=30)])


def card(name, title, height=460, children=(), components=(), active=False, width=760):
    """A dimmed full screen with the rounded card in the middle and a title on it."""
    return obj(name, active=active, components=[fill_parent(), image("", color=DIM)] +
               list(components), children=[
        obj("Card", components=[rect(CENTRE, CENTRE, [0, 0], [width, height]),
                                image("art/ui/panel.svg")], children=[
            label("Title", title, [0.5, 0], [0.5, 0], [0, 40], [width - 80, 70], font=46,
                  color=INK, align="MiddleCenter")] + list(children))])


def hud():
    ci = "Canvas/GUI/Controls"
    # The stair buttons pair as the stair keys do; the touch controls show them on the farm.
    stairs = obj("Stairs", components=[fill_parent()], children=[
        touch_button("StairUp", "stair_up", BOTTOM_LEFT, [24 + 55, -200 - 110],
                     [call(ci, "MoveUp")], [call(ci, "StopMoveUPDown")], size=110),
        touch_button("StairDown", "stair_down", BOTTOM_LEFT, [200 + 55, -200 - 110],
                     [call(ci, "MoveDown")], [call(ci, "StopMoveUPDown")], size=110)])
    pad = obj("Pad", components=[fill_parent()], children=[
        touch_button("Left", "left", BOTTOM_LEFT, [24 + 75, -24 - 75],
                     [call(ci, "MoveLeft")], [call(ci, "StopMove")]),
        touch_button("Right", "right", BOTTOM_LEFT, [200 + 75, -24 - 75],
                     [call(ci, "MoveRight")], [call(ci, "StopMove")]),
        # Like S: pressed drops through, let go stands still again.
        touch_button("Down", "down", BOTTOM_LEFT, [376 + 55, -24 - 55],
                     [call(ci, "FallDown")], [call(ci, "StopMove")], size=110),
        touch_button("Jump", "jump", BOTTOM_RIGHT, [-24 - 75, -24 - 75],
                     [call(ci, "Jump")], [call(ci, "JumpOff")]),
        touch_button("Shoot", "shoot", BOTTOM_RIGHT, [-200 - 60, -24 - 60],
                     [call(ci, "RangeAttack")], size=120),
        touch_button("Melee", "melee", BOTTOM_RIGHT, [-24 - 60, -200 - 60],
                     [call(ci, "MeleeAttack")], size=120),
        touch_button("Spray", "spray", BOTTOM_RIGHT, [-176 - 60, -176 - 60],
                     [call(ci, "Spray")], [call(ci, "StopSpray")], size=110),
        stairs])
    controls = obj("Controls", components=[
        fill_parent(),
        comp("ControllerInput", rangeAttack=ci + "/Pad/Shoot"),
        comp("TouchControls", pad=ci + "/Pad", stairs=ci + "/Pad/Stairs")], children=[pad])
    pause = obj("Pause", components=[
        rect(TOP_RIGHT, TOP_RIGHT, [-14, 10], [84, 84]),
        image("art/ui/button_pause.svg#normal"),
        button(click=[call(".", "Pause", MM)], pressed_sprite="art/ui/button_pause.svg#pressed")])
    return obj("GUI", components=[
        fill_parent(),
        comp("Menu_GUI", scoreText="Canvas/GUI/ScoreBox/Score",
             liveText="Canvas/GUI/LivesBox/Lives", bulletText="Canvas/GUI/BulletsBox/Bullets",
             coinText="Canvas/GUI/CoinsBox/Coins", timerText="Canvas/GUI/TimerBox/Timer",
             trashCountText="Canvas/GUI/LitterBox/Litter")], children=[
        counter("Score", "icon_star", 14, "0000000", 230),
        # Coins are kept from level to level and soon pass 99: room for four digits.
        counter("Coins", "icon_coin", 256, "00", 154),
        counter("Timer", "icon_clock", 422, "120", 130),
        # Room for five digits: the boss room hands out ten thousand bullets.
        counter("Bullets", "icon_bullet", 630, "0", 180),
        counter("Lives", "icon_heart", 822, "x3", 110),
        # Wide enough for "19 / 19" on one line.
        counter("Litter", "icon_litter", 944, "0 / 0", 184),
        # On its own dark pill: white on the sky's clouds could not be read.
        obj("LitterCaptionBox", components=[rect(TOP_LEFT, TOP_LEFT, [944, 78], [184, 28]),
                                            image("", color=PILL, raycast=False)], children=[
            label("LitterCaption", "Litter in the bin", [0.5, 0.5], [0.5, 0.5], [0, 0],
                  [184, 28], font=18, color=WHITE, align="MiddleCenter")]),
        pause, controls])


def start_panel():
    return card("Start", "World 1-1", height=380, active=True, components=[
        comp("Menu_StartScreen", levelName="Canvas/Start/Card/Title",
             lives="Canvas/Start/Card/Lives", tasks="Canvas/Start/Card/Hint",
             helpTasks="Canvas/Help/Card/Tasks")], children=[
        label("Subtitle", "Fennick's park", [0.5, 0], [0.5, 0], [0, 120], [600, 50], font=32,
              color=INK, align="MiddleCenter"),
        icon("Heart", "icon_heart", [0.5, 0], [1, 0], [-8, 200], 80),
        label("Lives", "x3", [0.5, 0], [0, 0], [8, 200], [200, 80], font=48, color=INK),
        label("Hint", "Clean the park and reach the flag!", [0.5, 1], [0.5, 1], [0, -26],
              [700, 44], font=24, color=INK, align="MiddleCenter")])


def pause_panel():
    y = 30
    options_button = obj("Options", components=[
        rect(CENTRE, CENTRE, [0, 140], [280, 70]), image("art/ui/panel.svg", color=[0.86, 0.95, 1, 1]),
        button(click=[call("Canvas/Options", "Open", "OptionsMenu")], navigable=True)], children=[
        obj("Caption", components=[fill_parent(), text("Options", 30, INK)])])
    return card("Pause", "Paused", height=420, children=[
        menu_button("Resume", "button_resume", -240, y, [call(".", "Pause", MM)]),
        menu_button("Help", "button_help", -80, y, [call(".", "HelperScreen", MM)]),
        menu_button("Restart", "button_restart", 80, y, [call(".", "RestartGame", MM)]),
        menu_button("Home", "button_home", 240, y, [call(".", "HomeScene", MM)]),
        options_button])


def help_panel():
    return card("Help", "How to play", height=560, width=1180, children=[
        # The level's own tasks, filled in by the start screen.
        label("Tasks", "Pick up every piece of litter (the bin counts them), then reach the flag.",
              [0.5, 0], [0.5, 0], [0, 100], [1100, 40], font=28, color=INK, align="UpperLeft"),
        label("Text", "Let go of jump early for a small hop.", [0.5, 0], [0.5, 0], [0, 150],
              [1100, 50], font=26, color=INK, align="UpperLeft")] +
        bindings([0.5, 0], 232, font=26) + [
        menu_button("Close", "button_close", 0, 200, [call(".", "CloseHelperScreen", MM)], 110)])


def gameover_panel():
    buttons = obj("Buttons", components=[rect(CENTRE, CENTRE, [0, 110], [600, 130])], children=[
        menu_button("Continue", "button_play", -170, 0, [call(".", "GotoCheckPoint", MM)]),
        menu_button("Restart", "button_restart", 0, 0, [call(".", "RestartGame", MM)]),
        menu_button("Home", "button_home", 170, 0, [call(".", "HomeScene", MM)])])
    start_over = obj("StartOver", active=False, components=[
        rect(CENTRE, CENTRE, [0, 110], [600, 130])], children=[
        label("NoLives", "No lives left!", [0.5, 0.5], [1, 0.5], [-20, 0], [300, 60], font=30,
              color=INK, align="MiddleRight"),
        menu_button("Restart", "button_restart", 70, 0, [call(".", "RestartGame", MM)]),
        menu_button("Home", "button_home", 210, 0, [call(".", "HomeScene", MM)])])
    return card("Gameover", "Oh no!", height=480, components=[
        comp("Menu_Gameover", liveText="Canvas/Gameover/Card/Lives",
             Next="Canvas/Gameover/Card/Next", StartOver="Canvas/Gameover/Card/StartOver",
             Buttons="Canvas/Gameover/Card/Buttons")], children=[
        icon("Heart", "icon_heart", [0.5, 0], [1, 0], [-8, 130], 90),
        label("Lives", "03", [0.5, 0], [0, 0], [8, 130], [200, 90], font=60, color=INK),
        buttons, start_over,
        menu_button("Next", "button_next", 300, -150, [call(".", "NextLevel", MM)], 100)])


def finish_panel():
    buttons = obj("Buttons", components=[rect(CENTRE, CENTRE, [0, 125], [600, 130])], children=[
        menu_button("Home", "button_home", -170, 0, [call(".", "HomeScene", MM)]),
        menu_button("Restart", "button_restart", 0, 0, [call(".", "RestartGame", MM)]),
        menu_button("Next", "button_next", 170, 0, [call(".", "NextLevel", MM)])])
    speech = obj("HeroSpeaks", active=False, components=[
        rect([0, 1], [0, 1], [10, -10], [390, 200]),
        image("art/ui/speech_bubble.svg", raycast=False)])
    # Left of the Home button, which it must never cover.
    voice = label("Voice", "The park is clean. But where is that wolf going?", [0, 1],
                  [0, 1], [40, -66], [330, 120], font=26, color=INK, align="MiddleCenter")
    voice["active"] = False
    skip = obj("Skip", components=[
        rect(CENTRE, CENTRE, [0, -20], [700, 200]), image("", color=[0, 0, 0, 0]),
        button(click=[call("Canvas/Finish", "StopCoruntine", "Menu_Gamefinish")])])
    return _finish_with_speech(buttons, skip, speech, voice)


def _finish_with_speech(buttons, skip, speech, voice):
    panel = card("Finish", "Level complete!", height=470, components=[
        comp("Menu_Gamefinish", scoreText="Canvas/Finish/Card/Score",
             timerText="Canvas/Finish/Card/Timer", Buttons="Canvas/Finish/Card/Buttons",
             Next="Canvas/Finish/Card/Buttons/Next", soundCouting="audio/FinishTick.wav",
             soundCoutingVolume=0.4, heroSpeaks="Canvas/Finish/HeroSpeaks",
             voiceText="Canvas/Finish/Voice")], children=[
        skip,
        icon("StarIcon", "icon_star", [0.5, 0], [1, 0], [-150, 140], 70),
        label("Score", "0000000", [0.5, 0], [0, 0], [-140, 130], [360, 70], font=50, color=INK),
        icon("ClockIcon", "icon_clock", [0.5, 0], [1, 0], [-150, 215], 70),
        label("Timer", "000", [0.5, 0], [0, 0], [-140, 215], [360, 70], font=50, color=INK),
        buttons])
    panel["children"] += [speech, voice]
    return panel


def trash_panel():
    return obj("Trash", active=False, components=[
        rect([0.5, 0], [0.5, 0], [0, 110], [620, 90]), image("", color=PILL)], children=[
        label("Text", "Clean up all the litter first!", [0, 0], [0, 0], [0, 0], [620, 90],
              font=30, align="MiddleCenter")])


def speech_bubble(name, caption, x, y, flip=False):
    """A speech bubble of the story, placed where its speaker stands on the closing view."""
    return obj(name, active=False, components=[
        rect(TOP_LEFT, [0.5, 1], [x, y], [440, 190]),
        image("art/ui/speech_bubble.svg", raycast=False)],
        scale=[-1, 1, 1] if flip else None, children=[
        label("Caption", caption, [0.5, 0], [0.5, 0], [0, 24], [380, 110], font=28, color=INK,
              align="MiddleCenter")])


def loading():
    return obj("Loading", components=[fill_parent(), image("art/ui/loading_cover.svg"),
                                      comp("LoadingSreen")])


def write():
    canvas = obj("Canvas", components=[
        comp("Canvas", cancelTarget=call(".", "Back", MM))], children=[
        obj("Bubbles", components=[fill_parent()], children=[
            speech_bubble("Bunny", "Thank you, Fennick! The park is lovely again!", 760, 300),
            speech_bubble("Wolf", "Grr... This park is mine. You will see!", 1000, 280)]),
        hud(), start_panel(), pause_panel(), help_panel(), gameover_panel(), finish_panel(),
        trash_panel(), options("Canvas/Options", in_level=True), loading()])
    root = obj("LevelScreens", components=[comp(
        MM, Startmenu="Canvas/Start", GUI="Canvas/GUI", Gameover="Canvas/Gameover",
        GameFinish="Canvas/Finish", GamePause="Canvas/Pause", LoadingScreen="Canvas/Loading",
        helperScreen="Canvas/Help", trashPanel="Canvas/Trash")], children=[canvas])
    write_json(os.path.join(CONTENT, "templates", "screens", "LevelScreens.json"), root)
