/*
 * Keeps the counters, ids and lists behind the analytics events. Counts, the first launch date and
 * the user id go to the preferences and last across runs, while the attribution, the current
 * session and the purchases live in memory under g_mutex. The Track calls update the stored state
 * first and raise their event last, with no lock held, so a handler sees the new values and may
 * call back into these classes. The storage helper guards its increments with a mutex of its own.
 */
#include "platform/CorvaneBrumeAnalytics.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"

namespace {

// These names are the keys of data saved by earlier runs: changing one makes its count start again
// from nothing, or gives the player a new user id.
constexpr const char* kFirstLaunchKey = "cbrume_first_launch_date";
constexpr const char* kLaunchCountKey = "cbrume_app_launch_count";
constexpr const char* kGameCountKey = "cbrume_game_count";
constexpr const char* kInterstitialCountKey = "cbrume_interstitial_count";
constexpr const char* kRewardedCountKey = "cbrume_rewarded_video_count";
constexpr const char* kSessionCountKey = "cbrume_session_count";
constexpr const char* kUserIdKey = "cbrume_user_id";

constexpr int64_t kDayMs = 86'400'000;

std::mutex g_mutex;  // attribution, session, purchases, user id
std::optional<AttributionData> g_attribution;
AnalyticsSession g_session;
bool g_hasSession = false;
std::optional<std::vector<PurchasedProduct>> g_purchases;

// One step of the splitmix64 generator. It advances the caller's state, so repeated calls on one
// state give a sequence; the unsigned overflow wraps by design.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// 32 hex digits; from the clock while it is fixed, so fixed runs repeat.
std::string NewId(uint64_t salt) {
    // The salt keeps ids apart when the fixed clock gives the same time: sessions 1 and 2 start
    // from different states and so get different ids.
    uint64_t state = salt;
    if (engine::WallClock::fixed()) {
        state ^= static_cast<uint64_t>(engine::WallClock::NowMilliseconds());
    } else {
        std::random_device device;
        // Each draw yields 32 bits, so two are joined to fill the 64-bit state.
        state ^= (static_cast<uint64_t>(device()) << 32) ^ device();
        state ^= static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    // Two zero-padded groups of 16 digits and the terminator.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(SplitMix(state)),
                  static_cast<unsigned long long>(SplitMix(state)));
    return text;
}

}  // namespace

// --- AnalyticsManager ---------------------------------------------------------------------------

std::optional<AttributionData> AnalyticsManager::GetAttributionData() {
    std::lock_guard lock(g_mutex);
    return g_attribution;
}

void AnalyticsManager::SetAttributionData(std::optional<AttributionData> data) {
    std::lock_guard lock(g_mutex);
    g_attribution = std::move(data);
}

void AnalyticsManager::TrackGameFinished(const GameFinishedParameters& parameters) {
    // Counted before the event, so a handler that reads the game count finds this game included.
    AnalyticsStorageHelper::Instance().AddGame();
    OnGameFinishedEvent.Raise(parameters);
}

void AnalyticsManager::TrackInterstitialShown(const AdShownEventAnalyticsInfo& info) {
    AnalyticsStorageHelper::Instance().AddInterstitialShown();
    OnInterstitialShownEvent.Raise(info);
}

void AnalyticsManager::TrackRewardedVideoShown(const AdShownEventAnalyticsInfo& info) {
    AnalyticsStorageHelper::Instance().AddRewardedVideoShown();
    OnRewardedVideoShownEvent.Raise(info);
}

void AnalyticsManager::TrackAttribution(const AttributionAnalyticsInfo& info, const std::string& userId) {
    // An empty id leaves earlier attribution data in place. The lock is released before the raise,
    // so a handler may call GetAttributionData; g_mutex is not recursive.
    if (!userId.empty()) SetAttributionData(AttributionData{userId});
    OnAttributionChangedEvent.Raise(info);
}

// Events are cleared by name, so a new event needs its own line here. Stored counts, the session
// and the purchases are untouched.
void AnalyticsManager::Reset() {
    OnGameFinishedEvent.Clear();
    OnImpressionTrackedEvent.Clear();
    OnInterstitialLoadRequestEvent.Clear();
    OnInterstitialLoadedEvent.Clear();
    OnInterstitialShownEvent.Clear();
    OnInterstitialShowFailedEvent.Clear();
    OnInterstitialClickedEvent.Clear();
    OnInterstitialDismissedEvent.Clear();
    OnRewardedVideoShownEvent.Clear();
    OnRewardedVideoShowFailedEvent.Clear();
    OnRewardedVideoClickedEvent.Clear();
    OnRewardedVideoClosedEvent.Clear();
    OnTrackPerformanceMetricsEvent.Clear();
    OnRewardedVideoLoadRequestEvent.Clear();
    OnRewardedVideoLoadedEvent.Clear();
    OnAttributionChangedEvent.Clear();
    OnInterstitialAdReviewEvent.Clear();
    OnRewardedVideoAdReviewEvent.Clear();
    OnAdIncident.Clear();
    SetAttributionData(std::nullopt);
}

// --- AnalyticsStorageHelper ---------------------------------------------------------------------

AnalyticsStorageHelper& AnalyticsStorageHelper::Instance() {
    static AnalyticsStorageHelper helper;
    return helper;
}

