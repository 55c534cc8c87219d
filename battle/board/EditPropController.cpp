/*
 * Rolls the new things of a wave or a refresh, keeps them in a row and re-sorts that row as things
 * are dragged. A roll picks a config row, RandomReward draws from it, and the board controller
 * makes the objects, which stay hidden until ShowThings collects them. The row holds handles, so a
 * destroyed object leaves a dead entry that the methods drop or skip. Init must run before the
 * rolls and the handlers, as it sets the shared pointers and subscribes to the bus. FlyItemCoin
 * has to come before RemoveItems, which empties the row.
 */
#include "battle/board/EditPropController.h"
#include "battle/BattleGold.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleMath.h"
#include "battle/BattleRoot.h"
#include "battle/BusSubscriptions.h"
#include "battle/board/BaseObject.h"
#include "battle/board/CellUnlockObject.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/NoDragCells.h"
#include "battle/board/PropObject.h"
#include "battle/cards/SkillController.h"
#include "config/ConfigManager.h"
#include "core/RandomSource.h"
#include "core/RandomUtils.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace {

// Built on first use and shared by Init and Clear, so both work on the same set of subscriptions.
BusSubscriptions& Subscriptions() {
    static BusSubscriptions subscriptions;
    return subscriptions;
}

const ConfigManager* Config() { return BattleRoot::Current().Config(); }

// Dead handles go in the same pass, so the entries left can be dereferenced.
void Remove(BaseObject* object) {
    auto& items = EditPropController::items;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [object](const engine::Handle<BaseObject>& h) { return !h || h.Get() == object; }),
                items.end());
}

}  // namespace

std::vector<BaseObject*> EditPropController::Items() {
    std::vector<BaseObject*> out;
    for (const auto& h : items)
        if (BaseObject* o = h.Get()) out.push_back(o);
    return out;
}

void EditPropController::Init() {
    BattleRoot& root = BattleRoot::Current();
    gameData = root.gameData;
    gameController = root.boardController;
    userData = &root.Player();
    auto& subs = Subscriptions();
    // Cleared before subscribing, so a second Init does not leave a handler registered twice.
    subs.Clear();
    subs.AddFunction(&EventManager::PickUp, &EditPropController::OnPickUp);
    subs.AddFunction(&EventManager::PutBack, &EditPropController::OnPutBack);
    subs.AddFunction(&EventManager::PropReplace, &EditPropController::OnPropReplace);
    subs.AddFunction(&EventManager::DragEnd, &EditPropController::OnDragEnd);
}

void EditPropController::Clear() {
    gameData = nullptr;
    gameController = nullptr;
    userData = nullptr;
    Subscriptions().Clear();
}

// ---- rolls ----------------------------------------------------------------------------------------

void EditPropController::RandomThings(int32_t num) {
    const ConfigManager* config = Config();
    IUnitQueries* units = BattleRoot::Current().zombieController;
    // Reward rows count from 0 while waves count from 1; with no unit controller the wave is taken
    // as 1, which reads row 0.
    const QuickType::Reward* row = config ? config->GetWaveReward((units ? units->curWave() : 1) - 1) : nullptr;
    if (!row) return;
    AddProps(RandomReward(num, *row));
}

void EditPropController::RefreshThings(int32_t num) {
    const ConfigManager* config = Config();
    if (!config || !gameData) return;
    // The row is chosen by the count before this refresh. The count then goes up even when no row
    // is found.
    const QuickType::Reward* row = config->GetRefreshReward(gameData->refreshNum);
    gameData->refreshNum += 1;
    if (!row) return;
    AddProps(RandomReward(num, *row));
}

std::vector<const QuickType::Prop*> EditPropController::GetUnlockPropByType(int32_t type) {
    std::vector<const QuickType::Prop*> out;
    const ConfigManager* config = Config();
    const auto* rows = config ? config->GetProps() : nullptr;
    if (!rows) return out;
    const BattleRoot& root = BattleRoot::Current();
    const int32_t level = root.Player().level();
    for (const QuickType::Prop& p : *rows)
        if (p.Type == type && p.Level <= level && !(p.BanInTrail == 1 && root.BattleType == EBattleType::Trail))
            out.push_back(&p);
    return out;
}

// The match is by address, so the ids must point into the live config table. GetPropNum counts in
// level 1 units: with Max 4, one placed level 3 prop counts as 4 and already closes its type.
std::vector<const QuickType::Prop*> EditPropController::GetAvailableProps(const std::vector<const QuickType::Prop*>& ids) {
    std::vector<const QuickType::Prop*> out;
    const ConfigManager* config = Config();
    const auto* rows = config ? config->GetProps() : nullptr;
    if (!rows || !gameController) return out;
    for (const QuickType::Prop& p : *rows)
        if (std::find(ids.begin(), ids.end(), &p) != ids.end() && gameController->GetPropNum(p.Id) < p.Max) out.push_back(&p);
    return out;
}

