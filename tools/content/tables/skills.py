"""Skills with their levels, buffs, traps and buff templates. Every id the battle's skill
factory names has rows, as do the plain melee attacks of the unit table."""
from curve import factor
from text import t

LEVELS = 5

# kind -> (atkRange, cdAtk, atkType, round, roundAtkMax, bullet speed)
KINDS = {
    "melee": (1.2, 1.2, 1, 1, 1, 0.0), "arrow": (7.0, 1.0, 2, 1, 1, 12.0), "stone": (6.5, 2.2, 2, 1, 3, 6.9),
    "fire": (6.0, 1.6, 2, 1, 3, 8.0), "bolt": (7.5, 2.0, 2, 1, 4, 0.0), "laser": (8.0, 2.5, 2, 1, 5, 0.0),
    "seesaw": (5.0, 2.4, 2, 1, 2, 6.9), "skill": (5.0, 6.0, 2, 1, 6, 8.0), "passive": (0.0, 0.0, 0, 1, 0, 0.0),
    "rage": (6.0, 0.0, 2, 3, 6, 10.0),
}

# id: (kind, base attack factor, buff id or 0, English description)
SKILLS = {
    10001: ("melee", 1.0, 0, "A royal sword strike."), 10002: ("melee", 1.0, 0, "A shield bash."),
    10003: ("melee", 1.0, 0, "A sword slash."), 1011: ("arrow", 1.0, 0, "Shoots bolts at the nearest enemy."),
    1021: ("arrow", 1.0, 0, "Shoots an arrow."), 1022: ("arrow", 0.8, 0, "Drops a dart from the air."),
    1023: ("arrow", 0.7, 0, "Birds peck the enemies."), 1031: ("stone", 1.6, 0, "Hurls a boulder."),
    1032: ("stone", 1.2, 1, "Hurls a frost boulder that slows."), 1033: ("stone", 2.0, 0, "Hurls a great boulder."),
    1041: ("fire", 1.2, 3, "Casts a fireball that burns."), 1051: ("bolt", 1.4, 2, "Chains lightning between enemies."),
    1071: ("laser", 1.5, 0, "Reflects a beam of light."), 1081: ("seesaw", 1.8, 0, "Catapults stones across the field."),
    10011: ("skill", 1.5, 2, "Charges forward and stuns."), 10012: ("passive", 0.0, 5, "On death, shields the king."),
    10013: ("passive", 0.0, 0, "Elite: on death, leaves a guardian."), 10021: ("skill", 1.6, 0, "Spins like a whirlwind."),
    10022: ("passive", 0.0, 6, "On death, weakens nearby enemies."), 10111: ("skill", 1.4, 0, "Rains arrows on an area."),
    10112: ("passive", 0.0, 1, "On death, slows nearby enemies."), 10411: ("skill", 2.0, 3, "Calls down a meteor."),
    10412: ("skill", 0.0, 5, "Raises a magic shield."), 10413: ("passive", 0.0, 5, "On death, shields the king."),
    10414: ("passive", 0.0, 0, "Elite: splits into two mages."), 10415: ("passive", 0.0, 1, "Elite: leaves a frost trap."),
    10512: ("skill", 1.8, 2, "Calls thunder on the field."), 120301: ("skill", 2.2, 2, "Calls thunder on the field."),
    10712: ("skill", 1.2, 4, "Holy light heals the wall."),
    2001: ("melee", 1.0, 0, "Bites."), 2002: ("melee", 1.0, 0, "Scratches."), 2003: ("melee", 1.0, 0, "Smashes."),
    2004: ("stone", 1.0, 0, "Throws stones."), 2005: ("melee", 1.0, 0, "Punches."), 2006: ("melee", 1.0, 0, "Slams."),
    2007: ("melee", 1.0, 0, "Bites."), 2008: ("melee", 1.0, 0, "Nibbles."), 2009: ("melee", 1.0, 0, "Stomps."),
    2010: ("melee", 1.0, 0, "Crushes."), 2011: ("arrow", 1.0, 0, "Shoots arrows."), 2012: ("arrow", 1.0, 0, "Shoots bolts."),
    2013: ("arrow", 1.0, 1, "Shoots frost arrows."), 2014: ("arrow", 1.0, 0, "Shoots beams."),
    2015: ("arrow", 1.0, 0, "Spits webs."), 2016: ("arrow", 1.0, 0, "Shoots arrows."),
    2021: ("fire", 1.0, 3, "Throws fire."), 2022: ("fire", 1.0, 0, "Throws dark fire."),
    2023: ("fire", 1.0, 0, "Throws spirit fire."), 2024: ("fire", 1.0, 0, "Throws wind blades."),
    2061: ("stone", 1.2, 0, "Lobs rocks at the wall."), 30007: ("stone", 1.5, 0, "Lobs a boulder at the wall."),
    20011: ("passive", 1.5, 0, "Explodes on death."), 20311: ("skill", 2.0, 2, "Stomps the ground."),
    20321: ("skill", 2.0, 0, "Sweeps a laser across the field."), 20331: ("skill", 1.5, 1, "Summons a snowstorm."),
    20341: ("skill", 0.0, 0, "Shifts place when wounded."), 20342: ("stone", 1.5, 0, "Hurls webbed stones."),
    20411: ("skill", 1.5, 0, "Raises spikes from the ground."), 20511: ("skill", 1.5, 0, "Raises sand spikes."),
    20611: ("skill", 0.0, 0, "Summons zombies."), 200131: ("passive", 0.0, 0, "On death, summons runners."),
    203001: ("skill", 0.0, 0, "Hatches spiders."), 203002: ("passive", 0.0, 0, "Cannot be hurt while hatching."),
    30001: ("skill", 0.0, 4, "Heals nearby enemies."), 30006: ("skill", 1.2, 0, "Sends a tornado."),
    110001: ("melee", 1.2, 0, "Sword strike."), 110002: ("rage", 3.0, 0, "Rage: a storm of blades."),
    110101: ("arrow", 1.1, 0, "Bow shot."), 110102: ("rage", 2.6, 0, "Rage: a volley of arrows."),
    110201: ("melee", 1.4, 0, "Axe chop."), 110202: ("rage", 3.2, 2, "Rage: a ground-splitting chop."),
    110301: ("fire", 1.2, 0, "Staff blast."), 110302: ("rage", 2.8, 3, "Rage: three arcane beams."),
    990001: ("rage", 2.0, 2, "A rolling log crushes the enemies in its way."),
}

