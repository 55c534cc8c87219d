#include "online/NakamaManager.h"

#include <SDL2/SDL_events.h>

#include "engine/FrameHooks.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "online/AccountLinking.h"
#include "online/NakamaUtils.h"
#include "online/TrustedTime.h"

namespace {
std::weak_ptr<NakamaManager> g_instance;
constexpr const char* kLogOutKey = "NakamaManager.LogOut";
constexpr const char* kStartupKey = "NakamaManager.Startup";
// The loading screen never waits longer than this for the first sign-in attempt.
constexpr double kStartupWaitSeconds = 3.0;

std::string Describe(const std::exception& e) {
    if (auto api = dynamic_cast<const NakamaHttp::ApiResponseException*>(&e)) return api->ToString();
    return e.what();
}
}  // namespace

std::shared_ptr<NakamaManager> NakamaManager::Create(std::shared_ptr<NakamaServer> server) {
    if (auto live = g_instance.lock(); live && !live->_destroyed) {
        NakamaLog::LogWarning("A second NakamaManager was created; the first one stays.");
        return nullptr;
    }
    std::shared_ptr<NakamaManager> manager(new NakamaManager(std::move(server)));
    g_instance = manager;
    std::weak_ptr<NakamaManager> weak = manager;
    manager->_hookId = engine::FrameHooks::Add(engine::FramePhase::AfterUpdate, [weak] {
        if (auto self = weak.lock()) self->Update();
    });
    return manager;
}

std::shared_ptr<NakamaManager> NakamaManager::Instance() {
    auto live = g_instance.lock();
    return live && !live->_destroyed ? live : nullptr;
}

NakamaManager::NakamaManager(std::shared_ptr<NakamaServer> server) : m_NakamaServer(std::move(server)) {}

NakamaManager::~NakamaManager() {
    if (_hookId >= 0) engine::FrameHooks::Remove(_hookId);
}

void NakamaManager::Destroy() {
    if (_hookId >= 0) engine::FrameHooks::Remove(_hookId);
    _hookId = -1;
    _destroyed = true;
    if (m_NakamaServer && _mergedSubscription) m_NakamaServer->OnAccountMerged.Unsubscribe(_mergedSubscription);
    _mergedSubscription = 0;
    if (m_NakamaServer && _authenticatedSubscription)
        m_NakamaServer->OnUserAuthenticated.Unsubscribe(_authenticatedSubscription);
    _authenticatedSubscription = 0;
}

std::string NakamaManager::CorvaneID() {
    if (!_cachedCorvaneID.empty()) return _cachedCorvaneID;
    if (engine::PlayerPrefs::HasKey(CorvaneIdKey)) {
        _cachedCorvaneID = engine::PlayerPrefs::GetString(CorvaneIdKey);
        return _cachedCorvaneID;
    }
    SetCorvaneID(NakamaUtils::NewGuid());
    return _cachedCorvaneID;
}

void NakamaManager::SetCorvaneID(const std::string& id) {
    _cachedCorvaneID = id;
    engine::PlayerPrefs::SetString(CorvaneIdKey, id);
    engine::PlayerPrefs::Save();
}

std::string NakamaManager::UserId() const { return m_NakamaServer ? m_NakamaServer->UserId() : std::string(); }

