// The totals of the placed props' functions (GameData.propAttris), rebuilt by the board
// controller from each placed prop's function name and effect.
#pragma once

#include <string_view>

class Attributes {
public:
    float expExtra = 0;     // extra fraction of battle experience per kill
    float speed = 0;        // change of enemy speed
    float critRatio = 0;    // extra critical-hit chance
    float crit = 0;         // extra critical multiplier
    float refreshGold = 0;  // change of the shelf refresh and cell prices
    float winExtra = 0;     // extra fraction of kill rewards
    float propCdDelta = 0;  // collected; read by no rule
    float bossDamage = 0;   // extra damage to bosses

    void Reset() { *this = Attributes(); }
    // Adds to the total the name stands for ("ExpExtra", "Speed", …); other names change nothing.
    void AddValue(std::string_view attr, float value);
};
