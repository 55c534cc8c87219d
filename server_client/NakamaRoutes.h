// The route table of the game-server API: one row per operation (verb, route, authorisation,
// body rule, answer type, whether the answer becomes the session, and the path and query rules
// that read the request). The client's 66 operations in both call forms are generated from it.
#pragma once

#include <string>
#include <vector>

#include "server_client/ApiRecords.h"

namespace NakamaHttp {

// The request of the operations that take none.
struct NoRequest {
    NAKAMA_NO_WIRE_FIELDS()
};

enum class RouteAuth {
    Bearer,  // "Bearer " and the current session's auth token
    Basic,   // the server key as user name, empty password
};

enum class RouteBody {
    None,     // nothing is sent
    Whole,    // the request record's JSON
    Account,  // only the request's Account member's JSON
};

// Path parameters: placeholder name to value, each escaped as URI data.
class PathArgs {
public:
    void Set(const char* name, const Text& value);  // throws RequestBuildError when absent
    const std::vector<std::pair<std::string, std::string>>& Values() const { return values_; }

private:
    std::vector<std::pair<std::string, std::string>> values_;
};

// The query text: "name=value&" per parameter written, in order; values escaped as URI data.
class QueryText {
public:
    void Add(const char* name, const std::optional<bool>& value);     // when set
    void Add(const char* name, const std::optional<int32_t>& value);  // when set
    void Add(const char* name, int32_t value);                        // always, 0 included
    void Add(const char* name, const Text& value);                    // when not none ("" counts)
    void Add(const char* name, const List<std::string>& values);      // once per element
    const std::string& Result() const { return text_; }

private:
    void Append(const char* name, std::string_view value);
    std::string text_;
};

template <class Req, class Resp>
struct Route {
    using Request = Req;
    using Response = Resp;
    const char* name;
    const char* method;
    const char* path;  // placeholders as {name}
    RouteAuth auth;
    RouteBody body;
    bool setsSession;
    void (*pathRule)(const Req&, PathArgs&);   // null: no path parameters
    void (*queryRule)(const Req&, QueryText&);  // null: no query
};

namespace RouteRules {

template <class R> inline void Create(const R& r, QueryText& q) { q.Add("create", r.Create); }
inline void CreateSync(const AuthenticateFacebookRequest& r, QueryText& q) {
    q.Add("create", r.Create);
    q.Add("sync", r.Sync);
}
inline void Sync(const LinkFacebookRequest& r, QueryText& q) { q.Add("sync", r.Sync); }
inline void Device(const AuthenticateDeviceRequest& r, QueryText& q) {
    q.Add("create", r.Create);
    q.Add("corvane_id", r.CorvaneId);
    q.Add("utc_offset", r.UtcOffset);
    q.Add("install_source", r.InstallSource);
}
inline void LimitOffsetOwners(const ListLeaderboardRecordsRequest& r, QueryText& q) {
    q.Add("limit", r.Limit);
    q.Add("offset", r.Offset);
    q.Add("owner_ids", r.OwnerIds);
}
inline void Limit(const ListLeaderboardRecordsAroundOwnerRequest& r, QueryText& q) { q.Add("limit", r.Limit); }
inline void Duration(const SleepReq& r, QueryText& q) { q.Add("duration", r.Duration); }

inline void Id(const CorvaneId& r, PathArgs& p) { p.Set("id", r.Id); }
template <class R> inline void Board(const R& r, PathArgs& p) { p.Set("leaderboard_id", r.LeaderboardId); }
inline void BoardOwner(const ListLeaderboardRecordsAroundOwnerRequest& r, PathArgs& p) {
    p.Set("leaderboard_id", r.LeaderboardId);
    p.Set("owner_id", r.OwnerId);
}

}  // namespace RouteRules

// X(Name, Request, Response, verb, route, auth, body, sets session, path rule, query rule)
#define NAKAMA_ROUTES_WITH_REQUEST(X)                                                                              \
    /* accounts, sign-in and sessions */                                                                          \
    X(UpdateAccount, UpdateAccountRequest, Empty, "PUT", "/v2/account", Bearer, Whole, false, nullptr, nullptr)  \
    X(DeleteAccount, DeleteAccountRequest, DeleteAccountResponse, "POST", "/v2/account/delete", Bearer, Whole,    \
      false, nullptr, nullptr)                                                                                    \
    X(AssociateCorvaneId, CorvaneId, CorvaneAccount, "PUT", "/v2/account/associate_corvane_id/{id}", Bearer,      \
      None, false, &RouteRules::Id, nullptr)                                                                      \
    X(UnlinkCorvaneId, CorvaneId, CorvaneAccount, "DELETE", "/v2/account/unlink_corvane_id/{id}", Bearer, None,   \
      false, &RouteRules::Id, nullptr)                                                                            \
    X(MergeAccount, MergeAccountRequest, MergeAccountResponse, "POST", "/v2/account/merge", Bearer, Whole, false, \
      nullptr, nullptr)                                                                                           \
    X(AuthenticateApple, AuthenticateAppleRequest, Session, "POST", "/v2/account/authenticate/apple", Basic,      \
      Account, true, nullptr, &RouteRules::Create<AuthenticateAppleRequest>)                                      \
    X(AuthenticateDevice, AuthenticateDeviceRequest, Session, "POST", "/v2/account/authenticate/device", Basic,   \
      Account, true, nullptr, &RouteRules::Device)                                                                \
    X(AuthenticateEmail, AuthenticateEmailRequest, Session, "POST", "/v2/account/authenticate/email", Basic,      \
      Account, true, nullptr, &RouteRules::Create<AuthenticateEmailRequest>)                                      \
    X(AuthenticateEmailRequestCode, AuthenticateEmailRequestCodeRequest, Empty, "POST", "/v2/login/email/get_code", \
      Basic, Whole, false, nullptr, nullptr)                                                                      \
    X(AuthenticateEmailVerifyCode, AuthenticateEmailVerifyCodeRequest, Session, "POST",                           \
      "/v2/login/email/verify_code", Basic, Whole, true, nullptr, nullptr)                                        \
    X(AuthenticateFacebook, AuthenticateFacebookRequest, Session, "POST", "/v2/account/authenticate/facebook",    \
      Basic, Account, true, nullptr, &RouteRules::CreateSync)                                                     \
    X(AuthenticateGoogle, AuthenticateGoogleRequest, Session, "POST", "/v2/account/authenticate/google", Basic,   \
      Account, true, nullptr, &RouteRules::Create<AuthenticateGoogleRequest>)                                     \
    X(AuthenticateGoogleWithCode, AuthenticateGoogleWithCodeRequest, Session, "POST",                             \
      "/v2/account/authenticate/google/code", Basic, Whole, true, nullptr, nullptr)                               \
    X(SessionRefresh, SessionRefreshRequest, Session, "POST", "/v2/account/session/refresh", Basic, Whole, true,  \
      nullptr, nullptr)                                                                                           \
    X(LinkApple, AccountApple, Empty, "POST", "/v2/account/link/apple", Bearer, Whole, false, nullptr, nullptr)   \
    X(LinkDevice, AccountDevice, Empty, "POST", "/v2/account/link/device", Bearer, Whole, false, nullptr, nullptr) \
    X(LinkEmail, AccountEmail, Empty, "POST", "/v2/account/link/email", Bearer, Whole, false, nullptr, nullptr)   \
    X(LinkEmailRequestCode, LinkEmailRequestCodeRequest, Empty, "POST", "/v2/link/email/get_code", Bearer, Whole, \
      false, nullptr, nullptr)                                                                                    \
    X(LinkEmailVerifyCode, LinkEmailVerifyCodeRequest, Empty, "POST", "/v2/link/email/verify_code", Bearer,       \
      Whole, false, nullptr, nullptr)                                                                             \
    X(LinkFacebook, LinkFacebookRequest, Empty, "POST", "/v2/account/link/facebook", Bearer, Account, false,      \
      nullptr, &RouteRules::Sync)                                                                                 \
    X(LinkGoogle, AccountGoogle, Empty, "POST", "/v2/account/link/google", Bearer, Whole, false, nullptr, nullptr) \
    X(LinkGoogleWithCode, LinkGoogleWithCodeRequest, Empty, "POST", "/v2/account/link/google/code", Bearer,       \
      Whole, false, nullptr, nullptr)                                                                             \
    X(UnlinkApple, AccountApple, Empty, "POST", "/v2/account/unlink/apple", Bearer, Whole, false, nullptr, nullptr) \
    X(UnlinkDevice, AccountDevice, Empty, "POST", "/v2/account/unlink/device", Bearer, Whole, false, nullptr,     \
      nullptr)                                                                                                    \
    X(UnlinkEmail, AccountEmail, Empty, "POST", "/v2/account/unlink/email", Bearer, Whole, false, nullptr, nullptr) \
    X(UnlinkFacebook, AccountFacebook, Empty, "POST", "/v2/account/unlink/facebook", Bearer, Whole, false,        \
      nullptr, nullptr)                                                                                           \
    X(UnlinkGoogle, AccountGoogle, Empty, "POST", "/v2/account/unlink/google", Bearer, Whole, false, nullptr,     \
      nullptr)                                                                                                    \
    X(OnSessionInit, OnSessionInitReq, OnSessionInitResp, "POST", "/v2/session/init", Bearer, Whole, false,       \
      nullptr, nullptr)                                                                                           \
    /* friends */                                                                                                 \
    X(GetFriends, GetFriendsReq, GetFriendsResp, "POST", "/v2/friends", Bearer, Whole, false, nullptr, nullptr)   \
    X(SendFriendRequest, SendFriendRequestReq, SendFriendRequestResp, "POST", "/v2/friends/send", Bearer, Whole,  \
      false, nullptr, nullptr)                                                                                    \
    X(AcceptFriendRequest, AcceptFriendRequestReq, AcceptFriendRequestResp, "POST", "/v2/friends/accept", Bearer, \
      Whole, false, nullptr, nullptr)                                                                             \
    X(CancelFriendRequest, CancelFriendRequestReq, CancelFriendRequestResp, "POST", "/v2/friends/cancel", Bearer, \
      Whole, false, nullptr, nullptr)                                                                             \
    X(RejectFriendRequest, RejectFriendRequestReq, RejectFriendRequestResp, "POST", "/v2/friend/reject", Bearer,  \
      Whole, false, nullptr, nullptr)                                                                             \
    X(RemoveFriend, RemoveFriendReq, RemoveFriendResp, "POST", "/v2/friends/remove", Bearer, Whole, false,        \
      nullptr, nullptr)                                                                                           \
    /* leaderboards */                                                                                            \
    X(ListLeaderboardRecords, ListLeaderboardRecordsRequest, LeaderboardRecordList, "GET",                        \
      "/v2/leaderboard/{leaderboard_id}", Bearer, None, false, &RouteRules::Board<ListLeaderboardRecordsRequest>, \
      &RouteRules::LimitOffsetOwners)                                                                             \
    X(ListLeaderboardRecordsAroundOwner, ListLeaderboardRecordsAroundOwnerRequest, LeaderboardRecordList, "GET",  \
      "/v2/leaderboard/{leaderboard_id}/owner/{owner_id}", Bearer, None, false, &RouteRules::BoardOwner,          \
      &RouteRules::Limit)                                                                                         \
    X(ListLeaderboardPlayerDataRecords, ListLeaderboardRecordsRequest, LeaderboardPlayerDataRecordList, "GET",    \
      "/v2/leaderboard/player_data/{leaderboard_id}", Bearer, None, false,                                        \
      &RouteRules::Board<ListLeaderboardRecordsRequest>, &RouteRules::LimitOffsetOwners)                          \
    X(ListLeaderboardPlayerDataRecordsAroundOwner, ListLeaderboardRecordsAroundOwnerRequest,                      \
      LeaderboardPlayerDataRecordList, "GET", "/v2/leaderboard/player_data/{leaderboard_id}/owner/{owner_id}",    \
      Bearer, None, false, &RouteRules::BoardOwner, &RouteRules::Limit)                                           \
    X(WriteLeaderboardRecord, WriteLeaderboardRecordRequest, LeaderboardRecord, "POST",                           \
      "/v2/leaderboard/record/write", Bearer, Whole, false, nullptr, nullptr)                                     \
    X(DeleteLeaderboardRecord, DeleteLeaderboardRecordRequest, Empty, "DELETE", "/v2/leaderboard/{leaderboard_id}", \
      Bearer, None, false, &RouteRules::Board<DeleteLeaderboardRecordRequest>, nullptr)                           \
    X(DebugCreateLeaderboard, CreateLeaderboard, Leaderboard, "POST", "/v2/debug/leaderboard/create", Bearer,     \
      Whole, false, nullptr, nullptr)                                                                             \
    /* player profiles */                                                                                         \
    X(GetPlayerProfile, GetPlayerProfileReq, GetPlayerProfileResp, "POST", "/v2/player_profile", Bearer, Whole,   \
      false, nullptr, nullptr)                                                                                    \
    X(GetPlayerProfiles, GetPlayerProfilesReq, GetPlayerProfilesResp, "POST", "/v2/player_profiles", Bearer,      \
      Whole, false, nullptr, nullptr)                                                                             \
    X(GetPlayerProfilesWithFallback, GetPlayerProfilesReq, GetPlayerProfilesResp, "POST",                         \
      "/v2/player_profiles/fallback", Bearer, Whole, false, nullptr, nullptr)                                     \
    X(UpdatePlayerProfile, UpdatePlayerProfileReq, UpdatePlayerProfileResp, "POST", "/v2/player_profile/update",  \
      Bearer, Whole, false, nullptr, nullptr)                                                                     \
    X(DebugUpdateBadge, UpdatePlayerProfileBadgeReq, UpdatePlayerProfileBadgeResp, "POST",                        \
      "/v2/player_profile/badge/update", Bearer, Whole, false, nullptr, nullptr)                                  \
    /* storage */                                                                                                 \
    X(ReadStorageObjects, ReadStorageObjectsRequest, StorageObjects, "POST", "/v2/storage", Bearer, Whole, false, \
      nullptr, nullptr)                                                                                           \
    X(ReadStorageObjectsJson, ReadStorageObjectsRequest, StorageObjectsJson, "POST", "/v2/storage/json", Bearer,  \
      Whole, false, nullptr, nullptr)                                                                             \
    X(WriteStorageObjects, WriteStorageObjectsRequest, StorageObjectAcks, "PUT", "/v2/storage", Bearer, Whole,    \
      false, nullptr, nullptr)                                                                                    \
    X(WriteStorageObjectsJson, WriteStorageObjectsJsonRequest, StorageObjectAcks, "PUT", "/v2/storage/json",      \
      Bearer, Whole, false, nullptr, nullptr)                                                                     \
    X(DeleteStorageObjects, DeleteStorageObjectsRequest, Empty, "PUT", "/v2/storage/delete", Bearer, Whole, false, \
      nullptr, nullptr)                                                                                           \
    /* client attributes, activity and tuning */                                                                  \
    X(GetUserClientAttributes, GetUserClientAttributesReq, GetUserClientAttributesResp, "POST",                   \
      "/v2/user/client/attributes", Bearer, Whole, false, nullptr, nullptr)                                       \
    X(DeleteUserClientAttributes, DeleteUserClientAttributesReq, DeleteUserClientAttributesResp, "POST",          \
      "/v2/user/client/attributes/delete", Bearer, Whole, false, nullptr, nullptr)                                \
    X(GetUserLastActiveTime, GetUserLastActiveTimeReq, GetUserLastActiveTimeResp, "POST",                         \
      "/v2/user/last_active_time", Bearer, Whole, false, nullptr, nullptr)                                        \
    X(GetMarluneConfig, GetMarluneConfigReq, GetMarluneConfigResp, "POST", "/v2/marluneconfig/get", Bearer, Whole, \
      false, nullptr, nullptr)                                                                                    \
    X(GetMarluneConfigWithFallback, GetMarluneConfigReq, GetMarluneConfigResp, "POST",                            \
      "/v2/marluneconfig/get/fallback", Bearer, Whole, false, nullptr, nullptr)                                   \
    X(SetMarluneConfigDebug, SetMarluneConfigReq, SetMarluneConfigResp, "POST", "/v2/marluneconfig", Bearer,      \
      Whole, false, nullptr, nullptr)                                                                             \
    /* service and diagnostics */                                                                                 \
    X(Sleep, SleepReq, Empty, "GET", "/v2/debug/sleep", Bearer, None, false, nullptr, &RouteRules::Duration)      \
    X(CodeGenEcho, CodegenEchoMessage, CodegenEchoMessage, "POST", "/v2/codegen/echo", Bearer, Whole, false,      \
      nullptr, nullptr)                                                                                           \
    X(Codegen, GenericRpcMessageContainer, Empty, "POST", "/v2/codegen/ignore", Bearer, Whole, false, nullptr,    \
      nullptr)

// The six operations without a request record; same columns.
#define NAKAMA_ROUTES_WITHOUT_REQUEST(X)                                                                    \
    X(GetAccount, NoRequest, Account, "GET", "/v2/account", Bearer, None, false, nullptr, nullptr)          \
    X(ServerTime, NoRequest, NakamaHttp::ServerTime, "GET", "/v2/server_time", Bearer, None, false, nullptr, \
      nullptr)                                                                                              \
    X(Version, NoRequest, StringValue, "GET", "/v2/version", Basic, None, false, nullptr, nullptr)          \
    X(Echo, NoRequest, EchoResponse, "GET", "/v2/echo", Basic, None, false, nullptr, nullptr)               \
    X(Readiness, NoRequest, Empty, "GET", "/readiness", Bearer, None, false, nullptr, nullptr)              \
    X(StopHammertime, NoRequest, Empty, "GET", "/v2/hammertime", Bearer, None, false, nullptr, nullptr)

namespace Routes {
#define NAKAMA_DEFINE_ROUTE(Name, Req, Resp, Verb, Path, Auth, Body, SetsSession, PathRule, QueryRule) \
    inline constexpr Route<Req, Resp> k##Name{#Name,          Verb,        Path,     RouteAuth::Auth, \
                                              RouteBody::Body, SetsSession, PathRule, QueryRule};
NAKAMA_ROUTES_WITH_REQUEST(NAKAMA_DEFINE_ROUTE)
NAKAMA_ROUTES_WITHOUT_REQUEST(NAKAMA_DEFINE_ROUTE)
#undef NAKAMA_DEFINE_ROUTE
}  // namespace Routes

}  // namespace NakamaHttp
