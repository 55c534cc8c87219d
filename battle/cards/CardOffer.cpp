/*
 * Answers whether a card action is allowed and applies it to the battle, the player or the boss
 * offer's own counters. The Check functions change nothing and return a refusal; the caller asks
 * them first, since steps such as Take, CountVideoReroll and UseTakeAll do not check again.
 * Without battle data the level-up checks refuse and the steps on GameData do nothing.
 */
#include "battle/cards/CardOffer.h"

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "battle/cards/SkillController.h"
#include "core/RandomUtils.h"
#include "player/UserData.h"

namespace {

GameData* Game() { return BattleRoot::Current().gameData; }

}  // namespace

battle::Refusal CardOffer::CheckReroll() {
    const GameData* game = Game();
    return game && (game->rerollFreeCount > 0 ||
                    game->VideoExchangeRerollCount < Constants::VideoExchangeRerollMaxCount)
               ? battle::Refusal::None
               : battle::Refusal::NotNow;
}

int32_t CardOffer::RerollsLeft(bool videosOpen) {
    const GameData* game = Game();
    if (!game) return 0;
    if (!videosOpen) return game->rerollFreeCount;
    // With 2 free rerolls, a maximum of 3 videos and 1 watched, this gives 2 + 3 − 1 = 4.
    return game->rerollFreeCount + Constants::VideoExchangeRerollMaxCount - game->VideoExchangeRerollCount;
}

bool CardOffer::TakeFreeReroll() {
    GameData* game = Game();
    if (!game || game->rerollFreeCount <= 0) return false;
    game->FreeReroll();
    return true;
}

void CardOffer::CountVideoReroll() {
    if (GameData* game = Game()) game->VideoExchangeRerollCount += 1;
}

battle::Refusal CardOffer::CheckPick(const QuickType::Choose* card, bool ready) {
    if (!card) return battle::Refusal::NoSuchThing;
    return ready && Takes(*card) ? battle::Refusal::None : battle::Refusal::NotNow;
}

bool CardOffer::Takes(const QuickType::Choose& card) { return GameData::CheckSelect(card); }

void CardOffer::Take(int32_t chooseId, const engine::Vector3& from, bool counted) {
    BattleRoot& battle = BattleRoot::Current();
    if (SkillController* skills = battle.skillController) skills->SelectChoose(chooseId, from);
    if (GameData* game = battle.gameData) {
        if (counted) game->ChooseNum += 1;
        // Runs for every card taken, counted or not; only ChooseNum depends on the flag.
        game->UpgradeKing();
    }
}

battle::Refusal CardOffer::CheckTakeAll(bool videosOpen) {
    const GameData* game = Game();
    return videosOpen && game && game->allCardCount > 0 && game->mLevel >= Constants::StageGetAllCardLevel
               ? battle::Refusal::None
               : battle::Refusal::NotNow;
}

battle::Refusal CardOffer::CheckTakeAllGems(bool videosOpen, const UserData* user) {
    // The offer's own refusal is passed on first, so NoGems means that only the gems are short. A
    // null user also gets NoGems.
    if (const battle::Refusal why = CheckTakeAll(videosOpen); why != battle::Refusal::None) return why;
    return user && user->GetMoneyNum(6) >= Constants::TakeAllGemCount ? battle::Refusal::None : battle::Refusal::NoGems;
}

void CardOffer::PayTakeAllGems(UserData& user) {
    // The price is added as a negative amount with no look at the balance, so CheckTakeAllGems has
    // to pass beforehand.
    user.AddMoney(6, -Constants::TakeAllGemCount, ItemTransactionPlacement::takeall);
}

void CardOffer::UseTakeAll() {
    if (GameData* game = Game()) game->GetAllCard();
}

bool CardOffer::TakesAnotherTrailPick(int32_t picks) { return picks < Constants::TRAIL_CHOOSE_COUNT; }

battle::Refusal CardOffer::CheckTrailConfirm(int32_t picks) {
    return picks < Constants::TRAIL_CHOOSE_COUNT ? battle::Refusal::NotNow : battle::Refusal::None;
}

// ---- the boss kill's cards ----------------------------------------------------------------------

battle::Refusal BossCardOffer::CheckTurn(int index, int count) const {
    if (index < 0 || index >= count) return battle::Refusal::NoSuchThing;
    return freeTurns > 0 || videoTurns > 0 ? battle::Refusal::None : battle::Refusal::NotNow;
}

bool BossCardOffer::TakeFreeTurn() {
    if (freeTurns <= 0) return false;
    freeTurns -= 1;
    return true;
}

BossCardOffer::Luck BossCardOffer::TurnLuck(int32_t playerLevel) {
    if (!firstTurn) return Luck::None;
    // Cleared before the draws, so later turns return None and take nothing from the random
    // source.
    firstTurn = false;
    const BattleRoot& root = BattleRoot::Current();
    // Multiplies both odds below, and only for a player strictly above the battle's level.
    const int32_t k = playerLevel > root.level ? Constants::BOSS_DEAD_PASS_LEVEL_MORE_RATIO : 1;
    IRandomSource& random = root.Random();
    // The second draw happens only when this one misses: with odds of 20 and 10, every card is
    // turned in 10% of the remaining 80%, which is 8%.
    if (RandomUtils::Probability100(Constants::BOSS_DEAD_CHOOSE_MORE_ONE_RATIO * k, random)) {
        // The extra turn is already added here, so the caller must not add it again. AllTurned
        // changes no counter.
        freeTurns += 1;
        return Luck::OneMore;
    }
    if (RandomUtils::Probability100(Constants::BOSS_DEAD_CHOOSE_GET_ALL_RATIO * k, random)) return Luck::AllTurned;
    return Luck::None;
}

battle::Refusal BossCardOffer::CheckConfirm(bool ready) const {
    // Only free turns hold back the confirm; unused video turns do not.
    return freeTurns <= 0 && ready ? battle::Refusal::None : battle::Refusal::NotNow;
}
