/*
 * Gathers the ad events of a run into counters, revenue, last-ad flags and ad records, and writes
 * them out as publisher signals. An ad normally passes through load request, loaded,
 * ResetLastAdsInfo when shown, then impression, click and review, and last close, which turns the
 * flags gathered on the way into the final record. The order matters, because the close takes
 * whatever `_lastAdsInfo` holds at that moment. Loaded and closed records meet by impression id in
 * the two lists, which are saved to the preferences after a change. Create restores what an
 * earlier run saved.
 */
#include "sdk/zeph/ZephAdsSignalsCollector.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/MainThread.h"
#include "platform/CorvaneBrume.h"
#include "sdk/zeph/ZephLogger.h"
#include "sdk/zeph/ZephSignalsHelper.h"

namespace {

using Json = nlohmann::ordered_json;

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// plain char can hold for bytes outside ASCII.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Only the type is written for every product; the price needs price info and the currency a
// non-empty code as well.
Json PurchaseForm(const PurchasedProduct& product) {
    Json out = Json::object();
    if (!product.id.empty()) out["id"] = product.id;
    out["type"] = ProductTypeName(product.type);
    if (product.priceInfo) {
        out["price"] = product.priceInfo->price;
        if (!product.priceInfo->isoCurrencyCode.empty()) out["currency"] = product.priceInfo->isoCurrencyCode;
    }
    return out;
}

Json StoredList(const auto& records) {
    Json list = Json::array();
    for (const auto& r : records) list.push_back(r.ToStored());
    return list;
}

// A single entry that is no object makes FromStored throw and empties the whole list, while a
// field of the wrong kind only costs that field.
std::vector<ZephAdData> ReadRecords(const char* key) {
    std::vector<ZephAdData> records;
    const nlohmann::json stored = ZephSignalsHelper::GetJson(key);
    if (!stored.is_array()) return records;
    try {
        for (const auto& r : stored) records.push_back(ZephAdData::FromStored(r));
    } catch (const std::exception&) {
        records.clear();  // unreadable: an empty list
    }
    return records;
}

}  // namespace

// Clears what belonged to the previous ad of this kind and leaves the other kind alone. The
// promoted app ids are not touched here; the close clears them after copying.
void ZephLastAdsInfo::Reset(const std::string& placement) {
    if (placement == "fs") {
        IsFsClicked = false;
        FsReviewCreativeId.clear();
    } else if (placement == "rv") {
        IsRvClicked = false;
        IsRvSkipped = false;
        RvReviewCreativeId.clear();
    }
}

std::shared_ptr<ZephAdsSignalsCollector> ZephAdsSignalsCollector::Create() {
    // Loading and the purchase lookup cannot move into the constructor: weak_from_this gives a
    // usable pointer only once a shared_ptr owns the object. The constructor is private, which
    // also rules out make_shared.
    std::shared_ptr<ZephAdsSignalsCollector> collector(new ZephAdsSignalsCollector());
    collector->Load();
    collector->RunPurchaseUpdateOnMain();
    return collector;
}

void ZephAdsSignalsCollector::Load() {
    std::lock_guard lock(_syncRoot);
    auto first = ReadRecords(FirstSessionsKey);
    // The stored text may hold more than the limit; the earliest entries are kept.
    if (first.size() > MaxAds) first.resize(MaxAds);
    _firstSessionAdsList = std::move(first);
    // Has to be read before the first ad of this run is recorded, because MergeIntoQueue
    // overwrites the same key with this run's ads. The list is turned into its signals form here
    // and does not change afterwards. If a run records no ad, the key keeps the older run's ads
    // for the next start.
    _prevSessionAdsList = ZephSignalsHelper::ToDictionaryList(ReadRecords(PrevSessionKey));
    const nlohmann::json revenue = ZephSignalsHelper::GetJson(TotalRevenueKey);
    if (revenue.is_object()) {
        if (auto it = revenue.find("FsAmount"); it != revenue.end() && it->is_number())
            _totalRevenue.FsAmount = it->get<double>();
        if (auto it = revenue.find("RvAmount"); it != revenue.end() && it->is_number())
            _totalRevenue.RvAmount = it->get<double>();
    }
    _adClickCount.FsCount = ZephSignalsHelper::GetInt(FsClickCountKey, 0);
    _adClickCount.RvCount = ZephSignalsHelper::GetInt(RvClickCountKey, 0);
}

