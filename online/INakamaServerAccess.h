// What the save storage and the sign-in providers need of the server session: the device id
// (names the save folder and the preference keys), the signed-in state, the user id, the
// current client, a new client for a second account, and the session's timer.
#pragma once

#include <memory>
#include <string>

#include "server_client/NakamaHttpClient.h"

class NakamaTimer;

class INakamaServerAccess {
public:
    virtual ~INakamaServerAccess() = default;
    virtual std::string DeviceId() const = 0;
    virtual bool IsUserAuthenticated() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::shared_ptr<NakamaHttp::NakamaHttpClient> Client() const = 0;
    // A client for the current environment that holds no session yet; none when there is no
    // usable environment.
    virtual std::shared_ptr<NakamaHttp::NakamaHttpClient> NewClient() = 0;
    // None while the session is stopped.
    virtual NakamaTimer* Timer() const = 0;
};