# The facilities' attacks reach, from every cell of the grid, every enemy that strikes the wall
# (up to the player's shot end, the wall's width across): from the bottom corner cell (-3.745,
# -9.485) to (4.7, 11.07) is 22.2. A facility on the bottom rows that could not reach an enemy
# at the wall would leave it striking, unharmed, until the wall fell.
FACILITY_RANGE = {sid: 22.5 for sid in (1011, 1023, 1031, 1051, 1071, 1081)}

# The beam and strike kinds' own columns, at level 1 (later levels add nothing to them); their
# strikes are single blows (aoe 0: an area strike would take the row's bomb attack).
BEAM_COLUMNS = {
    # The beam hums for as long as it fires.
    1071: {"atkSound": "ui_Igniting", "aoe": 0, "num": 1, "passNum": 3, "passAttenuation": 0.7, "time": 3.0, "interval": 0.5, "param1": 0.1,
           "param2": 0.5, "param3": 0.2, "param4": 0.4, "reboundRatio": 0.3, "reboundNum": 2.0,
           "reboundAttenuation": 0.5, "reboundAtkRange": 3.0},
    1051: {"aoe": 0, "passNum": 3, "passAttenuation": 0.8, "param1": 3.0, "param2": 1.0, "param3": 0.1, "param4": 0.3,
           "reboundRatio": 0.3, "reboundNum": 1.0, "reboundAttenuation": 0.5, "reboundAtkRange": 3.0},
    10512: {"aoe": 0, "num": 3, "fireInterval": 0.2, "runRatio": 0.3},
    120301: {"aoe": 0, "num": 4, "fireInterval": 0.2, "runRatio": 0.3},
    10712: {"param1": 2.0, "param2": 0.1, "runRatio": 0.5},
    # The staff's beams all fly when its rage starts (one play of the attack): rounds add none.
    110302: {"aoe": 0, "num": 3, "round": 1, "param1": 2.0, "param2": 1.5, "param3": 1.0, "minAtkRange1": 1.0},
}

