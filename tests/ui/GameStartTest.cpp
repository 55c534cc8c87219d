// The real start-up in this process, as the game executable runs it: the SDK stand-in, the
// scenes and screens of GameBoot, the launch scene, then the root object's chain to the home
// screens. The tests install nothing by hand; they only pick the server as the command line
// would (--offline, or the local game server).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <thread>

#include "battle/Battle.h"
#include "config/ConfigManager.h"
#include "core/AudioManager.h"
#include "core/GameLanuch.h"
#include "core/GameScenes.h"
#include "core/GameView.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"
#include "engine/SourceDir.h"
#include "engine/TaskTimers.h"
#include "engine/ThreadPool.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBuilder.h"
#include "online/NakamaManager.h"
#include "online/TrustedTime.h"
#include "online/WebRequest.h"
#include "platform/CorvaneBrume.h"
#include "player/GameCloudDataConfig.h"
#include "player/UserData.h"
#include "tests/engine/TempDir.h"
#include "ui/GameBoot.h"
#include "ui/GameRoot.h"
#include "ui/GameSeams.h"
#include "ui/ServerLayer.h"

#if KEEPLINE_HAS_SERVER
#include "tools/server/LocalServer.h"
#endif

namespace {

bool HomeOpen() {
    auto* ui = UIManager::Instance();
    return ui && ui->GetUI("UIMain") && ui->GetUI("UIBottom");
}

class GameStart : public ::testing::Test {
protected:
    void SetUp() override {
        previousDataDir_ = engine::Files::persistentDataPath();
        engine::Files::SetPersistentDataPath(data_.path().string());
        engine::SceneManager::Reset();
        engine::Assets::ClearCache();
        GameLanuch::ResetStatics();
        CorvaneBrume::Reset();
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        ServerLayer::Shutdown();
        ServerLayer::settings.reset();
        // As the executable ends: pending waits cancelled, every task run to its end.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        do {
            engine::TaskTimers::CancelAll();
            engine::MainThread::Settle(200);
        } while ((engine::TaskTimers::PendingCount() > 0 || !engine::ThreadPool::AllIdle()) &&
                 std::chrono::steady_clock::now() < giveUp);
        app_.reset();
        // What the start-up left process-wide goes back to the tests' defaults.
        TrustedTime::Uninstall();
        TrustedTime::UseEndpoint({});
        NakamaManager::ProviderFactory = nullptr;
        NakamaManager::TrackCustomEvent = nullptr;
        GameLanuch::ResetStatics();
        CorvaneBrume::Reset();
        engine::UIBuilder::ButtonSkin().clear();
        engine::Assets::ClearCache();
        engine::Files::SetPersistentDataPath(previousDataDir_);
    }
    // The game's start with the settings its command line would pick.
    void Boot(NakamaServerSettings settings) {
        ServerLayer::settings = std::move(settings);
        app_ = std::make_unique<engine::Application>(engine::LaunchOptions{});
        CorvaneBrume::Initialize({});
        GameBoot::Register();
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(RunUntil(HomeOpen)) << "the home screens did not open";
    }
    static NakamaServerSettings Offline() {
        NakamaServerSettings settings = NakamaServerSettings::LoadDefault();
        settings.offline = true;
        return settings;
    }
    template <class Cond>
    bool RunUntil(Cond cond, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!cond()) {
            if (std::chrono::steady_clock::now() > end) return false;
            app_->Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    TempDir data_;
    std::string previousDataDir_;
    std::unique_ptr<engine::Application> app_;
};

TEST_F(GameStart, EverySeamIsInstalled) {
    Boot(Offline());
    for (const GameSeam& seam : GameSeams::List()) {
        if (seam.unsetIsTheGame) continue;
        EXPECT_TRUE(seam.installed()) << seam.name << " is left unset by the start-up";
    }
}

TEST_F(GameStart, ButtonsWearTheGamesSkin) {
    Boot(Offline());
    engine::GameObject* start = UIManager::Instance()->GetUI("UIMain")->gameObject()->FindChild("Stage/Start");
    ASSERT_NE(start, nullptr);
    auto* image = start->GetComponent<engine::UIImage>();
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->key(), engine::UIBuilder::ButtonSkin());
    EXPECT_FALSE(image->sprite()->placeholder());
    EXPECT_TRUE(image->sprite()->border.Any());  // nine-sliced, so any button size keeps its rim
    EXPECT_EQ(image->type, engine::ImageType::Sliced);
}