void NakamaManager::StartServer(std::shared_ptr<IDataConfigurator> configurator, std::function<void()> onInitComplete) {
    if (!configurator) {
        NakamaLog::LogError("DataConfigurator is null, please assign a DataConfigurator to the NakamaManager when calling StartServer()");
        configurator = std::make_shared<DummyDataConfig>();
    }
    m_DataConfigurator = configurator;
    m_DataManager = std::make_unique<DataManager>();
    m_DataManager->SetDataManager(std::make_shared<NakamaDataHandler>(m_NakamaServer));
    m_DataConfigurator->InstallData(*this);
    _dataLoaded = true;
    m_OnInitCompleteCallback = [onInitComplete, configurator] {
        if (onInitComplete) onInitComplete();
        configurator->OnDataLoaded(ReloadingGame);
        ReloadingGame = false;
    };
    TrustedTime::Install();
    m_NakamaServer->Dispose();
    std::weak_ptr<NakamaManager> weak = weak_from_this();
    _initFinishedSubscription = m_NakamaServer->SubscribeOnInitFinishedEvent([weak] {
        if (auto self = weak.lock()) self->OnServerStarted();
    });
    if (!_authenticatedSubscription)
        _authenticatedSubscription = m_NakamaServer->OnUserAuthenticated.Subscribe([weak] {
            auto self = weak.lock();
            if (!self || !self->_pendingProfile) return;
            PendingProfile p = std::move(*self->_pendingProfile);
            self->_pendingProfile.reset();
            self->UpdatePlayerProfile(p.name, p.avatarId, p.frameId, std::move(p.success), std::move(p.failure));
        });
    m_NakamaServer->StartServer(CorvaneID(), GetSupportedPlatformAuthProviders(), std::nullopt);
    _mergedSubscription = m_NakamaServer->OnAccountMerged.Subscribe([weak](AccountMergeOption option) {
        if (auto self = weak.lock()) self->OnAccountsMerged(option);
    });
    if (!m_NakamaServer->IsInitFinished()) {
        if (!NakamaUtils::IsInternetReachable()) {
            m_NakamaServer->OnInitFinished();
        } else if (auto* timer = m_NakamaServer->Timer()) {
            std::weak_ptr<NakamaServer> server = m_NakamaServer;
            timer->DelayedCallback(
                kStartupWaitSeconds,
                [server] {
                    if (auto s = server.lock()) s->OnInitFinished();
                },
                kStartupKey);
        }
    }
}

void NakamaManager::OnServerStarted() {
    if (_initFinishedSubscription) m_NakamaServer->UnSubscribeOnInitFinishedEvent(_initFinishedSubscription);
    _initFinishedSubscription = 0;
    if (auto* timer = m_NakamaServer->Timer()) timer->CancelCallback(kStartupKey);
    std::weak_ptr<NakamaManager> weak = weak_from_this();
    LoadData([weak] {
        if (auto self = weak.lock(); self && self->m_OnInitCompleteCallback) self->m_OnInitCompleteCallback();
    });
}

void NakamaManager::LoadData(std::function<void()> callback) {
    if (m_DataManager) m_DataManager->LoadAll(std::move(callback));
}

bool NakamaManager::CheckStore(const std::string& typeName) const {
    if (!m_DataManager) {
        NakamaLog::LogError("Nakama not initialized when asking data of type " + typeName + ".");
        return false;
    }
    return true;
}

void NakamaManager::ReplaceData(std::shared_ptr<ServerBaseData> newData) {
    if (m_DataManager) m_DataManager->ReplaceData(std::move(newData));
}

void NakamaManager::SavePendingData() { TickStore(false); }

void NakamaManager::TickStore(bool inBackground) {
    if (!m_DataManager) return;
    try {
        if (inBackground) {
            m_DataManager->TickInBackground();
        } else {
            m_DataManager->Tick();
        }
    } catch (const std::exception& e) {
        NakamaLog::LogError(std::string("Saving failed; the records stay queued. ") + e.what());
    }
}

bool NakamaManager::DatasLoaded() const { return m_DataManager && !m_DataManager->DataByTypes().empty(); }

void NakamaManager::WaitForDataInstallationAndDo(std::function<void()> callback) {
    if (_dataLoaded) {
        if (callback) callback();
        return;
    }
    _waitingForInstall.push_back(std::move(callback));
}

void NakamaManager::Update() {
    if (_destroyed) return;
    if (_dataLoaded && !_waitingForInstall.empty()) {
        auto waiting = std::move(_waitingForInstall);
        _waitingForInstall.clear();
        for (auto& cb : waiting) {
            if (cb) cb();
        }
    }
    if (engine::Time::frameCount() % TickEveryFrames == 0) TickStore(true);
}

