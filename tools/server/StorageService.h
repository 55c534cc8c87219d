// Storage objects as the game server keeps them: addressed by collection, key and owner;
// the version is the md5 of the value as sent; a write batch is one transaction in which
// version "*" only creates and any other non-empty version must match the stored one.
#pragma once

#include "tools/server/Router.h"
#include "tools/server/ServerContext.h"

namespace localserver {

class StorageService {
public:
    explicit StorageService(ServerContext& context) : context_(context) {}
    void Register(Router& router);

private:
    nlohmann::json Read(const RequestContext& c, bool jsonValues);
    nlohmann::json Write(const RequestContext& c, bool jsonValues);
    nlohmann::json List(const RequestContext& c);
    void Delete(const RequestContext& c);

    ServerContext& context_;
};

}  // namespace localserver
