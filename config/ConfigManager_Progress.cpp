// Passes (reward totals and the side-by-side view), relics and relic talents, tasks, avatars,
// the dice board and trail mode.
#include <string>

#include "config/ConfigManager.h"
#include "config/LookupHelpers.h"
#include "engine/Log.h"

using namespace QuickType;
using config_detail::All;
using config_detail::AllWhere;
using config_detail::FirstWhere;
using config_detail::IntAt;

// Answers questions about the loaded configuration from rootData and from the passData index, as
// single rows, filtered lists or totals. Single-row getters hand a sheet and a condition to
// FirstWhere, and list getters go through All or AllWhere; while rootData is absent they pass a
// null sheet instead. The pass methods read passData, which leads from a pass id to its points,
// and merge those points into reward totals or line them up level by level. The avatar getters
// share one helper that falls back to the first row.
const Pass* ConfigManager::GetPass(int id) const {
    return FirstWhere(rootData ? &rootData->Pass : nullptr, [id](const Pass& r) { return r.Id == id; });
}

std::vector<const Pass*> ConfigManager::GetPasses() const { return All(rootData ? &rootData->Pass : nullptr); }

// Adds up what the points of one pass give, one entry per id in order of first appearance. Two
// points with Ids {5, 7}, Nums {10, 1} and Ids {5}, Nums {20} give 30 of id 5 and 1 of id 7.
std::vector<RewardData> ConfigManager::GetPassRewards(int passId) const {
    std::vector<RewardData> out;
    // Searching out before appending merges repeated ids, so the result never holds the same id
    // twice.
    auto add = [&out](int id, int num) {
        for (RewardData& r : out)
            if (r.id == id) {
                r.num += num;
                return;
            }
        out.emplace_back(id, num);
    };
    const auto* points = passData.TryGet(passId);
    if (!points) {
        engine::Log::Error("GetPassRewards: pass " + std::to_string(passId) + " has no points");
        return out;
    }
    for (const auto& [pointId, point] : *points) {
        for (std::size_t i = 0; i < point->Ids.size(); ++i) add(point->Ids[i], IntAt(point->Nums, i));
        // A skin counts as one piece of its MoneyId and merges with the same id from Ids. A SkinId
        // that finds no skin adds nothing.
        if (const Skin* skin = GetSkin(point->SkinId)) add(skin->MoneyId, 1);
    }
    return out;
}

// The first pass listed decides which levels appear and in what order. If pass 1 has points 10 and
// 11 and pass 2 has 10 and 12, the result is level 10 with both passes and level 11 with pass 1
// alone; point 12 is left out.
std::vector<Structure::LevelPass> ConfigManager::GetLevelPass(const std::vector<int>& passIds) const {
    std::vector<Structure::LevelPass> out;
    const auto* first = passIds.empty() ? nullptr : passData.TryGet(passIds.front());
    if (!first) {
        engine::Log::Error("GetLevelPass: the first pass listed has no points");
        return out;
    }
    // Positions are kept rather than pointers, because push_back can move the elements of out.
    engine::OrderedMap<int, std::size_t> byPoint;  // point id → position in out
    for (const auto& [pointId, firstPoint] : *first) {
        for (int passId : passIds) {
            const auto* points = passData.TryGet(passId);
            // A pass with no points at all is skipped without a log line, unlike a single absent
            // point below.
            if (!points) continue;
            const PassPoint* const* point = points->TryGet(pointId);
            if (!point) {
                // A pass without this level leaves its slot empty instead of failing the view.
                engine::Log::Error("GetLevelPass: pass " + std::to_string(passId) + " has no point " +
                                   std::to_string(pointId));
                continue;
            }
            if (const std::size_t* at = byPoint.TryGet(pointId)) {
                out[*at].passPoints.insert_or_assign(passId, *point);
            } else {
                Structure::LevelPass level;
                // The outer loop walks the first pass's own points, so that pass is the one that
                // creates the level and supplies this row.
                level.pass = GetPass(passId);
                level.passPoints.insert_or_assign(passId, *point);
                // The size is read before push_back, so it is the position the new level is about
                // to take.
                byPoint.insert_or_assign(pointId, out.size());
                out.push_back(std::move(level));
            }
        }
    }
    return out;
}

// ---- relics and relic talents ----------------------------------------------------------------

std::vector<const Relics*> ConfigManager::GetRelicsList() const { return All(rootData ? &rootData->Relics : nullptr); }

const Relics* ConfigManager::GetRelics(int id) const {
    return FirstWhere(rootData ? &rootData->Relics : nullptr, [id](const Relics& r) { return r.Id == id; });
}

const RelicsTemplate* ConfigManager::GetRelicsTemplate(int id) const {
    return FirstWhere(rootData ? &rootData->RelicsTemplate : nullptr, [id](const RelicsTemplate& r) { return r.Id == id; });
}

