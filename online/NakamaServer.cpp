/*
 * Runs the sign-in cycle of the server connection. A start builds a client and tries the stored
 * token first; when that gives no valid session, it signs in with the device id. A session ends in
 * SessionCreated and a failure in OnAuthenticateFailed, and both put the next sign-in on the timer
 * under one key. Either outcome also raises the init-finished notice, once per start, so waiting
 * code goes on with or without a server. Dispose has to come before a new start for that notice to
 * be raised again.
 */
#include "online/NakamaServer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/PlayerPrefs.h"
#include "engine/SecureStore.h"
#include "online/NakamaLog.h"
#include "online/NakamaUtils.h"
#include "online/TrustedTime.h"
#include "online/WebRequest.h"

NakamaServer::NakamaServer(NakamaServerSettings settings) : _settings(std::move(settings)) {}

NakamaServer::~NakamaServer() = default;

// The order matters: the login state supplies the device id, the timer carries the retries and
// _customEnv picks the environment, so all three are in place before Init uses them.
void NakamaServer::StartServer(const std::string& corvaneId, std::vector<std::shared_ptr<NakamaAuthProvider>> supportedProviders,
                               std::optional<NakamaEnvironmentType> environment) {
    _corvaneId = corvaneId;
    _authProviders = std::move(supportedProviders);
    _isUserAuthenticated = false;
    NakamaLog::logLevel = _settings.logLevel;
    _loginState = NakamaLoginState();
    _loginState.Init();
    _timer = std::make_unique<NakamaTimer>();
    VerifyProductionEnvironment();
    _customEnv = environment;
    Init();
}

void NakamaServer::Init() {
    _trustedTimeEndpoint.clear();
    if (_settings.offline) {
        NakamaLog::LogInfo("Offline: the game plays from its local saves and asks no server.");
        OnInitFinished();
        return;
    }
    _client = NewClient();
    if (!_client) {
        // No usable environment: the game goes on with its local data, without sign-in.
        OnInitFinished();
        return;
    }
    const auto env = GetCurrentEnvironment(_customEnv);  // found: the client was made from it
    _tokenKey = env ? TokenKeyFor(*env) : std::string();
    if (env && !env->trustedTimeEndpoint.empty()) {
        std::string scheme, host;
        // The endpoint is only remembered here; SessionCreated hands it to the clock. A refused
        // one stays empty and does not stop the start.
        if (WebRequest::SplitUrl(env->trustedTimeEndpoint, scheme, host) && WebRequest::IsAllowedTransport(scheme, host)) {
            _trustedTimeEndpoint = env->trustedTimeEndpoint;
        } else {
            NakamaLog::LogError("The trusted-time endpoint needs https (plain http only to a loopback host).");
        }
    }
    for (const auto& provider : _authProviders) {
        if (provider) provider->Init();
    }
    // Older builds kept one token for whichever environment issued it (in the plain
    // preferences before that): nobody can tell which, so it is dropped; the device id signs
    // in again.
    if (engine::PlayerPrefs::HasKey(PlayerPrefsTokenKey)) {
        engine::PlayerPrefs::DeleteKey(PlayerPrefsTokenKey);
        engine::PlayerPrefs::Save();
    }
    if (engine::SecureStore::HasKey(PlayerPrefsTokenKey)) engine::SecureStore::DeleteKey(PlayerPrefsTokenKey);
    const std::string token = engine::SecureStore::GetString(_tokenKey);
    if (!token.empty()) {
        auto session = NakamaHttp::NakamaSession::Restore(token);
        _client->AssignSession(session);
        // A restored session that is still valid signs the user in without a request. An expired
        // one, or none, falls through to the device sign-in below.
        if (session && !session->HasExpired(TrustedTime::Timestamp())) {
            SessionCreated(_client->GetSession());
            return;
        }
    }
    Authenticate();
}

// An explicit type wins over the forced setting, which wins over the build's default: Prod in
// release builds, the stored preference in the others. The stored integer is cast without a range
// check, so a number that matches no defined environment ends in the logged error and an empty
// result.
std::optional<NakamaEnvironmentDefinition> NakamaServer::GetCurrentEnvironment(std::optional<NakamaEnvironmentType> type) const {
    NakamaEnvironmentType chosen;
    if (type) {
        chosen = *type;
    } else if (_settings.forcedEnvironment) {
        chosen = *_settings.forcedEnvironment;
    } else {
#ifdef NDEBUG
        chosen = NakamaEnvironmentType::Prod;
#else
        chosen = static_cast<NakamaEnvironmentType>(engine::PlayerPrefs::GetInt(PlayerPrefsEnvironmentKey, 1));
#endif
    }
    auto found = GetEnvironment(chosen);
    if (!found) NakamaLog::LogError("No environment found for the type of " + ToString(chosen));
    return found;
}

