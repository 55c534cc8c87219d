// The stand-in's rewarded videos and interstitials: each follows the policy of its kind and,
// while it runs for some frames, the ad screen shows its countdown.
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/Log.h"
#include "platform/CorvaneBrume.h"
#include "platform/CorvaneBrumeAdScreen.h"
#include "platform/CorvaneBrumeAnalytics.h"
#include "platform/CorvaneBrumeState.h"

namespace corvane {

namespace {

// {"outcome": "aborted", "frames": 90} over the policy; other values are logged and ignored.
void ReadAdPolicy(const nlohmann::json& j, const char* kind, AdPolicy& policy) {
    if (!j.is_object()) return;
    if (auto it = j.find("outcome"); it != j.end()) {
        // The type is tested first because get<std::string>() throws on a JSON value that is no
        // string; a number thus ends in the same warning as an unknown word.
        auto outcome = it->is_string() ? CorvaneBrume::AdOutcomeNamed(it->get<std::string>()) : std::nullopt;
        if (outcome)
            policy.outcome = *outcome;
        else
            engine::Log::Warning(std::string("CorvaneBrume: ads.json: ") + kind + " outcome " + it->dump() +
                                 " is none of rewarded, aborted, failed; kept");
    }
    if (auto it = j.find("frames"); it != j.end()) {
        // True for 90 but not for 90.0 or "90", which keep the old frames.
        if (it->is_number_integer())
            policy.frames = ClampFrames(it->get<long long>());
        else
            engine::Log::Warning(std::string("CorvaneBrume: ads.json: ") + kind + " frames is no whole number; kept");
    }
}

// KEEPLINE_ADS="rv=aborted:60,fs=failed": a kind, an outcome and optionally its frames.
void ReadAdVariable(const char* text) {
    // Takes the list item by item, so a bad item is logged and skipped while the others still
    // count. For "rv=aborted:60" eq is 2, kind is "rv" and "aborted:60" goes to SplitPolicyWord.
    std::istringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        const auto eq = item.find('=');
        const std::string kind = item.substr(0, eq);
        AdPolicy* policy = kind == "rv" ? &S().rewardedVideo : kind == "fs" ? &S().interstitial : nullptr;
        std::string word;
        std::optional<int> frames;
        // The test for npos must come before substr: eq + 1 would wrap to 0 and pass the whole
        // item on as the outcome word.
        const bool read =
            policy && eq != std::string::npos && CorvaneBrume::SplitPolicyWord(item.substr(eq + 1), word, frames);
        const auto outcome = read ? CorvaneBrume::AdOutcomeNamed(word) : std::nullopt;
        if (!outcome) {
            engine::Log::Warning("CorvaneBrume: KEEPLINE_ADS: '" + item +
                                 "' is not rv|fs=rewarded|aborted|failed[:FRAMES]; ignored");
            continue;
        }
        policy->outcome = *outcome;
        // Without a frame count, the frames set earlier by the options or ads.json stay.
        if (frames) policy->frames = *frames;
    }
}

// The stand-in network's figures: what one impression earns, by kind.
constexpr double kInterstitialRevenue = 0.012;
constexpr double kRewardedRevenue = 0.025;
constexpr const char* kNetwork = "CorvaneBrumeOffline";

// Both kinds draw on one counter, so a rewarded video followed by an interstitial gets
// offline-rv-1 and offline-fs-2. ShowAd calls this once per request, refused ones included, and
// passes the result to the events it raises, which therefore share the id.
AdAnalyticsInfo InfoOf(bool rewarded, const std::string& placement) {
    AdAnalyticsInfo info;
    info.ImpressionId = std::string("offline-") + (rewarded ? "rv-" : "fs-") + std::to_string(++S().adCount);
    info.AdNetworkName = kNetwork;
    info.Creative = rewarded ? "offline-video" : "offline-banner";
    info.Placement = placement;
    return info;
}

// T must derive from AdAnalyticsInfo: the cast assigns the common base part alone, and the caller
// fills the fields T adds.
template <class T>
T As(const AdAnalyticsInfo& info) {
    T out;
    static_cast<AdAnalyticsInfo&>(out) = info;
    return out;
}

// The analytics events of one ad's life, in the order a network raises them.
void RaiseLoaded(bool rewarded, const AdAnalyticsInfo& info) {
    auto loaded = As<AdLoadedEventAnalyticsInfo>(info);
    (rewarded ? loaded.RewardedVideoCpm : loaded.InterstitialCpm) = rewarded ? kRewardedRevenue : kInterstitialRevenue;
    (rewarded ? AnalyticsManager::OnRewardedVideoLoadedEvent : AnalyticsManager::OnInterstitialLoadedEvent)
        .Raise(loaded);
}

void RaiseShown(bool rewarded, const AdAnalyticsInfo& info) {
    const auto shown = As<AdShownEventAnalyticsInfo>(info);
    rewarded ? AnalyticsManager::TrackRewardedVideoShown(shown) : AnalyticsManager::TrackInterstitialShown(shown);
    auto impression = As<ImpressionAnalyticsInfo>(info);
    impression.Revenue = rewarded ? kRewardedRevenue : kInterstitialRevenue;
    impression.AdUnitFormat = rewarded ? AdUnitFormat::RewardedVideo : AdUnitFormat::Interstitial;
    AnalyticsManager::OnImpressionTrackedEvent.Raise(impression);
}

void RaiseShowFailed(bool rewarded, const AdAnalyticsInfo& info, const std::string& why) {
    auto failed = As<AdShowFailedEventAnalyticsInfo>(info);
    failed.ErrorMessage = why;
    (rewarded ? AnalyticsManager::OnRewardedVideoShowFailedEvent : AnalyticsManager::OnInterstitialShowFailedEvent)
        .Raise(failed);
}

// The duration comes out in whole milliseconds: 90 frames give 90 * 1000 / 60 = 1500. Multiplying
// first keeps the part of a second, as 90 / 60 * 1000 would give 1000.
void RaiseClosed(bool rewarded, const AdAnalyticsInfo& info, int frames, bool earned) {
    auto closed = As<AdClosedEventAnalyticsInfo>(info);
    // Frames at 60 a second, as the ad screen counts them.
    closed.AdDuration = frames * 1000 / 60;
    if (rewarded) closed.AdReward = earned;
    (rewarded ? AnalyticsManager::OnRewardedVideoClosedEvent : AnalyticsManager::OnInterstitialDismissedEvent)
        .Raise(closed);
}

// Runs one ad from request to answer. The load request is raised even for an ad that is then
// refused. If done is set, it is called at once when another ad is running, otherwise at the end
// of finish, unless a reset drops the wait.
void ShowAd(bool rewarded, const std::string& placement, std::function<void(bool)> done) {
    auto& s = S();
    const char* kind = rewarded ? "rewarded_video" : "interstitial";
    const AdAnalyticsInfo info = InfoOf(rewarded, placement);
    (rewarded ? AnalyticsManager::OnRewardedVideoLoadRequestEvent : AnalyticsManager::OnInterstitialLoadRequestEvent)
        .Raise(info);
    if (s.adRunning) {
        RaiseShowFailed(rewarded, info, "another ad is running");
        Record(kind, {{"placement", placement}, {"outcome", "failed"}, {"reason", "another ad is running"}});
        if (done) done(false);
        return;
    }
    // A copy, captured by finish, so that a policy set while the ad runs counts from the next ad
    // on.
    const AdPolicy policy = rewarded ? s.rewardedVideo : s.interstitial;
    // What done is told depends on the kind: Aborted gives false for a rewarded video, as no
    // reward was earned, but true for an interstitial, as it was shown.
    const bool ok = rewarded ? policy.outcome == AdOutcome::Rewarded : policy.outcome != AdOutcome::Failed;
    auto finish = [rewarded, kind, info, policy, ok, done = std::move(done)] {
        auto& st = S();
        // A failed ad never took adRunning or the ad screen, and another ad may have started
        // during its wait, so this branch must leave both alone.
        if (policy.outcome == AdOutcome::Failed) {
            RaiseShowFailed(rewarded, info, "no fill");
        } else {
            // Cleared before the closing events and before done, so that done may start the next
            // ad at once without being refused.
            st.adRunning = false;
            CorvaneBrumeAdScreen::Hide();
            RaiseClosed(rewarded, info, policy.frames, ok);
        }
        Record(kind, {{"placement", info.Placement},
                      {"impressionId", info.ImpressionId},
                      {"outcome", CorvaneBrume::NameOf(policy.outcome)},
                      {"frames", policy.frames},
                      {rewarded ? "completed" : "shown", ok}});
        if (done) done(ok);
    };
    if (policy.outcome == AdOutcome::Failed) {
        // No fill: nothing is shown, the answer still takes its frames.
        After(policy.frames, {}, std::move(finish));
        return;
    }
    // Must be set before After: with 0 frames After runs finish at once, which clears the flag.
    // Set afterwards, it would stay true and later ads would be refused.
    s.adRunning = true;
    RaiseLoaded(rewarded, info);
    RaiseShown(rewarded, info);
    // A tap on the ad is the player's click on it.
    if (policy.frames > 0)
        CorvaneBrumeAdScreen::Show(rewarded, placement, policy.frames, [rewarded, info] {
            const auto click = As<AdClickEventAnalyticsInfo>(info);
            (rewarded ? AnalyticsManager::OnRewardedVideoClickedEvent : AnalyticsManager::OnInterstitialClickedEvent)
                .Raise(click);
            Record("ad_click", {{"placement", info.Placement}, {"impressionId", info.ImpressionId}});
        });
    After(
        policy.frames, [](int left) { CorvaneBrumeAdScreen::Countdown(left); }, std::move(finish));
}

}  // namespace

