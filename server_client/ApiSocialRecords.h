// API records of friends, leaderboards and player profiles. `PlayerData` is the public face of
// a player: friend entries, leaderboard rows and profiles all carry it.
#pragma once

#include <array>

#include "server_client/ApiRecord.h"

namespace NakamaHttp {

using WireEnumName = std::pair<int32_t, const char*>;

// The explicit values are the numbers paired with names in the table below. A new enumerator needs
// its own row there with the same number, and a larger array size.
enum class FriendStatus : int32_t { NOT_FRIEND = 0, FRIEND = 1, INCOMING_REQUEST = 2, OUTGOING_REQUEST = 3 };
// The size must match the rows: too small does not compile, while too large leaves trailing
// entries of number 0 and a null name. `inline` gives the whole program one array, which the
// reference returned below points to.
inline constexpr std::array<WireEnumName, 4> kFriendStatusNames{{
    {0, "NOT_FRIEND"}, {1, "FRIEND"}, {2, "INCOMING_REQUEST"}, {3, "OUTGOING_REQUEST"}}};
// The argument's type alone selects the overload; its value is unused, so the parameter has no
// name. Being in the enum's own namespace, it can be found by argument-dependent lookup from
// generic code. The enums below follow the same pattern of enum, table and overload.
constexpr const auto& WireEnumNames(FriendStatus) { return kFriendStatusNames; }

// Zero is the refusal, so a zero-initialised status does not claim that a request is possible.
enum class FriendRequestStatus : int32_t {
    CANT_REQUEST = 0, CAN_REQUEST = 1, REQUESTER_HAS_TOO_MANY_FRIENDS = 2,
    REQUESTEE_HAS_TOO_MANY_FRIENDS = 3, ALREADY_CONNECTED = 4
};
inline constexpr std::array<WireEnumName, 5> kFriendRequestStatusNames{{
    {0, "CANT_REQUEST"}, {1, "CAN_REQUEST"}, {2, "REQUESTER_HAS_TOO_MANY_FRIENDS"},
    {3, "REQUESTEE_HAS_TOO_MANY_FRIENDS"}, {4, "ALREADY_CONNECTED"}}};
constexpr const auto& WireEnumNames(FriendRequestStatus) { return kFriendRequestStatusNames; }

// The long prefix is part of the name in the table too. Shortening the enumerators would not
// change those texts, but shortening the texts would change the names offered to the wire code.
enum class FriendActionStatus : int32_t { FRIEND_ACTION_STATUS_SUCCESS = 0, FRIEND_ACTION_STATUS_FAILURE = 1 };
inline constexpr std::array<WireEnumName, 2> kFriendActionStatusNames{{
    {0, "FRIEND_ACTION_STATUS_SUCCESS"}, {1, "FRIEND_ACTION_STATUS_FAILURE"}}};
constexpr const auto& WireEnumNames(FriendActionStatus) { return kFriendActionStatusNames; }

// Values 2 and 3 match FriendRequestStatus, but 0, 1 and 4 do not: 0 is SUCCESS here and
// CANT_REQUEST there. Never cast one to the other. Because both are scoped enums, the shared
// enumerator names do not clash.
enum class SendFriendRequestStatus : int32_t {
    SUCCESS = 0, FAILURE = 1, REQUESTER_HAS_TOO_MANY_FRIENDS = 2, REQUESTEE_HAS_TOO_MANY_FRIENDS = 3,
    REQUESTER_SENT_TOO_MANY_REQUESTS = 4
};
inline constexpr std::array<WireEnumName, 5> kSendFriendRequestStatusNames{{
    {0, "SUCCESS"}, {1, "FAILURE"}, {2, "REQUESTER_HAS_TOO_MANY_FRIENDS"},
    {3, "REQUESTEE_HAS_TOO_MANY_FRIENDS"}, {4, "REQUESTER_SENT_TOO_MANY_REQUESTS"}}};
constexpr const auto& WireEnumNames(SendFriendRequestStatus) { return kSendFriendRequestStatusNames; }

enum class SubscriptionType : int32_t { NO_SUB = 0, GOLD = 1, ELITE = 2 };
inline constexpr std::array<WireEnumName, 3> kSubscriptionTypeNames{{{0, "NO_SUB"}, {1, "GOLD"}, {2, "ELITE"}}};
constexpr const auto& WireEnumNames(SubscriptionType) { return kSubscriptionTypeNames; }

// Leaderboard carries this enum, while CreateLeaderboard carries a text, so a new operator has to
// be known in both forms.
enum class Operator : int32_t { NO_OVERRIDE = 0, BEST = 1, SET = 2, INCREMENT = 3, DECREMENT = 4 };
inline constexpr std::array<WireEnumName, 5> kOperatorNames{{
    {0, "NO_OVERRIDE"}, {1, "BEST"}, {2, "SET"}, {3, "INCREMENT"}, {4, "DECREMENT"}}};
constexpr const auto& WireEnumNames(Operator) { return kOperatorNames; }

// Zero is SUCCESS, so a freshly made UpdatePlayerProfileResp already reads as a success before
// anything has been stored in it.
enum class UpdatePlayerProfileResult : int32_t { SUCCESS = 0, INVALID_DISPLAY_NAME = 1, INVALID_COUNTRY_CODE = 2 };
inline constexpr std::array<WireEnumName, 3> kUpdatePlayerProfileResultNames{{
    {0, "SUCCESS"}, {1, "INVALID_DISPLAY_NAME"}, {2, "INVALID_COUNTRY_CODE"}}};
constexpr const auto& WireEnumNames(UpdatePlayerProfileResult) { return kUpdatePlayerProfileResultNames; }

// --- the player's face ------------------------------------------------------------------------
struct Badge {
    // Plain numbers start at 0 and have no absent state, so a position of 0 cannot be told from
    // one that was never set.
    int32_t BestPosition = 0;
    int32_t Counter = 0;
    Text CampaignId{};
    int32_t Tier = 0;
    // The quoted keys are the names on the wire and the second arguments are the C++ members.
    // Renaming a member is a local change, while changing a key changes the format. A member
    // missing from this list is not in the tuple that WireFields returns.
    NAKAMA_WIRE_FIELDS(Badge, NAKAMA_F("best_position", BestPosition), NAKAMA_F("counter", Counter),
                       NAKAMA_F("campaign_id", CampaignId), NAKAMA_F("tier", Tier))
};

struct NameOverride {
    // `std::in_place` makes the list present but empty from the start; plain `{}` would leave it
    // absent. The same holds for the other lists and maps built this way below.
    List<std::string> Values{std::in_place};
    NAKAMA_WIRE_FIELDS(NameOverride, NAKAMA_F("values", Values))
};

struct FrameOverride {
    // Same shape as NameOverride but a type of its own, so assigning one kind to the other in
    // GuildData does not compile.
    List<std::string> Values{std::in_place};
    NAKAMA_WIRE_FIELDS(FrameOverride, NAKAMA_F("values", Values))
};

struct GuildData {
    // The type needs its namespace because the member has the same name, and inside the struct the
    // bare name means the member. The same applies to FrameOverride and to the other members named
    // after their type.
    std::optional<NakamaHttp::NameOverride> NameOverride{};
    std::optional<NakamaHttp::FrameOverride> FrameOverride{};
    Text Id{};
    Text Name{};
    Text Logo{};
    NAKAMA_WIRE_FIELDS(GuildData, NAKAMA_F("name_override", NameOverride),
                       NAKAMA_F("frame_override", FrameOverride), NAKAMA_F("id", Id), NAKAMA_F("name", Name),
                       NAKAMA_F("logo", Logo))
};

struct PlayerData {
    // Absent is different from a Badge whose numbers are all 0, so test it before reading through
    // it. Guild works the same way.
    std::optional<NakamaHttp::Badge> Badge{};
    std::optional<GuildData> Guild{};
    List<std::string> BadgeIds{std::in_place};
    Text UserId{};
    Text DisplayName{};
    Text AvatarUrl{};
    Text AvatarId{};
    int32_t Points = 0;
    int32_t PositionInRanking = 0;
    Text CountryCode{};
    // Both the type and its default value are qualified, since the member hides the enum's name.
    // Without a value set, the player counts as NO_SUB.
    NakamaHttp::SubscriptionType SubscriptionType = NakamaHttp::SubscriptionType::NO_SUB;
    Text FrameId{};
    bool Online = false;
    int32_t LastActiveUnix = 0;  // seconds since 1970-01-01 UTC
    NAKAMA_WIRE_FIELDS(PlayerData, NAKAMA_F("badge", Badge), NAKAMA_F("guild", Guild),
                       NAKAMA_F("badge_ids", BadgeIds), NAKAMA_F("user_id", UserId),
                       NAKAMA_F("display_name", DisplayName), NAKAMA_F("avatar_url", AvatarUrl),
                       NAKAMA_F("avatar_id", AvatarId), NAKAMA_F("points", Points),
                       NAKAMA_F("position_in_ranking", PositionInRanking), NAKAMA_F("country_code", CountryCode),
                       NAKAMA_F("subscription_type", SubscriptionType), NAKAMA_F("frame_id", FrameId),
                       NAKAMA_F("online", Online), NAKAMA_F("last_active_unix", LastActiveUnix))
};

// --- friends ----------------------------------------------------------------------------------
struct GetFriendsReq {
    // WireFields returns an empty tuple here, so code that walks the fields of a record needs no
    // special case for this request.
    NAKAMA_NO_WIRE_FIELDS()
};

struct Friend {
    std::optional<PlayerData> Player{};
    int32_t CreatedAtUnix = 0;
    // An entry can hold any of the four states, so being in the list does not prove a confirmed
    // friendship; compare with FRIEND.
    FriendStatus Status = FriendStatus::NOT_FRIEND;
    NAKAMA_WIRE_FIELDS(Friend, NAKAMA_F("player", Player), NAKAMA_F("created_at_unix", CreatedAtUnix),
                       NAKAMA_F("status", Status))
};

struct FriendData {
    List<Friend> Friends{std::in_place};
    NAKAMA_WIRE_FIELDS(FriendData, NAKAMA_F("friends", Friends))
};

struct GetFriendsResp {
    // Two levels can be missing: Data itself and, inside it, the Friends list. Test both before
    // looping. An empty list is a third case, and the one a new FriendData starts with.
    std::optional<FriendData> Data{};
    NAKAMA_WIRE_FIELDS(GetFriendsResp, NAKAMA_F("data", Data))
};

struct FriendStatusData {
    NakamaHttp::FriendStatus FriendStatus = NakamaHttp::FriendStatus::NOT_FRIEND;
    // 0 is the unset value; shown as a date it would read 1970-01-01, so test FriendStatus first.
    int32_t FriendSinceUnix = 0;
    NakamaHttp::FriendRequestStatus FriendRequestStatus = NakamaHttp::FriendRequestStatus::CANT_REQUEST;
    NAKAMA_WIRE_FIELDS(FriendStatusData, NAKAMA_F("friend_status", FriendStatus),
                       NAKAMA_F("friend_since_unix", FriendSinceUnix),
                       NAKAMA_F("friend_request_status", FriendRequestStatus))
};

// Gives each operation its own request type although all five hold just a user id, so one cannot
// be passed where another is expected. A member added here appears in all of them, and the macro
// is undefined after use.
#define NAKAMA_USER_ID_REQUEST(Name)                          \
    struct Name {                                             \
        Text UserId{};                                        \
        NAKAMA_WIRE_FIELDS(Name, NAKAMA_F("user_id", UserId)) \
    };
// `SendFriendRequestReq{"u1"}` sets UserId to "u1". These lines take no semicolon because the
// macro body already ends with one.
NAKAMA_USER_ID_REQUEST(SendFriendRequestReq)
NAKAMA_USER_ID_REQUEST(AcceptFriendRequestReq)
NAKAMA_USER_ID_REQUEST(CancelFriendRequestReq)
NAKAMA_USER_ID_REQUEST(RejectFriendRequestReq)
NAKAMA_USER_ID_REQUEST(RemoveFriendReq)
#undef NAKAMA_USER_ID_REQUEST

#define NAKAMA_FRIEND_ANSWER(Name, StatusType, Zero)                                 \
    struct Name {                                                                   \
        std::optional<FriendData> Data{};                                           \
        StatusType Status = StatusType::Zero;                                       \
        NAKAMA_WIRE_FIELDS(Name, NAKAMA_F("data", Data), NAKAMA_F("status", Status)) \
    };
NAKAMA_FRIEND_ANSWER(SendFriendRequestResp, SendFriendRequestStatus, SUCCESS)
NAKAMA_FRIEND_ANSWER(AcceptFriendRequestResp, FriendActionStatus, FRIEND_ACTION_STATUS_SUCCESS)
NAKAMA_FRIEND_ANSWER(CancelFriendRequestResp, FriendActionStatus, FRIEND_ACTION_STATUS_SUCCESS)
NAKAMA_FRIEND_ANSWER(RejectFriendRequestResp, FriendActionStatus, FRIEND_ACTION_STATUS_SUCCESS)
NAKAMA_FRIEND_ANSWER(RemoveFriendResp, FriendActionStatus, FRIEND_ACTION_STATUS_SUCCESS)
#undef NAKAMA_FRIEND_ANSWER

// --- leaderboards -----------------------------------------------------------------------------
// The operator travels as its name in text here; the answer's `Leaderboard` has the enum.
struct CreateLeaderboard {
    Text Id{};
    // Holds a name such as "BEST", spelled as in kOperatorNames. The type accepts any text, so a
    // misspelling is not caught by the compiler.
    Text Operator{};
    Text Title{};
    NAKAMA_WIRE_FIELDS(CreateLeaderboard, NAKAMA_F("id", Id), NAKAMA_F("operator", Operator),
                       NAKAMA_F("title", Title))
};

struct Leaderboard {
    Text Id{};
    NakamaHttp::Operator Operator = NakamaHttp::Operator::NO_OVERRIDE;
    Text Title{};
    NAKAMA_WIRE_FIELDS(Leaderboard, NAKAMA_F("id", Id), NAKAMA_F("operator", Operator), NAKAMA_F("title", Title))
};

struct LeaderboardList {
    List<Leaderboard> Leaderboards{std::in_place};
    Text Cursor{};
    NAKAMA_WIRE_FIELDS(LeaderboardList, NAKAMA_F("leaderboards", Leaderboards), NAKAMA_F("cursor", Cursor))
};

struct DeleteLeaderboardRecordRequest {
    // The record names the leaderboard but no owner, so it cannot tell by itself whose entry is
    // meant.
    Text LeaderboardId{};
    NAKAMA_WIRE_FIELDS(DeleteLeaderboardRecordRequest, NAKAMA_F("leaderboard_id", LeaderboardId))
};

struct ListLeaderboardRecordsRequest {
    List<std::string> OwnerIds{std::in_place};
    Text LeaderboardId{};
    // A plain number, so "no limit given" and a limit of 0 are the same value here, as are an
    // unset and a zero Offset.
    int32_t Limit = 0;
    int32_t Offset = 0;
    NAKAMA_WIRE_FIELDS(ListLeaderboardRecordsRequest, NAKAMA_F("owner_ids", OwnerIds),
                       NAKAMA_F("leaderboard_id", LeaderboardId), NAKAMA_F("limit", Limit),
                       NAKAMA_F("offset", Offset))
};

struct ListLeaderboardRecordsAroundOwnerRequest {
    Text LeaderboardId{};
    // Optional, unlike the Limit of ListLeaderboardRecordsRequest: `{.LeaderboardId = "lb",
    // .OwnerId = "u1"}` leaves it absent, which stays distinct from an explicit 0. The designators
    // must keep member order.
    std::optional<int32_t> Limit{};
    Text OwnerId{};
    NAKAMA_WIRE_FIELDS(ListLeaderboardRecordsAroundOwnerRequest, NAKAMA_F("leaderboard_id", LeaderboardId),
                       NAKAMA_F("limit", Limit), NAKAMA_F("owner_id", OwnerId))
};

struct WriteLeaderboardRecordRequest {
    Text LeaderboardId{};
    // Signed 32 bits, so the largest score is 2147483647. Check wider values before storing them;
    // brace initialisation from a 64-bit variable is rejected as narrowing, but a plain assignment
    // compiles.
    int32_t Score = 0;
    NAKAMA_WIRE_FIELDS(WriteLeaderboardRecordRequest, NAKAMA_F("leaderboard_id", LeaderboardId),
                       NAKAMA_F("score", Score))
};

struct LeaderboardRecord {
    Text LeaderboardId{};
    Text OwnerId{};
    int32_t Score = 0;
    int32_t Rank = 0;
    NAKAMA_WIRE_FIELDS(LeaderboardRecord, NAKAMA_F("leaderboard_id", LeaderboardId),
                       NAKAMA_F("owner_id", OwnerId), NAKAMA_F("score", Score), NAKAMA_F("rank", Rank))
};

struct LeaderboardRecordList {
    List<LeaderboardRecord> Records{std::in_place};
    // A second list with the same row type, kept apart from Records. Total is a number of its own:
    // nothing here ties it to the length of either list.
    List<LeaderboardRecord> OwnerRecords{std::in_place};
    int32_t Total = 0;
    NAKAMA_WIRE_FIELDS(LeaderboardRecordList, NAKAMA_F("records", Records),
                       NAKAMA_F("owner_records", OwnerRecords), NAKAMA_F("total", Total))
};

struct LeaderboardPlayerDataRecord {
    // Unlike LeaderboardRecord, the row has no Score of its own, so a row without PlayerData has
    // no score to read. With Points = 120 the row's score is 120.
    std::optional<NakamaHttp::PlayerData> PlayerData{};
    Text LeaderboardId{};
    NAKAMA_WIRE_FIELDS(LeaderboardPlayerDataRecord, NAKAMA_F("player_data", PlayerData),
                       NAKAMA_F("leaderboard_id", LeaderboardId))
};

// Rows in the order received; a row's score is its PlayerData.Points.
struct LeaderboardPlayerDataRecordList {
    List<LeaderboardPlayerDataRecord> Records{std::in_place};
    List<LeaderboardPlayerDataRecord> OwnerRecords{std::in_place};
    int32_t Total = 0;
    NAKAMA_WIRE_FIELDS(LeaderboardPlayerDataRecordList, NAKAMA_F("records", Records),
                       NAKAMA_F("owner_records", OwnerRecords), NAKAMA_F("total", Total))
};

// --- player profiles --------------------------------------------------------------------------
// The session that makes the call names the player.
struct GetPlayerProfileReq {
    NAKAMA_NO_WIRE_FIELDS()
};

struct GetPlayerProfileResp {
    // Can be absent even in an otherwise valid record, so test it before use.
    std::optional<PlayerData> PlayerProfile{};
    NAKAMA_WIRE_FIELDS(GetPlayerProfileResp, NAKAMA_F("player_profile", PlayerProfile))
};

struct GetPlayerProfilesReq {
    List<std::string> UserIds{std::in_place};
    NAKAMA_WIRE_FIELDS(GetPlayerProfilesReq, NAKAMA_F("user_ids", UserIds))
};

struct GetPlayerProfilesResp {
    // Match players to the requested UserIds by key, not by position, and test whether the key
    // exists: the record does not promise an entry for each id asked for.
    Map<std::string, PlayerData> PlayerProfiles{std::in_place};  // by user id
    NAKAMA_WIRE_FIELDS(GetPlayerProfilesResp, NAKAMA_F("player_profiles", PlayerProfiles))
};

struct UpdatePlayerProfileReq {
    // `{.DisplayName = "Ann"}` therefore still carries a badge list, and an empty one. Fill it
    // with the player's BadgeIds when they are meant to stay.
    List<std::string> BadgeIds{std::in_place};  // so an update always sends "badge_ids"
    Text DisplayName{};
    Text AvatarId{};
    Text AvatarUrl{};
    Text CountryCode{};
    Text FrameId{};
    NAKAMA_WIRE_FIELDS(UpdatePlayerProfileReq, NAKAMA_F("badge_ids", BadgeIds),
                       NAKAMA_F("display_name", DisplayName), NAKAMA_F("avatar_id", AvatarId),
                       NAKAMA_F("avatar_url", AvatarUrl), NAKAMA_F("country_code", CountryCode),
                       NAKAMA_F("frame_id", FrameId))
};

struct UpdatePlayerProfileResp {
    std::optional<PlayerData> PlayerProfile{};
    // Meaningful only once an answer has been read into the record, since SUCCESS is also the
    // starting value. Check PlayerProfile separately, because the two members are independent.
    UpdatePlayerProfileResult Result = UpdatePlayerProfileResult::SUCCESS;
    NAKAMA_WIRE_FIELDS(UpdatePlayerProfileResp, NAKAMA_F("player_profile", PlayerProfile),
                       NAKAMA_F("result", Result))
};

struct UpdatePlayerProfileBadgeReq {
    // Names the player explicitly, unlike UpdatePlayerProfileReq. Badge also has a Counter, which
    // this request has no member for.
    Text UserId{};
    int32_t BestPosition = 0;
    Text CampaignId{};
    int32_t Tier = 0;
    NAKAMA_WIRE_FIELDS(UpdatePlayerProfileBadgeReq, NAKAMA_F("user_id", UserId),
                       NAKAMA_F("best_position", BestPosition), NAKAMA_F("campaign_id", CampaignId),
                       NAKAMA_F("tier", Tier))
};

struct UpdatePlayerProfileBadgeResp {
    // Has no result member, so the outcome cannot be read from this record.
    NAKAMA_NO_WIRE_FIELDS()
};

}  // namespace NakamaHttp
