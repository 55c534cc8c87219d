// The base of the sign-in providers (Apple, Google Play Games, e-mail): link a platform account
// to the signed-in server account, unlink it, or sign a second client in to the account that
// owns it. The linked flag lives in the preferences under the provider's class name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Task.h"
#include "server_client/NakamaHttpClient.h"

enum class LinkResult : int32_t { Success = 0, Fail = 1, Cancel = 2, AnotherAccountAlreadyExists = 3 };
enum class ELoginType : int32_t { Apple = 0, Google = 1, Email = 2 };

std::string ToString(ELoginType type);

class NakamaServer;

class NakamaAuthProvider {
public:
    virtual ~NakamaAuthProvider() = default;

    // "AppleAuthProvider", "GooglePlayAuthProvider", "EmailPasswordAuthProvider".
    virtual std::string ClassName() const = 0;
    virtual ELoginType LoginType() const = 0;
    virtual void Init() = 0;
    virtual engine::Task<LinkResult> Link() = 0;
    virtual engine::Task<bool> Unlink() = 0;
    // A new client signed in to the account that owns the platform account; none on failure.
    virtual engine::Task<std::shared_ptr<NakamaHttp::NakamaHttpClient>> Authenticate() = 0;

    void SetLinked();
    void SetUnlinked();
    bool IsLinked() const;

protected:
    explicit NakamaAuthProvider(std::weak_ptr<NakamaServer> nakama) : Nakama(std::move(nakama)) {}
    std::weak_ptr<NakamaServer> Nakama;
};
