"""Facilities (props) with their levels and upgrades, the cell pieces, cell templates, cell
purchases and the shelf rolls of refreshes and wave ends."""
from curve import cost, factor
from text import t

MAX_LEVEL = 5
UPGRADE_LEVELS = 10

# id: (type 0 other / 1 barracks / 2 building, player level, shelf weight, English name, func,
#      width, height, model, max on board, minion or "", base cd, base effect, English description)
PROPS = {
    1: (0, 1, 60, "Cooking Pot", "WaveGold", 1, 1, [1], 2, "", 0.0, 5, "Pays {0} gold at the end of each wave."),
    2: (0, 2, 50, "Effigy", "PropCdDelta", 1, 1, [1], 2, "", 0.0, 0.05, "Nearby facilities work {0} faster."),
    3: (0, 3, 40, "Scarecrow", "Speed", 1, 1, [1], 2, "", 0.0, 0.05, "Your units move {0} faster."),
    4: (0, 4, 40, "Target", "CritRatio", 1, 1, [1], 2, "", 0.0, 0.03, "Adds {0} critical chance."),
    5: (0, 5, 40, "Bush", "Crit", 1, 1, [1], 2, "", 0.0, 0.1, "Adds {0} critical damage."),
    6: (0, 2, 50, "Fountain", "HealWall", 1, 2, [1, 1], 1, "", 8.0, 60, "Heals the wall by {0} every few seconds."),
    7: (0, 3, 40, "Smithy", "Attack", 2, 1, [1, 1], 1, "t_ballista", 3.0, 1.0, "Throws weapons at the enemies."),
    8: (0, 6, 30, "Divine Tower", "BossDamage", 1, 2, [1, 1], 1, "", 0.0, 0.1, "Deals {0} more damage to bosses."),
    9: (0, 4, 40, "Well", "Shield", 1, 1, [1], 2, "", 10.0, 120, "Gives the wall a shield of {0}."),
    10: (0, 5, 30, "Torch", "ExpExtra", 1, 1, [1], 2, "", 0.0, 0.1, "Adds {0} battle experience."),
    11: (0, 6, 30, "Cropland", "WinExtra", 2, 1, [1, 1], 1, "", 0.0, 0.1, "Adds {0} to the stage rewards."),
    101: (1, 1, 100, "Shield Camp", "GenerateMinion", 1, 2, [1, 1], 3, "m_dunb", 8.0, 1, "Trains shieldmen."),
    102: (1, 1, 100, "Sword Camp", "GenerateMinion", 1, 2, [1, 1], 3, "m_jianb", 8.0, 1, "Trains swordsmen."),
    103: (1, 1, 100, "Archer Camp", "GenerateMinion", 1, 2, [1, 1], 3, "m_gongjb", 9.0, 1, "Trains archers."),
    104: (1, 2, 90, "Mage Tower", "GenerateMinion", 2, 1, [1, 1], 3, "m_fas", 10.0, 1, "Trains mages."),
    201: (2, 1, 100, "Ballista", "Attack", 1, 1, [1], 4, "t_ballista", 1.0, 1.0, "Shoots bolts at the enemies."),
    202: (2, 2, 90, "Trebuchet", "Attack", 2, 2, [1, 1, 1, 1], 2, "t_trebuchet", 2.2, 1.0, "Hurls boulders."),
    203: (2, 3, 80, "Lightning Rod", "Attack", 1, 2, [1, 1], 2, "t_lightning", 2.0, 1.0, "Chains lightning."),
    204: (2, 3, 80, "Bird Nest", "Attack", 1, 1, [1], 3, "t_birdnest", 1.0, 1.0, "Sends birds at the enemies."),
    205: (2, 4, 70, "Seesaw", "Attack", 2, 1, [1, 1], 2, "t_seesaw", 2.4, 1.0, "Catapults stones."),
    206: (2, 5, 60, "Mirror", "Attack", 1, 2, [1, 1], 2, "t_mirror", 2.5, 1.0, "Reflects beams of light."),
}

# Cell pieces: id -> (width, height, model)
CELLS = {1: (1, 1, [1]), 2: (1, 2, [1, 1]), 3: (2, 1, [1, 1]), 4: (2, 2, [1, 1, 1, 0]), 5: (2, 2, [1, 1, 1, 1]),
         6: (1, 3, [1, 1, 1]), 7: (3, 1, [1, 1, 1])}
