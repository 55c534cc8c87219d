// A game-server client against a loopback server started by the test. The server records each
// request as "METHOD target | Authorization | body" (body "-" when none or empty) and answers
// through a replaceable handler. The test thread is the main thread and pumps it by hand.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/MainThread.h"
#include "engine/Task.h"
#include "server_client/NakamaHttpClient.h"
#include "tests/support/LoopbackServer.h"

namespace testsupport {

class CountingCallbacks : public NakamaHttp::INakamaCallbacks {
public:
    void ReAuthenticate() override {
        ++calls;
        if (!engine::MainThread::IsCurrent()) offMain = true;
    }
    std::atomic<int> calls{0};
    std::atomic<bool> offMain{false};
};

// Awaits a task on the main thread; "" on success, else the error's text. Appends
// " (off the main thread)" when the awaiter did not resume on the main thread.
template <class T>
engine::Task<std::string> Outcome(engine::Task<T> task) {
    std::string outcome;
    try {
        co_await task;
    } catch (const NakamaHttp::ApiResponseException& e) {
        outcome = e.ToString();
    } catch (const std::exception& e) {
        outcome = e.what();
    }
    if (!engine::MainThread::IsCurrent()) outcome += " (off the main thread)";
    co_return outcome;
}

// "Basic " + Base64("test-key:")
inline constexpr const char* kBasic = "Basic dGVzdC1rZXk6";

class ClientFixture : public ::testing::Test {
protected:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    void SetUp() override {
        engine::MainThread::Bind();
        engine::MainThread::Clear();
        auto route = [this](const httplib::Request& req, httplib::Response& res) {
            Handler handler;
            {
                std::lock_guard lock(mutex_);
                const auto auth = req.get_header_value("Authorization");
                const bool hasBody = !req.body.empty();
                lines_.push_back(req.method + " " + req.target + " | " + auth + " | " + (hasBody ? req.body : "-"));
                handler = handler_;
            }
            if (handler) {
                handler(req, res);
            } else {
                DefaultAnswer(req, res);
            }
        };
        const std::string all = ".*";
        server.server.Get(all, route);
        server.server.Post(all, route);
        server.server.Put(all, route);
        server.server.Delete(all, route);
        server.Start();
        callbacks = std::make_shared<CountingCallbacks>();
        client = std::make_unique<NakamaHttp::NakamaHttpClient>("http", "127.0.0.1", server.Port(), "test-key",
                                                                callbacks, true, 15);
        client->AssignSession(std::make_shared<const NakamaHttp::NakamaSession>("tok", "", false));
    }

    void TearDown() override {
        // Let calls still in flight finish and deliver, so nothing outlives the test.
        PumpUntil([] { return false; }, std::chrono::milliseconds(20));
        engine::MainThread::Clear();
    }

    // Sign-in routes answer a session with the same token, everything else an empty object.
    static void DefaultAnswer(const httplib::Request& req, httplib::Response& res) {
        const bool signIn = req.path.find("/authenticate/") != std::string::npos ||
                            req.path.find("/verify_code") != std::string::npos ||
                            req.path.find("/session/refresh") != std::string::npos;
        res.status = 200;
        res.set_content(signIn ? R"({"token":"tok","refresh_token":"ref","created":true})" : "{}",
                        "application/json");
    }

    void Answer(Handler handler) {
        std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
    }
    void AnswerWith(int status, std::string body) {
        Answer([status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    }

    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::string LastLine() {
        std::lock_guard lock(mutex_);
        return lines_.empty() ? std::string() : lines_.back();
    }

    // Pumps the main thread until `done` or the bound runs out; true when done.
    template <class Pred>
    static bool PumpUntil(Pred done, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + bound;
        for (;;) {
            engine::MainThread::Pump();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    template <class T>
    std::string AwaitOnMain(engine::Task<T> task) {
        engine::Task<std::string> outcome = Outcome(std::move(task));
        if (!PumpUntil([&] { return outcome.IsCompleted(); })) return "still running";
        return outcome.Result();
    }

private:
    // Declared before the server, so they outlive its handler threads.
    std::mutex mutex_;
    std::vector<std::string> lines_;
    Handler handler_;

protected:
    LoopbackServer server;
    std::shared_ptr<CountingCallbacks> callbacks;
    std::unique_ptr<NakamaHttp::NakamaHttpClient> client;
};

}  // namespace testsupport
