#!/usr/bin/env python3
"""Writes the menu scenes (data/scenes/MainMenu, Story, Levels, Loading, Finish, help, Settings), the
world behind them (data/templates/MenuBackdrop.json) and the settings screens every scene carries
(data/templates/SettingsScreen.json, made once per run with the persistent objects).

Python 3 standard library only. Edit the layout here, not the JSON files; the output is the same on
every run.

    python3 tools/make_menus.py [DATA_DIR]

Canvases are 1280 x 720 reference pixels; pictures come from tools/make_sprites/sets/menus.py, drawn at a
quarter of the size they take here.
"""
import json
import os
import sys

CREAM = [0.96, 0.93, 0.82, 1]
KHAKI = [0.86, 0.78, 0.52, 1]
DIM = [0.72, 0.72, 0.68, 1]
SHADOW = [0, 0, 0, 0.85]
WHITE = [1, 1, 1, 1]


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None, stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def image(sprite, color=WHITE, raycast=False):
    return {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}


def text(value, size, color=CREAM, align=1, valign=1, wrap=False):
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "verticalAlignment": valign, "shadowColor": SHADOW}
    if wrap:
        t["wrap"] = True
    return t


def label(name, value, size, box, pos, anchor=(0.5, 0.5), color=CREAM, align=1, valign=1, wrap=False, id=None):
    o = {"name": name, "components": [rect(box, pos, anchor), text(value, size, color, align, valign, wrap)]}
    if id:
        o["id"] = id
    return o


def picture(name, sprite, box, pos, anchor=(0.5, 0.5)):
    return {"name": name, "components": [rect(box, pos, anchor), image(sprite)]}


def call(target, operation, argument=None):
    c = {"target": target, "operation": operation}
    if argument is not None:
        c["argument"] = argument
    return c


def button(name, caption, calls, pos, size=(360, 80), anchor=(0.5, 0.5), look="menu_button", font=30, id=None,
           extra=None):
    # The art is 2 pixels taller than the plate (the shadow): a quarter of the height on screen.
    o = {"name": name, "id": id or name,
         "components": [rect(size, pos, anchor), image(look, raycast=True),
                        {"type": "Button", "onClick": calls, "pressedSprite": look + "_pressed",
                         "pressedColor": [0.9, 0.9, 0.9, 1], "disabledColor": [0.55, 0.55, 0.55, 0.8]}]
                       + (extra or []),
         "children": [{"name": name + " label",
                       "components": [rect((size[0], size[1] - 8), (0, 4)), text(caption, font)]}]}
    return o


def canvas(name, sort, children, cancel=None, first=None, shown=True, extra=None, id=None, markers=True):
    c = {"type": "Canvas", "sortOrder": sort, "referenceResolution": [1280, 720], "screenName": name}
    if markers:
        c["focusSprite"] = "menu_focus"
    if cancel:
        c["cancelButton"] = cancel
    if first:
        c["firstSelected"] = first
    if not shown:
        c["enabled"] = False
    o = {"name": name, "id": id or name, "components": [c] + (extra or []), "children": children}
    return o


def wash(block=False):
    return {"name": "Wash", "components": [rect(None, stretch=True), image("menu_backdrop", raycast=block)]}


def panel(sprite, size, pos=(0, 0), children=()):
    return {"name": "Panel", "components": [rect(size, pos), image(sprite, raycast=True)],
            "children": list(children)}


def scene(objects, persistent=False):
    head = [{"template": "Persistent"}] if persistent else []
    return {"version": 1, "comment": "Written by tools/make_menus.py; edit the generator, not this file.",
            "objects": head + [{"template": "MenuBackdrop"}] + objects}


# --- the scenes -----------------------------------------------------------------------------------

