#include "ui/ServerLayer.h"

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
    // Transfers in flight are aborted, so that their tasks end before the process does.
    if (g_manager && g_manager->nakamaServer())
        if (auto client = g_manager->nakamaServer()->Client()) client->Dispose();
    g_manager.reset();
}