// Type ids of the placed props of the given types, each id once however many of that prop stand on
// the board.
std::vector<int32_t> EditPropController::GetPutPropByType(const std::vector<int32_t>& types) {
    std::vector<int32_t> out;
    if (!gameController) return out;
    for (const auto& [id, handle] : gameController->props) {
        PropObject* p = handle.Get();
        if (!p || !p->propData || p->propData->IsFree() || !p->propData->prop) continue;
        if (std::find(types.begin(), types.end(), p->propData->prop->Type) == types.end()) continue;
        if (std::find(out.begin(), out.end(), p->propData->typeId) == out.end()) out.push_back(p->propData->typeId);
    }
    return out;
}

// Weight works as a switch: each prop with a non-zero weight has the same chance, and zero leaves
// it out. With three such props and r 1.4, c runs 2, then 1, and the second prop is taken. The
// last c is 0, so null comes back only when no prop has a weight.
const QuickType::Prop* EditPropController::RandomByWeight(const std::vector<const QuickType::Prop*>& props) {
    const auto n = static_cast<int32_t>(std::count_if(props.begin(), props.end(), [](const auto* p) { return p->Weight != 0; }));
    const float r = BattleRoot::Current().Random().Range(0.0f, static_cast<float>(n));
    int32_t c = n;
    for (const QuickType::Prop* p : props) {
        if (p->Weight == 0) continue;
        c -= 1;
        if (r >= static_cast<float>(c)) return p;
    }
    return nullptr;
}

// Returns the rolled props as pairs of id and level for AddProps. A cell piece is not in the
// result: it is handed to the board controller here, at most one per call.
std::vector<std::pair<int32_t, int32_t>> EditPropController::RandomReward(int32_t num, const QuickType::Reward& reward) {
    std::vector<std::pair<int32_t, int32_t>> result;
    if (!gameData || !gameController) return result;
    IRandomSource& random = BattleRoot::Current().Random();
    IBattlePlayer& player = BattleRoot::Current().Player();
    const int32_t probs[3] = {reward.Type0Prob, reward.Type1Prob, reward.Type2Prob};
    int32_t w[3];
    for (int32_t k = 0; k < 3; ++k) {
        const auto unlocked = GetUnlockPropByType(k);
        // A type with nothing left to offer gets weight 0, so its share falls to the other types.
        w[k] = unlocked.empty() || GetAvailableProps(unlocked).empty() ? 0 : probs[k];
    }
    const float free = gameData->freeCells.empty() ? 0.0f : static_cast<float>(reward.CellProb);
    float video = !gameData->adCells.empty() && player.RVOpen() ? static_cast<float>(reward.AdCellProb) : 0.0f;
    const int32_t e = gameData->GetEmptyCellCount(), b = gameData->GetNullBlockCount();
    float boost = 0;
    if (!player.CheckCardOpen(PrivilegeCardType::AvoidAd) && !player.CheckCardOpen(PrivilegeCardType::AvoidAd1) &&
        !player.CheckCardOpen(PrivilegeCardType::AvoidAd2499))
        for (const AdCellRatioDelta& d : Constants::AdCellRatioList)
            if (b >= d.NullBlock && e <= d.NullCell) boost += d.RatioDelta;
    video *= 1 + boost;
    const float r = random.Range(0.0f, 100.0f);
    std::optional<bool> piece;
    // One roll decides both kinds. With free 20 and video 10, a roll of 15 gives a free piece, 25
    // a video piece and 40 none.
    if (free > 0 && r <= free) {
        piece = false;
    } else if (video > 0 && r <= free + video) {
        piece = true;
    }
    if (piece) {
        const int32_t cellId = gameData->RandomCellId(*piece);
        if (cellId != 0) gameController->AddCellUnlock(gameData->AddCellUnlock(cellId, *piece));
        // The piece uses up one of the num things, also when no cell id could be drawn.
        num -= 1;
    }
    const QuickType::List<int32_t>& itemLevel = reward.ItemLevel;
    for (int32_t round = 0; round < num; ++round) {
        const int32_t m2 = gameData->GetRemainAdPropCount(2), m3 = gameData->GetRemainAdPropCount(3);
        const int32_t lv2 = battle::ConfigAt(itemLevel, 0, "Reward", reward.Id, "ItemLevel");
        const int32_t lv3 = battle::ConfigAt(itemLevel, 1, "Reward", reward.Id, "ItemLevel");
        // A level whose remaining count is used up gets weight 0 and its share goes back to level
        // 1: 20 and 5 give 75, 20 and 5 for the three levels, and without level 3 they give 80 and
        // 20.
        const int32_t g2 = m2 >= 1 ? lv2 : 0, g3 = m3 >= 1 ? lv3 : 0;
        const std::vector<int32_t> candidates = GetPutPropByType(Constants::HeightLevelPropOriginTypes);
        int32_t level = 1;
        if (player.RVOpen() && (m2 >= 1 || m3 >= 1) && (g2 > 0 || g3 >= 1) && !candidates.empty())
            level =
                RandomUtils::WeightedRandom(std::vector<WeightedItem<int32_t>>{{1, 100 - g2 - g3}, {2, g2}, {3, g3}},
                                            random);
        if (level >= Constants::PropAdLevel) {
            // High levels are given for prop types already on the board, so this pick skips the
            // type weights below.
            const int32_t pick = candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
            result.emplace_back(pick, level);
            continue;
        }
        // The number is drawn even when the skill ratio is 0, so having the skill controller
        // changes the random sequence.
        if (SkillController* skills = BattleRoot::Current().skillController)
            if (SkillController::SumFloat(skills->GetAttribute("RefreshTwoLvPropRatio")) >= random.Range(0.0f, 1.0f)) level = 2;
        // Running sum over the type weights: with 50, 30 and 20 a q of 60 passes 50 and stops at
        // 80, which is type 1.
        const float total = static_cast<float>(w[0] + w[1] + w[2]);
        const float q = random.Range(0.0f, total);
        float upTo = 0;
        for (int32_t k = 0; k < 3; ++k) {
            upTo += static_cast<float>(w[k]);
            if (q > upTo) continue;
            const auto available = GetAvailableProps(GetUnlockPropByType(k));
            // q 0 can stop at a type of weight 0, which has nothing available, so the walk goes on
            // to the next type. If none delivers, the round adds nothing and the result is shorter
            // than num.
            if (available.empty()) continue;
            if (const QuickType::Prop* p = RandomByWeight(available)) {
                result.emplace_back(p->Id, level);
                break;
            }
        }
    }
    return result;
}

