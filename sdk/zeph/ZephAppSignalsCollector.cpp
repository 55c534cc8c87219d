/*
 * Gathers the app's facts once at the start, counts what happens during the run, and writes both
 * into the signals object on request. Create runs Start before it hands out the pointer, so the
 * values Start fills can be read without a lock; of these, the attribution alone changes later,
 * under mutex_. UpdateInfo and UpdateAttributionInfo change the guarded members, and WriteSignals
 * merges the two groups. mutex_ is not recursive, so a method that locks it must not be called
 * while it is held.
 */
#include "sdk/zeph/ZephAppSignalsCollector.h"

#include <exception>

#include "engine/MainThread.h"
#include "engine/SystemServices.h"
#include "engine/WallClock.h"
#include "sdk/zeph/ZephSdk.h"
#include "sdk/zeph/ZephSignalsHelper.h"

namespace {

std::string ReadText(const nlohmann::json& stored, const char* key) {
    auto it = stored.find(key);
    // A missing key, a null and a value of another type come back as empty text, so get is not
    // reached on a type that would make it throw.
    return it != stored.end() && it->is_string() ? it->get<std::string>() : std::string();
}

nlohmann::json TextOrNull(const std::string& text) {
    return text.empty() ? nlohmann::json(nullptr) : nlohmann::json(text);
}

}  // namespace

nlohmann::ordered_json ZephAttributionData::ToDictionary() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (!Network.empty()) out["network"] = Network;
    if (!Campaign.empty()) out["campaign"] = Campaign;
    if (!CostType.empty()) out["cost_type"] = CostType;
    // Tests for presence, not for zero: a cost of 0 is still written.
    if (CostAmount) out["cost_amount"] = *CostAmount;
    if (!CostCurrency.empty()) out["cost_currency"] = CostCurrency;
    return out;
}

// FromStored looks up these same names, so the two must change together, and a renamed key would
// make values saved earlier read as empty. Empty text is stored as null, which ReadText turns back
// into empty text.
nlohmann::json ZephAttributionData::ToStored() const {
    return {{"Network", TextOrNull(Network)},
            {"Campaign", TextOrNull(Campaign)},
            {"CostType", TextOrNull(CostType)},
            {"CostAmount", CostAmount ? nlohmann::json(*CostAmount) : nlohmann::json(nullptr)},
            {"CostCurrency", TextOrNull(CostCurrency)}};
}

ZephAttributionData ZephAttributionData::FromStored(const nlohmann::json& stored) {
    ZephAttributionData data;
    if (!stored.is_object()) return data;
    data.Network = ReadText(stored, "Network");
    data.Campaign = ReadText(stored, "Campaign");
    data.CostType = ReadText(stored, "CostType");
    data.CostCurrency = ReadText(stored, "CostCurrency");
    if (auto it = stored.find("CostAmount"); it != stored.end() && it->is_number()) data.CostAmount = it->get<double>();
    return data;
}

std::shared_ptr<ZephAppSignalsCollector> ZephAppSignalsCollector::Create() {
    std::shared_ptr<ZephAppSignalsCollector> collector(new ZephAppSignalsCollector());
    collector->Start();
    return collector;
}

void ZephAppSignalsCollector::Start() {
    startTime_ = engine::WallClock::NowMilliseconds();
    auto& storage = AnalyticsStorageHelper::Instance();
    session_ = AnalyticsSessionManager::CurrentSession();
    _attributionData = ZephAttributionData::FromStored(ZephSignalsHelper::GetJson(AttributionDataKey));
    if (auto first = storage.GetFirstAppLaunchDate()) firstAppLaunchDate_ = DateTimeExtension::ToIsoFormat(*first);
    // Made from startTime_, so the reported date and TimeSinceStartup count from the same instant.
    sessionStartDate_ = DateTimeExtension::ToIsoFormat(startTime_);
    try {
        // The old date must be read before the next line overwrites it with this run's. If either
        // call throws, the previous date is dropped, even when it had been read, and the start
        // goes on.
        previousSessionStartDate_ = ZephSignalsHelper::GetString(SessionStartDateKey);
        ZephSignalsHelper::SetString(SessionStartDateKey, sessionStartDate_);
    } catch (const std::exception&) {
        previousSessionStartDate_.reset();
    }
    appOpenCountSinceInstall_ = storage.GetAppLaunchCount();
    _initialGameCount = storage.GetGameCount();
    engineVersion_ = engine::SystemInfo::engineVersion();
    cbVersion_ = CorvaneBrumeSdkInfo::Version;
    lumoUserId_ = AnalyticsUserIdHelper::GetUserId();
    if (PlatformUtils::IsIOS()) appStoreId_ = AnalyticsSettings::appleStoreId;
}

