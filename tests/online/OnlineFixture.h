// Shared set-up for the online layer's tests: a bound main thread with empty queues and hooks,
// a hand-set device clock, empty preferences and save folders, a fake session source, a fake
// game server answering the storage routes, and two small record kinds.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/Base64.h"
#include "engine/FakeHttpBackend.h"
#include "engine/Files.h"
#include "engine/FrameHooks.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/PlayerPrefs.h"
#include "engine/SecureStore.h"
#include "engine/TaskTimers.h"
#include "engine/Time.h"
#include "online/INakamaServerAccess.h"
#include "online/NakamaLoginState.h"
#include "online/NakamaLog.h"
#include "online/NakamaUtils.h"
#include "online/ServerBaseData.h"
#include "online/TrustedTime.h"
#include "server_client/TextCodec.h"
#include "tests/engine/TaskFixture.h"

namespace onlinetest {

// A value nested in a record's list, which lets the tests cover objects inside arrays.
struct Reward {
    int32_t id = 0;
    int32_t num = 0;
};
// The listed order is the order in the file: {2, 50} is written as {"id":2,"num":50}. A new field
// has to be added here too, or it is not saved.
KEEPLINE_SAVE_VALUE(Reward, id, num)

class FixtureStageData : public ServerBaseData {
public:
    int32_t level = 7;  // constructor value, kept when a text lacks the member
    std::string name = "ctor";
    std::vector<int32_t> stars{1, 2};
    bool musicOn = true;
    std::vector<Reward> rewards;
    // These values differ from the constructor's on purpose of telling the two apart in tests:
    // level 1 against 7, "start" against "ctor". The other members keep what the constructor gave
    // them.
    void InitFromDefaults() override {
        level = 1;
        name = "start";
    }
    KEEPLINE_SAVE_RECORD(FixtureStageData, level, name, stars, musicOn, rewards)
};

// Covers a 64-bit number and a map with text keys. Default coins are 100 and constructor coins 0,
// so a test can tell which of the two filled the record.
class FixtureMoneyData : public ServerBaseData {
public:
    int64_t coins = 0;
    std::map<std::string, int32_t> items;
    void InitFromDefaults() override { coins = 100; }
    KEEPLINE_SAVE_RECORD(FixtureMoneyData, coins, items)
};

// Has no InitFromDefaults of its own, so this class adds no default beyond the constructor's 0.
class FixtureTaskData : public ServerBaseData {
public:
    int32_t done = 0;
    KEEPLINE_SAVE_RECORD(FixtureTaskData, done)
};

// The session state is plain fields that a test may change midway. It starts signed out and
// without a client; SignIn sets both.
class FakeServerAccess final : public INakamaServerAccess {
public:
    // Folder() and FileOf() build their paths from this, so changing it points them at another
    // device's files.
    std::string deviceId = "0123abcd-0000-4000-8000-000000000001";
    bool authenticated = false;
    std::string userId = "user-1";
    std::shared_ptr<NakamaHttp::NakamaHttpClient> client;
    std::string DeviceId() const override { return deviceId; }
    bool IsUserAuthenticated() const override { return authenticated; }
    std::string UserId() const override { return userId; }
    std::shared_ptr<NakamaHttp::NakamaHttpClient> Client() const override { return client; }
    // No second client and no timer exist here, so code that asks for either gets null.
    std::shared_ptr<NakamaHttp::NakamaHttpClient> NewClient() override { return nullptr; }
    NakamaTimer* Timer() const override { return nullptr; }
};

// A token whose claims the session object reads (the signature is not checked by the client).
inline std::string MakeToken(const std::string& uid, int64_t exp) {
    // The expiry is in Unix seconds and has to lie ahead of the clock the test uses.
    nlohmann::json claims{{"uid", uid}, {"usn", "player"}, {"exp", exp}};
    return engine::Base64::EncodeUrl(R"({"alg":"HS256","typ":"JWT"})") + "." + engine::Base64::EncodeUrl(claims.dump()) +
           ".sig";
}

// The storage routes of the game server, in memory, with per-key failures on demand.
class FakeCloud {
public:
    // One stored record, found by its key alone, since Handle serves a single collection and user.
    struct Object {
        std::string value;
        std::string version;
        // Handle does not change this on a write. The default lies 19 days and 22 hours before the
        // fixture's starting clock, so a test that needs a newer cloud copy must set it.
        std::string updateTime = "2026-12-26T10:00:00Z";
    };
    // Mismatch gives the same 400 as a real version clash, ServerError a 500, and NoAck a 200
    // whose ack list is empty. The record that triggers one is not stored.
    enum class Fail { None, Mismatch, ServerError, NoAck };

