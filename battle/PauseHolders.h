// Who holds the battle's pause: the edit phase, the revive offer, the result, each open card
// choice and the pause screen. Time stands still from the first hold and runs again (at the
// chosen battle speed) only when the last holder lets go, so closing one screen never starts
// time under another. The battle's paused flag (the root object's and the battle root's) is
// set while any holder remains; time goes through the battle flow.
#pragma once

#include <string>
#include <vector>

class PauseHolders {
public:
    // Stops time and records the holder (holding twice is one hold).
    static void Hold(const std::string& holder);
    // Forgets the holder; with none left, clears the flag and resumes time.
    static void Release(const std::string& holder);
    static bool Holds(const std::string& holder);
    static bool Any();
    static std::vector<std::string> List();
    // The battle is over: every hold goes, time is left to the battle's exit.
    static void Clear();
};
