/*
 * Starts the platform SDK behind a flag in each wrapper and keeps what it reports in one Shared
 * for the whole process. Initialize records the configuration, checks it, starts the platform and
 * asks for the first signals. RefreshSignal saves the placement and passes SaveSignals as the
 * callback that stores the answer. LatestSignals reads that shared copy, while GetLatestSignals
 * asks the platform directly. ConvertToTypedValues stands apart and touches none of this state.
 */
#include "sdk/zeph/ZephContextSDK.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "engine/Product.h"
#include "sdk/zeph/ZephLogger.h"
#include "sdk/zeph/ZephSdkUtils.h"

namespace {

struct Shared {
    std::mutex writeLock;
    ZephContextSDKConfiguration loaded;
    ZephSignalMap latestSignals = ZephSignalMap::object();
    std::optional<std::string> latestPlacement;
};

// Never destroyed: the outside SDK may call back while the process ends.
Shared& S() {
    static Shared* shared = new Shared;
    return *shared;
}

bool ReadInt(const std::string& raw, int32_t& value) {
    std::string text = ZephSdkUtils::Trim(raw);
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    // from_chars takes a minus but no plus, so one leading plus was removed above; a second one,
    // as in "++5", is refused.
    if (text.empty() || text.front() == '+') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "3.5" stops at the point and is left to ReadFloat, as is
    // "2147483648", which overflows int32_t.
    return ec == std::errc() && end == text.data() + text.size();
}

bool ReadFloat(const std::string& raw, float& value) {
    const std::string text = ZephSdkUtils::Trim(raw);
    // Sign, digits, a decimal point and an exponent; no hexadecimal, no words.
    bool digits = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits = true;
        else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E')
            return false;
    }
    // Also catches empty text, for which strtof would stop at the end and yield 0.
    if (!digits) return false;
    char* end = nullptr;
    const float parsed = std::strtof(text.c_str(), &end);
    // "1e" stops before the e and "1e99" overflows to infinity; both are refused.
    if (end != text.c_str() + text.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace

std::string ZephContextSDKConfiguration::DefaultLicenseKey() { return engine::Product::Env("CONTEXT_SDK_LICENSE_KEY"); }

ZephContextSDK::ZephContextSDK() : _platformSdk(std::make_unique<ZephContextSDKUnsupportedPlatform>()) {}

ZephContextSDK::ZephContextSDK(std::unique_ptr<IZephContextSDK> platformSdk) : _platformSdk(std::move(platformSdk)) {}

void ZephContextSDK::Initialize(const ZephContextSDKConfiguration& config) {
    if (_isInitialized) return;
    {
        // Stored before the checks, so LoadedContextSDKConfiguration also shows a configuration
        // that is refused below.
        std::lock_guard lock(S().writeLock);
        S().loaded = config;
    }
    if (!config.enabled) {
        ZephLogger::LogWarning("ContextSDK could not be initialized because the configuration is disabled.");
        return;
    }
    if (config.licenseKey.empty()) {
        ZephLogger::LogWarning("ContextSDK could not be initialized because the license key is empty.");
        return;
    }
    // Must be set before the RefreshSignal call below, which returns at once while the flag is
    // false. A refused configuration does not get here, so a later call can still succeed.
    _isInitialized = true;
    _platformSdk->Initialize(config.licenseKey, config.delay);
    ZephLogger::LogDebug("ContextSDK set up with a delay of " + std::to_string(config.delay) + " ms");
    RefreshSignal(ZephContextSDKTriggerNames::TriggerBeforeBidRequest, ZephContextSDKTriggerNames::Unknown,
                  std::nullopt);
}

void ZephContextSDK::RefreshSignal(const std::string& trigger, const std::string& id,
                                   const std::optional<std::string>& placement) {
    if (!_isInitialized) return;
    SavePlacement(placement);
    // SavePlacement has released writeLock by now, so a platform that calls back at once can take
    // it in SaveSignals. The callback is static and holds no pointer to this wrapper.
    _platformSdk->GetSignals(trigger, id, placement, &ZephContextSDK::SaveSignals);
}

ZephSignalMap ZephContextSDK::GetLatestSignals() {
    return _isInitialized ? _platformSdk->GetLatestSignals() : ZephSignalMap::object();
}

ZephContextSDKConfiguration ZephContextSDK::LoadedContextSDKConfiguration() {
    std::lock_guard lock(S().writeLock);
    return S().loaded;
}

ZephSignalMap ZephContextSDK::LatestSignals() {
    std::lock_guard lock(S().writeLock);
    return S().latestSignals;
}

std::optional<std::string> ZephContextSDK::LatestPlacement() {
    std::lock_guard lock(S().writeLock);
    return S().latestPlacement;
}

void ZephContextSDK::SaveSignals(const ZephSignalMap& signals) {
    std::lock_guard lock(S().writeLock);
    S().latestSignals = signals.is_object() ? signals : ZephSignalMap::object();
}

void ZephContextSDK::SavePlacement(const std::optional<std::string>& placement) {
    std::lock_guard lock(S().writeLock);
    S().latestPlacement = placement;
}

void ZephContextSDK::Reset() {
    std::lock_guard lock(S().writeLock);
    S().loaded = ZephContextSDKConfiguration{};
    S().latestSignals = ZephSignalMap::object();
    S().latestPlacement.reset();
}

ZephSignalMap ZephContextSdkUtils::ConvertToTypedValues(const std::vector<std::pair<std::string, std::string>>& input) {
    ZephSignalMap out = ZephSignalMap::object();
    for (const auto& [key, text] : input) {
        bool b = false;
        int32_t i = 0;
        float f = 0;
        // The order matters: an integer also reads as a float, so ReadInt has to come before
        // ReadFloat. Text that fails the three tests is stored untrimmed. A repeated key keeps its
        // first place and takes the last value.
        if (ZephSdkUtils::ParseBool(text, b))
            out[key] = b;
        else if (ReadInt(text, i))
            out[key] = i;
        else if (ReadFloat(text, f))
            out[key] = f;
        else
            out[key] = text;
    }
    return out;
}
