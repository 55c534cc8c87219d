// Design: a load is one request to the text loader; every failure is counted, logged and
// answered by scheduling the next request on a later frame after a doubling delay, so there is
// no busy loop and no recursion even when the loader answers at once. A document is read and
// indexed into temporaries first; only a document that reads and indexes whole replaces the
// state, so a fault never leaves a partial root behind.
#include "config/ConfigManager.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/ConfigValidator.h"
#include "engine/Assets.h"
#include "engine/FrameHooks.h"
#include "engine/Log.h"
#include "engine/Time.h"

using namespace QuickType;

namespace {

// Takes the configuration from a text request to indexed rows. LoadConfig or Retry leads to
// StartRequest, whose answer arrives in OnLoaded or OnLoadFailed; a failure there ends in GaveUp
// or goes through ScheduleRetry back to StartRequest. LoadConfigText skips the request and joins
// the asset path in Load, which is where rootData and the indexes are replaced. These paths share
// state_ and request_, which decide whether a late answer or timer still counts. The index
// pointers refer to rows inside rootData, so document and indexes have to change together.
ConfigManager* g_instance = nullptr;

// Waits on the engine's frame clock: checks once per frame, runs the work once when due.
void ScheduleOnFrames(double seconds, std::function<void()> work) {
    // An absolute time on the unscaled clock, so slowing or pausing game time does not stretch the
    // wait: at 10.0 with a delay of 0.5, the work runs on the first frame at or after 10.5.
    const double due = engine::Time::unscaledTime() + seconds;
    // The hook must know its own id to remove itself, but the id exists only once Add has
    // returned; the shared box is captured first and filled afterwards.
    auto id = std::make_shared<int>(0);
    *id = engine::FrameHooks::Add(engine::FramePhase::BeginFrame, [id, due, work = std::move(work)] {
        if (engine::Time::unscaledTime() < due) return;
        // Unhooked before the work runs, so a later frame cannot run it a second time.
        engine::FrameHooks::Remove(*id);
        work();
    });
}

// The game's asset layer: a failed load is released so that the next request reads again; the
// handle of a loaded document is kept for the rest of the run.
void LoadTextAsset(const std::string& key, std::function<void(const std::string&)> onLoaded,
                   std::function<void(std::string)> onFailed) {
    engine::Assets::LoadText(key).OnCompleted([onLoaded, onFailed](const engine::AssetHandle<engine::TextAsset>& done) {
        if (done.Status() == engine::AsyncOperationStatus::Succeeded) {
            onLoaded(done.Result()->text);
            return;
        }
        // The reason is copied out before the handle it came from is released.
        std::string reason = done.Error();
        engine::AssetHandle<engine::TextAsset> failed = done;
        failed.Release();
        onFailed(reason);
    });
}

}  // namespace

// The tests run from the broadest switch to the narrowest, so their order matters: without
// sweepAndMonthCard the other items are not looked at. With both switches on, V4 = 9 gives
// "NewSweepStagePassReward2", as does V4 = 8 with V5 = 11, while V4 = 8 with V5 = 9 falls through
// to "NewSweepStagePassReward".
const char* StagePassSheetName(const StagePassItems& items) {
    if (!items.sweepAndMonthCard) return "NewStagePassReward";
    if (!items.desertMapOpen) return "New2SweepStagePassReward";
    if (items.difficultyV4 == 9 || items.difficultyV4 == 10 || items.difficultyV5 == 11)
        return "NewSweepStagePassReward2";
    return "NewSweepStagePassReward";
}