TEST_F(GameStart, ThePlayerIsCurrentUntilTheGameReloads) {
    Boot(Offline());
    UserData* player = UserData::Current();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player, GameRoot::Instance()->userData.get());
    // What reads the player through the seams sees this one.
    player->soundOpen(false);
    EXPECT_FALSE(AudioManager::soundOpen());
    player->level(3);
    EXPECT_EQ(ConfigManager::Instance()->GameState().PlayerLevel(), 3);

    // A reload (log-out, account change) drops the player with its scene; the new scene's
    // start-up makes the next one current.
    NakamaManager::Instance()->SavePendingData();
    const int loads = GameScenes::MainSceneLoads();
    GameCloudDataConfig().ReloadGame();
    bool dropped = false;
    ASSERT_TRUE(RunUntil([&] {
        dropped |= UserData::Current() == nullptr;
        return GameScenes::MainSceneLoads() == loads + 1 && HomeOpen() && UserData::Current();
    }));
    EXPECT_TRUE(dropped);
    EXPECT_EQ(UserData::Current(), GameRoot::Instance()->userData.get());
    EXPECT_EQ(UserData::Current()->level(), 3);  // the same saves
}

// The battle's scene has one owner, its flow under the root object: a reload in a battle takes it
// with the old scene, and nothing left names the old objects (the handles read empty, the battle
// root the old flow installed is gone with it); a battle on the new scene builds its own.
TEST_F(GameStart, AReloadInABattleLeavesNoHandleOnTheOldScene) {
    Boot(Offline());
    auto inBattle = [] { return GameRoot::Instance() && GameRoot::Instance()->State().isGaming; };
    GameRoot::Instance()->LoadGame(1, static_cast<int32_t>(EBattleType::Normal));
    ASSERT_TRUE(RunUntil(inBattle)) << "the first stage did not start";
    GameRoot* game = GameRoot::Instance();
    std::vector<engine::Handle<engine::Transform>> layers;
    for (int i = 0; i < BattleFlow::kLayerCount; ++i) layers.emplace_back(game->BattleLayer(i));
    const engine::Handle<engine::GameObject> cells = game->MainCellsObject();
    ASSERT_TRUE(cells);
    for (const auto& layer : layers) ASSERT_TRUE(layer);
    ASSERT_EQ(layers[2]->parent(), game->transform()) << "the scene is built under the root object";
    ASSERT_EQ(BattleRoot::Installed(), &game->Battle().root);

    NakamaManager::Instance()->SavePendingData();
    const int loads = GameScenes::MainSceneLoads();
    GameCloudDataConfig().ReloadGame();
    ASSERT_TRUE(
        RunUntil([&] { return GameScenes::MainSceneLoads() == loads + 1 && HomeOpen() && UserData::Current(); }));
    GameRoot* fresh = GameRoot::Instance();
    ASSERT_NE(fresh, nullptr);
    for (const auto& layer : layers) EXPECT_FALSE(layer);
    EXPECT_FALSE(cells);
    EXPECT_EQ(BattleRoot::Installed(), nullptr);
    EXPECT_FALSE(BattleContext::Installed().Bound());
    EXPECT_EQ(fresh->BattleLayer(0), nullptr);
    EXPECT_EQ(fresh->MoveMarker(), nullptr);
    EXPECT_EQ(fresh->MainCellsObject(), nullptr);
    EXPECT_EQ(UserData::Current(), fresh->userData.get());

    fresh->LoadGame(1, static_cast<int32_t>(EBattleType::Normal));
    ASSERT_TRUE(RunUntil(inBattle)) << "no battle on the new scene";
    ASSERT_NE(fresh->BattleLayer(2), nullptr);
    EXPECT_EQ(fresh->BattleLayer(2)->parent(), fresh->transform());
    EXPECT_EQ(BattleRoot::Current().rootTransform.Get(), fresh->transform());
}

TEST_F(GameStart, TheStagePassSheetFollowsTheFetchedItems) {
    Boot(Offline());
    // No remote items: the record defaults (sweep and month card, desert map, V4 9) are in
    // force, not the launch scene's first values.
    EXPECT_EQ(ConfigManager::Instance()->StagePassSheet(), "NewSweepStagePassReward2");
    EXPECT_NE(ConfigManager::Instance()->StagePassSheet(), StagePassSheetName(StagePassItems{}));
}

TEST_F(GameStart, StageRewardsCarryThePlayersBonuses) {
    Boot(Offline());
    UserData* player = UserData::Current();
    ASSERT_NE(player, nullptr);
    const ConfigManager* config = ConfigManager::Instance();
    const int plain = config->GetStageRewardCoinNum(1, 100);
    ASSERT_GT(plain, 0);
    player->cards()[PrivilegeCardType::LifeTime] = {};
    const int withCard = config->GetStageRewardCoinNum(1, 100);
    EXPECT_NEAR(withCard, plain * 1.1, 100);  // rounded per stage, then times 100
    EXPECT_GT(withCard, plain);
}

TEST_F(GameStart, TheViewFollowsTheMainCamera) {
    Boot(Offline());
    engine::Camera* camera = GameRoot::Instance()->mainCamera.Get();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 centre = camera->transform()->position();
    const auto viewport = GameView::WorldToViewport({centre.x, centre.y, 0});
    ASSERT_TRUE(viewport);
    EXPECT_NEAR(viewport->x, 0.5f, 1e-4);
    EXPECT_NEAR(viewport->y, 0.5f, 1e-4);
}