def main_menu():
    menu = {"name": "Menu", "id": "menu",
            "components": [{"type": "MainMenu", "newGameQuestionCanvas": "NewGameQuestion",
                            "quitGameQuestionCanvas": "QuitQuestion", "continueButton": "ContinueButton"}]}
    main = canvas("MainMenu", 0, [
        wash(),
        picture("Title", "menu_title", (474, 170), (0, -30), anchor=(0.5, 1)),
        button("NewGameButton", "New game", [call("menu", "StartNewGame")], (0, 66), size=(360, 58)),
        button("ContinueButton", "Continue", [call("menu", "Continue")], (0, 0), size=(360, 58)),
        button("DailyLevelButton", "Daily level", [call("daily", "Open")], (0, -66), size=(360, 58)),
        button("SettingsButton", "Settings", [], (0, -132), size=(360, 58), extra=[{"type": "OpenSettings"}]),
        button("HelpButton", "Help", [call("menu", "Help")], (0, -198), size=(360, 58)),
        button("QuitButton", "Quit", [call("menu", "Exit")], (0, -264), size=(360, 58), look="menu_button_red"),
        {"name": "Hint", "components": [rect((900, 40), (0, 34), anchor=(0.5, 0)), text("", 22, DIM),
                                        {"type": "MenuTextEffect", "label": "Hint", "delay": 0.8,
                                         "message": "Arrows or Tab choose, Return presses, Escape goes back",
                                         "messageBlink": ""}],
         "id": "Hint"},
    # Continue when there is progress to continue (a disabled button passes the focus to New game); the
    # column is centred on Continue, where a pointer resting mid-screen finds nothing to focus without it.
    ], cancel="QuitButton", first="ContinueButton")
    difficulty = canvas("Difficulty", 10, [
        wash(block=True),
        panel("menu_panel", (720, 520), children=[
            label("Heading", "Choose the difficulty", 40, (640, 60), (0, 200), color=KHAKI),
            label("Current", "", 24, (640, 40), (0, 146), id="DifficultyText"),
            button("NormalButton", "Normal", [call("Difficulty", "SetLevelOfDifficultyMainMenu", 0)], (0, 66)),
            button("HardButton", "Hard", [call("Difficulty", "SetLevelOfDifficultyMainMenu", 1)], (0, -22)),
            button("LegendButton", "Legend", [call("Difficulty", "SetLevelOfDifficultyMainMenu", 2)], (0, -110),
                   look="menu_button_red"),
            button("DifficultyBackButton", "Back", [call("menu", "CloseLevelOfDifficulty")], (0, -200),
                   size=(240, 72), look="menu_button_small", font=26),
        ]),
    ], cancel="DifficultyBackButton", first="NormalButton", shown=False,
        extra=[{"type": "LevelOfDifficultyMenu", "label": "DifficultyText",
                "difficultyButtons": ["NormalButton", "HardButton", "LegendButton"]}])

    # The level of the day: the generated level of today's date, on the chosen difficulty, with the day's
    # best time.
    def row(name, caption, y, value_id):
        return [label(name + " caption", caption, 28, (420, 50), (-90, y), align=0),
                label(name + " value", "", 30, (220, 50), (200, y), align=2, id=value_id)]
    daily = canvas("DailyBriefing", 10, [
        wash(block=True),
        panel("menu_panel", (720, 520), children=[
            label("Heading", "Level of the day", 40, (640, 60), (0, 200), color=KHAKI),
            label("Date", "", 26, (640, 40), (0, 146), color=DIM, id="DailyDate"),
            *row("Kill", "Zombies to kill", 76, "DailyKills"),
            *row("Sample", "Virus samples to collect", 16, "DailySamples"),
            *row("Difficulty", "Difficulty", -44, "DailyDifficulty"),
            *row("Best", "Best time today", -104, "DailyBest"),
            button("DailyPlayButton", "Play", [call("daily", "Play")], (110, -196), size=(300, 72),
                   look="menu_button_small", font=28),
            button("DailyBackButton", "Back", [call("daily", "Close")], (-190, -196), size=(180, 72),
                   look="menu_button_small", font=26),
        ]),
    ], cancel="DailyBackButton", first="DailyPlayButton", shown=False, id="DailyBriefing")
    daily_menu = {"name": "DailyLevelMenu", "id": "daily",
                  "components": [{"type": "DailyLevelMenu", "briefing": "DailyBriefing", "dateText": "DailyDate",
                                  "killText": "DailyKills", "sampleText": "DailySamples",
                                  "difficultyText": "DailyDifficulty", "bestText": "DailyBest",
                                  "difficultyNames": ["Normal", "Hard", "Legend"]}]}

    def question(name, words, yes, no):
        return canvas(name, 20, [
            wash(block=True),
            panel("menu_panel_wide", (800, 320), children=[
                label("Question", words, 32, (720, 150), (0, 56), wrap=True),
                button(name + "YesButton", "Yes", [call("menu", yes)], (-150, -90), size=(240, 72),
                       look="menu_button_small", font=28),
                button(name + "NoButton", "No", [call("menu", no)], (150, -90), size=(240, 72),
                       look="menu_button_small", font=28),
            ]),
        ], cancel=name + "NoButton", first=name + "NoButton", shown=False)

    return scene([menu, daily_menu, main, difficulty, daily,
                  question("NewGameQuestion", "Start a new game? The levels you have unlocked will be lost.",
                           "NewGameYes", "NewGameNo"),
                  question("QuitQuestion", "Quit the game?", "QuitGameYes", "QuitGameNo")], persistent=True)


