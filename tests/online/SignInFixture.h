// Sign-in tests against the local game server over real HTTP: a server manager with the
// Apple, Google Play Games and e-mail providers (Apple and Google on scriptable fakes), a
// configurator whose merge choice the test sets, a wire that records requests and can fail
// chosen routes, and helpers that set up a second ("other") account directly on the server.
#pragma once
#ifdef KEEPLINE_HAS_SERVER

#include <httplib.h>

#include <atomic>
#include <mutex>

#include "engine/Base64.h"
#include "engine/CurlHttpBackend.h"
#include "online/AccountLinking.h"
#include "online/AppleAuthProvider.h"
#include "online/EmailPasswordAuthProvider.h"
#include "online/GooglePlayAuthProvider.h"
#include "online/NakamaManager.h"
#include "platform/AppleSignIn.h"
#include "platform/GooglePlayGames.h"
#include "tests/online/OnlineFixture.h"
#include "tools/server/Crypto.h"
#include "tools/server/LocalServer.h"

namespace signintest {

using namespace onlinetest;

// Records what goes over the wire; answers chosen routes with a failure instead.
class RecordingBackend final : public engine::HttpBackend {
public:
    struct Sent {
        std::string method, url, body;
    };
    engine::HttpResponse Send(const engine::HttpRequest& r, const engine::HttpCancelToken* cancel) override {
        {
            std::lock_guard lock(mutex_);
            sent_.push_back({r.method, r.url, r.body.value_or("")});
            for (const auto& [path, answer] : fail_) {
                if (r.url.find(path) != std::string::npos) return answer;
            }
        }
        engine::HttpRequest closing = r;
        closing.headers.emplace_back("Connection", "close");
        return real_.Send(closing, cancel);
    }
    std::vector<engine::HttpCookie> Cookies(std::string_view host) const override { return real_.Cookies(host); }
    void Dispose() override { real_.Dispose(); }

    void Fail(const std::string& path, int status = 500, std::string body = R"({"code":13,"message":"Internal error."})") {
        std::lock_guard lock(mutex_);
        fail_.emplace_back(path, engine::HttpResponse{status, {}, std::move(body)});
    }
    std::vector<Sent> SentTo(const std::string& path) const {
        std::lock_guard lock(mutex_);
        std::vector<Sent> out;
        for (const auto& s : sent_) {
            if (s.url.find(path) != std::string::npos) out.push_back(s);
        }
        return out;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Sent> sent_;
    std::vector<std::pair<std::string, engine::HttpResponse>> fail_;
    engine::CurlHttpBackend real_;
};

// A record with a merge weight.
class FixtureWeightData : public ServerBaseData {
public:
    int32_t weight = 0;
    int32_t GetArbitratingWeight() const override { return weight; }
    KEEPLINE_SAVE_RECORD(FixtureWeightData, weight)
};

class ChoosingConfig : public IDataConfigurator {
public:
    AccountMergeOption choice = AccountMergeOption::KeepCurrent;
    bool answerTwice = false;  // a second, different answer after the first
    int popups = 0;
    int reloads = 0;
    std::vector<std::shared_ptr<ServerBaseData>> seen;
    void InstallData(NakamaManager& m) override {
        m.CreateData<FixtureStageData>();
        m.CreateData<FixtureMoneyData>();
    }
    void OpenCloudSaveSelectAccountPopUp(const std::vector<std::shared_ptr<ServerBaseData>>& other,
                                         std::function<void(AccountMergeOption)> close) override {
        ++popups;
        seen = other;
        close(choice);
        if (answerTwice) close(choice == AccountMergeOption::KeepOther ? AccountMergeOption::KeepCurrent : AccountMergeOption::KeepOther);
    }
    void ReloadGame() override { ++reloads; }
    void OnDataLoaded(bool) override {}
};

class SignInTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        NakamaUtils::SetDeviceClock(nullptr);
        TrustedTime::ResetTime();
        NakamaManager::ReloadingGame = false;
        localserver::ServerSettings s;
        s.port = 0;
        s.databaseFile = ":memory:";
        s.serverKey = "testkey";
        s.passwordIterations = 1000;
        s.logRequests = false;
        local_ = std::make_unique<localserver::LocalServer>(s);
        local_->Start();
        NakamaServerSettings settings;
        settings.environments.push_back({NakamaEnvironmentType::Local, "http", "127.0.0.1", local_->Port(), "testkey", ""});
        settings.forcedEnvironment = NakamaEnvironmentType::Local;
        nakama_ = std::make_shared<NakamaServer>(settings);
        nakama_->SetHttpBackend(wire_);
        platform::IAppleSignIn::SetCurrent(apple_);
        platform::IGooglePlayGames::SetCurrent(google_);
        NakamaManager::ProviderFactory = [](ELoginType type, std::shared_ptr<NakamaServer> server) {
            return NakamaUtils::ToNakamaAuthProvider(type, std::move(server));
        };
        NakamaManager::TrackCustomEvent = [this](const std::string& name) { events_.push_back(name); };
    }
    void TearDown() override {
        manager_.reset();
        nakama_->Dispose();
        PumpFor(std::chrono::milliseconds(20));
        wire_->Dispose();
        local_.reset();
        platform::IAppleSignIn::SetCurrent(nullptr);
        platform::IGooglePlayGames::SetCurrent(nullptr);
        NakamaManager::ProviderFactory = nullptr;
        NakamaManager::TrackCustomEvent = nullptr;
        NakamaManager::ReloadingGame = false;
        OnlineFixture::TearDown();
    }

