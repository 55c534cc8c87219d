"""The battlefield's object templates (the "board" family of assets/Families/board.json): the map
of each stage with its block root, desk line, wall, doors, stack-cell spot and edit decoration,
the block view, the cell piece, the stack cell, the main area and the no-drag markers, one
template per prop level and per relic, the pop-ups and hints; and the battle HUD's fly-in icons
(the "hud" family).

Geometry (world units, the battle camera at y 0): cells are 1.07 wide; cell (0, 0) sits at the
block root (-3.745, 8.705), so the grid is centred on x 0 and row 17 ends at y -10.02, above the
shelf row at y -11 and the gift box at y -11.8; the top edge of row 12, where the facility area
begins, is y -3.6, the line below which taps do not move the King."""
from tables.cards import RELICS
from tables.props import MAX_LEVEL, PROPS

CELL = 1.07
BLOCK_ROOT = [-3.745, 8.705]
MAPS = {1: "#6f9a4f", 2: "#a88f5c", 3: "#6a8fa3", 4: "#8a6a9b"}


def row_y(row):
    return round(BLOCK_ROOT[1] - row * CELL, 4)


# The farthest an enemy attacks the wall from (the arrow kinds' reach, 7, and a margin): the
# player's shots end above it ("shotEndY") and above where enemies come in (10.24), or an
# archer standing off at its reach could never be hit. Minions still walk up to the enemy
# wall line only.
ENEMY_REACH = 8.0


def map_row(number, colour):
    wall_y = round(row_y(6) + CELL / 2 + 0.25, 4)
    return {"id": "Map/map%d" % number, "kind": "map", "block": "Assets/Prefab/Game/Maps/Block.prefab",
            "blockRoot": BLOCK_ROOT, "deskY": round(row_y(6) + CELL / 2, 4), "wallY": wall_y, "wallSize": [9.4, 0.45],
            "enemyWallY": 9.6, "shotEndY": round(wall_y + ENEMY_REACH, 4), "doors": [{"at": [-2.14, wall_y], "size": [CELL, 0.6]}, {"at": [2.14, wall_y], "size": [CELL, 0.6]}],
            "stackCell": [5.35, row_y(17)], "editAt": [0, round((row_y(6) + row_y(17)) / 2, 4)], "editSize": [8.9, 12.9],
            "ground": "Assets/Sprites/Board/ground.png", "groundAt": [0, 0], "groundSize": [16, 28], "groundColor": colour}


def prop_rows():
    rows = []
    for pid, (ptype, _lv, _w, name, func, wd, ht, _m, _mx, _mi, _cd, _e, _d) in sorted(PROPS.items()):
        for lv in range(1, MAX_LEVEL + 1):
            rows.append({"id": "Prop/%d_%d" % (pid, lv), "kind": "prop", "width": wd, "height": ht, "scale": 1.0,
                         "attack": func == "Attack", "sprite": "Assets/Sprites/Prop/%s L%d.png" % (name, lv)})
    return rows


def relic_rows():
    return [{"id": "Relics/%d" % rid, "kind": "relic", "width": w, "height": h, "scale": 1.0, "benefit": rtype == 2,
             "sprite": "Assets/Sprites/Relics/%s.png" % name}
            for rid, (rtype, _c, _t, w, h, _m, name) in sorted(RELICS.items())]


def family():
    rows = [map_row(n, colour) for n, colour in sorted(MAPS.items())]
    rows += [{"id": "Maps/Block", "kind": "block"}, {"id": "Maps/CellUnlock", "kind": "cellUnlock"},
             {"id": "Maps/StackCell", "kind": "stackCell"}, {"id": "Maps/MainCells", "kind": "mainCells"},
             {"id": "Maps/NoDragCells", "kind": "noDragCells"},
             {"id": "Maps/Plus", "sprite": "Assets/Sprites/Board/plus.png", "sortingOrder": 4},
             {"id": "Maps/Effect/Tab", "sprite": "Assets/Sprites/Board/tab.png", "sortingOrder": 30},
             {"id": "Effect/AddEffect", "kind": "addEffect"},
             {"id": "Effect/Ui/Giftbox", "sortingOrder": 8, "sprite": "Assets/Sprites/Effect/giftbox.png"},
             {"id": "Effect/Ui/Hecheng", "sortingOrder": 30, "sprite": "Assets/Sprites/Effect/merge.png"},
             {"id": "Effect/Ui/Hechengts", "sortingOrder": 9, "scale": [0.5, 0.5],
              "sprite": "Assets/Sprites/Effect/merge_hint.png"},
             {"id": "Effect/Ui/CdDeltats", "sortingOrder": 9, "scale": [0.5, 0.5],
              "sprite": "Assets/Sprites/Effect/cd_hint.png"},
             {"id": "bubble", "sortingOrder": 9, "scale": [0.5, 0.5], "sprite": "Assets/Sprites/Effect/bubble.png"}]
    rows += prop_rows() + relic_rows()
    return {"keyFormat": "Assets/Prefab/Game/{id}.prefab", "rows": rows}


def hud_family():
    icons = ["coin", "money17", "money18", "money19", "money20", "money21", "summonPoint"]
    return {"keyFormat": "Assets/Prefab/UI/Game/{id}.prefab", "defaults": {"sortingOrder": 50, "scale": [0.4, 0.4]},
            "rows": [{"id": icon, "sprite": HUD_SPRITES[icon]} for icon in icons]}


# The fly-in icons draw the currency they bring.
HUD_SPRITES = {"coin": "Assets/Texture/Icon/Money/1.png", "summonPoint": "Assets/Sprites/Effect/summon.png",
               **{"money%d" % m: "Assets/Texture/Icon/Money/%d.png" % m for m in range(17, 22)}}


def families():
    return {"board": family(), "hud": hud_family()}