STORY = ("The city fell in one night. Whatever came out of the laboratory walks on two legs now, and it is "
         "hungry.\n\nSomewhere in the ruins lie the samples of the virus. Without them there will be no cure. "
         "You go in alone: kill what stands in your way, collect the samples and run for the helicopter.")


def story():
    menu = {"name": "StoryMenu", "id": "story", "components": [{"type": "StoryMenu"}]}
    screen = canvas("Story", 0, [
        wash(),
        panel("menu_panel", (720, 520), children=[
            label("Heading", "Operation Evac", 40, (640, 60), (0, 206), color=KHAKI),
            label("Story", STORY, 24, (600, 300), (0, 24), align=0, valign=0, wrap=True),
            button("StoryYesButton", "To the missions", [call("story", "PressYes")], (110, -196),
                   size=(300, 72), look="menu_button_small", font=26),
            button("StoryNoButton", "Back", [call("story", "PressNo")], (-190, -196), size=(180, 72),
                   look="menu_button_small", font=26),
        ]),
    ], cancel="StoryNoButton", first="StoryYesButton")
    return scene([menu, screen])


def levels():
    ctrl = {"name": "LevelsController", "id": "levels",
            "components": [{"type": "LevelsController", "missionCanvas": "Briefing", "levelCanvas": "LevelList",
                            "shotgunGray": "brief_shotgun_gray", "rifleGray": "brief_rifle_gray",
                            "shotgunSprite": "brief_shotgun", "rifleSprite": "brief_rifle",
                            "killZombieCount": "KillCount", "collectExamplesCount": "SampleCount",
                            "rifleDropCount": "RifleDrops", "shotgunDropCount": "ShotgunDrops"},
                           {"type": "BaseMenu"}]}
    # One button, level 1's: LevelListLayout copies it for every other level the game manager holds when
    # the list opens, in rows of four centred on the screen; past eight levels rows of six, so that the
    # list stays two rows high between the heading and the back button (the buttons keep their size:
    # four screen pixels to an art pixel, like every menu picture), and shrunk past two such rows.
    name = "Level1Button"
    buttons = [{
        "name": name, "id": name,
        "components": [rect((180, 188), (0, 10)), image("level_open", raycast=True),
                       {"type": "Button", "onClick": [call(name, "StartLevel")],
                        "pressedColor": [0.75, 0.75, 0.75, 1]},
                       {"type": "GameLevel", "indexOfLevel": 0, "levelName": "0", "lockedLabel": "LevelsHint",
                        "lockedText": "Level {level} opens when you win level {previous}",
                        "levelOnColor": [1, 1, 1, 1], "levelOffColor": [0.85, 0.85, 0.85, 1],
                        "levelOnSprite": "level_open", "levelOffSprite": "level_locked"}],
        "children": [{"name": name + " label",
                      "components": [rect((180, 44), (0, 18), anchor=(0.5, 0)), text("", 28)]}]}]
    layout = {"type": "LevelListLayout", "button": name, "perRow": 4, "spacing": 220, "rowHeight": 230,
              "wideFrom": 9, "widePerRow": 6, "wideSpacing": 200, "wideRowHeight": 210, "oneRowY": 10,
              "rowsY": -25, "maxHeight": 440}
    level_list = canvas("LevelList", 0, [
        wash(),
        label("Heading", "Choose a mission", 44, (900, 70), (0, -70), anchor=(0.5, 1), color=KHAKI),
        label("Under", "Win a level to open the next one", 24, (900, 40), (0, -124), anchor=(0.5, 1), color=DIM,
              id="LevelsHint"),
        *buttons,
        button("LevelsBackButton", "Main menu", [call("levels", "ExitMainMenu")], (0, 70), anchor=(0.5, 0),
               size=(300, 72), look="menu_button_small", font=26),
    ], cancel="LevelsBackButton", first="Level1Button",
        extra=[{"type": "LevelListFocus", "levels": [name]}, layout])

    def drops(name, sprite, weapon, count_id):
        # The count's parent holds the weapon picture as its first image: the briefing greys it.
        return {"name": name, "components": [rect((380, 150), (-190 if weapon == "Rifle" else 190, -86))],
                "children": [
                    picture(name + " picture", sprite, (192, 64), (0, 30)),
                    label(name + " caption", weapon + " airdrops", 22, (380, 30), (0, -22), color=DIM),
                    label(name + " count", "", 30, (380, 40), (0, -56), id=count_id)]}

    briefing = canvas("Briefing", 5, [
        wash(),
        panel("menu_panel_brief", (920, 560), children=[
            label("Heading", "Mission briefing", 40, (800, 60), (0, 226), color=KHAKI),
            picture("Zombie icon", "brief_zombie", (56, 56), (-330, 150)),
            label("Kill caption", "Zombies to kill", 28, (440, 50), (-70, 150), align=0),
            label("Kill count", "", 34, (160, 50), (300, 150), align=2, id="KillCount"),
            picture("Sample icon", "brief_sample", (42, 56), (-330, 80)),
            label("Sample caption", "Virus samples to collect", 28, (440, 50), (-70, 80), align=0),
            label("Sample count", "", 34, (160, 50), (300, 80), align=2, id="SampleCount"),
            drops("Rifle drops", "brief_rifle", "Rifle", "RifleDrops"),
            drops("Shotgun drops", "brief_shotgun", "Shotgun", "ShotgunDrops"),
            button("StartMissionButton", "Start mission", [call("levels", "StartMission")], (120, -216),
                   size=(340, 76)),
            button("BriefingBackButton", "Back", [call("levels", "CloseCanvas")], (-240, -216), size=(200, 72),
                   look="menu_button_small", font=26),
        ]),
    ], cancel="BriefingBackButton", first="StartMissionButton", shown=False)
    return scene([ctrl, level_list, briefing])


