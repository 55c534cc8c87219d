// The engine's Android bridge as the ad network's client reaches its native plugin: the plugin's
// entry class, found by its qualified name, whose static methods are called by name, and a proxy
// object implementing the plugin's callback interface, which the plugin calls once per native
// event. An Android build fills it with JNI; elsewhere the in-process fake plugin
// (platform/ZephFakePlugin) does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The qualified names the client looks up: the plugin's entry class and its callback interface.
inline constexpr const char* kZephPluginClassName = "com.zeph.ads.bridge.ZephPlugin";
inline constexpr const char* kZephCallbackInterfaceName = "com.zeph.ads.bridge.ZephEventCallback";

// The client's side of the plugin's callback interface. The plugin calls `onEvent` with one JSON
// object as text, on a thread of its own.
class ZephJavaProxy {
public:
    virtual ~ZephJavaProxy() = default;
    virtual void onEvent(const std::string& propsStr) = 0;
};

// One argument of a static call: a string, a boolean or the callback proxy.
using ZephJavaArg = std::variant<std::string, bool, std::shared_ptr<ZephJavaProxy>>;

// A class handle. Calls run on the caller's thread; one naming a method the class lacks throws
// std::runtime_error.
class IZephJavaClass {
public:
    virtual ~IZephJavaClass() = default;
    virtual void CallStatic(const std::string& method, const std::vector<ZephJavaArg>& args = {}) = 0;
    virtual bool CallStaticBool(const std::string& method) = 0;
    // The returned text, or none for a null.
    virtual std::optional<std::string> CallStaticString(const std::string& method) = 0;
};

class IZephAndroidBridge {
public:
    virtual ~IZephAndroidBridge() = default;
    // The class of that qualified name; throws std::runtime_error when there is none.
    virtual std::shared_ptr<IZephJavaClass> FindClass(const std::string& qualifiedName) = 0;
    // Binds a proxy to the callback interface of that qualified name; throws std::runtime_error
    // when there is no such interface.
    virtual void BindProxy(const std::string& interfaceName, const std::shared_ptr<ZephJavaProxy>& proxy) = 0;
};

}  // namespace platform
