// Registers the facility and talent screens by name: the facility list and detail with its
// upgrade and skin tabs, the unlocked-cards pop-up, the talent tree with the manor, and the
// talent pop-ups (a reward reached, the totals, the manor's income).
#pragma once

class FacilityTalentScreens {
public:
    static void Register();
};
