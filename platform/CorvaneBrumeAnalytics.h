// The publisher SDK's analytics pieces that its ad network's publisher signals read: the analytics
// events (ads requested, loaded, shown, clicked, closed, games finished …) with their payloads,
// the analytics storage kept across runs, the session, the user id, the attribution, the products
// the player bought, the SDK's version and platform flags, and its time text.
//
// Design note: events are subscribed and raised from any thread (the SDK raises ad events on the
// ad network's thread); each is an `SdkEvent`, a copy-on-write handler list. The storage counts live
// in the engine's preferences (thread-safe, written to disk by the game's save tick, not on every
// change). Ids (user, session) are random, except while the device clock is fixed (tests, the
// determinism run): they then follow from the clock, so fixed runs repeat byte for byte.
//
// The SDK stand-in (CorvaneBrume) calls the Track… helpers and Raise: they move the counters the
// SDK itself keeps, then raise the event.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/SdkEvent.h"

// The format of an ad unit as the SDK's impressions report it.
enum class AdUnitFormat { RewardedVideo = 0, Interstitial = 1, Banner = 2, Mrec = 3, NativeAds = 4, AppOpen = 5 };

// --- payloads ---------------------------------------------------------------------------------

struct GameFinishedParameters {
    bool status = false;   // won
    int gameDuration = 0;  // milliseconds
    float score = 0;
    std::string level;
};

// What every ad event carries.
struct AdAnalyticsInfo {
    std::string ImpressionId;
    std::string AdNetworkName;
    std::string Creative;
    std::string Placement;
};

struct AdLoadedEventAnalyticsInfo : AdAnalyticsInfo {
    std::optional<double> InterstitialCpm;
    std::optional<double> RewardedVideoCpm;
};

struct AdShownEventAnalyticsInfo : AdAnalyticsInfo {};

struct AdShowFailedEventAnalyticsInfo : AdAnalyticsInfo {
    std::string ErrorMessage;
};

struct AdClickEventAnalyticsInfo : AdAnalyticsInfo {};

struct AdClosedEventAnalyticsInfo : AdAnalyticsInfo {
    int AdDuration = 0;  // milliseconds
    std::optional<bool> AdReward;
};

struct AdReviewAnalyticsInfo : AdAnalyticsInfo {
    std::string AdReviewCreativeId;
};

struct ImpressionAnalyticsInfo : AdAnalyticsInfo {
    std::optional<double> Revenue;
    std::optional<::AdUnitFormat> AdUnitFormat;
};

struct AdIncidentAnalyticsInfo {
    std::string reportReasons;
    std::string userDefinedApplication;
    std::string creativeId;
    std::string adFormat;  // "Interstitial", "Rewarded" …
};

struct PerformanceMetricsAnalyticsInfo {
    int BadFrames = 0;
    int TerribleFrames = 0;
};

struct AttributionAnalyticsInfo {
    std::string Network;
    std::string Campaign;
    std::string CostType;
    std::optional<double> CostAmount;
    std::string CostCurrency;
};

// The measurement partner's view of the player.
struct AttributionData {
    std::string UserId;
};

// --- events -----------------------------------------------------------------------------------

template <class T>
using AnalyticsEvent = SdkEvent<T>;

class AnalyticsManager {
public:
    static inline AnalyticsEvent<GameFinishedParameters> OnGameFinishedEvent;
    static inline AnalyticsEvent<ImpressionAnalyticsInfo> OnImpressionTrackedEvent;
    static inline AnalyticsEvent<AdAnalyticsInfo> OnInterstitialLoadRequestEvent;
    static inline AnalyticsEvent<AdLoadedEventAnalyticsInfo> OnInterstitialLoadedEvent;
    static inline AnalyticsEvent<AdShownEventAnalyticsInfo> OnInterstitialShownEvent;
    static inline AnalyticsEvent<AdShowFailedEventAnalyticsInfo> OnInterstitialShowFailedEvent;
    static inline AnalyticsEvent<AdClickEventAnalyticsInfo> OnInterstitialClickedEvent;
    static inline AnalyticsEvent<AdClosedEventAnalyticsInfo> OnInterstitialDismissedEvent;
    static inline AnalyticsEvent<AdShownEventAnalyticsInfo> OnRewardedVideoShownEvent;
    static inline AnalyticsEvent<AdShowFailedEventAnalyticsInfo> OnRewardedVideoShowFailedEvent;
    static inline AnalyticsEvent<AdClickEventAnalyticsInfo> OnRewardedVideoClickedEvent;
    static inline AnalyticsEvent<AdClosedEventAnalyticsInfo> OnRewardedVideoClosedEvent;
    static inline AnalyticsEvent<PerformanceMetricsAnalyticsInfo> OnTrackPerformanceMetricsEvent;
    static inline AnalyticsEvent<AdAnalyticsInfo> OnRewardedVideoLoadRequestEvent;
    static inline AnalyticsEvent<AdLoadedEventAnalyticsInfo> OnRewardedVideoLoadedEvent;
    static inline AnalyticsEvent<AttributionAnalyticsInfo> OnAttributionChangedEvent;
    static inline AnalyticsEvent<AdReviewAnalyticsInfo> OnInterstitialAdReviewEvent;
    static inline AnalyticsEvent<AdReviewAnalyticsInfo> OnRewardedVideoAdReviewEvent;
    static inline AnalyticsEvent<AdIncidentAnalyticsInfo> OnAdIncident;

