// Scenario-script words for the relic screens: the player's relic state with the open card bag
// card by card, and a prepared count of opened bags. MetaWords registers them.
#pragma once

namespace RelicsWords {

// relics           prints the opened bags, video bags left, workers, relic currencies held and
//                  unlocked talents; with the relic-talent screen open, its bag and each card
// relics-flip      the next card of the open bag still face down is tapped (nothing once the
//                  bag is over)
// relics-bags N    the opened-bag count is N (the worker count follows it)
void Register();

}  // namespace RelicsWords