const RelicsTalent* ConfigManager::GetRelicsTalent(int id) const {
    return FirstWhere(rootData ? &rootData->RelicsTalent : nullptr, [id](const RelicsTalent& r) { return r.Id == id; });
}

std::vector<const RelicsTalent*> ConfigManager::GetRelicsTalentList() const {
    return All(rootData ? &rootData->RelicsTalent : nullptr);
}

std::vector<const RelicsTalent*> ConfigManager::GetRelicsTalentList(int type) const {
    return AllWhere(rootData ? &rootData->RelicsTalent : nullptr, [type](const RelicsTalent& r) { return r.Type == type; });
}

const RelicsTalent* ConfigManager::GetRelicsTalentByTypeColLv(int type, int col, int lv) const {
    return FirstWhere(rootData ? &rootData->RelicsTalent : nullptr,
                      [&](const RelicsTalent& r) { return r.Type == type && r.Col == col && r.Lv == lv; });
}

// Forwards to the lookup above, so both names give the same row.
const RelicsTalent* ConfigManager::GetRelicsTalentByTypeAndColAndLv(int type, int col, int lv) const {
    return GetRelicsTalentByTypeColLv(type, col, lv);
}

const RelicsTalentClass* ConfigManager::GetRelicsTalentClass(int id) const {
    return FirstWhere(rootData ? &rootData->RelicsTalentClass : nullptr,
                      [id](const RelicsTalentClass& r) { return r.Id == id; });
}

const RelicsTalentClass* ConfigManager::GetRelicsTalentClassByTypeAndCol(int type, int col) const {
    return FirstWhere(rootData ? &rootData->RelicsTalentClass : nullptr,
                      [&](const RelicsTalentClass& r) { return r.Type == type && r.Col == col; });
}

// ---- tasks, avatars, dice board, trail -------------------------------------------------------

std::vector<const Task*> ConfigManager::GetTaskList(int system) const {
    return AllWhere(rootData ? &rootData->Task : nullptr, [system](const Task& r) { return r.sys == system; });
}

std::vector<const Task*> ConfigManager::GetTaskList() const { return All(rootData ? &rootData->Task : nullptr); }

// A result of 0 can mean no task of this type or a best task whose Stage is 0.
int ConfigManager::GetTaskMaxStage(int type) const {
    const Task* best = GetTaskMaxStageByType(type);
    return best ? best->Stage : 0;
}

namespace {

// The first row with the id, else the sheet's first row; none with one error line when empty.
template <class T>
const T* ByIdOrFirst(const List<T>* sheet, int id, const char* lookup) {
    if (const T* row = FirstWhere(sheet, [id](const T& r) { return r.Id == id; })) return row;
    // An unknown id gets the first row, so moving rows in the sheet changes the default.
    if (sheet && !sheet->empty()) return &sheet->front();
    // A null sheet ends here too, so this line is also logged while rootData is absent.
    engine::Log::Error(std::string(lookup) + ": the sheet is empty");
    return nullptr;
}

}  // namespace

// Null means there is no rootData; a loaded document can still give a sheet without rows, so
// callers have both cases to handle.
const List<AvatarHead>* ConfigManager::GetAvatarHeadData() const { return rootData ? &rootData->AvatarHead : nullptr; }

// The returned row may carry a different Id from the one asked for, so compare Id to learn whether
// the id exists.
const AvatarHead* ConfigManager::GetAvatarHeadById(int id) const {
    return ByIdOrFirst(rootData ? &rootData->AvatarHead : nullptr, id, "GetAvatarHeadById");
}

const List<AvatarFrame>* ConfigManager::GetAvatarFrameData() const { return rootData ? &rootData->AvatarFrame : nullptr; }

const AvatarFrame* ConfigManager::GetAvatarFrameById(int id) const {
    return ByIdOrFirst(rootData ? &rootData->AvatarFrame : nullptr, id, "GetAvatarFrameById");
}

const List<DiceBoard>* ConfigManager::GetDiceBoardData() const { return rootData ? &rootData->DiceBoard : nullptr; }

const TrailChallenge* ConfigManager::GetTrailChallenge(int theme, int diff) const {
    return FirstWhere(rootData ? &rootData->TrailChallenge : nullptr,
                      [&](const TrailChallenge& r) { return r.Theme == theme && r.Diff == diff; });
}

// Counts rows, not distinct Diff values: two rows with the same Theme and Diff count as 2.
int ConfigManager::GetTrailChallengeThemeDiffCount(int theme) const {
    return static_cast<int>(
        AllWhere(rootData ? &rootData->TrailChallenge : nullptr, [theme](const TrailChallenge& r) { return r.Theme == theme; })
            .size());
}

const TrailBuyPlay* ConfigManager::GetTrailBuyPlay(int index) const {
    return config_detail::ClampedRow(rootData ? &rootData->TrailBuyPlay : nullptr, index, "GetTrailBuyPlay");
}