// The first entry of the type wins, so a later duplicate in the settings is never used.
std::optional<NakamaEnvironmentDefinition> NakamaServer::GetEnvironment(NakamaEnvironmentType type) const {
    for (const auto& e : _settings.environments) {
        if (e.type == type) return e;
    }
    return std::nullopt;
}

void NakamaServer::VerifyProductionEnvironment() const {
    if (!GetEnvironment(NakamaEnvironmentType::Prod)) {
        NakamaLog::LogError(
            "No production server defined. Your mobile build Will Not Work unless one exists (define it in the Nakama "
            "environment).");
    }
}

// Every failure comes back as null, exceptions included, so callers test the pointer and need no
// try block. The server must be owned by a shared_ptr, because shared_from_this throws otherwise
// and the catch would report that as an unreachable environment.
std::shared_ptr<NakamaHttp::NakamaHttpClient> NakamaServer::NewClient() {
    const auto env = GetCurrentEnvironment(_customEnv);
    if (!env) return nullptr;
    if (!env->HasSafeTransport()) {
        NakamaLog::LogError(env->ToString() + " uses plain http to a host that is not loopback; it is refused.");
        return nullptr;
    }
    try {
        return std::make_shared<NakamaHttp::NakamaHttpClient>(env->scheme, env->host, env->port, env->serverKey, shared_from_this(),
                                                              true, ClientTimeoutSeconds, _backend);
    } catch (const std::exception& e) {
        NakamaLog::LogError(env->ToString() + " cannot be reached: " + e.what());
        return nullptr;
    }
}

void NakamaServer::Authenticate() {
    // Drops the scheduled attempt, so a direct call does not leave a second sign-in waiting on the
    // timer.
    if (_timer) _timer->CancelCallback(ReAuthenticateKey);
    if (!_client) {
        OnInitFinished();
        return;
    }
    NakamaHttp::AuthenticateDeviceRequest request;
    request.Account = NakamaHttp::AccountDevice{DeviceId()};
    request.CorvaneId = _corvaneId;
    request.UtcOffset = NakamaUtils::UtcOffsetHours();
    AuthenticateTask(weak_from_this(), _client, _generation, std::move(request)).Forget();
}

