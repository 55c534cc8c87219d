// Scenario-script words for the facility and talent screens: a prepared save (facility levels,
// talent levels, stage and experience), closing a screen by name, and the manor's walkers as
// they go. MetaWords registers them.
#pragma once

namespace FacilityTalentWords {

// facility ID LEVEL    the facility is on the board (its kind unlocked) at upgrade LEVEL
// talent TYPE LEVEL    the talent track (1 wall, 2 attack, 3 hit points) is at LEVEL
// talent-stage N       the talent stage is N
// talent-exp N         the talent experience is N, the rewards up to it counted as taken
// close-screen NAME    closes the open screen of that name (a tutorial step, a pop-up)
// walkers              prints the manor's walkers of the open talent screen, one a line
void Register();

}  // namespace FacilityTalentWords
