// Progress earned by playing: task counters and their staged rewards, activity-gift purchase
// counts, the trail mode's difficulties and rewards, and the kill counts.
//
// Design note: DoneTaskType runs on every kill. It walks only the rows of the reported type
// (an index of the configuration) and touches one entry per task system, so a report costs
// the few rows of its type, not a scan of the task sheet per row.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/Log.h"
#include "player/UserData.h"

using QuickType::Task;

namespace {

// The sum is taken in 64 bits, where two 32-bit values cannot overflow, and only then clamped
// back. Adding 1 to 2147483647 therefore stays at 2147483647 instead of wrapping to a negative
// count.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The row of a type's highest stage within one system (the earliest of equal ones), or none.
const Task* LastStageRow(const ConfigManager& config, int32_t type, int32_t sys) {
    // The strict comparison keeps the earlier of two rows with the same stage. The result stays
    // null when the type has no row in this system, so callers have to test it.
    const Task* best = nullptr;
    for (const Task* row : config.GetTaskRowsOfType(type))
        if (row->sys == sys && (!best || row->Stage > best->Stage)) best = row;
    return best;
}

}  // namespace

// ---- tasks ----

void UserData::DoneTaskType(TaskType type, int32_t count) {
    const ConfigManager* config = Config();
    if (!config) return;
    const auto typeId = static_cast<int32_t>(type);
    const std::vector<const Task*>& rows = config->GetTaskRowsOfType(typeId);
    if (rows.empty()) return;
    auto tasks = Get<ServerTaskData>();
    if (!tasks) return;
    // Each system's entry takes the report once, whatever order the type's stages are listed in.
    std::vector<int32_t> counted;
    // Stays false when no row matches the stage its system has reached, for instance after the
    // last stage was claimed. The report then ends without a save or an event.
    bool changed = false;
    for (const Task* row : rows) {
        // Without this check a system without an entry would count twice: its first row creates
        // the entry at stage 1, and a later stage 1 row would then add the same report again.
        if (std::find(counted.begin(), counted.end(), row->sys) != counted.end()) continue;
        auto& system = tasks->TaskData[row->sys];
        if (TaskStruct* entry = system.TryGet(typeId)) {
            // A row of another stage is passed over without marking the system as counted, so a
            // later row can still match. With the entry at stage 2 and rows for stages 1, 2 and 3,
            // row 1 is passed over, row 2 takes the count, and row 3 is stopped by the check
            // above.
            if (entry->Stage != row->Stage) continue;
            entry->Count = SaturatingAdd(entry->Count, count);
        } else {
            // The first report of a type opens its entry at stage 1 whatever stage this row has,
            // because rows may be listed in any order. The report itself becomes the starting
            // count.
            TaskStruct fresh;
            fresh.Stage = 1;
            fresh.Count = count;
            fresh.System = row->sys;
            fresh.Type = row->Type;
            system.insert_or_assign(typeId, fresh);
        }
        counted.push_back(row->sys);
        changed = true;
    }
    if (!changed) return;
    SaveRecord<ServerTaskData>();
    if (auto* events = Events()) events->EmitOnTaskDataChanged();
}

// Returns the saved entry only while it stands at exactly this row's stage. Null therefore covers
// several cases: an unknown id, no record, no entry yet, or a type that is at an earlier or later
// stage. The pointer leads into the task record, not to a copy.
TaskStruct* UserData::GetTaskData(int32_t id) const {
    const ConfigManager* config = Config();
    const Task* row = config ? config->GetTask(id) : nullptr;
    auto tasks = Get<ServerTaskData>();
    if (!row || !tasks) return nullptr;
    auto* system = tasks->TaskData.TryGet(row->sys);
    TaskStruct* entry = system ? system->TryGet(row->Type) : nullptr;
    return entry && entry->Stage == row->Stage ? entry : nullptr;
}

// Unlike GetTaskData, this reports the stage of the row's type even when it differs from the row's
// own. A type without an entry counts as stage 1, the stage at which DoneTaskType opens one.
int32_t UserData::GetTaskStage(int32_t id) const {
    const ConfigManager* config = Config();
    const Task* row = config ? config->GetTask(id) : nullptr;
    auto tasks = Get<ServerTaskData>();
    if (!row || !tasks) return 1;
    auto* system = tasks->TaskData.TryGet(row->sys);
    const TaskStruct* entry = system ? system->TryGet(row->Type) : nullptr;
    return entry ? entry->Stage : 1;
}