// CurrentAdId follows the latest request of whichever kind, while FsId and RvId each keep the
// latest of their own. The count covers this run only, as it is not stored.
void ZephAdsSignalsCollector::UpdateLoadRequestInfo(const std::string& placement, const AdAnalyticsInfo& info) {
    std::lock_guard lock(_syncRoot);
    ++loadRequestCount_;
    adImpressionIds_.CurrentAdId = info.ImpressionId;
    if (placement == "fs")
        adImpressionIds_.FsId = info.ImpressionId;
    else if (placement == "rv")
        adImpressionIds_.RvId = info.ImpressionId;
}

// Makes the first record of an ad, not yet shown, and leaves click, skip and duration unset so
// that the close can fill them through Merge. The indexes start at 1, so after the first loaded
// interstitial FsIndex is 2. Another placement is still recorded, but without a Cpm or an index
// step.
void ZephAdsSignalsCollector::UpdateAdLoadedInfo(const std::string& placement, const AdLoadedEventAnalyticsInfo& info) {
    try {
        ZephAdData ad;
        ad.Id = info.ImpressionId;
        ad.Placement = placement;
        ad.AdNetwork = info.AdNetworkName;
        ad.CreativeId = info.Creative;
        ad.IsShown = false;
        ad.Date = ZephSignalsHelper::NowText();
        std::lock_guard lock(_syncRoot);
        if (placement == "fs") {
            ad.Cpm = info.InterstitialCpm;
            ++adLoadedIndex_.FsIndex;
        } else if (placement == "rv") {
            ad.Cpm = info.RewardedVideoCpm;
            ++adLoadedIndex_.RvIndex;
        }
        MergeIntoQueue(ad);
        MergeIntoFirstList(ad);
    } catch (const std::exception&) {
        // the record is lost; the ad still plays
    }
}

// Keeps the revenue until the close of the same kind adds it to the totals, so this event has to
// come before that close. An event without revenue or format changes nothing.
void ZephAdsSignalsCollector::UpdateAdImpressionInfo(const ImpressionAnalyticsInfo& info) {
    if (!info.Revenue || !info.AdUnitFormat) return;
    std::lock_guard lock(_syncRoot);
    if (*info.AdUnitFormat == AdUnitFormat::Interstitial)
        _lastAdsInfo.FsCpm = *info.Revenue;
    else if (*info.AdUnitFormat == AdUnitFormat::RewardedVideo)
        _lastAdsInfo.RvCpm = *info.Revenue;
}

// Raises the install's click count in memory only; the close writes it to the preferences.
void ZephAdsSignalsCollector::UpdateAdClickInfo(const std::string& placement, const AdClickEventAnalyticsInfo&) {
    std::lock_guard lock(_syncRoot);
    if (placement == "fs") {
        _lastAdsInfo.IsFsClicked = true;
        ++_adClickCount.FsCount;
    } else if (placement == "rv") {
        _lastAdsInfo.IsRvClicked = true;
        ++_adClickCount.RvCount;
    }
}

void ZephAdsSignalsCollector::UpdateAdReviewInfo(const std::string& placement, const AdReviewAnalyticsInfo& info) {
    std::lock_guard lock(_syncRoot);
    if (placement == "fs")
        _lastAdsInfo.FsReviewCreativeId = info.AdReviewCreativeId;
    else if (placement == "rv")
        _lastAdsInfo.RvReviewCreativeId = info.AdReviewCreativeId;
}

void ZephAdsSignalsCollector::UpdateAdIncidentInfo(const AdIncidentAnalyticsInfo& info) {
    ZephLogger::LogDebug("AdIncident Info: reason='" + info.reportReasons + "', promotedApp='" +
                         info.userDefinedApplication + "', creativeId='" + info.creativeId + "'");
    // The reasons are searched as text, so the marker also counts when it stands among others.
    if (info.reportReasons.empty() || info.reportReasons.find("USER_DEFINED_APP") == std::string::npos) return;
    // A placeholder name is no app id; the comparison ignores case, so "Unknown" is dropped too.
    if (info.userDefinedApplication.empty() || Lower(info.userDefinedApplication) == "unknown") return;
    std::lock_guard lock(_syncRoot);
    // This event names its format in words instead of "fs" and "rv". The app id then waits for the
    // next close of that kind.
    if (info.adFormat == "Interstitial")
        _lastAdsInfo.FsPromotedAppId = info.userDefinedApplication;
    else if (info.adFormat == "Rewarded")
        _lastAdsInfo.RvPromotedAppId = info.userDefinedApplication;
}

