"""The home scene (content/scenes/MainMenu.json) and its templates (content/templates/menu/).

Run by hand after changing the layout:  python3 tools/levels/main_menu.py

Layout in logical units (1280 x 720, origin top-left, y down; docs/interface.md):

- the park sky, clouds and hills behind everything;
- the start menu: the logo on top, the links in the top-left corner, Fennick in the middle and
  the row of round buttons along the bottom with the big Play button in its centre;
- the world choice and the level choice are cards in the middle band, between the logo and the
  bottom row. The home scene's operations never hide both of them again once Play was pressed
  (OpenStartMenu shows the world choice), so they are laid out as part of the start menu, not as
  pop-ups: the bottom row stays usable under them;
- the character choice (with the coin shop) covers the whole screen;
- the coin label, then the help, the not-enough-coins panel and the loading cover on top.
"""

import os

from levelkit import (CONTENT, call, comp, copy, fill_parent, image, obj, rect, sound_manager,
                      text, write_json)
from options_panel import bindings, options

HOME = "MainMenuHomeScene"
DIM = [0.05, 0.08, 0.12, 0.6]
SHADE = [0.05, 0.08, 0.12, 0.82]
INK = [0.16, 0.22, 0.3, 1]
SOFT_INK = [0.32, 0.4, 0.5, 1]
GOLD = [0.62, 0.42, 0.02, 1]
PILL = [0.06, 0.1, 0.16, 0.55]
WHITE = [1, 1, 1, 1]
CLEAR = [0, 0, 0, 0]
TOP_LEFT, TOP, TOP_RIGHT = [0, 0], [0.5, 0], [1, 0]
LEFT, CENTRE, RIGHT = [0, 0.5], [0.5, 0.5], [1, 0.5]
BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT = [0, 1], [0.5, 1], [1, 1]

LEVELS = 5
WORLD = 1
SKYE_PRICE = 50
LIFE_PRICE = 20
BULLET_PRICE = 5
LEVEL_TEMPLATE = "templates/menu/LevelButton.json"
CARD_TEMPLATE = "templates/menu/CharacterCard.json"
PRICE_TEMPLATE = "templates/menu/PriceButton.json"
HEROES = {"Fennick": "templates/Fennick.json", "Skye": "templates/Skye.json"}


# ---- building blocks (the scene-wide ones come from the level kit) ----

# The arrows' choice must show from across the room: a warm tint, not the faint default.
SELECTED = [1, 0.86, 0.45, 1]


def button(click, pressed=None, **fields):
    f = {"onClick": click, "navigable": True, "selectedColor": SELECTED}
    if pressed:
        f["pressedSprite"] = pressed
    f.update(fields)
    return comp("Button", **f)


def label(name, value, anchor, pivot, pos, size, font=30, color=None, align="MiddleCenter",
          active=True):
    return obj(name, active=active, components=[rect(anchor, pivot, pos, size),
                                                text(value, font, color, align)])


def icon(name, art, anchor, pivot, pos, size, active=True):
    return obj(name, active=active, components=[
        rect(anchor, pivot, pos, [size, size]), image("art/ui/%s.svg" % art, raycast=False)])


def round_button(name, art, anchor, pos, size, click, sprite_follows=True):
    """A round art button with its pressed frame. The sound switch changes its own picture, so
    it darkens when pressed instead of swapping to one fixed frame."""
    pressed = "art/ui/%s.svg#pressed" % art if sprite_follows else None
    return obj(name, components=[
        rect(anchor, CENTRE, pos, [size, size]),
        image("art/ui/%s.svg#normal" % art),
        button(click, pressed)])


def pill_button(name, caption, anchor, pivot, pos, size, click, font=28, color=None,
                ink=INK):
    """A text button on the rounded card art, for links that have no picture of their own."""
    return obj(name, components=[
        rect(anchor, pivot, pos, size), image("art/ui/panel.svg", color=color), button(click)],
        children=[obj("Caption", components=[fill_parent(), text(caption, font, ink)])])