// Reduces a system's rows to one per type. With stages 1 to 3 and an entry at stage 2, row 1 is
// dropped, row 2 is shown as the current one and row 3 finds the type already taken. With no
// entry, the first listed row stands for the type.
std::vector<const Task*> UserData::GetTaskList(int32_t sys) const {
    std::vector<const Task*> out;
    const ConfigManager* config = Config();
    if (!config) return out;
    engine::Dictionary<int32_t, const Task*> shown;
    for (const Task* row : config->GetTaskList(sys)) {
        if (GetTaskData(row->Id)) {
            // The row in progress replaces whatever an earlier row of the type put here, so the
            // listing order cannot hide it.
            shown.insert_or_assign(row->Type, row);
            continue;
        }
        const int32_t stage = GetTaskStage(row->Id);
        // The last stage of the type within this system: a finished type shows its own last row.
        const Task* last = LastStageRow(*config, row->Type, sys);
        const int32_t max = last ? last->Stage : 0;
        // Past stages are dropped only while the type is unfinished. At stage 4 of 3 the second
        // condition fails, so the rows go on and the last one, stage 3, replaces them below.
        if (row->Stage < stage && stage <= max) continue;
        if (!shown.contains(row->Type)) shown.insert_or_assign(row->Type, row);
        if (max < stage && last) shown.insert_or_assign(row->Type, last);
    }
    out.reserve(shown.size());
    for (const auto& [type, row] : shown) (void)type, out.push_back(row);
    return out;
}

// Claiming moves the type's entry on by one stage and leaves its count as it is, so progress
// carries over. No goods are added here. Claiming stage 3 of 3 leaves the entry at 4, which
// GetTaskList reads as finished.
void UserData::GetTaskReward(int32_t id) {
    const ConfigManager* config = Config();
    const Task* row = config ? config->GetTask(id) : nullptr;
    auto tasks = Get<ServerTaskData>();
    if (!row || !tasks) {
        engine::Log::Error("GetTaskReward: no task " + std::to_string(id));
        return;
    }
    auto& system = tasks->TaskData[row->sys];
    if (TaskStruct* entry = system.TryGet(row->Type)) {
        // A repeated claim of a stage already claimed would skip the next stage unearned.
        if (entry->Stage != row->Stage) return;
        entry->Stage += 1;
    } else {
        TaskStruct fresh;
        fresh.System = row->sys;
        fresh.Type = row->Type;
        system.insert_or_assign(row->Type, fresh);
    }
    SaveRecord<ServerTaskData>();
    // The event follows the save, so listeners run after the new stage has been handed over for
    // saving.
    if (auto* events = Events()) events->EmitOnTaskDataChanged();
}

// ---- activity gifts ----

void UserData::BuyActivityGift(int32_t id) {
    const ConfigManager* config = Config();
    const QuickType::ActivityGift* row = config ? config->GetActivityGift(id) : nullptr;
    auto gifts = Get<ServerActivityGiftData>();
    if (!row || !gifts) {
        engine::Log::Error("BuyActivityGift: no activity gift " + std::to_string(id));
        return;
    }
    // Counts are kept per system and then per gift id. The reference points into the record, so
    // the next line updates it in place.
    int32_t& bought = gifts->ActivityGiftData[row->System][id];
    bought = SaturatingAdd(bought, 1);
    std::vector<RewardData> rewards;
    // An id without a matching count is paid as 0 rather than read past the end: three ids with
    // two counts give the third a num of 0. The same list feeds the reward screen.
    for (std::size_t i = 0; i < row->Ids.size(); ++i) {
        const RewardData reward(row->Ids[i], i < row->Nums.size() ? row->Nums[i] : 0);
        rewards.push_back(reward);
        AddMoney(reward.id, reward.num, ItemTransactionPlacement::activityGift);
    }
    OpenScreen("UICommonReward", {Utils::GetLanguage("UICommonReward1"), rewards});
    SaveRecord<ServerActivityGiftData>();
    if (auto* events = Events()) events->EmitOnActivityGiftDataChanged();
}

int32_t UserData::GetActivityGiftBuyCount(int32_t id) const {
    const ConfigManager* config = Config();
    const QuickType::ActivityGift* row = config ? config->GetActivityGift(id) : nullptr;
    auto gifts = Get<ServerActivityGiftData>();
    if (!row || !gifts) return 0;
    // TryGet is used instead of the index operator, so asking for a count adds no entry to the
    // record.
    const auto* system = gifts->ActivityGiftData.TryGet(row->System);
    const int32_t* count = system ? system->TryGet(id) : nullptr;
    return count ? *count : 0;
}

// ---- trail mode ----

int32_t UserData::GetTrailDiff() const {
    // A theme without a stored difficulty starts at 1, and so does a player without a trail
    // record.
    auto trail = Get<ServerTrailData>();
    if (!trail) return 1;
    const int32_t* diff = trail->themeDic.TryGet(trail->theme);
    return diff ? *diff : 1;
}

int32_t UserData::GetTrailDiffWinState(int32_t diff) const {
    auto trail = Get<ServerTrailData>();
    const int32_t* state = trail ? trail->diffWinDic.TryGet(diff) : nullptr;
    return state ? *state : static_cast<int32_t>(ERewardState::Lock);
}