void ZephAdsSignalsCollector::ResetLastAdsInfo(const std::string& placement) {
    std::lock_guard lock(_syncRoot);
    _lastAdsInfo.Reset(placement);
}

void ZephAdsSignalsCollector::UpdateAdCloseInfo(const std::string& placement, const AdClosedEventAnalyticsInfo& info) {
    try {
        ZephAdData ad;
        ad.Id = info.ImpressionId;
        ad.Placement = placement;
        ad.AdNetwork = info.AdNetworkName;
        ad.CreativeId = info.Creative;
        ad.IsShown = true;
        // Milliseconds to whole seconds, rounded down: 15999 gives 15.
        ad.Duration = info.AdDuration / 1000;
        ad.Date = ZephSignalsHelper::NowText();
        {
            std::lock_guard lock(_syncRoot);
            auto& last = _lastAdsInfo;
            last.IsRvSkipped = info.AdReward != true;
            if (placement == "fs") {
                // The Cpm set here reaches a kept record only if its load gave none, whereas the
                // totals below always grow by the impression's revenue.
                ad.Cpm = last.FsCpm;
                ad.IsSkipped = false;
                ad.IsClicked = last.IsFsClicked;
                ad.ReviewCreativeId = last.FsReviewCreativeId;
                ad.PromotedAppId = last.FsPromotedAppId;
                _totalRevenue.FsAmount += last.FsCpm;
                _sessionRevenue.FsAmount += last.FsCpm;
                // Cleared once copied, since Reset does not do it; otherwise the next interstitial
                // would carry this ad's app id.
                last.FsPromotedAppId.clear();
            } else if (placement == "rv") {
                ad.Cpm = last.RvCpm;
                ad.IsSkipped = last.IsRvSkipped;
                ad.IsClicked = last.IsRvClicked;
                ad.ReviewCreativeId = last.RvReviewCreativeId;
                ad.PromotedAppId = last.RvPromotedAppId;
                _totalRevenue.RvAmount += last.RvCpm;
                _sessionRevenue.RvAmount += last.RvCpm;
                last.RvPromotedAppId.clear();
            }
            MergeIntoQueue(ad);
            MergeIntoFirstList(ad);
            ZephSignalsHelper::SetString(
                TotalRevenueKey,
                nlohmann::json{{"FsAmount", _totalRevenue.FsAmount}, {"RvAmount", _totalRevenue.RvAmount}}.dump());
            if (placement == "fs")
                ZephSignalsHelper::SetInt(FsClickCountKey, _adClickCount.FsCount);
            else if (placement == "rv")
                ZephSignalsHelper::SetInt(RvClickCountKey, _adClickCount.RvCount);
        }
        // Must stay outside the block above. On the main thread the update runs at once and takes
        // `_syncRoot` itself; with the lock still held it would lock a non-recursive mutex twice
        // and hang.
        RunPurchaseUpdateOnMain();
    } catch (const std::exception&) {
        // the record is lost; the ad still played
    }
}

// Keeps the latest ads of the run: with 20 kept, a 21st id pushes out the oldest. An ad that
// closes after its loaded record was pushed out comes back as a new record at the end. The whole
// list is stored each time, so the next run finds it however this one ends.
void ZephAdsSignalsCollector::MergeIntoQueue(const ZephAdData& ad) {
    auto it = std::find_if(_activeSessionAdsQueue.begin(), _activeSessionAdsQueue.end(),
                           [&](const ZephAdData& kept) { return kept.Id == ad.Id; });
    if (it != _activeSessionAdsQueue.end()) {
        it->Merge(ad);
    } else {
        if (_activeSessionAdsQueue.size() >= MaxAds) _activeSessionAdsQueue.pop_front();
        _activeSessionAdsQueue.push_back(ad);
    }
    ZephSignalsHelper::SetString(PrevSessionKey, StoredList(_activeSessionAdsQueue).dump());
}

