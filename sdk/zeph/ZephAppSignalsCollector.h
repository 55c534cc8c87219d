// The app, install and run facts of the publisher signals: versions, install and run start dates,
// launch, session and game counts, play time, frame-quality counters and the player's
// attribution. Its creation is the start of the run. The start date of the run and the
// attribution are kept in the preferences; the rest is read from the publisher SDK's analytics.
//
// Design note: games, frame counters and attribution arrive on whichever thread the SDK raises
// them; the counters and the attribution are changed and read under one lock. The attribution is
// saved on the main thread (at once when already there, else in the next frame).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/CorvaneBrumeAnalytics.h"

struct ZephPerfMetrics {
    int BadFrames = 0;
    int TerribleFrames = 0;
    nlohmann::ordered_json ToDictionary() const {
        return {{"bad_frames", BadFrames}, {"terrible_frames", TerribleFrames}};
    }
};

struct ZephAttributionData {
    std::string Network;
    std::string Campaign;
    std::string CostType;
    std::optional<double> CostAmount;
    std::string CostCurrency;
    nlohmann::ordered_json ToDictionary() const;
    nlohmann::json ToStored() const;
    static ZephAttributionData FromStored(const nlohmann::json& stored);
};

struct ZephGameCount {
    int TotalSinceInstall = 0;
    int SessionCount = 0;
};

class ZephAppSignalsCollector : public std::enable_shared_from_this<ZephAppSignalsCollector> {
public:
    static constexpr const char* SessionStartDateKey = "session_start_date_key";
    static constexpr const char* AttributionDataKey = "attribution_data_key";

    static std::shared_ptr<ZephAppSignalsCollector> Create();

    void UpdateInfo(const GameFinishedParameters& game);
    void UpdateInfo(const PerformanceMetricsAnalyticsInfo& metrics);
    void UpdateAttributionInfo(const AttributionAnalyticsInfo& info);

    // Whole seconds since the run started.
    int TimeSinceStartup() const;
    ZephGameCount GameCount() const;
    // The measurement partner's id, asked for until it has one.
    std::string AttributionUserId();

    // The app keys of the publisher signals, from "unity_version" to "attribution".
    void WriteSignals(nlohmann::ordered_json& signals);

    const std::string& EngineVersion() const { return engineVersion_; }
    const std::string& CbVersion() const { return cbVersion_; }
    const std::optional<std::string>& FirstAppLaunchDate() const { return firstAppLaunchDate_; }
    const std::string& SessionStartDate() const { return sessionStartDate_; }
    const std::optional<std::string>& PreviousSessionStartDate() const { return previousSessionStartDate_; }
    int PlayTime() const;
    int GameWonCount() const;
    ZephPerfMetrics PerfMetrics() const;
    ZephAttributionData AttributionData() const;

private:
    ZephAppSignalsCollector() = default;
    void Start();

    std::string engineVersion_;
    std::string cbVersion_;
    std::optional<std::string> firstAppLaunchDate_;
    std::string sessionStartDate_;
    std::optional<std::string> previousSessionStartDate_;
    std::string lumoUserId_;
    int appOpenCountSinceInstall_ = 0;
    std::string appStoreId_;
    AnalyticsSession session_;
    int64_t startTime_ = 0;  // Unix milliseconds
    int _initialGameCount = 0;

    mutable std::mutex mutex_;  // the members below
    int playTime_ = 0;
    int gameWonCount_ = 0;
    ZephPerfMetrics _perfMetrics;
    ZephAttributionData _attributionData;
    std::string _attributionUserId;
};