    // Handle runs on pool threads, so a test that touches these members while requests may be
    // under way needs this lock.
    std::mutex mutex;
    std::map<std::string, Object> objects;
    // An entry stays in force for each later write of that key until the test removes it.
    std::map<std::string, Fail> writeFails;
    bool readFails = false;
    int writes = 0;
    int reads = 0;
    std::map<std::string, int> readsByKey;
    // Bodies are kept before any failure is chosen, so refused writes are listed too.
    std::vector<nlohmann::json> writtenBodies;

    engine::HttpResponse Handle(const engine::HttpRequest& r) {
        std::lock_guard lock(mutex);
        // The last argument turns parse exceptions off, so a malformed body gives a discarded
        // value instead of throwing on a pool thread. A request without a body counts as {}.
        const auto body = nlohmann::json::parse(r.body.value_or("{}"), nullptr, false);
        if (r.method == "PUT" && r.url.find("/v2/storage") != std::string::npos) {
            ++writes;
            writtenBodies.push_back(body);
            nlohmann::json acks = nlohmann::json::array();
            for (const auto& o : body["objects"]) {
                const std::string key = o.value("key", "");
                // Looking with count first keeps operator[] from adding an entry for a key that
                // has no failure set.
                const Fail f = writeFails.count(key) ? writeFails[key] : Fail::None;
                if (f == Fail::Mismatch) return {400, {}, R"({"code":3,"message":"Storage write rejected."})"};
                if (f == Fail::ServerError) return {500, {}, R"({"code":13,"message":"boom"})"};
                if (f == Fail::NoAck) return {200, {}, R"({"acks":[]})"};
                const std::string expected = o.value("version", "");
                auto it = objects.find(key);
                // A write without a version overwrites whatever is there. One that names a version
                // needs a stored object with exactly that version: with "v3" stored, "v2" is
                // refused, and so is any version for a key not stored yet.
                if (!expected.empty() && (it == objects.end() || it->second.version != expected)) {
                    return {400, {}, R"({"code":3,"message":"Storage write rejected."})"};
                }
                Object& obj = objects[key];
                obj.value = o.value("value", "");
                // One counter serves all keys, so no version comes twice: the first write gets
                // "v1" and the next "v2", even for another key or the same value.
                obj.version = "v" + std::to_string(++versionCounter_);
                acks.push_back({{"collection", "PlayerData"}, {"key", key}, {"version", obj.version}, {"user_id", "user-1"}});
            }
            return {200, {}, nlohmann::json{{"acks", acks}}.dump()};
        }
        if (r.method == "POST" && r.url.find("/v2/storage") != std::string::npos) {
            ++reads;
            if (readFails) return {503, {}, R"({"code":14,"message":"down"})"};
            nlohmann::json out = nlohmann::json::array();
            for (const auto& id : body["object_ids"]) {
                // Counted before the lookup, so asking for a key with no object shows up as well.
                // Reads refused through readFails raise only the total.
                ++readsByKey[id.value("key", "")];
                auto it = objects.find(id.value("key", ""));
                // A missing record is left out of the answer and is not an error.
                if (it == objects.end()) continue;
                out.push_back({{"collection", "PlayerData"}, {"key", it->first}, {"user_id", "user-1"},
                               {"value", it->second.value}, {"version", it->second.version},
                               {"update_time", it->second.updateTime}});
            }
            return {200, {}, nlohmann::json{{"objects", out}}.dump()};
        }
        // Sign-in has no route here, which is why SignIn restores a ready-made session.
        return {404, {}, R"({"code":5,"message":"not found"})"};
    }

private:
    int versionCounter_ = 0;
};

class OnlineFixture : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        NakamaLog::logLevel = 0;
        now_ = std::make_shared<int64_t>(1'800'000'000);
        auto now = now_;
        // The clock holds its own share of the number, so it stays valid while installed, and a
        // test moves time by writing to *now_.
        NakamaUtils::SetDeviceClock([now] { return *now; });
        NakamaUtils::SetReachability(nullptr);
        TrustedTime::ServerEndpoint.clear();
        TrustedTime::Uninstall();
        TrustedTime::ResetTime();
        engine::PlayerPrefs::DeleteAll();
        // Writes the emptied preferences out, so that a later reload does not bring old values
        // back.
        engine::PlayerPrefs::Save();
        engine::SecureStore::DeleteAll();
        // The device id is also kept in this file and in the save folder's name. Either one left
        // behind could hand a former test's id to the next session.
        engine::Files::DeleteFile(engine::Files::PathInData(NakamaLoginState::FileName));
        for (const auto& name : engine::Files::List(engine::Files::persistentDataPath())) {
            if (name.rfind("NakamaLocal_", 0) == 0) engine::Files::DeleteDirectory(engine::Files::PathInData(name));
        }
        server_ = std::make_shared<FakeServerAccess>();
        backend_ = std::make_shared<engine::FakeHttpBackend>();
        // The handler shares ownership of the cloud, so a late request on a pool thread still
        // finds it alive.
        backend_->SetHandler([cloud = cloud_](const engine::HttpRequest& r) { return cloud->Handle(r); });
    }
    void TearDown() override {
        // Even a span of zero pumps once, which runs callbacks already queued before the base
        // class takes its state down.
        PumpFor(std::chrono::milliseconds(0));
        TaskFixture::TearDown();
        TrustedTime::Uninstall();
        // These hooks are static and would otherwise reach into the next test.
        NakamaUtils::SetDeviceClock(nullptr);
        NakamaUtils::SetReachability(nullptr);
        NakamaUtils::SetUtcOffsetMinutes(nullptr);
    }