// Unlike the queue, a full list takes no new ads: the first 20 stay for good, and only a later
// event of one of them still changes it.
void ZephAdsSignalsCollector::MergeIntoFirstList(const ZephAdData& ad) {
    auto it = std::find_if(_firstSessionAdsList.begin(), _firstSessionAdsList.end(),
                           [&](const ZephAdData& kept) { return kept.Id == ad.Id; });
    if (it != _firstSessionAdsList.end())
        it->Merge(ad);
    else if (_firstSessionAdsList.size() >= MaxAds)
        return;
    else
        _firstSessionAdsList.push_back(ad);
    ZephSignalsHelper::SetString(FirstSessionsKey, StoredList(_firstSessionAdsList).dump());
}

// The weak pointer lets a posted update do nothing when the collector is gone by the time it runs.
void ZephAdsSignalsCollector::RunPurchaseUpdateOnMain() {
    engine::MainThread::RunOrPost([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->UpdatePurchases();
    });
}

// Asks the SDK without holding the lock and takes it only to store the results, so ad events on
// other threads do not wait for the lookup. On an exception the purchases become empty; the
// premium flag keeps its value if it was read before the failure and is false otherwise.
void ZephAdsSignalsCollector::UpdatePurchases() {
    bool premium = false;
    Json purchases = Json::array();
    try {
        premium = CorvaneBrume::IsPremium();
        if (auto all = UserPurchasedProducts::All()) {
            const std::size_t n = std::min<std::size_t>(MaxAds, all->size());
            for (std::size_t i = 0; i < n; ++i) purchases.push_back(PurchaseForm((*all)[i]));
        }
    } catch (const std::exception&) {
        purchases = Json::array();
    }
    std::lock_guard lock(_syncRoot);
    _isPremiumUser = premium;
    _userPurchase = std::move(purchases);
}

void ZephAdsSignalsCollector::WriteSignals(Json& signals) const {
    // The shown counts come from the analytics storage, not from the state under `_syncRoot`, so
    // they are fetched before the lock is taken.
    const int fsShown = InterstitialCountSinceInstall();
    const int rvShown = RewardedVideoCountSinceInstall();
    std::lock_guard lock(_syncRoot);
    signals["fs_load_index"] = adLoadedIndex_.FsIndex;
    signals["rv_load_index"] = adLoadedIndex_.RvIndex;
    signals["fs_count_since_install"] = fsShown;
    signals["rv_count_since_install"] = rvShown;
    signals["fs_click_count_since_install"] = _adClickCount.FsCount;
    signals["rv_click_count_since_install"] = _adClickCount.RvCount;
    signals["rev_gen"] = _sessionRevenue.ToDictionary();
    signals["rev_gen_since_install"] = _totalRevenue.ToDictionary();
    // An id key is left out until a request has given that id, while the counters and lists below
    // are written even when zero or empty.
    if (!adImpressionIds_.CurrentAdId.empty()) signals["lumo_impression_id"] = adImpressionIds_.CurrentAdId;
    if (!adImpressionIds_.FsId.empty()) signals["lumo_fs_impression_id"] = adImpressionIds_.FsId;
    if (!adImpressionIds_.RvId.empty()) signals["lumo_rv_impression_id"] = adImpressionIds_.RvId;
    signals["count_req"] = loadRequestCount_;
    signals["has_last_click"] = _lastAdsInfo.ClickInfoDictionary();
    signals["last_x_session_desc"] = ZephSignalsHelper::ToDictionaryList(_activeSessionAdsQueue);
    signals["prev_x_session_desc"] = _prevSessionAdsList;
    signals["first_x_session_desc"] = ZephSignalsHelper::ToDictionaryList(_firstSessionAdsList);
    signals["has_skip_prior_rv"] = _lastAdsInfo.IsRvSkipped ? 1 : 0;
    signals["purchase_since_install"] = _userPurchase;
    signals["is_premium"] = _isPremiumUser ? 1 : 0;
}

std::vector<ZephAdData> ZephAdsSignalsCollector::ActiveSessionAds() const {
    std::lock_guard lock(_syncRoot);
    // Copied by hand because the queue is a deque and callers get a vector; the lock has to last
    // until the copy is made.
    return {_activeSessionAdsQueue.begin(), _activeSessionAdsQueue.end()};
}
int ZephAdsSignalsCollector::InterstitialCountSinceInstall() const {
    return AnalyticsStorageHelper::Instance().GetInterstitialCount();
}
int ZephAdsSignalsCollector::RewardedVideoCountSinceInstall() const {
    return AnalyticsStorageHelper::Instance().GetRewardedVideoCount();
}