    void Start(std::vector<ELoginType> types = {ELoginType::Apple, ELoginType::Google, ELoginType::Email}) {
        manager_ = NakamaManager::Create(nakama_);
        manager_->_AndroidSupportedProviders = std::move(types);
        bool started = false;
        manager_->StartServer(config_, [&] { started = true; });
        ASSERT_TRUE(PumpUntil([&] { return started; }));
        ASSERT_TRUE(nakama_->IsUserAuthenticated());
        server_->deviceId = nakama_->DeviceId();
    }

    // Runs frames (the Apple library answers from the per-frame update) until the task ends.
    template <class T>
    T Await(engine::Task<T> task) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    template <class T>
    std::shared_ptr<T> Provider() {
        return nakama_->GetAuthProvider<T>();
    }

    // --- the other account, set up directly on the server ---
    nlohmann::json Raw(const std::string& method, const std::string& path, const nlohmann::json& body, const std::string& token = {}) {
        httplib::Client client("127.0.0.1", local_->Port());
        httplib::Headers headers{{"Authorization", token.empty() ? "Basic " + engine::Base64::Encode("testkey:") : "Bearer " + token}};
        auto r = method == "PUT" ? client.Put(path.c_str(), headers, body.dump(), "application/json")
                                 : client.Post(path.c_str(), headers, body.dump(), "application/json");
        EXPECT_TRUE(r && r->status == 200) << path << " " << (r ? r->body : std::string("no answer"));
        return r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
    }
    // A device account; returns its token.
    std::string OtherAccount(const std::string& deviceId = "other-device-0000001") {
        auto session = Raw("POST", "/v2/account/authenticate/device?create=true&", {{"id", deviceId}});
        return session.value("token", "");
    }
    void SaveFor(const std::string& token, const std::string& key, const nlohmann::json& value) {
        Raw("PUT", "/v2/storage",
            {{"objects", {{{"collection", "PlayerData"}, {"key", key}, {"value", value.dump()}, {"permission_read", 1}, {"permission_write", 1}}}}},
            token);
    }
    static std::string UserOf(const std::string& token) { return NakamaHttp::NakamaSession::Restore(token)->UserId(); }

    std::unique_ptr<localserver::LocalServer> local_;
    std::shared_ptr<RecordingBackend> wire_ = std::make_shared<RecordingBackend>();
    std::shared_ptr<NakamaServer> nakama_;
    std::shared_ptr<NakamaManager> manager_;
    std::shared_ptr<ChoosingConfig> config_ = std::make_shared<ChoosingConfig>();
    std::shared_ptr<platform::FakeAppleSignIn> apple_ = std::make_shared<platform::FakeAppleSignIn>();
    std::shared_ptr<platform::FakeGooglePlayGames> google_ = std::make_shared<platform::FakeGooglePlayGames>();
    std::vector<std::string> events_;
};

// An unsigned identity token in the server's test form.
inline std::string PlatformToken(const std::string& sub, int64_t exp) {
    nlohmann::json payload = {{"sub", sub}, {"exp", exp}};
    return engine::Base64::EncodeUrl(R"({"alg":"none"})") + "." + engine::Base64::EncodeUrl(payload.dump()) + ".sig";
}

}  // namespace signintest

#endif
