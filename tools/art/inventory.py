"""The sprite keys and sound names the game asks for, read from what ships without running it:
string values ending in ".png" in the configuration document, the family tables and the
animators, "Assets/...png" literals in the game's sources, the sounds its sources play by name,
the music and sounds the rows name and the sound list of the art tables. Keys built at run time
from parts (a button's name, a currency id) are found by the check's game runs instead (check.py).
"""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
# The folders whose sources make up the game (tests and tools draw their own pictures).
SOURCE_DIRS = ["engine", "platform", "core", "config", "server_client", "online", "player", "battle", "sdk", "ui",
               "app"]

PNG_LITERAL = re.compile(r'"(Assets/[^"{}<>]+\.png)"')
SOUND_CALL = re.compile(r'\b(?:PlaySound|OnEffAudio|PlayAudio)\("([A-Za-z0-9_]+)"|->Play\("([A-Za-z0-9_]+)",\s*(?:true|false)')
BGM_CALL = re.compile(r'PlayBGM\("([A-Za-z0-9_]+)"')
# Keys the code makes from a literal and a table: six quality boxes from a prefix, an equipment
# icon from its row's icon field.
SIX_BY_QUALITY = re.compile(r'SixByQuality<[^>]*>\("(Assets/[^"]+)"\)')
ICON_FORMAT = re.compile(r'EquipIconFormat = "(Assets/[^"]*)\{0\}(\.png)"')


def _strings(node, out):
    if isinstance(node, str):
        out.append(node)
    elif isinstance(node, dict):
        for v in node.values():
            _strings(v, out)
    elif isinstance(node, list):
        for v in node:
            _strings(v, out)


def _json_pngs(path):
    with open(path, encoding="utf-8") as f:
        values = []
        _strings(json.load(f), values)
    return {v for v in values if v.startswith("Assets/") and v.endswith(".png")}


def _sources():
    for d in SOURCE_DIRS:
        for base, _, files in os.walk(os.path.join(ROOT, d)):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(base, name), encoding="utf-8", errors="replace") as f:
                        yield os.path.relpath(os.path.join(base, name), ROOT), f.read()


def config_sounds():
    """The music the rows name ("bgm") and the sounds they name (a skill's "atkSound",
    "bombSound", any column ending in "Sound"), as clip keys mapped to their sheet."""
    with open(os.path.join(ASSETS, "config", "config.json"), encoding="utf-8") as f:
        doc = json.load(f)
    names = {}
    for sheet, rows in sorted(doc.items()):
        for row in rows if isinstance(rows, list) else []:
            for key, value in row.items() if isinstance(row, dict) else ():
                if not isinstance(value, str) or not value:
                    continue
                if key == "bgm":
                    names.setdefault("Bgm/" + value, "config/config.json " + sheet)
                elif key.lower().endswith("sound"):
                    names.setdefault("Audio/" + value, "config/config.json %s.%s" % (sheet, key))
    return names


def sprite_keys():
    """Every statically known sprite key, mapped to where it was found."""
    found = {}
    for key in _json_pngs(os.path.join(ASSETS, "config", "config.json")):
        found.setdefault(key, "config/config.json")
    families = os.path.join(ASSETS, "Families")
    for name in sorted(os.listdir(families)):
        for key in _json_pngs(os.path.join(families, name)):
            found.setdefault(key, "Families/" + name)
    # The frames the animators play.
    animators = os.path.join(ASSETS, "Animators")
    for name in sorted(os.listdir(animators)):
        for key in _json_pngs(os.path.join(animators, name)):
            found.setdefault(key, "Animators/" + name)
    # An equipment row names its icon by address, or one skin per quality whose icon the
    # format names.
    with open(os.path.join(ASSETS, "config", "config.json"), encoding="utf-8") as f:
        equip_rows = json.load(f).get("Equip", [])
    for icon in sorted({row["icon"] for row in equip_rows if row.get("icon")}):
        found.setdefault(icon, "config/config.json (Equip icons)")
    equip_icons = sorted({str(skin) for row in equip_rows for skin in row.get("skinId", [])})
    for path, text in _sources():
        for key in PNG_LITERAL.findall(text):
            found.setdefault(key, path)
        for prefix in SIX_BY_QUALITY.findall(text):
            for letter in "abcdef":
                found.setdefault(prefix + letter + ".png", path)
        for head, tail in ICON_FORMAT.findall(text):
            for icon in equip_icons:
                found.setdefault(head + icon + tail, path + " (Equip icons)")
    return found


def sound_names(table_effects=(), table_music=()):
    """Every statically known sound, as its clip key ("Audio/<name>", "Bgm/<name>")."""
    found = {}
    for path, text in _sources():
        for a, b in SOUND_CALL.findall(text):
            found.setdefault("Audio/" + (a or b), path)
        for name in BGM_CALL.findall(text):
            found.setdefault("Bgm/" + name, path)
    for key, where in config_sounds().items():
        found.setdefault(key, where)
    for name in table_effects:
        found.setdefault("Audio/" + name, "tools/art/tables.py")
    for name in table_music:
        found.setdefault("Bgm/" + name, "tools/art/tables.py")
    return found


def file_for_sprite(key):
    """The file a sprite key reads (the catalogue's "Assets/<path>" for assets/<path>), or None."""
    if not key.startswith("Assets/"):
        return _alias(key)
    return os.path.join(ASSETS, key[len("Assets/"):])


def _alias(key):
    with open(os.path.join(ASSETS, "manifest.json"), encoding="utf-8") as f:
        target = json.load(f).get("aliases", {}).get(key)
    return os.path.join(ASSETS, target) if target else None


def file_for_sound(key):
    for ext in (".wav", ".ogg", ".mp3"):
        path = os.path.join(ASSETS, key + ext)
        if os.path.isfile(path):
            return path
    return None