// Later sources win: the options, the two rewardedVideoFails flags, the objects in ads.json, then
// KEEPLINE_ADS. With the flag true and a rewardedVideo of {"outcome": "aborted"} in the file, the
// outcome ends as Aborted; "rv=failed" in the variable would then make it Failed and keep the
// frames.
void LoadAdPolicies() {
    auto& s = S();
    s.rewardedVideo = s.options.rewardedVideo;
    s.interstitial = s.options.interstitial;
    if (s.options.rewardedVideoFails) s.rewardedVideo.outcome = AdOutcome::Failed;
    if (auto ads = ReadObjectFile(DataFile("ads.json"))) {
        if (ads->value("rewardedVideoFails", false)) s.rewardedVideo.outcome = AdOutcome::Failed;
        if (auto it = ads->find("rewardedVideo"); it != ads->end()) ReadAdPolicy(*it, "rewardedVideo", s.rewardedVideo);
        if (auto it = ads->find("interstitial"); it != ads->end()) ReadAdPolicy(*it, "interstitial", s.interstitial);
    }
    if (const char* text = std::getenv("KEEPLINE_ADS")) ReadAdVariable(text);
}

}  // namespace corvane

void CorvaneBrume::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> done) {
    corvane::ShowAd(true, placement, std::move(done));
}

