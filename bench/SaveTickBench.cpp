// The save tick as the game runs it: the twenty record kinds loaded (offline, from defaults),
// each saved, then one DataManager::Tick writes them to their files and flushes the
// preferences with their saved times. Beside it, in the same loop so machine noise hits both
// alike, the bare baseline: the same twenty-one file texts (the records and the preferences)
// written to a temporary file and renamed over their files with plain system calls. fsync is
// stubbed out in both (the shipped path keeps it): a shared disk's flush times would swamp the
// work being measured.
// Argument 0 writes in the temporary folder (a disk), 1 in /dev/shm (memory): on ext4 a rename
// over an existing file starts the writeback of the renamed file itself when nothing flushed
// it before, which costs the bare baseline as much as the tick; in memory only the work of
// the two is left.
// Goals: "tick_us" at most 1000, "ratio" (tick over bare) at most 1.3. "frame_us" is the
// frame's share of the same tick handed to the background writer, as the game's frame ticks.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "online/DataManager.h"
#include "online/NakamaLog.h"
#include "online/NakamaUtils.h"
#include "player/ServerRecords.h"

namespace {

class OfflineSession final : public INakamaServerAccess {
public:
    std::string DeviceId() const override { return "0123abcd-0000-4000-8000-00000000beef"; }
    bool IsUserAuthenticated() const override { return false; }
    std::string UserId() const override { return {}; }
    std::shared_ptr<NakamaHttp::NakamaHttpClient> Client() const override { return nullptr; }
    std::shared_ptr<NakamaHttp::NakamaHttpClient> NewClient() override { return nullptr; }
    NakamaTimer* Timer() const override { return nullptr; }
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void WriteAndRename(const std::string& temp, const std::string& path, const std::string& text) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) std::abort();
}

void BM_SaveTickRatio(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    NakamaLog::logLevel = 3;
    const std::filesystem::path base = state.range(0) == 0 ? std::filesystem::temp_directory_path() : "/dev/shm";
    if (!std::filesystem::is_directory(base)) {
        state.SkipWithError("no such folder");
        return;
    }
    const auto scratch = base / "keepline-savetick-bench";
    std::filesystem::remove_all(scratch);
    engine::Files::SetPersistentDataPath(scratch);
    engine::Files::SetSyncToDisk(false);
    // The tick runs every 2 s in the game, so every tick has new saved times to write.
    auto now = std::make_shared<int64_t>(1'800'000'000);
    NakamaUtils::SetDeviceClock([now] { return *now; });
    {
        auto session = std::make_shared<OfflineSession>();
        DataManager store;
        store.SetDataManager(std::make_shared<NakamaDataHandler>(session));
        ForEachRecordKind([&]<class T>() { store.AddDataToSystem<T>(); });
        store.LoadAll(nullptr);
        store.Tick();  // the first tick writes the defaults and creates the folder
        std::vector<std::shared_ptr<ServerBaseData>> records;
        std::vector<std::string> texts, paths, temps;
        NakamaStorageBase64EncryptionHandler base64;
        // A folder whose path is as long as the save folder's, so path lookups cost alike.
        const std::string bareFolder = engine::Files::PathInData("NakamaLocal_0123abcd-0000-4000-8000-00000000face");
        std::filesystem::create_directories(bareFolder);
        for (const auto& [type, record] : store.DataByTypes()) {
            records.push_back(record);
            texts.push_back(base64.Encrypt(record->ToJsonText()));
            paths.push_back(bareFolder + "/" + record->TypeName() + ".data");
            temps.push_back(paths.back() + ".temp");
        }
        // The tick also flushes the preferences with their saved times: the baseline writes a
        // file of the same text, so that both write as many files.
        {
            std::ifstream prefs(engine::Files::PathInData(engine::PlayerPrefs::FileName), std::ios::binary);
            std::ostringstream text;
            text << prefs.rdbuf();
            texts.push_back(text.str());
            paths.push_back(bareFolder + "/" + engine::PlayerPrefs::FileName);
            temps.push_back(paths.back() + ".temp");
        }
        // A tick writes as many files as the baseline does: the ones it touched counted once,
        // untimed, outside the baseline's folder.
        {
            std::vector<std::pair<std::filesystem::path, std::filesystem::file_time_type>> before;
            for (const auto& e : std::filesystem::recursive_directory_iterator(scratch))
                if (e.is_regular_file() && e.path().parent_path() != bareFolder)
                    before.emplace_back(e.path(), e.last_write_time());
            *now += 2;
            for (const auto& record : records) record->Save();
            store.Tick();
            std::size_t written = 0;
            for (const auto& e : std::filesystem::recursive_directory_iterator(scratch)) {
                if (!e.is_regular_file() || e.path().parent_path() == bareFolder) continue;
                const auto old =
                    std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.first == e.path(); });
                written += old == before.end() || old->second != e.last_write_time();
            }
            // Skipped, the loop below runs no iteration.
            if (written != texts.size())
                state.SkipWithError("the tick and the baseline write different counts of files");
        }
        double bare = 0, tick = 0, handed = 0;
        std::size_t bytes = 0;
        for (const auto& t : texts) bytes += t.size();
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            for (std::size_t i = 0; i < texts.size(); ++i) WriteAndRename(temps[i], paths[i], texts[i]);
            const auto t1 = std::chrono::steady_clock::now();
            *now += 2;
            for (const auto& record : records) record->Save();
            store.Tick();
            const auto t2 = std::chrono::steady_clock::now();
            // The frame's tick: the same records handed to the background writer; the frame
            // pays only the hand-over (and settling the last one), the writer is waited for
            // untimed.
            *now += 2;
            for (const auto& record : records) record->Save();
            store.TickInBackground();
            const auto t3 = std::chrono::steady_clock::now();
            engine::FileWriter::Drain();
            bare += Seconds(t1 - t0);
            tick += Seconds(t2 - t1);
            handed += Seconds(t3 - t2);
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["records"] = static_cast<double>(records.size());
        state.counters["files"] = static_cast<double>(texts.size());
        state.counters["KB"] = static_cast<double>(bytes) / 1024;
        state.counters["bare_us"] = bare * 1e6 / n;
        state.counters["tick_us"] = tick * 1e6 / n;
        state.counters["ratio"] = tick / bare;
        state.counters["frame_us"] = handed * 1e6 / n;
    }
    engine::PlayerPrefs::Discard();
    engine::Files::SetSyncToDisk(true);
    NakamaUtils::SetDeviceClock(nullptr);
    std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_SaveTickRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