// Staging area that BuildIndexes fills and Load moves into the members on success. The row
// pointers are borrowed from the document being indexed and are valid only as long as that
// document lives.
struct ConfigManager::Indexes {
    engine::OrderedMap<int, const Food*> foodDict;
    engine::OrderedMap<int, std::vector<const FoodLevel*>> foodLevels;
    engine::OrderedMap<int, const Prop*> propDict;
    engine::OrderedMap<int, std::vector<const PropLevel*>> propLevels;
    engine::OrderedMap<int, std::vector<const Skill*>> skillLevels;
    engine::OrderedMap<int, std::vector<const Trap*>> trapLevels;
    engine::OrderedMap<int, std::vector<const PropUpgrades*>> propUpgreads;
    engine::OrderedMap<int, PassRewardData> stagePassRewards;
    engine::OrderedMap<int, engine::OrderedMap<int, const PassPoint*>> passData;
    std::string stagePassSheet;
};

ConfigManager::ConfigManager(ConfigServices services)
    : services_(std::move(services)), alive_(std::make_shared<ConfigManager*>(this)) {
    // Unset services are filled in here, so StartRequest and ScheduleRetry can call them without a
    // check.
    if (!services_.loadText) services_.loadText = LoadTextAsset;
    if (!services_.schedule) services_.schedule = ScheduleOnFrames;
    g_instance = this;
}

ConfigManager::~ConfigManager() {
    *alive_ = nullptr;
    // An older manager destroyed after a newer one was made must not clear the newer one's
    // registration.
    if (g_instance == this) g_instance = nullptr;
}

ConfigManager* ConfigManager::Instance() { return g_instance; }

void ConfigManager::LoadConfig(std::function<void()> callback) {
    // Stored before the state is examined, so a load already under way runs this callback and not
    // the earlier one.
    OnConfigLoaded = std::move(callback);
    switch (state_) {
        case ConfigLoadState::Indexed:
            if (OnConfigLoaded) OnConfigLoaded();
            return;
        case ConfigLoadState::Loading:
        case ConfigLoadState::WaitingToRetry:
            return;
        case ConfigLoadState::NotLoaded:
        // The failure counts are kept here, unlike in Retry: after giving up, one more failure of
        // the same kind gives up again at once.
        case ConfigLoadState::GaveUp:
            StartRequest();
            return;
    }
}

void ConfigManager::Retry() {
    // An indexed document is kept; in any other state the counts start afresh and a new request
    // supersedes one in flight or waiting.
    if (state_ == ConfigLoadState::Indexed) return;
    loadFailures_ = 0;
    unreadableTries_ = 0;
    StartRequest();
}

void ConfigManager::StartRequest() {
    // State and request number are set before the loader is called, because it may answer at once
    // and the answer is checked against both.
    state_ = ConfigLoadState::Loading;
    const int request = ++request_;
    std::weak_ptr<ConfigManager*> alive = alive_;
    // Answers to an older request (Retry while one was in flight) are dropped.
    auto current = [alive, request]() -> ConfigManager* {
        auto self = alive.lock();
        // The Loading test also drops a second answer to the same request, since the first one has
        // already moved the state on.
        if (!self || !*self || (*self)->request_ != request || (*self)->state_ != ConfigLoadState::Loading)
            return nullptr;
        return *self;
    };
    services_.loadText(
        "config",
        [current](const std::string& text) {
            if (ConfigManager* self = current()) self->OnLoaded(text);
        },
        [current](std::string reason) {
            if (ConfigManager* self = current()) self->OnLoadFailed(reason);
        });
}

void ConfigManager::OnLoadFailed(const std::string& reason) {
    ++loadFailures_;
    lastError_ = ConfigError{"", -1, "", reason.empty() ? "the asset did not load" : reason};
    engine::Log::Error("config failed to load.");
    engine::Log::Warning("config: " + lastError_->message + " (failure " + std::to_string(loadFailures_) + ")");
    const int max = services_.retry.maxLoadFailures;
    // With a maximum of 0 this never holds and loading is retried without end.
    if (max > 0 && loadFailures_ >= max) {
        state_ = ConfigLoadState::GaveUp;
        engine::Log::Error("config: giving up after " + std::to_string(loadFailures_) + " failed loads");
        return;
    }
    ScheduleRetry(loadFailures_);
}