# Columns of a kind that differ from its kind's defaults (level 1; later levels add nothing to
# the numbers).
B = "Assets/Prefab/Game/Skill/%s.prefab"
OWN = {
    # The ogre's club strikes everything around it.
    2009: {"aoe": 1, "bombAtk": 1.0, "bombRange": 1.6, "roundAtkMax": 4},
    20011: {"aoe": 1, "bombAtk": 1.0, "bombRange": 1.5, "roundAtkMax": 6, "bombPrefab": B % "DeadBomb",
            "runRatio": 1.0},
    20611: {"prefab": B % "SummonBullet", "cdAtk": 7.0, "roundAtkMax": 0},
    200131: {"runRatio": 0.5},
    203001: {"cdAtk": 5.0},
    203002: {"buffRatio3": 1.0, "buffId3": 16, "buffTime3": 3.0, "buffEffect3": 0.0, "buffInteval3": 0.0},
    30006: {"prefab": B % "Tornado", "num": 3, "dirDelta": 15, "fireInterval": 0.25, "time": 2.5, "speed": 3.5,
            "runRatio": 0.3, "passRatio": 1.0, "passNum": 6, "roundAtkMax": 6},
    1081: {"prefab": B % "SeesawStone", "num": 1, "dirDelta": 10, "speed": 7.0, "roundAtkMax": 6},
    990001: {"prefab": B % "Rollingwood", "rage": 0, "atkRange1": 2.5, "atkRange2": 1.0, "num": 4,
             "bombRange": 1.0, "cdAtk": 20.0, "speed": 3.0, "passRatio": 1.0, "passNum": 99, "round": 1,
             "roundAtkMax": 99, "aoe": 0},
}

# Split skills name the skill their pieces fire.
# The elite mage's split: its own row carries the homing spark (template, attack, range, speed).
SPLITS = {10414: [10414]}

# The blast of each kind whose shots explode (a stone's landing, a fireball's hit).
BLASTS = {"stone": "Assets/Prefab/Game/Effect/Bomb/Stone.prefab", "fire": "Assets/Prefab/Game/Effect/Bomb/Fire.prefab"}
# Shots beyond one straight hit: the ballista's bolts pierce, the bird nest fans out, the great
# boulder bounces on.
SHOTS = {1011: {"passRatio": 1.0, "passNum": 3, "passAttenuation": 0.5},
         1023: {"num": 3, "dirDelta": 12},
         1033: {"reboundRatio": 1.0, "reboundNum": 3.0, "reboundAttenuation": 0.7, "reboundAtkRange": 3.0}}