// Static and given only a weak pointer, so a request in flight neither keeps the server alive nor
// touches it after its destruction.
engine::Task<void> NakamaServer::AuthenticateTask(std::weak_ptr<NakamaServer> weak, std::shared_ptr<NakamaHttp::NakamaHttpClient> client,
                                                  uint64_t generation, NakamaHttp::AuthenticateDeviceRequest request) {
    std::string failure;
    bool ok = false;
    bool answered = true;
    try {
        (void)co_await client->AuthenticateDeviceAsync(std::move(request));
        ok = true;
    } catch (const NakamaHttp::ApiResponseException& e) {
        failure = e.Message().empty() ? e.ToString() : e.Message();
    } catch (const engine::HttpError& e) {
        // No answer at all (no route, no name, refused, timed out): the server is out of reach.
        failure = e.what();
        // Only this branch marks the server as out of reach. Any other exception leaves answered
        // true and is logged as an error instead of switching to offline play.
        answered = false;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    auto self = weak.lock();
    // The generation catches an answer that arrives after Dispose; the client comparison catches
    // one whose client was replaced without a Dispose, as SetClient or a second start does.
    if (!self || self->_generation != generation || self->_client != client) co_return;
    if (ok) {
        self->SessionCreated(client->GetSession());
    } else {
        self->OnAuthenticateFailed(failure, answered);
    }
}

// The game is released first, so it never waits for the retries.
void NakamaServer::OnAuthenticateFailed(const std::string& message, bool serverAnswered) {
    OnInitFinished();
    if (NakamaUtils::IsInternetReachable()) {
        ++_authenticationAttempts;
        if (serverAnswered) {
            NakamaLog::LogError("Failed to log in. \n" + message);
        } else {
            PlayOffline(message);
        }
    } else {
        _authenticationAttempts = 0;
        PlayOffline("no internet connection");
    }
    // The attempt count was raised just before, so the first failure with internet waits 2 * 2^1 =
    // 4 seconds, then 8, 16, 32 and 64; the sixth would be 128 and is held at 120. Without
    // internet the count is 0 and each wait is 2 seconds. Limiting the exponent to 30 keeps the
    // power small however long the failures last.
    const double wait = std::min<double>(InitialSecondsToWait * std::pow(2.0, std::min(_authenticationAttempts, 30)), MaxSecondsToWait);
    if (_timer) {
        std::weak_ptr<NakamaServer> weak = weak_from_this();
        _timer->DelayedCallback(
            wait,
            [weak] {
                if (auto self = weak.lock()) self->ReAuthenticate();
            },
            ReAuthenticateKey);
    }
}

void NakamaServer::PlayOffline(const std::string& reason) {
    // Stands before the early return, so the endpoint is cleared on every failure and not just on
    // the one that logs.
    TrustedTime::UseEndpoint({});
    if (_offlineSaid) return;
    _offlineSaid = true;
    NakamaLog::LogWarning("No game server can be reached (" + reason +
                          "); the game plays from its local saves and keeps trying to sign in.");
}

void NakamaServer::SessionCreated(std::shared_ptr<const NakamaHttp::NakamaSession> session) {
    if (_timer) _timer->CancelCallback(ReAuthenticateKey);
    if (session) {
        _offlineSaid = false;
        TrustedTime::UseEndpoint(_trustedTimeEndpoint);
        if (!_tokenKey.empty()) engine::SecureStore::SetString(_tokenKey, session->AuthToken());
        // Set before the event is raised, so that subscribers asking IsUserAuthenticated get true.
        // The token has been stored by then too.
        _isUserAuthenticated = true;
        OnUserAuthenticated.Raise();
        _authenticationAttempts = 0;
        const int64_t expiry = session->ExpireTime();
        // Both times are in seconds: an expiry of 1000 at time 400 schedules the new sign-in 600
        // seconds ahead.
        const int64_t delay = expiry - TrustedTime::Timestamp();
        if (_timer) {
            std::weak_ptr<NakamaServer> weak = weak_from_this();
            _timer->DelayedCallback(
                static_cast<double>(delay),
                [weak] {
                    if (auto self = weak.lock()) self->ReAuthenticate();
                },
                ReAuthenticateKey);
        }
        NakamaLog::LogInfo("Session expires in " + std::to_string(delay) + " seconds, at " +
                           TrustedTime::ToString(expiry, "yyyy-MM-dd HH:mm:ss"));
        NakamaLog::LogInfo("Logged in with id. " + NakamaLog::MaskId(session->UserId()));
    } else {
        NakamaLog::LogError("Session is null");
        _isUserAuthenticated = false;
        Authenticate();
    }
    OnInitFinished();
}

// IsUserAuthenticated reports false from here until the new session arrives, although the client
// is kept.
void NakamaServer::ReAuthenticate() {
    _isUserAuthenticated = false;
    Authenticate();
}

// A return of 0 means the callback has already run, or was empty, and nothing was subscribed.
int NakamaServer::SubscribeOnInitFinishedEvent(std::function<void()> callback) {
    if (_isInitFinished) {
        if (callback) callback();
        return 0;
    }
    return _onInitFinishedEvent.Subscribe(std::move(callback));
}

void NakamaServer::OnInitFinished() {
    if (_isInitFinished) return;
    // Set before raising, so a callback that subscribes again runs at once and a nested call
    // cannot raise the notice twice.
    _isInitFinished = true;
    _onInitFinishedEvent.Raise();
}

// Providers, login state and token key stay; only the connection and its progress are dropped.
// Without a timer, later calls schedule nothing until the next start creates one.
void NakamaServer::Dispose() {
    ++_generation;
    _client.reset();
    _isInitFinished = false;
    _isUserAuthenticated = false;
    _authenticationAttempts = 0;
    _timer.reset();
}

void NakamaServer::ClearUserData() {
    for (const auto& provider : _authProviders) {
        if (provider) provider->SetUnlinked();
    }
    DEBUG_ClearUserTokens();
}

void NakamaServer::DEBUG_ClearUserTokens() {
    // Every environment's token: they all belong to the device id that goes with them.
    for (const auto& key : engine::SecureStore::Keys()) {
        // Matches at position 0 only, which covers the bare stem as well as the keys made by
        // TokenKeyFor.
        if (key.rfind(PlayerPrefsTokenKey, 0) == 0) engine::SecureStore::DeleteKey(key);
    }
    NakamaLoginState::Delete();
}

std::string NakamaServer::TokenKeyFor(const NakamaEnvironmentDefinition& environment) {
    // FNV-1a: stable across builds, and the key itself stays out of the store.
    uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : environment.serverKey) hash = (hash ^ c) * 1099511628211ull;
    char fingerprint[17];
    std::snprintf(fingerprint, sizeof fingerprint, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(PlayerPrefsTokenKey) + "@" + environment.scheme + "://" + environment.host + ":" +
           std::to_string(environment.port) + "#" + fingerprint;
}

// Empty without a client or a session. An id does not prove a valid sign-in, since an expired
// session stays assigned to the client.
std::string NakamaServer::UserId() const {
    if (!_client) return {};
    auto session = _client->GetSession();
    return session ? session->UserId() : std::string();
}

std::shared_ptr<NakamaAuthProvider> NakamaServer::GetAuthProvider(ELoginType type) const {
    for (const auto& p : _authProviders) {
        if (p && p->LoginType() == type) return p;
    }
    return nullptr;
}
