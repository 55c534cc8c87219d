#!/usr/bin/env python3
"""Plays the campaign headless with the automatic player: a fresh save plays the normal stages
in turn, spending what it holds between battles and trying a lost stage again; then every
challenge and trail difficulty on the campaign save that reached it. Writes the table of results
to tools/content/BALANCE.md.

    python3 tools/content/balance.py            # play everything (challenges and trail JOBS at a time), write the table
    python3 tools/content/balance.py --check    # exit 1 when the table is out of date (CI)
    python3 tools/content/balance.py --only 3   # play the campaign's first three stages, print their rows

A full run takes a long while, too slow for CI, so --check is cheap: the table keeps a
fingerprint of the content it was played on (the configuration document and the stage layouts)
and --check compares it, then plays the campaign's first stage again and compares its row. Rerun
the tool after changing the battle's rules or its content (the battle issues change the numbers).
Each battle played prints its wall time (how fast the headless game played it) on stderr."""
import argparse
import concurrent.futures
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "tools", "content", "BALANCE.md")
sys.path.insert(0, os.path.join(ROOT, "tools", "content", "tables"))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import stages  # noqa: E402

FIXED = ["--headless", "--offline", "--frame-time", "0.02", "--clock", "1767268800",
         "--device-id", "balance-device", "--threads", "1", "--frames", "2000000", "--auto", "--battle-limit", "2400"]
RESULT = re.compile(r"^result: (win|fail|stalled), waves (\d+)/(\d+), wall (\d+)/(\d+), gold earned (\d+), battle time ([\d.]+) s$",
                    re.M)
THEMES = len(stages.TRAIL_TEMPLATES)
DIFFICULTIES = len(stages.TRAIL_DIFFICULTY)


def battles():
    """Every battle of the table: (mode, stage, label)."""
    out = [("normal", n, str(n)) for n in range(1, stages.NORMAL_STAGES + 1)]
    out += [("challenge", n, str(n)) for n in range(1, len(stages.CHALLENGE_TEMPLATES) + 1)]
    out += [("trail", (t - 1) * DIFFICULTIES + d, "theme %d, difficulty %d" % (t, d))
            for t in range(1, THEMES + 1) for d in range(1, DIFFICULTIES + 1)]
    return out


def fingerprint():
    digest = hashlib.sha256()
    folder = os.path.join(ROOT, "assets", "config")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name), "rb") as f:
                digest.update(name.encode() + b"\0" + f.read())
    return digest.hexdigest()[:16]


CAMPAIGN_TRIES = 5
SPENT = re.compile(r"^spent: (.*)$", re.M)
KINDS_MADE = re.compile(r"^skill kinds made:(.*)$", re.M)
# The skill kinds the battles played so far made (each battle's last line).
MADE = set()


def play(game, mode, stage, data, seed=1):
    """One battle of the campaign on the save in `data`: the automatic player spends first and
    keeps the battle's rewards (`--campaign`)."""
    started = time.monotonic()
    run = subprocess.run([game] + FIXED + ["--seed", str(seed), "--campaign", "--data-dir", data, "--mode", mode, "--stage", str(stage)],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=3600,
                         env=dict(os.environ, TZ="UTC"))
    # The machine's time, not the game's: how fast the headless game plays it (not in the table,
    # which must read the same on every machine).
    print("balance: %s stage %d (seed %d) played in %.2f s wall time" % (mode, stage, seed, time.monotonic() - started), file=sys.stderr)
    found = RESULT.search(run.stdout)
    spent = SPENT.search(run.stdout)
    if run.returncode != 0 or not found:
        # A battle that never ends (or stops early) is a finding of the table, not its end.
        print("balance: %s stage %d ended without a result (exit code %d)" % (mode, stage, run.returncode), file=sys.stderr)
        return None
    won, wave, waves, wall, wall_max, gold, seconds = found.groups()
    kinds = KINDS_MADE.search(run.stdout)
    if kinds:
        MADE.update(kinds.group(1).split())
    return {"won": won == "win", "outcome": won, "wave": int(wave), "waves": int(waves), "wall": int(wall), "wall_max": int(wall_max),
            "gold": int(gold), "seconds": float(seconds), "spent": spent.group(1) if spent else "?"}


