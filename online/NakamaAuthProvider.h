// The base of the sign-in providers (Apple, Google Play Games, e-mail): link a platform account
// to the signed-in server account, unlink it, or sign a second client in to the account that
// owns it. The linked flag lives in the preferences under the provider's class name.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/Task.h"
#include "online/INakamaServerAccess.h"
#include "server_client/NakamaHttpClient.h"

enum class LinkResult : int32_t { Success = 0, Fail = 1, Cancel = 2, AnotherAccountAlreadyExists = 3 };
enum class ELoginType : int32_t { Apple = 0, Google = 1, Email = 2 };

std::string ToString(ELoginType type);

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
    explicit NakamaAuthProvider(std::weak_ptr<INakamaServerAccess> nakama) : Nakama(std::move(nakama)) {}

    // One request of a provider on a client. The helpers hold it until its task has finished,
    // so the captures of a coroutine lambda outlive its suspensions.
    using ClientCall = std::function<engine::Task<void>(NakamaHttp::NakamaHttpClient&)>;
    // Runs `link` on the signed-in client. "Already exists" asks for a merge; other server
    // failures are logged as `failed` + the server's message (+ its status with `withStatus`).
    // `noClient`, when given, is logged when nobody is signed in.
    engine::Task<LinkResult> LinkWith(ClientCall link, std::string linked, std::string failed, bool withStatus = false,
                                      std::string noClient = {});
    // Runs `unlink` on the signed-in client and marks the provider unlinked once it succeeded.
    engine::Task<bool> UnlinkWith(ClientCall unlink, std::string failed, std::string unlinked);
    // Runs `authenticate` on a new client and answers it signed in; none (logged) on failure.
    engine::Task<std::shared_ptr<NakamaHttp::NakamaHttpClient>> AuthenticateWith(ClientCall authenticate, std::string failed);
    // A call's task without its answer.
    template <class T>
    static engine::Task<void> Discard(engine::Task<T> task) {
        (void)co_await task;
    }

    std::weak_ptr<INakamaServerAccess> Nakama;

private:
    // Runs `call` on `client` (none: the error `missing`); the call's error, or none.
    static engine::Task<std::exception_ptr> Attempt(ClientCall call, std::shared_ptr<NakamaHttp::NakamaHttpClient> client,
                                                    const char* missing);
};
