/*
 * Plays the part of an SDK locally, on one shared State reached through S(). Initialize loads
 * items, ad policies and the store, and a posted step then marks the state initialized and calls
 * the subscribers. The event methods turn their arguments into JSON for Record, which keeps them
 * in memory and, if the options ask for it, in a file. Reset raises the state's generation number;
 * delayed steps that carry an older number do nothing, so they cannot act on the new state.
 */
#include "platform/CorvaneBrume.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/Files.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/WallClock.h"
#include "platform/CorvaneBrumeAdScreen.h"
#include "platform/CorvaneBrumeAnalytics.h"
#include "platform/CorvaneBrumeState.h"

namespace corvane {

namespace {

// The stand-in's files are a few hundred bytes; anything far bigger is no file of ours.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

nlohmann::json ToJson(const SdkValue& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

nlohmann::json ToJson(const SdkContext& context) {
    // Starting from an object makes an empty context {} and not null. For a repeated key the last
    // value wins.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, v] : context) out[k] = ToJson(v);
    return out;
}

void FinishInit(uint64_t generation) {
    auto& s = S();
    if (generation != s.generation || s.initialized) return;
    // Set for a failed start as well: it means that initialization has ended, and the result tells
    // how.
    s.initialized = true;
    // The list is moved out first, so a subscriber that changes the state, for instance through
    // Reset, does not disturb the loop.
    auto subscribers = std::move(s.subscribers);
    s.subscribers.clear();
    for (auto& step : subscribers) step(s.result);
}

void LoadItems(const std::string& file) {
    auto parsed = ReadObjectFile(file);
    if (!parsed) return;
    for (auto& [name, fields] : parsed->items())
        if (fields.is_object()) S().items[name] = fields;
}

}  // namespace

// Reset assigns to this object and does not replace it, so references from S() stay valid. No lock
// guards it; the posted steps use it on the main thread, and other callers belong there too.
State& S() {
    static State state;
    return state;
}

int ClampFrames(long long frames) {
    return static_cast<int>(std::clamp<long long>(frames, 0, CorvaneBrume::MaxFrames));
}

std::string DataFile(const char* name) { return engine::Files::PathInData(std::string("CorvaneBrume/") + name); }

std::optional<nlohmann::json> ReadObjectFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    // The size is checked before the file is read into memory. The error_code overload reports
    // failure through ec instead of throwing, and ec is tested after the call that sets it. A
    // missing file is passed over silently above, while an oversized one is logged.
    if (std::filesystem::file_size(path, ec) > kMaxFileBytes || ec) {
        engine::Log::Warning("CorvaneBrume: " + path + " is too big to be a settings file; ignored");
        return std::nullopt;
    }
    auto text = engine::Files::ReadAllText(path);
    if (!text) return std::nullopt;
    auto parsed = engine::ParseJsonWithinLimit(*text);
    if (!parsed.is_object()) {
        engine::Log::Warning("CorvaneBrume: " + path + " is not a JSON object; ignored");
        return std::nullopt;
    }
    return parsed;
}

void Record(std::string kind, nlohmann::json data) {
    auto& s = S();
    // The session is copied in as it stands now, so parameters added later show up in later
    // records only. data must be an object or null, because JSON of another type cannot take a
    // key.
    if (!s.session.empty()) data["session"] = ToJson(s.session);
    AnalyticsRecord record{std::move(kind), std::move(data)};
    if (s.options.writeAnalyticsFile) {
        nlohmann::json line = {{"kind", record.kind},
                               {"time", engine::WallClock::NowMilliseconds()},
                               {"data", record.data}};
        const std::string path = DataFile("analytics.jsonl");
        engine::Files::CreateDirectories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::app);
        if (out) out << line.dump() << '\n';
    }
    // Kept in memory even when the file could not be opened. The time is written to the file line
    // only.
    s.records.push_back(std::move(record));
}

// Counts down by posting itself to the main thread once per step. After(3, tick, end) calls tick
// with 2, 1 and 0, then end. With zero or fewer frames end runs at once, before After returns, and
// tick is not called. A Reset in between drops the rest, end included.
void After(int frames, std::function<void(int left)> tick, std::function<void()> end) {
    if (frames <= 0) {
        if (end) end();
        return;
    }
    struct Step {
        uint64_t generation;
        int left;
        std::function<void(int)> tick;
        std::function<void()> end;
        void operator()() {
            if (generation != S().generation) return;
            --left;
            if (tick) tick(left);
            if (left > 0) {
                // This moves tick and end out of the running step, so it must return without using
                // them again.
                engine::MainThread::Post(std::move(*this));
                return;
            }
            if (end) end();
        }
    };
    engine::MainThread::Post(
        Step{S().generation, std::min(frames, CorvaneBrume::MaxFrames), std::move(tick), std::move(end)});
}

}  // namespace corvane

using corvane::Record;
using corvane::S;

void CorvaneBrume::Initialize(const CorvaneBrumeOptions& options) {
    auto& s = S();
    // Later calls are ignored, even with other options, until Reset clears the flag.
    if (s.initStarted) return;
    s.initStarted = true;
    s.options = options;
    s.result = {options.initSucceeds, options.initSucceeds ? "initialized" : "initialization failed"};
    corvane::LoadItems(options.abItemsFile.empty() ? corvane::DataFile("ab_items.json") : options.abItemsFile);
    corvane::LoadAdPolicies();
    corvane::LoadStore();
    const uint64_t generation = s.generation;
    // Finishing in a posted step lets code that subscribes right after Initialize still join the
    // list.
    engine::MainThread::Post([generation] { corvane::FinishInit(generation); });
}