def canvas(name, children, cancel=None, components=(), active=True):
    f = {"cancelTarget": cancel} if cancel else {}
    return obj(name, active=active, components=[comp("Canvas", **f)] + list(components),
               children=children)


def card(name, pos, size, children, anchor=CENTRE, pivot=CENTRE):
    return obj(name, components=[rect(anchor, pivot, pos, size), image("art/ui/panel.svg")],
               children=children)


def backdrop(color=DIM):
    """A full-screen veil that also catches pointers, so nothing below is pressed through."""
    return obj("Backdrop", components=[fill_parent(), image("", color=color)])


# ---- templates ----

def level_button_template():
    """One level card: the number on the button art; locked, the art's grey frame and the lock."""
    return obj("LevelButton", components=[
        rect(TOP_LEFT, CENTRE, [0, 0], [160, 160]),
        image("art/ui/level_button.svg#normal"),
        button([call(".", "LoadScene", "MainMenu_Level")],
               "art/ui/level_button.svg#pressed", disabledSprite="art/ui/level_button.svg#locked",
               disabledColor=WHITE),
        comp("MainMenu_Level", worldNumber=WORLD, levelNumber=1, loadscene="World 1-1",
             TextLevel="Number", Locked="Lock", LevelImage="Star")], children=[
        label("Number", "1", TOP, TOP, [0, 14], [140, 90], font=64, color=WHITE),
        icon("Star", "icon_star", BOTTOM, BOTTOM, [0, -14], 44),
        icon("Lock", "icon_lock", CENTRE, CENTRE, [0, 0], 84, active=False)])


def price_button_template():
    """The coin icon and a price on a pill: buys what its row or card offers."""
    return obj("PriceButton", components=[
        rect(BOTTOM, BOTTOM, [0, 0], [200, 96]), image("art/ui/panel.svg", color=[1, 0.93, 0.7, 1]),
        button([])], children=[
        icon("Coin", "icon_coin", LEFT, LEFT, [14, 0], 64),
        label("Price", "0", LEFT, LEFT, [86, 0], [104, 80], font=36, color=GOLD,
              align="MiddleLeft")])


def character_card_template():
    """A character card: the hero standing (his own animation and look), the name, and either
    "Picked"/"Choose" or the price to buy him. The whole card picks; the price pill buys."""
    return obj("CharacterCard", components=[
        rect(TOP_LEFT, TOP_LEFT, [0, 0], [270, 440]),
        image("art/ui/panel.svg", color=[0.86, 0.95, 1, 1]),
        button([call(".", "Pick", "MainMenu_ChracterChoose")]),
        comp("MainMenu_ChracterChoose", characterID=1, price=0, CharacterPrefab=HEROES["Fennick"],
             unlockDefault=True, UnlockButton="Buy", pricetxt="Buy/Price", state="State")],
        children=[
        obj("Portrait", components=[
            rect(TOP, TOP, [0, 16], [240, 210]),
            image("art/hero/hero_idle.svg#0", raycast=False, preserve=True),
            comp("Animator", controller="anim/hero.anim.json")]),
        label("Name", "Fennick", TOP, TOP, [0, 232], [250, 56], font=38, color=INK),
        label("State", "", BOTTOM, BOTTOM, [0, -30], [250, 70], font=34, color=SOFT_INK),
        dict(copy(PRICE_TEMPLATE, "Buy", set_fields={
            "Button": {"onClick": [call(".", "Unlock", "MainMenu_ChracterChoose")]},
            "RectTransform": {"anchoredPosition": [0, -16]}}))])


# ---- the scene ----

