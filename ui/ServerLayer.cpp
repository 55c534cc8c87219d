#include "ui/ServerLayer.h"

#include "engine/MainThread.h"
#include "online/NakamaLog.h"
#include "online/NakamaManager.h"
#include "online/NakamaServer.h"
#include "online/SignInSettings.h"
#include "platform/CorvaneBrume.h"
#include "player/GameCloudDataConfig.h"

namespace {
std::shared_ptr<NakamaManager> g_manager;
}

void ServerLayer::Start(std::function<void()> done) {
    if (!NakamaManager::Instance()) {
        auto server = std::make_shared<NakamaServer>(settings ? *settings : NakamaServerSettings::LoadDefault());
        g_manager = NakamaManager::Create(std::move(server));
    }
    auto manager = NakamaManager::Instance();
    if (!manager) return;
    // The platform's sign-in providers, and a successful log-in reported to the SDK's own
    // analytics.
    SignInSettings::Install(*manager);
    NakamaManager::TrackCustomEvent = [](const std::string& name) {
        CorvaneBrume::TrackCustomEventWithContext(name, std::nullopt, std::string("custom"),
                                                  std::vector<AnalyticsProvider>{AnalyticsProvider::CorvaneAnalytics});
    };
    manager->StartServer(std::make_shared<GameCloudDataConfig>(), std::move(done));
}

std::shared_ptr<NakamaManager> ServerLayer::Manager() { return NakamaManager::Instance(); }

void ServerLayer::Shutdown() {
    // Records changed since the last save tick reach their files: a player who closes the game
    // right after a purchase or a stage win keeps it. A failed write is logged; the old files stay.
    if (g_manager)
        if (DataManager* data = g_manager->GetDataManager(); data && data->IsInitialized()) {
            try {
                data->Dispose();
            } catch (const std::exception& e) {
                NakamaLog::LogError(std::string("Saving at exit failed. ") + e.what());
            }
        }
    // Requests already in flight (the cloud write of those records, most often) get a moment to
    // finish before the rest is aborted, so that a quick exit neither loses nor fails them.
    engine::MainThread::Settle(2000);
    // Transfers in flight are aborted, so that their tasks end before the process does.
    if (g_manager && g_manager->nakamaServer())
        if (auto client = g_manager->nakamaServer()->Client()) client->Dispose();
    g_manager.reset();
}