def loading():
    ctrl = {"name": "LoadingController", "components": [{"type": "LoadingController", "delay": 2.0}]}
    screen = canvas("Loading", 0, [
        wash(),
        picture("Title", "menu_title", (474, 170), (0, 70)),
        {"name": "Loading text", "id": "LoadingText",
         "components": [rect((200, 60), (0, -110)), text("Loading", 40, KHAKI, align=0),
                        {"type": "MenuTextEffect", "label": "LoadingText", "delay": 0.4,
                         "message": "Loading...", "messageBlink": "Loading"}]},
        label("Tip", "Kill the zombies, collect the samples, then run for the helicopter.", 24, (1000, 40),
              (0, 60), anchor=(0.5, 0), color=DIM),
    ])
    return scene([ctrl, screen])


def finish():
    menu = {"name": "FinishMenu", "id": "finish", "components": [{"type": "BaseMenu"}]}
    screen = canvas("Finish", 0, [
        wash(),
        panel("menu_panel", (720, 520), children=[
            label("Heading", "Mission accomplished", 40, (640, 60), (0, 200), color=KHAKI),
            label("Words", "Every sample is out of the city. The cure is on its way, and so are you.\n\n"
                  "Thank you for playing.", 26, (600, 240), (0, 30), wrap=True),
            button("FinishMenuButton", "Main menu", [call("finish", "ExitMainMenu")], (0, -190)),
        ]),
    ], cancel="FinishMenuButton")
    return scene([menu, screen])


YELLOW = [1, 0.85, 0.3, 1]
OUTLINE = [0.04, 0.03, 0.06, 1]


def hud_text(name, value, size, box, pos, color=WHITE):
    # As the HUD draws its counters: outlined.
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": 0, "verticalAlignment": 1,
         "outlineColor": OUTLINE}
    return {"name": name, "components": [rect(box, pos), t]}


def key_cap(name, caption, pos, width=96):
    # A key or pad button drawn as a slot with its name on it.
    return {"name": name, "components": [rect((width, 44), pos), image("menu_slot")],
            "children": [{"name": name + " label", "components": [rect((width, 40), (0, 2)), text(caption, 18)]}]}


def caption(name, words, pos, width=150, align=0):
    return label(name, words, 18, (width, 40), pos, color=DIM, align=align)