#if KEEPLINE_HAS_SERVER
TEST_F(GameStart, ALinkedLogInReachesTheSdkAnalyticsLog) {
    localserver::ServerSettings serverSettings;
    serverSettings.port = 0;
    serverSettings.databaseFile = ":memory:";
    serverSettings.serverKey = "defaultkey";  // the shipped Local environment's key
    serverSettings.passwordIterations = 1000;
    localserver::LocalServer server(serverSettings);
    const int port = server.Start();
    // As --server 127.0.0.1:PORT does.
    NakamaServerSettings settings = NakamaServerSettings::LoadDefault();
    for (auto& e : settings.environments)
        if (e.type == NakamaEnvironmentType::Local) {
            e.port = port;
            e.trustedTimeEndpoint = "http://127.0.0.1:" + std::to_string(port) + "/v2/server_time";
        }
    settings.forcedEnvironment = NakamaEnvironmentType::Local;
    Boot(settings);
    auto manager = NakamaManager::Instance();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(RunUntil([&] { return manager->nakamaServer()->IsUserAuthenticated(); }));

    // The server layer offered the e-mail sign-in.
    manager->SetEmailCredentials("player@example.com", "a long password");
    engine::Task<bool> login = manager->LogIn(ELoginType::Email);
    ASSERT_TRUE(RunUntil([&] { return login.IsCompleted(); }));
    EXPECT_TRUE(login.Result());
    int events = 0;
    for (const auto& record : CorvaneBrume::RecordedAnalytics())
        if (record.kind == "custom_event" && record.data["name"] == "log_in") {
            ++events;
            EXPECT_EQ(record.data["type"], "custom");
            EXPECT_EQ(record.data["providers"], nlohmann::json::array({0}));
        }
    EXPECT_EQ(events, 1);
    // Closes the connections kept open to the server (the trusted time's too), so that it
    // stops at once.
    engine::SceneManager::Reset();
    ServerLayer::Shutdown();
    WebRequest::SetBackend(nullptr);
}
#endif

// The code of a header with its comments and the insides of its literals blanked.
std::string CodeOnly(const std::string& text) {
    std::string out(text.size(), ' ');
    enum { Code, Line, Block, Text, Char } state = Code;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i], next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
            case Code:
                if (c == '/' && next == '/') state = Line;
                else if (c == '/' && next == '*') state = Block;
                else if (c == '"') state = Text;
                else if (c == '\'') state = Char;
                else out[i] = c;
                break;
            case Line: if (c == '\n') state = Code, out[i] = c; break;
            case Block: if (c == '*' && next == '/') state = Code, ++i; break;
            case Text: if (c == '\\') ++i; else if (c == '"') state = Code; break;
            case Char: if (c == '\\') ++i; else if (c == '\'') state = Code; break;
        }
    }
    return out;
}

// Every static hook declared in the game's layers is one of the listed seams, so a new hook
// cannot be added without the boot test checking that the game installs it.
TEST(GameSeamsList, NamesEveryHookOfTheGamesLayers) {
    namespace fs = std::filesystem;
    std::set<std::string> listed;
    for (const GameSeam& seam : GameSeams::List()) listed.insert(seam.name);
    // A hook, the opening of a class or struct body, or a brace.
    const std::regex token(
        R"(static\s+inline\s+(?:std::function<[\s\S]*?>|\w+Services)\s+(\w+)\s*;|(?:class|struct)\s+(\w+)[^;{()]*\{|\{|\})");
    int hooks = 0;
    for (const char* layer : {"core", "config", "server_client", "online", "player", "ui", "platform"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(engine::SourceDir()) / layer)) {
            if (entry.path().extension() != ".h") continue;
            const std::string code = CodeOnly(engine::Files::ReadAllText(entry.path()).value_or(""));
            std::vector<std::string> scopes;  // the class of each open brace, "" for others
            for (auto it = std::sregex_iterator(code.begin(), code.end(), token); it != std::sregex_iterator(); ++it) {
                const std::smatch& m = *it;
                if (m[1].matched) {
                    std::string owner;
                    for (const std::string& scope : scopes)
                        if (!scope.empty()) owner = scope;
                    ++hooks;
                    EXPECT_TRUE(listed.contains(owner + "::" + m[1].str()))
                        << owner << "::" << m[1] << " (" << entry.path().filename().string() << ") is not in GameSeams::List";
                } else if (m[2].matched) {
                    scopes.push_back(m[2]);
                } else if (m.str() == "{") {
                    scopes.emplace_back();
                } else if (!scopes.empty()) {
                    scopes.pop_back();
                }
            }
        }
    }
    EXPECT_GE(hooks, 20);
}

}  // namespace
