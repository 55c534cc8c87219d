// Stand-in for the publisher SDK facade: initialisation event, typed remote A/B items,
// analytics, rewarded videos and interstitials, the store (purchases, localised prices,
// restoring), the privacy screen, all local so the game runs and tests offline.
//
// - Initialisation finishes on a later frame (posted to the main thread).
// - A/B items come from an optional JSON file, an object of type name -> field values; a type
//   without an entry (or without a file) gets a default-constructed item.
// - Every analytics call is kept in memory and appended as one JSON line to
//   "<data dir>/CorvaneBrume/analytics.jsonl".
// - Ads follow a policy per kind (rewarded, aborted or failed, after N frames): the options of
//   the executable, then "<data dir>/CorvaneBrume/ads.json", then the variable KEEPLINE_ADS,
//   then the debug panel. While an ad runs for some frames an ad screen shows its countdown.
// - The store sells the products of its catalogue (the game registers its products at start;
//   "<data dir>/CorvaneBrume/store.json" may add some and set the policy: complete, fail or
//   defer after N frames; KEEPLINE_STORE and the debug panel too). Results reach the purchase
//   listeners only, on the main thread. Owned non-consumables are kept in the store's ledger
//   ("<data dir>/CorvaneBrume/owned.json", or the option's file) and come back on a restore.
//
// Design note: every delayed answer (an ad's end, a purchase result, a restore) is a chain of
// main-thread posts, one a frame, so it survives scene loads and dies with Reset (its
// generation no longer matches). With 0 frames the answer comes inside the call, as the stand-in
// always did, which keeps headless tests on the frame they act in.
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

// Why a purchase failed (the listener's reason).
enum class PurchaseFailureReason { PurchasingUnavailable = 0, ProductUnavailable = 1, UserCancelled = 2, Unknown = 3 };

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

// How the next ads of a kind end: watched to the end (a rewarded video earns its reward),
// closed before the end (no reward; an interstitial still counts as shown), or not shown at all
// (no fill). `frames` is how long the ad runs before it ends (0: it ends inside the call).
enum class AdOutcome { Rewarded, Aborted, Failed };
struct AdPolicy {
    AdOutcome outcome = AdOutcome::Rewarded;
    int frames = 0;
};

// How the store answers the next purchases, after `frames` frames (0: inside the call).
enum class StoreOutcome { Complete, Fail, Defer };
struct StorePolicy {
    StoreOutcome outcome = StoreOutcome::Complete;
    int frames = 0;
};

// One product the store sells.
struct StoreProduct {
    enum class Type { Consumable, NonConsumable, Subscription, Unknown };
    std::string id;
    Type type = Type::Consumable;
    std::string priceText;  // as the store shows it ("$4.99")
    double price = 0;
    std::string isoCurrencyCode = "USD";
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
    // The store is open (the files and the debug panel may still close it).
    bool iapEnabled = false;
    // Opens the store with purchases that complete (tests).
    bool debugPurchases = false;
    bool initSucceeds = true;
    // Rewarded videos fail (no fill); also "rewardedVideoFails": true in ads.json.
    bool rewardedVideoFails = false;
    AdPolicy rewardedVideo;
    AdPolicy interstitial;
    StorePolicy store;
    // The store's ledger of owned non-consumables; empty: "<data dir>/CorvaneBrume/owned.json".
    // A file outside the data folder outlives a fresh install, as a store account does.
    std::string ledgerFile;
    // Write the analytics lines to the data directory.
    bool writeAnalyticsFile = true;
};