void ConfigManager::OnLoaded(const std::string& text) {
    if (Load(text, true)) return;
    ++unreadableTries_;
    engine::Log::Error("config failed to load.");
    // The failure is counted before the test, so a maximum of 3 means the first load and two
    // retries.
    if (unreadableTries_ >= services_.retry.maxUnreadableTries) {
        state_ = ConfigLoadState::GaveUp;
        engine::Log::Error("config: giving up after " + std::to_string(unreadableTries_) +
                           " loads of a document that does not read");
        return;
    }
    ScheduleRetry(unreadableTries_);
}

void ConfigManager::ScheduleRetry(int failures) {
    state_ = ConfigLoadState::WaitingToRetry;
    const auto& policy = services_.retry;
    // With the default policy, failures 1 to 5 wait 0.5, 1, 2, 4 and 8 seconds; the sixth would be
    // 16 and is held at 8.
    const double delay = std::min(policy.maxDelay, policy.firstDelay * std::pow(2.0, std::max(0, failures - 1)));
    std::weak_ptr<ConfigManager*> alive = alive_;
    const int request = request_;
    services_.schedule(delay, [alive, request] {
        auto self = alive.lock();
        if (!self || !*self) return;
        ConfigManager& manager = **self;
        // If Retry or a successful LoadConfigText came during the wait, request_ has moved on and
        // this timer does nothing.
        if (manager.request_ == request && manager.state_ == ConfigLoadState::WaitingToRetry) manager.StartRequest();
    });
}

// Skips the hollow-document check, so a small document with few sheets can be loaded. A failure
// sets LastError but changes neither the load state nor the failure counts.
bool ConfigManager::LoadConfigText(const std::string& text) { return Load(text, false); }

// Tries three gates in order: the text reads, a whole document is not hollow, and the indexes
// build. If one fails, the previous document, its indexes and inited stay as they were.
bool ConfigManager::Load(const std::string& text, bool whole) {
    simdjson::dom::parser parser;
    ConfigReadResult read = ConfigReader::Read(text, parser);
    Indexes indexes;
    ConfigError error;
    std::vector<ConfigProblem> hollow;
    if (!read.ok()) {
        error = std::move(read.error);
    } else if (whole && !(hollow = ConfigValidator::Hollow(*read.root, GameState().ABItems())).empty()) {
        // Nothing may start on it: the player's progress would be fitted to a game without stages.
        error = ConfigError{hollow[0].sheet, hollow[0].row, hollow[0].key, hollow[0].message};
    } else if (BuildIndexes(*read.root, indexes, error)) {
        // Moving the pointer leaves the document at its address, so the row pointers just
        // collected stay valid. The old document is freed here, and row pointers callers kept from
        // it dangle; they can notice by comparing DocumentSerial.
        rootData = std::move(read.root);
        lookupCache_.reset();  // the lookup indexes point into the old document
        propSkinIndex_.reset();
        // Shared by all instances and raised before use, so the first document gets 1 and 0 keeps
        // meaning none.
        static uint64_t loadedDocuments = 0;
        documentSerial_ = ++loadedDocuments;
        foodDict = std::move(indexes.foodDict);
        foodLevels = std::move(indexes.foodLevels);
        propDict = std::move(indexes.propDict);
        propLevels = std::move(indexes.propLevels);
        skillLevels = std::move(indexes.skillLevels);
        trapLevels = std::move(indexes.trapLevels);
        propUpgreads = std::move(indexes.propUpgreads);
        stagePassRewards = std::move(indexes.stagePassRewards);
        passData = std::move(indexes.passData);
        stagePassSheet_ = std::move(indexes.stagePassSheet);
        loadFailures_ = 0;
        unreadableTries_ = 0;
        lastError_.reset();
        ++request_;  // an answer still on its way no longer matters
        inited = true;
        // Set before the callback runs, so a LoadConfig call made inside it finds the document
        // ready.
        state_ = ConfigLoadState::Indexed;
        if (OnConfigLoaded) {
            auto callback = OnConfigLoaded;  // the callback may call LoadConfig again
            callback();
        }
        return true;
    }
    engine::Log::Error("config could not be read: " + error.ToString());
    lastError_ = std::move(error);
    return false;
}

