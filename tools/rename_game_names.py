#!/usr/bin/env python3
"""Brings the game's names to one spelling and one style, over the code, the tests, the tools, the data and the
documents, file names included. Run it from the repository root (or pass the root); a second run changes
nothing, so a branch can run it again over code it wrote with the old names after merging.

What it keeps: the text of a string that is a trace event or field, a settings-store key, a command-line
option or a scene name (PROTECTED below), since saved files and tools read them.

  tools/rename_game_names.py [ROOT] [--check]   (--check lists what would change and exits 1 if anything would)
"""
import os
import re
import subprocess
import sys

# Misspelt word pieces (lower case) inside a name; the case of the piece's first letter is kept.
WORD_FIXES = {
    "shootgun": "shotgun",
    "buffel": "reserve",
    "granade": "grenade",
    "faild": "failed",
    "currunt": "current",
    "keybord": "keyboard",
    "sprire": "sprite",
    "exaple": "example",
    "enemmy": "enemy",
    "enemt": "enemy",
    "lanet": "lane",
    "difficalty": "difficulty",
    "difficalt": "difficulty",
    "wapon": "weapon",
    "paracute": "parachute",
    "patrooling": "patrolling",
    "patroll": "patrol",
    "pik": "pick",
    "healththreshold": "healthThreshold",
    "isfinished": "isFinished",
    "dele": "delete",
    "distane": "distance",
    "distnce": "distance",
    "controll": "control",
    "offest": "offset",
    "expolives": "explosives",
    "healt": "health",
    "bobm": "bomb",
    "setfollow": "setFollow",
    "enviroment": "environment",
    "obflank": "onFlank",
    "enemyaudible": "enemyAudible",
    "crowl": "crawl",
    "ckeck": "check",
    "persent": "percent",
    "detroy": "destroy",
    "plaer": "player",
    "kamikadze": "kamikaze",
    "loose": "lose",
    "sates": "states",
    "invertor": "inverter",
    "childs": "children",
    "maway": "mAway",
}

# Whole names renamed wherever they appear, strings and documents included: class names in PascalCase and the
# loader's word for a JSON object description.
EVERYWHERE = {
    "abletothrow": "AbleToThrow",
    "projectileController": "ProjectileController",
    "spec": "description",
    "spec_": "description_",
    "specs": "descriptions",
    "StateHookSpec": "StateHookDescription",
    "ChangeWapon": "SwitchWeapon",
    "advertController": "AdvertController",
}

