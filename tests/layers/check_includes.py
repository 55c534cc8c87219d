#!/usr/bin/env python3
"""Holds every #include of the game's layers to the layer table the build writes.

The table (build/layers.txt, one line a layer, lowest first) reads `name dirs uses`, the folders
and used layers comma-separated. A file may include its own layer and any layer its layer uses,
directly or through others; an include of another layer, or of a project folder that is no layer
(tools/, app/, tests/ ...), is reported with its line, and so is a top folder with sources that
is neither a layer nor one of the folders built on them. Where a layer reaches a lower one only
through a face (FACES), an include of any other header of it is reported too, unless the file
wires the game together (COMPOSITION) or is a screen still listed with what it reaches
(REACHING_IN); a listed include the file no longer has is reported as well, so that list only
shrinks. Exit code 1 when there is any.

    check_includes.py LAYERS_TXT SOURCE_DIR
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')
# Top folders with C++ that build on the layers rather than being one.
OUTSIDE_LAYERS = {'app', 'tools', 'tests', 'bench', 'fuzz'}

# (layer, lower layer) -> the headers of the lower layer the layer may include.
FACES = {
    ('ui', 'battle'): {
        # The front door: start, step and end a battle, read its state, send it commands.
        'battle/Battle.h',
        'battle/BattleState.h',
        'battle/BattleCommand.h',
        'battle/BattleRecord.h',
        # The rules the screens call and then animate: the edit phase's prices and purchases, the
        # result's payment, the pause's holders and the gold the battle pays on the field.
        'battle/EditPhaseRules.h',
        'battle/BattleResult.h',
        'battle/PauseHolders.h',
        'battle/BattleGold.h',
        # The board between waves as the edit, made-to-order start and trail screens ask it: the
        # shelf laid out and filled, the unlock mode, the wave's buff and the shelf cleared.
        'battle/BoardRules.h',
        # The choices' rules: the card offers (level-up, boss kill, the trail's rerolls), the
        # revive offer and the King's summon; the screens check and take through them.
        'battle/cards/CardOffer.h',
        'battle/ReviveRules.h',
        'battle/KingSummon.h',
        # The relics' workers sent and taken back and the relics of the clearing tutorial, the
        # board's props by id and whether a piece is placed: read through their records, so that
        # the relic popup, the drag label and the tutorial's hooks need no board object.
        'battle/board/RelicWorkers.h',
        'battle/board/PieceViews.h',
        # Read-only views the screens draw from: the seams they answer (IBattleScreens) beside the
        # installed root, the battle's bus events, its frame, its numbers (gold, wall, experience,
        # the props' and relics' records) and its cards.
        'battle/BattleRoot.h',
        'battle/BusSubscriptions.h',
        'battle/BattleArea.h',
        'battle/board/GameData.h',
        'battle/board/BaseObjectData.h',
        'battle/cards/SkillController.h',
        # What the automatic player, the scenario runner and the debug menu see and set up: the
        # battle as plain values (board, shelf, units, wave, the board's text) and the set-up
        # words no player move makes (a prop shelved, a card taken, gold, the wall, a won battle).
        'battle/BattleView.h',
        'battle/BattleScenario.h',
    },
}
# Files that build the game out of its layers (templates, seams, controllers) and so may name
# what lies behind a face.
COMPOSITION = {
    'ui/GameBoot.cpp',
    'ui/GameSeams.cpp',
    'ui/GameRootBattle.cpp',
}
# Screens and players that still work the board or the units themselves rather than through the
# front door, with the headers they reach. None is left; never grow it.
REACHING_IN = {}


def face_problem(rel, own, target_rel, target_layer, seen):
    """The include's problem with a face between the two layers, or None."""
    face = FACES.get((own, target_layer))
    if face is None or target_rel in face or rel in COMPOSITION:
        return None
    if target_rel in REACHING_IN.get(rel, ()):
        seen.add((rel, target_rel))
        return None
    return (f'{rel}: {own} includes {target_rel}; {own} reaches {target_layer} through '
            + ', '.join(sorted(face)))


