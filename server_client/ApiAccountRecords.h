// API records of accounts, account links, sign-in and sessions.
#pragma once

#include "server_client/ApiRecord.h"

namespace NakamaHttp {

struct AccountDevice {
    Text Id{};  // the device id
    NAKAMA_WIRE_FIELDS(AccountDevice, NAKAMA_F("id", Id))
};

struct AccountApple {
    Text Token{};  // the Apple identity token
    NAKAMA_WIRE_FIELDS(AccountApple, NAKAMA_F("token", Token))
};

struct AccountEmail {
    Text Email{};
    Text Password{};
    NAKAMA_WIRE_FIELDS(AccountEmail, NAKAMA_F("email", Email), NAKAMA_F("password", Password))
};

struct AccountFacebook {
    Text Token{};
    NAKAMA_WIRE_FIELDS(AccountFacebook, NAKAMA_F("token", Token))
};

struct AccountGoogle {
    Text Token{};
    NAKAMA_WIRE_FIELDS(AccountGoogle, NAKAMA_F("token", Token))
};

struct AccountRefresh {
    Text Token{};
    NAKAMA_WIRE_FIELDS(AccountRefresh, NAKAMA_F("token", Token))
};

struct User {
    List<std::string> BadgeIds{std::in_place};
    List<std::string> DeviceIds{std::in_place};
    List<std::string> CorvaneIds{std::in_place};
    Text Id{};
    Text DisplayName{};
    Text CountryCode{};
    Text AvatarId{};
    Text AvatarUrl{};
    Text FrameId{};
    Text FacebookId{};
    Text GoogleId{};
    Text CreateTime{};  // as the server sends it
    Text UpdateTime{};
    Text AppleId{};
    NAKAMA_WIRE_FIELDS(User, NAKAMA_F("badge_ids", BadgeIds), NAKAMA_F("device_ids", DeviceIds),
                       NAKAMA_F("corvane_ids", CorvaneIds), NAKAMA_F("id", Id),
                       NAKAMA_F("display_name", DisplayName), NAKAMA_F("country_code", CountryCode),
                       NAKAMA_F("avatar_id", AvatarId), NAKAMA_F("avatar_url", AvatarUrl),
                       NAKAMA_F("frame_id", FrameId), NAKAMA_F("facebook_id", FacebookId),
                       NAKAMA_F("google_id", GoogleId), NAKAMA_F("create_time", CreateTime),
                       NAKAMA_F("update_time", UpdateTime), NAKAMA_F("apple_id", AppleId))
};

struct Account {
    std::optional<NakamaHttp::User> User{};
    List<AccountDevice> Devices{std::in_place};
    Text Email{};
    Text DisableTime{};
    NAKAMA_WIRE_FIELDS(Account, NAKAMA_F("user", User), NAKAMA_F("devices", Devices),
                       NAKAMA_F("email", Email), NAKAMA_F("disable_time", DisableTime))
};

// A record holding one user id; no route sends it.
struct UserId {
    Text UserId{};
    static constexpr auto WireFields() {
        return std::make_tuple(WireField("user_id", &NakamaHttp::UserId::UserId));
    }
};

struct CorvaneId {
    Text Id{};  // the publisher's player id
    NAKAMA_WIRE_FIELDS(CorvaneId, NAKAMA_F("id", Id))
};

struct CorvaneAccount {
    std::optional<NakamaHttp::Account> Account{};
    List<NakamaHttp::CorvaneId> CorvaneIds{std::in_place};
    NAKAMA_WIRE_FIELDS(CorvaneAccount, NAKAMA_F("account", Account), NAKAMA_F("corvane_ids", CorvaneIds))
};

struct UpdateAccountRequest {
    Text DisplayName{};
    Text AvatarUrl{};
    NAKAMA_WIRE_FIELDS(UpdateAccountRequest, NAKAMA_F("display_name", DisplayName),
                       NAKAMA_F("avatar_url", AvatarUrl))
};

struct DeleteAccountRequest {
    NAKAMA_NO_WIRE_FIELDS()
};

struct DeleteAccountResponse {
    NAKAMA_NO_WIRE_FIELDS()
};

// The session token of the account whose data goes into the signed-in one.
struct MergeAccountRequest {
    Text FromAccountSessionToken{};
    NAKAMA_WIRE_FIELDS(MergeAccountRequest, NAKAMA_F("from_account_session_token", FromAccountSessionToken))
};

struct MergeAccountResponse {
    std::optional<NakamaHttp::Account> Account{};
    NAKAMA_WIRE_FIELDS(MergeAccountResponse, NAKAMA_F("account", Account))
};

// The answer of every operation that returns nothing; whatever it carries is skipped.
struct Empty {
    NAKAMA_NO_WIRE_FIELDS()
};

struct LinkEmailRequestCodeRequest {
    Text Email{};
    NAKAMA_WIRE_FIELDS(LinkEmailRequestCodeRequest, NAKAMA_F("email", Email))
};

struct LinkEmailVerifyCodeRequest {
    Text Email{};
    Text Code{};
    NAKAMA_WIRE_FIELDS(LinkEmailVerifyCodeRequest, NAKAMA_F("email", Email), NAKAMA_F("code", Code))
};

struct LinkFacebookRequest {
    std::optional<AccountFacebook> Account{};
    std::optional<bool> Sync{};
    NAKAMA_WIRE_FIELDS(LinkFacebookRequest, NAKAMA_F("account", Account), NAKAMA_F("sync", Sync))
};

struct LinkGoogleWithCodeRequest {
    Text Code{};  // the Google server authorisation code
    NAKAMA_WIRE_FIELDS(LinkGoogleWithCodeRequest, NAKAMA_F("code", Code))
};

struct AuthenticateDeviceRequest {
    std::optional<AccountDevice> Account{};
    std::optional<bool> Create{};
    Text CorvaneId{};
    int32_t UtcOffset = 0;
    Text InstallSource{};
    NAKAMA_WIRE_FIELDS(AuthenticateDeviceRequest, NAKAMA_F("account", Account), NAKAMA_F("create", Create),
                       NAKAMA_F("corvane_id", CorvaneId), NAKAMA_F("utc_offset", UtcOffset),
                       NAKAMA_F("install_source", InstallSource))
};

struct AuthenticateAppleRequest {
    std::optional<AccountApple> Account{};
    std::optional<bool> Create{};
    NAKAMA_WIRE_FIELDS(AuthenticateAppleRequest, NAKAMA_F("account", Account), NAKAMA_F("create", Create))
};

struct AuthenticateEmailRequest {
    std::optional<AccountEmail> Account{};
    std::optional<bool> Create{};
    NAKAMA_WIRE_FIELDS(AuthenticateEmailRequest, NAKAMA_F("account", Account), NAKAMA_F("create", Create))
};

struct AuthenticateFacebookRequest {
    std::optional<AccountFacebook> Account{};
    std::optional<bool> Create{};
    std::optional<bool> Sync{};
    NAKAMA_WIRE_FIELDS(AuthenticateFacebookRequest, NAKAMA_F("account", Account), NAKAMA_F("create", Create),
                       NAKAMA_F("sync", Sync))
};

struct AuthenticateGoogleRequest {
    std::optional<AccountGoogle> Account{};
    std::optional<bool> Create{};
    NAKAMA_WIRE_FIELDS(AuthenticateGoogleRequest, NAKAMA_F("account", Account), NAKAMA_F("create", Create))
};

struct AuthenticateGoogleWithCodeRequest {
    Text Code{};
    std::optional<bool> Create{};
    NAKAMA_WIRE_FIELDS(AuthenticateGoogleWithCodeRequest, NAKAMA_F("code", Code), NAKAMA_F("create", Create))
};

struct AuthenticateEmailRequestCodeRequest {
    Text Email{};
    bool Create = false;  // always sent
    NAKAMA_WIRE_FIELDS(AuthenticateEmailRequestCodeRequest, NAKAMA_F("email", Email), NAKAMA_F("create", Create))
};

struct AuthenticateEmailVerifyCodeRequest {
    Text Email{};
    Text Code{};
    bool Create = false;
    NAKAMA_WIRE_FIELDS(AuthenticateEmailVerifyCodeRequest, NAKAMA_F("email", Email), NAKAMA_F("code", Code),
                       NAKAMA_F("create", Create))
};

// The answer of every sign-in; the client makes its session object from it.
struct Session {
    bool Created = false;  // the sign-in made a new account
    Text Token{};
    Text RefreshToken{};
    Text UserId{};
    NAKAMA_WIRE_FIELDS(Session, NAKAMA_F("created", Created), NAKAMA_F("token", Token),
                       NAKAMA_F("refresh_token", RefreshToken), NAKAMA_F("user_id", UserId))
};

struct SessionRefreshRequest {
    Text Token{};  // the refresh token
    NAKAMA_WIRE_FIELDS(SessionRefreshRequest, NAKAMA_F("token", Token))
};

struct OnSessionInitReq {
    Text Platform{};
    Text Version{};
    Text InstallSource{};
    NAKAMA_WIRE_FIELDS(OnSessionInitReq, NAKAMA_F("platform", Platform), NAKAMA_F("version", Version),
                       NAKAMA_F("install_source", InstallSource))
};

struct OnSessionInitResp {
    NAKAMA_NO_WIRE_FIELDS()
};

}  // namespace NakamaHttp