# The help, a page a picture: what to do, what the counters and the briefing's figures mean, and the
# controls of each device (the defaults; Settings > Controls changes them).
HELP_PAGES = [
    ("Your mission",
     [picture("Skull", "icon_kills", (56, 56), (-120, 90)), hud_text("Kills", "2/6", 30, (120, 50), (-20, 90)),
      picture("Vial", "icon_samples", (42, 56), (-120, 20)), hud_text("Samples", "1/3", 30, (120, 50), (-20, 20)),
      picture("Arrow", "arrow", (64, 64), (90, 70)),
      picture("Helicopter", "evac_heli_0", (264, 120), (0, -90))],
     "Kill as many zombies as the skull counter asks for and collect the virus samples the vial counts. "
     "The yellow arrow at the top of the screen points the way to the nearest sample, then to the "
     "helicopter.\n\n"
     "When both counters read Complete, run for the helicopter and board it.\n\n"
     "Shots fly over a zombie crawling under your fire: hold fire until it gets up."),
    ("Ammunition and airdrops",
     [picture("Pistol", "ammo_pistol", (80, 40), (-110, 110)), hud_text("Rounds", "7/ 63", 30, (150, 50), (20, 110)),
      picture("Rifle", "ammo_rifle", (96, 40), (-110, 40)),
      hud_text("Drops", "2", 34, (60, 50), (-20, 40), color=YELLOW),
      picture("Plane", "supply_plane_0", (240, 72), (0, -40)),
      picture("Crate", "supply_crate_ammo", (64, 64), (0, -120))],
     "7/ 63: rounds loaded in the weapon / rounds in reserve.\n\n"
     "A rifle or shotgun picture with a yellow number beside the rounds: how many airdrops of that "
     "weapon's ammunition the level still sends. It shows when the weapon runs dry.\n\n"
     "Out of ammunition, a plane drops a crate of it while airdrops are left; low on health, one with a "
     "first-aid kit."),
    ("The mission briefing",
     [picture("Rifle", "brief_rifle", (192, 64), (0, 110)),
      label("Rifle drops", "2 x 30", 30, (200, 40), (0, 56)),
      picture("Shotgun", "brief_shotgun_gray", (192, 64), (0, -30)),
      label("Shotgun drops", "X", 30, (200, 40), (0, -86))],
     "Before each level the briefing says how many zombies to kill and samples to collect.\n\n"
     "Rifle airdrops 2 x 30: in this level up to 2 crates of rifle ammunition, 30 rounds each, come "
     "when the rifle runs dry.\n\n"
     "A grey picture and X: that weapon gets no airdrops in this level."),
    ("Keyboard",
     [key_cap("Left", "Left", (-170, 140), 80), key_cap("Right", "Right", (-84, 140), 80),
      key_cap("A", "A", (-12, 140), 52), key_cap("D", "D", (46, 140), 52), caption("Run", "run", (160, 140), 120),
      key_cap("Space", "Space", (-130, 94), 160), caption("Jump", "jump", (160, 94), 120),
      key_cap("Down", "Down", (-170, 48), 80), key_cap("S", "S", (-102, 48), 52),
      caption("Crawl", "crawl (hold)", (160, 48), 120),
      key_cap("Ctrl", "Left Ctrl", (-155, 2), 110), key_cap("F", "F", (-72, 2), 52),
      caption("Fire", "fire (hold)", (160, 2), 120),
      key_cap("Q", "Q", (-184, -44), 52), key_cap("E", "E", (-126, -44), 52), key_cap("Tab", "Tab", (-60, -44), 76),
      caption("Switch", "switch weapon", (160, -44), 120),
      key_cap("P", "P", (-184, -90), 52), key_cap("Esc", "Esc", (-120, -90), 70), caption("Pause", "pause", (160, -90), 120),
      key_cap("F11", "F11", (-175, -136), 70), caption("Fullscreen", "fullscreen", (160, -136), 120)],
     "Every key here but F11 can be changed in Settings > Controls.\n\n"
     "In the menus the arrows or Tab (Shift+Tab back) move between the buttons, Return or Space press the "
     "one marked, Escape goes back."),
    ("Game controller",
     [key_cap("Stick", "Stick / d-pad", (-120, 120), 170), caption("Run", "run, down: crawl", (150, 120), 160),
      key_cap("A", "A", (-120, 64), 52), caption("Jump", "jump", (150, 64), 160),
      key_cap("X", "X", (-154, 8), 52), key_cap("RT", "RT", (-88, 8), 64), caption("Fire", "fire (hold)", (150, 8), 160),
      key_cap("Y", "Y", (-154, -48), 52), key_cap("LB", "LB", (-88, -48), 64),
      caption("Switch", "switch weapon", (150, -48), 160),
      key_cap("Start", "Start", (-164, -104), 80), key_cap("Back", "Back", (-76, -104), 80),
      caption("Pause", "pause", (150, -104), 160)],
     "Plug a game controller in at any time.\n\n"
     "In the menus the stick or the d-pad moves between the buttons, A presses, B or Start goes back.\n\n"
     "Every button here can be changed in Settings > Controls."),
    ("Mouse and touch",
     [picture("Back", "button_left", (72, 72), (-160, 115)), picture("Forward", "button_right", (72, 72), (-80, 115)),
      caption("Run", "run (hold)", (110, 115), 180),
      picture("Crawl", "button_crawl", (72, 72), (-160, 35)), picture("Jump", "button_jump", (72, 72), (-80, 35)),
      caption("CrawlJump", "crawl (hold), jump", (110, 35), 180),
      picture("Fire", "button_fire", (72, 72), (-160, -45)), picture("Weapon", "button_weapon", (72, 72), (-80, -45)),
      caption("FireSwitch", "fire (hold), switch weapon", (110, -45), 180),
      picture("Pause", "button_pause", (72, 72), (-160, -125)), caption("PauseWord", "pause", (110, -125), 180)],
     "In a level the on-screen buttons work with the mouse or a finger: hold them to run, crawl or fire, "
     "tap them to jump, switch weapon or pause.\n\n"
     "They fade while a keyboard or controller is used and come back at the next click or touch.\n\n"
     "The menus take clicks and touches too."),
]


