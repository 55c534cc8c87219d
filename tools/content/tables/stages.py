"""Stages and waves: the normal stages (the sheet in force and its sisters), the challenge
stages, trail mode, their wave timelines, the stage-pass milestones and the board layouts."""
from curve import cost
from text import t

NORMAL_STAGES = 20
CHALLENGE_TEMPLATES = ["Lm101", "Lm102", "Lm200", "Lm201", "Lm202"]
TRAIL_TEMPLATES = ["Lm203", "Lm204", "Lm205", "Sheet1"]  # one per theme
TRAIL_DIFFICULTY = [1.0, 1.35, 1.8]
# A trail theme's enemies grow by this a theme (their waves already come from later stages).
TRAIL_GROWTH = 1.03
# The challenges' factor over their curve stage.
CHALLENGE_FACTOR = 1.15
LAYOUTS = [1, 2, 3]

# Enemies by the stage they first appear at; bosses close every fifth stage.
ENEMY_FROM = [("e01", 1), ("e02", 1), ("e04", 2), ("e03", 3), ("e07", 4), ("e05", 5), ("e08", 6),
              ("e06", 7), ("e16", 8), ("e12", 9), ("e09", 10), ("e10", 11), ("e13", 12), ("e11", 13),
              ("e14", 14), ("BMap4_5a", 15)]
BOSSES = ["b1", "b2", "b3", "b7"]

# Normal-stage sheets and the extra difficulty each applies over the base curve; the one in
# force (newDifficultyStageProperty11) is the gentlest, so that a fresh save wins the first stages.
NORMAL_SHEETS = {
    "stageProperty": 1.0, "difficultyStageProperty": 1.1, "difficultyStageProperty3": 1.05,
    "difficultyStageProperty4": 1.15, "newStageProperty": 1.0, "newDifficultyStageProperty": 1.1,
    "newDifficultyStageProperty3": 1.05, "newDifficultyStageProperty4": 1.15, "newDifficultyStageProperty5": 1.2,
    "newDifficultyStageProperty6": 1.25, "newDifficultyStageProperty7": 1.1, "newDifficultyStageProperty8": 1.15,
    "newDifficultyStageProperty9": 1.2, "newDifficultyStageProperty10": 1.25, "newDifficultyStageProperty11": 0.85,
    "new2DiffStageP4": 1.15, "new2DiffStageP5": 1.2, "new2DiffStageP6": 1.25,
}
PASS_SHEETS = ["StagePassReward", "SweepStagePassReward", "newSweepStagePassReward", "newSweepStagePassReward2",
               "newStagePassReward", "new2SweepStagePassRew", "new2StagePassReward"]