def managers():
    sound = sound_manager(musicsGame="audio/MusicMenu.ogg", soundClick="audio/Click.wav")
    home = obj("HomeScene", components=[comp(
        HOME, StartMenu="/StartMenu", WorldsChoose="/StartMenu/WorldsChoose",
        LevelsChoose="/StartMenu/LevelsChoose", CharacterChoose="/CharacterChoose",
        LoadingScreen="/Loading",
        WorldLevel=["/StartMenu/LevelsChoose/Card/Level%d" % n for n in range(1, LEVELS + 1)],
        LaterWorldsLevels=["/StartMenu/LevelsChoose2"],
        websiteLink="https://fennick.example.org")])
    # Each of these two is kept for the whole run: an object of its own, so a second visit's
    # copy can remove itself whole.
    services = obj("ServiceManager", components=[comp("ServiceManager")])
    holder = obj("CharacterHolder", components=[comp(
        "CharacterHolder", Characters=[HEROES["Fennick"], HEROES["Skye"]])])
    camera = obj("Main Camera", tag="MainCamera", position=[0, 0, -10], components=[
        comp("Camera", orthographicSize=5, backgroundColor=[0.56, 0.82, 0.95, 1])])
    return [camera, sound, home, services, holder]


def background():
    def layer(name, art, pos, size, anchor=BOTTOM, pivot=BOTTOM):
        return obj(name, components=[rect(anchor, pivot, pos, size),
                                     image("art/background/%s.svg" % art, raycast=False)])
    return canvas("Background", [
        obj("Sky", components=[fill_parent(), image("art/background/sky.svg", raycast=False)]),
        layer("Clouds", "clouds", [0, 20], [1280, 400], TOP, TOP),
        layer("Hills", "hills_far", [0, 0], [1280, 400]),
        layer("Trees", "trees_near", [0, 70], [1280, 400])])


def links():
    # The card art tinted in each site's colour, with its initial in white.
    def link(name, caption, x, color, operation, target="/StartMenu",
             component="MainMenu_StartMenu"):
        return pill_button(name, caption, TOP_LEFT, TOP_LEFT, [x, 16], [104, 104],
                           [call(target, operation, component)], font=44 if len(caption) == 1
                           else 32, color=color, ink=WHITE)
    return obj("Links", components=[rect(TOP_LEFT, TOP_LEFT, [0, 0], [380, 140])], children=[
        link("Website", "www", 16, [0.42, 0.72, 0.3, 1], "OpenWebsite", "/HomeScene", HOME),
        link("Facebook", "f", 132, [0.3, 0.45, 0.8, 1], "OpenFacebook"),
        link("Twitter", "t", 248, [0.3, 0.68, 0.92, 1], "OpenTwitter")])


def quit_button():
    # This is the desktop build, so Quit is always offered; under the coins, out of the way.
    return pill_button("Quit", "Quit", [1, 0], [1, 0], [-16, 108], [104, 96],
                       [call("/HomeScene", "Quit", HOME)], font=32, color=[0.85, 0.35, 0.3, 1],
                       ink=WHITE)


def bottom_row():
    def home_call(operation):
        return [call("/HomeScene", operation, HOME)]
    y = -80
    # Play first: a menu opens with its first button selected, and Return should play.
    return obj("Buttons", components=[rect(BOTTOM, BOTTOM, [0, 0], [1280, 170])], children=[
        round_button("Play", "button_play", [0.5, 1], [0, y - 6], 160,
                     home_call("OpenWorldChoose")),
        round_button("Characters", "button_characters", [0.5, 1], [-340, y], 130,
                     home_call("OpenCharacterChoose")),
        round_button("Shop", "button_shop", [0.5, 1], [-180, y], 130,
                     home_call("OpenCharacterChoose")),
        round_button("Sound", "button_sound_on", [0.5, 1], [180, y], 130,
                     [call("/StartMenu", "TurnSound", "MainMenu_StartMenu")],
                     sprite_follows=False),
        round_button("Help", "button_help", [0.5, 1], [340, y], 130,
                     [call("/Help", "ShowHelper", "MainMenuHelper")])])


# The middle band between the logo and the bottom row, where the two choices sit.
BAND_Y, BAND_H = 388, 330


