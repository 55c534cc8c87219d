// Stand-in for the publisher SDK facade: initialisation event, typed remote A/B items,
// analytics, purchases and localised prices, all local so the game runs and tests offline.
//
// - Initialisation finishes on a later frame (posted to the main thread).
// - A/B items come from an optional JSON file, an object of type name -> field values; a type
//   without an entry (or without a file) gets a default-constructed item.
// - Every analytics call is kept in memory and appended as one JSON line to
//   "<data dir>/CorvaneBrume/analytics.jsonl".
// - Purchases are off unless enabled; with the debug switch a purchase completes at once through
//   the registered listener, otherwise it fails through it. Prices come from a local table.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

// A value of an analytics context.
using SdkValue = std::variant<int32_t, int64_t, bool, double, float, std::string>;
// An ordered analytics context: key -> value, in insertion order.
using SdkContext = std::vector<std::pair<std::string, SdkValue>>;

struct InitResult {
    bool Success = true;
    std::string Message;
};

struct ProductReceivedInfo {
    std::string ProductId;
    bool IsRestorationPurchase = false;
};

class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    virtual bool OnPurchaseComplete(const ProductReceivedInfo& info) = 0;
    virtual void OnPurchaseFailure(int reason, const ProductReceivedInfo& info, const std::string& description) = 0;
    virtual void OnPurchaseDeferred(const ProductReceivedInfo& info) = 0;
};

enum class ItemType { soft_currency = 0, hard_currency = 1 };
enum class TransactionType { In = 0, Out = 1 };
enum class AnalyticsProvider { CorvaneAnalytics = 0, GameAnalytics = 1, FirebaseAnalytics = 2, Adjust = 3 };

struct ItemTransactionInfo {
    std::string itemName;
    ItemType itemType = ItemType::soft_currency;
};

struct ItemTransactionParameters {
    ItemTransactionInfo item;
    double nbUnits = 0;
    TransactionType transactionType = TransactionType::In;
    std::string level;
    std::optional<double> balance;
    std::string placement;
};

// One recorded analytics call.
struct AnalyticsRecord {
    std::string kind;  // "game_started", "game_finished", "custom_event", "item_transaction" …
    nlohmann::json data;
};

// An A/B item type declares its remote name and its fields:
//   static constexpr const char* TypeName = "ModuleConfig";
//   friend void from_json(const nlohmann::json&, ModuleConfig&);  (missing fields keep defaults)
//   friend void to_json(nlohmann::json&, const ModuleConfig&);
template <class T>
concept RemoteItem = requires(const nlohmann::json& j, T& t) {
    { T::TypeName } -> std::convertible_to<const char*>;
    from_json(j, t);
};

struct CorvaneBrumeOptions {
    // A/B items file; empty: "<data dir>/CorvaneBrume/ab_items.json" (absent is fine).
    std::string abItemsFile;
    bool iapEnabled = false;
    // Purchases complete at once through the listener (debug builds and tests).
    bool debugPurchases = false;
    bool initSucceeds = true;
    // Rewarded videos do not complete (no fill); also set by "rewardedVideoFails": true in
    // "<data dir>/CorvaneBrume/ads.json".
    bool rewardedVideoFails = false;
    // Write the analytics lines to the data directory.
    bool writeAnalyticsFile = true;
};

class CorvaneBrume {
public:
    // Starts the SDK: reads the A/B items now; the init-finished event fires on a later frame.
    static void Initialize(const CorvaneBrumeOptions& options = {});
    static bool IsInitialized();

    // The step runs once, on the main thread, when initialisation has finished (on a later frame
    // also when it finished already).
    static void SubscribeOnInitFinishedEvent(std::function<void(const InitResult&)> step);

    template <RemoteItem T>
    static T GetItemOrDefault() {
        T item{};
        if (const nlohmann::json* fields = FindItem(T::TypeName)) {
            try {
                from_json(*fields, item);
            } catch (const std::exception& e) {
                ReportBadItem(T::TypeName, e.what());
                item = T{};
            }
        }
        return item;
    }

    // Analytics
    static void AddLUMOSessionContextParameter(const std::string& key, SdkValue value);
    static void OnGameStarted(const std::string& level, const SdkContext& context = {});
    static void OnGameFinished(bool won, float score, const std::string& level, const SdkContext& context = {});
    static void OnGamePauseButtonClicked(bool opened);
    static void OnItemTransaction(const ItemTransactionParameters& parameters);
    static void OnGameInteractable();
    static void TrackCustomEventWithContext(const std::string& name, const std::optional<SdkContext>& context = {},
                                            const std::optional<std::string>& eventType = {},
                                            const std::optional<std::vector<AnalyticsProvider>>& providers = {});

    // Purchases
    static bool IsIAPEnabled();
    static void RegisterIAPListener(IPurchaseListener* listener);
    static void UnregisterIAPListener(IPurchaseListener* listener);
    // The result reaches the listener only (the two callbacks are accepted and unused).
    static void Purchase(const std::string& productId, std::nullptr_t validator = nullptr,
                         std::nullptr_t eventContext = nullptr);
    static std::string GetLocalizedProductPrice(const std::string& productId);
    // Asks the store to restore earlier purchases; `done` runs on the main thread at a later
    // frame with the outcome (restored purchases reach the listeners first).
    static void RestorePurchases(std::function<void(bool success, const std::string& message)> done);
    // The privacy settings screen; offline there is none, so `closed` runs at a later frame.
    static void ShowGDPRSettings(std::function<void()> closed = {});

    // Rewarded videos. The stand-in plays none: a video completes at once (`done` gets true
    // before the call returns) unless videos are set to fail, when `done` gets false. Each show
    // is recorded with the analytics.
    static void ShowRewardedVideo(const std::string& placement, std::function<void(bool completed)> done);
    static void PreloadRewardedVideo(const std::string& placement);
    static void SetRewardedVideoFails(bool fails);
    static void SetLocalizedProductPrice(const std::string& productId, const std::string& price);
    static bool IsPremium();

    // Stand-in controls for tests and the debug panel.
    static void SetIAPEnabled(bool enabled);
    static void SetDebugPurchases(bool enabled);
    static void SetItem(const std::string& typeName, nlohmann::json fields);
    static const std::vector<AnalyticsRecord>& RecordedAnalytics();
    static const SdkContext& SessionContext();
    // Forgets everything (items, listeners, subscribers, records, prices); not initialised.
    static void Reset();

private:
    static const nlohmann::json* FindItem(const char* typeName);
    static void ReportBadItem(const char* typeName, const char* what);
};
