/*
 * Takes a relic through its statuses: Wait until a worker is sent, Work while each frame lowers
 * workTime, then Die for a relic to clear, or Effect and back to Work for a benefit relic.
 * RefreshAnim is the hub: it shows the current status, and for Die and Effect it also starts the
 * step that follows when the animation ends. Code that changes the status therefore calls
 * RefreshAnim afterwards. The cells a relic covers, the free workers and the reward counts are
 * kept in GameData, shared with the rest of the battle.
 */
#include "battle/board/RelicsObject.h"
#include "battle/BattleGold.h"

#include <cmath>
#include <cstdio>

#include "battle/AnimWaits.h"
#include "battle/BattleMath.h"
#include "battle/BattleRoot.h"
#include "battle/board/BlockObject.h"
#include "battle/board/BoardEffects.h"
#include "battle/board/EditPropController.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/MainCells.h"
#include "battle/rules/BuffData.h"
#include "config/AttributeValues.h"
#include "config/ConfigManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/RandomSource.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/RenderComponents.h"
#include "engine/Time.h"
#include "engine/Vector.h"

namespace {

void PlaySound(const char* name) {
    if (auto* audio = AudioManager::Instance()) audio->Play(name, true, false);
}

void Open(const std::string& screen, ParamArray args) {
    if (auto* ui = UIManager::Instance()) ui->OpenUI(screen, std::move(args));
}

// The attribute name with the relic's trade in place of {0}.
std::string Named(const char* pattern, int32_t childType) {
    // snprintf cuts a name at 63 characters instead of writing past the buffer.
    char name[64];
    std::snprintf(name, sizeof name, pattern, childType);
    return name;
}

// Builds the attribute name first: "Clean%dPropCount" with trade 3 reads "Clean3PropCount".
float Value(const char* pattern, int32_t childType) { return Structure::OneFloatOverlay::Get(Named(pattern, childType)); }

}  // namespace

RelicsObject::RelicsObject() { preIndex = -1; }

// The record must not be null, as the name is built from it at once. A record without a config row
// is accepted and gives a name of "_" and the id.
void RelicsObject::Init(std::shared_ptr<RelicsData> data) {
    obectType = ObectType::Prop;
    relicsData = std::move(data);
    gameObject()->SetName((relicsData->relics ? relicsData->relics->Name.str() : std::string()) + "_" +
                          std::to_string(relicsData->id));
    SetShown(slider, false);
    // Unscaled time keeps the animation at real speed whatever the engine's time scale is.
    if (engine::Animator* a = animator.Get()) a->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // The 0.4 is added once for the whole relic, not per cell: two cells give 2 × CELL_WIDTH +
    // 0.4.
    width = Constants::CELL_WIDTH * static_cast<float>(relicsData->width) + 0.4f;
    if (engine::Animator* a = animator.Get()) {
        // The callback holds a weak handle, so an animation event raised after the relic is gone
        // does nothing. The dynamic_cast makes the event a no-op on a relic to clear, which shares
        // this Init.
        engine::Handle<engine::Component> self(this);
        a->Bind("TriggerEvent", [self](const std::string&) {
            if (auto* benefit = dynamic_cast<BenefitRelicsObject*>(self.Get())) benefit->TriggerEvent();
        });
    }
    RefreshAnim();
}

void RelicsObject::Move(const PutPos& putPos) {
    if (!relicsData) return;
    // Stored before the call below, which returns early when x and y are unchanged, so the record
    // gets the new pos even then.
    relicsData->pos = putPos;
    Move(putPos.startX, putPos.startY);
}

void RelicsObject::Move(int32_t startX, int32_t startY) {
    if (!relicsData || (startX == relicsData->x && startY == relicsData->y)) return;
    // The old cells are released while x and y still name the old place; once those are
    // overwritten, RemoveMapData would look at the new cells instead.
    RemoveMapData();
    GameData* game = BattleRoot::Current().gameData;
    if (game)
        ForEachShapeCell(*relicsData, [&](int32_t col, int32_t row) {
            game->SetRelicsPos(startX + col, startY + row, relicsData->id);
        });
    relicsData->x = startX;
    relicsData->y = startY;
    RefreshAnim();
    if (GameController* board = BattleRoot::Current().boardController) board->RefreshProps();
    if (auto* bus = EventManager::Instance()) bus->EmitPropMoved();
}

void RelicsObject::RemoveMapData() {
    GameData* game = BattleRoot::Current().gameData;
    if (!game || !relicsData || relicsData->IsFree()) return;
    ForEachShapeCell(*relicsData, [&](int32_t col, int32_t row) {
        game->RemoveMapRelics(relicsData->x + col, relicsData->y + row, relicsData->id);
    });
}