# The boss and field skills' own columns, on their level-1 rows; later levels add nothing to them.
BOSS_ROWS = {
    20311: {"bombRange": 1.2, "bombAtk": 2.0, "roundAtkMax": 6, "round": 1, "atkRange1": 4.0, "atkRange": 6.0,
            "atkSound": "hit_wall"},
    20321: {"num": 3, "fireInterval": 0.15, "round": 2, "speed": 12.0, "killComboRatio": 0.3, "atkType": 0,
            "atkSound": "hit"},
    20331: {"num": 5, "fireInterval": 0.1, "round": 2, "speed": 10.0, "killComboRatio": 0.3, "roundAtkMax": 8,
            "bombRange": 1.0, "bombAtk": 1.5, "prefab": "Assets/Prefab/Game/Bullet/Snowball.prefab",
            "bombPrefab": "Assets/Prefab/Game/Effect/Skill/SnowBurst.prefab", "atkSound": "ui_Igniting"},
    10411: {"round": 2, "speed": 12.0, "roundAtkMax": 6, "bombRange": 1.2, "bombAtk": 2.0, "atkType": 3,
            "prefab": "Assets/Prefab/Game/Bullet/Meteor.prefab",
            "bombPrefab": "Assets/Prefab/Game/Effect/Skill/MeteorBurst.prefab", "atkSound": "ui_Igniting"},
    20341: {"cdAtk": 4.0, "round": 1, "atkSound": "select"},
    20411: {"num": 3, "fireInterval": 0.2, "round": 2, "killComboRatio": 0.3, "roundAtkMax": 6, "bombRange": 1.0,
            "bombAtk": 1.5, "bombPrefab": "Assets/Prefab/Game/Effect/Skill/DiCi.prefab", "atkSound": "hit",
            "bombSound": "hit1"},
    20511: {"num": 2, "fireInterval": 0.25, "round": 2, "killComboRatio": 0.3, "roundAtkMax": 6, "bombRange": 1.2,
            "bombAtk": 1.5, "bombPrefab": "Assets/Prefab/Game/Effect/Skill/DiCi.prefab", "atkSound": "hit",
            "bombSound": "hit1"},
}

# Columns of the kinds that read more than the shared ones (same at every level); the area blows
# of these kinds deal the row's area attack, as strong as its single blow.
OWN_COLUMNS = {10021: {"time": 3.0, "interval": 0.5, "bombRange": 1.5}, 110002: {"bombRange": 1.5},
               110202: {"bombRange": 1.5}, 110102: {"prefab": "Assets/Prefab/Game/Bullet/arrow.prefab", "num": 3,
                                                   "dirDelta": 12},
               30001: {"prefab": "Assets/Prefab/Game/Effect/Passive/Heal.prefab", "param1": 3.0, "param2": 0.2,
                       "runRatio": 0.5},
               10412: {"bombPrefab": "Assets/Prefab/Game/Effect/Passive/ShieldBurst.prefab", "bombRange": 2.0,
                       "atk": 1.0, "bombAtk": 1.0,
                       "runRatio": 1.0, "roundAtkMax": 6, "buffId1": 0, "buffRatio1": 0.0, "buffId3": 5,
                       "buffRatio3": 1.0, "buffTime3": 5.0, "buffEffect3": 0.2, "buffInteval3": 0.0}}
AREA_BLOWS = {10021, 110002, 110202}
CHARGE = "Assets/Prefab/Game/Effect/Buff/Buff.prefab"
OWN_COLUMNS.update({
    10012: {"prefab": CHARGE}, 10413: {"prefab": CHARGE},
    10022: {"prefab": CHARGE, "param1": 2.0, "atkType": 0, "atkRange1": 3.0, "atkRange": 6.0},
    10112: {"prefab": CHARGE, "param1": 2.0, "atkType": 2, "atkRange1": 3.0, "atkRange": 6.0},
    10013: {"trapRatio": 0.5}, 10415: {"trapRatio": 0.3},
    10414: {"param1": 0.3, "prefab": B % "Homing", "atk": 0.6, "atkRange1": 6.0, "atkRange": 6.0, "speed": 7.0},
    10111: {"trapRatio": 0.4, "atkSound": "hit"}})
TRAP_SKILLS = (10013, 10415, 10111)
# The arrow rain's field: a wide patch that strikes often for a short while, without a buff.
ARROW_RAIN = {"prefab": ["Assets/Prefab/Game/Effect/Passive/ArrowRain.prefab"], "range": 2.0, "duriation": 3.0,
              "interval": 0.5, "atkFactor": 0.5}