def help_screen():
    menu = {"name": "HelpMenu", "id": "helpmenu", "components": [{"type": "BaseMenu"}]}
    pages = []
    for i, (heading, pictures, words) in enumerate(HELP_PAGES):
        name = f"Page {i + 1}"
        pages.append({"name": name, "id": name, "children": [
            label("Heading", heading, 40, (800, 60), (0, 226), color=KHAKI),
            {"name": "Picture", "components": [rect((460, 360), (-220, 30))], "children": pictures},
            label("Words", words, 22, (400, 340), (260, 30), align=0, valign=1, wrap=True),
        ]})
    controls = {"type": "HelpPages", "pages": [f"Page {i + 1}" for i in range(len(HELP_PAGES))],
                "pageLabel": "HelpPageNumber"}
    screen = canvas("help", 0, [
        wash(),
        panel("menu_panel_brief", (1000, 600), children=pages + [
            label("Page number", "", 22, (160, 40), (0, -196), color=DIM, id="HelpPageNumber"),
            button("HelpPreviousButton", "Previous", [call("help", "Previous")], (-300, -196), size=(220, 64),
                   look="menu_button_small", font=24),
            button("HelpNextButton", "Next", [call("help", "Next")], (300, -196), size=(220, 64),
                   look="menu_button_small", font=24),
            button("HelpBackButton", "Main menu", [call("helpmenu", "ExitMainMenu")], (0, -252), size=(240, 56),
                   look="menu_button_small", font=22),
        ]),
    ], cancel="HelpBackButton", first="HelpNextButton", extra=[controls])
    return scene([menu, screen])


# Every action the player may rebind: the game key behind it and its row on the controls screen. Crawling
# and moving down a menu are one key.
# Every key the game reads has its row, so the screen lists every key that works (F11, fullscreen, is
# the window's own and fixed: the line under the heading says so).
ACTIONS = [("left", "Run left / menu left"), ("right", "Run right / menu right"), ("space", "Jump / menu press"),
           ("down", "Crawl / menu down"), ("lctrl", "Fire"), ("q", "Switch weapon"),
           ("tab", "Switch weapon / menu next"), ("p", "Pause"), ("escape", "Pause / menu back"),
           ("up", "Menu up"), ("enter", "Menu press"), ("lshift", "With Tab: menu previous")]
SLOTS = 4  # slots per action, as the game keeps them


