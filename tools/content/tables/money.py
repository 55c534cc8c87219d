"""Money ids: every currency of the game, the exchange tokens of battle rewards and the facility
pieces that the exchange tokens turn into (each piece unlocks or levels one facility)."""
from text import t

# id: (English name, quality, facility prop id or 0)
CURRENCIES = {
    1: ("Coin", 1), 2: ("Gold", 2), 3: ("Challenge Ticket", 3), 4: ("Wood", 1), 5: ("Power", 2),
    6: ("Gem", 4), 7: ("Golden Key", 4), 8: ("Silver Key", 3), 9: ("Golden Crystal", 5),
    10: ("Crystal", 4), 11: ("Lucky Grass", 3), 12: ("Power Stone", 4), 13: ("Grade Stone", 3),
    14: ("Sweep Ticket", 2), 16: ("Universal Shard", 5), 17: ("Iron Ore", 2), 18: ("Tungsten Ore", 3),
    19: ("Piranha", 2), 20: ("Dogfish", 3), 21: ("Sea Bass", 3), 22: ("Scroll", 4), 23: ("Saw", 2),
    24: ("Pickaxe", 2), 25: ("Shovel", 2), 26: ("Fish Hook", 2), 27: ("Hammer", 3), 28: ("Dice", 3),
    29: ("Shell", 2), 30: ("Pearl", 4),
    1001: ("Building Crate", 3), 1002: ("Army Crate", 3),
}

# Facility pieces: money id -> (prop id, English name). 101-111 come out of army crates (1002),
# 201-204 and 301-306 out of building crates (1001).
PIECES = {
    101: (101, "Shield Camp Piece"), 102: (102, "Sword Camp Piece"), 103: (103, "Archer Camp Piece"),
    104: (104, "Mage Tower Piece"), 105: (201, "Ballista Piece"), 106: (202, "Trebuchet Piece"),
    107: (203, "Lightning Rod Piece"), 108: (204, "Bird Nest Piece"), 109: (205, "Seesaw Piece"),
    110: (206, "Mirror Piece"), 111: (1, "Cooking Pot Piece"),
    201: (2, "Effigy Piece"), 202: (3, "Scarecrow Piece"), 203: (4, "Target Piece"), 204: (5, "Bush Piece"),
    301: (6, "Fountain Piece"), 302: (7, "Smithy Piece"), 303: (8, "Divine Tower Piece"),
    304: (9, "Well Piece"), 305: (10, "Torch Piece"), 306: (11, "Cropland Piece"),
}

# Equipment materials: money id -> (equipment part, English name); the merge and tier costs use them.
MATERIALS = {401: (1, "Weapon Blueprint"), 402: (2, "Necklace Blueprint"), 403: (3, "Ring Blueprint"),
             404: (4, "Armor Blueprint"), 405: (5, "Helmet Blueprint"), 406: (6, "Shoes Blueprint")}


def sheets():
    rows = []
    for mid, (name, quality) in sorted(CURRENCIES.items()):
        rows.append({"id": mid, "name": t("Money%d" % mid, name), "desc": t("MoneyDesc%d" % mid, "%s %s." % ("An" if name[0] in "AEIO" else "A", name.lower())),
                     "icon": "Assets/Texture/Icon/Money/%d.png" % mid, "type": 1, "quality": quality,
                     "max": "", "equipMaterial": 0, "part": 0, "propId": 0})
    for mid, (prop, name) in sorted(PIECES.items()):
        rows.append({"id": mid, "name": t("Money%d" % mid, name),
                     "desc": t("MoneyDesc%d" % mid, "Unlocks or levels up a facility."),
                     "icon": "Assets/Texture/Icon/Money/%d.png" % mid, "type": 2, "quality": 3,
                     "max": "", "equipMaterial": 0, "part": 0, "propId": prop})
    for mid, (part, name) in sorted(MATERIALS.items()):
        rows.append({"id": mid, "name": t("Money%d" % mid, name),
                     "desc": t("MoneyDesc%d" % mid, "Merges and upgrades equipment."),
                     "icon": "Assets/Texture/Icon/Money/%d.png" % mid, "type": 4, "quality": 3,
                     "max": "", "equipMaterial": 1, "part": part, "propId": 0})
    # King skins as they stand in reward lists: their own name, icon and quality.
    from tables.skins import SKINS, SKIN_MONEY
    for sid, (_pos, quality, _price, _name) in sorted(SKINS.items()):
        rows.append({"id": SKIN_MONEY + sid, "name": "SkinName%d" % sid, "desc": t("MoneyDescSkin", "A look for the king."),
                     "icon": "Assets/Texture/Icon/Skin/%d.png" % sid, "type": 5, "quality": quality,
                     "max": "", "equipMaterial": 0, "part": 0, "propId": 0})
    return {"MoneyConfig": rows}
