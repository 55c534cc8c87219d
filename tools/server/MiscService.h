// The smaller routes: client attributes and last activity, the remote tuning configuration,
// and the service and diagnostic routes (readiness, time, version, echo, sleep, codegen).
//
// Tuning: a read answers the document stored under its config id; the fallback read answers
// the document under "default" when there is none, and "{}" when neither exists.
#pragma once

#include "tools/server/Router.h"
#include "tools/server/ServerContext.h"

namespace localserver {

class MiscService {
public:
    explicit MiscService(ServerContext& context) : context_(context) {}
    void Register(Router& router);

private:
    void RegisterAttributes(Router& router);
    void RegisterTuning(Router& router);
    void RegisterService(Router& router);

    ServerContext& context_;
};

}  // namespace localserver
