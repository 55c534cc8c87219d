"""Skins of the king (suits, heads, backs, weapons, faces) with their bones, and facility skins
with their levels."""
from curve import cost
from text import t

# id: (position 0 suit .. 4 face, quality, price in gems, English name)
SKINS = {1: (0, 1, 0, "Royal Robe"), 2: (0, 3, 600, "Knight Plate"), 3: (0, 5, 1800, "Dragon Armor"),
         11: (1, 1, 0, "Crown"), 12: (1, 3, 400, "Laurel"), 21: (2, 2, 300, "Red Cape"), 22: (2, 4, 900, "Angel Wings"),
         31: (3, 2, 500, "Golden Sword"), 41: (4, 2, 200, "Moustache")}
# The King's first look, one skin per position (the saves dress these and own them from the
# start), and how a skin not owned yet is got.
SKINS.update({101: (1, 1, 0, "Golden Circlet"), 201: (2, 1, 0, "Travel Cloak"), 301: (3, 1, 0, "Short Sword"),
              701: (4, 1, 0, "Royal Smile")})
SKIN_CHANNEL = ("SkinChannel1", "Get it from packs, passes and events.")

BONES = [("k1", "body", "Body"), ("k1", "head", "Body/Head"), ("k1", "back", "Body/Back"),
         ("k1", "weapon", "Body/ArmR/Weapon"), ("k1", "face", "Body/Head/Face")]
BONE_OF = {0: "body", 1: "head", 2: "back", 3: "weapon", 4: "face"}
# Level 3 of every skin of a camp line teaches the line's skin card (cards.py, card type 1).
SKIN_CARD_LEVEL = 3
SKIN_CARD_OF_PROP = {101: 1201, 102: 1202, 103: 1203, 104: 1204}

# Facility skins: skin id -> (prop id, default, quality, price in gems, minion or "", English name)
PROP_SKINS = {10101: (101, 1, 1, 0, "m_dunb", "Shield Camp"), 10102: (101, 0, 3, 800, "m_dunb", "Fortress Camp"),
              10201: (102, 1, 1, 0, "m_jianb", "Sword Camp"), 10301: (103, 1, 1, 0, "m_gongjb", "Archer Camp"),
              10401: (104, 1, 1, 0, "m_fas", "Mage Tower"), 20101: (201, 1, 1, 0, "", "Ballista"),
              20102: (201, 0, 4, 1200, "", "Golden Ballista")}
SKIN_LEVELS = 5
# Each king skin stands in reward lists as a money row of its own (money.py): 500 + skin id.
SKIN_MONEY = 500
# How the skins of the shop's offers are had (the skin's channel text).
CHANNELS = {2: ("SkinChannel2", "A reward of the Royal Pass."), 12: ("SkinChannel12", "In the Starter Pack."),
            21: ("SkinChannel21", "In the Starter Pack."), 31: ("SkinChannel31", "In the Starter Pack.")}

# --- Facility skins of the skin tab -------------------------------------------------------------
# More looks for the barracks: skin id -> (prop id, quality, price in gems or 0, minion, English
# name, unlock type (0 free, 1 paid in gems, 2 bought in the store), star levels).
PROP_SKINS_MORE = {
    10103: (101, 5, 0, "m_dunb", "Royal Bastion", 2, 5),
    10202: (102, 3, 600, "m_jianb", "Blade Camp", 1, 4),
    10203: (102, 5, 0, "m_jianb", "Dragon Camp", 2, 5),
    10302: (103, 3, 600, "m_gongjb", "Forest Camp", 1, 4),
    10402: (104, 2, 0, "m_fas", "Apprentice Tower", 0, 3),
    10403: (104, 4, 0, "m_fas", "Star Tower", 2, 5),
}
# The store product of a skin bought for real money.
PROP_SKIN_PRODUCT = "propskin%d"


def skin_level_desc(prop, lv, stars):
    """What a star level grants, as the skin tab lists it."""
    if lv == SKIN_CARD_LEVEL and prop in SKIN_CARD_OF_PROP:
        return t("PropSkinLevelCard", "Star %d: a battle card of its own for the camp." % SKIN_CARD_LEVEL)
    if lv == stars:
        return t("PropSkinLevelShared", "Top star: its bonus stays with every look of the camp.")
    return t("PropSkinLevelDesc%d" % lv, "Skin level %d: the facility grows stronger." % lv)


def sheets():
    skins, nodes = [], []
    for sid, (pos, quality, price, name) in sorted(SKINS.items()):
        nodes.append({"id": sid, "bone": BONE_OF[pos], "name": "skin%d" % sid})
        skins.append({"id": sid, "name": t("SkinName%d" % sid, name), "mid": "k1", "moneyId": SKIN_MONEY + sid,
                      "icon": "Assets/Texture/Icon/Skin/%d.png" % sid, "quality": quality, "type": pos, "anim": "",
                      "skinNodeIds": [sid], "order": sid, "hp": 10 * quality, "atk": 2 * quality,
                      "channel": t(*CHANNELS[sid]) if sid in CHANNELS else t(*SKIN_CHANNEL) if price else "",
                      "speed": 0.0, "HurtReduce": 0.0, "critRatio": 0.0, "crit": 0.0})
    bones = [{"mid": mid, "name": name, "path": path} for mid, name, path in BONES]
    prop_skins, levels = [], []
    looks = {sid: (prop, default, quality, price, minion, name, 0 if default else 1, SKIN_LEVELS)
             for sid, (prop, default, quality, price, minion, name) in PROP_SKINS.items()}
    looks.update({sid: (prop, 0, quality, price, minion, name, unlock, stars)
                  for sid, (prop, quality, price, minion, name, unlock, stars) in PROP_SKINS_MORE.items()})
    for sid, (prop, default, quality, price, minion, name, unlock, stars) in sorted(looks.items()):
        prop_skins.append({"skinId": sid, "propId": prop, "default": default, "name": t("PropSkinName%d" % sid, name),
                           "unlockType": unlock, "productId": PROP_SKIN_PRODUCT % sid if unlock == 2 else "",
                           "moneyId": 6 if price else 0,
                           "moneyNum": price, "quality": quality, "icon": "Assets/Texture/Icon/PropSkin/%d.png" % sid,
                           "viewPrefab": "Assets/Prefab/UI/PropSkin/%d.prefab" % sid, "minion": minion,
                           "desc": t("PropSkinDesc%d" % sid, "A look for the %s." % name.lower()),
                           "chooseIcon": "Assets/Texture/Icon/PropSkin/%d.png" % sid})
        for lv in range(1, stars + 1):
            levels.append({"skinId": sid, "level": lv, "moneyId": 16, "moneyNum": cost(5, lv),
                           # The top level also acts while another skin of the kind is worn.
                           "forProp": 1 if lv == stars else 0,
                           "chooseId": SKIN_CARD_OF_PROP.get(prop, 0) if lv == SKIN_CARD_LEVEL else 0,
                           "desc": skin_level_desc(prop, lv, stars)})
    return {"Skin": skins, "SkinNode": nodes, "Bone": bones, "PropSkin": prop_skins, "PropSkinLevel": levels}
