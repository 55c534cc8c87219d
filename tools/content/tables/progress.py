"""Talents and the manor, passes, tasks, the dice board, activity gifts, avatars and frames."""
from curve import cost
from text import t

TALENT_LEVELS = 30
DICE_SQUARES = 28


# --- Talents and the manor --------------------------------------------------------------------
# Five talent stages of ten levels per track; the stage count is the number of manor levels (the
# talent stage never passes the highest manor level, so the tree ends with its last stage). Each
# stage is one span of the experience bar (30 points: one a level bought) with two rewards: a
# gift or a talent property half-way, and the next manor level when the stage is complete.
TALENT_STAGES = 5
TALENT_STAGE_LEVELS = 10
MANOR_LEVELS = TALENT_STAGES
SPAN = 3 * TALENT_STAGE_LEVELS
MANOR_NODES = {1: ("house", "house_1"), 2: ("farm", "farm_1"), 3: ("tower", "tower_1"), 4: ("garden", "garden_1")}
# The node each manor level rebuilds, in turn: the tower first, then the house, the farm, the garden.
MANOR_ORDER = [3, 1, 2, 4]
# Half-way rewards that raise a talent property: stage -> (property, value, format, name, text).
# Format 1 fills {0} with the property's total as a percentage; 0 shows the text as it is.
TALENT_PROPERTIES = {
    2: ("OfflineRewardMaxTime", 60.0, 0, "Long Harvest", "The manor collects for one hour longer."),
    3: ("AddBattleGoldDelta", 0.1, 1, "Gold Rush", "Battles pay more gold: {0} in all."),
    5: ("AddExpDelta", 0.1, 1, "Quick Study", "Battles give more experience: {0} in all."),
}


def talents():
    talent = [{"level": lv, "gem": cost(50, lv), "hp": cost(50, lv), "atk": round(0.02 * lv, 3),
               "minionHp": round(0.02 * lv, 3)} for lv in range(1, TALENT_LEVELS + 1)]
    # Levels run from 0 (a fresh track) to the top; a row holds its level's bonus and the price
    # of the next level.
    levels = [{"stage": s, "level": lv, "cost": cost(300, (s - 1) * TALENT_STAGE_LEVELS + lv + 1), "wallHp": 50 * lv,
               "atk": round(0.01 * lv * s, 3), "hp": round(0.01 * lv * s, 3)}
              for s in range(1, TALENT_STAGES + 1) for lv in range(0, TALENT_STAGE_LEVELS + 1)]
    rewards = []
    for k in range(1, MANOR_LEVELS + 1):
        low, mid, high = SPAN * (k - 1), SPAN * (k - 1) + SPAN // 2, SPAN * k
        row = {"expMin": low, "expMax": mid, "showMin": low, "showMax": high, "moneyId": 0, "moneyNum": 0,
               "choose": "", "value": 0.0, "manorLevel": 0, "format": 0}
        if k in TALENT_PROPERTIES:
            prop, value, fmt, name, text = TALENT_PROPERTIES[k]
            row.update({"choose": prop, "value": value, "format": fmt, "name": t("TalentRewardName%d_1" % k, name),
                        "icon": "Assets/Texture/Icon/Talent/%s.png" % prop,
                        "desc": t("TalentRewardDesc%d_1" % k, text)})
        else:
            row.update({"moneyId": 6, "moneyNum": cost(50, k), "name": t("TalentRewardGemName", "Gem Gift"),
                        "icon": "Assets/Texture/Icon/Money/6.png",
                        "desc": t("TalentRewardGemDesc", "A gift of gems for your progress.")})
        rewards.append(row)
        rewards.append({"expMin": mid, "expMax": high, "showMin": low, "showMax": high, "moneyId": 0, "moneyNum": 0,
                        "choose": "", "value": 0.0, "manorLevel": k,
                        "name": t("TalentRewardName%d" % k, "Manor Level %d" % k),
                        "icon": "Assets/Texture/Icon/Manor/%d.png" % k,
                        "desc": t("TalentRewardManorDesc", "The manor earns {0} gold a minute and {1} gems an hour."),
                        "format": 2})
    manor = []
    built = {nid: 1 for nid in MANOR_NODES}
    for lv in range(1, MANOR_LEVELS + 1):
        node = MANOR_ORDER[(lv - 1) % len(MANOR_ORDER)]
        built[node] += 1
        manor.append({"level": lv, "node": [node], "res": "%s_%d" % (MANOR_NODES[node][0], built[node]),
                      "coin": cost(10, lv), "gem": cost(1, lv)})
    nodes = [{"id": nid, "node": name, "default": default} for nid, (name, default) in sorted(MANOR_NODES.items())]
    return {"Talent": talent, "TalentLevel": levels, "TalentReward": rewards, "ManorLevel": manor, "ManorNode": nodes}


