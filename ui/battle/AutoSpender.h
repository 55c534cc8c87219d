// The automatic player between stages: spends what the battles earned the way a thrifty player
// would, through the progression and shop rules (never by writing the save).
//
// Design note. One pass, in a fixed order so that a campaign with a fixed seed repeats:
// open every box the held tickets open; spend gems on the main equipment box while they buy a
// draw, the change on the supply box; merge equipment with the merge screen's quick merge; wear
// the best piece of each part (quality, then quality step, then level); then spend gold on the
// cheapest upgrade within reach (a talent level, a facility level, a worn piece's level) until
// none is; last, raise the tier of worn pieces at their top level with their grade stones.
// Real money, videos and skins are left alone. Relics are not bought yet: their screens' rules
// take their place after the equipment in Spend once they are in the game.
#pragma once

#include <string>

class ConfigManager;
class UserData;

class AutoSpender {
public:
    struct Spent {
        int equipBoxes = 0, facilityBoxes = 0, merges = 0, worn = 0;
        int talents = 0, facilities = 0, equipLevels = 0, tiers = 0;
        int gold = 0, gems = 0;
        // "talents 2, facilities 3, equipment levels 1, ..." (only what is not 0), or "nothing".
        std::string Text() const;
        Spent& operator+=(const Spent& other);
    };
    static Spent Spend(UserData& user, const ConfigManager& config);
};
