// Stage and challenge progress, stage-pass rewards, sweep options, the points ladder, the
// settings switches, finished tutorials and the viewed marks of avatar heads and frames.
#include <algorithm>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "player/UserData.h"

namespace {

// Packs the stage number and the battle type into one integer, so that a single list can hold the
// played stages of every mode. Stage 5 gives 10005 for Challenge, 20005 for Trail and plain 5 for
// the rest. The ranges stay apart as long as stage numbers are below 10000. AddPlayedStage and
// CheckStagePlayed must both build their keys here, and changing an offset would orphan the keys
// already saved.
int32_t PlayedStageKey(int32_t lv, EBattleType battleType) {
    switch (battleType) {
        case EBattleType::Challenge: return lv + 10000;
        case EBattleType::Trail: return lv + 20000;
        default: return lv;
    }
}

}  // namespace

// An empty optional means the number of stages is unknown, and callers then leave the level
// unclamped.
std::optional<int32_t> UserData::StageCount() const {
    const ConfigManager* config = Config();
    const auto* sheet = config ? config->GetStagePropertys() : nullptr;
    // A stage list without stages says nothing of how far the player got: fitting the progress
    // to it would put every player back to stage 0.
    if (!sheet || sheet->empty()) return std::nullopt;
    return static_cast<int32_t>(sheet->size());
}

// Moves on one stage and restarts its waves. Past the end the level stays on the last stage and
// hiddenLevel becomes 1: with 50 stages, level 50 goes to 51, is cut back to 50 and gets the mark.
void UserData::AddLevel() {
    auto stage = Get<ServerStageData>();
    if (!stage) return;
    stage->level += 1;
    if (auto count = StageCount(); count && stage->level > *count) {
        stage->level = *count;
        stage->hiddenLevel = 1;
    }
    stage->wave = 0;
    SaveRecord<ServerStageData>();
}

// Unlike AddLevel this also clears hiddenLevel when the target lies within the list. With 50
// stages, 51 is stored as level 50 with hiddenLevel 1, while 50 is stored as level 50 with
// hiddenLevel 0.
void UserData::ChangeLevel(int32_t lv) {
    auto stage = Get<ServerStageData>();
    if (!stage) return;
    const auto count = StageCount();
    stage->level = count ? std::min(lv, *count) : lv;
    stage->hiddenLevel = count && lv > *count ? 1 : 0;
    stage->wave = 0;
    // Emitted once level, hiddenLevel and wave are all set, so listeners read a consistent state.
    if (auto* events = Events()) events->EmitStageChange();
    SaveRecord<ServerStageData>();
}

// The wave can only rise through this setter. Going back to 0 is left to AddLevel and ChangeLevel.
void UserData::SetWave(int32_t w) {
    if (wave() < w) wave(w);
}

void UserData::AddPlayedStage(int32_t lv, EBattleType battleType) {
    auto stage = Get<ServerStageData>();
    if (!stage) return;
    const int32_t key = PlayedStageKey(lv, battleType);
    if (std::find(stage->playedStage.begin(), stage->playedStage.end(), key) == stage->playedStage.end())
        stage->playedStage.push_back(key);
    SaveRecord<ServerStageData>();
}

bool UserData::CheckStagePlayed(int32_t lv, EBattleType battleType) const {
    const auto& played = playedStage();
    return std::find(played.begin(), played.end(), PlayedStageKey(lv, battleType)) != played.end();
}

int32_t UserData::GetLevelAttemptCount(int32_t lv) const {
    const auto* count = LevelAttemptCount().TryGet(lv);
    return count ? *count : 0;
}

// Counts attempts at the current stage alone; replaying an earlier stage leaves the counts as they
// are.
void UserData::AddLevelAttemptCount(int32_t lv) {
    auto stage = Get<ServerStageData>();
    if (!stage || lv != stage->level) return;
    stage->LevelAttemptCount[lv] += 1;
    SaveRecord<ServerStageData>();
}

