// API records of lobbies, matchmaking, ranked teams, reward counts and timed events. No route
// carries them yet; they follow the same wire rules as the others.
#pragma once

#include "server_client/ApiSocialRecords.h"

namespace NakamaHttp {

enum class LobbyState : int32_t { OPEN = 0, CLOSED = 1 };
inline constexpr std::array<WireEnumName, 2> kLobbyStateNames{{{0, "OPEN"}, {1, "CLOSED"}}};
constexpr const auto& WireEnumNames(LobbyState) { return kLobbyStateNames; }

struct LobbyData {
    std::optional<PlayerData> Creator{};
    List<PlayerData> JoinedMembers{std::in_place};
    Text Id{};
    Text InstanceId{};
    Text FeatureId{};
    int32_t CreatedUnix = 0;
    int32_t ExpiresUnix = 0;
    bool Joined = false;
    LobbyState State = LobbyState::OPEN;
    NAKAMA_WIRE_FIELDS(LobbyData, NAKAMA_F("creator", Creator), NAKAMA_F("joined_members", JoinedMembers),
                       NAKAMA_F("id", Id), NAKAMA_F("instance_id", InstanceId), NAKAMA_F("feature_id", FeatureId),
                       NAKAMA_F("created_unix", CreatedUnix), NAKAMA_F("expires_unix", ExpiresUnix),
                       NAKAMA_F("joined", Joined), NAKAMA_F("state", State))
};

struct MatchMakingData {
    int32_t SecsUntilAutofill = 0;
    NAKAMA_WIRE_FIELDS(MatchMakingData, NAKAMA_F("secs_until_autofill", SecsUntilAutofill))
};

struct RankedTeam {
    std::optional<PlayerData> Player{};
    List<PlayerData> Players{std::in_place};
    Text TeamId{};
    NAKAMA_WIRE_FIELDS(RankedTeam, NAKAMA_F("player", Player), NAKAMA_F("players", Players),
                       NAKAMA_F("team_id", TeamId))
};

struct RewardItems {
    Map<std::string, int32_t> RewardToCount{std::in_place};  // count per reward id
    NAKAMA_WIRE_FIELDS(RewardItems, NAKAMA_F("reward_to_count", RewardToCount))
};

struct TimingData {
    int32_t StartDeltaSeconds = 0;
    int32_t EndDeltaSeconds = 0;
    NAKAMA_WIRE_FIELDS(TimingData, NAKAMA_F("start_delta_seconds", StartDeltaSeconds),
                       NAKAMA_F("end_delta_seconds", EndDeltaSeconds))
};

struct EventData {
    std::optional<NakamaHttp::TimingData> TimingData{};
    Text InstanceId{};
    NAKAMA_WIRE_FIELDS(EventData, NAKAMA_F("timing_data", TimingData), NAKAMA_F("instance_id", InstanceId))
};

}  // namespace NakamaHttp
