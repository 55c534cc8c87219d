#include "platform/CorvaneBrume.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/Files.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/WallClock.h"

namespace {

struct State {
    CorvaneBrumeOptions options;
    bool initStarted = false;
    bool initialized = false;
    InitResult result;
    std::vector<std::function<void(const InitResult&)>> subscribers;
    nlohmann::json items = nlohmann::json::object();
    std::vector<IPurchaseListener*> listeners;
    std::map<std::string, std::string> prices;
    std::vector<AnalyticsRecord> records;
    SdkContext session;
    bool iapEnabled = false;
    bool debugPurchases = false;
    bool videosFail = false;
    uint64_t generation = 0;  // drops init posts made before a Reset
};

State& S() {
    static State state;
    return state;
}

nlohmann::json ToJson(const SdkValue& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

nlohmann::json ToJson(const SdkContext& context) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, v] : context) out[k] = ToJson(v);
    return out;
}

std::string AnalyticsFile() { return engine::Files::PathInData("CorvaneBrume/analytics.jsonl"); }

void Record(std::string kind, nlohmann::json data) {
    auto& s = S();
    if (!s.session.empty()) data["session"] = ToJson(s.session);
    AnalyticsRecord record{std::move(kind), std::move(data)};
    if (s.options.writeAnalyticsFile) {
        nlohmann::json line = {{"kind", record.kind},
                               {"time", engine::WallClock::NowMilliseconds()},
                               {"data", record.data}};
        const std::string path = AnalyticsFile();
        engine::Files::CreateDirectories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::app);
        if (out) out << line.dump() << '\n';
    }
    s.records.push_back(std::move(record));
}

void FinishInit(uint64_t generation) {
    auto& s = S();
    if (generation != s.generation || s.initialized) return;
    s.initialized = true;
    auto subscribers = std::move(s.subscribers);
    s.subscribers.clear();
    for (auto& step : subscribers) step(s.result);
}

void LoadItems(const std::string& file) {
    auto& s = S();
    auto text = engine::Files::ReadAllText(file);
    if (!text) return;
    auto parsed = engine::ParseJsonWithinLimit(*text);
    if (!parsed.is_object()) {
        engine::Log::Warning("CorvaneBrume: A/B items file is not a JSON object, items keep their defaults: " + file);
        return;
    }
    for (auto& [name, fields] : parsed.items())
        if (fields.is_object()) s.items[name] = fields;
}

}  // namespace

void CorvaneBrume::Initialize(const CorvaneBrumeOptions& options) {
    auto& s = S();
    if (s.initStarted) return;
    s.initStarted = true;
    s.options = options;
    s.iapEnabled = options.iapEnabled || options.debugPurchases;
    s.debugPurchases = options.debugPurchases;
    s.result = {options.initSucceeds, options.initSucceeds ? "initialized" : "initialization failed"};
    LoadItems(options.abItemsFile.empty() ? engine::Files::PathInData("CorvaneBrume/ab_items.json")
                                          : options.abItemsFile);
    s.videosFail = options.rewardedVideoFails;
    if (auto text = engine::Files::ReadAllText(engine::Files::PathInData("CorvaneBrume/ads.json"))) {
        auto ads = nlohmann::json::parse(*text, nullptr, false);
        if (ads.is_object() && ads.value("rewardedVideoFails", false)) s.videosFail = true;
    }
    const uint64_t generation = s.generation;
    engine::MainThread::Post([generation] { FinishInit(generation); });
}

bool CorvaneBrume::IsInitialized() { return S().initialized; }

void CorvaneBrume::SubscribeOnInitFinishedEvent(std::function<void(const InitResult&)> step) {
    if (!step) return;
    auto& s = S();
    if (s.initialized) {
        const uint64_t generation = s.generation;
        engine::MainThread::Post([generation, step = std::move(step)] {
            if (generation == S().generation) step(S().result);
        });
        return;
    }
    s.subscribers.push_back(std::move(step));
}

const nlohmann::json* CorvaneBrume::FindItem(const char* typeName) {
    auto& items = S().items;
    auto it = items.find(typeName);
    return it == items.end() ? nullptr : &*it;
}

void CorvaneBrume::ReportBadItem(const char* typeName, const char* what) {
    engine::Log::Warning(std::string("CorvaneBrume: remote item ") + typeName + " unreadable, default used: " + what);
}

void CorvaneBrume::AddLUMOSessionContextParameter(const std::string& key, SdkValue value) {
    auto& session = S().session;
    auto it = std::find_if(session.begin(), session.end(), [&](const auto& kv) { return kv.first == key; });
    if (it != session.end())
        it->second = std::move(value);
    else
        session.emplace_back(key, std::move(value));
}

void CorvaneBrume::OnGameStarted(const std::string& level, const SdkContext& context) {
    Record("game_started", {{"level", level}, {"context", ToJson(context)}});
}

void CorvaneBrume::OnGameFinished(bool won, float score, const std::string& level, const SdkContext& context) {
    Record("game_finished", {{"won", won}, {"score", score}, {"level", level}, {"context", ToJson(context)}});
}