def settings_screen():
    def row(name, caption, y, controls):
        return [label(name + " caption", caption, 28, (380, 56), (-190, y), align=0)] + controls

    # The focus markers beside a button this small are small too: a focused arrow also lights up.
    lit = {"focusedColor": [1.0, 0.92, 0.55, 1]}

    def arrows(name, value_id, down, up, y):
        return [
            lit_button(button(name + "DownButton", "", [call("settings", down)], (90, y), size=(56, 56),
                              look="menu_arrow_left")),
            label(name + " value", "", 30, (140, 56), (200, y), id=value_id),
            lit_button(button(name + "UpButton", "", [call("settings", up)], (310, y), size=(56, 56),
                              look="menu_arrow_right")),
        ]

    def lit_button(b):
        b["components"][2].update(lit)
        return b

    def toggle(name, value_id, operation, y, target="settings"):
        b = button(name + "Button", "", [call(target, operation)], (200, y), size=(240, 56),
                   look="menu_button_small", font=28)
        b["children"][0]["id"] = value_id
        return [b]

    # Six rows 60 px apart between the heading and the two buttons at the bottom of the panel.
    ys = [180 - 60 * i for i in range(6)]
    settings = canvas("Settings", 40, [
        wash(block=True),
        panel("menu_panel_settings", (920, 600), children=[
            label("Heading", "Settings", 40, (800, 60), (0, 244), color=KHAKI),
            *row("Music", "Music volume", ys[0], arrows("Music", "MusicValue", "MusicDown", "MusicUp", ys[0])),
            *row("Effects", "Effects volume", ys[1],
                 arrows("Effects", "EffectsValue", "EffectsDown", "EffectsUp", ys[1])),
            # The music switch kept in the progress ("MusicOn"): off silences the music at any volume.
            *row("MusicSwitch", "Music", ys[2],
                 toggle("MusicSwitch", "MusicSwitchValue", "Toggle", ys[2], target="Settings")),
            *row("Fullscreen", "Fullscreen", ys[3], toggle("Fullscreen", "FullscreenValue", "ToggleFullscreen", ys[3])),
            *row("VSync", "Vertical sync", ys[4], toggle("VSync", "VSyncValue", "ToggleVSync", ys[4])),
            # Whole: the art enlarged by whole numbers, bars round it; Sharp: filling the window's 16:9 area.
            *row("Picture", "Picture", ys[5], toggle("Picture", "PictureValue", "TogglePicture", ys[5])),
            button("ControlsButton", "Controls", [call("settings", "OpenControls")], (-150, -216), size=(320, 76)),
            button("SettingsBackButton", "Back", [call("settings", "Close")], (190, -216), size=(240, 72),
                   look="menu_button_small", font=26),
        ]),
    ], cancel="SettingsBackButton", first="MusicDownButton", shown=False,
        extra=[{"type": "MusicSwitch", "label": "MusicSwitchValue", "onText": "On", "offText": "Off",
               "showsStored": True}])

    slot_texts, rows = [], []
    top, step = 214, 38
    for r, (key, caption) in enumerate(ACTIONS):
        y = top - r * step
        rows.append(label(f"Action {r}", caption, 20, (320, 34), (-420, y), align=0))
        for s in range(SLOTS):
            name = f"Slot {r} {s}"
            # Gaps wide enough for the focus marker between two slots.
            b = button(name, "", [call("Controls", "Choose", r * SLOTS + s)], (-170 + s * 214, y), size=(184, 34),
                       look="menu_slot", font=16)
            b["children"][0]["id"] = name + " text"
            b["children"][0]["components"][0]["sizeDelta"] = [180, 30]
            b["children"][0]["components"][0]["anchoredPosition"] = [0, 2]
            slot_texts.append(name + " text")
            rows.append(b)
    controls = canvas("Controls", 45, [
        wash(block=True),
        panel("menu_panel_controls", (1200, 688), children=[
            label("Heading", "Controls", 36, (800, 50), (0, 296), color=KHAKI),
            label("Under", "Choose a slot, then press the key, pad button or stick direction for it. "
                  "F11 (fullscreen) is fixed.", 20, (1150, 30), (0, 256), color=DIM),
            *rows,
            button("ResetBindingsButton", "Reset to defaults", [call("Controls", "ResetDefaults")], (-170, -284),
                   size=(380, 72), font=28),
            button("ControlsBackButton", "Back", [call("Controls", "Back")], (210, -284), size=(240, 72),
                   look="menu_button_small", font=26),
        ]),
    ], cancel="ControlsBackButton", first="Slot 0 0", shown=False,
        extra=[{"type": "ControlsMenu", "actions": [a for a, _ in ACTIONS], "labels": [c for _, c in ACTIONS],
                "slotTexts": slot_texts, "settingsCanvas": "Settings", "promptCanvas": "BindPrompt",
                "promptAction": "BindPromptAction", "timeout": 6.0}])
    prompt = canvas("BindPrompt", 50, [
        wash(block=True),
        panel("menu_panel_wide", (800, 320), children=[
            label("Question", "Press a key, a pad button or a stick direction for", 28, (720, 50), (0, 80)),
            label("Action", "", 40, (720, 60), (0, 10), color=KHAKI, id="BindPromptAction"),
            label("Hint", "Escape cancels", 22, (720, 40), (0, -60), color=DIM),
            # Its own way out for a mouse or a finger; while it waits the keys are heard, not navigated,
            # so the screen draws no focus markers (nothing to mark).
            button("BindCancelButton", "Cancel", [call("Controls", "Cancel")], (0, -116), size=(240, 64),
                   look="menu_button_small", font=24),
        ]),
    ], shown=False, markers=False)
    menu = {"type": "SettingsMenu", "settingsCanvas": "Settings", "controlsCanvas": "Controls",
            "musicValue": "MusicValue", "effectsValue": "EffectsValue", "fullscreenValue": "FullscreenValue",
            "vsyncValue": "VSyncValue", "pictureValue": "PictureValue", "wholeText": "Whole", "sharpText": "Sharp",
            "volumeStep": 10, "onText": "On", "offText": "Off", "percentSign": "%"}
    return {"version": 1,
            "comment": "Written by tools/make_menus.py: the settings and controls screens, one per run.",
            "object": {"name": "SettingsScreen", "id": "settings", "components": [menu],
                       "children": [settings, controls, prompt]}}


