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
    if (CostAmount) out["cost_amount"] = *CostAmount;
    if (!CostCurrency.empty()) out["cost_currency"] = CostCurrency;
    return out;
}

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
    Session_ = AnalyticsSessionManager::CurrentSession();
    _attributionData = ZephAttributionData::FromStored(ZephSignalsHelper::GetJson(AttributionDataKey));
    if (auto first = storage.GetFirstAppLaunchDate()) FirstAppLaunchDate_ = DateTimeExtension::ToIsoFormat(*first);
    SessionStartDate_ = DateTimeExtension::ToIsoFormat(startTime_);
    try {
        PreviousSessionStartDate_ = ZephSignalsHelper::GetString(SessionStartDateKey);
        ZephSignalsHelper::SetString(SessionStartDateKey, SessionStartDate_);
    } catch (const std::exception&) {
        PreviousSessionStartDate_.reset();
    }
    AppOpenCountSinceInstall_ = storage.GetAppLaunchCount();
    _initialGameCount = storage.GetGameCount();
    engineVersion_ = engine::SystemInfo::engineVersion();
    CbVersion_ = CorvaneBrumeSdkInfo::Version;
    LumoUserId_ = AnalyticsUserIdHelper::GetUserId();
    if (PlatformUtils::IsIOS()) AppStoreId_ = AnalyticsSettings::appleStoreId;
}

void ZephAppSignalsCollector::UpdateInfo(const GameFinishedParameters& game) {
    std::lock_guard lock(mutex_);
    if (game.status) ++GameWonCount_;
    PlayTime_ += game.gameDuration / 1000;
}

void ZephAppSignalsCollector::UpdateInfo(const PerformanceMetricsAnalyticsInfo& metrics) {
    std::lock_guard lock(mutex_);
    _perfMetrics.BadFrames = metrics.BadFrames;
    _perfMetrics.TerribleFrames = metrics.TerribleFrames;
}

void ZephAppSignalsCollector::UpdateAttributionInfo(const AttributionAnalyticsInfo& info) {
    ZephAttributionData data{info.Network, info.Campaign, info.CostType, info.CostAmount, info.CostCurrency};
    {
        std::lock_guard lock(mutex_);
        _attributionData = data;
    }
    engine::MainThread::RunOrPost(
        [stored = data.ToStored().dump()] { ZephSignalsHelper::SetString(AttributionDataKey, stored); });
}

int ZephAppSignalsCollector::TimeSinceStartup() const {
    const int64_t span = (engine::WallClock::NowMilliseconds() - startTime_) / 1000;
    return span > 0 ? static_cast<int>(span) : 0;
}

ZephGameCount ZephAppSignalsCollector::GameCount() const {
    const int total = AnalyticsStorageHelper::Instance().GetGameCount();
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
    return PlayTime_;
}

int ZephAppSignalsCollector::GameWonCount() const {
    std::lock_guard lock(mutex_);
    return GameWonCount_;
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
        if (!text.empty()) signals[key] = text;
    };
    put("unity_version", engineVersion_);
    put("cbrume_version", CbVersion_);
    put("plugin_version", ZephSdk::PluginVersion);
    put("session_id", Session_.id);
    if (FirstAppLaunchDate_) put("install_date", *FirstAppLaunchDate_);
    put("session_start_date", SessionStartDate_);
    if (PreviousSessionStartDate_) put("prev_session_start_date", *PreviousSessionStartDate_);
    signals["app_open_count_since_install"] = AppOpenCountSinceInstall_;
    signals["session_count_since_install"] = Session_.count;
    put("lumo_user_id", LumoUserId_);
    put("mmp_id", AttributionUserId());
    const ZephGameCount games = GameCount();
    signals["game_count_since_install"] = games.TotalSinceInstall;
    signals["game_count"] = games.SessionCount;
    std::lock_guard lock(mutex_);
    signals["perf_metrics"] = _perfMetrics.ToDictionary();
    signals["game_count_success"] = GameWonCount_;
    signals["play_time"] = PlayTime_;
    signals["total_time"] = TimeSinceStartup();
    put("appstore_id", AppStoreId_);
    signals["attribution"] = _attributionData.ToDictionary();
}
