"""Battle cards (one or more for every card effect), relics, relic layouts, relic talents and
the card-choice weights by battle level."""
from tables.skins import SKIN_CARD_OF_PROP
from text import t

# id: (func, funcValue, type (prop line or 0), propId, studyNum, quality, weight, English description)
CARDS = [
    (1001, "dunbAtk", "0.1", 101, 101, 3, 2, 100, "Shieldmen deal 10% more damage."),
    (1002, "jianbAtk", "0.1", 102, 102, 3, 2, 100, "Swordsmen deal 10% more damage."),
    (1003, "gongjbAtk", "0.1", 103, 103, 3, 2, 100, "Archers deal 10% more damage."),
    (1004, "fasAtk", "0.1", 104, 104, 3, 2, 100, "Mages deal 10% more damage."),
    (1005, "kingAtk,kingHp", "0.1,0.1", 0, 0, 3, 3, 80, "The king gains 10% attack and hit points."),
    (1006, "dunbHp,jianbHp,gongjbHp,fasHp", "0.1,0.1,0.1,0.1", 0, 0, 3, 2, 100, "All units gain 10% hit points."),
    (1007, "RestoreWallHealth", "0.3", 0, 0, 5, 1, 60, "Restores 30% of the wall."),
    (1008, "GetGold", "30", 0, 0, 3, 1, 80, "Gain 30 gold."),
    (1009, "RefreshCard", "20", 0, 0, 2, 1, 60, "Pay 20 gold to see new cards."),
    (1010, "dunbHpDelta,jianbHpDelta", "0.15,0.15", 0, 0, 3, 2, 80, "Shieldmen and swordsmen gain 15% hit points."),
    (1011, "dunbMoveSpeed,jianbMoveSpeed,gongjbMoveSpeed,fasMoveSpeed", "0.2,0.2,0.2,0.2", 0, 0, 2, 2, 60, "All units move faster."),
    (1012, "gongjbMoveSpeedDelta,fasMoveSpeedDelta", "0.1,0.1", 0, 0, 2, 2, 60, "Archers and mages move 10% faster."),
    (1013, "dunbAtkReboundDelta,dunbAtkReboundRatio", "0.2,0.3", 101, 101, 3, 3, 60, "Shieldmen reflect damage."),
    (1014, "jianbDodgeDelta,gongjbDodgeDelta", "0.1,0.1", 0, 0, 3, 3, 60, "Swordsmen and archers dodge 10% of attacks."),
    (1015, "jianbDodgedAtkDelta", "0.3", 102, 102, 3, 3, 50, "A swordsman who dodges hits 30% harder."),
    (1016, "gongjbCritKillRatio,fasCritKillRatio", "0.05,0.05", 0, 0, 3, 4, 40, "Critical hits may kill outright."),
    (1017, "dunbPassiveSkillRatio,fasPassiveSkillRatio", "0.1,0.1", 0, 0, 3, 3, 40, "Passive skills trigger more often."),
    (1018, "dunbHurtReduce,jianbHurtReduce", "0.1,0.1", 0, 0, 3, 3, 60, "Shieldmen and swordsmen take 10% less damage."),
    (1019, "jianbReleaseGeneralAtkRatio", "0.2", 102, 102, 2, 4, 30, "Swordsmen may unleash their special attack."),
    (1020, "dunbPopulationLimit,jianbPopulationLimit,gongjbPopulationLimit,fasPopulationLimit", "1,1,1,1", 0, 0, 3, 3, 60, "Camps keep one more unit."),
    (1021, "dunbSummonDelta,jianbSummonDelta,gongjbSummonDelta,fasSummonDelta", "-0.1,-0.1,-0.1,-0.1", 0, 0, 3, 2, 80, "Camps train 10% faster."),
    (1022, "dunbSummonEliteRatio,gongjbSummonEliteRatio", "0.1,0.1", 0, 0, 3, 3, 50, "Camps may train elite units."),
    (1023, "touShiCheAllAtkDelta,touShiCheAllCdDelta,touShiCheAllCritDelta", "0.1,-0.05,0.05", 202, 202, 3, 3, 50, "Trebuchets grow stronger together."),
    (1024, "AddEffect", "0.2", 1, 1, 3, 2, 60, "The cooking pot pays 20% more."),
    (1025, "AddCd", "-0.15", 6, 6, 3, 2, 60, "The fountain heals 15% more often."),
    (1026, "AddDoubleShieldRatio", "0.2", 9, 9, 3, 3, 50, "The well may give a double shield."),
    (1027, "MainFacilityNumAddBullet", "0.3", 7, 7, 3, 3, 50, "The smithy may throw one more weapon."),
    (1028, "AddInitCell", "0.5", 0, 0, 1, 3, 40, "Battles may start with one more cell."),
    (1029, "MeleeAtkDeltaRatio,RemoteAtkDeltaRatio", "0.2,0.2", 0, 0, 3, 3, 50, "Enemy hits on the wall may be halved."),
    (1030, "ShieldDelta", "0.3", 0, 0, 3, 2, 50, "Shields are 30% stronger."),
    (1031, "DoubleAtkByWallHealth", "0.5", 0, 0, 1, 4, 30, "Facilities hit harder while the wall is below half."),
    (1032, "MergeGold", "5", 0, 0, 3, 2, 50, "Merging two facilities pays 5 gold."),
    (1033, "NextWaveAtkDelta", "0.3", 0, 0, 5, 2, 50, "Your side deals 30% more damage next wave."),
    (1034, "101AddCd4,102AddCd4,103AddCd4,104AddCd4", "-0.2,-0.2,-0.2,-0.2", 0, 0, 1, 4, 30, "Level 4 camps train 20% faster."),
    (1035, "101Summon2SoliderRatio3,102Summon2SoliderRatio3,103Summon2SoliderRatio3,104Summon2SoliderRatio3", "0.2,0.2,0.2,0.2", 0, 0, 1, 4, 30, "Level 3 camps may train two units."),
    (1036, "101Summon2SoliderRatio4,102Summon2SoliderRatio4,103Summon2SoliderRatio4,104Summon2SoliderRatio4", "0.3,0.3,0.3,0.3", 0, 0, 1, 5, 20, "Level 4 camps may train two units."),
    (1037, "KingAtkWithWeapon1,KingAtkWithWeapon2,KingAtkWithWeapon3", "0.1,0.1,0.1", 0, 0, 3, 3, 40, "The king's weapon hits 10% harder."),
    (1038, "KingHpWithWeapon1,KingHpWithWeapon2,KingHpWithWeapon3", "0.1,0.1,0.1", 0, 0, 3, 3, 40, "The king's weapon gives 10% hit points."),
    (1039, "dunbEliteHpDelta,gongjbEliteHurtAmplify", "0.2,-0.1", 0, 0, 3, 4, 30, "Elite units grow tougher."),
    (1040, "gongjbEliteDataAtkExtra,jianbEliteDataAtkExtra,gongjbEliteAtkDeltaAddInteval", "0.2,0.2,1", 0, 0, 3, 4, 30, "Elite units deal extra damage."),
    (1041, "AddWallHpMax", "0.1", 0, 0, 3, 2, 80, "The wall gains 10% hit points."),
    (1042, "AddWaveInterestRate", "0.05", 0, 0, 3, 3, 50, "Earn 5% interest on your gold each wave."),
    (1043, "AddWavePropNum", "0.3", 0, 0, 3, 3, 50, "Waves may end with one more facility."),
    (1044, "AddShieldToHeal", "0.3", 0, 0, 3, 3, 40, "Shields heal the wall at the end of a wave."),
    (1045, "AddBattleBuff", "0.3", 0, 0, 3, 3, 40, "Waves may start with stronger towers."),
    (1046, "AddPropStack", "1", 0, 0, 1, 4, 20, "Gain a stack cell."),
    (1047, "RefreshTwoLvPropRatio", "0.2", 0, 0, 3, 3, 40, "Facilities may come at level 2."),
    (1048, "CdDeltaAll,CdDeltaAdjoin,CdDeltaOverlay", "0.2,0.3,0.1", 2, 2, 3, 3, 40, "Effigies reach farther."),
    (1049, "AllDoubleShieldRatio", "0.1", 0, 0, 3, 3, 40, "All shields may be doubled."),
    (1050, "RelicsCdDelta1,RelicsCdDelta2,RelicsCdDelta3,RelicsCdDelta4", "-0.2,-0.2,-0.2,-0.2", 0, 0, 3, 2, 40, "Relics clear 20% faster."),
    (1051, "UnlockRelicsChildType1,UnlockRelicsChildType2,UnlockRelicsChildType3,UnlockRelicsChildType4", "0.5,0.5,0.5,0.5", 0, 0, 1, 3, 30, "Relics may be worked by hand."),
    (1052, "Clean1Prop,Clean1PropCount,Clean1Coin4,Clean1Coin5,Clean1Coin6,CleanCellsAdditionCoin1", "0.3,1,1,1,1,1", 0, 0, 3, 3, 30, "Cleared wood relics pay more."),
    (1053, "Clean2Prop,Clean2PropCount,Clean2Coin4,Clean2Coin5,Clean2Coin6,CleanCellsAdditionCoin2", "0.3,1,1,1,1,1", 0, 0, 3, 3, 30, "Cleared stone relics pay more."),
    (1054, "WallCostHpSummonRollingWood,WallCostHpRollingWoodAtkDelta,IgnoreInterception", "0.3,0.05,0.3", 0, 0, 1, 4, 30, "A rolling log defends the wounded wall."),
    (1055, "dunbAtkDeltaByHp,jianbAtkDeltaByHp", "0.5|0.3,0.5|0.3", 0, 0, 3, 3, 40, "Wounded units hit harder."),
    (1056, "gongjbAtkRangeDeltaByHp,fasAtkRangeDeltaByHp", "0.8|0.2,0.8|0.2", 0, 0, 3, 3, 40, "Healthy archers and mages reach farther."),
    (1057, "dunbCdDeltaByHp,gongjbCdDeltaByHp,fasCdDeltaByHp,jianbCdDeltaByHp,jianbEliteCdDeltaByHp", "0.8|-0.1,0.8|-0.1,0.8|-0.1,0.8|-0.1,0.8|-0.2", 0, 0, 3, 3, 40, "Healthy units attack faster."),
    (1058, "dunbSpeedDeltaByHp,jianbSpeedDeltaByHp,gongjbSpeedDeltaByHp,fasSpeedDeltaByHp", "0.5|0.2,0.5|0.2,0.5|0.2,0.5|0.2", 0, 0, 3, 3, 40, "Healthy units move faster."),
    (1059, "gongjbEliteDataAtkExtraByTime", "0.05|0.5", 103, 103, 3, 4, 30, "Elite archers grow stronger over time."),
    (1060, "PropDestroyAddGold", "3", 0, 0, 3, 2, 50, "Selling a facility pays 3 more gold."),
    (1061, "PropDestroyByRefresh,DiscountApplyToBuyCell", "true,true", 0, 0, 1, 3, 30, "Rerolls turn the shelf into coins; cells get the reroll discount."),
]

