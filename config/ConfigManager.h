// Owns the configuration document for the whole run: loads the text asset "config", reads it
// into a ConfigObject, builds the indexes the lookups use and tells the start-up code when it
// is done. A failed load is tried again on a later frame after a growing delay; a document that
// does not read is reported (LastError) so the start-up code can show it or give up.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigObject.h"
#include "config/ConfigReader.h"
#include "engine/OrderedMap.h"
#include "config/PassRewardData.h"

// Loads a text asset by key; exactly one of the two callbacks runs, later, on the main thread.
using TextAssetLoader = std::function<void(const std::string& key, std::function<void(std::string text)> onLoaded,
                                           std::function<void(std::string reason)> onFailed)>;
// Runs `work` on the main thread on a later frame, at least `seconds` of unscaled time from now.
using DelayScheduler = std::function<void(double seconds, std::function<void()> work)>;

// The remote A/B items the loader reads once, to choose the stage-pass sheet in force.
struct StagePassItems {
    bool sweepAndMonthCard = false;  // SweepAndMonthCardConfig.SweepAndMonthCard
    bool desertMapOpen = false;      // DesertMapABConfig.Open
    int difficultyV4 = 9;            // DifficultyConfigureV4ABConfig.Difficulty
    int difficultyV5 = 9;            // DifficultyConfigureV5ABConfig.Difficulty
};

// The property name of the stage-pass sheet in force under these items.
const char* StagePassSheetName(const StagePassItems& items);

struct ConfigRetryPolicy {
    double firstDelay = 0.5;  // seconds before the first retry; doubles with each failure
    double maxDelay = 8.0;
    // Failed asset loads after which the manager gives up; 0 keeps trying (the windowed game).
    int maxLoadFailures = 0;
    // Loads of a document that does not read before the manager gives up.
    int maxUnreadableTries = 3;
};

struct ConfigServices {
    TextAssetLoader loadText;                        // unset: the engine's assets by key
    DelayScheduler schedule;                         // unset: the engine's frame hooks and unscaled clock
    std::function<StagePassItems()> stagePassItems;  // unset: the items' start values
    ConfigRetryPolicy retry;
};

enum class ConfigLoadState {
    NotLoaded,
    Loading,         // one request in flight
    WaitingToRetry,  // a failure happened; the next request is scheduled
    Indexed,
    GaveUp,  // the policy's tries ran out; LastError says why; Retry starts again
};

class ConfigManager {
public:
    explicit ConfigManager(ConfigServices services = {});
    ~ConfigManager();
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    // The instance made last that is still alive, or none.
    static ConfigManager* Instance();

    // Starts loading "config" and remembers the callback, which runs once, after indexing.
    // While a load is under way only the callback is replaced; once indexed it runs at once.
    void LoadConfig(std::function<void()> callback);
    // Reads and indexes a document now; on success sets Inited and runs the stored callback.
    // Returns false and sets LastError when the document does not read or index.
    bool LoadConfigText(const std::string& text);
    // Starts a new request now, whatever the state (an error screen's retry button).
    void Retry();

    bool Inited() const { return inited; }
    ConfigLoadState LoadState() const { return state_; }
    bool GaveUp() const { return state_ == ConfigLoadState::GaveUp; }
    // Failed tries since the last success: asset loads that failed plus documents that did not read.
    int FailureCount() const { return loadFailures_ + unreadableTries_; }
    int LoadFailures() const { return loadFailures_; }
    int UnreadableTries() const { return unreadableTries_; }
    // The last failure: a document fault with its sheet, row and key, or a failed load (no sheet).
    const std::optional<ConfigError>& LastError() const { return lastError_; }

    // The document; none before the first successful load.
    const QuickType::ConfigObject* RootData() const { return rootData.get(); }
    // The property name of the stage-pass sheet chosen at load.
    const std::string& StagePassSheet() const { return stagePassSheet_; }

    const engine::OrderedMap<int, const QuickType::Food*>& FoodDict() const { return foodDict; }
    const engine::OrderedMap<int, std::vector<const QuickType::FoodLevel*>>& FoodLevels() const { return foodLevels; }
    const engine::OrderedMap<int, const QuickType::Prop*>& PropDict() const { return propDict; }
    const engine::OrderedMap<int, std::vector<const QuickType::PropLevel*>>& PropLevels() const { return propLevels; }
    const engine::OrderedMap<int, std::vector<const QuickType::Skill*>>& SkillLevels() const { return skillLevels; }
    const engine::OrderedMap<int, std::vector<const QuickType::Trap*>>& TrapLevels() const { return trapLevels; }
    const engine::OrderedMap<int, std::vector<const QuickType::PropUpgrades*>>& PropUpgreads() const { return propUpgreads; }
    const engine::OrderedMap<int, QuickType::PassRewardData>& StagePassRewards() const { return stagePassRewards; }
    const engine::OrderedMap<int, engine::OrderedMap<int, const QuickType::PassPoint*>>& PassData() const { return passData; }

    std::function<void()> OnConfigLoaded;

    // The first row of a sheet of the current instance's document that matches, or none.
    template <class R, class Match>
    static const R* FirstRow(QuickType::List<R> QuickType::ConfigObject::*sheet, Match match) {
        const ConfigManager* config = Instance();
        if (!config || !config->rootData) return nullptr;
        for (const R& row : (*config->rootData).*sheet)
            if (match(row)) return &row;
        return nullptr;
    }

private:
    struct Indexes;
    void StartRequest();
    void OnLoaded(std::string text);
    void OnLoadFailed(const std::string& reason);
    void ScheduleRetry(int failures);
    bool BuildIndexes(QuickType::ConfigObject& root, Indexes& out, ConfigError& error);

    ConfigServices services_;
    // Callbacks that outlive the manager find this expired and do nothing.
    std::shared_ptr<ConfigManager*> alive_;
    ConfigLoadState state_ = ConfigLoadState::NotLoaded;
    int loadFailures_ = 0;
    int unreadableTries_ = 0;
    int request_ = 0;  // numbers requests so that a stale answer is ignored
    std::optional<ConfigError> lastError_;
    std::string stagePassSheet_;

    bool inited = false;
    std::unique_ptr<QuickType::ConfigObject> rootData;
    engine::OrderedMap<int, const QuickType::Food*> foodDict;
    engine::OrderedMap<int, std::vector<const QuickType::FoodLevel*>> foodLevels;
    engine::OrderedMap<int, const QuickType::Prop*> propDict;
    engine::OrderedMap<int, std::vector<const QuickType::PropLevel*>> propLevels;
    engine::OrderedMap<int, std::vector<const QuickType::Skill*>> skillLevels;
    engine::OrderedMap<int, std::vector<const QuickType::Trap*>> trapLevels;
    engine::OrderedMap<int, std::vector<const QuickType::PropUpgrades*>> propUpgreads;
    engine::OrderedMap<int, QuickType::PassRewardData> stagePassRewards;
    engine::OrderedMap<int, engine::OrderedMap<int, const QuickType::PassPoint*>> passData;
};