namespace {

template <class R>
void AppendLevels(const List<R>& sheet, engine::OrderedMap<int, std::vector<const R*>>& out) {
    // Rows of one id keep their document order: ids 7, 8, 7 give 7 the first and third row. The
    // loop variable must stay a reference, or the stored address would be that of a temporary
    // copy.
    for (const R& row : sheet) out[row.Id].push_back(&row);
}

// Returns false so that BuildIndexes can fill the error and fail in one statement.
bool RepeatedId(const char* sheet, int row, int id, ConfigError& error) {
    error = ConfigError{sheet, row, "id", "repeats id " + std::to_string(id) + " of an earlier row"};
    return false;
}

}  // namespace

bool ConfigManager::BuildIndexes(ConfigObject& root, Indexes& out, ConfigError& error) {
    int row = 0;
    // The root is taken non-const for this loop, since Init may change the row. A repeated food id
    // rejects the whole document, whereas a repeated prop id below only warns.
    for (Food& food : root.Food) {
        food.Init();
        if (!out.foodDict.try_emplace(food.Id, &food).second) return RepeatedId("Food", row, food.Id, error);
        ++row;
    }
    AppendLevels(root.FoodLevel, out.foodLevels);

    row = 0;
    for (const Prop& prop : root.Prop) {
        if (!out.propDict.insert_or_assign(prop.Id, &prop).second)
            engine::Log::Warning("config: Prop[" + std::to_string(row) + "].id repeats id " + std::to_string(prop.Id) +
                                 "; the later row replaces the earlier one");
        ++row;
    }
    AppendLevels(root.PropLevel, out.propLevels);
    AppendLevels(root.Skill, out.skillLevels);
    AppendLevels(root.Trap, out.trapLevels);
    AppendLevels(root.PropUpgrades, out.propUpgreads);

    // An explicit service wins over the game state, and the struct's defaults come last. The
    // choice is made once per document, so items that change later take effect with the next load.
    const StagePassItems items = services_.stagePassItems ? services_.stagePassItems()
                                 : gameState_               ? StagePassItems::Of(gameState_->ABItems())
                                                            : StagePassItems{};
    out.stagePassSheet = StagePassSheetName(items);
    // Without such a sheet the pass rewards stay empty and the load still succeeds.
    if (const List<StagePassReward>* sheet = root.SheetByName<StagePassReward>(out.stagePassSheet)) {
        row = 0;
        for (const StagePassReward& pass : *sheet) {
            PassRewardData data;
            data.id = pass.Id;
            data.stage = pass.Stage;
            data.wave = pass.Wave;
            // Ids and Nums pair by position; an id without an amount is given none.
            if (pass.Ids.size() != pass.Nums.size())
                engine::Log::Warning("config: " + out.stagePassSheet + "[" + std::to_string(row) +
                                     "]: ids and nums differ in length");
            data.rewards.reserve(pass.Ids.size());
            // Ids {1, 2} with Nums {50} give (1, 50) and (2, 0); amounts beyond the last id are
            // ignored.
            for (std::size_t j = 0; j < pass.Ids.size(); ++j)
                data.rewards.emplace_back(pass.Ids[j], j < pass.Nums.size() ? pass.Nums[j] : 0);
            if (out.stagePassRewards.contains(pass.Id))
                return RepeatedId(out.stagePassSheet.c_str(), row, pass.Id, error);
            out.stagePassRewards.try_emplace(pass.Id, std::move(data));
            ++row;
        }
    }

    // Keyed by type and then id, so the same id may occur under several types; within one type the
    // later row replaces the earlier without a warning.
    for (const PassPoint& point : root.PassPoint) out.passData[point.Type].insert_or_assign(point.Id, &point);
    return true;
}
