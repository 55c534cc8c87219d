// What the screens between waves ask of the board and its shelf, behind the battle's face: lay
// out the shelf, put the chosen or rolled props on it, switch the cell pieces' unlock mode, give
// the wave's buff and clear the shelf when the wave starts. The edit, made-to-order start and
// trail screens call these and animate the outcome.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace QuickType {
struct Reward;
}

class BoardRules {
public:
    // The shelf laid out again from the board's things, sliding out of the box with `anim`.
    static void ShowShelf(bool anim);
    // The props a made-to-order start chose, put on the shelf.
    static void SetStartProps(const std::vector<int32_t>& propIds);
    // `count` things rolled from the reward row as (prop, level); a cell piece the roll gives goes
    // to the shelf at once.
    static std::vector<std::pair<int32_t, int32_t>> RollProps(int32_t count, const QuickType::Reward& row);
    // A new prop of the level on the shelf.
    static void AddProp(int32_t propId, int32_t level);

    // No prop stands on the board.
    static bool NothingPlaced();
    // A prop still waits on the shelf.
    static bool PropOnShelf();
    // The placed props' levels as the analytics' text.
    static std::string PropLevelTrack();

    // The unlock mode: the main area takes drags and the props let them through, dimmed. Leaving
    // it opens the cells under the laid pieces and lays the area out again.
    static void EnterUnlockMode();
    static void ExitUnlockMode();

    // With the chance (one roll), a buff for up to three of the player's building props, each
    // rolled once.
    static void GiveWaveBuff(float chance);
    // At the wave's start: the props left on the shelf and the stack cell pay their coins and go,
    // with the shelf's cell pieces. Whether any coin flew.
    static bool ClearShelf();
};