CELL_TEMPLATES = {1: [1, 1, 2, 2, 3], 2: [1, 2, 2, 3, 3, 4], 3: [2, 2, 3, 3, 4, 4], 11: [1, 2, 3], 12: [2, 3, 4]}


def level_rows():
    rows = []
    for pid, (ptype, _lv, _w, name, func, _wd, _ht, _m, _mx, minion, cd, effect, _d) in sorted(PROPS.items()):
        for lv in range(1, MAX_LEVEL + 1):
            eff = round(effect * factor(lv), 3) if isinstance(effect, float) else cost(effect, lv)
            rows.append({"id": pid, "level": lv, "cd": round(cd * 0.95 ** (lv - 1), 2), "effect": eff,
                         "num": 1 if ptype == 1 else 0, "numMax": (2 + lv) if ptype == 1 else 0,
                         "minion": minion, "pos": 0, "deltaY": 0.0,
                         "prefab": "Assets/Prefab/Game/Prop/%d_%d.prefab" % (pid, lv),
                         "icon": "Assets/Texture/Icon/Prop/%d.png" % pid, "sell": 5 * lv,
                         "unlockReward": 10 * lv, "sort": pid * 10 + lv, "chooseId": 0})
    return rows


def upgrade_rows():
    rows = []
    for pid, (ptype, *_rest) in sorted(PROPS.items()):
        for lv in range(1, UPGRADE_LEVELS + 1):
            fighting = ptype in (1, 2)
            cards = UPGRADE_CARDS.get(pid, {}).get(lv)
            desc = (t("PropUpgradeCards%d" % lv, UPGRADE_CARDS_TEXT % lv) if cards else
                    t("PropUpgradeDesc%d_%d" % (pid, lv), "Level %d: stronger units." % lv if fighting
                      else "Level %d: a stronger facility." % lv))
            unlock, extend, related = cards or ([], [], [])
            rows.append({"id": pid, "level": lv, "desc": desc,
                         "hp": cost(20, lv) if fighting else 0, "atk": cost(3, lv) if fighting else 0,
                         "atkPer": 0.0, "hpPer": 0.0, "wallHp": cost(100, lv), "wallHpPer": 0.0,
                         "unlockChoose": unlock, "unlockChoose2": extend, "unlockChoose3": related, "chooseId": 0,
                         "money1": 2, "money1NumA": cost(200, lv), "money1NumB": cost(160, lv),
                         "money2": PIECE_OF.get(pid, 0), "money2Num": cost(2, lv) if pid in PIECE_OF else 0,
                         "property": UPGRADE_STATS[ptype]})
    return rows


# --- Facility upgrades as the facility screens show them -------------------------------------
# The stat rows of the upgrade panel by facility type (0 other, 1 barracks, 2 building): the
# minion's attack and hit points, its attack cooldown and the wall bonus; a facility with one
# stat row shows its description instead.
UPGRADE_STATS = {0: ["wallHp"], 1: ["atk", "hp", "cdAtk", "wallHp"], 2: ["atk", "cdAtk", "wallHp"]}
# The battle cards an upgrade level unlocks, as the unlock pop-up deals them:
# prop id -> level -> (new cards, cards they extend, related cards).
UPGRADE_CARDS = {
    101: {3: ([1001], [], [1006]), 6: ([1013], [1301], [1018]), 9: ([1104], [], [1010, 1020])},
    102: {3: ([1002], [], [1006]), 6: ([1015], [], [1014]), 9: ([1019], [], [1010, 1020])},
    103: {3: ([1003], [], [1006]), 6: ([1059], [1302], [1022]), 9: ([1105], [], [1016, 1020])},
    104: {3: ([1004], [], [1006]), 6: ([1017], [], [1016]), 9: ([1106], [], [1020])},
    201: {3: ([1101], [], [])}, 202: {3: ([1023], [], []), 6: ([1102], [], [])}, 203: {3: ([1103], [], [])},
    1: {3: ([1024], [], [])}, 2: {3: ([1048], [], [])}, 6: {3: ([1025], [], [])}, 7: {3: ([1027], [], [])},
    9: {3: ([1026], [], [])},
}
UPGRADE_CARDS_TEXT = "Level %d: stronger, with new battle cards."


