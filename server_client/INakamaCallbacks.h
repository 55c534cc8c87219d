// The client's one call back into the online layer: the server said the caller is not
// authenticated, so sign in again. Called on the main thread, never awaited.
#pragma once

namespace NakamaHttp {

class INakamaCallbacks {
public:
    virtual ~INakamaCallbacks() = default;
    virtual void ReAuthenticate() = 0;
};

}  // namespace NakamaHttp
