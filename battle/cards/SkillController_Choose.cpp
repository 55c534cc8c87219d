// The card choice of the skill controller: the candidate filter, the two offer variants, the
// learning of a card, its shown effect, the cards learned at battle start and the card half of
// the snapshot.
#include <algorithm>

#include "battle/BattleMath.h"
#include "battle/BattleRoot.h"
#include "battle/board/BaseObjectData.h"
#include "battle/board/GameData.h"
#include "battle/cards/SkillController.h"
#include "battle/units/ZombieData.h"
#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/GameLanuch.h"
#include "core/RandomSource.h"
#include "core/RandomUtils.h"
#include "engine/Log.h"

using QuickType::Choose;
using ChooseList = std::vector<const Choose*>;

namespace {

// Compares addresses, not ids. That is enough because the pointers compared all point at rows of
// the one loaded sheet.
bool Holds(const ChooseList& list, const Choose* card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

// A group of candidates of one Type (a prop id; 0 = not tied to a prop), in sheet order.
struct Group {
    int32_t type = 0;
    // Pointers into the config sheet, not owned. A drawn row is erased, and a group that runs
    // empty is removed with it, so a group that is still listed has at least one row.
    ChooseList rows;
};

// The placed-prop count the board reports, 0 without a board.
int32_t PropNum(int32_t typeId) {
    IBoardQueries* board = BattleRoot::Current().gameController;
    return board ? board->GetPropNum(typeId) : 0;
}

// A card not yet learned counts as 0, so a row with StudyNum 0 fails the filter from the start.
int32_t LearnedCount(const engine::Dictionary<int32_t, ChooseItem>& chooses, int32_t id) {
    const ChooseItem* item = chooses.TryGet(id);
    return item ? item->count : 0;
}

// A weighted draw over (item, weight); none when every weight is 0.
template <class T>
std::optional<T> Draw(const std::vector<WeightedItem<T>>& items, IRandomSource& random) {
    // Summed in 64 bits so that many large weights cannot overflow. When nothing can be drawn the
    // function returns before it touches the random source, and the seeded sequence does not
    // advance.
    int64_t total = 0;
    for (const auto& item : items) total += item.Weight;
    if (items.empty() || total <= 0) return std::nullopt;
    return RandomUtils::WeightedRandom(items, random);
}

}  // namespace

// Walks the sheet once; each test drops the row at its first failure, so a row that reaches the
// end has passed them all. It uses no randomness, which lets both variants share it. Without
// config or sheet the result is empty, and wallRepair stays as the caller set it when no such row
// is met.
ChooseList SkillController::Candidates(bool isBoss, const Choose** wallRepair) {
    ChooseList out;
    BattleRoot& root = BattleRoot::Current();
    const ConfigManager* config = root.Config();
    const auto* sheet = config ? config->GetChooses() : nullptr;
    if (!sheet) return out;
    IBattlePlayer& player = root.Player();
    const GameData* game = root.gameData;
    // Without game data the gold counts as 0 and the wall as full, so a refresh card with a price
    // above 0 drops out.
    const int32_t gold = game ? game->mGold : 0;
    const float hpRate = game ? game->HpRate() : 1.0f;
    for (const Choose& row : *sheet) {
        // Cards tied to a prop wait until the battle's level reaches the prop's. A Type without a
        // Prop row passes this test.
        if (row.Type >= 1) {
            const QuickType::Prop* prop = config->GetProp(row.Type);
            if (prop && root.level < prop->Level) continue;
        }
        // Cards of this type stay out of every offer; InitChoose learns them from the active skins
        // instead.
        if (row.CardType == 1) continue;
        if (player.GetFacilityLevel(row.PropLvType) < row.PropLv) continue;
        if (row.Weight < 1) continue;
        if (row.BanInTrail == 1 && root.BattleType == EBattleType::Trail) continue;
        // The card named by PreId must have been learned at least once; 0 means no such condition.
        if (row.PreId != 0 && !chooses.contains(row.PreId)) continue;
        if (LearnedCount(chooses, row.Id) >= row.StudyNum) continue;
        // Counts learned cards of the same Type, repeats included. TypeLevel 2 on a card of Type
        // 101 asks for two learned cards of that Type.
        const int32_t* typeLevel = ChooseLevel.TryGet(row.Type);
        if ((typeLevel ? *typeLevel : 0) < row.TypeLevel) continue;
        if (row.Func == "RefreshCard" && Structure::OneIntOverlay::FromText(row.FuncValue.str()).count > gold) continue;
        if (row.Func == "RestoreWallHealth") {
            if (hpRate > Constants::RestoreWallHealthByRatio) continue;
            if (wallRepair) *wallRepair = &row;
        }
        // This ban list counts only for offers asked for with isBoss.
        if (isBoss && std::find(Constants::BOSS_DEAD_BAN_CHOOSE.begin(), Constants::BOSS_DEAD_BAN_CHOOSE.end(),
                                row.Id) != Constants::BOSS_DEAD_BAN_CHOOSE.end())
            continue;
        // In the last wave there is no next wave for the bonus to reach, so the card would be
        // wasted.
        if (row.Func == "NextWaveAtkDelta" && root.zombieController &&
            root.zombieController->curWave() == root.zombieController->MaxWave())
            continue;
        // Three conditions: the skin's present level has a row, the skin is the selected one
        // unless that row's ForProp is set, and the level reaches NeedSkinLv. At level 2 with
        // ForProp set, a card that needs level 2 passes even while another skin is selected.
        if (row.NeedSkinId > 0) {
            const int32_t level = player.GetFacilitySkinLevel(row.NeedSkinId);
            const QuickType::PropSkinLevel* skinLevel = config->GetPropSkinLevel(row.NeedSkinId, level);
            if (!skinLevel) continue;
            if (player.GetFacilitySelectSkin(row.Type) != row.NeedSkinId && skinLevel->ForProp == 0) continue;
            if (level < row.NeedSkinLv) continue;
        }
        out.push_back(&row);
    }
    return out;
}

ChooseList SkillController::GetChooseItems(int32_t num, bool isRefresh, bool isBoss) {
    // The switch is read on each call, so a change of the remote item takes effect with the next
    // offer.
    return GameLanuch::getChooseConfig.Open ? GetChooseItemsB(num, isRefresh, isBoss) : GetChooseItemsA(num, isBoss);
}

// Fills each slot in stages: first a category (placed props, unplaced props, neutral cards), for
// unplaced props also their kind, then one group, then one card of it. A drawn card leaves its
// group, so no row fills two slots. The wall-repair roll comes last. The order of the draws is
// part of the result: with the same seed and state, moving one changes the cards that follow.
ChooseList SkillController::GetChooseItemsB(int32_t num, bool isRefresh, bool isBoss) {
    BattleRoot& root = BattleRoot::Current();
    const ConfigManager* config = root.Config();
    const GameData* game = root.gameData;
    ChooseList offer;
    if (!config) return offer;
    const Choose* wallRepair = nullptr;
    const ChooseList candidates = Candidates(isBoss, &wallRepair);
    const int32_t battleLevel = game ? game->mLevel : 1;
    const Structure::ChooseCardData weights = config->GetChooseWeight(battleLevel);

    // Groups stand in the order in which their Type first appears in the sheet, which keeps the
    // draws repeatable.
    std::vector<Group> groups;
    for (const Choose* row : candidates) {
        auto it = std::find_if(groups.begin(), groups.end(), [row](const Group& g) { return g.type == row->Type; });
        if (it == groups.end())
            groups.push_back({row->Type, {row}});
        else
            it->rows.push_back(row);
    }

    IRandomSource& random = BattleRoot::Current().Random();
    bool forced = false;
    // Decides once per offer whether all its slots favour unplaced props. The rerolls left are the
    // free ones plus the unused video ones: with 1 free, a maximum of 5 and 2 used, 1 + 5 - 2 = 4
    // is compared with the limit. The random roll stands last, so it uses up a number only if all
    // other conditions hold.
    if (forceRandomUnputTimes >= 1 && battleLevel >= Constants::RANDOM_CHOOSE_FORCE_UNPUT_LEVEL && game &&
        (game->rerollFreeCount > 0 ||
         game->rerollFreeCount + Constants::VideoExchangeRerollMaxCount - game->VideoExchangeRerollCount >=
             Constants::RANDOM_CHOOSE_FORCE_UNPUT_REFRESH) &&
        random.Value() <= Constants::RANDOM_CHOOSE_FORCE_UNPUT_RATIO) {
        forced = true;
        forceRandomUnputTimes -= 1;
    }

    for (int32_t slot = 0; slot < num; ++slot) {
        // Sorted anew for every slot, because removing an emptied group shifts the indexes of the
        // groups behind it.
        std::vector<std::size_t> placed, unput;
        std::optional<std::size_t> neutral;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (groups[g].type == 0)
                neutral = g;
            else if (PropNum(groups[g].type) >= 1)
                placed.push_back(g);
            else
                unput.push_back(g);
        }
        // A refresh uses the first weight row for all slots; otherwise slot 0 uses row 0, slot 1
        // row 1 and so on.
        const Structure::ChooseCardWeight w =
            battle::ConfigAt(weights.chooseWeights, static_cast<std::size_t>(isRefresh ? 0 : slot), "ChooseWeight",
                             battleLevel, "Placed/Unput/Other");
        // A category without groups gets weight 0, so the draw cannot land on an empty pool.
        int32_t wPlaced = placed.empty() ? 0 : w.Placed;
        int32_t wUnput = unput.empty() ? 0 : w.Unput;
        int32_t wOther = neutral ? w.Other : 0;
        // Counts placed props that still have candidates, not all props on the board. Once there
        // are enough of them, unplaced props lose their configured weight.
        if (static_cast<int32_t>(placed.size()) >= Constants::RANDOM_CHOOSE_ONLY_PLACED_COUNT) wUnput = 0;
        // Comes after the limit above and overrides it. If no unplaced group is left, a forced
        // offer goes on with the normal weights.
        if (forced && !unput.empty()) {
            wPlaced = 0;
            wUnput = 100;
            wOther = 0;
        } else if (wPlaced == 0 && wUnput == 0 && wOther == 0) {
            // Keeps the offer going when the configured weights would block the cards that remain:
            // with only neutral cards left and Other at 0, neutral gets 50 and is drawn.
            wPlaced = placed.empty() ? 0 : 50;
            wUnput = unput.empty() ? 0 : 50;
            wOther = neutral ? 50 : 0;
        }
        // No candidate left: the offer ends short.
        const std::optional<int> category = Draw<int>({{1, wPlaced}, {2, wUnput}, {3, wOther}}, random);
        if (!category) break;

        std::vector<std::size_t> pool;
        if (*category == 1)
            pool = placed;
        else if (*category == 3)
            pool = {*neutral};
        else {
            std::vector<std::size_t> sub[3];  // Barracks, Building, Other
            for (std::size_t g : unput) {
                const QuickType::Prop* prop = config->GetProp(groups[g].type);
                // A Type without a Prop row gets a kind that matches none of the three, so its
                // group cannot be drawn while it is unplaced.
                const int32_t type = prop ? prop->Type : -1;
                if (type == static_cast<int32_t>(PropType::Barracks))
                    sub[0].push_back(g);
                else if (type == static_cast<int32_t>(PropType::Building))
                    sub[1].push_back(g);
                else if (type == static_cast<int32_t>(PropType::Other))
                    sub[2].push_back(g);
            }
            int32_t wb = sub[0].empty() ? 0 : weights.unputBarracks;
            int32_t wd = sub[1].empty() ? 0 : weights.unputBuilding;
            int32_t wo = sub[2].empty() ? 0 : weights.unputOther;
            // The same fallback as for the categories: if the configured weights rule out every
            // kind that is present, those kinds share the draw equally.
            if (wb == 0 && wd == 0 && wo == 0) {
                wb = sub[0].empty() ? 0 : 50;
                wd = sub[1].empty() ? 0 : 50;
                wo = sub[2].empty() ? 0 : 50;
            }
            const std::optional<int> kind = Draw<int>({{0, wb}, {1, wd}, {2, wo}}, random);
            // Reached when none of the unplaced groups belongs to a known kind. The break ends the
            // whole offer, not just this slot.
            if (!kind) break;
            pool = sub[*kind];
        }
        // Groups compete by the weights that SelectChoose raises, so props the player has invested
        // in come up more often: weights 10 and 30 give chances of 1 in 4 and 3 in 4. A type
        // without an entry weighs 0, and the neutral group is looked up the same way under key 0.
        std::vector<WeightedItem<std::size_t>> props;
        for (std::size_t g : pool) {
            const int32_t* weight = ChoosePropIdWeightDic.TryGet(groups[g].type);
            props.emplace_back(g, weight ? *weight : 0);
        }
        const std::optional<std::size_t> group = Draw(props, random);
        if (!group) {
            engine::Log::Error("card offer: every prop of the drawn kind has weight 0; the offer ends");
            break;
        }
        // Within the group the card's own sheet weight decides. Candidates lets only weights of 1
        // and more through, so a listed group has something to draw.
        std::vector<WeightedItem<std::size_t>> cards;
        for (std::size_t r = 0; r < groups[*group].rows.size(); ++r)
            cards.emplace_back(r, groups[*group].rows[r]->Weight);
        const std::optional<std::size_t> pick = Draw(cards, random);
        if (!pick) break;
        offer.push_back(groups[*group].rows[*pick]);
        groups[*group].rows.erase(groups[*group].rows.begin() + static_cast<std::ptrdiff_t>(*pick));
        // An emptied group has to go, or a later slot could choose it and find no card to draw.
        if (groups[*group].rows.empty()) groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(*group));
    }

    // Rolled only if the card passed the wall-health test and is not in the offer yet. It replaces
    // a random slot, so an offer of three stays at three.
    if (wallRepair && LearnedCount(chooses, wallRepair->Id) < wallRepair->StudyNum && !Holds(offer, wallRepair) &&
        random.Value() <= Constants::RANDOM_CHOOSE_SHOW_RESTORE_WALL_RATIO) {
        // A short offer that came out empty takes the card instead of replacing one.
        if (offer.empty())
            offer.push_back(wallRepair);
        else
            offer[static_cast<std::size_t>(random.Range(0, static_cast<int>(offer.size())))] = wallRepair;
    }
    return offer;
}