def waves_of(stage):
    """5 waves at first, one more every five stages, 9 at stage 20: a wave of the last stages
    takes about a minute, and a battle stays within ten."""
    return min(9, 5 + stage // 5)


# Each wave's groups gain this share of hit points and attack over the first wave's.
WAVE_HP, WAVE_ATK = 0.08, 0.04

# The boss row's own hit-point and attack factors: a boss is a wave's worth of enemies in one.
BOSS_HP, BOSS_ATK = 0.6, 0.6


def wave_rows(stage, boss_every=5, id_base=None, continuous=False, waves=None, boss=None):
    """The timeline of one stage: more, tougher groups each wave, a boss on the last wave of
    every `boss_every`-th stage (the `boss`-th of the turn; by default the stage's own). A trail
    timeline is `continuous`: times count from its start, and only the last group of each wave
    carries rewards (the reward points of the trail). The groups of a wave are neighbours in
    the pool, so a wave fields as many kinds as it has groups."""
    pool = [e for e, first in ENEMY_FROM if first <= stage]
    rows, rid = [], (stage * 1000 if id_base is None else id_base)
    waves = waves or waves_of(stage)
    start = 0.0
    for wave in range(1, waves + 1):
        groups = 2 + wave // 2
        closing = wave == waves and stage % boss_every == 0
        for g in range(groups + (1 if closing else 0)):
            rid += 1
            last = g == groups - 1 + (1 if closing else 0)
            paid = not continuous or last
            if g < groups:
                enemy, count, hpf, atkf = (pool[(stage + 2 * wave + g) % len(pool)], 3 + wave + g,
                                           round(1.0 + WAVE_HP * (wave - 1), 2), round(1.0 + WAVE_ATK * (wave - 1), 2))
                x, y, gold, token = (-3.5, 3.5), (1.0, 0.0), 1, [1001 if g % 2 else 1002]
            else:
                turn = stage // boss_every - 1 if boss is None else boss
                enemy, count, hpf, atkf = BOSSES[turn % len(BOSSES)], 1, BOSS_HP, BOSS_ATK
                x, y, gold, token = (0.0, 0.0), (0.5, 0.5), 20, [1001, 1002]
            rows.append({"id": rid, "time": start + g * 4.0, "wave": wave, "xLeft": x[0], "xRight": x[1],
                         "yDown": y[0], "yUp": y[1], "count": count, "monster": enemy, "hpF": hpf, "atkF": atkf,
                         "rewards": [2] if paid else [], "rewardsNum": [gold] if paid else [],
                         "rewards1": token if paid else [], "rewardsNum1": [1] * len(token) if paid else [],
                         "rewards2": [6] if paid else [], "rewardsNum2": [10 if enemy in BOSSES else 1] if paid else []})
        if continuous:
            start += (groups + 1) * 4.0 + 8.0
    return rows


# Stages grow harder more slowly than prices: 12 % more enemy hit points a stage (attack at half
# that rate), so that the upgrades a player buys along the curve keep up. After LATE_FROM the
# hit points shrink by LATE_GROWTH a stage while the attack grows by LATE_ATTACK: the last
# stages grow by their waves, kinds and boss, and a battle of nine waves still fits in ten minutes.
STAGE_GROWTH = 1.12
LATE_FROM, LATE_GROWTH = 14, 0.98
# After LATE_FROM the attack's growth slows to this a stage: grown on the early curve, the hits
# of the last waves outran the wall the upgrades raise.
LATE_ATTACK = 1.06


def growth(step, rate=None):
    """The enemies' growth over the first stage at curve step `step`; a fixed `rate` a step when
    given."""
    if rate is not None:
        return rate ** (step - 1)
    early = min(step, LATE_FROM) - 1
    return STAGE_GROWTH ** early * LATE_GROWTH ** max(0, step - LATE_FROM)


def attack_growth(step, rate=None):
    """The enemies' attack: on the early curve up to LATE_FROM, by LATE_ATTACK a stage after it."""
    if rate is not None:
        return rate ** (step - 1)
    return STAGE_GROWTH ** (min(step, LATE_FROM) - 1) * LATE_ATTACK ** max(0, step - LATE_FROM)


def stage_factor(stage, extra, rate=None):
    return round(extra * growth(stage, rate), 2)


def stage_row(stage, template, extra, kind, step=None, rate=None):
    """The row of `stage`; its enemies grow with `step` on the curve (the stage itself unless
    given), by `rate` a step when given."""
    step = step or stage
    # The first stage is always played on layout 1; later ones draw one of two layouts that
    # move on by one each stage, so neighbouring stages look different.
    n = len(LAYOUTS)
    layouts = [1] if stage == 1 else [LAYOUTS[(stage - 1) % n], LAYOUTS[stage % n]]
    return {"stage": stage, "mapName": str(stage), "map": "Assets/Prefab/Game/Map/map%d.prefab" % (1 + (stage - 1) % 4),
            "preview": "Assets/Texture/Stage/preview%d.png" % (1 + (stage - 1) % 4),
            "stageMain": stage * 2 if kind == "challenge" else 0, "bgEffect": "", "fgEffect": "",
            "template": template, "hpF": stage_factor(step, extra, rate),
            "atkF": round(extra * (1 + (attack_growth(step, rate) - 1) / 2), 2),
            "specialSkillLevel": min(5, 1 + (stage - 1) // 4), "rewardsF": round(1 + 0.1 * (stage - 1), 2),
            "rewardsF1": round(1 + 0.05 * (stage - 1), 2), "bgm": "battle%d" % (1 + (stage - 1) % 3),
            "propIds": [101, 201] if stage == 1 else [], "summonPoint": 20 + 2 * stage,
            "freeCellTemplates": [1, 2] if stage < 10 else [2, 3], "adCellTemplates": [11, 12],
            "blockDataTemplate": layouts, "relicsTemplates": [1 + (i % 2) for i in range(len(layouts))]}


def pass_rows(scale):
    rows, pid = [], 0
    for stage in range(1, NORMAL_STAGES + 1):
        for wave in (waves_of(stage) // 2, waves_of(stage)):
            pid += 1
            rows.append({"id": pid, "stage": stage, "wave": wave, "ids": [2, 6],
                         "nums": [cost(100 * scale, stage), cost(10 * scale, stage)]})
    return rows


# Relic groups of the locked band (rows 8 to 11), one number per group; shapes column by column:
# 1 ■ (0, 8); 2 ■■ (2-3, 8); 3 a 2 × 2 block (5-6, 8-9); 4 a column of two (0, 10-11);
# 5 ■ (4, 10); 6 ■■ (6-7, 11); 7 ■ (4, 11); 8 an L of three (2, 10), (2, 11), (3, 11).
RELIC_GROUPS = {(0, 8): 1, (2, 8): 2, (3, 8): 2, (5, 8): 3, (6, 8): 3, (5, 9): 3, (6, 9): 3, (0, 10): 4,
                (0, 11): 4, (4, 10): 5, (6, 11): 6, (7, 11): 6, (4, 11): 7, (2, 10): 8, (2, 11): 8, (3, 11): 8}


def layout(number):
    """A board of 8 columns by 18 rows: the movable facility area in columns 1 to 6 of the lower
    six rows, with a fixed cell in each bottom corner; locked cells beside it and in a band above
    it, which holds the relic groups; the top rows have no cells (the battlefield)."""
    data = []
    for x in range(8):
        for y in range(18):
            typ, group, fixed = 0, 0, False
            if y >= 12:
                typ = 1 if 1 <= x <= 6 else 2
                if y == 17 and x in (0, 7):
                    typ, fixed = 1, True
            elif y >= 6 + (number - 1):
                typ = 2
                group = RELIC_GROUPS.get((x, y), 0)
            data.append({"typ": typ, "block": x * 18 + y, "group": group, "noDrag": fixed})
    return {"data": data}


def sheets():
    out = {}
    for n in range(1, NORMAL_STAGES + 1):
        out["Lm%d" % n] = wave_rows(n)
    for i, name in enumerate(CHALLENGE_TEMPLATES):
        # Challenges are ten-wave gauntlets of their curve stage, closed by a boss.
        out[name] = wave_rows(4 + 4 * i, boss_every=1, id_base=100000 + 1000 * i, waves=10, boss=i)
    for theme, name in enumerate(TRAIL_TEMPLATES, start=1):
        out[name] = wave_rows(5 * theme, boss_every=1, id_base=200000 + 1000 * theme, continuous=True)
    for key, extra in NORMAL_SHEETS.items():
        out[key] = [stage_row(s, "Lm%d" % s, extra, "normal") for s in range(1, NORMAL_STAGES + 1)]
    out["stageProperty2"] = [stage_row(i + 1, name, CHALLENGE_FACTOR, "challenge") for i, name in enumerate(CHALLENGE_TEMPLATES)]
    trail = []
    for theme, name in enumerate(TRAIL_TEMPLATES, start=1):
        for diff, extra in enumerate(TRAIL_DIFFICULTY, start=1):
            trail.append(stage_row((theme - 1) * 3 + diff, name, extra, "trail", step=theme, rate=TRAIL_GROWTH))
    out["stagePropertyTrail"] = trail
    for i, key in enumerate(PASS_SHEETS):
        out[key] = pass_rows(1.0 + 0.1 * (i % 3))
    out["TrailChallenge"] = [{"theme": theme, "diff": diff, "stage": (theme - 1) * 3 + diff, "rewards": [2, 6],
                              "rewardsNum": [cost(200, diff + theme), cost(20, diff + theme)],
                              "winReward": 6, "winRewardNum": cost(50, diff + theme)}
                             for theme in range(1, len(TRAIL_TEMPLATES) + 1) for diff in range(1, len(TRAIL_DIFFICULTY) + 1)]
    out["TrailBuyPlay"] = [{"moneyId": 6, "moneyNum": cost(50, n)} for n in range(1, 4)]
    t("mapName", "Stage {0}")
    return out


def layouts():
    return {n: layout(n) for n in LAYOUTS}