    // The measurement partner's data, or none while it has not answered.
    static std::optional<AttributionData> GetAttributionData();

    // --- the stand-in's side ---
    static void SetAttributionData(std::optional<AttributionData> data);
    // Counts the game in the storage, then raises OnGameFinishedEvent.
    static void TrackGameFinished(const GameFinishedParameters& parameters);
    // Count the shown ad in the storage, then raise the shown event.
    static void TrackInterstitialShown(const AdShownEventAnalyticsInfo& info);
    static void TrackRewardedVideoShown(const AdShownEventAnalyticsInfo& info);
    // Sets the attribution data's user id (when given) and raises OnAttributionChangedEvent.
    static void TrackAttribution(const AttributionAnalyticsInfo& info, const std::string& userId = {});
    // Tests: every handler and the attribution data forgotten.
    static void Reset();
};

// --- storage, session, user ---------------------------------------------------------------------

// What the SDK counts since install, kept in the preferences.
class AnalyticsStorageHelper {
public:
    static AnalyticsStorageHelper& Instance();

    // The first launch, Unix milliseconds; none before the first one was recorded.
    std::optional<int64_t> GetFirstAppLaunchDate() const;
    int GetAppLaunchCount() const;
    int GetGameCount() const;
    int GetInterstitialCount() const;   // interstitials shown since install
    int GetRewardedVideoCount() const;  // rewarded videos shown since install
    // Whole days since the first launch (0 before it, and on a clock set back).
    int GetDaysSinceInstall() const;

    // --- the stand-in's side ---
    // Sets the first launch date when none is stored and adds 1 to the launch count.
    void RecordAppLaunch();
    void AddGame();
    void AddInterstitialShown();
    void AddRewardedVideoShown();

private:
    AnalyticsStorageHelper() = default;
    void Add(const char* key);
    mutable std::mutex mutex_;  // one read-modify-write at a time
};

// One analytics session of the SDK: its id and its number since install.
struct AnalyticsSession {
    std::string id;
    int count = 0;
};

class AnalyticsSessionManager {
public:
    // The current session (a copy); an empty id and count 0 before the first start.
    static AnalyticsSession CurrentSession();
    static bool HasSession();
    // Starts a session: the stored count + 1, with this id (a new one when empty).
    static void StartSession(std::string id = {});
    // Tests: no session.
    static void Reset();
};

class AnalyticsUserIdHelper {
public:
    // The SDK's analytics user id: made on first use and kept in the preferences.
    static std::string GetUserId();
};

// --- purchases --------------------------------------------------------------------------------

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2, Unknown = 3 };
const char* ProductTypeName(ProductType type);

struct LocalizedPriceInfo {
    double price = 0;
    std::string isoCurrencyCode;
};

struct PurchasedProduct {
    std::string id;
    ProductType type = ProductType::Unknown;
    std::optional<LocalizedPriceInfo> priceInfo;
};

class UserPurchasedProducts {
public:
    // The products bought, oldest first (a copy); none while the store has not said.
    static std::optional<std::vector<PurchasedProduct>> All();
    // --- the stand-in's side ---
    static void Add(PurchasedProduct product);
    // Tests: the list back to none.
    static void Reset();
};

// --- the SDK's own facts ----------------------------------------------------------------------

struct CorvaneBrumeSdkInfo {
    static constexpr const char* Version = "3.2.0";
};

// The analytics settings of the app; the store id is only set on iOS.
struct AnalyticsSettings {
    static inline const std::string appleStoreId;
};

// Which platform branch the SDK takes: the game ships on Android, so the desktop build takes it too.
struct PlatformUtils {
    static constexpr bool IsAndroid() { return true; }
    static constexpr bool IsIOS() { return false; }
};

struct DateTimeExtension {
    // UTC "yyyy-MM-ddTHH:mm:ss.fffZ" of a Unix time in milliseconds.
    static std::string ToIsoFormat(int64_t unixMilliseconds);
};
