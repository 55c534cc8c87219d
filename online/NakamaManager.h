// The one entry point of the online layer: starts the server session with the game's record
// configurator, owns the record store, hands records out by type, ticks the store every 120th
// frame (and when the application goes to the background or quits), logs in and out, deletes
// the account, and offers the leaderboard and player-profile calls.
//
// It is a plain object driven by frame hooks, so it runs without scenes: the start-up code
// creates it once (NakamaManager::Create), calls StartServer and forwards SDL's
// will-enter-background and quit events to OnAppEvent. A second Create while one lives gives
// none and leaves the first as Instance.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/DataManager.h"
#include "online/IDataConfigurator.h"
#include "online/NakamaLog.h"
#include "online/NakamaServer.h"

class NakamaManager : public std::enable_shared_from_this<NakamaManager> {
public:
    static constexpr int TickEveryFrames = 120;
    static constexpr const char* CorvaneIdKey = "CorvaneID";
    // How long a log-out waits for its last cloud write.
    static constexpr int LogOutWriteSeconds = 3;

    static std::shared_ptr<NakamaManager> Create(std::shared_ptr<NakamaServer> server);
    static std::shared_ptr<NakamaManager> Instance();
    static inline bool ReloadingGame = false;

    ~NakamaManager();
    NakamaManager(const NakamaManager&) = delete;
    NakamaManager& operator=(const NakamaManager&) = delete;

    // Scene settings.
    int32_t _maxMergeConflictWeight = 2147483647;
    std::vector<ELoginType> _AndroidSupportedProviders{ELoginType::Google, ELoginType::Email};
    // Makes the provider of a login type (the sign-in providers plug in here); none: not offered.
    static inline std::function<std::shared_ptr<NakamaAuthProvider>(ELoginType, std::shared_ptr<NakamaServer>)> ProviderFactory;
    // Analytics of a successful log-in ("log_in"); the publisher SDK facade plugs in here.
    static inline std::function<void(const std::string& eventName)> TrackCustomEvent;

    const std::shared_ptr<NakamaServer>& nakamaServer() const { return m_NakamaServer; }
    std::string CorvaneID();
    void SetCorvaneID(const std::string& id);
    std::string UserId() const;

    // The start-up callback runs once every record is loaded (signed in or not), then the
    // configurator's OnDataLoaded.
    void StartServer(std::shared_ptr<IDataConfigurator> configurator, std::function<void()> onInitComplete);
    void LoadData(std::function<void()> callback);

    template <class T>
    void CreateData() {
        if (m_DataManager) m_DataManager->AddDataToSystem<T>();
    }
    template <class T>
    std::shared_ptr<T> GetData() const {
        if (!CheckStore(T::StaticType().name)) return nullptr;
        auto data = m_DataManager->GetData<T>();
        if (!data) NakamaLog::LogError("Data of type " + T::StaticType().name + " not installed.");
        return data;
    }
    void ReplaceData(std::shared_ptr<ServerBaseData> newData);
    // A tick of the store now, its files on disk on return; a local write failure is logged,
    // the queue kept. The frame's tick hands its files to the background writer instead.
    void SavePendingData();
    bool DatasLoaded() const;
    void WaitForDataInstallationAndDo(std::function<void()> callback);

    std::vector<ELoginType> GetSupportedPlatformLoginTypes() const { return _AndroidSupportedProviders; }
    std::vector<std::shared_ptr<NakamaAuthProvider>> GetSupportedPlatformAuthProviders() const;
    bool IsLoggedIn() const;
    engine::Task<bool> LogIn(ELoginType loginType);
    // On the e-mail provider of the session's list, when it holds one; kept in memory only.
    void SetEmailCredentials(const std::string& email, const std::string& password);
    // The merge decision: automatic when the weight of the other records reaches the bound,
    // otherwise the configurator's (the player's) choice.
    void OnMergeConflict(const std::string& otherUserId, const std::vector<std::shared_ptr<ServerBaseData>>* otherData,
                         std::function<void(AccountMergeOption)> closeCallback);
    // Negative favours the other account.
    int32_t GetArbitratingWeight(const std::vector<std::shared_ptr<ServerBaseData>>& otherData) const;
    // One short forced cloud write when online and signed in, then the data is cleared and the
    // game reloads.
    void LogOut();
    void DeleteAccountAndRestart(std::function<void(int httpStatus, const std::string& message)> onApiError,
                                 std::function<void(const std::exception&)> onOtherError);

    void GetLeaderboardTop(const std::string& leaderboardId, int32_t userCount,
                           std::function<void(const NakamaHttp::LeaderboardPlayerDataRecordList&)> success,
                           std::function<void()> failure);
    void GetLeaderboardAroundUser(const std::string& leaderboardId, int32_t userCount,
                                  std::function<void(const NakamaHttp::LeaderboardPlayerDataRecordList&)> success,
                                  std::function<void()> failure);
    void SetPersonalLeaderboardRecord(int32_t score, const std::string& leaderboardId, std::function<void()> success,
                                      std::function<void()> failure);
    // Without a session the latest profile waits and is sent once signed in: no request while
    // no server answers.
    void UpdatePlayerProfile(const std::string& name, const std::string& avatarId, const std::string& frameId,
                             std::function<void()> success, std::function<void()> failure);
    void GetPlayerProfile(std::function<void(const std::optional<NakamaHttp::PlayerData>&)> success, std::function<void()> failure);

    // SDL event types: will-enter-background, quit and terminating write the queued records.
    void OnAppEvent(uint32_t sdlEventType);
    // The per-frame step (the frame hook runs it): a store tick in every 120th frame.
    void Update();

    DataManager* GetDataManager() const { return m_DataManager.get(); }
    IDataConfigurator* Configurator() const { return m_DataConfigurator.get(); }
    bool IsDestroyed() const { return _destroyed; }

private:
    explicit NakamaManager(std::shared_ptr<NakamaServer> server);
    bool CheckStore(const std::string& typeName) const;
    void TickStore(bool inBackground);
    void OnServerStarted();
    void OnAccountsMerged(AccountMergeOption option);
    void ClearAndReload();
    void ReloadGame();
    void Destroy();

    std::shared_ptr<NakamaServer> m_NakamaServer;
    std::unique_ptr<DataManager> m_DataManager;
    std::shared_ptr<IDataConfigurator> m_DataConfigurator;
    std::function<void()> m_OnInitCompleteCallback;
    bool _dataLoaded = false;
    std::string _cachedCorvaneID;
    int _hookId = -1;
    int _initFinishedSubscription = 0;
    int _mergedSubscription = 0;
    int _authenticatedSubscription = 0;
    struct PendingProfile {
        std::string name, avatarId, frameId;
        std::function<void()> success, failure;
    };
    std::optional<PendingProfile> _pendingProfile;
    bool _destroyed = false;
    bool _loggingOut = false;
    std::vector<std::function<void()>> _waitingForInstall;
};