def clock(seconds):
    return "%d:%02d" % (int(seconds) // 60, int(seconds) % 60)


def campaign_stage(game, stage, data):
    """Plays `stage` on the campaign save until it is won, at most CAMPAIGN_TRIES times; the
    try number seeds the battle. Returns the tries' results (None for one without a result)."""
    tries = []
    for attempt in range(1, CAMPAIGN_TRIES + 1):
        r = play(game, "normal", stage, data, seed=attempt)
        tries.append(r)
        if r is None or r["won"]:
            break
    return tries


def built_kinds():
    """The skill kinds the battle's skill factory builds (battle/skills/SkillKinds.h)."""
    with open(os.path.join(ROOT, "battle", "skills", "SkillKinds.h"), encoding="utf-8") as f:
        return set(re.findall(r"^\s*X\((\w+)\)", f.read(), re.M))


def kinds_line():
    """The skill kinds that no battle of the table made."""
    missing = sorted(built_kinds() - MADE)
    return "\nSkill kinds made in no battle of the table: %s.\n" % (", ".join(missing) if missing else "none")


def campaign_row(stage, tries):
    last = tries[-1]
    if last is None:
        return "| %d | %d | no result | | | | | |" % (stage, len(tries))
    reached = last["waves"] if last["won"] else last["wave"]
    lost = ", ".join("%d/%d" % (t["wave"], t["waves"]) for t in tries[:-1] if t)
    bought = "; ".join("%d: %s" % (i + 1, t["spent"]) for i, t in enumerate(tries) if t and t["spent"] != "nothing")
    return "| %d | %d%s | %s | %d/%d | %d%% | %s | %s | %s |" % (
        stage, len(tries), " (lost at wave %s)" % lost if lost else "", last["outcome"], reached, last["waves"],
        100 * last["wall"] // max(1, last["wall_max"]), bought or "nothing", clock(last["seconds"]),
        clock(sum(t["seconds"] for t in tries if t)))


def row(mode, label, r):
    if r is None:
        return "| %s | %s | no result | | | | |" % (mode, label)
    reached = r["waves"] if r["won"] else r["wave"]
    return "| %s | %s | %s | %d/%d | %d%% | %s | %s |" % (
        mode, label, r["outcome"], reached, r["waves"], 100 * r["wall"] // max(1, r["wall_max"]), r["spent"], clock(r["seconds"]))


# The campaign save a challenge or a trail theme is played on: the one that cleared the normal
# stage whose waves it copies (challenge n: stage 4n; trail theme t: stage 5t).
def save_stage(mode, stage):
    return 4 * stage if mode == "challenge" else 5 * ((stage - 1) // DIFFICULTIES + 1)


HEADER = """# Balance

Written by `python3 tools/content/balance.py` (do not edit). The campaign: a fresh save plays the
normal stages in turn with the automatic player (`keepline --auto --campaign`, README "The
automatic player and replays"); before each battle the player spends what the save holds the
way a thrifty player would (boxes with tickets and gems, merges, the best piece worn, then the
cheapest talent, facility or equipment level until none is within reach), and after it keeps
the rewards. A lost stage is tried again after spending, at most %d times; try n is played with
seed n. Tries counts the battles of the stage (the waves the lost ones reached); bought lists
what was bought before each try that bought anything; wall left is the share of the wall's hit
points at the end of the last try; battle time is its game time (minutes:seconds), game time
the stage's over all its tries. A battle still running after 40 minutes of game time is given up
as "stalled". The last line names the skill kinds of the battle's skill factory that no battle of
the table made.

Each challenge and trail difficulty is then played once on the campaign save that cleared the
normal stage whose waves it copies (challenge n after stage 4n, trail theme t after stage 5t),
spending first as well.
`--check` (the ctest `Content.BalanceIsUpToDate`) compares the content fingerprint below and
plays the campaign's first stage again.

Content fingerprint: `%s`

## Campaign

| stage | tries | result | waves reached | wall left | bought | battle time | game time |
|---|---|---|---|---|---|---|---|
"""

OTHERS = """
## Challenges and trail on the campaign save

| mode | stage | result | waves reached | wall left | bought | battle time |
|---|---|---|---|---|---|---|
"""


def campaign(game, jobs):
    lines, saves = [], {}
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "campaign")
        os.makedirs(data)
        wanted = {save_stage(mode, stage) for mode, stage, _label in battles() if mode != "normal"}
        for stage in range(1, stages.NORMAL_STAGES + 1):
            tries = campaign_stage(game, stage, data)
            lines.append(campaign_row(stage, tries))
            print(lines[-1], file=sys.stderr)
            if not tries[-1] or not tries[-1]["won"]:
                break
            if stage in wanted:
                saves[stage] = os.path.join(work, "after%d" % stage)
                shutil.copytree(data, saves[stage])
        others = [(mode, stage, label) for mode, stage, label in battles() if mode != "normal"]

        def other(item):
            mode, stage, label = item
            kept = saves.get(save_stage(mode, stage))
            if not kept:
                return "| %s | %s | no campaign save (stage %d not cleared) | | | | |" % (mode, label, save_stage(mode, stage))
            with tempfile.TemporaryDirectory() as copy:
                data = os.path.join(copy, "save")
                shutil.copytree(kept, data)
                return row(mode, label, play(game, mode, stage, data))

        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            rest = list(pool.map(other, others))
    return (HEADER % (CAMPAIGN_TRIES, fingerprint()) + "\n".join(lines) + "\n" + OTHERS + "\n".join(rest) + "\n" +
            kinds_line())


def first_row(game):
    with tempfile.TemporaryDirectory() as data:
        return campaign_row(1, campaign_stage(game, 1, data))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "keepline"), help="the game binary (build/keepline)")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", "4")), help="games at a time (JOBS, 4)")
    parser.add_argument("--check", action="store_true", help="exit 1 when BALANCE.md is out of date")
    parser.add_argument("--only", type=int, metavar="STAGES", help="play the campaign's first STAGES stages and print their rows")
    args = parser.parse_args()
    if args.only:
        with tempfile.TemporaryDirectory() as data:
            for stage in range(1, args.only + 1):
                tries = campaign_stage(args.game, stage, data)
                print(campaign_row(stage, tries))
                if not tries[-1] or not tries[-1]["won"]:
                    break
        return 0
    if args.check:
        try:
            with open(TABLE, encoding="utf-8") as f:
                text = f.read()
        except OSError:
            print("balance: no %s; run python3 tools/content/balance.py" % TABLE)
            return 1
        if "Content fingerprint: `%s`" % fingerprint() not in text:
            print("balance: the content changed since BALANCE.md was played; run python3 tools/content/balance.py")
            return 1
        first = first_row(args.game)
        if first + "\n" not in text:
            print("balance: the campaign's first stage now plays as\n%s\n(the battle's rules changed); run python3 "
                  "tools/content/balance.py" % first)
            return 1
        return 0
    text = campaign(args.game, args.jobs)
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