// The unnamed bool is accepted and ignored.
void CorvaneBrume::ShowInterstitial(std::function<void(bool)> done, bool, const std::string& placement) {
    corvane::ShowAd(false, placement, std::move(done));
}

void CorvaneBrume::OnRewardedVideoButtonShown(const std::string& placement) {
    corvane::Record("rewarded_video_button_shown", {{"placement", placement}});
}

// Stays false for an ad whose policy is Failed, even while its answer waits, since ShowAd sets the
// flag just for ads it shows.
bool CorvaneBrume::IsShowingAd() { return corvane::S().adRunning; }

AdPolicy CorvaneBrume::RewardedVideoPolicy() { return corvane::S().rewardedVideo; }
AdPolicy CorvaneBrume::InterstitialPolicy() { return corvane::S().interstitial; }

void CorvaneBrume::SetRewardedVideoPolicy(AdPolicy policy) {
    policy.frames = corvane::ClampFrames(policy.frames);
    corvane::S().rewardedVideo = policy;
}

void CorvaneBrume::SetInterstitialPolicy(AdPolicy policy) {
    policy.frames = corvane::ClampFrames(policy.frames);
    corvane::S().interstitial = policy;
}

// Changes the outcome alone: false sets Rewarded even where the policy was Aborted, and the frames
// stay.
void CorvaneBrume::SetRewardedVideoFails(bool fails) {
    corvane::S().rewardedVideo.outcome = fails ? AdOutcome::Failed : AdOutcome::Rewarded;
}

// Matches the exact lower-case words that NameOf gives back; "Rewarded" finds nothing, and the
// readers above then log it and keep the old outcome.
std::optional<AdOutcome> CorvaneBrume::AdOutcomeNamed(const std::string& word) {
    if (word == "rewarded") return AdOutcome::Rewarded;
    if (word == "aborted") return AdOutcome::Aborted;
    if (word == "failed") return AdOutcome::Failed;
    return std::nullopt;
}

const char* CorvaneBrume::NameOf(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Rewarded: return "rewarded";
        case AdOutcome::Aborted: return "aborted";
        case AdOutcome::Failed: return "failed";
    }
    return "failed";
}
