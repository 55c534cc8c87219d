// The player's ad history for the publisher signals: the run's and the install's counters, the
// revenue earned, which ad was clicked or skipped, the records of loaded and closed ads in three
// bounded lists (the first ads since install, this run's, the previous run's), the purchases and
// the premium flag. Interstitials are keyed "fs", rewarded videos "rv". What outlives the run is
// kept in the preferences.
//
// Design note: the publisher SDK raises its ad events on whichever thread it likes, so every
// piece of state here, the lists, the counters and the last-ad flags alike, changes and is read
// under one lock (`_syncRoot`), and the signals are written from it under the same lock. The
// purchase lookup belongs to the SDK's main thread and is moved there (at once when already
// there, else in the next frame); it holds the collector weakly.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/CorvaneBrumeAnalytics.h"
#include "sdk/zeph/ZephAdData.h"

struct ZephAdsIndex {
    int FsIndex = 1;
    int RvIndex = 1;
};

struct ZephImpressionIds {
    std::string FsId;
    std::string RvId;
    std::string CurrentAdId;
};

struct ZephAdsCount {
    int FsCount = 0;
    int RvCount = 0;
};

struct ZephAdsAmount {
    double FsAmount = 0;
    double RvAmount = 0;
    nlohmann::ordered_json ToDictionary() const { return {{"fs", FsAmount}, {"rv", RvAmount}}; }
};

// The current ad of each kind.
struct ZephLastAdsInfo {
    std::string FsReviewCreativeId, RvReviewCreativeId;
    std::string FsPromotedAppId, RvPromotedAppId;
    bool IsFsClicked = false, IsRvClicked = false, IsRvSkipped = false;
    double FsCpm = 0, RvCpm = 0;  // the last impression's revenue of that kind; never reset

    // A new ad of that kind is shown.
    void Reset(const std::string& placement);
    nlohmann::ordered_json ClickInfoDictionary() const {
        return {{"fs", IsFsClicked ? 1 : 0}, {"rv", IsRvClicked ? 1 : 0}};
    }
};

class ZephAdsSignalsCollector : public std::enable_shared_from_this<ZephAdsSignalsCollector> {
public:
    static constexpr std::size_t MaxAds = 20;
    static constexpr const char* FirstSessionsKey = "first_ad_sessions_key";
    static constexpr const char* PrevSessionKey = "prev_ad_session_key";
    static constexpr const char* TotalRevenueKey = "total_ads_revenue_key";
    static constexpr const char* FsClickCountKey = "fs_click_count_key";
    static constexpr const char* RvClickCountKey = "rv_click_count_key";

    // Reads what the preferences kept, then looks up the purchases.
    static std::shared_ptr<ZephAdsSignalsCollector> Create();

    void UpdateLoadRequestInfo(const std::string& placement, const AdAnalyticsInfo& info);
    void UpdateAdLoadedInfo(const std::string& placement, const AdLoadedEventAnalyticsInfo& info);
    void UpdateAdImpressionInfo(const ImpressionAnalyticsInfo& info);
    void UpdateAdClickInfo(const std::string& placement, const AdClickEventAnalyticsInfo& info);
    void UpdateAdReviewInfo(const std::string& placement, const AdReviewAnalyticsInfo& info);
    void UpdateAdIncidentInfo(const AdIncidentAnalyticsInfo& info);
    void UpdateAdCloseInfo(const std::string& placement, const AdClosedEventAnalyticsInfo& info);
    void ResetLastAdsInfo(const std::string& placement);  // an ad of that kind is shown
    // Premium flag and purchases from the SDK, on the main thread.
    void UpdatePurchases();

    // The ad keys of the publisher signals, appended in their order.
    void WriteSignals(nlohmann::ordered_json& signals) const;

    // Read side (copies).
    int LoadRequestCount() const { return Read(loadRequestCount_); }
    ZephAdsIndex AdLoadedIndex() const { return Read(adLoadedIndex_); }
    ZephImpressionIds AdImpressionIds() const { return Read(adImpressionIds_); }
    ZephLastAdsInfo LastAdsInfo() const { return Read(_lastAdsInfo); }
    ZephAdsAmount SessionRevenue() const { return Read(_sessionRevenue); }
    ZephAdsAmount TotalRevenue() const { return Read(_totalRevenue); }
    ZephAdsCount AdClickCount() const { return Read(_adClickCount); }
    std::vector<ZephAdData> FirstSessionAds() const { return Read(_firstSessionAdsList); }
    std::vector<ZephAdData> ActiveSessionAds() const;
    int InterstitialCountSinceInstall() const;
    int RewardedVideoCountSinceInstall() const;
    int HasSkippedRv() const { return Read(_lastAdsInfo).IsRvSkipped ? 1 : 0; }
    int IsPremiumUser() const { return Read(_isPremiumUser) ? 1 : 0; }

private:
    ZephAdsSignalsCollector() = default;
    void Load();
    void MergeIntoQueue(const ZephAdData& ad);      // locked
    void MergeIntoFirstList(const ZephAdData& ad);  // locked
    void RunPurchaseUpdateOnMain();
    template <class T>
    T Read(const T& member) const {
        std::lock_guard lock(_syncRoot);
        return member;
    }

    mutable std::mutex _syncRoot;
    int loadRequestCount_ = 0;
    ZephAdsIndex adLoadedIndex_;
    ZephImpressionIds adImpressionIds_;
    std::vector<ZephAdData> _firstSessionAdsList;
    std::deque<ZephAdData> _activeSessionAdsQueue;
    nlohmann::ordered_json _prevSessionAdsList = nlohmann::ordered_json::array();
    bool _isPremiumUser = false;
    nlohmann::ordered_json _userPurchase = nlohmann::ordered_json::array();
    ZephAdsCount _adClickCount;
    ZephAdsAmount _sessionRevenue;
    ZephAdsAmount _totalRevenue;
    ZephLastAdsInfo _lastAdsInfo;
};
