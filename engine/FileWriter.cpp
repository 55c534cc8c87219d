#include "engine/FileWriter.h"

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Log.h"
#include "engine/ThreadPool.h"

// Design note: the jobs run on a one-thread pool (first made on the first Post), which keeps
// their order; each job's ticket is its place in that order, so "done up to N" is one counter
// under a lock that every waiter and the worker share, and what a job wrote is visible to
// whoever waited for it. A job never waits for itself: Wait and Drain return at once on the
// writer's thread. Jobs touch files only (no preference store, no log), so a wait inside any
// lock of the callers' cannot close a cycle. A forked child (the crash tests fork a saving
// process) starts with a writer of its own and no jobs; the parent's stay the parent's.

namespace engine {
namespace {

thread_local bool t_writer = false;

struct State {
    std::mutex mutex;
    std::condition_variable done;
    FileWriter::Ticket posted = 0;
    FileWriter::Ticket finished = 0;
    int waiting = 0;
    std::unique_ptr<ThreadPool> pool;
};

std::atomic<State*> g_state{nullptr};

// Made on first use, after the log (jobs may log while the writer drains at exit), so it is
// destroyed before the log and the stores made earlier: at exit every posted job runs first.
struct Owner {
    Owner() {
        { LogCapture warm(false); }
        g_state.store(new State());
        ::pthread_atfork(nullptr, nullptr, [] {
            // The parent's thread did not come along; its state (and its lock) stays behind.
            (void)g_state.load()->pool.release();
            g_state.store(new State());
        });
    }
    ~Owner() {
        FileWriter::Drain();
        std::unique_ptr<ThreadPool> pool;
        {
            State& state = *g_state.load();
            std::lock_guard lock(state.mutex);
            pool = std::move(state.pool);
        }
        if (pool) pool->Shutdown();
    }
};

State& Current() {
    static Owner owner;
    return *g_state.load();
}

}  // namespace

FileWriter::Ticket FileWriter::Post(std::function<void()> job) {
    State& state = Current();
    Ticket ticket;
    ThreadPool* pool;
    {
        std::lock_guard lock(state.mutex);
        ticket = ++state.posted;
        if (!state.pool) state.pool = std::make_unique<ThreadPool>(1);
        pool = state.pool.get();
    }
    pool->Post([&state, ticket, job = std::move(job)] {
        t_writer = true;
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error(std::string("A background file write failed: ") + e.what());
        } catch (...) {
            Log::Error("A background file write failed.");
        }
        std::lock_guard lock(state.mutex);
        state.finished = ticket;
        state.done.notify_all();
    });
    return ticket;
}

namespace {
void WaitFor(State& state, std::unique_lock<std::mutex>& lock, FileWriter::Ticket ticket) {
    if (state.finished >= ticket) return;
    ++state.waiting;
    state.done.wait(lock, [&] { return state.finished >= ticket; });
    --state.waiting;
}
}  // namespace

void FileWriter::Wait(Ticket ticket) {
    State* state = g_state.load();
    if (t_writer || !state) return;
    std::unique_lock lock(state->mutex);
    WaitFor(*state, lock, ticket);
}

void FileWriter::Drain() {
    State* state = g_state.load();
    if (t_writer || !state) return;
    std::unique_lock lock(state->mutex);
    WaitFor(*state, lock, state->posted);
}

bool FileWriter::OnWriterThread() { return t_writer; }

int FileWriter::Waiting() {
    State* state = g_state.load();
    if (!state) return 0;
    std::lock_guard lock(state->mutex);
    return state->waiting;
}

}  // namespace engine