void UserData::AddChallengeLevel() {
    auto stage = Get<ServerStageData>();
    if (!stage) return;
    stage->challengeLevel += 1;
    stage->challengeWave = 0;
    SaveRecord<ServerStageData>();
}

// Takes the wave being entered and stores the one before it, and only when that is progress. With
// 3 stored, w = 5 stores 4, while w = 4 changes nothing.
void UserData::SetChallengeWave(int32_t w) {
    if (challengeWave() < w - 1) challengeWave(w - 1);
}

// Tells whether the next unclaimed pass reward has been earned. Any missing piece, be it the
// config, the id or its row, reads as not earned.
bool UserData::CheckPassReward() const {
    const ConfigManager* config = Config();
    if (!config) return false;
    const int32_t id = passRewardId();
    if (!config->CheckPassReward(id)) return false;
    const auto* reward = config->GetPassRewardData(id);
    if (!reward) return false;
    const int32_t lv = level();
    // A reward is due once its stage lies behind the player, or within the current stage once its
    // wave is passed. The hiddenLevel term covers the last stage, which level cannot exceed: for a
    // reward on stage 50 with level 50, 50 < 50 + 1 holds as soon as hiddenLevel is 1.
    return reward->stage < lv + hiddenLevel() || (reward->stage == lv && reward->wave < wave());
}

void UserData::AddPassRewardId() {
    auto stage = Get<ServerStageData>();
    if (!stage) return;
    stage->passRewardId += 1;
    if (auto* events = Events()) events->EmitPassRewardChanged();
    SaveRecord<ServerStageData>();
}

// The month card opens the first three sweep options, otherwise just the first. The count is cut
// to the size of the table so that the end iterator stays inside it.
std::vector<int32_t> UserData::GetUserSweepConfig() const {
    const auto& all = Constants::SweepConfig;
    const size_t count = std::min<size_t>(CheckCardOpen(PrivilegeCardType::Month) ? 3 : 1, all.size());
    return std::vector<int32_t>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
}

// Finds the next points goal on the ladder for the first pass id. With points 100, 200, 300 and
// 150 shells held the answer is 200; with 300 or more it is the last entry, 300. Returns 0 when
// either list is empty.
int32_t UserData::GetTarget(const std::vector<Structure::LevelPass>& lps, const std::vector<int32_t>& passIds) const {
    if (lps.empty() || passIds.empty()) return 0;
    auto point = [&](const Structure::LevelPass& entry) -> int32_t {
        const auto* row = entry.passPoints.TryGet(passIds[0]);
        return row && *row ? (*row)->Point : 0;
    };
    const int32_t held = GetMoneyNum(static_cast<int32_t>(MoneyType::Shell));
    const int32_t last = point(lps.back());
    if (last <= held) return last;
    std::optional<int32_t> best;
    // Takes the smallest value above the held amount by comparison, so the entries before the last
    // need not be sorted. The last one must be the top of the ladder, because the early return
    // above rests on it.
    for (const auto& entry : lps) {
        const int32_t p = point(entry);
        if (p > held && (!best || p < *best)) best = p;
    }
    return best.value_or(last);
}

void UserData::SetMusicOpen(bool open) {
    auto setting = Get<ServerSettingData>();
    if (!setting) return;
    setting->musicOpen = open;
    if (auto* audio = AudioManager::Instance()) audio->CloseBgm(open);
    SaveRecord<ServerSettingData>();
}

void UserData::SetSoundOpen(bool open) { soundOpen(open); }
void UserData::SetVibrateOpen(bool open) { vibrateOpen(open); }
void UserData::SetFacilityUpgradeUseUniShardOpen(bool open) { FacilityUpgradeUseUniShard(open); }

int32_t UserData::GetSort() const { return equipSort(); }

int32_t UserData::SetSort(int32_t sort) {
    equipSort(sort);
    return equipSort();
}

void UserData::FinishTutorial(int32_t id) {
    auto record = Get<ServerTutorialData>();
    if (!record) return;
    if (std::find(record->tutorial.begin(), record->tutorial.end(), id) == record->tutorial.end())
        record->tutorial.push_back(id);
    SaveRecord<ServerTutorialData>();
}

