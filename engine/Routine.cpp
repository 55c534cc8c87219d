// Routine scheduler. A routine's state lives in a slot with a generation (stable addresses in
// a deque); a stopped routine's frame is destroyed at once unless it is running, and its slot
// is recycled once no wait list refers to it any more.
#include "engine/Routine.h"

#include <deque>
#include <exception>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace detail {

// One slot of the scheduler. The wait lists and the coroutine's promise hold plain pointers to it,
// so a slot is reused but not moved or erased.
struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    Handle<Component> owner;
    uint32_t index = 0;
    // Starts at 1 because generation 0 marks an empty RoutineHandle.
    uint32_t generation = 1;
    bool inUse = false;
    bool running = false;
    bool stopped = false;
    // True while a wait list holds a pointer to this slot; Finish then leaves the slot unreleased,
    // so that the pointer cannot come to mean another routine.
    bool queued = false;
    RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
    int64_t frame = 0;
    // A point in time for the two kinds of seconds, but a number of frames for Frames.
    double wake = 0;
    std::function<bool()> predicate;
    RoutineHandle waitFor;
};

struct RoutineScheduler {
    std::deque<RoutineState> states;
    std::vector<uint32_t> freeSlots;
    std::vector<RoutineState*> afterUpdate, endOfFrame, scratch;
    int running = 0;

    static RoutineScheduler& Get() {
        static RoutineScheduler s;
        return s;
    }

    // Turns a handle into its slot, or null once the routine ended, was stopped or its slot was
    // reused, which shows as a different generation.
    RoutineState* Lookup(RoutineHandle h) {
        if (h.generation_ == 0 || h.index_ >= states.size()) return nullptr;
        RoutineState& s = states[h.index_];
        return s.inUse && s.generation == h.generation_ && !s.stopped ? &s : nullptr;
    }

    RoutineState* Allocate() {
        RoutineState* s;
        if (!freeSlots.empty()) {
            s = &states[freeSlots.back()];
            freeSlots.pop_back();
        } else {
            states.emplace_back();
            s = &states.back();
            s->index = static_cast<uint32_t>(states.size() - 1);
        }
        s->inUse = true;
        s->stopped = false;
        s->running = false;
        s->queued = false;
        ++running;
        return s;
    }

    void DestroyFrame(RoutineState* s) {
        if (s->handle) {
            // The handle is cleared before the destroy call, because destructors of the
            // coroutine's locals may call back into the scheduler and must not find a frame that
            // is already being destroyed.
            auto h = s->handle;
            s->handle = {};
            h.destroy();
        }
        s->predicate = nullptr;
    }

    void Release(RoutineState* s) {
        DestroyFrame(s);
        s->inUse = false;
        s->owner.Reset();
        s->waitFor = {};
        // The new generation makes every handle to the old routine stale; on wrap-around 0 is
        // skipped, as Lookup rejects it.
        if (++s->generation == 0) s->generation = 1;
        freeSlots.push_back(s->index);
    }

    // Ends a routine that is not running: frees it now unless a wait list still points at it.
    void Finish(RoutineState* s) {
        // Stop may have marked the routine and lowered the count already, so this keeps it from
        // being counted off twice.
        if (!s->stopped) {
            s->stopped = true;
            --running;
        }
        DestroyFrame(s);
        if (!s->queued) Release(s);
    }

    // A coroutine frame cannot be destroyed while its own code is executing, so a routine that
    // stops itself is only marked here and Resume finishes it once control comes back.
    void Stop(RoutineState* s) {
        if (!s || s->stopped) return;
        s->stopped = true;
        --running;
        if (!s->running) Finish(s);
    }

    // Runs the coroutine to its next wait or its end. A wait has put the state back on a list
    // through await_suspend by the time resume returns. If the routine was also stopped during
    // that run, Finish destroys the frame at once, and the slot is released when the list is next
    // drained.
    void Resume(RoutineState* s) {
        s->running = true;
        s->handle.resume();
        s->running = false;
        if (s->stopped || s->handle.done()) Finish(s);
    }

    static bool OwnerActive(RoutineState* s) {
        Component* c = s->owner.Get();
        return c && c->gameObject() && c->gameObject()->activeInHierarchy();
    }

    bool Ready(RoutineState* s) {
        // Holds back a wait begun in this same frame, even one whose time or condition is already
        // met.
        if (Time::frameCount() <= s->frame) return false;
        switch (s->kind) {
            case RoutineWait::Kind::NextFrame:
            case RoutineWait::Kind::EndOfFrame:
                return true;
            case RoutineWait::Kind::ScaledSeconds:
                return Time::time() >= s->wake;
            case RoutineWait::Kind::RealSeconds:
                return Time::realtimeSinceStartup() >= s->wake;
            case RoutineWait::Kind::Frames:
                // WaitFrames(3) awaited in frame 10 is ready from frame 13.
                return Time::frameCount() >= s->frame + static_cast<int64_t>(s->wake);
            case RoutineWait::Kind::Until:
                return s->predicate && s->predicate();
            case RoutineWait::Kind::While:
                return !s->predicate || !s->predicate();
            case RoutineWait::Kind::Routine:
                // A child started by co_await queues its first wait before the parent queues its
                // own, so a child ending in this pass is seen as ended when the parent's turn
                // comes.
                return !s->waitFor.IsRunning();
        }
        return true;
    }