void EditPropController::AddProps(const std::vector<std::pair<int32_t, int32_t>>& propList) {
    if (!gameController) return;
    for (const auto& [id, level] : propList) gameController->AddProp(id, level);
}

// ---- the row --------------------------------------------------------------------------------------

void EditPropController::ShowThings(bool anim) {
    // The row is rebuilt from the registries: cell pieces first, then the props that are free.
    items.clear();
    if (!gameController) return;
    for (const auto& [id, handle] : gameController->cellUnlocks)
        if (CellUnlockObject* piece = handle.Get()) {
            piece->gameObject()->SetActive(true);
            items.emplace_back(piece);
        }
    for (const auto& [id, handle] : gameController->props)
        if (PropObject* prop = handle.Get(); prop && prop->propData && prop->propData->IsFree()) {
            prop->gameObject()->SetActive(true);
            items.emplace_back(prop);
        }
    RefreshPos(true, anim);
}

void EditPropController::RefreshPos(bool isInit, bool anim) {
    std::erase_if(items, [](const engine::Handle<BaseObject>& h) { return !h; });
    float total = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        total += items[i]->width;
        // OnPutBack uses this index to find the old slot. A picked-up item has left the row by
        // then, so it keeps the index it had.
        items[i]->preIndex = static_cast<int32_t>(i);
    }
    float start = -total / 2;
    float k = 1;
    // A row wider than 7.8 is squeezed evenly. Total width 10 would start at -5, so it starts at
    // -3.9 with k 0.78 and ends at -3.9 + 7.8 = 3.9.
    if (start < SHOW_THINGS_MIN_X) {
        start = SHOW_THINGS_MIN_X;
        k = -SHOW_THINGS_MIN_X / (total / 2);
    }
    for (const auto& h : items) {
        BaseObject* item = h.Get();
        engine::Transform* t = item->transform();
        // A slide still running would pull the item toward its old slot.
        engine::Tweens::Kill(t);
        const engine::Vector3 slot{start + k * item->width / 2, SHOW_THINGS_ORIGIN_Y, SHOW_THINGS_ORIGIN_Y};
        if (anim) {
            t->SetLocalPosition({0, Constants::BOX_Y, 0});
            const float d = std::hypot(slot.x, slot.y - Constants::BOX_Y);
            engine::Tweens::LocalMove(t, slot, d / 6).SetUnscaled();
        } else if (isInit) {
            t->SetLocalPosition(slot);
        } else {
            const engine::Vector3 from = t->localPosition();
            const float d = std::hypot(slot.x - from.x, slot.y - from.y);
            // The slide runs at 6 units a second but for at most 0.3 seconds: a distance of 1.2
            // takes 0.2, a distance of 3 is cut from 0.5 to 0.3.
            engine::Tweens::LocalMove(t, slot, std::min(d / 6, 0.3f)).SetUnscaled();
        }
        if (isInit)
            engine::Tweens::LocalRotateZ(t, BattleRoot::Current().Random().Range(-10.0f, 10.0f), 0.4f).SetUnscaled();
        start += k * item->width;
    }
}