# Fields in the platform's style (camelCase; private and protected ones end in "_"). Renamed in code, in
# comments and where a string names a field: a data key (a string followed by ':') or a c.field("...") name.
# Other strings (object, template and tag names, texts) keep them: "WinCanvas" is also a template's name.
TOKENS = {
    'AdIsWorking': 'adIsWorking',
    'AmmoLoot': 'ammoLoot',
    'AmmoLootList': 'ammoLootList',
    'AmmoParachute': 'ammoParachute',
    'AmmoParachuteList': 'ammoParachuteList',
    'AmmoUI': 'ammoUI',
    'BONUS_GRAV': 'bonusGrav',
    'BreakWindows': 'breakWindows',
    'CharacterEffectSource': 'characterEffectSource',
    'CharacterSource': 'characterSource',
    'CommentIsShown': 'commentIsShown',
    'CrawlIsPressed': 'crawlIsPressed',
    'CrawlSpeedBooster': 'crawlSpeedBooster',
    'DebugInfo': 'debugInfo',
    'DropCountScreenImage': 'dropCountScreenImage',
    'DropCountScreenText': 'dropCountScreenText',
    'EnemyDamage': 'enemyDamage',
    'EnemySpeed': 'enemySpeed',
    'EnemySpeedY': 'enemySpeedY',
    'EvacPointMissionCompleted': 'evacPointMissionCompleted',
    'ExapleMissionCompleted': 'exapleMissionCompleted',
    'ExplodeTypeEffect': 'explodeTypeEffect',
    'FireIsPressed': 'fireIsPressed',
    'FlamePos': 'flamePos',
    'GranadeImpact': 'granadeImpact',
    'Grate': 'grating',
    'HealthLoot': 'healthLoot',
    'HealthLootList': 'healthLootList',
    'HealthParachute': 'healthParachute',
    'HealthParachuteList': 'healthParachuteList',
    'InAirLayer': 'inAirLayer',
    'InHelicopter': 'inHelicopter',
    'IncreaseDifficult': 'IncreaseDifficulty',
    'IndexOfLevel': 'indexOfLevel',
    'InitPistolBulletInBuffel': 'initPistolBulletInBuffel',
    'InitRifleBulletInBuffel': 'initRifleBulletInBuffel',
    'InitShootgunBulletInBuffel': 'initShootgunBulletInBuffel',
    'InitSpeedX': 'initSpeedX',
    'InitSpeedY': 'initSpeedY',
    'InvisibleForEnemy': 'invisibleForEnemy',
    'IsBreakFollow': 'isBreakFollow',
    'IsClimbingId': 'isClimbingId',
    'IsCrawling': 'isCrawling',
    'IsCrawlingId': 'isCrawlingId',
    'IsDeadEnter': 'isDeadEnter',
    'IsEnemtObflank': 'isEnemtObflank',
    'IsEnemyaudible': 'isEnemyaudible',
    'IsFiringId': 'isFiringId',
    'IsGroundedId': 'isGroundedId',
    'IsReloading': 'isReloading',
    'IsTaken': 'isTaken',
    'LayerActive': 'layerActive',
    'LayerDeactive': 'layerInactive',
    'LeftPoint': 'leftPoint',
    'LevelCount': 'levelCount',
    'LevelIsOpen': 'levelIsOpen',
    'LevelName': 'levelName',
    'LevelOfDifficaltyCanvas': 'levelOfDifficaltyCanvas',
    'LevelOfDifficultyCanvas': 'levelOfDifficultyCanvas',
    'LevelOffColor': 'levelOffColor',
    'LevelOffSprite': 'levelOffSprite',
    'LevelOnColor': 'levelOnColor',
    'LevelOnSprite': 'levelOnSprite',
    'LooseCanvas': 'looseCanvas',
    'MaxCount': 'maxCount',
    'MaxSpeedY': 'maxSpeedY',
    'MinCount': 'minCount',
    'MinSpeedY': 'minSpeedY',
    'NewGameQuestionCanvas': 'newGameQuestionCanvas',
    'NoCrawlArea': 'noCrawlArea',
    'OnDeathEvent': 'onDeathEvent',
    'OnTheGroundLayer': 'onTheGroundLayer',
    'PistolAmmoCountLootBox': 'pistolAmmoCountLootBox',
    'PlayerDamagePistol': 'playerDamagePistol',
    'PlayerDamageRifleAuto': 'playerDamageRifleAuto',
    'PlayerDamageShootGun': 'playerDamageShotgun',
    'PlayerInAir': 'playerInAir',
    'PlayerIsNearYDistance': 'playerIsNearYDistance',
    'PlayerOnTheGround': 'playerOnTheGround',
    'PopUpMenuCanvas': 'popUpMenuCanvas',
    'QuitGameQuestionCanvas': 'quitGameQuestionCanvas',
    'RandomActionCount': 'randomActionCount',
    'RightPoint': 'rightPoint',
    'SORTING_LAYER_BACK': 'sortingLayerBack',
    'SORTING_LAYER_FRONT': 'sortingLayerFront',
    'ScatterPos': 'scatterPos',
    'ShootInGround': 'shootInGround',
    'ShotID': 'shotID',
    'SortingLayerOnGround': 'sortingLayerOnGround',
    'SortingLayerOnWall': 'sortingLayerOnWall',
    'SpawnEnemyDelay': 'spawnEnemyDelay',
    'SpriteLayerOnGround': 'spriteLayerOnGround',
    'SpriteLayerOnJump': 'spriteLayerOnJump',
    'SpriteRenderOffest': 'spriteRenderOffest',
    'StartPoint': 'startPoint',
    'TakeHealth': 'takeHealth',
    'TimeInFollowPlayer': 'timeInFollowPlayer',
    'TimeInPatrooling': 'timeInPatrooling',
    'TimeToBreakFollowPlayer': 'timeToBreakFollowPlayer',
    'TimeToDestroy': 'timeToDestroy',
    'TimeToInterrupt': 'timeToInterrupt',
    'Undying': 'undying',
    'WinCanvas': 'winCanvas',
    'ZombieMissionCompleted': 'zombieMissionCompleted',
    '_CurrAnim': 'currAnim',
    '_FirePilePartsPool': 'firePilePartsPool',
    '_PLAYER': 'player',
    '_PistolType': 'pistolType',
    '_RifleType': 'rifleType',
    '_SeekToPikUpGarbageTransition': 'seekToPikUpGarbageTransition',
    '_ShootgunType': 'shootgunType',
    '_UnblockedPlayerTypes': 'unblockedPlayerTypes',
    '_ammoController': 'ammoController',
    '_anim': 'animator',
    '_animationSettings': 'animationSettings',
    '_animator': 'bodyAnimator',
    '_attackRunSpeed': 'attackRunPlaybackSpeed',
    '_attackSpeed': 'attackPlaybackSpeed',
    '_audio': 'audioSource',
    '_blockPartsPool': 'blockPartsPool',
    '_bloodPool1': 'bloodPool1',
    '_bloodPool2': 'bloodPool2',
    '_blowTime': 'blowTime',
    '_box': 'boxCollider',
    '_cameraEffect': 'cameraEffect',
    '_changeDirection': 'onChangeDirection',
    '_changePlayer': 'changePlayer',
    '_char': 'character',
    '_charSound': 'charSound',
    '_circleCollider2D': 'circleCollider2D',
    '_cleaningState': 'cleaningState',
    '_col': 'ownCollider',
    '_collectibleType': 'collectibleType',
    '_collider': 'ownCollider',
    '_controller': 'uiController',
    '_currentDifficultyLevel': 'currentDifficultyLevel',
    '_currentShooter': 'currentShooter',
    '_deathHandler': 'deathHandler',
    '_delayTime': 'delayTime',
    '_detroyHandler': 'detroyHandler',
    '_difficulty': 'difficultyController',
    '_doThings': 'doThings',
    '_enemies': 'enemies',
    '_enemy': 'holder',
    '_enemyIsNear': 'enemyIsNear',
    '_enemyPartsPool': 'enemyPartsPool',
    '_enemyPool': 'enemyPool',
    '_enemySpawnController': 'enemySpawnController',
    '_explodePool1': 'explodePool1',
    '_explodePool2': 'explodePool2',
    '_falseDecision': 'falseDecision',
    '_flashAnim': 'flashAnim',
    '_garbagePool': 'garbagePool',
    '_items': 'items',
    '_lastPos': 'lastPos',
    '_layer': 'rayLayer',
    '_layer2': 'layer2',
    '_layer_move_from_down': 'layerMoveFromDown',
    '_levelCanvas': 'levelCanvas',
    '_lootPool': 'lootPool',
    '_missionCanvas': 'missionCanvas',
    '_missionList': 'missionList',
    '_missionManager': 'missionManager',
    '_moveOnTheWalls': 'moveOnTheWalls',
    '_movementSettings': 'movementSettings',
    '_patrol': 'patroller',
    '_patroll': 'patroll',
    '_pikUpGarbageState': 'pikUpGarbageState',
    '_player': 'player',
    '_playerController': 'playerController',
    '_playerFlamePool': 'playerFlamePool',
    '_playerShellPistolPool': 'playerShellPistolPool',
    '_playerShellShootgunPool': 'playerShellShootgunPool',
    '_render': 'spriteRenderer',
    '_renders': 'renders',
    '_ridget': 'rigidBody',
    '_ridgit': 'rigidBody',
    '_rigid': 'rigidBody',
    '_rigids': 'rigids',
    '_seekGarbageState': 'seekGarbageState',
    '_shakePos': 'shakePos',
    '_shellType': 'shellType',
    '_spawnPosType': 'spawnPosType',
    '_spawnWeaponType': 'spawnWeaponType',
    '_startPos': 'startPos',
    '_targetPosition': 'targetPosition',
    '_text': 'label',
    '_transform': 'ownTransform',
    '_transforms': 'transforms',
    '_trueDecision': 'trueDecision',
    '_type': 'effectType',
    '_vectorList': 'vectorList',
    '_walls': 'wallClimbing',
    '_weapon': 'weaponInHand',
    '_weaponSystem': 'weaponSystem',
    '_weaponType': 'weaponKind',
    '_wind_collider': 'windCollider',
    '_zombie': 'owner',
    'attack_layer_index': 'attackLayerIndex',
    'blink_count': 'blinkCount',
    'currentLevelOfDDifficult': 'currentLevelOfDifficulty',
    'delay_before_blink': 'delayBeforeBlink',
    'health_init': 'healthInit',
    'itemList_1': 'itemList1',
    'itemList_2': 'itemList2',
    'itemPrefab_1': 'itemPrefab1',
    'itemPrefab_2': 'itemPrefab2',
    'level_1': 'level1',
    'level_1_nodes': 'level1Nodes_',
    'm_AddedWeight': 'addedWeight',
    'm_Weight': 'givenWeights',
    'm_action': 'action_',
    'm_node': 'node_',
    'm_nodeState': 'nodeState_',
    'm_nodes': 'nodes_',
    'max_level': 'maxLevel',
    'message_blink': 'messageBlink',
    'phase1_sprite': 'phase1Sprite',
    'phase2_sprite': 'phase2Sprite',
    'phase3_sprite': 'phase3Sprite',
    'rock_is_near': 'rockIsNear',
    'step_1': 'step1',
    'time_to_broke': 'timeToBreak',
    'time_to_destroy': 'timeToDestroy',
    'time_to_wait': 'timeToWait',
}