    void Drain(std::vector<RoutineState*>& list, bool checkReady) {
        // Routines resumed below append their next wait to the list while the loop walks scratch.
        // The swap keeps those new entries out of this pass, which therefore ends even if a
        // routine waits again each time.
        scratch.swap(list);
        for (std::size_t i = 0; i < scratch.size(); ++i) {
            RoutineState* s = scratch[i];
            // The entry is being consumed, so Finish and Stop below may release the slot; entries
            // still ahead in scratch keep the flag and their slots.
            s->queued = false;
            if (s->stopped) {
                Finish(s);
                continue;
            }
            if (!OwnerActive(s)) {
                Stop(s);
                continue;
            }
            bool ready = true;
            if (checkReady) {
                try {
                    ready = Ready(s);
                } catch (const std::exception& e) {
                    // A throwing condition ends only its own routine; let through, the exception
                    // would abandon the rest of the pass.
                    Log::Error(std::string("Exception in a routine's wait condition: ") + e.what());
                    Stop(s);
                    continue;
                }
            }
            if (!ready) {
                s->queued = true;
                list.push_back(s);
                continue;
            }
            Resume(s);
        }
        scratch.clear();
    }

    // Takes the coroutine frame over from the Routine object and runs it to its first wait. When
    // the start is refused, the frame stays with the argument, whose destructor destroys it.
    RoutineHandle StartOn(Component* owner, Routine routine) {
        if (!owner || !owner->IsAlive() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            Log::Warning("StartRoutine: the owner is inactive or destroyed; the routine does not run");
            return {};
        }
        if (!routine.handle_) return {};
        detail::RoutineState* s = Allocate();
        s->handle = routine.handle_;
        routine.handle_ = {};
        // Must be set before Resume, since await_suspend finds the scheduler state through the
        // promise.
        s->handle.promise().state = s;
        s->owner = Handle<Component>(owner);
        // Built before the first run: a routine without waits ends inside Resume, its slot gets a
        // new generation, and the handle returned then correctly reads as not running.
        RoutineHandle handle(s->index, s->generation);
        auto& list = owner->routines_;
        // Drops handles of ended routines once eight have gathered, so the owner's list does not
        // grow with each start.
        if (list.size() >= 8)
            std::erase_if(list, [](const RoutineHandle& r) { return !r.IsRunning(); });
        list.push_back(handle);
        Resume(s);
        return handle;
    }
};

}  // namespace detail

using detail::RoutineScheduler;

// Swallows the exception after logging it; the coroutine then goes on to its final suspend point,
// where Resume sees it as done and frees it.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a routine: ") + e.what());
    } catch (...) {
        Log::Error("Exception in a routine");
    }
}

RoutineWait Routine::promise_type::await_transform(RoutineWait wait) noexcept { return wait; }

// The child runs to its first wait right here, before the parent suspends. If it could not be
// started, the empty handle reads as not running and the parent resumes in a later frame.
RoutineWait Routine::promise_type::await_transform(Routine child) {
    Component* owner = state ? state->owner.Get() : nullptr;
    return WaitForRoutine(owner ? Routines::Start(owner, std::move(child)) : RoutineHandle{});
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    // StartOn empties handle_ when it takes the frame, so a started routine is not destroyed from
    // here.
    if (handle_) handle_.destroy();
}

// Copies the wait into the slot, where Ready reads it, and queues the slot. Times are fixed now: 2
// scaled seconds awaited at time 5 give a wake of 7.
void RoutineWait::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    detail::RoutineState* s = h.promise().state;
    auto& sch = RoutineScheduler::Get();
    s->kind = kind;
    s->frame = Time::frameCount();
    s->predicate = std::move(predicate);
    s->waitFor = routine;
    switch (kind) {
        case Kind::ScaledSeconds: s->wake = Time::time() + amount; break;
        case Kind::RealSeconds: s->wake = Time::realtimeSinceStartup() + amount; break;
        default: s->wake = amount; break;
    }
    s->queued = true;
    (kind == Kind::EndOfFrame ? sch.endOfFrame : sch.afterUpdate).push_back(s);
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::Get().Lookup(*this) != nullptr; }

void RoutineHandle::Stop() { RoutineScheduler::Get().Stop(RoutineScheduler::Get().Lookup(*this)); }

RoutineHandle Routines::Start(Component* owner, Routine routine) {
    return RoutineScheduler::Get().StartOn(owner, std::move(routine));
}

void Routines::Stop(RoutineHandle routine) { routine.Stop(); }

void Routines::ResumeAfterUpdate() {
    auto& sch = RoutineScheduler::Get();
    sch.Drain(sch.afterUpdate, true);
}

void Routines::ResumeEndOfFrame() {
    auto& sch = RoutineScheduler::Get();
    sch.Drain(sch.endOfFrame, false);
}

int Routines::Count() { return RoutineScheduler::Get().running; }

void Routines::Clear() {
    auto& sch = RoutineScheduler::Get();
    // First stops each live routine, which destroys the frames of those not running; slots that
    // are still queued stay taken until the loop below clears the flag and Finish can release
    // them.
    for (auto& s : sch.states)
        if (s.inUse && !s.stopped) sch.Stop(&s);
    for (auto* list : {&sch.afterUpdate, &sch.endOfFrame}) {
        auto pending = std::move(*list);
        list->clear();
        for (auto* s : pending) {
            s->queued = false;
            if (s->inUse) sch.Finish(s);
        }
    }
}

}  // namespace engine