std::optional<int64_t> AnalyticsStorageHelper::GetFirstAppLaunchDate() const {
    // Milliseconds do not fit the store's int, so they are kept as text.
    const std::string text = engine::PlayerPrefs::GetString(kFirstLaunchKey);
    if (text.empty()) return std::nullopt;
    try {
        // The whole text must be a number: "12ab" stops after 2 of 4 characters and counts as no
        // date. Text without a number, or one too large, throws and ends the same way, and the
        // next RecordAppLaunch then writes a new date.
        std::size_t used = 0;
        const long long ms = std::stoll(text, &used);
        if (used != text.size()) return std::nullopt;
        return static_cast<int64_t>(ms);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int AnalyticsStorageHelper::GetAppLaunchCount() const { return engine::PlayerPrefs::GetInt(kLaunchCountKey); }
int AnalyticsStorageHelper::GetGameCount() const { return engine::PlayerPrefs::GetInt(kGameCountKey); }
int AnalyticsStorageHelper::GetInterstitialCount() const { return engine::PlayerPrefs::GetInt(kInterstitialCountKey); }
int AnalyticsStorageHelper::GetRewardedVideoCount() const { return engine::PlayerPrefs::GetInt(kRewardedCountKey); }

int AnalyticsStorageHelper::GetDaysSinceInstall() const {
    const auto first = GetFirstAppLaunchDate();
    if (!first) return 0;
    // Full 24-hour spans, not calendar days: 36 hours are 129,600,000 ms, which divided by
    // 86,400,000 gives 1.
    const int64_t span = engine::WallClock::NowMilliseconds() - *first;
    return span > 0 ? static_cast<int>(span / kDayMs) : 0;
}

void AnalyticsStorageHelper::RecordAppLaunch() {
    std::lock_guard lock(mutex_);
    if (!GetFirstAppLaunchDate())
        engine::PlayerPrefs::SetString(kFirstLaunchKey, std::to_string(engine::WallClock::NowMilliseconds()));
    // Written out instead of calling Add, which would lock mutex_ a second time and hang.
    engine::PlayerPrefs::SetInt(kLaunchCountKey, engine::PlayerPrefs::GetInt(kLaunchCountKey) + 1);
}

void AnalyticsStorageHelper::Add(const char* key) {
    // Without the lock two threads could both read 4 and both write 5, losing one count.
    std::lock_guard lock(mutex_);
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key) + 1);
}

void AnalyticsStorageHelper::AddGame() { Add(kGameCountKey); }
void AnalyticsStorageHelper::AddInterstitialShown() { Add(kInterstitialCountKey); }
void AnalyticsStorageHelper::AddRewardedVideoShown() { Add(kRewardedCountKey); }

// --- session and user ---------------------------------------------------------------------------

AnalyticsSession AnalyticsSessionManager::CurrentSession() {
    std::lock_guard lock(g_mutex);
    return g_session;
}

bool AnalyticsSessionManager::HasSession() {
    std::lock_guard lock(g_mutex);
    return g_hasSession;
}

void AnalyticsSessionManager::StartSession(std::string id) {
    std::lock_guard lock(g_mutex);
    // With 4 stored, this session becomes number 5, and 5 also salts a generated id. Reset leaves
    // the stored number alone, so numbering continues after it.
    const int count = engine::PlayerPrefs::GetInt(kSessionCountKey) + 1;
    engine::PlayerPrefs::SetInt(kSessionCountKey, count);
    g_session = {id.empty() ? NewId(static_cast<uint64_t>(count)) : std::move(id), count};
    g_hasSession = true;
}

void AnalyticsSessionManager::Reset() {
    std::lock_guard lock(g_mutex);
    g_session = {};
    g_hasSession = false;
}

std::string AnalyticsUserIdHelper::GetUserId() {
    // Held from the read to the write, so two threads asking for the first time get the same id.
    std::lock_guard lock(g_mutex);
    std::string id = engine::PlayerPrefs::GetString(kUserIdKey);
    if (id.empty()) {
        id = NewId(0x5EED);
        engine::PlayerPrefs::SetString(kUserIdKey, id);
    }
    return id;
}

// --- purchases ----------------------------------------------------------------------------------

const char* ProductTypeName(ProductType type) {
    switch (type) {
        case ProductType::Consumable: return "Consumable";
        case ProductType::NonConsumable: return "NonConsumable";
        case ProductType::Subscription: return "Subscription";
        default: return "Unknown";
    }
}

std::optional<std::vector<PurchasedProduct>> UserPurchasedProducts::All() {
    std::lock_guard lock(g_mutex);
    return g_purchases;
}

void UserPurchasedProducts::Add(PurchasedProduct product) {
    std::lock_guard lock(g_mutex);
    // The list is created by the first purchase, so All returns either none or at least one
    // product. A product bought twice is listed twice.
    if (!g_purchases) g_purchases.emplace();
    g_purchases->push_back(std::move(product));
}

void UserPurchasedProducts::Reset() {
    std::lock_guard lock(g_mutex);
    g_purchases.reset();
}

// --- time text ----------------------------------------------------------------------------------

std::string DateTimeExtension::ToIsoFormat(int64_t unixMilliseconds) {
    using namespace std::chrono;
    const sys_time<milliseconds> t{milliseconds{unixMilliseconds}};
    // Rounding down, not toward zero, keeps the time of day positive before 1970: -1 ms falls on
    // 1969-12-31 with 86,399,999 ms left, giving 23:59:59.999. After it, 90,123,004 ms gives
    // 1970-01-02T01:02:03.004Z.
    const sys_days day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{t - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}