void ZephAppSignalsCollector::UpdateInfo(const GameFinishedParameters& game) {
    std::lock_guard lock(mutex_);
    if (game.status) ++gameWonCount_;
    // playTime_ is an int, so the fraction is cut off at each game: two games of 1900 add 1 each
    // and give 2, not 3.
    playTime_ += game.gameDuration / 1000;
}

void ZephAppSignalsCollector::UpdateInfo(const PerformanceMetricsAnalyticsInfo& metrics) {
    std::lock_guard lock(mutex_);
    _perfMetrics.BadFrames = metrics.BadFrames;
    _perfMetrics.TerribleFrames = metrics.TerribleFrames;
}

void ZephAppSignalsCollector::UpdateAttributionInfo(const AttributionAnalyticsInfo& info) {
    // Filled by position, so the order must match the fields of ZephAttributionData; swapped
    // strings would still compile.
    ZephAttributionData data{info.Network, info.Campaign, info.CostType, info.CostAmount, info.CostCurrency};
    {
        std::lock_guard lock(mutex_);
        _attributionData = data;
    }
    // The lock is released by now, as this may run the save at once. The lambda owns the finished
    // text and does not touch the collector, which may be gone when it runs.
    engine::MainThread::RunOrPost(
        [stored = data.ToStored().dump()] { ZephSignalsHelper::SetString(AttributionDataKey, stored); });
}

int ZephAppSignalsCollector::TimeSinceStartup() const {
    const int64_t span = (engine::WallClock::NowMilliseconds() - startTime_) / 1000;
    // The wall clock can be set back during the run, which would make the span negative; that
    // reads as 0. A span of 2999 ms gives 2.
    return span > 0 ? static_cast<int>(span) : 0;
}

ZephGameCount ZephAppSignalsCollector::GameCount() const {
    const int total = AnalyticsStorageHelper::Instance().GetGameCount();
    // With 50 games stored at the start and 57 now, this gives {57, 7}.
    return {total, total - _initialGameCount};
}

std::string ZephAppSignalsCollector::AttributionUserId() {
    std::lock_guard lock(mutex_);
    if (_attributionUserId.empty()) {
        if (auto data = AnalyticsManager::GetAttributionData()) _attributionUserId = data->UserId;
    }
    return _attributionUserId;
}

int ZephAppSignalsCollector::PlayTime() const {
    std::lock_guard lock(mutex_);
    return playTime_;
}

int ZephAppSignalsCollector::GameWonCount() const {
    std::lock_guard lock(mutex_);
    return gameWonCount_;
}

ZephPerfMetrics ZephAppSignalsCollector::PerfMetrics() const {
    std::lock_guard lock(mutex_);
    return _perfMetrics;
}

ZephAttributionData ZephAppSignalsCollector::AttributionData() const {
    std::lock_guard lock(mutex_);
    return _attributionData;
}

void ZephAppSignalsCollector::WriteSignals(nlohmann::ordered_json& signals) {
    const auto put = [&](const char* key, const std::string& text) {
        // Empty text leaves its key out; the numbers below are written even when 0.
        if (!text.empty()) signals[key] = text;
    };
    put("unity_version", engineVersion_);
    put("cbrume_version", cbVersion_);
    put("plugin_version", ZephSdk::PluginVersion);
    put("session_id", session_.id);
    if (firstAppLaunchDate_) put("install_date", *firstAppLaunchDate_);
    put("session_start_date", sessionStartDate_);
    if (previousSessionStartDate_) put("prev_session_start_date", *previousSessionStartDate_);
    signals["app_open_count_since_install"] = appOpenCountSinceInstall_;
    signals["session_count_since_install"] = session_.count;
    put("lumo_user_id", lumoUserId_);
    // Takes mutex_ itself, so it has to stay above the lock_guard below; under it, the thread
    // would lock the same mutex twice.
    put("mmp_id", AttributionUserId());
    const ZephGameCount games = GameCount();
    signals["game_count_since_install"] = games.TotalSinceInstall;
    signals["game_count"] = games.SessionCount;
    std::lock_guard lock(mutex_);
    signals["perf_metrics"] = _perfMetrics.ToDictionary();
    signals["game_count_success"] = gameWonCount_;
    signals["play_time"] = playTime_;
    signals["total_time"] = TimeSinceStartup();
    put("appstore_id", appStoreId_);
    signals["attribution"] = _attributionData.ToDictionary();
}
