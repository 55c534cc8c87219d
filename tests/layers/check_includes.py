#!/usr/bin/env python3
"""Holds every #include of the game's layers to the layer table the build writes.

The table (build/layers.txt, one line a layer, lowest first) reads `name dirs uses`, the folders
and used layers comma-separated. A file may include its own layer and any layer its layer uses,
directly or through others; an include of another layer, or of a project folder that is no layer
(tools/, app/, tests/ ...), is reported with its line, and so is a top folder with sources that
is neither a layer nor one of the folders built on them. Exit code 1 when there is any.

    check_includes.py LAYERS_TXT SOURCE_DIR
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')
# Top folders with C++ that build on the layers rather than being one.
OUTSIDE_LAYERS = {'app', 'tools', 'tests', 'bench', 'fuzz'}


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
    for p in problems:
        print(p)
    print(f'{checked} files of {len(layers)} layers checked, {len(problems)} problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