# Skill cards: id -> (skill id, level, prop line, English description)
SKILL_CARDS = {1101: (1011, 2, 201, "Ballista bolts grow stronger."), 1102: (1031, 2, 202, "Trebuchet boulders grow heavier."),
               1103: (1051, 2, 203, "Lightning chains farther."), 1104: (10011, 2, 101, "Shieldmen charge harder."),
               1105: (10111, 2, 103, "Archers rain more arrows."), 1106: (10411, 2, 104, "Mages call bigger meteors.")}

# Skin cards (card type 1, learned only through a facility skin level): prop line -> (func, value, text)
SKIN_CARDS = {101: ("dunbHpDelta", "0.1", "Skinned shieldmen gain 10% hit points."),
              102: ("jianbAtk", "0.1", "Skinned swordsmen deal 10% more damage."),
              103: ("gongjbMoveSpeedDelta", "0.1", "Skinned archers move 10% faster."),
              104: ("fasHurtReduce", "0.1", "Skinned mages take 10% less damage.")}

# Cards that follow another: id -> (func, value, prop line, card it needs, type level, English text)
FOLLOW_CARDS = {1301: ("dunbAtk", "0.2", 101, 1001, 1, "Shieldmen deal 20% more damage."),
                1302: ("gongjbAtk", "0.2", 103, 1003, 1, "Archers deal 20% more damage.")}