    // Signs the fake session source in with a client on the fake cloud.
    void SignIn() {
        server_->client = std::make_shared<NakamaHttp::NakamaHttpClient>("http", "127.0.0.1", 7350, "key", nullptr, true, 15,
                                                                         backend_);
        // The token runs out 7200 seconds after the hand-set time, so moving *now_ on by two hours
        // or more outlives it. Its user matches userId and the one in the cloud's answers.
        server_->client->SetSession(NakamaHttp::NakamaSession::Restore(MakeToken("user-1", *now_ + 7200)));
        server_->authenticated = true;
    }

    // Pumps the main thread until the condition holds (answers come from pool threads). The
    // limit only stops a hang: a sanitizer build on a loaded machine may need many seconds.
    template <class Cond>
    bool PumpUntil(Cond cond, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!cond()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // Sleeps only when the queue was empty, so a chain of callbacks runs without delay.
            if (engine::MainThread::Pump() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void PumpFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        do {
            engine::MainThread::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (std::chrono::steady_clock::now() < end);
    }
    // One frame of the loop.
    using TaskFixture::Frame;
    // Declaring this overload hides the base class's Frame, so the using line above is needed for
    // calls that pass a time.
    static void Frame() { Frame(1.0f / 60); }
    // Moves the trusted clock by whole seconds (unscaled real time).
    static void Advance(double seconds) { TrustedTime::Update(seconds); }

    // Built anew from the current device id on each call; a test that switches ids must save the
    // old path first.
    std::string Folder() const { return engine::Files::PathInData("NakamaLocal_" + server_->deviceId); }
    std::string FileOf(const std::string& kind) const { return Folder() + "/" + kind + ".data"; }

    std::shared_ptr<int64_t> now_;
    std::shared_ptr<FakeServerAccess> server_;
    // Made with the fixture itself, so it already exists when SetUp hands it to the handler.
    std::shared_ptr<FakeCloud> cloud_ = std::make_shared<FakeCloud>();
    std::shared_ptr<engine::FakeHttpBackend> backend_;
};

}  // namespace onlinetest