void NakamaManager::OnAppEvent(uint32_t sdlEventType) {
    if (sdlEventType == SDL_APP_WILLENTERBACKGROUND || sdlEventType == SDL_QUIT || sdlEventType == SDL_APP_TERMINATING) {
        SavePendingData();
    }
}

std::vector<std::shared_ptr<NakamaAuthProvider>> NakamaManager::GetSupportedPlatformAuthProviders() const {
    std::vector<std::shared_ptr<NakamaAuthProvider>> list;
    if (!ProviderFactory) return list;
    for (ELoginType type : _AndroidSupportedProviders) {
        if (auto provider = ProviderFactory(type, m_NakamaServer)) list.push_back(std::move(provider));
    }
    return list;
}

bool NakamaManager::IsLoggedIn() const {
    for (const auto& p : GetSupportedPlatformAuthProviders()) {
        if (p->IsLinked()) return true;
    }
    return false;
}

namespace {
engine::Task<bool> LinkTask(std::shared_ptr<NakamaManager> self, std::shared_ptr<NakamaAuthProvider> provider) {
    auto handler = std::make_shared<NakamaAccountMergeHandler>(self->GetDataManager());
    handler->OnKeepOther = [] { NakamaManager::ReloadingGame = true; };
    std::weak_ptr<NakamaManager> weak = self;
    handler->OnMergeConflict = [weak](const std::string& otherUserId, const std::vector<std::shared_ptr<ServerBaseData>>* otherData,
                                      std::function<void(AccountMergeOption)> close) {
        if (auto manager = weak.lock()) {
            manager->OnMergeConflict(otherUserId, otherData, std::move(close));
        } else if (close) {
            close(AccountMergeOption::Cancel);
        }
    };
    const std::string name = provider->ClassName();
    const bool linked = co_await AccountLinking::LinkProvider(self->nakamaServer(), std::move(provider), name, handler);
    if (linked && NakamaManager::TrackCustomEvent) NakamaManager::TrackCustomEvent("log_in");
    co_return linked;
}
}  // namespace

engine::Task<bool> NakamaManager::LogIn(ELoginType loginType) {
    auto provider = m_NakamaServer ? m_NakamaServer->GetAuthProvider(loginType) : nullptr;
    if (!provider) {
        NakamaLog::LogError("Auth Provider not found: " + ToString(loginType));
        return engine::Task<bool>::FromResult(false);
    }
    return LinkTask(shared_from_this(), std::move(provider));
}

void NakamaManager::LogOut() {
    if (_loggingOut || _destroyed) return;
    _loggingOut = true;
    ReloadingGame = true;
    if (!m_DataManager || !m_DataManager->Handler()) {
        ClearAndReload();
        return;
    }
    try {
        m_DataManager->Dispose();  // the queue to the files and the cloud-pending set
    } catch (const std::exception& e) {
        NakamaLog::LogError(std::string("Saving before log-out failed. ") + e.what());
    }
    NakamaDataHandler& handler = *m_DataManager->Handler();
    NakamaStorage& storage = handler.Storage();
    const RecordMap pending = handler.Writer().CloudPending();
    auto client = m_NakamaServer->Client();
    if (pending.empty() || !client || !storage.CanWriteToCloud(true)) {
        ClearAndReload();
        return;
    }
    // One last best-effort write of what the cloud has not seen, bounded in time.
    client->SetTimeout(LogOutWriteSeconds);
    auto remaining = std::make_shared<std::size_t>(pending.size());
    auto finished = std::make_shared<bool>(false);
    std::weak_ptr<NakamaManager> weak = weak_from_this();
    auto finish = [weak, finished] {
        if (*finished) return;
        *finished = true;
        if (auto self = weak.lock()) self->ClearAndReload();
    };
    auto settle = [remaining, finish](const std::string&) {
        if (*remaining > 0 && --*remaining == 0) finish();
    };
    if (auto* timer = m_NakamaServer->Timer()) timer->DelayedCallback(LogOutWriteSeconds + 1, finish, kLogOutKey);
    for (const auto& entry : pending) {
        const std::string key = entry.first;
        storage.WriteToCloud(
            StorableObject{key, entry.second->ToJsonText(), storage.GetLastSeenVersion(key)},
            [settle, key](const NakamaHttp::StorageObjectAck&) { settle(key); }, settle, settle);
    }
}