// Splits "word" or "word:frames". "show:90" gives "show" and 90; "show" alone leaves frames empty.
// "show:", ":5" and "show:1:2" return false, though word has been overwritten by then.
bool CorvaneBrume::SplitPolicyWord(const std::string& text, std::string& word, std::optional<int>& frames) {
    const auto colon = text.find(':');
    word = text.substr(0, colon);
    frames.reset();
    if (colon == std::string::npos) return !word.empty();
    const std::string digits = text.substr(colon + 1);
    // At most six digits keep stoll far from overflow; ClampFrames then applies the real upper
    // limit.
    if (word.empty() || digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    frames = corvane::ClampFrames(std::stoll(digits));
    return true;
}

bool CorvaneBrume::IsInitialized() { return S().initialized; }

void CorvaneBrume::SubscribeOnInitFinishedEvent(std::function<void(const InitResult&)> step) {
    if (!step) return;
    auto& s = S();
    if (s.initialized) {
        // A late subscriber is called from a posted step, not from inside this call, and is
        // dropped if Reset comes first.
        const uint64_t generation = s.generation;
        engine::MainThread::Post([generation, step = std::move(step)] {
            if (generation == S().generation) step(S().result);
        });
        return;
    }
    s.subscribers.push_back(std::move(step));
}

// The pointer leads into the shared state: SetItem for the same name changes what it shows, and it
// must not be kept across Reset.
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
    // A known key is updated in place, so keys stay unique and keep their order.
    auto it = std::find_if(session.begin(), session.end(), [&](const auto& kv) { return kv.first == key; });
    if (it != session.end())
        it->second = std::move(value);
    else
        session.emplace_back(key, std::move(value));
}

void CorvaneBrume::OnGameStarted(const std::string& level, const SdkContext& context) {
    S().gameStartedAt = engine::WallClock::NowMilliseconds();
    Record("game_started", {{"level", level}, {"context", corvane::ToJson(context)}});
}

void CorvaneBrume::OnGameFinished(bool won, float score, const std::string& level, const SdkContext& context) {
    auto& s = S();
    GameFinishedParameters game;
    game.status = won;
    game.score = score;
    game.level = level;
    // From the game's start to its end; 0 for an end without a start (a resumed battle's).
    if (s.gameStartedAt >= 0)
        game.gameDuration = static_cast<int>(std::clamp<int64_t>(engine::WallClock::NowMilliseconds() - s.gameStartedAt,
                                                                 0, std::numeric_limits<int>::max()));
    // Forgets the start, so that a second end without a new start is not measured from the old
    // one.
    s.gameStartedAt = -1;
    Record("game_finished", {{"won", won},
                             {"score", score},
                             {"level", level},
                             {"duration", game.gameDuration},
                             {"context", corvane::ToJson(context)}});
    AnalyticsManager::TrackGameFinished(game);
}

void CorvaneBrume::OnGamePauseButtonClicked(bool opened) { Record("game_pause", {{"opened", opened}}); }

void CorvaneBrume::OnItemTransaction(const ItemTransactionParameters& p) {
    // Each two-way choice has a fallback: a type other than hard_currency is written as
    // soft_currency, and a direction other than In as Out.
    nlohmann::json data = {{"itemName", p.item.itemName},
                           {"itemType", p.item.itemType == ItemType::hard_currency ? "hard_currency" : "soft_currency"},
                           {"nbUnits", p.nbUnits},
                           {"transactionType", p.transactionType == TransactionType::In ? "In" : "Out"},
                           {"level", p.level},
                           {"placement", p.placement}};
    // Left out when unset, so a missing balance can be told from a balance of 0.
    if (p.balance) data["balance"] = *p.balance;
    Record("item_transaction", std::move(data));
}

void CorvaneBrume::OnGameInteractable() { Record("game_interactable", nlohmann::json::object()); }

void CorvaneBrume::TrackCustomEventWithContext(const std::string& name, const std::optional<SdkContext>& context,
                                               const std::optional<std::string>& eventType,
                                               const std::optional<std::vector<AnalyticsProvider>>& providers) {
    nlohmann::json data = {{"name", name}};
    if (context) data["context"] = corvane::ToJson(*context);
    if (eventType) data["type"] = *eventType;
    if (providers) {
        nlohmann::json list = nlohmann::json::array();
        // Providers are stored as their enum numbers, so renumbering AnalyticsProvider changes
        // what recorded data means. An empty list is still written, as [].
        for (auto p : *providers) list.push_back(static_cast<int>(p));
        data["providers"] = list;
    }
    Record("custom_event", std::move(data));
}

void CorvaneBrume::ShowGDPRSettings(std::function<void()> closed) {
    Record("gdpr_settings", nlohmann::json::object());
    // Carries no generation number, so closed is still called after a Reset.
    if (closed) engine::MainThread::Post(std::move(closed));
}

bool CorvaneBrume::IsPremium() { return false; }

// Takes the fields as given, while LoadItems accepts objects only. An item set before Initialize
// is overwritten by a file entry of the same name; one set afterwards wins.
void CorvaneBrume::SetItem(const std::string& typeName, nlohmann::json fields) { S().items[typeName] = std::move(fields); }

const std::vector<AnalyticsRecord>& CorvaneBrume::RecordedAnalytics() { return S().records; }
const SdkContext& CorvaneBrume::SessionContext() { return S().session; }

void CorvaneBrume::Reset() {
    auto& s = S();
    // Taken before the wipe, because a fresh State would lose the count and old posted steps could
    // then match it again. Hide also comes first, while the old state is still in place.
    const uint64_t generation = s.generation + 1;
    CorvaneBrumeAdScreen::Hide();
    s = corvane::State{};
    s.generation = generation;
}