PIECE_OF = {}

# Kitchen dishes cooked by the cooking pot: id -> (English name, skill id, width, height)
FOODS = {1: ("Stew", 10001, 1, 1), 2: ("Roast", 1041, 1, 1), 3: ("Pie", 1031, 1, 1)}
FOOD_LEVELS = 3


def kitchen():
    foods = [{"id": fid, "name": t("FoodName%d" % fid, name), "desc": t("FoodDesc%d" % fid, "A dish that feeds the troops."),
              "icon": "Assets/Texture/Icon/Food/%d.png" % fid, "degree": 1, "facilityId": 1, "foodId1": 0,
              "foodId2": 0, "foodId3": 0, "foodId4": 0, "foodId5": 0, "skill": skill, "width": w, "height": h,
              "cells": "1", "moveTime": 1.0} for fid, (name, skill, w, h) in sorted(FOODS.items())]
    levels = [{"id": fid, "level": lv, "atk": cost(20, lv), "atkRange1": 5, "atkRange": 5, "atkType": 2,
               "cdAtk": 2.0, "cookNum": lv, "timeF": 1.0, "bg": ""} for fid in sorted(FOODS) for lv in range(1, FOOD_LEVELS + 1)]
    return {"Food": foods, "FoodLevel": levels}


def sheets():
    from tables.money import PIECES
    PIECE_OF.update({prop: mid for mid, (prop, _n) in PIECES.items()})
    props = [{"id": pid, "type": ptype, "level": lv, "weight": w, "name": t("PropName%d" % pid, name),
              "skinTitle": t("PropSkinTitle%d" % pid, name + " Skins"),
              "desc": t("PropDesc%d" % pid, desc), "width": wd, "height": ht, "model": m,
              "banInTrail": 0, "max": mx, "func": func, "scale": 1.0, "bubble": "Assets/Prefab/Game/bubble.prefab"}
             for pid, (ptype, lv, w, name, func, wd, ht, m, mx, _mi, _cd, _e, desc) in sorted(PROPS.items())]
    cells = [{"id": cid, "width": w, "height": h, "count": sum(m), "model": m,
              "bubble": "Assets/Prefab/Game/bubble.prefab", "icon": ""} for cid, (w, h, m) in sorted(CELLS.items())]
    templates = [{"id": tid, "cellCounts": counts} for tid, counts in sorted(CELL_TEMPLATES.items())]
    buy = [{"id": n, "group": 1, "type": 1, "gold": cost(30, n), "cells": [1, 2, 3]} for n in range(1, 9)]
    buy_video = [{"id": n, "group": 1 + (n - 1) // 3, "type": 2, "gold": 0, "cells": [2, 3, 4]} for n in range(1, 7)]

    def roll(rid, gold, cell, adcell, lv2, lv3, type0=20):
        return {"id": rid, "foodProb": 0.0, "type0Prob": type0, "type1Prob": 40, "type2Prob": 40, "cellProb": cell,
                "adCellProb": adcell, "foodLevel": [], "itemLevel": [lv2, lv3], "cellId": [], "adCellId": [],
                "gold": gold}
    refresh = [roll(n, cost(10, n), 20, 10, 5, 1) for n in range(1, 11)]
    trail_refresh = [roll(n, cost(12, n), 15, 10, 10, 3) for n in range(1, 11)]
    # The first row deals a battle's opening shelf (a wave's end reads the row of the waves
    # finished, so it serves again only after a revive in the first wave). The start button needs
    # an attacking prop on the board and there is no gold yet to reroll with: no prop of type 0.
    wave = [roll(n, cost(30, n), 35, 15, 5, 1, type0=0 if n == 1 else 20) for n in range(1, 21)]
    return {"Prop": props, "PropLevel": level_rows(), "PropUpgrades": upgrade_rows(), "CellUnlock": cells,
            "CellTemplate": templates, "BuyCell": buy, "BuyVideoCell": buy_video, "RefreshReward": refresh,
            "TrailRefreshReward": trail_refresh, "WaveReward": wave, **kitchen()}
