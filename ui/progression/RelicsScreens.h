// Registers the relic screens by name: the relic-talent screen with its card bag, the talent
// popup, the battle relics' worker popup and information popup, and the card bag's ball.
#pragma once

class RelicsScreens {
public:
    static void Register();
};