# id: (effect, tick effect, debuff, stack count, English name)
BUFFS = {
    1: ("SlowMove", "", 1, 1, "Slow"), 2: ("StopMove", "", 1, 1, "Stun"), 3: ("", "Damage", 1, 3, "Burn"),
    4: ("", "Heal", 0, 1, "Heal"), 5: ("MagicShield", "", 0, 1, "Magic Shield"), 6: ("SlowAtk", "", 1, 1, "Weaken"),
    7: ("", "AddRage", 0, 1, "Rage"), 8: ("LifeSteal", "", 0, 1, "Life Steal"),
    16: ("WuDi", "", 0, 1, "Invincible"),
    # the wave buff of the placed towers that a card gives (the edit screen's start names id 15)
    15: ("UpAtk", "", 0, 1, "Tower Attack Up"),
}
# buff id, effect amount, seconds
BUFF_USE = {1: (-0.3, 2.0), 2: (0.0, 1.0), 3: (0.1, 3.0), 4: (0.1, 1.0), 5: (0.2, 5.0), 6: (-0.2, 3.0)}


def skill_total(sid, level):
    """What a skill adds up to at a level: its level-1 columns, with a shorter cooldown and a
    stronger attack as it grows."""
    kind, atkf, buff, desc = SKILLS[sid]
    rng, cd, atype, rounds, roundmax, speed = KINDS[kind]
    rng = FACILITY_RANGE.get(sid, rng)
    first = 1.0
    row = {"id": sid, "level": level, "prefab": "Assets/Prefab/Game/Skill/%d.prefab" % sid, "anim": "",
           "rage": 100 if kind == "rage" else 0, "minAtkRange1": 0.0, "atkRange1": rng, "atkRange2": first,
           "atkRange": rng, "atkAngle": 0.0, "atkType": atype,
           "cdAtk": round(cd * (0.96 ** (level - 1)), 2), "cdAtk2": first,
           "atk": round(atkf * factor(level), 2), "atk2": first, "atk3": first,
           "aoe": 1 if roundmax > 1 else 0, "bombRatio": 0.0, "bombAtk": 0.0, "bombRange": 1.0 if roundmax > 1 else 0.0,
           "roundAtkMax": roundmax, "time": 0.0, "interval": 0.0, "speed": speed, "num": 1,
           "round": rounds, "roundInterval": 0.2, "critRatio": 0.0, "crit": 0.0,
           "split": 2 if sid in SPLITS else 0, "splitSkill": SPLITS.get(sid, []),
           "trapRatio": 1.0 if sid == 10415 else 0.0, "trapLv": level if sid == 10415 else 0,
           "comboRatio": 0.0, "killComboRatio": 0.0, "runRatio": first,
           "desc": t("SkillDesc%d" % sid, desc)}
    if kind in BLASTS:
        row.update({"bombPrefab": BLASTS[kind], "bombAtk": first})
    row.update(SHOTS.get(sid, {}))
    row.update(OWN.get(sid, {}))
    row.update(BEAM_COLUMNS.get(sid, {}))
    row.update(OWN_COLUMNS.get(sid, {}))
    if sid in AREA_BLOWS and row["aoe"]:
        row["bombAtk"] = row["atk"]
    if sid in TRAP_SKILLS:
        row["trapLv"] = level
    row.update(BOSS_ROWS.get(sid, {}))
    # An area strike deals the row's bomb attack, so a row striking an area without one dealt
    # nothing (the seesaw's stones, the charge, the tornado, the boss's laser, the bow's volley):
    # its blows are single ones.
    if row["aoe"] and row["bombAtk"] <= 0:
        row["aoe"] = 0
    if buff:
        effect, seconds = BUFF_USE.get(buff, (0.0, 2.0))
        row.update({"buffRatio1": 1.0, "buffId1": buff, "buffTime1": seconds, "buffEffect1": effect,
                    "buffInteval1": 1.0 if buff in (3, 4) else 0.0})
    return row


# Columns a later level's row does not add into the skill's sums: the battle keeps level 1's
# (aoe, angle), replaces them (trap level) or reads them as ids (buffs, property).
KEPT = {"id", "level", "aoe", "atkAngle", "trapLv", "propertyType", "buffId1", "buffId2", "buffId3", "buffId4",
        "buffId5"}