def world_choice():
    def world(name, number, caption, picture):
        # World 1 is always open; a later world's button opens itself once the world before it
        # is won (MainMenu_World), its lock shown until then.
        later = number > 1
        children = [
            obj("Picture", components=[rect(TOP, TOP, [0, 16], [280, 112]),
                                       image("art/background/%s.svg" % picture, raycast=False)]),
            label("Caption", caption, BOTTOM, BOTTOM, [0, -12], [300, 60], font=32, color=INK)]
        if later:
            children.append(icon("Lock", "icon_lock", TOP, TOP, [0, 24], 96))
        btn = comp("Button", onClick=[call("/HomeScene", "OpenWorld%d" % number, HOME)],
                   navigable=not later, selectedColor=SELECTED, interactable=not later,
                   disabledColor=[0.7, 0.7, 0.7, 1])
        return obj(name, components=[
            rect(CENTRE, CENTRE, [-170 if number == 1 else 170, 28], [320, 200]),
            image("art/ui/panel.svg", color=[0.86, 0.95, 1, 1]), btn,
            comp("MainMenu_World", worldNumber=number,
                 Locked="/StartMenu/WorldsChoose/Card/World%d/Lock" % number if later else None)],
            children=children)
    back = round_button("Back", "button_back", TOP_LEFT, [70, 70], 110,
                        [call("/HomeScene", "CloseWorldChoose", HOME)])
    return canvas("WorldsChoose", cancel=call("/HomeScene", "CloseWorldChoose", HOME),
                  active=False, children=[card("Card", [0, BAND_Y - 360], [900, BAND_H], [
        label("Title", "Choose a world", TOP, TOP, [0, 18], [700, 56], font=40, color=INK),
        back,
        world("World1", 1, "World 1: Park", "hills_far"),
        world("World2", 2, "World 2: Arenas", "arena_quarry_far")])])