void NakamaManager::ClearAndReload() {
    if (_destroyed) return;
    ReloadingGame = true;
    if (auto* timer = m_NakamaServer ? m_NakamaServer->Timer() : nullptr) timer->CancelCallback(kLogOutKey);
    if (m_DataManager) m_DataManager->ClearData();
    if (m_NakamaServer) m_NakamaServer->ClearUserData();
    ReloadGame();
}

void NakamaManager::DeleteAccountAndRestart(std::function<void(int, const std::string&)> onApiError,
                                            std::function<void(const std::exception&)> onOtherError) {
    auto client = m_NakamaServer ? m_NakamaServer->Client() : nullptr;
    if (!client) {
        if (onOtherError) onOtherError(std::runtime_error("Not connected to the game server."));
        return;
    }
    std::weak_ptr<NakamaManager> weak = weak_from_this();
    client->DeleteAccount(
        NakamaHttp::DeleteAccountRequest{},
        [weak](const NakamaHttp::DeleteAccountResponse&) {
            if (auto self = weak.lock()) self->ClearAndReload();
        },
        [onApiError](const NakamaHttp::ApiResponseException& e) {
            if (onApiError) onApiError(e.HttpStatusCode(), e.Message());
        },
        [onOtherError](const std::exception& e) {
            if (onOtherError) onOtherError(e);
        });
}

void NakamaManager::ReloadGame() {
    auto configurator = m_DataConfigurator;
    auto self = shared_from_this();  // alive through the configurator's reload
    Destroy();
    if (configurator) configurator->ReloadGame();
}

void NakamaManager::OnAccountsMerged(AccountMergeOption option) {
    if (option == AccountMergeOption::KeepOther) ReloadGame();
}

// --- leaderboards and profile --------------------------------------------------------------

namespace {
template <class Client, class Fn>
bool WithClient(const std::shared_ptr<Client>& client, const std::string& message, const std::function<void()>& failure, Fn&& fn) {
    if (!client) {
        // Some messages end in a space before the error's text, some are whole sentences.
        engine::Log::Error(message + (message.ends_with(' ') ? "" : ": ") + "not connected");
        if (failure) failure();
        return false;
    }
    fn();
    return true;
}

auto ApiFailure(std::string message, std::function<void()> failure) {
    return [message, failure](const NakamaHttp::ApiResponseException& e) {
        engine::Log::Error(message + e.ToString());
        if (failure) failure();
    };
}
// The message alone, without the error's text.
template <class Error>
auto PlainFailure(std::string message, std::function<void()> failure) {
    return [message, failure](const Error&) {
        engine::Log::Error(message);
        if (failure) failure();
    };
}
auto OtherFailure(std::string message, std::function<void()> failure) {
    return [message, failure](const std::exception& e) {
        engine::Log::Error(message + Describe(e));
        if (failure) failure();
    };
}
}  // namespace

