/*
 * Runs the start sequence shared by the platforms and catches std::exception at both borders, the
 * client's start and the plugin's events, turning it into a log line.
 */
#include "sdk/zeph/ZephSdkBase.h"

#include <exception>

#include "sdk/zeph/ZephLogger.h"
#include "sdk/zeph/ZephMainThreadExecutor.h"
#include "sdk/zeph/ZephPreferences.h"
#include "sdk/zeph/ZephSdk.h"
#include "sdk/zeph/ZephSdkCallbacks.h"

void ZephSdkBase::Initialize(ZephSdkInitializationMode initializationMode) {
    if (_isInitialized) return;
    _isInitialized = true;
    try {
        ApplyPreferences();
        if (initializationMode == ZephSdkInitializationMode::Standalone) {
            // Comes before the native start, so an event arriving during it finds the main thread
            // recorded.
            ZephMainThreadExecutor::InitializeIfNeeded();
            InitializeSdk();
        }
    } catch (const std::exception& e) {
        ZephLogger::LogError(std::string("ZephSdkInitializer initialization failed: ") + e.what());
    }
}

void ZephSdkBase::HandleEventBackgroundCallback(const std::string& propsStr) {
    try {
        ZephSdkCallbacks::ForwardEvent(propsStr);
    } catch (const std::exception& e) {
        ZephLogger::LogError(std::string("Publisher callback execution failed: ") + e.what());
    }
}

// Static, so it reaches the platform through the ZephSdk singleton, not through the object being
// initialized.
void ZephSdkBase::ApplyPreferences() {
    ZephSdk::SetTestAdsEnabled(ZephPreferences::IsTestAdsEnabled());
    ZephSdk::SetDebugModeEnabled(ZephPreferences::IsDebugModeEnabled());
}