// Keeps the cards whose prop stands on the board at least once.
ChooseList SkillController::GetUpChoose(const ChooseList& all) {
    ChooseList out;
    for (const Choose* row : all)
        if (PropNum(row->Type) > 0) out.push_back(row);
    return out;
}

// The other half of the split, together with the neutral cards. With prop 101 placed and 102 not,
// cards of Type 101 go up, and those of Type 102 and Type 0 go down.
ChooseList SkillController::GetDownChoose(const ChooseList& all) {
    ChooseList out;
    for (const Choose* row : all)
        if (row->Type == 0 || PropNum(row->Type) <= 0) out.push_back(row);
    return out;
}

ChooseList SkillController::GetChooseItemsA(int32_t num, bool isBoss) {
    ChooseList offer;
    const ChooseList candidates = Candidates(isBoss, nullptr);
    const ChooseList up = GetUpChoose(candidates);
    const ChooseList down = GetDownChoose(candidates);
    IRandomSource& random = BattleRoot::Current().Random();
    // Attempts may add nothing (a top-level-only attempt, a pick already offered); the offer
    // ends once no candidate is left outside it, and after a generous number of attempts.
    const int64_t maxAttempts = 1000 + 1000 * static_cast<int64_t>(std::max(num, 0));
    for (int64_t attempt = 0; static_cast<int32_t>(offer.size()) < num; ++attempt) {
        // Checks for a card outside the offer before each attempt; without it, an offer larger
        // than the candidate list would run through every attempt in vain.
        const bool anyLeft =
            std::any_of(candidates.begin(), candidates.end(), [&offer](const Choose* c) { return !Holds(offer, c); });
        if (!anyLeft) break;
        if (attempt >= maxAttempts) {
            engine::Log::Warning("card offer: no card after " + std::to_string(maxAttempts) +
                                 " attempts; the offer ends");
            break;
        }
        // The first card has its own chance of coming from a placed prop; all later ones share the
        // other ratio.
        const float ratio =
            offer.empty() ? Constants::FirstCardIsBuildedPropRatio : Constants::OtherCardIsBuildedPropRatio;
        bool isTop = false;
        const ChooseList* pool = &down;
        // The roll is made before the list is checked, so one number is used even when no placed
        // prop has a candidate. In that case the attempt falls back to the other pool.
        if (random.Value() <= ratio && !up.empty()) {
            pool = &up;
            isTop = random.Value() <= Constants::TopLevelCardByBuildedPropRatio;
        }
        RandomNotExist(offer, *pool, isTop);
    }
    return offer;
}

