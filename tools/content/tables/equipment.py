"""Equipment: the items of the six parts, their effects, templates (the starter 1102 among
them), the 16 stat sheets, level and tier costs and the quality ladder."""
from curve import cost, nice
from text import t

ICON = "Assets/Texture/Icon/Equip/%d.png"
MAX_LEVEL = 60
TIERS = 10
# (quality, quality level) in ladder order; the stat columns are named after them.
LADDER = [(1, 0), (2, 0), (3, 0), (4, 0), (4, 1), (4, 2), (5, 0), (5, 1), (5, 2), (5, 3),
          (6, 0), (6, 1), (6, 2), (6, 3), (6, 4)]
# Templates of raised steps (quality, quality level), ids equipment id * 100 + quality * 10 + level.
RAISED_TEMPLATES = [(4, 1), (5, 2), (6, 3)]
QUALITY_MULT = {1: 1.0, 2: 1.3, 3: 1.7, 4: 2.2, 5: 2.9, 6: 3.8}

# id: (part, weapon type, skill, rage skill, English name)
ITEMS = {
    1101: (1, 2, 110101, 110102, "Hunter's Bow"), 1102: (1, 1, 110001, 110002, "Iron Sword"),
    1103: (1, 3, 110201, 110202, "Battle Axe"), 1104: (1, 3, 110301, 110302, "Oak Staff"),
    1201: (2, 0, 0, 0, "Bone Necklace"), 1202: (2, 0, 0, 0, "Amber Pendant"),
    1301: (3, 0, 0, 0, "Copper Ring"), 1302: (3, 0, 0, 0, "Ruby Ring"),
    1401: (4, 0, 0, 0, "Leather Armor"), 1402: (4, 0, 0, 0, "Chain Mail"),
    1501: (5, 0, 0, 0, "Iron Helmet"), 1502: (5, 0, 0, 0, "Horned Helm"),
    1601: (6, 0, 0, 0, "Leather Boots"), 1602: (6, 0, 0, 0, "Swift Shoes"),
}

# Effects: id -> (field values, English description)
PROPERTIES = {
    1: ({"initRage": 30}, "Start each battle with 30 rage."),
    2: ({"crit": 0.1}, "10% more critical damage."),
    3: ({"dodge": 0.05}, "5% chance to dodge."),
    4: ({"waveHp": 0.05}, "Heal 5% of the wall each wave."),
    5: ({"killRate": 0.05}, "Kills give 5% more experience."),
    6: ({"rageAtkDelta": 0.2}, "Rage skills deal 20% more damage."),
    7: ({"resurrectionHpRate": 0.3}, "Revive with 30% of your hit points."),
    8: ({"skillId": 120301, "skillLv": 1}, "Rage calls thunder on the field."),
    9: ({"atkDeltaHp": 0.1, "atkDeltaHpNum": 0.5}, "10% more attack below half hit points."),
    10: ({"critOverlap": 0.02, "critOverlapMax": 0.2}, "Each hit raises critical chance, up to 20%."),
}
# Effects by part: S effect, then the quality 3, 4, 5, 6 effects.
PART_FUNCS = {1: [1, 2, 6, 8, 10], 2: [5, 2, 9, 6, 1], 3: [2, 10, 5, 9, 6], 4: [4, 3, 7, 9, 1],
              5: [3, 4, 7, 5, 2], 6: [3, 5, 10, 4, 7]}

STAT_SHEETS = {  # sheet suffix -> base value at level 1, white
    "KingWeaponAtk": 20, "KingOtherAtk": 8, "KingArmorHp": 120, "KingOtherHp": 50,
}
# The minions' bonus is a share of their own stat (the piece popup shows it as a percentage):
# percent at level 1, white.
MINION_SHEETS = {"MinionAtk": 2.0, "MinionOtherAtk": 1.0, "MinionHp": 2.0, "MinionOtherHp": 1.0}


