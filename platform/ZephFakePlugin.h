// The ad network's native plugin, in process, where the Android one is not: it answers every
// static method the client calls, records each call, answers the readiness questions, and once
// "initialize" has handed it the callback proxy it reports what happens on a thread of its own,
// as the native SDK does: the start-up outcome, then for each load the loaded (or failed) event
// and for each show the displayed, impression, clicked (when set) and hidden events, as JSON texts.
//
// Design note: the plugin is both the bridge (class and interface lookup) and the class. Calls are
// recorded under a lock; event texts go to a queue that the plugin's thread empties in order,
// calling the proxy outside the lock. Ads are numbered per format ("fs-1", "rv-1" …) so runs
// repeat. The "plugin missing" and "callback missing" modes make the bridge's lookups fail, as an
// APK without the plugin would.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ZephAndroidBridge.h"

namespace platform {

struct ZephFakePluginOptions {
    enum class Mode { Present, PluginMissing, CallbackMissing };
    Mode mode = Mode::Present;
    bool initSucceeds = true;
    bool fills = true;         // loads succeed; otherwise they fail with 204 "No fill"
    bool clickOnShow = false;  // every show is clicked
    bool rewardUser = true;    // rewarded ads are watched to the reward
    double interstitialRevenue = 0.0042;
    double rewardedRevenue = 0.0125;
};

class ZephFakePlugin final : public IZephAndroidBridge,
                             public IZephJavaClass,
                             public std::enable_shared_from_this<ZephFakePlugin> {
public:
    struct Call {
        std::string method;
        std::vector<std::string> args;  // texts as sent, booleans as "true"/"false", the proxy as "<callback>"
        bool operator==(const Call&) const = default;
    };

    static std::shared_ptr<ZephFakePlugin> Make(ZephFakePluginOptions options = {});
    explicit ZephFakePlugin(ZephFakePluginOptions options);
    ~ZephFakePlugin() override;  // stops its thread; events not yet sent are dropped

    // IZephAndroidBridge
    std::shared_ptr<IZephJavaClass> FindClass(const std::string& qualifiedName) override;
    void BindProxy(const std::string& interfaceName, const std::shared_ptr<ZephJavaProxy>& proxy) override;
    // IZephJavaClass
    void CallStatic(const std::string& method, const std::vector<ZephJavaArg>& args = {}) override;
    bool CallStaticBool(const std::string& method) override;
    std::optional<std::string> CallStaticString(const std::string& method) override;

    std::vector<Call> Calls() const;
    std::vector<std::string> CalledMethods() const;
    void ClearCalls();
    // The last publisher signals and the SDK parameters it was given.
    std::string PublisherSignals() const;
    std::map<std::string, std::string> SdkParameters() const;
    void SetFills(bool fills);
    void SetClickOnShow(bool click);
    void SetRewardUser(bool reward);
    // Tests: blocks until every queued event has been handed to the proxy.
    void WaitUntilSent();

private:
    struct Ad {
        std::string id;
        std::string creative;
    };
    void Send(std::string text);  // locked
    void AddAdEvent(const char* name, const Ad& ad, const char* format, double revenue);
    void Load(bool interstitial);
    void Show(bool interstitial);
    void Run();

    ZephFakePluginOptions options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Call> calls_;
    std::map<std::string, std::string> parameters_;
    std::string signals_;
    bool testMode_ = false;
    bool verbose_ = false;
    bool initialized_ = false;
    std::shared_ptr<ZephJavaProxy> proxy_;
    std::optional<Ad> interstitial_;
    std::optional<Ad> rewarded_;
    int interstitialCount_ = 0;
    int rewardedCount_ = 0;
    std::deque<std::string> queue_;
    bool sending_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace platform