def upgrade_row(total, before):
    """The row of a further level: what it adds to the sums up to the level before. The battle
    adds every number of it, so a column that does not grow holds 0."""
    row = {}
    for col, value in total.items():
        if isinstance(value, bool) or col in KEPT or isinstance(value, str):
            row[col] = value
        elif isinstance(value, list):
            # appended on upgrade, so only level 1 names them
            row[col] = []
        elif isinstance(value, (int, float)):
            delta = value - before.get(col, 0)
            row[col] = round(delta, 4) if isinstance(delta, float) else delta
        else:
            row[col] = value
    return row


def skill_row(sid, level):
    total = skill_total(sid, level)
    return total if level == 1 else upgrade_row(total, skill_total(sid, level - 1))


def trap_total(level):
    return {"id": 1, "desc": t("TrapDesc1", "A frost trap that slows the enemies on it."), "level": level,
            "prefab": ["Assets/Prefab/Game/Trap/1.prefab"], "range": 1.2, "duriation": 5.0, "interval": 1.0,
            "atk": round(0.3 * factor(level), 2), "roundAtkMax": 6, "buffRatio1": 1.0, "buffId1": 1,
            "buffTime1": 2.0, "buffEffect1": -0.3, "buffInteval1": 0.0}


def trap_row(level, total_of=None):
    """A trap's further levels are added into it like a skill's, the buff id included."""
    total_of = total_of or trap_total
    total = total_of(level)
    if level == 1:
        return total
    row = upgrade_row(total, total_of(level - 1))
    row.update(prefab=total["prefab"], buffId1=0)
    return row


def rain_total(level):
    """The arrow rain's field: no buff, its own reach, time and strikes."""
    return dict(trap_total(level), id=10111, desc=t("TrapDesc10111", "A rain of arrows that strikes the enemies under it."),
                prefab=ARROW_RAIN["prefab"], range=ARROW_RAIN["range"], duriation=ARROW_RAIN["duriation"],
                interval=ARROW_RAIN["interval"], atk=round(ARROW_RAIN["atkFactor"] * factor(level), 2),
                buffRatio1=0.0, buffId1=0, buffTime1=0.0, buffEffect1=0.0)


def sheets():
    skills = [skill_row(sid, lv) for sid in sorted(SKILLS) for lv in range(1, LEVELS + 1)]
    buffs = [{"id": bid, "prefab": "Assets/Prefab/Game/Buff/%d.prefab" % bid, "pos": 0, "offsetY": 0.0,
              "effect": [e] if e else [], "tickEffect": [tick] if tick else [], "debuff": debuff, "stackCount": stack}
             for bid, (e, tick, debuff, stack, _name) in sorted(BUFFS.items())]
    traps = [trap_row(lv) for lv in range(1, LEVELS + 1)]
    # The traps of the skills that leave one (a trap record is looked up by its skill's id).
    traps += [dict(row, id=sid, prefab=["Assets/Prefab/Game/Effect/Passive/FrostTrap.prefab"],
                   range=1.5 if row["level"] == 1 else 0.0)
              for sid in TRAP_SKILLS if sid != 10111 for row in traps if row["id"] == 1]
    traps += [trap_row(lv, rain_total) for lv in range(1, LEVELS + 1)]
    templates = [{"id": 1, "buffRatio": 1.0, "buffId": 7, "buffTime": 10.0, "buffEffect": 0.2, "buffInteval": 0.0},
                 {"id": 2, "buffRatio": 1.0, "buffId": 5, "buffTime": 10.0, "buffEffect": 0.2, "buffInteval": 0.0},
                 {"id": 3, "buffRatio": 1.0, "buffId": 8, "buffTime": 10.0, "buffEffect": 0.1, "buffInteval": 0.0}]
    return {"Skill": skills, "Buff": buffs, "Trap": traps, "BuffTemplate": templates}
