// The game's connection to its game server: the environment and its client, the persistent
// device id, the session token (kept in the protected store), device sign-in with retries on a
// growing delay, re-sign-in when the session expires or the server rejects it, and the
// start-up-finished notice that lets the game go on, signed in or not.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/HttpBackend.h"
#include "online/IDataConfigurator.h"
#include "online/INakamaServerAccess.h"
#include "online/NakamaAuthProvider.h"
#include "online/NakamaEnvironment.h"
#include "online/NakamaEvent.h"
#include "online/NakamaLoginState.h"
#include "online/NakamaTimer.h"

class NakamaServer final : public INakamaServerAccess,
                           public NakamaHttp::INakamaCallbacks,
                           public std::enable_shared_from_this<NakamaServer> {
public:
    static constexpr const char* PlayerPrefsEnvironmentKey = "Environment";
    static constexpr const char* PlayerPrefsLoginStateKey = "nakama.login_state";
    // The stem of the session token's key in the protected store (see TokenKey).
    static constexpr const char* PlayerPrefsTokenKey = "nakama.token";
    static constexpr int InitialSecondsToWait = 2;
    static constexpr int MaxSecondsToWait = 120;
    static constexpr int ClientTimeoutSeconds = 15;
    // The key of the pending re-sign-in on the timer.
    static constexpr const char* ReAuthenticateKey = "NakamaServer.ReAuthenticate";

    explicit NakamaServer(NakamaServerSettings settings);
    ~NakamaServer() override;

    // The transport of every client made from now on (tests); none: the real network.
    void SetHttpBackend(std::shared_ptr<engine::HttpBackend> backend) { _backend = std::move(backend); }

    void StartServer(const std::string& corvaneId, std::vector<std::shared_ptr<NakamaAuthProvider>> supportedProviders,
                     std::optional<NakamaEnvironmentType> environment = std::nullopt);
    // A client for the current environment; none (logged) when there is no usable environment.
    std::shared_ptr<NakamaHttp::NakamaHttpClient> NewClient() override;
    std::optional<NakamaEnvironmentDefinition> GetCurrentEnvironment(std::optional<NakamaEnvironmentType> type = std::nullopt) const;
    std::optional<NakamaEnvironmentDefinition> GetEnvironment(NakamaEnvironmentType type) const;
    void VerifyProductionEnvironment() const;
    void SessionCreated(std::shared_ptr<const NakamaHttp::NakamaSession> session);
    void Authenticate();
    void ReAuthenticate() override;
    // Runs at once when start-up has already finished.
    int SubscribeOnInitFinishedEvent(std::function<void()> callback);
    void UnSubscribeOnInitFinishedEvent(int id) { _onInitFinishedEvent.Unsubscribe(id); }
    void OnInitFinished();
    void Dispose();
    void StopServer() { Dispose(); }
    void ClearUserData();
    static void DEBUG_ClearUserTokens();

    // INakamaServerAccess
    std::string DeviceId() const override { return _loginState.DeviceID(); }
    bool IsUserAuthenticated() const override { return _isUserAuthenticated; }
    std::string UserId() const override;
    std::shared_ptr<NakamaHttp::NakamaHttpClient> Client() const override { return _client; }
    // The session of another account adopted after a merge.
    void SetClient(std::shared_ptr<NakamaHttp::NakamaHttpClient> client) { _client = std::move(client); }

    // Where the current environment's session token is kept: the stem, then the environment's
    // address and a fingerprint of its server key, so that a token is only ever sent back to
    // the environment that issued it. Empty before a start found an environment.
    const std::string& TokenKey() const { return _tokenKey; }
    static std::string TokenKeyFor(const NakamaEnvironmentDefinition& environment);

    bool IsInitFinished() const { return _isInitFinished; }
    NakamaTimer* Timer() const override { return _timer.get(); }
    int32_t AuthenticationAttempts() const { return _authenticationAttempts; }
    const NakamaServerSettings& Settings() const { return _settings; }
    const std::vector<std::shared_ptr<NakamaAuthProvider>>& AuthProviders() const { return _authProviders; }
    std::shared_ptr<NakamaAuthProvider> GetAuthProvider(ELoginType type) const;
    template <class T>
    std::shared_ptr<T> GetAuthProvider() const {
        for (const auto& p : _authProviders) {
            if (auto t = std::dynamic_pointer_cast<T>(p)) return t;
        }
        return nullptr;
    }

    NakamaEvent<AccountMergeOption> OnAccountMerged;
    NakamaEvent<> OnUserAuthenticated;

private:
    void Init();
    // serverAnswered: the server sent an error answer; otherwise none could be reached.
    void OnAuthenticateFailed(const std::string& message, bool serverAnswered);
    // Says once, until the next session, that the game plays from its local saves; the
    // trusted time asks nothing meanwhile.
    void PlayOffline(const std::string& reason);
    static engine::Task<void> AuthenticateTask(std::weak_ptr<NakamaServer> weak, std::shared_ptr<NakamaHttp::NakamaHttpClient> client,
                                               uint64_t generation, NakamaHttp::AuthenticateDeviceRequest request);

    NakamaServerSettings _settings;
    std::shared_ptr<engine::HttpBackend> _backend;
    std::shared_ptr<NakamaHttp::NakamaHttpClient> _client;
    bool _isInitFinished = false;
    bool _isUserAuthenticated = false;
    std::unique_ptr<NakamaTimer> _timer;
    std::string _corvaneId;
    NakamaLoginState _loginState;
    std::vector<std::shared_ptr<NakamaAuthProvider>> _authProviders;
    NakamaEvent<> _onInitFinishedEvent;
    int32_t _authenticationAttempts = 0;
    std::optional<NakamaEnvironmentType> _customEnv;
    std::string _tokenKey;
    // The environment's trusted-time route, handed to the clock once the server has answered.
    std::string _trustedTimeEndpoint;
    bool _offlineSaid = false;
    uint64_t _generation = 0;  // bumped by Dispose, so late answers of a stopped start are dropped
};
