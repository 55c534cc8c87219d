"""Unit kinds of both camps: the king, the player's minions, the fighting facilities, the enemies
and the bosses; and the battle levels."""
from curve import cost

# id, English name, minionType, camp (0 enemy, 1 player), tElite (0 enemy, 2 boss;
# the barracks' elite minions are 1),
# skill, special, special2, passives, hp, atk, speed, scale
UNITS = [
    ("k1", "King", 10, 1, 0, 10001, 0, 0, [], 1200, 60, 1.6, 1.0),
    ("m_dunb", "Shieldman", 0, 1, 0, 10002, 10011, 0, [10012, 10013], 420, 18, 1.4, 0.9),
    ("m_jianb", "Swordsman", 1, 1, 0, 10003, 10021, 0, [10022], 300, 26, 1.6, 0.9),
    ("m_gongjb", "Archer", 2, 1, 0, 1021, 10111, 0, [10112], 220, 22, 1.5, 0.9),
    ("m_fas", "Mage", 3, 1, 0, 1041, 10411, 0, [10412, 10413, 10414, 10415], 200, 30, 1.3, 0.9),
    ("m_feix", "Flyer", 4, 1, 0, 1022, 0, 0, [], 180, 20, 2.2, 0.8),
    # A facility fires its default skill; its thunder and holy light are passives, which fire as
    # the default skill does (a facility has no special skill).
    ("t_ballista", "Ballista", 201, 1, 0, 1011, 0, 0, [], 1, 24, 0, 1.0),
    ("t_trebuchet", "Trebuchet", 202, 1, 0, 1031, 1032, 1033, [], 1, 40, 0, 1.0),
    ("t_lightning", "Lightning Rod", 203, 1, 0, 1051, 0, 0, [10512], 1, 32, 0, 1.0),
    ("t_birdnest", "Bird Nest", 204, 1, 0, 1023, 0, 0, [30006], 1, 18, 0, 1.0),
    ("t_seesaw", "Seesaw", 205, 1, 0, 1081, 0, 0, [], 1, 36, 0, 1.0),
    ("t_mirror", "Mirror", 206, 1, 0, 1071, 0, 0, [10712], 1, 28, 0, 1.0),
    ("e01", "Zombie", 0, 0, 0, 2001, 0, 0, [], 100, 10, 0.8, 1.0),
    ("e02", "Runner", 1, 0, 0, 2002, 0, 0, [], 70, 8, 1.4, 0.9),
    ("e03", "Brute", 0, 0, 0, 2003, 0, 0, [], 260, 18, 0.6, 1.2),
    ("e04", "Skeleton Archer", 2, 0, 0, 2011, 0, 0, [], 80, 9, 0.8, 1.0),
    ("e05", "Crossbowman", 2, 0, 0, 2012, 0, 0, [], 90, 11, 0.8, 1.0),
    ("e06", "Stone Thrower", 2, 0, 0, 2004, 0, 0, [], 120, 14, 0.7, 1.1),
    ("e07", "Fire Imp", 3, 0, 0, 2021, 0, 0, [], 90, 13, 0.9, 0.9),
    ("e08", "Bomber", 0, 0, 0, 2005, 0, 0, [20011], 110, 12, 1.0, 1.0),
    ("e09", "Necromancer", 3, 0, 0, 2022, 20611, 0, [200131], 150, 12, 0.7, 1.0),
    ("e10", "Spike Golem", 0, 0, 0, 2006, 20411, 0, [], 300, 16, 0.5, 1.3),
    ("e11", "Sand Worm", 0, 0, 0, 2007, 20511, 0, [], 240, 15, 0.6, 1.2),
    ("e12", "Shaman", 3, 0, 0, 2023, 0, 0, [30001], 130, 10, 0.8, 1.0),
    ("e13", "Wind Caller", 3, 0, 0, 2024, 0, 0, [], 140, 12, 0.8, 1.0),
    ("e14", "Catapult Cart", 2, 0, 0, 2061, 30007, 0, [], 200, 18, 0.5, 1.2),
    ("BMap4_5a", "Spider Egg", 0, 0, 0, 2008, 0, 0, [203001, 203002], 160, 0, 0.0, 0.9),
    ("e16", "Ice Archer", 2, 0, 0, 2013, 0, 0, [], 100, 10, 0.8, 1.0),
    # Thrown by the necromancer, released by its death, hatched from the egg.
    ("BMap3_1", "Risen Zombie", 0, 0, 0, 2001, 0, 0, [], 60, 8, 0.8, 0.8),
    ("BMap3_2", "Risen Runner", 1, 0, 0, 2002, 0, 0, [], 45, 6, 1.4, 0.8),
    ("BMap3_3", "Risen Brute", 0, 0, 0, 2003, 0, 0, [], 120, 12, 0.6, 0.9),
    ("BMap3_1b", "Crawler", 1, 0, 0, 2002, 0, 0, [], 40, 5, 1.2, 0.7),
    ("m102", "Spiderling", 1, 0, 0, 2007, 0, 0, [], 40, 5, 1.6, 0.6),
    ("b1", "Stomping Ogre", 0, 0, 2, 2009, 20311, 0, [], 3000, 40, 0.5, 1.8),
    ("b2", "Laser Eye", 3, 0, 2, 2014, 20321, 0, [], 2600, 36, 0.5, 1.8),
    ("b3", "Frost Giant", 0, 0, 2, 2010, 20331, 0, [], 3400, 44, 0.4, 1.9),
    ("b7", "Spider Queen", 2, 0, 2, 2015, 20341, 20342, [], 4000, 48, 0.5, 2.0),
]