// Draws by counting the total down. With weights 10, 20, 30 and r = 45, the remainder is 50 after
// the first row, still above r, and 30 after the second, which is taken. So r from 50 to 59 gives
// the first row, 30 to 49 the second and 0 to 29 the third. An empty pool adds nothing.
ChooseList& SkillController::RandomNotExist(ChooseList& chooseItems, const ChooseList& all, bool isTop) {
    int64_t total = 0;
    for (const Choose* row : all) total += row->Weight;
    const int64_t r = BattleRoot::Current().Random().Range(0, battle::SaturatingInt(static_cast<double>(total)));
    int64_t remainder = total;
    bool passed = false;
    for (const Choose* row : all) {
        remainder -= row->Weight;
        // Once the drawn row is reached, passed stays set, so a row already offered hands the pick
        // to the next one in the list. If all rows up to the end are held, the attempt adds
        // nothing.
        if (!passed && remainder > r) continue;
        passed = true;
        if (Holds(chooseItems, row)) continue;
        // A row that fails the top-level test ends the attempt; the pick does not move on as it
        // does for a held row.
        if (!isTop || IsTopLevelChoose(*row)) chooseItems.push_back(row);
        break;
    }
    return chooseItems;
}

// True when no Type has more learned cards than this card's own. With two cards learned for 101
// and one for 102, only 101 is at the top; ties count as top, and before the first prop card every
// card passes.
bool SkillController::IsTopLevelChoose(const Choose& choose) const {
    const int32_t* own = ChooseLevel.TryGet(choose.Type);
    const int32_t t = own ? *own : 0;
    for (const auto& [type, level] : ChooseLevel)
        if (t < level) return false;
    return true;
}

