/*
 * Holds the process-wide Google Play Games library behind one mutex, so threads can fetch and
 * replace it concurrently.
 */
#include "platform/GooglePlayGames.h"

#include <mutex>

namespace platform {

namespace {
std::mutex gMutex;
std::shared_ptr<IGooglePlayGames> gCurrent;
}  // namespace

std::string ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::Canceled: return "Canceled";
    }
    // A value outside the enum is shown as its number, 7 as "7".
    return std::to_string(static_cast<int32_t>(status));
}

std::shared_ptr<IGooglePlayGames> IGooglePlayGames::Current() {
    std::lock_guard lock(gMutex);
    // Created on first use; setting null brings this default back at the next call.
    if (!gCurrent) gCurrent = std::make_shared<UnsupportedGooglePlayGames>();
    return gCurrent;
}

void IGooglePlayGames::SetCurrent(std::shared_ptr<IGooglePlayGames> library) {
    std::lock_guard lock(gMutex);
    gCurrent = std::move(library);
}

}  // namespace platform