void CorvaneBrume::OnGamePauseButtonClicked(bool opened) { Record("game_pause", {{"opened", opened}}); }

void CorvaneBrume::OnItemTransaction(const ItemTransactionParameters& p) {
    nlohmann::json data = {{"itemName", p.item.itemName},
                           {"itemType", p.item.itemType == ItemType::hard_currency ? "hard_currency" : "soft_currency"},
                           {"nbUnits", p.nbUnits},
                           {"transactionType", p.transactionType == TransactionType::In ? "In" : "Out"},
                           {"level", p.level},
                           {"placement", p.placement}};
    if (p.balance) data["balance"] = *p.balance;
    Record("item_transaction", std::move(data));
}

void CorvaneBrume::OnGameInteractable() { Record("game_interactable", nlohmann::json::object()); }

void CorvaneBrume::TrackCustomEventWithContext(const std::string& name, const std::optional<SdkContext>& context,
                                               const std::optional<std::string>& eventType,
                                               const std::optional<std::vector<AnalyticsProvider>>& providers) {
    nlohmann::json data = {{"name", name}};
    if (context) data["context"] = ToJson(*context);
    if (eventType) data["type"] = *eventType;
    if (providers) {
        nlohmann::json list = nlohmann::json::array();
        for (auto p : *providers) list.push_back(static_cast<int>(p));
        data["providers"] = list;
    }
    Record("custom_event", std::move(data));
}

bool CorvaneBrume::IsIAPEnabled() { return S().iapEnabled; }

void CorvaneBrume::RegisterIAPListener(IPurchaseListener* listener) {
    auto& l = S().listeners;
    if (listener && std::find(l.begin(), l.end(), listener) == l.end()) l.push_back(listener);
}

void CorvaneBrume::UnregisterIAPListener(IPurchaseListener* listener) {
    auto& l = S().listeners;
    l.erase(std::remove(l.begin(), l.end(), listener), l.end());
}

void CorvaneBrume::Purchase(const std::string& productId, std::nullptr_t, std::nullptr_t) {
    auto& s = S();
    ProductReceivedInfo info{productId, false};
    auto listeners = s.listeners;  // a listener may unregister while it is told
    Record("purchase", {{"productId", productId}, {"completed", s.iapEnabled && s.debugPurchases}});
    if (s.iapEnabled && s.debugPurchases) {
        for (auto* l : listeners) l->OnPurchaseComplete(info);
        return;
    }
    const char* why = s.iapEnabled ? "the store is not available offline" : "purchases are disabled";
    for (auto* l : listeners) l->OnPurchaseFailure(1, info, why);
}

void CorvaneBrume::RestorePurchases(std::function<void(bool, const std::string&)> done) {
    const bool enabled = S().iapEnabled;
    Record("restore_purchases", {{"enabled", enabled}});
    if (!done) return;
    // Nothing was bought through this stand-in's store, so nothing comes back.
    engine::MainThread::Post([done = std::move(done), enabled] {
        done(enabled, enabled ? "No purchases to restore" : "Purchases are disabled");
    });
}

void CorvaneBrume::ShowGDPRSettings(std::function<void()> closed) {
    Record("gdpr_settings", nlohmann::json::object());
    if (closed) engine::MainThread::Post(std::move(closed));
}

std::string CorvaneBrume::GetLocalizedProductPrice(const std::string& productId) {
    auto& prices = S().prices;
    auto it = prices.find(productId);
    return it == prices.end() ? std::string() : it->second;
}

void CorvaneBrume::SetLocalizedProductPrice(const std::string& productId, const std::string& price) {
    S().prices[productId] = price;
}

bool CorvaneBrume::IsPremium() { return false; }

void CorvaneBrume::SetIAPEnabled(bool enabled) { S().iapEnabled = enabled; }

void CorvaneBrume::SetDebugPurchases(bool enabled) {
    S().debugPurchases = enabled;
    if (enabled) S().iapEnabled = true;
}

void CorvaneBrume::SetItem(const std::string& typeName, nlohmann::json fields) { S().items[typeName] = std::move(fields); }

const std::vector<AnalyticsRecord>& CorvaneBrume::RecordedAnalytics() { return S().records; }
const SdkContext& CorvaneBrume::SessionContext() { return S().session; }

void CorvaneBrume::PreloadRewardedVideo(const std::string& placement) { Record("rewarded_video_preload", {{"placement", placement}}); }

void CorvaneBrume::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> done) {
    auto& s = S();
    const bool completed = !s.videosFail;
    Record("rewarded_video", {{"placement", placement}, {"completed", completed}});
    if (done) done(completed);
}

void CorvaneBrume::SetRewardedVideoFails(bool fails) { S().videosFail = fails; }

void CorvaneBrume::Reset() {
    auto& s = S();
    const uint64_t generation = s.generation + 1;
    s = State{};
    s.generation = generation;
}