void SkillController::SelectChoose(int32_t id, engine::Vector3 pos) {
    const ConfigManager* config = BattleRoot::Current().Config();
    const Choose* row = config ? config->GetChoose(id) : nullptr;
    if (!row) return;
    // The first learning creates the entry and later ones raise its count, so the dictionary keeps
    // the order in which cards were first learned.
    ChooseItem& item = chooses[id];
    item.id = id;
    item.choose = row;
    item.count += 1;
    if (row->Type >= 1) ChooseLevel[row->Type] += 1;
    // Raises the weight only where an entry exists, and up to the maximum: if the step were 10 and
    // the maximum 100, a weight of 95 would become 100. Variant B reads it when it draws a group.
    if (row->PropLvType >= 1) {
        if (int32_t* weight = ChoosePropIdWeightDic.TryGet(row->PropId))
            *weight =
                std::min(*weight + Constants::RANDOM_CHOOSE_PROP_WEIGHT_ADD, Constants::RANDOM_CHOOSE_PROP_WEIGHT_MAX);
    }
    // The card is recorded before its effects run, so an offer that an effect brings up already
    // counts it as learned.
    ParseChoose(item, pos);
    ShowEffect(*row);
}

// Display only; it changes no attribute or count. Without a board, config or effect prefab it does
// nothing.
void SkillController::ShowEffect(const Choose& choose) {
    BattleRoot& root = BattleRoot::Current();
    IBoardQueries* board = root.gameController;
    const ConfigManager* config = root.Config();
    if (!board || !config || choose.EffectPrefab.empty()) return;
    const std::string& prefab = choose.EffectPrefab.str();
    if (choose.Type > 0) {
        const QuickType::Prop* prop = config->GetProp(choose.Type);
        if (!prop || prop->Type <= 0) return;
        const std::vector<PropData*> shown = board->ShowPropEffect(choose.Type, prefab);
        // For barracks the effect also plays on the units in the field. The first prop shown
        // supplies the minion's config id by which they are found.
        if (prop->Type == static_cast<int32_t>(PropType::Barracks) && !shown.empty() && shown.front()->propLevel &&
            root.zombieController) {
            for (ZombieData* unit : root.zombieController->GetZombieByConfigId(shown.front()->propLevel->Minion.str()))
                if (unit) root.zombieController->ShowEffect(unit->id, prefab);
        }
    } else if (choose.Func == "RestoreWallHealth") {
        board->ShowWallEffect(prefab);
    }
}