def stat_rows(base, levels, per, share=False):
    rows = []
    for lv in range(1, levels + 1):
        row = {"level": lv}
        for q, qlv in LADDER:
            value = base * (1 + per * (lv - 1)) * QUALITY_MULT[q] * (1 + 0.1 * qlv)
            row["q%d%d" % (q, qlv)] = round(value / 100, 4) if share else float(nice(value))
        rows.append(row)
    return rows


def sheets():
    equips = []
    for eid, (part, wtype, skill, rage, name) in sorted(ITEMS.items()):
        funcs = PART_FUNCS[part]
        row = {"id": eid, "name": t("EquipName%d" % eid, name), "icon": ICON % eid, "skinId": [], "part": part,
               "type": wtype, "skillId": skill, "specialSkillId": rage}
        for k, fid in enumerate(funcs, start=1):
            row["func%d" % k] = fid
            row["desc%d" % k] = t("EquipPropertyDesc%d" % fid, PROPERTIES[fid][1])
        equips.append(row)
    properties = []
    for pid, (fields, desc) in sorted(PROPERTIES.items()):
        row = {"id": pid, "name": "property%d" % pid, "choose": 0}
        row.update(fields)
        row["desc"] = t("EquipPropertyDesc%d" % pid, desc)
        properties.append(row)
    templates = [{"id": eid, "equipId": eid, "quality": 1, "qualityLv": 0, "level": 1, "tier": 1, "s": 0}
                 for eid in sorted(ITEMS)]
    for eid in sorted(ITEMS):
        for q in (2, 3, 4, 5, 6):
            templates.append({"id": eid * 10 + q, "equipId": eid, "quality": q, "qualityLv": 0, "level": 1,
                              "tier": 1, "s": 1 if q >= 5 and ITEMS[eid][0] == 1 else 0})
    # Raised steps of the upper qualities, as boxes, events and the debug saves give them.
    for eid in sorted(ITEMS):
        for q, qlv in RAISED_TEMPLATES:
            templates.append({"id": eid * 100 + q * 10 + qlv, "equipId": eid, "quality": q, "qualityLv": qlv,
                              "level": 1, "tier": 1, "s": 1 if q >= 5 and ITEMS[eid][0] == 1 else 0})
    out = {"Equip": equips, "EquipProperty": properties, "EquipTemplate": templates}
    for suffix, base in STAT_SHEETS.items():
        out["Level" + suffix] = stat_rows(base, MAX_LEVEL, 0.08)
        out["Tier" + suffix] = stat_rows(base, TIERS, 0.5)
    for suffix, base in MINION_SHEETS.items():
        out["Level" + suffix] = stat_rows(base, MAX_LEVEL, 0.08, share=True)
        out["Tier" + suffix] = stat_rows(base, TIERS, 0.5, share=True)
    out["EquipUpgrade"] = [{"level": lv, "moneyId": 2, "moneyNum": cost(100, 1 + lv // 3)} for lv in range(1, MAX_LEVEL + 1)]
    out["EquipStage"] = [{"id": tier, "maxLevel": tier * (MAX_LEVEL // TIERS), "moneyId": 13,
                          "moneyNum": cost(5, tier)} for tier in range(1, TIERS + 1)]
    ladder = []
    for i, (q, qlv) in enumerate(LADDER):
        nq, nlv = LADDER[i + 1] if i + 1 < len(LADDER) else (0, 0)
        ladder.append({"quality": q, "level": qlv, "nextQuality": nq, "nextLevel": nlv,
                       "mergeQuality": q, "mergeLevel": qlv, "num": 3 if q < 4 else 2,
                       # Lowering a raised step gives back a blueprint for each piece its raises took.
                       "split": 1 if qlv > 0 else 0, "splitNum": 2 * qlv,
                       "splitMaterials": [401, 402, 403, 404, 405, 406],
                       "equality": 1 if q < 4 else 0})
    out["QualityUpgrade"] = ladder
    return out
