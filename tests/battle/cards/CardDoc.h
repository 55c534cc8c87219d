// The configuration the card tests share: props of every kind (one unlocked only at stage 5),
// cards for each filter rule, and slot weights that decide each slot's category by themselves.
#pragma once

#include <string>

#include "battle/board/RecordBoard.h"
#include "tests/battle/BattleFixture.h"

namespace battletest {

// Builds the configuration text that both card test fixtures load, as a run of sheets without the
// outer braces, so a caller can append more sheets after a comma, as the start-card test does with
// RelicsTalent. The sheets refer to each other by id: a card's type names a prop, a prop's minion
// names a monster row, and that monster's skillId names a Skill row. OpenController, further down,
// makes the candidate filter callable; a fixture that casts its controller to it must have created
// an OpenController.
inline std::string CardDoc() {
    // The tests assert on these numbers, so a changed row changes expected results elsewhere. In
    // ChooseWeight each of the first three slots has one non-zero category: placed, then unput,
    // then other; slots 4 to 6 weigh all three at 10. Cards 2101 and 2102 weigh 10 and 30, a total
    // of 40: a scripted roll of 39 picks 2101 and a roll of 0 picks 2102. The two rows of skill
    // 1011 carry atk 10 and 5, and card 2013 leads to a sum of 15.
    return "\"" + StageSheet() + R"(": [{"stage": 1, "hpF": 1}],
        "Prop": [{"id": 101, "type": 1, "level": 1, "width": 1, "height": 1, "model": [1]},
                 {"id": 102, "type": 1, "level": 1, "width": 1, "height": 1, "model": [1]},
                 {"id": 201, "type": 2, "level": 1, "width": 1, "height": 1, "model": [1]},
                 {"id": 6, "type": 0, "level": 1, "width": 1, "height": 1, "model": [1]},
                 {"id": 301, "type": 1, "level": 5, "width": 1, "height": 1, "model": [1]}],
        "PropLevel": [{"id": 101, "level": 1, "minion": "m101"}, {"id": 102, "level": 1, "minion": "m102"},
                      {"id": 201, "level": 1}, {"id": 6, "level": 1}, {"id": 301, "level": 1}],
        "PropSkin": [{"skinId": 1011, "propId": 101, "default": 1, "minion": "m101"},
                     {"skinId": 1021, "propId": 102, "default": 1, "minion": "m102"},
                     {"skinId": 3011, "propId": 301, "default": 1, "minion": "m101"}],
        "PropSkinLevel": [{"skinId": 1011, "level": 1, "forProp": 0, "chooseId": 2002},
                          {"skinId": 1011, "level": 2, "forProp": 1, "chooseId": 2010}],
        "monster": [{"id": "m101", "camp": 1, "minionType": 0, "hp": 10, "skillId": 1011}, {"id": "m102", "camp": 1, "minionType": 1, "hp": 10}],
        "ChooseWeight": [{"level": 1, "placed1": 100, "unput2": 100, "other3": 100, "placed4": 10, "unput4": 10, "other4": 10,
                          "placed5": 10, "unput5": 10, "other5": 10, "placed6": 10, "unput6": 10, "other6": 10,
                          "unputBarracks": 100}],
        "Skill": [{"id": 1011, "level": 1, "atk": 10}, {"id": 1011, "level": 2, "atk": 5}],
        "Choose": [
            {"id": 2101, "type": 101, "weight": 10, "studyNum": 5, "func": "dunbAtk", "funcValue": "0.1", "effectPrefab": "glow"},
            {"id": 2102, "type": 101, "weight": 30, "studyNum": 5, "func": "dunbHp", "funcValue": "0.1", "propLvType": 101, "propId": 101},
            {"id": 2201, "type": 102, "weight": 10, "studyNum": 5, "func": "jianbAtk", "funcValue": "0.1"},
            {"id": 2301, "type": 201, "weight": 10, "studyNum": 5, "func": "touShiCheAllAtkDelta", "funcValue": "0.1"},
            {"id": 2401, "type": 6, "weight": 10, "studyNum": 5, "func": "AddEffect", "funcValue": "0.2"},
            {"id": 2010, "type": 0, "weight": 10, "studyNum": 5, "func": "AddWaveInterestRate", "funcValue": "0.05"},
            {"id": 2001, "type": 301, "weight": 10, "studyNum": 5},
            {"id": 2002, "cardType": 1, "weight": 10, "studyNum": 5, "func": "MergeGold", "funcValue": "5"},
            {"id": 2003, "propLvType": 101, "propLv": 3, "weight": 10, "studyNum": 5},
            {"id": 2004, "weight": 0, "studyNum": 5},
            {"id": 2005, "banInTrail": 1, "weight": 10, "studyNum": 5},
            {"id": 2006, "preId": 2010, "weight": 10, "studyNum": 5},
            {"id": 2007, "weight": 10, "studyNum": 1, "func": "ShieldDelta", "funcValue": "0.1"},
            {"id": 2008, "type": 101, "typeLevel": 1, "weight": 10, "studyNum": 5},
            {"id": 2009, "weight": 10, "studyNum": 5, "func": "RefreshCard", "funcValue": "20"},
            {"id": 1007, "weight": 1, "studyNum": 1, "func": "RestoreWallHealth", "funcValue": "0.3", "effectPrefab": "wallfx"},
            {"id": 2011, "weight": 10, "studyNum": 5, "func": "NextWaveAtkDelta", "funcValue": "0.3"},
            {"id": 2012, "type": 101, "needSkinId": 1011, "needSkinLv": 2, "weight": 10, "studyNum": 5},
            {"id": 2013, "skillId": [1011], "skillLevel": [2], "weight": 10, "studyNum": 5}
        ])";
}

// A controller whose candidate filter a test may call.
struct OpenController : SkillController {
    using SkillController::Candidates;
};

}  // namespace battletest
