// The relics of the board as their popup and the clearing tutorial see them: a relic held by a
// weak handle and read through its record, a free worker sent to it and one taken back, and the
// relics of the tutorial's kind. The popup calls these and shows the outcome.
#pragma once

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Vector.h"

class RelicsObject;
class RelicsData;
namespace engine {
class Component;
}

class RelicWorkers {
public:
    using Relic = engine::Handle<engine::Component>;

    // The relic as a weak handle (none for null).
    static Relic Hold(RelicsObject* relic);
    // The relic itself, or none once it is gone: the argument its popup opens with.
    static RelicsObject* Get(const Relic& relic);
    // The record of the relic, or none once it is gone.
    static const RelicsData* Data(const Relic& relic);
    // The battle has a worker free.
    static bool AnyFree();
    // A free worker sent to the relic: it works, and the bus hears of the workers. False, and
    // nothing changes, when no worker is free or the relic is gone.
    static bool Send(const Relic& relic);
    // A worker taken back from the relic: it waits again once none is left on it. False, and
    // nothing changes, when none is on it.
    static bool Withdraw(const Relic& relic);
    // Seconds as "mm:ss", as the relic shows them.
    static std::string TimeLabel(float seconds);

    // The board's relics of the clearing tutorial's kind (to clear, of the first talent class,
    // one cell), in the board's order.
    static std::vector<Relic> TutorialRelics();
    // Where the relic shows on the battlefield (the middle of its sprite).
    static engine::Vector3 Position(const Relic& relic);
    // The relic tapped, as a tap on the board would.
    static void Click(const Relic& relic);
};
