// What the save storage needs of the server session: the device id (names the save folder and
// the preference keys), the signed-in state, the user id and the current client.
#pragma once

#include <memory>
#include <string>

#include "server_client/NakamaHttpClient.h"

class INakamaServerAccess {
public:
    virtual ~INakamaServerAccess() = default;
    virtual std::string DeviceId() const = 0;
    virtual bool IsUserAuthenticated() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::shared_ptr<NakamaHttp::NakamaHttpClient> Client() const = 0;
};
