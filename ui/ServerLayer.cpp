#include "ui/ServerLayer.h"

#include "online/NakamaManager.h"
#include "online/NakamaServer.h"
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
    manager->StartServer(std::make_shared<GameCloudDataConfig>(), std::move(done));
}

std::shared_ptr<NakamaManager> ServerLayer::Manager() { return NakamaManager::Instance(); }

void ServerLayer::Shutdown() {
    g_manager.reset();
}
