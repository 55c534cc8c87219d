// The publisher signals' work in a scripted ad session as the game runs it: 21 ads, each through
// the publisher SDK's analytics events (load request, load, impression, show, a click on every
// fourth, close), every event's collector work, the two sends per ad (build, serialise, hand to
// the ad network) and the preference writes of the ad history. Beside it, in the same loop so
// machine noise hits both alike, the bare baseline: the same signal objects built from scratch
// with the JSON library and serialised, with no collector and no preferences.
// "disk_writes" counts the ads after which the preferences file had been replaced (each ad changes
// the ad history's keys several times): the preference store keeps sets in memory and the game's
// save tick writes them, so it stays 0 of 21; "tick_writes" is the one write of the tick after it.
// Goal: "disk_writes" 0. The ratio (session over bare) has no goal yet: most of the session's
// time is the ad history's records turned into JSON again at each change and each send.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "platform/CorvaneBrumeAnalytics.h"
#include "sdk/zeph/ZephSdk.h"
#include "sdk/zeph/ZephSignalsCollector.h"
#include "tests/sdk/zeph/ZephAdScript.h"

namespace {

constexpr int kAds = 21;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The preferences file's identity: a replacement (write and rename) changes it.
std::string FileStamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "missing";
    return std::to_string(st.st_ino) + ":" + std::to_string(st.st_mtim.tv_nsec) + ":" + std::to_string(st.st_size);
}

// A fresh run: no handlers, an empty ad history, the signals started with consent.
void StartRun() {
    ZephSdk::Reset();
    AnalyticsManager::Reset();
    AnalyticsSessionManager::Reset();
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    engine::WallClock::Fix(1'767'268'800'000);
    AnalyticsStorageHelper::Instance().RecordAppLaunch();
    AnalyticsSessionManager::StartSession("bench-session");
    ZephSdk::Initialize(ZephSdkInitializationMode::WithMediation, true, std::nullopt, {});
}

void BM_AdSessionSignalsRatio(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    const auto scratch = std::filesystem::temp_directory_path() / "keepline-adsignals-bench";
    std::filesystem::remove_all(scratch);
    engine::Files::SetPersistentDataPath(scratch);
    engine::Files::SetSyncToDisk(false);
    const std::string prefsFile = engine::Files::PathInData(engine::PlayerPrefs::FileName);

    // One pass outside the timing: the signal objects the session sends, and the writes it causes.
    StartRun();
    std::vector<nlohmann::ordered_json> sent;
    int diskWrites = 0;
    {
        std::string stamp = FileStamp(prefsFile);
        for (int n = 1; n <= kAds; ++n) {
            zephscript::PlayAd(n);
            sent.push_back(nlohmann::ordered_json::parse(*ZephSdk::LogSdkDebugInfo()));
            const std::string now = FileStamp(prefsFile);
            if (now != stamp) ++diskWrites;
            stamp = now;
        }
    }
    const std::string beforeTick = FileStamp(prefsFile);
    engine::PlayerPrefs::Save();
    const int tickWrites = FileStamp(prefsFile) != beforeTick ? 1 : 0;

    double session = 0, bare = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        StartRun();
        const auto t0 = std::chrono::steady_clock::now();
        for (int n = 1; n <= kAds; ++n) zephscript::PlayAd(n);
        const auto t1 = std::chrono::steady_clock::now();
        bytes = 0;
        for (const auto& signals : sent) {
            // Built whole again, key by key, then written out: what any sender of the object pays.
            nlohmann::ordered_json copy = nlohmann::ordered_json::object();
            for (const auto& [key, value] : signals.items()) copy[key] = value;
            bytes += copy.dump().size();
        }
        const auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bytes);
        session += Seconds(t1 - t0);
        bare += Seconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ads"] = kAds;
    state.counters["sends"] = static_cast<double>(2 * kAds);
    state.counters["KB_sent"] = static_cast<double>(bytes) / 1024;
    state.counters["session_us"] = session * 1e6 / n;
    state.counters["bare_us"] = bare * 1e6 / n;
    state.counters["ratio"] = session / bare;
    state.counters["disk_writes"] = diskWrites;
    state.counters["tick_writes"] = tickWrites;

    ZephSdk::Reset();
    AnalyticsManager::Reset();
    AnalyticsSessionManager::Reset();
    engine::WallClock::Release();
    engine::PlayerPrefs::Discard();
    engine::Files::SetSyncToDisk(true);
    std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_AdSessionSignalsRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
