// The common start of the client's platform implementations: applies the debug switches, then,
// when the client serves ads itself, creates the main-thread executor and starts the native SDK;
// and the one entry of every native event.
#pragma once

#include <string>

#include "sdk/zeph/IZephSdk.h"

class ZephSdkBase : public IZephSdk {
public:
    // Runs once: a second call returns at once, and a failure on the way is logged, not retried.
    void Initialize(ZephSdkInitializationMode initializationMode) override;
    bool initialized() const { return _isInitialized; }

    // On the plugin's thread: hands the event to the dispatch; a failure there is logged.
    static void HandleEventBackgroundCallback(const std::string& propsStr);
    // The stored debug switches to the native SDK.
    static void ApplyPreferences();

protected:
    virtual void InitializeSdk() = 0;

private:
    bool _isInitialized = false;
};
