// Set-up of the running battle that no player move makes: the scenario scripts' and the debug
// menu's words (a prop on the shelf, a card taken outright, experience, gold, a blow to the wall,
// the battle won), and the hooks through which a tool watches the battle (its strikes, the wave
// controller's report lines). Each set-up says why it was refused and then changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/BattleCommand.h"

namespace battle {

// The prop of that id and level new on the shelf (the shelf dealt again, without its animation).
// NoBattle without a board; NoSuchThing for a prop or level the content does not have.
Refusal ShelveProp(int32_t propId, int32_t level);
// The card of that id taken as if picked, without an offer. NoBattle; NoSuchThing for no card.
Refusal TakeCard(int32_t cardId);
// NoBattle without the battle's numbers.
Refusal AddExperience(int32_t amount);
Refusal AddGold(int32_t amount, const std::string& placement);
Refusal DamageWall(int32_t damage);
// The wall made unbreakable and the wave controller told the battle is won (the caller then runs
// the battle road's win). NoBattle without the battle's numbers.
Refusal MarkWon();
// Every hit of the player's side shows its number.
void ShowPlayerHitNumbers();

// A hit on a unit, as a tool counts it.
struct Strike {
    int32_t targetId = 0;
    bool enemy = false;   // the target is of the enemy camp
    bool byProp = false;  // a prop's skill struck it
    int32_t damage = 0;
};
// Who hears every strike (empty: nobody) and the wave controller's report lines (wave ends).
void WatchStrikes(std::function<void(const Strike&)> watcher);
void WatchReports(std::function<void(const std::string&)> report);

}  // namespace battle