# Files whose names the piece fixes do not reach, and files that move to their floor (a key ending in "/"
# moves a whole folder). The level's flow (its set-up and end, the camera that follows the soldier, the
# helicopter, the built-in player, the program's hooks) sits above the actors; what every actor shares
# (what can be hurt) sits on the game-state floor.
FILE_RENAMES = {
    "src/zombies/abletothrow.hpp": "src/zombies/able_to_throw.hpp",
    "src/zombies/abletothrow.cpp": "src/zombies/able_to_throw.cpp",
    "src/player/weapon_type.hpp": "src/game/weapon_type.hpp",
    "src/player/entity.hpp": "src/game/entity.hpp",
    "src/player/entity.cpp": "src/game/entity.cpp",
    "src/player/entity_type.hpp": "src/game/entity_type.hpp",
    "src/audio/sound_manager.hpp": "src/game/sound_manager.hpp",
    "src/audio/sound_manager.cpp": "src/game/sound_manager.cpp",
    "src/audio/music_watch.hpp": "src/game/music_watch.hpp",
    "src/audio/music_watch.cpp": "src/game/music_watch.cpp",
    "src/game/scene_controller.cpp": "src/level/scene_controller.cpp",
    "src/game/autoplay.hpp": "src/level/autoplay.hpp",
    "src/game/autoplay.cpp": "src/level/autoplay.cpp",
    "src/game/autoplay/": "src/level/autoplay/",
    "src/game/game_main.hpp": "src/level/game_main.hpp",
    "src/game/game_main.cpp": "src/level/game_main.cpp",
    "src/game/helicopter_controller.hpp": "src/level/helicopter_controller.hpp",
    "src/game/helicopter_controller.cpp": "src/level/helicopter_controller.cpp",
    "src/game/level_check.hpp": "src/level/level_check.hpp",
    "src/game/level_check.cpp": "src/level/level_check.cpp",
    "src/game/scene_grid.hpp": "src/level/scene_grid.hpp",
    "src/game/scene_grid.cpp": "src/level/scene_grid.cpp",
    "src/game/soldier_mover.hpp": "src/level/soldier_mover.hpp",
    "src/game/soldier_mover.cpp": "src/level/soldier_mover.cpp",
    "src/camera/camera_move.hpp": "src/level/camera_move.hpp",
    "src/camera/camera_move.cpp": "src/level/camera_move.cpp",
    "tests/game/autoplay_test.cpp": "tests/level/autoplay_test.cpp",
    "tests/game/autoplay/": "tests/level/autoplay/",
    "tests/game/helicopter_controller_test.cpp": "tests/level/helicopter_controller_test.cpp",
    "tests/game/level_check_test.cpp": "tests/level/level_check_test.cpp",
    "tests/game/scene_grid_test.cpp": "tests/level/scene_grid_test.cpp",
    "tests/camera/camera_move_test.cpp": "tests/level/camera_move_test.cpp",
}

