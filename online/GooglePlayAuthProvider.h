// Google Play Games sign-in with a one-time server auth code (never logged).
#pragma once

#include <memory>
#include <string>

#include "online/NakamaAuthProvider.h"
#include "platform/GooglePlayGames.h"

// Runs the platform sign-in through an injected library, so another IGooglePlayGames
// implementation can be passed in its place.
class GooglePlayAuthProvider final : public NakamaAuthProvider {
public:
    explicit GooglePlayAuthProvider(std::weak_ptr<INakamaServerAccess> nakama,
                                    std::shared_ptr<platform::IGooglePlayGames> library = platform::IGooglePlayGames::Current())
        : NakamaAuthProvider(std::move(nakama)), _library(std::move(library)) {}

    // Also the preference key of the linked flag: renaming it makes existing links read as
    // unlinked.
    std::string ClassName() const override { return "GooglePlayAuthProvider"; }
    ELoginType LoginType() const override { return ELoginType::Google; }
    void Init() override {}
    engine::Task<LinkResult> Link() override;
    engine::Task<bool> Unlink() override;
    engine::Task<std::shared_ptr<NakamaHttp::NakamaHttpClient>> Authenticate() override;

    // Must yield true before GetServerToken is called.
    engine::Task<bool> EnsureLogin();
    engine::Task<std::string> GetServerToken();

private:
    // May be null; then EnsureLogin yields false and GetServerToken an empty string.
    std::shared_ptr<platform::IGooglePlayGames> _library;
};
