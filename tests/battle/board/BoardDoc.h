// The configuration the board-rule tests share: one stage, battle levels, cell pieces and
// templates, a barracks line with a skin, a building, boosters, a fountain and their upgrades.
#pragma once

#include <string>

#include "tests/battle/BattleFixture.h"

namespace battletest {

// Joins configuration tables, keyed by sheet name, into one JSON text and appends the rows a
// single test passes in `extra`. The text has no outer braces and ends right after its last table,
// so a non-empty `extra` must begin with a comma, as in `, "Relics": [...]`. The tables refer to
// one another by id: prop 101 summons monster m101, its default skin 1011 names m101s instead, and
// its upgrade rows point at card 1001. Tests work out expected numbers from these rows, such as
// attack 7 and cooldowns 10, 4 and 2, so an edit here shifts their results.
inline std::string BoardDoc(const std::string& extra = "") {
    // The sheet name is known only at run time, so it is joined in between two literals: the first
    // gives its opening quote, and the raw one starts with the closing quote.
    return "\"" + StageSheet() + R"(": [{"stage": 1, "summonPoint": 10, "freeCellTemplates": [9, 7],
                                      "adCellTemplates": [8], "hpF": 0.5, "specialSkillLevel": 2}],
        "CellTemplate": [{"id": 9, "cellCounts": [2, 3, 2]}, {"id": 7, "cellCounts": [1]}, {"id": 8, "cellCounts": [4]}],
        "CellUnlock": [{"id": 1, "width": 1, "height": 1, "count": 1, "model": [1]},
                       {"id": 2, "width": 2, "height": 1, "count": 2, "model": [1, 1]},
                       {"id": 3, "width": 2, "height": 2, "count": 3, "model": [1, 1, 1]},
                       {"id": 5, "width": 1, "height": 2, "count": 2, "model": [1, 1]}],
        "FightLevelup": [{"level": 1, "exp": 10}, {"level": 2, "exp": 20}, {"level": 3, "exp": 30}],
        "monster": [{"id": "k1", "name": "King", "camp": 1, "minionType": 10, "hp": 1000, "atk": 50, "speed": 2},
                    {"id": "m101", "name": "Shield", "camp": 1, "minionType": 0, "hp": 100, "atk": 7, "speed": 1},
                    {"id": "m101s", "name": "ShieldSkin", "camp": 1, "minionType": 0, "hp": 120, "atk": 8},
                    {"id": "t201", "name": "Ballista", "camp": 1, "minionType": 201, "hp": 1, "atk": 20}],
        "Prop": [{"id": 2, "type": 0, "width": 1, "height": 1, "model": [1], "func": "CdDelta"},
                 {"id": 101, "type": 1, "width": 1, "height": 1, "model": [1]},
                 {"id": 201, "type": 2, "width": 2, "height": 1, "model": [1, 1]},
                 {"id": 6, "type": 0, "width": 1, "height": 1, "model": [1], "func": "Crit"}],
        "PropLevel": [{"id": 2, "level": 1, "cd": 0, "effect": 0.1},
                      {"id": 101, "level": 1, "cd": 10, "minion": "m101", "sell": 5},
                      {"id": 101, "level": 2, "cd": 8, "minion": "m101", "sell": 9},
                      {"id": 201, "level": 1, "cd": 4, "minion": "t201", "sell": 6},
                      {"id": 6, "level": 1, "cd": 2, "effect": 3, "sell": 1}],
        "PropSkin": [{"skinId": 1011, "propId": 101, "default": 1, "minion": "m101s"}],
        "PropUpgrades": [{"id": 101, "level": 1, "atk": 3, "hp": 4, "atkPer": 0.1, "hpPer": 0.2, "wallHp": 100, "chooseId": 1001},
                         {"id": 101, "level": 2, "atk": 5, "hp": 6, "wallHpPer": 0.5, "chooseId": 1001},
                         {"id": 6, "level": 1, "atk": 50, "wallHp": 900, "chooseId": 0}],
        "Skill": [{"id": 990001, "level": 1, "cdAtk": 1, "cdAtk2": 1, "runRatio": 0.5}],
        "Choose": [{"id": 1001, "func": "AddWallHpMax", "funcValue": "0.25", "weight": 1, "studyNum": 9}])" + extra;
}

}  // namespace battletest