bool UserData::CheckTutorial(int32_t id) const {
    const auto& done = tutorial();
    return std::find(done.begin(), done.end(), id) != done.end();
}

// The mark is stored before the event goes out, so a listener that asks GetHeadRedViewed already
// gets true.
void UserData::SetHeadRedViewed(int32_t id) {
    auto account = Get<ServerAccountData>();
    if (!account) return;
    account->headRedViewedDic[id] = true;
    SaveRecord<ServerAccountData>();
    if (auto* events = Events()) events->EmitOnAvatarUnlockViewed();
}

void UserData::SetFrameRedViewed(int32_t id) {
    auto account = Get<ServerAccountData>();
    if (!account) return;
    account->frameRedViewedDic[id] = true;
    SaveRecord<ServerAccountData>();
    if (auto* events = Events()) events->EmitOnAvatarUnlockViewed();
}

bool UserData::GetHeadRedViewed(int32_t id) const {
    auto account = Get<ServerAccountData>();
    const bool* viewed = account ? account->headRedViewedDic.TryGet(id) : nullptr;
    return viewed && *viewed;
}

bool UserData::GetFrameRedViewed(int32_t id) const {
    auto account = Get<ServerAccountData>();
    const bool* viewed = account ? account->frameRedViewedDic.TryGet(id) : nullptr;
    return viewed && *viewed;
}

// ---- equipment pieces and privilege cards ----

UserData::EquipIdIndex& UserData::EquipIds() const {
    // Keeps the set of free piece ids between calls. It is reused while the equipment map has the
    // same address and the same size, and rebuilt otherwise. Code that changes the map and the
    // index together must therefore also update index.count.
    auto record = Get<ServerEquipData>();
    EquipIdIndex& index = equipIds_;
    if (!record) {
        index = {};
        return index;
    }
    const auto& owned = record->equipDatas;
    if (index.record == &owned && index.count == owned.size()) return index;
    index.record = &owned;
    index.count = owned.size();
    // Among the ids 1 to size + 1 at least one is always free, since size pieces cannot hold them
    // all. With pieces 1, 2 and 4 the limit is 4 and the free set is {3}.
    index.limit = static_cast<int32_t>(owned.size()) + 1;
    index.free.clear();
    for (int32_t k = 1; k <= index.limit; ++k)
        if (!owned.contains(k)) index.free.insert(k);
    return index;
}

int32_t UserData::GetNextAvailableId() const {
    const EquipIdIndex& index = EquipIds();
    return index.free.empty() ? 1 : *index.free.begin();
}

// Gives the piece the smallest free id, overwriting whatever id it came with. The index is updated
// in place, which spares a full rescan for each new piece.
void UserData::AddNewEquip(EquipData newEquip) {
    auto record = Get<ServerEquipData>();
    if (!record) return;
    EquipIdIndex& index = EquipIds();
    // The set cannot be empty here: EquipIds leaves it empty only without a record, and that case
    // has already returned.
    newEquip.id = *index.free.begin();
    EquipData& stored = record->equipDatas[newEquip.id] = newEquip;
    index.free.erase(index.free.begin());
    index.count = record->equipDatas.size();
    // Keep one free id in range: the next one above the limit that no piece holds.
    while (index.free.empty())
        if (!record->equipDatas.contains(++index.limit)) index.free.insert(index.limit);
    if (auto* events = Events()) events->EmitEquipDataChange(&stored);
    SaveRecord<ServerEquipData>();
}

// A card that was never opened is closed whatever the config says. A negative Limit means the card
// does not expire, so its endTime is ignored. Otherwise the card is open strictly before endTime.
bool UserData::CheckCardOpen(PrivilegeCardType type) const {
    const auto* card = cards().TryGet(type);
    if (!card) return false;
    const ConfigManager* config = Config();
    const auto* row = config ? config->GetVipCard(static_cast<int>(type)) : nullptr;
    if (row && row->Limit < 0) return true;
    return services_.clock.NowSeconds() < card->endTime;
}
