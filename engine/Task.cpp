/*
 * Keeps the process-wide handler for unobserved task errors and writes the error to the log when
 * no handler is set or the handler throws.
 */
#include "engine/Task.h"

#include <mutex>

#include "engine/Log.h"

namespace engine {
namespace {

std::mutex g_handlerMutex;
UnobservedErrors::Handler g_handler;

}  // namespace

UnobservedErrors::Handler UnobservedErrors::SetHandler(Handler handler) {
    std::lock_guard lock(g_handlerMutex);
    return std::exchange(g_handler, std::move(handler));
}

std::string UnobservedErrors::Describe(std::exception_ptr error) {
    if (!error) return "no error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

void UnobservedErrors::Report(std::exception_ptr error) {
    if (!error) return;
    Handler handler;
    {
        std::lock_guard lock(g_handlerMutex);
        // Copied so the handler runs without the lock: it may call SetHandler itself, and
        // replacing it meanwhile cannot destroy the copy in use.
        handler = g_handler;
    }
    if (handler) {
        try {
            handler(error);
            return;
        } catch (...) {
            Log::Error("The unobserved-error handler failed: " + Describe(std::current_exception()));
        }
    }
    Log::Error("Unobserved task exception: " + Describe(error));
}

}  // namespace engine