def read_table(path):
    layers = []  # (name, [dirs], [uses]) lowest first
    with open(path, encoding='utf-8') as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            name, dirs = parts[0], parts[1].split(',')
            uses = parts[2].split(',') if len(parts) > 2 else []
            layers.append((name, dirs, uses))
    return layers


def closures(layers):
    """Every layer's reachable layers, itself included; a use of a later layer is an error."""
    reach, problems = {}, []
    for name, _, uses in layers:
        allowed = {name}
        for used in uses:
            if used not in reach:
                problems.append(f'layer {name} uses {used}, which is not declared below it')
                continue
            allowed |= reach[used]
        reach[name] = allowed
    return reach, problems


def layer_of(relpath, dir_to_layer):
    """The layer whose folder holds `relpath` (the deepest folder wins), else None."""
    best = None
    for d, name in dir_to_layer.items():
        if relpath == d or relpath.startswith(d + '/'):
            if best is None or len(d) > len(best[0]):
                best = (d, name)
    return best[1] if best else None


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    layers = read_table(argv[1])
    root = os.path.realpath(argv[2])
    reach, problems = closures(layers)
    dir_to_layer = {d: name for name, dirs, _ in layers for d in dirs}
    project_dirs = {e for e in os.listdir(root) if os.path.isdir(os.path.join(root, e)) and not e.startswith('.')}
    checked = 0
    seen = set()
    for entry in sorted(project_dirs - OUTSIDE_LAYERS - set(dir_to_layer)):
        if entry.startswith('build'):
            continue
        for _, _, files in os.walk(os.path.join(root, entry)):
            if any(f.endswith(SOURCE_SUFFIXES) for f in files):
                problems.append(f'{entry}/ holds sources but is no layer: add keepline_layer({entry} ...) to CMakeLists.txt')
                break
    for name, dirs, _ in layers:
        for d in dirs:
            for folder, _, files in os.walk(os.path.join(root, d)):
                for file in sorted(files):
                    if not file.endswith(SOURCE_SUFFIXES):
                        continue
                    path = os.path.join(folder, file)
                    rel = os.path.relpath(path, root)
                    own = layer_of(rel, dir_to_layer)
                    checked += 1
                    with open(path, encoding='utf-8', errors='replace') as f:
                        for number, line in enumerate(f, 1):
                            m = INCLUDE.match(line)
                            if not m:
                                continue
                            target = m.group(2)
                            local = os.path.normpath(os.path.join(folder, target))
                            if m.group(1) == '"' and os.path.exists(local):
                                target_rel = os.path.relpath(local, root)
                            elif target.split('/')[0] in project_dirs:
                                target_rel = os.path.normpath(target)
                            else:
                                continue  # a library or system header
                            if target_rel.startswith('..'):
                                continue
                            target_layer = layer_of(target_rel, dir_to_layer)
                            if target_layer is None:
                                problems.append(f'{rel}:{number}: {own} includes {target}, which lies in no layer')
                            elif target_layer not in reach[own]:
                                allowed = ', '.join(sorted(reach[own]))
                                problems.append(f'{rel}:{number}: {own} includes {target} of layer {target_layer}; '
                                                f'{own} may include {allowed}')
                            else:
                                problem = face_problem(rel, own, target_rel, target_layer, seen)
                                if problem:
                                    problems.append(problem.replace(f'{rel}:', f'{rel}:{number}:', 1))
    for rel, targets in sorted(REACHING_IN.items()):
        for target in sorted(targets - {t for r, t in seen if r == rel}):
            problems.append(f'{rel}: listed as reaching {target}, which it no longer includes: '
                            'take it off REACHING_IN')
    for p in problems:
        print(p)
    print(f'{checked} files of {len(layers)} layers checked, {len(problems)} problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