# Elite minions of the barracks: the kind id of the trained minion with "s" in front (the
# summon asks for that id), the same model a size larger, tougher and harder-hitting.
ELITE_OF = ["m_dunb", "m_jianb", "m_gongjb", "m_fas"]

BATTLE_LEVELS = 15


def sheets():
    monsters = []
    for order, (uid, name, mtype, camp, elite, skill, sp1, sp2, passive, hp, atk, speed, scale) in enumerate(UNITS):
        monsters.append({
            "id": uid, "name": name, "showOrder": 2 if camp == 0 else 3, "mId": uid, "minionType": mtype,
            "skillId": skill, "specialSkillId": sp1, "specialSkillId2": sp2, "passiveSkillId": passive,
            "passiveSkillId2": [], "scale": scale, "camp": camp, "tElite": elite,
            "hpHeight": round(1.2 * scale, 2), "hp": hp, "hurtReduce": 0.1 if elite == 2 else 0.0,
            "atk": atk, "speed": speed, "moveConcealed": 0, "interception": 1 if elite == 2 else 0,
            "allowFocus": 1 if camp == 0 else 0, "exp": 50 if elite == 2 else 2 + hp // 100, "gold": 0,
            "repelDelta": -0.8 if elite == 2 else 0.0, "slowDelta": -0.5 if elite == 2 else 0.0,
            "slowCdDelta": 0.0, "reboundDelta": 0.0, "critKillDelta": -1.0 if elite == 2 else 0.0,
            "dizzMaxTime": 3 if elite == 2 else 0, "iceMaxTime": 3 if elite == 2 else 0,
            "numbMaxTime": 3 if elite == 2 else 0, "ice": "Assets/Texture/Effect/ice.png",
            "positionX": 0.0, "positionY": 0.4, "scaleX": scale, "scaleY": scale})
    by_id = {m["id"]: m for m in monsters}
    for base in ELITE_OF:
        elite = dict(by_id[base])
        scale = round(elite["scale"] * 1.15, 2)
        elite.update({"id": "s" + base, "name": "Elite " + elite["name"], "tElite": 1, "hp": elite["hp"] * 2,
                      "atk": round(elite["atk"] * 1.5), "scale": scale, "scaleX": scale, "scaleY": scale,
                      "hpHeight": round(1.2 * scale, 2)})
        monsters.append(elite)
    levels = [{"level": n, "exp": cost(20, n)} for n in range(1, BATTLE_LEVELS + 1)]
    return {"monster": monsters, "FightLevelup": levels}