void EditPropController::RemoveItems() {
    for (const auto& h : items) {
        BaseObject* item = h.Get();
        if (!item) continue;
        engine::Tweens::Kill(item->transform());
        if (auto* piece = dynamic_cast<CellUnlockObject*>(item)) {
            // The record is held here because its typeId and originAd are still needed after
            // RemoveCellUnlock.
            auto data = piece->unlockData;
            if (gameController) gameController->RemoveCellUnlock(piece);
            if (gameData && data) gameData->ReturnCellId(data->typeId, data->originAd);
        } else if (auto* prop = dynamic_cast<PropObject*>(item)) {
            if (gameController) gameController->RemoveProp(prop);
        }
    }
    items.clear();
}

// Pays the sell value of each prop in the row and leaves the row as it is. The result tells
// whether there was a prop at all, not how much was paid.
bool EditPropController::FlyItemCoin() {
    bool any = false;
    for (const auto& h : items) {
        auto* prop = dynamic_cast<PropObject*>(h.Get());
        if (!prop || !prop->propData) continue;
        any = true;
        BattleGold::Earn(prop->propData->Sell(), prop->transform()->position(), "prop recycle");
    }
    return any;
}

// ---- handlers -------------------------------------------------------------------------------------

void EditPropController::OnPickUp(BaseObject* baseObject, BaseObjectData* baseObjectData) {
    if (auto* prop = dynamic_cast<PropObject*>(baseObject)) {
        if (auto* ui = UIManager::Instance()) ui->OpenUI("UIDragProp", {baseObjectData});
        NoDragCells* hints = BattleRoot::Current().noDragCells.Get();
        if (hints && prop->propData) hints->ShowHint(*prop->propData);
    }
    // Out of the row before the layout, so the others close the gap and the picked item is not
    // pulled back.
    Remove(baseObject);
    RefreshPos(false, false);
}

void EditPropController::OnPutBack(BaseObject* baseObject) {
    if (!baseObject) return;
    Remove(baseObject);
    const engine::Vector3 p = baseObject->transform()->localPosition();
    std::size_t at = items.size();
    // Dropped at shelf height, the item goes before the first one at or right of it: with
    // neighbours at -2, 0 and 2, a drop at 0.5 lands at index 2. Dropped elsewhere, it takes its
    // old index, the middle if it never had one, or the end if the row has become shorter.
    if (std::fabs(p.y - SHOW_THINGS_ORIGIN_Y) < 1) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->transform()->localPosition().x >= p.x) {
                at = i;
                break;
            }
    } else if (baseObject->preIndex < 0) {
        at = items.size() / 2;
    } else if (static_cast<std::size_t>(baseObject->preIndex) < items.size()) {
        at = static_cast<std::size_t>(baseObject->preIndex);
    }
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), engine::Handle<BaseObject>(baseObject));
    RefreshPos(false, false);
}

void EditPropController::OnPropReplace(PropObject* propObject, PropObject* replaced) {
    if (!propObject || !replaced) return;
    for (auto& h : items) {
        if (h.Get() != replaced) continue;
        engine::Transform* to = propObject->transform();
        const engine::Transform* from = replaced->transform();
        // The new prop takes over the pose and the slot of the old one, so the row needs no new
        // layout. The old object must still exist here, which is why UpgradeProp raises the event
        // before removing it.
        to->SetLocalPosition(from->localPosition());
        to->SetLocalEulerZ(from->localEulerZ());
        to->SetLocalScale(from->localScale());
        propObject->preIndex = replaced->preIndex;
        h = engine::Handle<BaseObject>(propObject);
        return;
    }
}

void EditPropController::OnDragEnd() {
    if (auto* ui = UIManager::Instance()) ui->CloseUI("UIDragProp");
    if (NoDragCells* hints = BattleRoot::Current().noDragCells.Get()) hints->HideHint();
}