// Goes through Move, so the cells are released and the bus hears of the move before the base class
// does its part.
void RelicsObject::PutBack() {
    Move(Constants::FREE_POS, Constants::FREE_POS);
    BaseObject::PutBack();
}

void RelicsObject::EnableCollider(bool enable) {
    std::vector<engine::Collider2D*> colliders;
    // The true argument takes in inactive children too, so a collider on a hidden child does not
    // keep its old setting.
    gameObject()->GetComponentsInChildren(colliders, true);
    for (engine::Collider2D* c : colliders) c->SetEnabled(enable);
}

void RelicsObject::ShowAddEffect(AddEffectType type, int32_t num) {
    board_effects::ShowAddEffect(board_effects::CentreOf(spRenderer.Get(), transform()), type, num);
}

// ---- work -----------------------------------------------------------------------------------------

float RelicsObject::WorkTimeAfter(float workTime, int32_t workers, float dt) {
    // Three workers give 1 − 0.2 × 2 = 0.6, so a 0.3 second frame takes 0.5 off workTime. Six give
    // 0, which finishes the work and avoids a division by zero. No workers counts as factor 1,
    // since the formula would give 1.2.
    const double factor = workers > 0 ? 1.0 - 0.2 * (workers - 1) : 1.0;
    if (factor <= 0) return 0;
    return static_cast<float>(workTime - dt / factor);
}

void RelicsObject::Work(float dt) {
    // The IsFinish test here means the refresh at the end runs once, on the frame that completes
    // the work, and not on every later frame.
    if (isEdit || !relicsData || relicsData->status != RelicsStatus::Work || relicsData->IsFinish()) return;
    relicsData->workTime = WorkTimeAfter(relicsData->workTime, relicsData->workerNum, dt);
    UpdateTime();
    if (relicsData->IsFinish()) RefreshAnim();
}

void RelicsObject::Update() { Work(engine::Time::deltaTime()); }

