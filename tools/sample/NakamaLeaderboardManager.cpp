/*
 * Keeps the local player's name and score in the preferences, sends them to the server and holds
 * the last top list that came back. Refresh starts the score, profile and top list requests
 * without waiting for them; answers arrive later in callbacks. Those callbacks hold a weak
 * pointer, so the manager must be owned by a shared_ptr, as Instance and Create arrange. The list
 * for display is built afresh on each call from _topRecords and the stored score, so a new score
 * shows without another request.
 */
#include "tools/sample/NakamaLeaderboardManager.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "online/NakamaManager.h"

namespace {
std::shared_ptr<NakamaLeaderboardManager> g_instance;
}

std::shared_ptr<NakamaLeaderboardManager> NakamaLeaderboardManager::Instance() {
    if (!g_instance) g_instance = std::make_shared<NakamaLeaderboardManager>();
    return g_instance;
}

// A manager made here has sent no requests yet; that takes a later call to Init or Refresh. Only
// the path that finds a live one refreshes by itself.
std::shared_ptr<NakamaLeaderboardManager> NakamaLeaderboardManager::Create() {
    if (g_instance) {
        g_instance->Refresh();
        return g_instance;
    }
    g_instance = std::make_shared<NakamaLeaderboardManager>();
    return g_instance;
}

void NakamaLeaderboardManager::ResetInstance() { g_instance.reset(); }

std::string NakamaLeaderboardManager::DisplayName() const {
    if (engine::PlayerPrefs::HasKey(PlayerNameKey)) return engine::PlayerPrefs::GetString(PlayerNameKey);
    return "player" + std::to_string(engine::Random::Range(0, 9999));
}

void NakamaLeaderboardManager::SetDisplayName(const std::string& name) {
    engine::PlayerPrefs::SetString(PlayerNameKey, name);
    engine::PlayerPrefs::Save();
}

int32_t NakamaLeaderboardManager::Score() const { return engine::PlayerPrefs::GetInt(ScoreKey, 0); }

void NakamaLeaderboardManager::SetScore(int32_t score) {
    engine::PlayerPrefs::SetInt(ScoreKey, score);
    engine::PlayerPrefs::Save();
}

void NakamaLeaderboardManager::Init() {
    // Only the manager held in g_instance talks to the server here; one constructed separately
    // stays idle.
    if (g_instance.get() == this) Refresh();
}

void NakamaLeaderboardManager::Refresh() {
    SendLeaderboardScore();
    GatherPlayerProfile();
    GatherLeaderboardTop(nullptr);
}

void NakamaLeaderboardManager::SendLeaderboardScore() {
    auto manager = NakamaManager::Instance();
    // Zero or less counts as having no score yet, the same rule GetLeaderboardListWithPlayerInIt
    // uses to leave the player out.
    if (!manager || Score() <= 0) return;
    manager->SetPersonalLeaderboardRecord(Score(), LeaderboardId, nullptr, nullptr);
}

void NakamaLeaderboardManager::GatherPlayerProfile() {
    auto manager = NakamaManager::Instance();
    if (!manager) return;
    // The answer may come after ResetInstance. A weak pointer lets the manager go meanwhile, and
    // the late answer is then dropped.
    std::weak_ptr<NakamaLeaderboardManager> weak = weak_from_this();
    manager->GetPlayerProfile(
        [weak](const std::optional<NakamaHttp::PlayerData>& profile) {
            if (auto self = weak.lock()) self->KeepServerUpToDate(profile);
        },
        [] { engine::Log::Error("Something went wrong collecting online profile"); });
}

void NakamaLeaderboardManager::KeepServerUpToDate(const std::optional<NakamaHttp::PlayerData>& profile) {
    // A profile without a name compares as an empty string, so it is updated too unless the local
    // name is also empty.
    if (!profile || profile->DisplayName.value_or("") != DisplayName()) UpdatePlayerProfile(nullptr);
}

void NakamaLeaderboardManager::UpdatePlayerProfile(std::function<void()> callback) {
    auto manager = NakamaManager::Instance();
    if (!manager) return;
    manager->UpdatePlayerProfile(DisplayName(), "", "", callback, callback);
}

// The callback tells that the request is over, not that it succeeded: it runs at once without a
// NakamaManager, and otherwise from either answer handler.
void NakamaLeaderboardManager::GatherLeaderboardTop(std::function<void()> callback) {
    auto manager = NakamaManager::Instance();
    if (!manager) {
        if (callback) callback();
        return;
    }
    std::weak_ptr<NakamaLeaderboardManager> weak = weak_from_this();
    manager->GetLeaderboardTop(
        LeaderboardId, TopCount,
        [weak, callback](const NakamaHttp::LeaderboardPlayerDataRecordList& answer) {
            // An answer without records keeps the previous rows, so a list already shown is not
            // blanked.
            if (auto self = weak.lock(); self && answer.Records && !answer.Records->empty()) {
                std::vector<NakamaHttp::PlayerData> rows;
                for (const auto& record : *answer.Records) rows.push_back(record.PlayerData.value_or(NakamaHttp::PlayerData{}));
                self->_topRecords = std::move(rows);
            }
            if (callback) callback();
        },
        [callback] {
            if (callback) callback();
        });
}

NakamaHttp::PlayerData NakamaLeaderboardManager::CreatePlayerData() const {
    NakamaHttp::PlayerData row;
    auto manager = NakamaManager::Instance();
    row.UserId = manager ? manager->UserId() : std::string();
    row.Points = Score();
    row.DisplayName = DisplayName();
    return row;
}

// Drops the server's row for the player, which may hold an old score, and inserts a fresh one
// before the first row with no more points. With A 50, me 30, B 20 and a stored score of 40, my 30
// is erased, B's 20 is not above 40, and the result is A 50, me 40, B 20.
std::vector<NakamaHttp::PlayerData> NakamaLeaderboardManager::GetLeaderboardListWithPlayerInIt() const {
    std::vector<NakamaHttp::PlayerData> rows = _topRecords;
    auto manager = NakamaManager::Instance();
    const std::string me = manager ? manager->UserId() : std::string();
    const int32_t score = Score();
    // Without a score the player counts as placed already: the old row is still removed but no new
    // one is added.
    bool placed = score <= 0;
    for (std::size_t i = 0; i < rows.size();) {
        if (rows[i].UserId.value_or("") == me) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!placed && rows[i].Points <= score) {
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i), CreatePlayerData());
            placed = true;
            // Steps over the new row and the one it pushed down. The new row carries the player's
            // own id, so visiting it would erase it again.
            i += 2;
            continue;
        }
        ++i;
    }
    // Every remaining row has more points, so the player goes last, even if that makes the list
    // one longer than TopCount.
    if (!placed) rows.push_back(CreatePlayerData());
    return rows;
}

std::string NakamaLeaderboardManager::LeaderboardText() const {
    std::string text;
    int position = 0;
    for (const auto& row : GetLeaderboardListWithPlayerInIt()) {
        text += std::to_string(position++) + " " + std::to_string(row.Points) + " " + row.DisplayName.value_or("") + "\n";
    }
    return text;
}
