/*
 * Runs the providers' requests and turns their outcome into a result, a log line and the stored
 * linked flag. LinkWith, UnlinkWith and AuthenticateWith each pick a client and hand the call to
 * Attempt, which returns a thrown exception as a value so that they can sort it without a try
 * block of their own. Linking and unlinking use the signed-in client, while authenticating uses a
 * new one.
 */
#include "online/NakamaAuthProvider.h"

#include <stdexcept>

#include "engine/PlayerPrefs.h"
#include "online/AuthProviderErrors.h"
#include "online/NakamaLog.h"

using NakamaHttp::NakamaHttpClient;

std::string ToString(ELoginType type) {
    switch (type) {
        case ELoginType::Apple: return "Apple";
        case ELoginType::Google: return "Google";
        case ELoginType::Email: return "Email";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// The flag belongs to the class name and not to the object, so instances of the same provider
// share it. It is saved at once rather than left for a later save.
void NakamaAuthProvider::SetLinked() {
    engine::PlayerPrefs::SetInt(ClassName(), 1);
    engine::PlayerPrefs::Save();
}

void NakamaAuthProvider::SetUnlinked() {
    engine::PlayerPrefs::SetInt(ClassName(), -1);
    engine::PlayerPrefs::Save();
}

// Linked is 1 and unlinked is -1; a missing key also reads as -1, so a provider that was never
// linked counts as unlinked.
bool NakamaAuthProvider::IsLinked() const { return engine::PlayerPrefs::GetInt(ClassName(), -1) > 0; }

// Tasks are named locals before they are awaited: no temporaries live across a suspension.
engine::Task<std::exception_ptr> NakamaAuthProvider::Attempt(ClientCall call, std::shared_ptr<NakamaHttpClient> client,
                                                             const char* missing) {
    std::exception_ptr error;
    try {
        // Throwing inside the try makes a missing client arrive as an ordinary error. The text is
        // held as a bare pointer until then, so pass a string literal.
        if (!client) throw std::runtime_error(missing);
        engine::Task<void> request = call(*client);
        co_await request;
    } catch (...) {
        error = std::current_exception();
    }
    co_return error;
}

engine::Task<LinkResult> NakamaAuthProvider::LinkWith(ClientCall link, std::string linked, std::string failed, bool withStatus,
                                                      std::string noClient) {
    auto server = Nakama.lock();
    std::shared_ptr<NakamaHttpClient> client = server ? server->Client() : nullptr;
    // Covers both a server object that is gone and one without a client. Since this check comes
    // first, the empty text given to Attempt below is not used.
    if (!client) {
        if (!noClient.empty()) NakamaLog::LogError(noClient);
        co_return LinkResult::Fail;
    }
    auto attempt = Attempt(std::move(link), client, "");
    const std::exception_ptr error = co_await attempt;
    if (!error) {
        NakamaLog::LogInfo(linked);
        SetLinked();
        co_return LinkResult::Success;
    }
    // Declared outside the if so that it outlives api, which is still read in the log calls below.
    std::exception_ptr holder;
    if (const auto* api = authprovider::AsApiError(error, holder)) {
        if (api->GrpcStatusCode() == authprovider::kAlreadyExists) {
            NakamaLog::LogWarning("MERGE Accounts!");
            // The linked flag stays as it was, because nothing has been linked yet; the distinct
            // result lets the caller start a merge.
            co_return LinkResult::AnotherAccountAlreadyExists;
        }
        NakamaLog::LogError(failed + api->Message() + (withStatus ? " " + api->ToString() : std::string()));
    } else {
        NakamaLog::LogError("Unexpected error: " + authprovider::MessageOf(error));
    }
    co_return LinkResult::Fail;
}

engine::Task<bool> NakamaAuthProvider::UnlinkWith(ClientCall unlink, std::string failed, std::string unlinked) {
    auto server = Nakama.lock();
    // A missing client needs no check here: Attempt reports it as an error, which is logged and
    // gives false.
    auto attempt = Attempt(std::move(unlink), server ? server->Client() : nullptr, "Not connected to the game server.");
    const std::exception_ptr error = co_await attempt;
    if (error) {
        NakamaLog::LogError(failed + authprovider::MessageOf(error));
        co_return false;
    }
    SetUnlinked();
    NakamaLog::LogInfo(unlinked);
    co_return true;
}

engine::Task<std::shared_ptr<NakamaHttpClient>> NakamaAuthProvider::AuthenticateWith(ClientCall authenticate, std::string failed) {
    auto server = Nakama.lock();
    // A new client keeps the current session untouched while the other account signs in. The
    // linked flag is not changed here.
    std::shared_ptr<NakamaHttpClient> client = server ? server->NewClient() : nullptr;
    auto attempt = Attempt(std::move(authenticate), client, "No game server to sign in to.");
    const std::exception_ptr error = co_await attempt;
    if (error) {
        NakamaLog::LogError(failed + authprovider::MessageOf(error));
        co_return nullptr;
    }
    // The same object the call ran on, so it now holds the session of the account that signed in.
    co_return client;
}