// Hands out the record's own map, not a copy, so changes made through it bypass SaveRecord.
// Without a record a scratch map stands in, because a reference has to refer to something.
SaveMap<int32_t, int32_t>& UserData::GetTrailDiffAllWinState() const {
    auto trail = Get<ServerTrailData>();
    return trail ? trail->diffWinDic : Scratch<SaveMap<int32_t, int32_t>>();
}

void UserData::TrailDiffWin(int32_t diff) {
    auto trail = Get<ServerTrailData>();
    if (!trail) return;
    trail->diffWinDic.insert_or_assign(diff, static_cast<int32_t>(ERewardState::CanGet));
    const ConfigManager* config = Config();
    // The theme moves on only if the configuration has a row for the next difficulty. Winning 3
    // stores 4 when a row for 4 exists; otherwise the stored difficulty is left alone.
    if (config && config->GetTrailChallenge(trail->theme, diff + 1))
        trail->themeDic.insert_or_assign(trail->theme, diff + 1);
    SaveRecord<ServerTrailData>();
}

// Only the step from CanGet to Got succeeds. A missing, locked or already claimed difficulty
// returns false, so true comes once per win.
bool UserData::TrailDiffWinReceive(int32_t diff) {
    auto trail = Get<ServerTrailData>();
    int32_t* state = trail ? trail->diffWinDic.TryGet(diff) : nullptr;
    if (!state || *state != static_cast<int32_t>(ERewardState::CanGet)) return false;
    *state = static_cast<int32_t>(ERewardState::Got);
    SaveRecord<ServerTrailData>();
    return true;
}

// Returns a copy, so changing it does not touch the record; GetTrailAllDiffRewardState gives the
// live map.
SaveMap<int32_t, bool> UserData::GetTrailDiffRewardState(int32_t diff) const {
    auto trail = Get<ServerTrailData>();
    const auto* rewards = trail ? trail->diffRewardDic.TryGet(diff) : nullptr;
    return rewards ? *rewards : SaveMap<int32_t, bool>{};
}

SaveMap<int32_t, SaveMap<int32_t, bool>>& UserData::GetTrailAllDiffRewardState() const {
    auto trail = Get<ServerTrailData>();
    return trail ? trail->diffRewardDic : Scratch<SaveMap<int32_t, SaveMap<int32_t, bool>>>();
}

void UserData::TrailDiffRewardArrive(int32_t diff, int32_t id) {
    auto trail = Get<ServerTrailData>();
    if (!trail) return;
    auto& rewards = trail->diffRewardDic[diff];
    // False means arrived but not yet taken. An id already present is left alone, since arriving
    // again would otherwise make a taken reward claimable once more.
    if (!rewards.contains(id)) rewards.insert_or_assign(id, false);
    SaveRecord<ServerTrailData>();
}

// Succeeds once per arrived reward: an id that never arrived and one already taken both return
// false.
bool UserData::TrailDiffRewardReceive(int32_t diff, int32_t id) {
    auto trail = Get<ServerTrailData>();
    auto* rewards = trail ? trail->diffRewardDic.TryGet(diff) : nullptr;
    bool* taken = rewards ? rewards->TryGet(id) : nullptr;
    if (!taken || *taken) return false;
    *taken = true;
    SaveRecord<ServerTrailData>();
    return true;
}

bool UserData::TrailDiffRewardReceive(int32_t diff, const std::vector<int32_t>& ids) {
    bool any = false;
    // The call stands left of the `||` so that it runs for every id; the other way round, the
    // first success would short-circuit the rest. For ids 5 and 5 the second claim fails, but the
    // result stays true.
    for (int32_t id : ids) any = TrailDiffRewardReceive(diff, id) || any;
    return any;
}

void UserData::AddTrailChooseId(int32_t id) {
    auto trail = Get<ServerTrailData>();
    if (!trail) return;
    // Choices are appended in order and repeats are kept.
    trail->chooseIdList.push_back(id);
    SaveRecord<ServerTrailData>();
}

IntList& UserData::GetTrailChooseIds() const {
    auto trail = Get<ServerTrailData>();
    return trail ? trail->chooseIdList : Scratch<IntList>();
}

// ---- kill counts ----

void UserData::AddBossKillCount(const std::string& bossId) {
    engine::Log::Info("AddBossKillCount   [" + bossId + "]");
    auto stage = Get<ServerStageData>();
    if (!stage) return;
    int32_t& count = stage->bossKillDic[bossId];
    count = SaturatingAdd(count, 1);
    SaveRecord<ServerStageData>();
}

// A boss that was never killed reads as 0 and gets no entry from being asked about.
int32_t UserData::GetBossKillCount(const std::string& bossId) const {
    auto stage = Get<ServerStageData>();
    const int32_t* count = stage ? stage->bossKillDic.TryGet(bossId) : nullptr;
    return count ? *count : 0;
}
