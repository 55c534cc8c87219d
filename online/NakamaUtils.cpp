#include "online/NakamaUtils.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <random>

#include "engine/Loopback.h"

namespace {
std::mutex g_mutex;
std::function<int64_t()> g_clock;
std::function<int32_t()> g_offset;
std::function<bool()> g_reachable;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string NakamaUtils::NewGuid() {
    static thread_local std::mt19937_64 gen{std::random_device{}() ^
                                             static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    unsigned char b[16];
    for (int i = 0; i < 16; i += 8) {
        uint64_t v = gen();
        for (int k = 0; k < 8; ++k) b[i + k] = static_cast<unsigned char>(v >> (k * 8));
    }
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[b[i] >> 4];
        out += hex[b[i] & 0x0F];
    }
    return out;
}

int64_t NakamaUtils::DeviceUnixNow() {
    {
        std::lock_guard lock(g_mutex);
        if (g_clock) return g_clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int32_t NakamaUtils::UtcOffsetMinutes() {
    {
        std::lock_guard lock(g_mutex);
        if (g_offset) return g_offset();
    }
    std::time_t now = std::time(nullptr);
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

std::string NakamaUtils::Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> NakamaUtils::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) return std::nullopt;  // data after padding
            v[k] = Sextet(c);
            if (v[k] < 0) return std::nullopt;
        }
        const uint32_t w = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        out += static_cast<char>((w >> 16) & 0xFF);
        if (pad < 2) out += static_cast<char>((w >> 8) & 0xFF);
        if (pad < 1) out += static_cast<char>(w & 0xFF);
    }
    return out;
}

bool NakamaUtils::IsLoopbackHost(std::string_view host) { return engine::IsLoopbackAddress(host); }
