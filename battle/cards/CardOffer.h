// The card offers' rules, for the screens that deal the cards to call and then animate: what may
// be taken now and what taking it does to the battle and the player. The level-up offer (a pick;
// rerolls, free first and then by video, shared with the trail offer; every card by video or for
// gems), the trail offer's two picks, and the boss kill's face-down cards (free turns, then by
// video; the first turn may give one more or turn them all). A video is the screen's to show (the
// ads lie above the battle): a rule that needs one says so, and the screen calls the video's half
// once it was watched.
#pragma once

#include <cstdint>

#include "battle/BattleCommand.h"
#include "config/Constants.h"
#include "engine/Vector.h"

namespace QuickType {
struct Choose;
}
class UserData;

class CardOffer {
public:
    // A card reroll can be had: a free one is left, or fewer videos than the most were watched.
    static battle::Refusal CheckReroll();
    // The rerolls the button counts: the free ones, and the videos left while videos are open.
    static int32_t RerollsLeft(bool videosOpen);
    // Uses a free reroll when one is left (true); false when this reroll is paid by a video.
    static bool TakeFreeReroll();
    // A reroll paid by a watched video.
    static void CountVideoReroll();

    // The card can be picked: it is there (NoSuchThing), its screen has dealt it and still takes
    // a pick (`ready`), and the battle takes the card now (NotNow otherwise).
    static battle::Refusal CheckPick(const QuickType::Choose* card, bool ready);
    // The battle takes the card now (a card of a skill it cannot add is passed over).
    static bool Takes(const QuickType::Choose& card);
    // The card of the id taken: its skill added (its effects start from `from`, where its view is), counted as
    // a pick of the level-up offer when `counted`, and the King upgraded.
    static void Take(int32_t chooseId, const engine::Vector3& from, bool counted);

    // Every card of the offer can be taken (by video or gems): videos are open to the player, the
    // battle has a take-all left and has reached the level that offers it (NotNow otherwise).
    static battle::Refusal CheckTakeAll(bool videosOpen);
    // Every card for gems: a take-all can be had and the player has the gems (NoGems).
    static battle::Refusal CheckTakeAllGems(bool videosOpen, const UserData* user);
    // The gems of a take-all paid.
    static void PayTakeAllGems(UserData& user);
    // One of the battle's take-alls used (by video or gems).
    static void UseTakeAll();

    // The trail offer takes two picks: another can be added while fewer are picked, and the
    // picks are taken once both are made (NotNow while one is missing).
    static bool TakesAnotherTrailPick(int32_t picks);
    static battle::Refusal CheckTrailConfirm(int32_t picks);
};

// The boss kill's face-down cards, as the screen holds them while it is open.
class BossCardOffer {
public:
    int32_t freeTurns = Constants::BOSS_DEAD_CHOOSE_FREE_COUNT;
    int32_t videoTurns = Constants::BOSS_DEAD_CHOOSE_AD_COUNT;
    bool firstTurn = true;

    // The card at `index` of `count` can be turned: a free or video turn is left.
    battle::Refusal CheckTurn(int index, int count) const;
    // Uses a free turn when one is left (true); false when this turn is paid by a video.
    bool TakeFreeTurn();
    // A turn paid by a watched video.
    void CountVideoTurn() { videoTurns -= 1; }

    enum class Luck { None, OneMore, AllTurned };
    // The first turn's luck (later turns have none): a free turn more, or every card turned; the
    // odds are higher when the player is past the battle's level. Draws from the random source.
    Luck TurnLuck(int32_t playerLevel);
    // The turned cards can be taken once no free turn is left and the screen shows the confirm
    // (`ready`).
    battle::Refusal CheckConfirm(bool ready) const;
};
