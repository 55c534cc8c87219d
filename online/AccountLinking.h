// Linking a sign-in provider to the session's account, with the merge road when the platform
// account already owns another server account; and unlinking. The session's provider list is
// searched by provider type.
#pragma once

#include <memory>
#include <string>

#include "engine/Task.h"
#include "online/NakamaAccountMergeHandler.h"
#include "online/NakamaAuthProvider.h"
#include "online/NakamaLog.h"
#include "online/NakamaServer.h"

class AccountLinking {
public:
    template <class T>
    static engine::Task<bool> LinkProvider(std::shared_ptr<NakamaServer> server, std::shared_ptr<INakamaAccountMergeHandler> handler) {
        auto provider = server ? server->GetAuthProvider<T>() : nullptr;
        return LinkProvider(std::move(server), std::move(provider), ProviderName<T>(), std::move(handler));
    }
    template <class T>
    static engine::Task<bool> UnlinkProvider(std::shared_ptr<NakamaServer> server) {
        auto provider = server ? server->GetAuthProvider<T>() : nullptr;
        return UnlinkProvider(std::move(provider), ProviderName<T>());
    }

    // `provider` none: logged as not found, false.
    static engine::Task<bool> LinkProvider(std::shared_ptr<NakamaServer> server, std::shared_ptr<NakamaAuthProvider> provider,
                                           std::string providerName, std::shared_ptr<INakamaAccountMergeHandler> handler);
    static engine::Task<bool> UnlinkProvider(std::shared_ptr<NakamaAuthProvider> provider, std::string providerName);

private:
    template <class T>
    static std::string ProviderName() {
        return T(std::weak_ptr<NakamaServer>()).ClassName();
    }
};