// Learns in a fixed order: prop upgrades, relic talents, equipment, then skins. Each card goes
// through SelectChoose, so counts, weights and effects come out as if the player had picked it,
// and a card named by two sources is counted twice.
void SkillController::InitChoose() {
    BattleRoot& root = BattleRoot::Current();
    const ConfigManager* config = root.Config();
    IBattlePlayer& player = root.Player();
    // Walks a copy of the id list, because SelectChoose runs effects that reach the game data, and
    // a change to the list in mid-loop would invalidate its iterators.
    if (root.gameData)
        for (int32_t id : std::vector<int32_t>(root.gameData->propUpgradeChooseIds)) SelectChoose(id);
    if (config)
        for (int32_t talentId : player.relicsTalentUnlocked())
            if (const QuickType::RelicsTalent* talent = config->GetRelicsTalent(talentId))
                if (talent->ChooseId > 0) SelectChoose(talent->ChooseId);
    for (int32_t id : player.GetEquipPropertes().ChooseIds)
        if (id > 0) SelectChoose(id);
    if (config)
        for (int32_t propId : {101, 102, 103, 104})
            for (const QuickType::PropSkinLevel* row : player.GetFacilitySkinActiveProperties(propId)) {
                // Skins teach only CardType 1, the very cards the candidate filter keeps out.
                // Other skin cards are not learned here.
                if (!row || row->ChooseId <= 0) continue;
                const Choose* card = config->GetChoose(row->ChooseId);
                if (card && card->CardType == 1) SelectChoose(row->ChooseId);
            }
    // Sets how many offers variant B may force towards unplaced props.
    forceRandomUnputTimes = Constants::RANDOM_CHOOSE_FORCE_UNPUT_TIMES;
}

// Saves ids and counts alone; type levels, prop weights and attributes come back when Recovery
// learns the cards again. The order between different cards is reduced to first learning: 5, 7, 5
// is saved as 5 twice and 7 once, and replayed as 5, 5, 7.
GameSkillData SkillController::Record() const {
    GameSkillData data;
    for (const auto& [id, item] : chooses) data.chooses.insert_or_assign(id, item.count);
    return data;
}

// Learns on top of what is already there, so cards recorded before the call would have their
// counts raised further. A count of 0 learns nothing, and an id the sheet does not know is skipped
// by SelectChoose.
void SkillController::Recovery(const GameSkillData& data) {
    for (const auto& [id, count] : data.chooses)
        for (int32_t i = 0; i < count; ++i) SelectChoose(id);
}
