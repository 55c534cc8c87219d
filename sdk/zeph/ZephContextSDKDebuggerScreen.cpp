/*
 * Draws the tab from the static side of ZephContextSDK, so it needs no wrapper instance. The
 * labels hold what was read when SetupScreen ran, while the copy button reads the signals again
 * when pressed.
 */
#include "sdk/zeph/ZephContextSDKDebuggerScreen.h"

#include "engine/SystemServices.h"
#include "sdk/zeph/ZephContextSDK.h"

namespace {
const char* YesNo(bool yes) { return yes ? "Yes" : "No"; }
}  // namespace

std::string ZephContextSDKDebuggerScreen::SerializeSignals(bool indented) {
    // An indent of -1 gives one line, 2 an indented layout. The replace handler puts a substitute
    // character where text is not valid UTF-8; the default handler would throw.
    return ZephContextSDK::LatestSignals().dump(indented ? 2 : -1, ' ', false,
                                                nlohmann::ordered_json::error_handler_t::replace);
}

void ZephContextSDKDebuggerScreen::SetupScreen(Screen& screen) {
    screen.Label("Status");
    screen.Label("Initialized", YesNo(ZephContextSDK::IsSdkInitialized()));
    screen.Label("License Key", YesNo(!ZephContextSDK::SDKLicenseKey().empty()));
    screen.Label("Marlune Settings");
    const ZephContextSDKConfiguration config = ZephContextSDK::LoadedContextSDKConfiguration();
    screen.Label("Enabled", YesNo(config.enabled));
    screen.Label("Delay", std::to_string(config.delay) + " ms");
    screen.Label("License Key", YesNo(!config.licenseKey.empty()));
    screen.Label("Infos");
    screen.Label("SDK Version", ZephContextSDK::SDKVersion());
    screen.Label("Golden Signals", SerializeSignals(false));
    screen.Button("Copy Golden Signals", [] { engine::Clipboard::SetText(SerializeSignals(true)); });
}