# Strings kept as they are, whole: saved settings keys, trace names, command-line options and scene names.
PROTECTED = [re.compile(p) for p in (
    r"max_level", r"currentLevel", r"difficultLevel", r"level_persent_\d*", r"level\d*",
    r"--[a-z-]+",
    # The failure screen's object: the trace names it (screen {name}).
    r"LooseCanvas",
)]

ROOTS = ["src", "tests", "bench", "fuzz", "tools", "data", "packaging", "scripts", "README.md", "CMakeLists.txt"]
TEXT_ENDINGS = (".cpp", ".hpp", ".h", ".py", ".json", ".md", ".txt", ".cmake", ".sh", ".in", ".yml", ".tmx", ".csv")
SKIP_PARTS = {"build", ".git", "__pycache__"}
SELF = "tools/rename_game_names.py"

PIECE = re.compile(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+|_+")
TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# A raw string literal of C++ (embedded JSON in tests), or an ordinary one.
STRING = re.compile(r'R"([^(\s]*)\((.*?)\)\1"|"(?:[^"\\\n]|\\.)*"', re.S)
KEY_AFTER = re.compile(r'\s*(?:\\")?\s*:(?!:)')
FIELD_BEFORE = re.compile(r'(?:field\(|\[)\s*$')
SUBSCRIPT_AFTER = re.compile(r'\s*\]')
PAIR_BEFORE, PAIR_AFTER = re.compile(r'\{\s*$'), re.compile(r'\s*,\s*[^\s"]')
AFTER_DOT = re.compile(r"(?<=[A-Za-z]\.)[A-Za-z_][A-Za-z0-9_]*")


def fix_pieces(token):
    out = []
    for piece in PIECE.findall(token):
        fixed = WORD_FIXES.get(piece.lower())
        if fixed is None:
            out.append(piece)
        elif piece[:1].isupper():
            out.append(fixed[:1].upper() + fixed[1:])
        else:
            out.append(fixed)
    return "".join(out)


def rename_token(token, fields=True):
    # The failure screen's object name keeps its spelling wherever it stands (max_level and the other
    # protected keys are fields in code, renamed there).
    if token == "LooseCanvas":
        return token
    token = EVERYWHERE.get(token, token)
    if fields:
        token = TOKENS.get(token, token)
    return fix_pieces(token)


def rename_words(text, fields=True):
    # A name followed by ".json" is a file's (a template, a scene): never a field's.
    return TOKEN.sub(lambda m: rename_token(m.group(0), fields and not text.startswith(".json", m.end())), text)


def rename_paths(text):
    for old, new in FILE_RENAMES.items():
        for o, n in ((old, new), (old.split("/", 1)[1], new.split("/", 1)[1])):
            text = text.replace(o, n)
    return text


def rename_string(text, inner, start, end):
    """One string literal's contents: a field name when it is a key or a c.field() name, else a value."""
    if any(p.fullmatch(inner) for p in PROTECTED):
        return inner
    before = text[max(0, start - 12):start]
    is_field = (KEY_AFTER.match(text, end) or (FIELD_BEFORE.search(before) and not before.endswith("["))
                or (before.rstrip().endswith("[") and SUBSCRIPT_AFTER.match(text, end))
                or (PAIR_BEFORE.search(before) and PAIR_AFTER.match(text, end)))
    if is_field:
        return rename_words(inner)
    # "Class.field" in a message names a field.
    return rename_words(AFTER_DOT.sub(lambda m: rename_token(m.group(0)), inner), fields=False)


def rename_code(text, code=True):
    """Code and comments get every rename; strings get the field names only where they name a field."""
    text = rename_paths(text)
    out, at = [], 0
    for m in STRING.finditer(text):
        out.append(rename_words(text[at:m.start()], fields=code))
        if m.group(0).startswith("R"):
            delimiter = len(m.group(1))
            out.append(m.group(0)[:delimiter + 3] + rename_code(m.group(2), code=False)
                       + m.group(0)[-delimiter - 2:])
        else:
            inner = m.group(0)[1:-1]
            out.append('"' + rename_string(text, inner, m.start(), m.end()) + '"')
        at = m.end()
    out.append(rename_words(text[at:], fields=code))
    return "".join(out)


# The game's managers are reached from the world: X::Instance() -> X::Of(world()). Where the code has no
# world() (a free function, a test), the compiler says so and the world at hand goes in by hand.
MANAGERS = "SceneController|GameManager|ResourcesController|SoundManager|MenuSoundManager|SettingsMenu|DesktopHabits"
CALL_REWRITES = [
    (re.compile(r"\b(%s)::_?Instance\(\)" % MANAGERS), r"\1::Of(world())"),
    (re.compile(r"\b(%s)::_?instance\.registered\(\)" % MANAGERS), r"\1::Registered(world())"),
    (re.compile(r"\bMyPlayerController::weaponType\b"), "LevelState::Of(world()).weaponInHand"),
    (re.compile(r"\bMyPlayerController::lastGroundPosition\b"), "LevelState::Of(world()).lastGroundPosition"),
    (re.compile(r"\bPlayerPosition::position\b"), "LevelState::Of(world()).soldierPosition"),
    (re.compile(r"\bAmmoController::(canSpawnAmmo|canSpawnHealth|_?spawnWeaponType)\b"), r"LevelState::Of(world()).\1"),
    (re.compile(r"\b(?:advertController|AdvertController)::(bannerView|interstitial)\b"), r"AdvertViews::Of(world()).\1"),
]


def rewrite_calls(text):
    for pattern, replacement in CALL_REWRITES:
        text = pattern.sub(replacement, text)
    if "LevelState::" in text and '#include "game/level_state.hpp"' not in text:
        text = re.sub(r'(#include "[^"]+"\n)', r'\1#include "game/level_state.hpp"\n', text, count=1)
    return text


def rename_text(path, text):
    if path.endswith((".cpp", ".hpp", ".h")) and not path.startswith("src/platform/"):
        text = rewrite_calls(text)
    if path.endswith((".cpp", ".hpp", ".h", ".py", ".cmake", ".txt")) and not path.startswith("data/"):
        return rename_code(text)
    if path.endswith(".json"):
        return rename_code(text, code=False)
    # Documents: names in backticks are code.
    def code(m):
        inner = m.group(0)[1:-1]
        return m.group(0) if any(p.fullmatch(inner) for p in PROTECTED) else "`" + rename_words(inner) + "`"

    return re.sub(r"`[^`\n]+`", code, rename_paths(rename_words(text, fields=False)))


def rename_path(path):
    if path in FILE_RENAMES:
        return FILE_RENAMES[path]
    for old, new in FILE_RENAMES.items():
        if old.endswith("/") and path.startswith(old):
            return new + path[len(old):]
    folder, name = os.path.split(path)
    stem, dot, ending = name.partition(".")
    if any(p.fullmatch(stem) for p in PROTECTED):
        return path
    new = rename_words(stem, fields=False) + dot + ending
    return os.path.join(folder, new) if folder else new

def tracked_files(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard", "--"] + ROOTS,
                            check=True, capture_output=True, text=True).stdout.split("\n")
    return [f for f in listed if f and f != SELF and not (set(f.split("/")) & SKIP_PARTS)
            and os.path.exists(os.path.join(root, f))]


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    check = "--check" in sys.argv
    root = args[0] if args else "."
    for old in list(TOKENS) + list(EVERYWHERE) + list(WORD_FIXES):
        once = rename_token(old)
        assert rename_token(once) == once, f"{old} -> {once} would change again"
    changed = []
    for path in tracked_files(root):
        full = os.path.join(root, path)
        new_path = rename_path(path)
        if path.endswith(TEXT_ENDINGS):
            with open(full, encoding="utf-8") as f:
                text = f.read()
            new_text = rename_text(path, text)
            if new_text != text:
                changed.append(path)
                if not check:
                    with open(full, "w", encoding="utf-8") as f:
                        f.write(new_text)
        if new_path != path:
            changed.append(f"{path} -> {new_path}")
            if not check:
                os.makedirs(os.path.dirname(os.path.join(root, new_path)) or ".", exist_ok=True)
                moved = subprocess.run(["git", "-C", root, "mv", path, new_path], capture_output=True)
                if moved.returncode != 0:
                    os.rename(full, os.path.join(root, new_path))
    for c in changed:
        print(c)
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
