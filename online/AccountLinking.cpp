/*
 * Links or unlinks a sign-in provider, and merges two server accounts when the platform account
 * already belongs to another one. LinkProvider first asks the provider to link; a conflict leads
 * to a second client signed in to the other account, a decision from the handler, the merge
 * request and only then the local switch. Failures are noted in locals inside the try blocks and
 * dealt with after them, where the provider is unlinked and false is returned.
 */
#include "online/AccountLinking.h"

#include "engine/Log.h"
#include "online/AuthProviderErrors.h"

using NakamaHttp::NakamaHttpClient;

namespace {

// The account behind `fromToken` is merged into the one `via` is signed in to. Both parameters are
// taken by value, so the coroutine frame keeps them alive across the await.
engine::Task<void> SendMerge(std::shared_ptr<NakamaHttpClient> via, std::string fromToken) {
    NakamaHttp::MergeAccountRequest request;
    request.FromAccountSessionToken = std::move(fromToken);
    co_await via->MergeAccountAsync(request);
}

// A missing client or session gives an empty token instead of a null dereference.
std::string TokenOf(const std::shared_ptr<NakamaHttpClient>& client) {
    auto session = client ? client->GetSession() : nullptr;
    return session ? session->AuthToken() : std::string();
}

}  // namespace

engine::Task<bool> AccountLinking::LinkProvider(std::shared_ptr<NakamaServer> server, std::shared_ptr<NakamaAuthProvider> provider,
                                                std::string providerName, std::shared_ptr<INakamaAccountMergeHandler> handler) {
    if (!provider || !server) {
        NakamaLog::LogError("Auth Provider not found: " + providerName);
        co_return false;
    }
    // C++ allows no co_await inside a catch handler, yet a failure here must be followed by an
    // awaited Unlink, so errors are carried out of the try in these locals. An `answer` still
    // empty after the switch means the merge road is to be taken.
    std::exception_ptr unexpected;
    std::optional<bool> answer;
    std::optional<std::string> mergeError;
    AccountMergeOption decision = AccountMergeOption::Cancel;
    try {
        const LinkResult result = co_await provider->Link();
        engine::Log::Info("NakamaServer Link Result: " + ToString(result));
        switch (result) {
            case LinkResult::Success: answer = true; break;
            case LinkResult::Cancel: answer = false; break;
            case LinkResult::Fail:
                co_await provider->Unlink();
                answer = false;
                break;
            case LinkResult::AnotherAccountAlreadyExists: break;
            default: answer = false; break;
        }
        if (!answer.has_value()) {
            auto currentClient = server->Client();
            auto otherClient = co_await provider->Authenticate();
            if (!otherClient) throw std::runtime_error("The provider signed no client in to the other account.");
            if (!otherClient->GetSession()) {
                answer = false;
            } else {
                if (!handler) throw std::runtime_error("No merge handler.");
                decision = co_await handler->MergeAccounts(currentClient, otherClient);
                if (decision == AccountMergeOption::Cancel) {
                    co_await provider->Unlink();
                    answer = false;
                } else {
                    try {
                        // The surviving account's client sends the request and the other account's
                        // token goes in it. With A current and B the other, KeepCurrent sends B's
                        // token through A, and KeepOther sends A's token through B.
                        if (decision == AccountMergeOption::KeepCurrent) {
                            co_await SendMerge(currentClient, TokenOf(otherClient));
                        } else {
                            co_await SendMerge(otherClient, TokenOf(server->Client()));
                        }
                    } catch (const std::exception& e) {
                        // Kept apart from `unexpected` so that the log below can name the decision
                        // that failed.
                        mergeError = e.what();
                    }
                    if (!mergeError) {
                        // Only now, with the server's merge done, does the local side follow.
                        handler->ApplyDecision(decision);
                        if (decision == AccountMergeOption::KeepOther) {
                            // The client is swapped before OnAccountMerged is raised, so a
                            // listener that asks the server for its client gets the surviving
                            // account.
                            server->SetClient(otherClient);
                            server->SessionCreated(otherClient->GetSession());
                        }
                        provider->SetLinked();
                        server->OnAccountMerged.Raise(decision);
                        answer = true;
                    }
                }
            }
        }
    } catch (...) {
        unexpected = std::current_exception();
    }
    if (mergeError) {
        NakamaLog::LogError("Can't merge accounts. Decision was " + ToString(decision) + " Error: " + *mergeError);
        co_await provider->Unlink();
        co_return false;
    }
    if (unexpected) {
        NakamaLog::LogError("Failed to link with " + providerName + "\n: " + authprovider::MessageOf(unexpected));
        co_await provider->Unlink();
        co_return false;
    }
    co_return answer.value_or(false);
}

engine::Task<bool> AccountLinking::UnlinkProvider(std::shared_ptr<NakamaAuthProvider> provider, std::string providerName) {
    if (!provider) {
        NakamaLog::LogError("Auth Provider not found: " + providerName);
        co_return false;
    }
    std::exception_ptr error;
    bool result = false;
    try {
        result = co_await provider->Unlink();
    } catch (...) {
        error = std::current_exception();
    }
    // To the caller a throwing Unlink and one that answers false look alike; only the log tells
    // them apart.
    if (error) {
        NakamaLog::LogError("Failed to unlink with " + providerName + "\n: " + authprovider::MessageOf(error));
        co_return false;
    }
    co_return result;
}
