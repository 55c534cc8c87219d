// Feeds the configuration loader arbitrary bytes as the text of the asset "config": it must
// either index the document or report why not, and never crash or leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/ConfigManager.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    ConfigServices services;
    services.loadText = [&text](const std::string&, auto onLoaded, auto) { onLoaded(text); };
    services.schedule = [](double, std::function<void()>) {};  // one try per input
    ConfigManager manager(std::move(services));
    bool called = false;
    manager.LoadConfig([&] { called = true; });
    if (manager.Inited() != called || manager.Inited() != (manager.RootData() != nullptr)) std::abort();
    if (!manager.Inited() && (!manager.LastError() || manager.LastError()->message.empty())) std::abort();
    return 0;
}