class CorvaneBrume {
public:
    // Starts the SDK: reads the A/B items and the policies now; the init-finished event fires on
    // a later frame.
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
    // The result reaches the listeners only (the two callbacks are accepted and unused): a
    // product outside the catalogue fails as unavailable; otherwise the store policy answers.
    // The offline store trusts itself, so a completed purchase counts as verified.
    static void Purchase(const std::string& productId, std::nullptr_t validator = nullptr,
                         std::nullptr_t eventContext = nullptr);
    // The product's price text; empty for a product the store does not sell.
    static std::string GetLocalizedProductPrice(const std::string& productId);
    // Asks the store to restore earlier purchases: every owned non-consumable reaches the
    // listeners as a restoration, then `done` runs with the outcome (after the store's frames).
    static void RestorePurchases(std::function<void(bool success, const std::string& message)> done);
    // The privacy settings screen; offline there is none, so `closed` runs at a later frame.
    static void ShowGDPRSettings(std::function<void()> closed = {});
    static bool IsPremium();

    // Ads. `done` runs exactly once: for a rewarded video with true only when it was watched to
    // the reward, for an interstitial with true when it was shown. An ad asked for while
    // another runs fails at once.
    static void ShowRewardedVideo(const std::string& placement, std::function<void(bool completed)> done);
    static void ShowInterstitial(std::function<void(bool shown)> done, bool unused, const std::string& placement);
    // The video button of the placement is visible (the SDK may prepare an ad).
    static void OnRewardedVideoButtonShown(const std::string& placement);
    // An ad is running (its screen is up).
    static bool IsShowingAd();

    // The store's catalogue: the game registers its products (a later entry of an id replaces
    // the earlier); the store file's products are added on top.
    static void RegisterProducts(const std::vector<StoreProduct>& products);
    static std::optional<StoreProduct> GetProduct(const std::string& productId);
    static std::vector<StoreProduct> Products();
    // Non-consumables the store's ledger holds, in purchase order.
    static std::vector<std::string> OwnedProducts();
    // Purchases waiting for approval (deferred), in order.
    static std::vector<std::string> DeferredPurchases();
    // Approves the deferred purchases: each completes through the listeners (the debug panel).
    static void ApproveDeferredPurchases();

    // Stand-in controls for tests and the debug panel.
    static AdPolicy RewardedVideoPolicy();
    static AdPolicy InterstitialPolicy();
    static StorePolicy PurchasePolicy();
    static void SetRewardedVideoPolicy(AdPolicy policy);
    static void SetInterstitialPolicy(AdPolicy policy);
    static void SetStorePolicy(StorePolicy policy);
    static void SetRewardedVideoFails(bool fails);
    static void SetLocalizedProductPrice(const std::string& productId, const std::string& price);
    static void SetIAPEnabled(bool enabled);
    static void SetDebugPurchases(bool enabled);
    static void SetItem(const std::string& typeName, nlohmann::json fields);
    static const std::vector<AnalyticsRecord>& RecordedAnalytics();
    static const SdkContext& SessionContext();
    // Forgets everything (items, listeners, subscribers, records, prices, policies, the pending
    // answers); not initialised. The ledger file stays.
    static void Reset();

    // Policy words, as the files, KEEPLINE_ADS / KEEPLINE_STORE and the scenario words write
    // them ("rewarded", "aborted", "failed"; "complete", "fail", "defer"); none for another word.
    static std::optional<AdOutcome> AdOutcomeNamed(const std::string& word);
    static std::optional<StoreOutcome> StoreOutcomeNamed(const std::string& word);
    static const char* NameOf(AdOutcome outcome);
    static const char* NameOf(StoreOutcome outcome);
    static const char* NameOf(StoreProduct::Type type);
    // Splits "WORD[:FRAMES]" (frames: up to six digits, kept within MaxFrames); false for another
    // text. `frames` is none when the text gives none.
    static bool SplitPolicyWord(const std::string& text, std::string& word, std::optional<int>& frames);
    // The most frames an ad or a store answer may take (ten minutes at 60 frames a second).
    static constexpr int MaxFrames = 36000;

private:
    static const nlohmann::json* FindItem(const char* typeName);
    static void ReportBadItem(const char* typeName, const char* what);
};
