// The backend sample's leaderboard: a player name and score kept in the preferences, sent to
// the leaderboard "PVP" and the player profile, and the top list with the local player placed
// in it. One manager per run (a later one hands over to the first).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server_client/NakamaHttpClient.h"

class NakamaLeaderboardManager : public std::enable_shared_from_this<NakamaLeaderboardManager> {
public:
    static constexpr const char* PlayerNameKey = "CN_example_PlayerName";
    static constexpr const char* ScoreKey = "CN_example_Score";
    static constexpr const char* LeaderboardId = "PVP";
    static constexpr int32_t TopCount = 100;

    // The live manager, made on first use.
    static std::shared_ptr<NakamaLeaderboardManager> Instance();
    // A new manager: becomes Instance when there is none; otherwise refreshes the live one and
    // gives it back.
    static std::shared_ptr<NakamaLeaderboardManager> Create();
    static void ResetInstance();

    std::string DisplayName() const;
    void SetDisplayName(const std::string& name);
    int32_t Score() const;
    void SetScore(int32_t score);

    void Init();
    void Refresh();
    void SendLeaderboardScore();
    void GatherPlayerProfile();
    void KeepServerUpToDate(const std::optional<NakamaHttp::PlayerData>& profile);
    void UpdatePlayerProfile(std::function<void()> callback);
    void GatherLeaderboardTop(std::function<void()> callback);
    std::vector<NakamaHttp::PlayerData> GetLeaderboardListWithPlayerInIt() const;
    NakamaHttp::PlayerData CreatePlayerData() const;

    // Rows of the top list, position from 0, points and name, one line each.
    std::string LeaderboardText() const;

    std::vector<NakamaHttp::PlayerData> _topRecords;
};
