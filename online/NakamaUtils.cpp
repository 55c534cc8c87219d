/*
 * Makes GUID texts and answers for the device clock, UTC offset and reachability. Replacement
 * functions and the seeded generator are shared state under one mutex; without a replacement,
 * clock and offset come from the system and reachability is simply true.
 */
#include "online/NakamaUtils.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>
#include <random>

#include "engine/WallClock.h"
#include "engine/Loopback.h"

namespace {
std::mutex g_mutex;
std::function<int64_t()> g_clock;
std::function<int32_t()> g_offset;
std::function<bool()> g_reachable;
std::optional<std::mt19937_64> g_seededGuids;  // under g_mutex
}  // namespace

std::string NakamaUtils::NewGuid() {
    // One generator per thread, so unseeded ids share no random state between threads.
    static thread_local std::mt19937_64 gen{std::random_device{}() ^
                                             static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    uint64_t words[2];
    {
        std::lock_guard lock(g_mutex);
        for (uint64_t& w : words) w = g_seededGuids ? (*g_seededGuids)() : gen();
    }
    unsigned char b[16];
    for (int i = 0; i < 16; i += 8) {
        const uint64_t v = words[i / 8];
        // Lowest byte first by shifting, so a seed gives the same text whatever the machine's byte
        // order.
        for (int k = 0; k < 8; ++k) b[i + k] = static_cast<unsigned char>(v >> (k * 8));
    }
    // The version digit becomes 4, and the top two bits of byte 8 become binary 10: 0xFF turns
    // into 0xBF.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[b[i] >> 4];
        out += hex[b[i] & 0x0F];
    }
    return out;
}

void NakamaUtils::SeedGuids(std::optional<uint64_t> seed) {
    std::lock_guard lock(g_mutex);
    // Seeding again with the same number restarts the sequence.
    if (seed) g_seededGuids.emplace(*seed);
    else g_seededGuids.reset();
}

int64_t NakamaUtils::DeviceUnixNow() {
    {
        std::lock_guard lock(g_mutex);
        // Runs with the mutex held, so a replacement must not call back into functions here that
        // lock it.
        if (g_clock) return g_clock();
    }
    return engine::WallClock::NowSeconds();
}

int32_t NakamaUtils::UtcOffsetMinutes() {
    {
        std::lock_guard lock(g_mutex);
        if (g_offset) return g_offset();
    }
    // Taken at the current system time, so daylight saving counts; a replaced device clock has no
    // effect. An offset of 19800 seconds gives 330 minutes.
    std::time_t now = static_cast<std::time_t>(engine::WallClock::NowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int32_t>(local.tm_gmtoff / 60);
}

int32_t NakamaUtils::UtcOffsetHours() { return HoursOfOffset(UtcOffsetMinutes()); }

bool NakamaUtils::IsInternetReachable() {
    std::lock_guard lock(g_mutex);
    return g_reachable ? g_reachable() : true;
}

void NakamaUtils::SetDeviceClock(std::function<int64_t()> clock) {
    std::lock_guard lock(g_mutex);
    g_clock = std::move(clock);
}

void NakamaUtils::SetUtcOffsetMinutes(std::function<int32_t()> offset) {
    std::lock_guard lock(g_mutex);
    g_offset = std::move(offset);
}

void NakamaUtils::SetReachability(std::function<bool()> reachable) {
    std::lock_guard lock(g_mutex);
    g_reachable = std::move(reachable);
}

bool NakamaUtils::IsLoopbackHost(std::string_view host) { return engine::IsLoopbackAddress(host); }