def level_choice(world=1, scenes=None, title="World 1: choose a level"):
    """A world's level buttons: world 1's follow "LevelReached", a later world's its key."""
    scenes = scenes or ["World 1-%d" % n for n in range(1, LEVELS + 1)]
    buttons = []
    gap = 188
    for n, scene in enumerate(scenes, 1):
        fields = {"levelNumber": n, "loadscene": scene}
        if world != WORLD:
            fields["worldNumber"] = world
        buttons.append(copy(LEVEL_TEMPLATE, "Level%d" % n, set_fields={
            "RectTransform": {"anchorMin": CENTRE, "anchorMax": CENTRE,
                              "anchoredPosition": [(2 * n - len(scenes) - 1) * gap // 2, 40]},
            "MainMenu_Level": fields,
            "Number:Text": {"text": str(n)}}))
    back = round_button("Back", "button_back", TOP_LEFT, [70, 70], 110,
                        [call("/HomeScene", "OpenWorldChoose", HOME)])
    name = "LevelsChoose" if world == WORLD else "LevelsChoose%d" % world
    return canvas(name, cancel=call("/HomeScene", "OpenWorldChoose", HOME),
                  active=False, children=[card("Card", [0, BAND_Y - 360], [1100, BAND_H], [
                      label("Title", title, TOP, TOP, [0, 18], [700, 56],
                            font=40, color=INK),
                      back] + buttons)])


ARENAS = ["World 2-1", "World 2-2", "World 2-3"]


def start_menu():
    hero = obj("Hero", components=[
        rect(CENTRE, CENTRE, [0, 40], [360, 315]),
        image("art/hero/hero_idle.svg#0", raycast=False, preserve=True),
        comp("Animator", controller="anim/hero.anim.json")])
    logo = obj("Logo", components=[rect(TOP, TOP, [0, 14], [580, 190]),
                                   image("art/ui/logo.svg", raycast=False, preserve=True)])
    return canvas("StartMenu", components=[comp(
        "MainMenu_StartMenu", soundImage="/StartMenu/Buttons/Sound",
        soundOn="art/ui/button_sound_on.svg#normal", soundOff="art/ui/button_sound_off.svg#normal",
        facebookLink="https://www.facebook.com/fennickgame",
        twitterLink="https://twitter.com/fennickgame")],
        children=[hero, logo, bottom_row(), links(), quit_button(), options_button(), world_choice(),
                  level_choice(), level_choice(2, ARENAS, "World 2: choose an arena")])


def shop():
    def row(name, art, y, count_text, operation, price):
        return obj(name, components=[rect(TOP, TOP, [0, y], [530, 150]),
                                     image("art/ui/panel.svg", color=[1, 0.9, 0.9, 1])],
                   children=[
            icon("Icon", art, LEFT, LEFT, [16, 0], 96),
            label("Count", count_text, LEFT, LEFT, [124, -22], [210, 50], font=32, color=INK,
                  align="MiddleLeft"),
            label("Hint", "+1", LEFT, LEFT, [120, 26], [150, 44], font=28, color=SOFT_INK,
                  align="MiddleLeft"),
            copy(PRICE_TEMPLATE, "Buy", set_fields={
                "Button": {"onClick": [call("/CharacterChoose/Card/Shop", operation,
                                            "MainMenuShopItems")]},
                "RectTransform": {"anchorMin": RIGHT, "anchorMax": RIGHT, "pivot": RIGHT,
                                  "anchoredPosition": [-16, 0], "sizeDelta": [180, 96]},
                "Price:Text": {"text": str(price)}})])
    base = "/CharacterChoose/Card/Shop/"
    return obj("Shop", components=[
        rect(TOP_RIGHT, TOP_RIGHT, [-60, 50], [530, 600]),
        comp("MainMenuShopItems", livePrice=LIFE_PRICE, bulletPrice=BULLET_PRICE,
             boughtSound="audio/Unlock.wav", boughtSoundVolume=0.6,
             livePriceTxt=base + "Lives/Buy/Price", bulletPriceTxt=base + "Bullets/Buy/Price",
             livesTxt=base + "Lives/Count", bulletTxt=base + "Bullets/Count")], children=[
        label("Title", "Shop", TOP, TOP, [0, 0], [530, 60], font=40, color=INK),
        row("Lives", "icon_heart", 130, "Live: 3", "BuyLive", LIFE_PRICE),
        row("Bullets", "icon_bullet", 310, "Bullet: 0", "BuyBullet", BULLET_PRICE)])


def character_choice():
    def character(name, x, fields, extra=None):
        s = {"RectTransform": {"anchoredPosition": [x, 130]},
             "MainMenu_ChracterChoose": fields, "Name:Text": {"text": name}}
        s.update(extra or {})
        return copy(CARD_TEMPLATE, name, set_fields=s)
    fennick = character("Fennick", 40, {"characterID": 1, "price": 0,
                                        "CharacterPrefab": HEROES["Fennick"],
                                        "unlockDefault": True})
    skye = character("Skye", 340, {"characterID": 2, "price": SKYE_PRICE,
                                   "CharacterPrefab": HEROES["Skye"], "unlockDefault": False},
                     {"Portrait:Animator": {"overrideController": "anim/skye.override.json"},
                      "Portrait:Image": {"sprite": "art/skye/skye_idle.svg#0"}})
    back = round_button("Back", "button_back", TOP_LEFT, [86, 80], 110,
                        [call("/HomeScene", "OpenStartMenu", HOME)])
    return canvas("CharacterChoose", cancel=call("/HomeScene", "OpenStartMenu", HOME),
                  active=False, children=[backdrop(SHADE), card("Card", [0, 40], [1240, 620], [
                      label("Title", "Characters", TOP_LEFT, TOP_LEFT, [164, 50], [450, 60],
                            font=44, color=INK, align="MiddleLeft"),
                      back, fennick, skye, shop()])])


def coin_label():
    return canvas("Coins", components=[comp("MainMenuUpdateCoins", coins="/Coins/Box/Count")],
                  children=[obj("Box", components=[
                      rect(TOP_RIGHT, TOP_RIGHT, [-16, 16], [210, 76]),
                      image("", color=PILL, raycast=False)], children=[
                      icon("Icon", "icon_coin", LEFT, LEFT, [6, 0], 64),
                      label("Count", "0", LEFT, LEFT, [78, 0], [124, 64], font=40,
                            align="MiddleLeft")])])


def options_button():
    return pill_button("OptionsButton", "Options", [1, 0], [1, 0], [-132, 108], [150, 96],
                       [call("/Options", "Open", "OptionsMenu")], font=30)


def help_overlay():
    # The controls follow as bound (see Options); let go of jump early for a small hop.
    lines = ("Clean the park, cure the plants, reach the flag! Coins buy lives,\n"
             "bullets and new friends. Let go of jump early for a small hop.")
    close = [call("/Help", "HideHelper", "MainMenuHelper")]
    panel = canvas("Panel", cancel=close[0], active=False, children=[
        backdrop(), card("Card", [0, 0], [1200, 640], [
            label("Title", "How to play", TOP, TOP, [0, 24], [800, 64], font=46, color=INK),
            label("Text", lines, TOP, TOP, [0, 96], [1120, 80], font=28, color=INK,
                  align="UpperLeft")] + bindings(TOP, 190, width=1120) + [
            label("Touch", "On a touch screen, the buttons along the bottom: walk on the left;\n"
                  "jump, shoot, spray and headbutt on the right.", TOP, TOP, [0, 400],
                  [1120, 80], font=28, color=INK, align="UpperLeft"),
            round_button("Close", "button_close", BOTTOM, [0, -76], 120, close)])])
    return obj("Help", components=[comp("MainMenuHelper", Helper="/Help/Panel")],
               children=[panel])


def not_enough_coins():
    close = [call("/NotEnoughCoins", "Close", "NotEnoughCoins")]
    panel = canvas("Panel", cancel=close[0], active=False, components=[
        comp("AudioSource", clip="audio/NotEnough.wav", volume=0.6, playOnAwake=True)],
        children=[backdrop(), card("Card", [0, 0], [720, 420], [
            icon("Coin", "icon_coin", TOP, TOP, [0, 34], 96),
            label("Title", "Not enough coins!", TOP, TOP, [0, 140], [640, 64], font=44,
                  color=INK),
            label("Hint", "Collect more coins in the levels.", TOP, TOP, [0, 206], [640, 50],
                  font=30, color=SOFT_INK),
            round_button("Close", "button_close", BOTTOM, [0, -76], 110, close)])])
    return obj("NotEnoughCoins", components=[comp("NotEnoughCoins", Panel="/NotEnoughCoins/Panel")],
               children=[panel])


def load_failed_notice():
    """Shown when the player is brought back here because a scene could not be loaded."""
    close = [call("/LoadFailed", "Close", "LoadFailedNotice")]
    panel = canvas("Panel", cancel=close[0], active=False, children=[
        backdrop(), card("Card", [0, 0], [720, 380], [
            label("Title", "That scene could not be loaded", TOP, TOP, [0, 50], [660, 64],
                  font=40, color=INK),
            label("Hint", "You are back at the start. Try another level.", TOP, TOP,
                  [0, 130], [660, 50], font=30, color=SOFT_INK),
            round_button("Close", "button_close", BOTTOM, [0, -76], 110, close)])])
    return obj("LoadFailed", components=[comp("LoadFailedNotice", Panel="/LoadFailed/Panel")],
               children=[panel])


def loading_cover():
    return canvas("Loading", active=False, components=[comp("LoadingSreen")], children=[
        obj("Cover", components=[fill_parent(), image("art/ui/loading_cover.svg")])])


def scene():
    return {"scene": "MainMenu", "objects": managers() + [
        background(), start_menu(), character_choice(), coin_label(), help_overlay(),
        not_enough_coins(), load_failed_notice(), options("/Options", home=True),
        loading_cover()]}


def main():
    for relative, data in ((LEVEL_TEMPLATE, level_button_template()),
                           (PRICE_TEMPLATE, price_button_template()),
                           (CARD_TEMPLATE, character_card_template()),
                           ("scenes/MainMenu.json", scene())):
        write_json(os.path.join(CONTENT, relative), data)


if __name__ == "__main__":
    main()