# Level-pass groups (free pass first, then the two paid ones) and the stage levels their rows
# need; the third group opens with the relic module, so it starts later.
PASS_GROUPS = {1: ((1, 2, 3), range(1, 11)), 2: ((4, 5, 6), range(11, 21)), 3: ((7, 8, 9), range(2, 21, 2))}
FUND_PASSES = (10, 11)  # the dice event's fund: free, paid; rows need shells held
FUND_ROWS = 15


def passes():
    pass_rows, points = [], []
    for group, (ids, levels) in sorted(PASS_GROUPS.items()):
        for pos, pid in enumerate(ids):
            pass_rows.append({"id": pid, "name": t("PassName%d" % pid, ["Battle Pass", "Stage Pass", "Royal Pass"][pos] + ["", " II", " III"][group - 1]),
                              "productId": "" if pos == 0 else "pass%d" % pid,
                              "buyBg": "" if pos == 0 else "Assets/Texture/Pass/buy%d.png" % pid})
            # The rows share their ids across a group so the screen lays the passes side by side.
            # Free pays gold, the paid ones gems; the royal pass of the first group ends on a skin.
            for sort, level in enumerate(levels, 1):
                last = sort == len(levels)
                money, num = [2, 6, 6][pos], cost([500, 30, 60][pos], level)
                # Every few rows a pass pays something else: power, golden keys, grade stones.
                if pos == 0 and sort % 5 == 0:
                    money, num = 5, 5 * (sort // 5)
                elif pos == 1 and sort % 3 == 0:
                    money, num = 7, 1
                elif pos == 2 and sort % 4 == 0:
                    money, num = 13, 10 * (sort // 4)
                points.append({"id": sort, "sort": sort, "point": level, "type": pid, "ids": [money], "nums": [num],
                               "skinId": 2 if pid == 3 and last else 0})
    for pos, pid in enumerate(FUND_PASSES):
        pass_rows.append({"id": pid, "name": t("PassName%d" % pid, ["Event Fund", "Premium Fund"][pos]),
                          "productId": "" if pos == 0 else "fund%d" % pid,
                          "buyBg": "" if pos == 0 else "Assets/Texture/Pass/buy%d.png" % pid})
        for sort in range(1, FUND_ROWS + 1):
            points.append({"id": sort, "sort": sort, "point": 5 * sort, "type": pid,
                           "ids": [[2, 6][pos]], "nums": [cost([300, 20][pos], sort)], "skinId": 0})
    tasks = []
    # sys 1 the dice event's list, 2 main; type is the game's task kind: 5 enemies killed,
    # 3 stages played, 7 facility boxes opened, 11 equipment level-ups
    for sys in (1, 2):
        for k, (ttype, what) in enumerate(((5, "Kill {0} enemies."), (3, "Play {0} stages."),
                                           (7, "Open {0} facility boxes."), (11, "Upgrade equipment {0} times.")), 1):
            for stage in range(1, 6 if sys == 2 else 2):
                tid = sys * 1000 + k * 100 + stage
                tasks.append({"id": tid, "Name": t("TaskName%d_%d" % (sys, k), what), "sys": sys, "type": ttype,
                              "stage": stage, "args": [100, 3, 2, 3][k - 1] * stage * (1 if sys == 1 else 5),
                              "ids": [6], "nums": [cost(20, stage) * (1 if sys == 1 else 3)]})
    return {"Pass": pass_rows, "PassPoint": points, "Task": tasks}


def events():
    # The ring in walking order (positions 1 to 28), then the shortcut's seven inner tiles: type 1
    # is the shortcut's entrance (position 2, on the bottom side: the ship crosses to 20), every
    # other tile pays. Gold tiles pay goldNum times the board's Gold scale.
    dice = []
    ring = {2: (1, 0, 0, 0.0)}  # position -> (type, money, amount, goldNum)
    cycle = [(29, 3, 0.0), (30, 5, 0.0), (2, 0, 0.5), (29, 5, 0.0), (6, 10, 0.0), (28, 1, 0.0), (30, 10, 0.0),
             (14, 1, 0.0), (29, 10, 0.0)]
    for sq in range(1, DICE_SQUARES + 1):
        if sq in ring:
            kind, money, num, gold = ring[sq]
        elif sq % 7 == 0:
            kind, money, num, gold = 0, 2, 0, 2.0  # a gold chest
        else:
            kind, (money, num, gold) = 0, cycle[sq % len(cycle)]
        dice.append({"id": sq, "type": kind, "moneyId": money, "moneyNum": num, "goldNum": gold,
                     "bg": "Assets/Texture/UI/DiceGame/tile%d.png" % (2 if kind == 1 else (1 if money == 2 else 0))})
    inner = [(29, 5, 0.0), (30, 10, 0.0), (2, 0, 1.0), (29, 10, 0.0), (30, 20, 0.0), (6, 20, 0.0), (29, 15, 0.0)]
    for k, (money, num, gold) in enumerate(inner, DICE_SQUARES + 1):
        dice.append({"id": k, "type": 0, "moneyId": money, "moneyNum": num, "goldNum": gold,
                     "bg": "Assets/Texture/UI/DiceGame/tile3.png"})
    # The dice event's gifts (system 1), one of each channel: a free daily gift, two daily videos,
    # a gift for gems and a purchase once per event; system 2 keeps two lasting gifts.
    gifts = []
    for n, sys, channel, limit, count, exc_id, exc_num, product, name in [
            (1, 1, 0, 1, 1, 0, 0, "", "Daily Gift"), (2, 1, 1, 1, 2, 0, 0, "", "Video Gift"),
            (3, 1, 2, 0, 3, 6, 100, "", "Gem Gift"), (4, 1, 3, 0, 1, 0, 0, "activitygift4", "Event Pack"),
            (5, 2, 0, 0, 3, 0, 0, "", "Event Gift 5"), (6, 2, 2, 0, 3, 6, 300, "", "Event Gift 6")]:
        ids, nums = ([28, 29], [5 * n, 10 * n]) if sys == 1 else ([2, 5], [cost(300, n), n])
        if channel == 3:
            ids, nums = [28, 30, 6], [30, 200, 300]
        gifts.append({"id": n, "name": t("ActivityGiftName%d" % n, name), "serial": "", "sys": sys,
                      "channel": channel, "limit": limit, "limitCount": count, "excId": exc_id, "excNum": exc_num,
                      "productId": product, "ids": ids, "nums": nums})
    heads = [{"id": n, "name": t("AvatarHeadName%d" % n, name), "bg": "Assets/Texture/Avatar/head%d.png" % n,
              "desc": t("AvatarHeadDesc%d" % n, desc), "condition": cond, "param": param}
             for n, name, desc, cond, param in [(1, "Villager", "Available from the start.", [1], ""),
                                                (2, "Guard", "Clear stage 5.", [8, 5], ""),
                                                (3, "Knight", "Clear stage 10.", [8, 10], ""),
                                                (4, "Lord", "Clear stage 20.", [8, 20], "")]]
    frames = [{"id": n, "name": t("AvatarFrameName%d" % n, name), "desc": t("AvatarFrameDesc%d" % n, desc),
               "condition": cond, "param": param}
              for n, name, desc, cond, param in [(1, "Wooden Frame", "Available from the start.", [1], ""),
                                                 (2, "Silver Frame", "Clear stage 10.", [8, 10], ""),
                                                 (3, "Golden Frame", "Clear stage 20.", [8, 20], "")]]
    return {"DiceBoard": dice, "ActivityGift": gifts, "AvatarHead": heads, "AvatarFrame": frames}


def sheets():
    out = {}
    out.update(talents())
    out.update(passes())
    out.update(events())
    return out