std::string RelicsObject::TimeLabel(float remain) {
    // Rounds down and clamps at zero: 65.9 gives "01:05", −2 gives "00:00". Minutes wrap at 60, so
    // 3600 seconds also shows "00:00".
    const int32_t seconds = std::max(0, battle::SaturatingInt(std::floor(remain)));
    char label[16];
    std::snprintf(label, sizeof label, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return label;
}

void RelicsObject::UpdateTime() {
    if (engine::WorldText* text = txt_time.Get(); text && relicsData) text->text = TimeLabel(relicsData->RemainTime());
}

void RelicsObject::ShowLabel(bool shown) {
    engine::WorldText* text = txt_time.Get();
    engine::GameObject* panel = text && text->gameObject()->parent() ? text->gameObject()->parent() : nullptr;
    // The panel is the text's parent. When the text hangs directly under the relic, that parent is
    // the relic itself, and hiding it would switch the whole relic off.
    if (panel && panel != gameObject()) SetShown(panel->handle(), shown);
}

void RelicsObject::Play(const std::string& state, bool randomStart) {
    // A random start offset keeps relics that enter the same state together from moving in step.
    if (engine::Animator* a = animator.Get())
        a->Play(state, 0, randomStart ? BattleRoot::Current().Random().Value() : -1);
}

void RelicsObject::AfterState(const std::string& state, std::function<void()> done) {
    StartRoutine(battle::AnimComplete(animator, state, std::move(done), 1, battle::AnimClock::RealAtBattleSpeed, true));
}

void RelicsObject::RefreshAnim() {
    // Nothing is played while the relic is inactive; OnEnable calls this again, so the animation
    // catches up with the status then.
    if (!relicsData || !gameObject()->activeInHierarchy() || !animator) return;
    switch (relicsData->status) {
        case RelicsStatus::Wait:
            Play("idle", true);
            ShowLabel(false);
            break;
        case RelicsStatus::Work:
            // The text is set before the panel is shown, so an old time does not appear.
            UpdateTime();
            ShowLabel(true);
            if (relicsData->IsFinish()) {
                ShowLabel(false);
                Play("cheer", true);
            } else {
                // The work clock stands still in the edit phase, so the relic shows "idle1" there
                // and "work" during the waves.
                Play(isEdit ? "idle1" : "work", true);
            }
            break;
        case RelicsStatus::Die: {
            ShowLabel(false);
            // The clearing runs once: a later refresh while the relic falls pays nothing again.
            if (cleared_) break;
            cleared_ = true;
            Play("die", false);
            // The reward is paid as the fall starts; the workers and the cells are given back only
            // when "die" has played through.
            ShowReward();
            // A weak handle again: the relic may be destroyed before the animation ends, and the
            // callback then returns at once.
            engine::Handle<engine::Component> self(this);
            AfterState("die", [self] {
                auto* me = static_cast<RelicsObject*>(self.Get());
                if (!me || !me->relicsData) return;
                BattleRoot& root = BattleRoot::Current();
                if (GameData* game = root.gameData) game->workerNum += me->relicsData->workerNum;
                if (auto* bus = EventManager::Instance()) bus->EmitOnWorkerChanged();
                // This copy of the shared pointer keeps the record alive while UnlockRelics works
                // on a reference to it, even if the relic itself is released during that call.
                auto data = me->relicsData;
                if (GameController* board = root.boardController) board->UnlockRelics(*data, false);
                if (MainCells* cells = root.mainCells.Get()) cells->Refresh();
            });
            break;
        }
        // Effect belongs to benefit relics, which handle it in their own override.
        case RelicsStatus::Effect: break;
    }
}

// During the waves a tap does no more than show a tip, and only on finished work. In the edit
// phase it opens the info screen while the trade is locked, the status popup while the relic waits
// or is being worked on, and starts the clearing once the work is done.
void RelicsObject::OnClick() {
    if (!relicsData || !relicsData->relics) return;
    BattleRoot& root = BattleRoot::Current();
    if (!isEdit) {
        if (relicsData->status == RelicsStatus::Work && relicsData->IsFinish()) {
            PlaySound("ui_error");
            Open("UITip", {std::string(Utils::GetLanguage("UITipScript10"))});
        }
        return;
    }
    if (root.boardController && root.boardController->GiftBoxClosed()) return;
    PlaySound("ui_tips");
    if (relicsData->relics->Type != 0) return;
    // The comparison includes the constant: a player exactly at that level still gets the info
    // screen, and the next level is the first to pass.
    if (root.Player().level() <= Constants::RelicsTalentUnlockLevel) {
        Open("UIRelicsInfo", {relicsData.get()});
        return;
    }
    if (!Structure::OneFloatOverlay::RandomAll(Named("UnlockRelicsChildType%d", relicsData->relics->ChildType))) {
        Open("UIRelicsInfo", {relicsData.get()});
        return;
    }
    switch (relicsData->status) {
        case RelicsStatus::Wait: Open("UIRelicsStatus", {static_cast<RelicsObject*>(this)}); break;
        case RelicsStatus::Work:
            if (relicsData->IsFinish()) {
                // The status has to change first, because RefreshAnim reads it to choose the Die
                // branch that pays and clears.
                relicsData->status = RelicsStatus::Die;
                RefreshAnim();
            } else {
                Open("UIRelicsStatus", {static_cast<RelicsObject*>(this)});
            }
            break;
        default: break;
    }
}

// Makes up to two weighted draws: the first chooses a shelf item or gold, the second, for gold
// only, chooses the base amount. If either draw yields nothing, no reward is paid.
void RelicsObject::ShowReward() {
    GameData* game = BattleRoot::Current().gameData;
    if (!game || !relicsData || !relicsData->relics) return;
    const QuickType::Relics& row = *relicsData->relics;
    const int32_t trade = row.ChildType;
    const int32_t limit = battle::RoundToInt(Value("Clean%dPropCount", trade));
    float p = 0;
    const int32_t* paid = game->stageRewardPropCount.TryGet(trade);
    // Once the stage has paid this trade its limit, p stays 0 and the weights become 100 for gold
    // and 0 for an item. A null count means none was paid yet.
    if (!paid || *paid < limit) p = Value("Clean%dProp", trade);
    const auto outcome =
        battle::WeightedOrNone<int>({{1, battle::SaturatingInt((1 - p) * 100)}, {2, battle::SaturatingInt(p * 100)}},
                                    "relic clearing reward", BattleRoot::Current().Random());
    if (!outcome) return;
    if (*outcome == 2) {
        ShowAddEffect(AddEffectType::Shield, 1);
        EditPropController::RefreshThings(Constants::GameRelicsCleanRewardCount);
        // Grows by the number of items given, not by one per clearing, so the limit above is a
        // limit on items.
        game->stageRewardPropCount[trade] += Constants::GameRelicsCleanRewardCount;
        EditPropController::ShowThings(true);
        return;
    }
    const float c4 = Value("Clean%dCoin4", trade), c5 = Value("Clean%dCoin5", trade), c6 = Value("Clean%dCoin6", trade);
    // The base of 5 takes the share the other chances leave: with 0.5, 0.25 and 0 the weights are
    // 25 for 5, 50 for 7, 25 for 9 and 0 for 11.
    const auto base = battle::WeightedOrNone<int>({{5, battle::SaturatingInt((1 - c4 - c5 - c6) * 100)},
                                                   {7, battle::SaturatingInt(c4 * 100)},
                                                   {9, battle::SaturatingInt(c5 * 100)},
                                                   {11, battle::SaturatingInt(c6 * 100)}},
                                                  "relic clearing gold", BattleRoot::Current().Random());
    if (!base) return;
    // A relic of more than one cell earns a bonus: an attribute of 0.5 turns a base of 7 into
    // 10.5, rounded up to 11 gold. A relic of one cell pays the base as it is.
    const float factor = row.Model.size() > 1 ? 1 + Value("CleanCellsAdditionCoin%d", trade) : 1.0f;
    const int32_t gold = battle::CeilToInt(static_cast<double>(factor) * *base);
    game->AddGold(gold, "relics clean");
    ShowAddEffect(AddEffectType::Coin, gold);
}

void RelicsObject::OnEnterEdit() {
    isEdit = true;
    RefreshAnim();
}

void RelicsObject::OnExitEdit() {
    isEdit = false;
    RefreshAnim();
}

void RelicsObject::OnEnable() {
    RefreshAnim();
    // Subscribes once, and only when there is a record. The subscriptions last until OnDestroy, so
    // isEdit keeps following the phases while the relic is disabled, and enabling it again adds no
    // second set.
    if (!relicsData || !events_.empty()) return;
    events_.Add(&EventManager::EnterEdit, this, &RelicsObject::OnEnterEdit);
    events_.Add(&EventManager::ExitEdit, this, &RelicsObject::OnExitEdit);
}

void RelicsObject::OnDestroy() { events_.Clear(); }

// ---- benefit relics -------------------------------------------------------------------------------

void BenefitRelicsObject::OnClick() {
    if (!relicsData || !relicsData->relics) return;
    BattleRoot& root = BattleRoot::Current();
    if (root.boardController && root.boardController->GiftBoxClosed()) return;
    // Unlike a relic to clear, a benefit relic ignores taps during the waves altogether, without a
    // tip.
    if (!isEdit || relicsData->relics->Type != 2) return;
    PlaySound("ui_tips");
    if (root.Player().level() <= Constants::RelicsTalentUnlockLevel) {
        Open("UIRelicsInfo", {relicsData.get()});
        return;
    }
    if (Value("UnlockRelicsChildType%d", relicsData->relics->ChildType) >= 1) {
        // The cast hands the popup the same pointer type that a relic to clear does.
        Open("UIRelicsStatus", {static_cast<RelicsObject*>(this)});
    } else {
        Open("UIRelicsInfo", {relicsData.get()});
    }
}

void BenefitRelicsObject::Work(float dt) {
    if (isEdit || !relicsData || relicsData->status != RelicsStatus::Work) return;
    // Uses the same worker speed as the base class, but finishing leads straight to Effect; there
    // is no finished state that waits for a tap.
    relicsData->workTime = WorkTimeAfter(relicsData->workTime, relicsData->workerNum, dt);
    UpdateTime();
    if (relicsData->IsFinish()) Effect();
}

void BenefitRelicsObject::Effect() {
    // Leaving Work stops the countdown, so no work time passes while the production animation
    // plays.
    relicsData->status = RelicsStatus::Effect;
    RefreshAnim();
}

void BenefitRelicsObject::RefreshAnim() {
    if (!relicsData || !gameObject()->activeInHierarchy() || !animator) return;
    switch (relicsData->status) {
        case RelicsStatus::Wait:
            Play("idle", false);
            ShowLabel(false);
            break;
        case RelicsStatus::Work:
            UpdateTime();
            ShowLabel(true);
            Play(isEdit ? "idle1" : "work", false);
            break;
        case RelicsStatus::Effect: {
            Play("atk", false);
            engine::Handle<engine::Component> self(this);
            AfterState("atk", [self] {
                auto* me = static_cast<BenefitRelicsObject*>(self.Get());
                if (!me || !me->relicsData) return;
                // The work time is refilled before the status returns to Work; with the old,
                // used-up time the next Work call would start Effect again at once. The workers
                // stay on the relic.
                me->relicsData->workTime = me->relicsData->CD();
                me->relicsData->status = RelicsStatus::Work;
                me->RefreshAnim();
            });
            break;
        }
        case RelicsStatus::Die: break;
    }
}

// Runs from the animation event bound in Init, apart from the end of "atk" that starts the next
// cycle. It gathers the outcomes allowed now, draws one by weight and pays it; with no candidate
// it pays nothing.
void BenefitRelicsObject::TriggerEvent() {
    BattleRoot& root = BattleRoot::Current();
    const ConfigManager* config = root.Config();
    GameData* game = root.gameData;
    if (!config || !game || !relicsData || !relicsData->relics) return;
    const int32_t trade = relicsData->relics->ChildType;
    const QuickType::RelicsTalentClass* cls = config->GetRelicsTalentClassByTypeAndCol(trade, 1);
    // Without a class row the talent counts as level 1.
    const int32_t lv = cls ? root.Player().GetTalentRelicsClassLevel(cls->Id) : 1;
    const QuickType::RelicsTalent* row = config->GetRelicsTalentByTypeColLv(trade, 1, lv);
    if (!row) return;
    std::vector<WeightedItem<int32_t>> candidates;
    for (std::size_t i = 0; i < row->MoneyIds.size(); ++i) {
        const int32_t id = row->MoneyIds[i];
        // An outcome that cannot be paid now is left out before the draw, so its weight goes to
        // the others instead of producing an empty result.
        if (id == 1 && game->GetRelicsCoinNum >= row->SilverNum) continue;
        if (id == 19 && !(game->KingStatus == KingStatus::Summoned || (game->KingStatus == KingStatus::CanSummon && game->summoned)))
            continue;
        // Ids and weights are parallel lists, so the weight is read with the index of the config
        // list, not of the shorter candidate list.
        candidates.emplace_back(id, battle::ConfigAt(row->MoneyWeights, i, "RelicsTalent", row->Id, "MoneyWeights"));
    }
    if (candidates.empty()) return;
    const auto id = battle::WeightedOrNone(candidates, "benefit relic outcome", root.Random());
    if (!id) return;
    const engine::Vector3 here = board_effects::CentreOf(spRenderer.Get(), transform());
    if (*id == 1) {
        const int32_t count =
            RandomUtils::WeightedRandom(std::vector<WeightedItem<int32_t>>{{1, 60}, {2, 40}}, root.Random());
        game->GetRelicsCoinNum += count;
        BattleGold::Earn(count, here, "relics benefit");
    } else if (*id == 2) {
        for (const RewardData& reward : config->GetStageRewards(root.level, 1)) {
            if (reward.id != 2) continue;
            const float u = root.Random().Range(Constants::StageRelicsOutputGoldRandomRange[0],
                                                Constants::StageRelicsOutputGoldRandomRange[1]);
            // Scales the stage's own reward: a factor of 0.5 on a reward of 30 pays 15. The break
            // below stops at the first entry with id 2.
            const int32_t amount = battle::RoundToInt(static_cast<double>(u) * reward.num);
            if (root.zombieController) root.zombieController->AddReward(2, amount);
            ShowAddEffect(AddEffectType::Gold, amount);
            break;
        }
    } else if (*id == 19) {
        // A summoned King gets the rage through the zombie controller; before that it is stored as
        // points, capped at KingRagePointMax.
        if (game->KingStatus == KingStatus::Summoned) {
            if (root.zombieController) root.zombieController->AddKingRage(row->Rage, here);
        } else {
            game->KingRagePoint = std::min(game->KingRagePoint + row->Rage, Constants::KingRagePointMax);
            root.Screens().PlayFlySummonPointAnim(5, here, {});
            if (auto* bus = EventManager::Instance()) bus->EmitKingStatusChange();
        }
    } else {
        for (std::size_t i = 0; i < row->BuffMoneyIds.size(); ++i) {
            if (row->BuffMoneyIds[i] != *id) continue;
            const int32_t t = battle::ConfigAt(row->BuffMoneyTemplateIds, i, "RelicsTalent", row->Id, "BuffMoneyTemplateIds");
            // A template id of 0, or one the config does not know, ends the search with no buff.
            const QuickType::BuffTemplate* tpl = t != 0 ? config->GetBuffTemplate(t) : nullptr;
            if (!tpl) break;
            BuffData buff(tpl->BuffId, tpl->BuffRatio, tpl->BuffTime, tpl->BuffEffect, tpl->BuffInteval);
            // Id 19 is missing from these ranges because the rage branch above has already taken
            // it.
            if ((*id >= 17 && *id <= 18) || (*id >= 20 && *id <= 21))
                if (root.zombieController) root.zombieController->FlyRelicBuff(*id, buff, here);
            break;
        }
    }
}