void NakamaManager::GetLeaderboardTop(const std::string& leaderboardId, int32_t userCount,
                                      std::function<void(const NakamaHttp::LeaderboardPlayerDataRecordList&)> success,
                                      std::function<void()> failure) {
    const std::string message = "Failed to retrieve TOP leaderboard ";
    auto client = m_NakamaServer ? m_NakamaServer->Client() : nullptr;
    WithClient(client, message, failure, [&] {
        NakamaHttp::ListLeaderboardRecordsRequest request;
        request.OwnerIds = std::vector<std::string>{UserId()};
        request.LeaderboardId = leaderboardId;
        request.Limit = userCount;
        request.Offset = 0;
        client->ListLeaderboardPlayerDataRecords(
            request,
            [success](const NakamaHttp::LeaderboardPlayerDataRecordList& list) {
                if (success) success(list);
            },
            ApiFailure(message, failure), OtherFailure(message, failure));
    });
}

void NakamaManager::GetLeaderboardAroundUser(const std::string& leaderboardId, int32_t userCount,
                                             std::function<void(const NakamaHttp::LeaderboardPlayerDataRecordList&)> success,
                                             std::function<void()> failure) {
    const std::string message = "Failed to retrieve TOP leaderboard ";
    auto client = m_NakamaServer ? m_NakamaServer->Client() : nullptr;
    WithClient(client, message, failure, [&] {
        NakamaHttp::ListLeaderboardRecordsAroundOwnerRequest request;
        request.LeaderboardId = leaderboardId;
        request.Limit = userCount;
        request.OwnerId = UserId();
        client->ListLeaderboardPlayerDataRecordsAroundOwner(
            request,
            [success](const NakamaHttp::LeaderboardPlayerDataRecordList& list) {
                if (success) success(list);
            },
            ApiFailure(message, failure), OtherFailure(message, failure));
    });
}

void NakamaManager::SetPersonalLeaderboardRecord(int32_t score, const std::string& leaderboardId, std::function<void()> success,
                                                 std::function<void()> failure) {
    const std::string message = "Failed to share player Record";
    auto client = m_NakamaServer ? m_NakamaServer->Client() : nullptr;
    WithClient(client, message, failure, [&] {
        NakamaHttp::WriteLeaderboardRecordRequest request;
        request.LeaderboardId = leaderboardId;
        request.Score = score > 1 ? score : 1;
        client->WriteLeaderboardRecord(
            request,
            [success](const NakamaHttp::LeaderboardRecord&) {
                if (success) success();
            },
            PlainFailure<NakamaHttp::ApiResponseException>(message, failure),
            PlainFailure<std::exception>(message, failure));
    });
}

void NakamaManager::UpdatePlayerProfile(const std::string& name, const std::string& avatarId, const std::string& frameId,
                                        std::function<void()> success, std::function<void()> failure) {
    const std::string message = "Failed to share player profile";
    if (!m_NakamaServer || !m_NakamaServer->IsUserAuthenticated()) {
        _pendingProfile = PendingProfile{name, avatarId, frameId, std::move(success), std::move(failure)};
        return;
    }
    auto client = m_NakamaServer->Client();
    WithClient(client, message, failure, [&] {
        NakamaHttp::UpdatePlayerProfileReq request;
        request.DisplayName = name;
        request.AvatarId = avatarId;
        request.FrameId = frameId;
        client->UpdatePlayerProfile(
            request,
            [success](const NakamaHttp::UpdatePlayerProfileResp&) {
                if (success) success();
            },
            PlainFailure<NakamaHttp::ApiResponseException>(message, failure),
            PlainFailure<std::exception>(message, failure));
    });
}

void NakamaManager::GetPlayerProfile(std::function<void(const std::optional<NakamaHttp::PlayerData>&)> success,
                                     std::function<void()> failure) {
    const std::string message = "Failed to retrieve player profile ";
    auto client = m_NakamaServer ? m_NakamaServer->Client() : nullptr;
    WithClient(client, message, failure, [&] {
        client->GetPlayerProfile(
            NakamaHttp::GetPlayerProfileReq{},
            [success](const NakamaHttp::GetPlayerProfileResp& answer) {
                if (success) success(answer.PlayerProfile);
            },
            ApiFailure(message, failure), OtherFailure(message, failure));
    });
}
