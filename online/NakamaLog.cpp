#include "online/NakamaLog.h"

#include "engine/Log.h"

namespace {
std::string Prefixed(std::string_view message) {
    std::string text = "[Nakama] ";
    text += message;
    return text;
}
}  // namespace

void NakamaLog::LogInfo(std::string_view message) {
    if (logLevel <= 0) engine::Log::Info(Prefixed(message));
}

void NakamaLog::LogWarning(std::string_view message) {
    if (logLevel < 2) engine::Log::Warning(Prefixed(message));
}

void NakamaLog::LogError(std::string_view message) {
    if (logLevel < 3) engine::Log::Error(Prefixed(message));
}

std::string NakamaLog::GetColoredText(std::string_view text, std::string_view) { return std::string(text); }

std::string NakamaLog::MaskId(std::string_view id) {
    constexpr std::size_t shown = 4;
    if (id.size() <= shown) return std::string(id.empty() ? "" : "…");
    return std::string(id.substr(0, shown)) + "…";
}