def settings_scene():
    opener = {"name": "SettingsOpener",
              "components": [{"type": "OpenSettings", "atStart": True, "backScene": "MainMenu"}]}
    return scene([opener], persistent=True)


def backdrop():
    def sprite(name, sprite, pos, layer, scale=None, order=0, tag=None, flip=False):
        o = {"name": name, "position": list(pos),
             "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": layer,
                             "sortingOrder": order}]}
        if flip:
            o["components"][0]["flipX"] = True
        if scale:
            o["scale"] = [scale[0], scale[1], 1]
        if tag:
            o["tag"] = tag
        return o

    def tiled(name, sprite, pos, size, layer, order=0):
        return {"name": name, "position": list(pos),
                "components": [{"type": "SpriteRenderer", "sprite": sprite, "size": list(size), "tiled": True,
                                "sortingLayerName": layer, "sortingOrder": order}]}

    # The levels' own camera (7.5 units of height, three screen pixels to an art pixel at 720 lines) and
    # the city theme's layers at scale 1, so the world behind the menus has the levels' pixel size. The
    # floor's top is 2.75 under the middle of the view; the far and near layers sit as in a level.
    floor = -2.75
    return {"version": 1,
            "comment": "Written by tools/make_menus.py: the world seen behind the menus.",
            "object": {"name": "MenuBackdrop", "children": [
                {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                 "components": [{"type": "Camera", "orthographicSize": 3.75,
                                 "backgroundColor": [0.16, 0.22, 0.38, 1]}]},
                tiled("Sky", "bg_city_sky", (0, 0), (16, 16), "Background"),
                tiled("Clouds", "bg_city_clouds", (-1, 2.40625), (18, 4), "Background", order=1),
                tiled("Far city", "bg_city_far", (0, floor - 3.90625), (16, 10), "Far"),
                tiled("Near ruins", "bg_city_near", (1, floor - 3.5), (18, 8), "Near"),
                tiled("Ground", "tile_city_top", (0, floor - 0.5), (16, 1), "Ground"),
                tiled("Under ground", "tile_city_fill", (0, floor - 2.5), (16, 3), "Ground", order=-1),
                sprite("Soldier", "soldier_rifle_idle_0", (-3.9, floor), "Characters"),
                sprite("Zombie", "zombie_walk_2", (3.9, floor), "Characters", flip=True),
                sprite("Zombie 2", "zombie_b_walk_4", (5.2, floor), "Characters", flip=True),
                sprite("Crate", "crate", (-5.6, floor + 0.5), "Default"),
                sprite("Barrel", "explosive_barrel_0", (6.2, floor + 0.5), "Default"),
                sprite("Helicopter", "evac_heli_0", (-5.2, 0.3), "Effects"),
            ]}}


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    files = {
        os.path.join("scenes", "MainMenu.json"): main_menu(),
        os.path.join("scenes", "Story.json"): story(),
        os.path.join("scenes", "Levels.json"): levels(),
        os.path.join("scenes", "Loading.json"): loading(),
        os.path.join("scenes", "Finish.json"): finish(),
        os.path.join("scenes", "help.json"): help_screen(),
        os.path.join("scenes", "Settings.json"): settings_scene(),
        os.path.join("templates", "MenuBackdrop.json"): backdrop(),
        os.path.join("templates", "SettingsScreen.json"): settings_screen(),
    }
    for rel, content in files.items():
        with open(os.path.join(data, rel), "w") as f:
            json.dump(content, f, indent=1)
            f.write("\n")
    print(f"{len(files)} menu files written to {data}")


if __name__ == "__main__":
    main()