RELICS = {  # id: (type 0 clear / 2 benefit, child type, clean time, width, height, model, English name)
    1: (0, 1, 5.0, 1, 1, [1], "Old Log"), 2: (0, 1, 8.0, 2, 1, [1, 1], "Fallen Tree"),
    3: (0, 2, 8.0, 1, 1, [1], "Boulder"), 4: (0, 2, 12.0, 2, 2, [1, 1, 1, 1], "Rock Pile"),
    5: (0, 3, 10.0, 1, 2, [1, 1], "Ore Vein"), 6: (0, 4, 10.0, 2, 1, [1, 1], "Pond"),
    7: (2, 1, 20.0, 1, 1, [1], "Supply Crate"), 8: (2, 2, 20.0, 1, 1, [1], "Treasure Chest"),
    9: (0, 1, 9.0, 2, 2, [1, 1, 0, 1], "Stump Ring"),
}

TALENT_TYPES = {1: "Lumbering", 2: "Stonecutting", 3: "Mining", 4: "Fishing", 5: "Repair"}
TALENT_LEVELS = 10


def sheets():
    chooses = []
    for cid, func, value, ctype, prop, study, quality, weight, desc in CARDS:
        chooses.append({"id": cid, "name": "card%d" % cid, "icon": "Assets/Texture/Icon/Card/%d.png" % cid,
                        "desc": t("ChooseDesc%d" % cid, desc), "propId": prop, "needSkinId": 0, "needSkinLv": 0,
                        "banInTrail": 0, "studyNum": study, "func": func, "funcValue": value, "skillId": [],
                        "skillLevel": [], "quality": quality, "videoGet": 0, "weight": weight, "skinLv": [],
                        "skinDes": [], "type": ctype, "effectPrefab": "", "typeLevel": 0, "preId": 0,
                        "cardType": 0, "propLvType": 0, "propLv": 0})
    for cid, (skill, level, prop, desc) in sorted(SKILL_CARDS.items()):
        chooses.append({"id": cid, "name": "card%d" % cid, "icon": "Assets/Texture/Icon/Card/%d.png" % cid,
                        "desc": t("ChooseDesc%d" % cid, desc), "propId": prop, "needSkinId": 0, "needSkinLv": 0,
                        "banInTrail": 0, "studyNum": 1, "func": "", "funcValue": "", "skillId": [skill],
                        "skillLevel": [level], "quality": 3, "videoGet": 0, "weight": 80, "skinLv": [],
                        "skinDes": [], "type": prop, "effectPrefab": "", "typeLevel": 0, "preId": 0,
                        "cardType": 0, "propLvType": prop, "propLv": 0})
    for prop, cid in sorted(SKIN_CARD_OF_PROP.items()):
        func, value, desc = SKIN_CARDS[prop]
        chooses.append({"id": cid, "name": "card%d" % cid, "icon": "Assets/Texture/Icon/Card/%d.png" % cid,
                        "desc": t("ChooseDesc%d" % cid, desc), "propId": prop, "needSkinId": 0, "needSkinLv": 0,
                        "banInTrail": 0, "studyNum": 1, "func": func, "funcValue": value, "skillId": [],
                        "skillLevel": [], "quality": 4, "videoGet": 0, "weight": 10, "skinLv": [],
                        "skinDes": [], "type": prop, "effectPrefab": "", "typeLevel": 0, "preId": 0,
                        "cardType": 1, "propLvType": 0, "propLv": 0})
    for cid, (func, value, prop, pre, type_level, desc) in sorted(FOLLOW_CARDS.items()):
        chooses.append({"id": cid, "name": "card%d" % cid, "icon": "Assets/Texture/Icon/Card/%d.png" % cid,
                        "desc": t("ChooseDesc%d" % cid, desc), "propId": prop, "needSkinId": 0, "needSkinLv": 0,
                        "banInTrail": 0, "studyNum": 2, "func": func, "funcValue": value, "skillId": [],
                        "skillLevel": [], "quality": 4, "videoGet": 0, "weight": 60, "skinLv": [],
                        "skinDes": [], "type": prop, "effectPrefab": "", "typeLevel": type_level, "preId": pre,
                        "cardType": 0, "propLvType": prop, "propLv": 2})
    relics = [{"id": rid, "type": rtype, "childType": child, "cleanTime": clean,
               "name": t("RelicsName%d" % rid, name), "desc": t("RelicsDesc%d" % rid,
                                                                 "Tap to clear it." if rtype == 0 else "Tap for a reward."),
               "width": w, "height": h, "model": m, "scale": 1.0, "prefab": "Assets/Prefab/Game/Relics/%d.prefab" % rid,
               "pos": 0, "deltaY": 0.0, "icon": "Assets/Texture/Icon/Relics/%d.png" % rid}
              for rid, (rtype, child, clean, w, h, m, name) in sorted(RELICS.items())]
    # Each phase draws its groups from the layout's relic groups (tables/stages.py) and its
    # relics among those whose shape fits them.
    def phases(*rows):
        template = {}
        for k in range(5):
            groups, ids, nums = rows[k] if k < len(rows) else ([], [], [])
            template.update({"groupIds%d" % (k + 1): groups, "relicsIds%d" % (k + 1): ids, "num%d" % (k + 1): nums})
        return template
    relic_templates = [
        {"id": 1, **phases(([1, 5, 7], [1, 3, 7], [2, 3]), ([2, 6], [2, 6], [1, 2]), ([3], [4], [1]), ([4], [5], [1]),
                           ([8], [9], [1]))},
        {"id": 2, **phases(([1, 5, 7], [1, 3, 8], [1, 2]), ([2, 3, 6], [2, 4, 6], [2]), ([8], [9], [1]), ([4], [5], [1]))},
    ]
    talents, classes = [], []
    for ttype, skill in sorted(TALENT_TYPES.items()):
        for col in (1, 2):
            cls = ttype * 10 + col
            classes.append({"id": cls, "type": ttype, "col": col,
                            "name": t("RelicsTalentClassName%d" % cls, "%s %s" % (skill, "Tools" if col == 1 else "Know-how")),
                            "icon": "Assets/Texture/Icon/RelicsTalent/%d.png" % cls,
                            "desc": t("RelicsTalentClassDesc%d" % cls, "Improves %s." % skill.lower()),
                            "moneyId": 22 + ttype if ttype <= 5 else 23})
            for lv in range(1, TALENT_LEVELS + 1):
                # The first talent of the first branch is talent 1: the clearing tutorial asks for it.
                tid = 1 if (ttype, col, lv) == (1, 1, 1) else cls * 100 + lv
                talents.append({"id": tid, "type": ttype, "lv": lv, "col": col, "name": "talent%d" % tid,
                                "chooseId": 1050 if col == 2 else 0,
                                "icon": "Assets/Texture/Icon/RelicsTalent/%d.png" % cls,
                                "desc": t("RelicsTalentDesc%d" % tid, "%s level {0}." % skill), "args": str(lv),
                                "moneyNum": 5 * lv, "moneyIds": [1, 2] if col == 1 else [],
                                "moneyWeights": [60, 40] if col == 1 else [], "buffMoneyIds": [],
                                "buffMoneyTemplateIds": [], "silverNum": 10 + 2 * lv, "rage": 20})
    weights = []
    for lv in range(1, 16):
        row = {"level": lv}
        for k in range(1, 7):
            placed = max(20, 80 - 5 * lv - 5 * k)
            row.update({"placed%d" % k: placed, "unput%d" % k: 100 - placed - 10, "other%d" % k: 10})
        row.update({"unputBarracks": 40, "unputBuilding": 40, "unputOther": 20})
        weights.append(row)
    return {"Choose": chooses, "Relics": relics, "RelicsTemplate": relic_templates, "RelicsTalent": talents,
            "RelicsTalentClass": classes, "ChooseWeight": weights}
