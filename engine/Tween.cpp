// Tween engine. Tweens live in slots with generations (stable addresses in a deque), so a
// Tween handle is two integers and a callback may create or kill tweens during the update
// pass. A tween is a "driver" (what it changes) plus timing; a sequence is a timeline of
// member tweens and callbacks, each member applied only while the timeline moves across its
// span, so members that act on the same property hand over cleanly.
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Marks an Item as a callback entry. A plain 0 could not serve, because 0 is a valid slot index
// for a member tween.
constexpr uint32_t kNoChild = UINT32_MAX;

// What a tween changes, apart from its timing. Startup runs once before the first Apply, and Apply
// then gets the eased fraction of the current loop and that loop's zero-based index.
struct Driver {
    virtual ~Driver() = default;
    virtual void Startup(bool relative) = 0;
    virtual void Apply(float eased, int loop, bool incremental) = 0;
};

template <class T>
struct ValueDriver : Driver {
    std::function<T()> get;
    std::function<void(T)> set;
    T from{}, to{}, change{};
    // Set when the start value was given by the caller, so that Startup keeps it instead of
    // reading the property.
    bool fixedFrom = false;
    bool shortestAngle = false;

    void Startup(bool relative) override {
        // The start value is read here and not when the tween is made, so a tween that begins
        // after another one picks up the value the first left behind.
        if (!fixedFrom) from = get();
        if (relative) to = from + to;
        if constexpr (std::is_same_v<T, float>) {
            // The end is rewritten as the start plus the signed angle difference. When DeltaAngle
            // gives 20 for 350 to 10, the end becomes 370 and the value climbs through 360 instead
            // of running back through 180. A relative turn is left as given.
            if (shortestAngle && !relative) to = from + Mathf::DeltaAngle(from, to);
        }
        change = to - from;
    }
    void Apply(float eased, int loop, bool incremental) override {
        // An incremental tween adds one whole change for each finished loop: going from 0 to 10,
        // halfway through loop index 2, k is 2.5 and the value is 25.
        const float k = incremental ? static_cast<float>(loop) + eased : eased;
        set(from + change * k);
    }
};

// Swings through points of shrinking strength: +punch, -punch·elasticity, +…, back to rest.
struct PunchDriver : Driver {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    Vector3 from{}, punch{};
    int segments = 2;
    float elasticity = 1;

    // The rest position is the value found at start. The relative flag has no effect, since a
    // punch is already an offset from rest.
    void Startup(bool) override { from = get(); }
    // Offset from rest at swing point j; the first and last points are rest itself. With 4
    // segments and elasticity 0.5, points 1 to 3 have factors 1, -1/3 (2/3 strength times -0.5)
    // and 1/3. With 2 segments there is a single swing at full strength.
    Vector3 Point(int j) const {
        if (j <= 0 || j >= segments) return {};
        const float strength = segments > 2 ? static_cast<float>(segments - j) / static_cast<float>(segments - 1) : 1.f;
        return punch * (strength * (j % 2 == 1 ? 1.f : -elasticity));
    }
    void Apply(float t, int, bool) override {
        // The end writes the stored rest value itself, so no rounding error from the interpolation
        // is left in the property.
        if (t >= 1) {
            set(from);
            return;
        }
        const float pos = std::max(t, 0.f) * static_cast<float>(segments);
        // Splits progress into a segment and the position in it: t = 0.3 with 4 segments gives pos
        // 1.2, so k = 1 and f = 0.2. The cap keeps k on the last segment if rounding brings pos up
        // to the segment count.
        const int k = std::min(static_cast<int>(pos), segments - 1);
        const float f = pos - static_cast<float>(k);
        // A half cosine from 0 to 1, flat at both ends, so the motion slows into each swing point
        // and leaves it without a jerk.
        const float smooth = (1 - std::cos(Mathf::PI * f)) / 2;
        set(from + Vector3::Lerp(Point(k), Point(k + 1), smooth));
    }
};

// A cubic curve from the value found at start, pulled toward c1 and c2, to end. The four weights
// add up to 1 for every t, and t = 0 and t = 1 give exactly the two end points. Loop index and
// relative flag are ignored.
struct BezierDriver : Driver {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    Vector3 p0{}, c1{}, c2{}, end{};

    void Startup(bool) override { p0 = get(); }
    void Apply(float t, int, bool) override {
        const float u = 1 - t;
        set(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + end * (t * t * t));
    }
};

// One entry of a sequence's timeline: a member tween when child is a slot index, otherwise a
// callback. The time is in seconds from the start of one loop of the sequence.
struct Item {
    uint32_t child = kNoChild;
    double at = 0;
    std::function<void()> callback;
    // Used by callback entries only; SequenceMove clears it as each new loop begins, so a callback
    // can run once per loop.
    bool fired = false;
};

// The fields each update reads come first, so that a tween's frame reads two cache lines
// (a battle runs a few dozen a frame, each cold by then).
struct TweenData {
    bool inUse = false;
    // The tween has ended, but its slot stays in use until Release. Code that runs callbacks tests
    // this after each one, as a callback may kill the very tween being processed.
    bool killed = false;
    bool isSequence = false;
    bool started = false;
    bool paused = false;
    bool unscaled = false;
    bool forceLinear = false;
    // Keeps a member's onComplete from running again while the timeline still touches its end; it
    // is cleared when the timeline moves back inside the member's span.
    bool memberCompleted = false;
    bool hasTarget = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    // Length of one loop in seconds, without the delay. For a sequence it grows as entries are
    // added.
    float duration = 0;
    float delay = 0;
    float delayElapsed = 0;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    // Time since the delay ran out, counted over all loops. For a sequence it is also the point
    // from which the next move starts.
    double elapsed = 0;
    // Slot index of the sequence that holds this tween, or -1 for a top-level tween. It is wider
    // than the index type so that -1 cannot collide with an index.
    int64_t parent = -1;
    Handle<Object> target;
    std::unique_ptr<Driver> driver;
    std::vector<Item> items;
    std::function<void()> onUpdate, onComplete;
    uint32_t generation = 1;
    bool relative = false;
    // The target's address, used only for comparing in Kill and IsTweening and not for reaching
    // the object; whether the object still exists is asked of the handle.
    const void* key = nullptr;
    const void* id = nullptr;
    std::function<void()> onStart, onKill;
    // Start time of the member added last, which is where Join places the next one. Callbacks and
    // appended intervals leave it alone.
    double lastAt = 0;
};

// Makes existing handles to the slot stale. Zero is skipped on wraparound because Lookup reads
// generation 0 as a handle to nothing.
void Bump(uint32_t& generation) {
    if (++generation == 0) generation = 1;
}

}  // namespace

// The shared store and the rules for moving tweens through time. A slot is taken by Create, listed
// in active, advanced by Step, marked by Kill, and given back by Release when Compact next meets
// it.
struct TweenSystem {
    static inline std::deque<TweenData> slots;
    static inline std::vector<uint32_t> freeSlots;
    static inline std::vector<uint32_t> active;
    static inline Ease defaultEase = Ease::OutQuad;

    // Turns a handle into its slot data, or null when the tween was killed or the slot has passed
    // to another tween. The handle methods go through this, so a call on a stale handle does
    // nothing.
    static TweenData* Lookup(const Tween& h) {
        if (h.generation_ == 0 || h.index_ >= slots.size()) return nullptr;
        TweenData& d = slots[h.index_];
        return d.inUse && !d.killed && d.generation == h.generation_ ? &d : nullptr;
    }

    // Hands out a slot already listed as active, so a new tween runs at the next update without a
    // separate start call. The returned pointer stays valid while other tweens are created, since
    // growing a deque at its end does not move its elements.
    static std::pair<Tween, TweenData*> Create() {
        uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        TweenData& d = slots[index];
        // The generation must survive the reset: going back to 1 would let an old handle match the
        // slot's new tween.
        const uint32_t generation = d.generation;
        d = TweenData{};
        d.generation = generation;
        d.inUse = true;
        d.ease = defaultEase;
        active.push_back(index);
        return {Tween(index, generation), &d};
    }

    // One loop's length times the loops; negative when infinite.
    static double Full(const TweenData& d) { return d.loops < 0 ? -1.0 : double(d.duration) * d.loops; }
    // Length of a member in its sequence, without its delay. At least one loop is counted, so the
    // result cannot be negative.
    static double MemberLength(const TweenData& d) { return double(d.duration) * std::max(d.loops, 1); }

    // A tween without a target is not gone; hasTarget tells that case apart from a handle whose
    // object has been destroyed.
    static bool TargetGone(const TweenData& d) { return d.hasTarget && !d.target.Get(); }

    static void Startup(TweenData& d) {
        // Set before the callback runs, so an onStart that tries to add members to its own
        // sequence is refused and the list of items stays fixed while it is walked.
        d.started = true;
        if (d.driver) d.driver->Startup(d.relative);
        if (d.onStart) {
            // A copy is called, here and for the other callbacks, because the callback may replace
            // this very function through its handle, which would destroy it while it runs.
            auto cb = d.onStart;
            cb();
        }
    }

    // Sets the value for a time counted over all loops. A tween with a duration of 0.5 at 1.2
    // seconds is in loop index 2 with a fraction of 0.4.
    static void ApplyTweener(TweenData& d, double el) {
        if (!d.driver) return;
        int loop = 0;
        double frac = 1;
        const double full = Full(d);
        if (d.duration > 0) {
            // The very end belongs to the last loop at fraction 1. Without this case, two loops of
            // 1 second at el = 2 would give loop 2 with fraction 0 and snap back to the start.
            if (full >= 0 && el >= full) {
                loop = d.loops - 1;
                frac = 1;
            } else {
                loop = static_cast<int>(std::floor(el / d.duration));
                frac = (el - loop * double(d.duration)) / d.duration;
            }
        } else {
            loop = std::max(d.loops, 1) - 1;
        }
        // Odd loops run backward. The flip comes before the ease, so the way back retraces the
        // same curve; after two yoyo loops the value rests at its start.
        if (d.loopType == LoopType::Yoyo && loop % 2 == 1) frac = 1 - frac;
        const float f = static_cast<float>(frac);
        const float eased = d.forceLinear ? f : EaseValue(d.ease, f, d.overshoot, d.period);
        d.driver->Apply(eased, loop, d.loopType == LoopType::Incremental);
    }

    // Sets the tween to an absolute time. A sequence needs the old elapsed as well, since what it
    // does depends on the span crossed, so elapsed is written only after the move. The ease is not
    // applied to a sequence's own timeline.
    static void Goto(TweenData& d, double el) {
        if (d.isSequence)
            SequenceMove(d, d.elapsed, el);
        else
            ApplyTweener(d, el);
        d.elapsed = el;
    }

    // Moves a timeline from one point of a single loop to another.
    static void SequenceApply(TweenData& d, double from, double to) {
        // Equal times count as forward, so a move from 0 to 0 still runs callbacks placed at 0.
        const bool forward = to >= from;
        const double lo = std::min(from, to), hi = std::max(from, to);
        const std::size_t n = d.items.size();
        for (std::size_t step = 0; step < n && !d.killed; ++step) {
            // Going back, the entries are visited last to first. When several members change the
            // same property, the earliest one then writes last and its start value is what
            // remains.
            Item& it = d.items[forward ? step : n - 1 - step];
            if (it.child == kNoChild) {
                // Callbacks run only on forward moves. The test uses the fired flag and not the
                // from time, so an entry exactly on the edge between two moves is neither missed
                // nor run twice.
                if (forward && !it.fired && to >= it.at) {
                    it.fired = true;
                    if (it.callback) {
                        auto cb = it.callback;
                        cb();
                    }
                }
                continue;
            }
            TweenData& c = slots[it.child];
            const double s = it.at + c.delay;
            const double length = MemberLength(c);
            // Skips members whose span lies wholly outside the move. Touching counts as inside, so
            // a member that ends exactly at lo is applied once more at its end value.
            if (s + length < lo || s > hi) continue;
            if (!c.started) {
                // A member the timeline has not yet reached has no start value to return to, so a
                // backward move leaves it alone.
                if (!forward) continue;
                Startup(c);
            }
            if (TargetGone(c)) continue;
            // Clamping lands the member exactly on its end when a frame steps past it: starting at
            // 1 with length 1, a move from 1.8 to 2.3 gives 1.3, cut to 1.
            const double ct = std::clamp(to - s, 0.0, length);
            Goto(c, ct);
            if (c.onUpdate) {
                auto cb = c.onUpdate;
                cb();
            }
            if (forward && ct >= length && !c.memberCompleted) {
                c.memberCompleted = true;
                if (c.onComplete) {
                    auto cb = c.onComplete;
                    cb();
                }
            } else if (ct < length) {
                c.memberCompleted = false;
            }
        }
    }

    // Moves a sequence between two times counted over all loops by cutting the move at loop
    // borders. With a length of 2 and restarting loops, going from 1.5 to 2.5 applies 1.5 to 2,
    // then rewinds 2 to 0, then applies 0 to 0.5.
    static void SequenceMove(TweenData& d, double prevEl, double newEl) {
        const double L = d.duration;
        if (L <= 0) {
            SequenceApply(d, 0, 0);
            return;
        }
        auto split = [L](double el, int& loop, double& local) {
            if (el <= 0) {
                loop = 0;
                local = 0;
                return;
            }
            loop = static_cast<int>(std::floor(el / L));
            local = el - loop * L;
            // A time on a loop border counts as the end of the loop before it: with L = 2, el = 2
            // gives loop 0 at 2, not loop 1 at 0. The end of a loop is thus applied before the
            // rewind, and a finished sequence rests at its end.
            if (local <= 1e-9 && loop > 0) {
                --loop;
                local = L;
            }
        };
        // Mirrors the time in odd yoyo loops: with L = 2, a local time of 0.5 in loop 1 becomes
        // 1.5.
        auto dir = [&d, L](int loop, double local) {
            return d.loopType == LoopType::Yoyo && loop % 2 == 1 ? L - local : local;
        };
        int pl, nl;
        double plocal, nlocal;
        split(prevEl, pl, plocal);
        split(newEl, nl, nlocal);
        if (pl == nl || newEl < prevEl) {
            SequenceApply(d, dir(pl, plocal), dir(nl, nlocal));
            return;
        }
        SequenceApply(d, dir(pl, plocal), dir(pl, L));
        // Every loop crossed is played in full, so one long frame does not skip the callbacks and
        // end values of the loops between.
        for (int loop = pl + 1; loop <= nl && !d.killed; ++loop) {
            for (auto& it : d.items) it.fired = false;
            if (d.loopType != LoopType::Yoyo) SequenceApply(d, L, 0);  // back to the start values
            SequenceApply(d, dir(loop, 0), dir(loop, loop == nl ? nlocal : L));
        }
    }

    // Ends a tween once; further calls return at the first test. With complete set it first jumps
    // to the end of its last loop and runs onUpdate and onComplete, starting the tween if needed.
    // An endless tween has no end to jump to and is simply killed.
    static void Kill(TweenData& d, bool complete) {
        if (!d.inUse || d.killed) return;
        if (complete && d.loops >= 0) {
            d.delayElapsed = d.delay;
            if (!d.started) Startup(d);
            if (d.killed) return;
            if (!TargetGone(d)) Goto(d, Full(d));
            if (d.killed) return;
            if (d.onUpdate) {
                auto cb = d.onUpdate;
                cb();
            }
            if (d.killed) return;
            if (d.onComplete) {
                auto cb = d.onComplete;
                cb();
            }
            if (d.killed) return;
        }
        d.killed = true;
        // The handle goes stale before onKill runs, so inside that callback the tween already
        // reads as inactive. The slot itself waits for Release.
        Bump(d.generation);
        if (d.onKill) {
            auto cb = std::move(d.onKill);
            d.onKill = nullptr;
            cb();
        }
    }

    static void Release(uint32_t index) {
        TweenData& d = slots[index];
        if (!d.inUse) return;
        // A killed tween had its generation raised when it was killed; this covers sequence
        // members, which are freed together with their sequence without being killed one by one.
        if (!d.killed) Bump(d.generation);
        d.inUse = false;
        d.killed = true;
        // Moved to a local so that the members can be released after this slot is emptied. Nested
        // sequences are freed by the same recursion.
        std::vector<Item> items = std::move(d.items);
        d.items.clear();
        d.driver.reset();
        d.onComplete = d.onUpdate = d.onStart = d.onKill = nullptr;
        freeSlots.push_back(index);
        for (auto& it : items)
            if (it.child != kNoChild) Release(it.child);
    }

    // Drops finished tweens and sequence members from the active list while keeping the order of
    // the rest. Members keep their slots, as their sequence now drives and later frees them.
    static void Compact() {
        std::size_t out = 0;
        for (uint32_t index : active) {
            TweenData& d = slots[index];
            if (!d.inUse) continue;
            if (d.parent >= 0) continue;  // moved into a sequence
            if (d.killed) {
                Release(index);
                continue;
            }
            active[out++] = index;
        }
        active.resize(out);
    }

    static void Step(TweenData& d, float dt) {
        if (d.delayElapsed < d.delay) {
            d.delayElapsed += dt;
            if (d.delayElapsed < d.delay) return;
            // The part of the frame left after the delay goes to the tween itself: with a delay of
            // 0.5, 0.4 already waited and a frame of 0.2, it starts 0.1 seconds in.
            dt = d.delayElapsed - d.delay;
        }
        if (!d.started) {
            Startup(d);
            if (d.killed) return;
        }
        const double full = Full(d);
        double el = d.elapsed + dt;
        const bool done = full >= 0 && el >= full;
        // The last step is cut to the exact end, so the final value does not depend on frame
        // length. The order is value, onUpdate, onComplete, then onKill.
        if (done) el = full;
        Goto(d, el);
        if (d.killed) return;
        if (d.onUpdate) {
            auto cb = d.onUpdate;
            cb();
            if (d.killed) return;
        }
        if (done) {
            if (d.onComplete) {
                auto cb = d.onComplete;
                cb();
            }
            Kill(d, false);
        }
    }

    // Puts a new tween on a timeline. Appending a 1 second tween with a 0.5 delay to a sequence of
    // length 2 places it at 2 and makes the length 3.5. A tween that has started or already has a
    // sequence is refused with a warning; a dead handle or a non-sequence is ignored silently.
    static void AddMember(Tween seq, double at, Tween member, bool shift) {
        TweenData* s = Lookup(seq);
        TweenData* m = Lookup(member);
        if (!s || !s->isSequence || !m) return;
        if (s->started || m->started || m->parent >= 0 || s == m) {
            Log::Warning("Tween sequence: a member must be new and the sequence not yet running");
            return;
        }
        m->parent = seq.index_;
        // An endless member would leave the sequence without a length, so it plays once.
        if (m->loops < 0) m->loops = 1;
        const double span = m->delay + MemberLength(*m);
        // For Prepend: everything already on the timeline moves later by the new member's span,
        // delay included.
        if (shift) {
            for (auto& it : s->items) it.at += span;
            s->duration += static_cast<float>(span);
        }
        Item item;
        item.child = member.index_;
        item.at = at;
        Insert(*s, std::move(item));
        s->lastAt = at;
        // A member placed inside the present length leaves it as it is; one reaching past the end
        // extends it.
        s->duration = std::max(s->duration, static_cast<float>(at + span));
    }

    static void Insert(TweenData& s, Item item) {
        // Keeps the items sorted by time, with a new entry after those of equal time, so two
        // callbacks at the same moment run in the order they were added.
        auto pos = std::upper_bound(s.items.begin(), s.items.end(), item.at,
                                    [](double at, const Item& it) { return at < it.at; });
        s.items.insert(pos, std::move(item));
    }

    static void SetTarget(TweenData& d, const Object* target) {
        d.key = target;
        d.hasTarget = target != nullptr;
        d.target = Handle<Object>(target);
    }
};

// --- Tween handle ---

bool Tween::IsActive() const { return TweenSystem::Lookup(*this) != nullptr; }
// True also while the tween is still waiting out its delay.
bool Tween::IsPlaying() const {
    auto* d = TweenSystem::Lookup(*this);
    return d && !d->paused;
}
bool Tween::IsSequence() const {
    auto* d = TweenSystem::Lookup(*this);
    return d && d->isSequence;
}

Tween& Tween::SetEase(Ease ease) {
    // Unset is replaced by the default in force now; a later change of the default does not reach
    // this tween.
    if (auto* d = TweenSystem::Lookup(*this)) d->ease = ease == Ease::Unset ? TweenSystem::defaultEase : ease;
    return *this;
}
Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    if (auto* d = TweenSystem::Lookup(*this)) {
        d->ease = ease == Ease::Unset ? TweenSystem::defaultEase : ease;
        d->overshoot = overshoot;
        d->period = period;
    }
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    // Fixed once the tween is in a sequence, because the sequence's length was worked out with
    // this delay.
    if (auto* d = TweenSystem::Lookup(*this); d && !d->started && d->parent < 0) d->delay = std::max(seconds, 0.f);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* d = TweenSystem::Lookup(*this); d && !d->started) {
        d->loops = loops < 0 ? -1 : std::max(loops, 1);
        d->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    // Update reads this from top-level tweens only, so a sequence's own setting decides the clock
    // for its members.
    if (auto* d = TweenSystem::Lookup(*this)) d->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (auto* d = TweenSystem::Lookup(*this); d && !d->started) d->relative = relative;
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    if (auto* d = TweenSystem::Lookup(*this)) TweenSystem::SetTarget(*d, target);
    return *this;
}
Tween& Tween::SetId(const void* id) {
    if (auto* d = TweenSystem::Lookup(*this)) d->id = id;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* d = TweenSystem::Lookup(*this)) d->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* d = TweenSystem::Lookup(*this)) d->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* d = TweenSystem::Lookup(*this)) d->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* d = TweenSystem::Lookup(*this)) d->onKill = std::move(callback);
    return *this;
}
Tween& Tween::Pause() {
    // Takes effect from the next step. Like the clock setting, it is read for top-level tweens
    // only; members move whenever their sequence does.
    if (auto* d = TweenSystem::Lookup(*this)) d->paused = true;
    return *this;
}
Tween& Tween::Play() {
    if (auto* d = TweenSystem::Lookup(*this)) d->paused = false;
    return *this;
}
void Tween::Kill(bool complete) {
    // A member cannot be killed by its own handle; it ends with its sequence.
    if (auto* d = TweenSystem::Lookup(*this); d && d->parent < 0) TweenSystem::Kill(*d, complete);
}
float Tween::Duration(bool includeLoops) const {
    auto* d = TweenSystem::Lookup(*this);
    if (!d) return 0;
    if (!includeLoops) return d->duration;
    return d->loops < 0 ? -1.f : d->duration * d->loops;
}
float Tween::Elapsed() const {
    auto* d = TweenSystem::Lookup(*this);
    return d ? static_cast<float>(d->elapsed) : 0.f;
}

Tween& Tween::Append(Tween tween) {
    // The current length is the end of the timeline, so the tween starts when everything added so
    // far is over, intervals included.
    if (auto* d = TweenSystem::Lookup(*this)) TweenSystem::AddMember(*this, d->duration, tween, false);
    return *this;
}
Tween& Tween::Join(Tween tween) {
    if (auto* d = TweenSystem::Lookup(*this)) TweenSystem::AddMember(*this, d->lastAt, tween, false);
    return *this;
}
Tween& Tween::Prepend(Tween tween) {
    TweenSystem::AddMember(*this, 0, tween, true);
    return *this;
}
Tween& Tween::Insert(float atSeconds, Tween tween) {
    TweenSystem::AddMember(*this, std::max(atSeconds, 0.f), tween, false);
    return *this;
}
Tween& Tween::AppendInterval(float seconds) {
    if (auto* d = TweenSystem::Lookup(*this); d && d->isSequence && !d->started) d->duration += std::max(seconds, 0.f);
    return *this;
}
Tween& Tween::PrependInterval(float seconds) {
    if (auto* d = TweenSystem::Lookup(*this); d && d->isSequence && !d->started) {
        seconds = std::max(seconds, 0.f);
        // Shifting every entry by the same amount keeps them sorted, so no new sort is needed.
        for (auto& it : d->items) it.at += seconds;
        d->duration += seconds;
    }
    return *this;
}
Tween& Tween::AppendCallback(std::function<void()> callback) {
    if (auto* d = TweenSystem::Lookup(*this)) InsertCallback(d->duration, std::move(callback));
    return *this;
}
Tween& Tween::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* d = TweenSystem::Lookup(*this); d && d->isSequence && !d->started) {
        Item item;
        item.at = std::max(atSeconds, 0.f);
        item.callback = std::move(callback);
        d->duration = std::max(d->duration, static_cast<float>(item.at));
        TweenSystem::Insert(*d, std::move(item));
    }
    return *this;
}

// --- factories ---

namespace {

template <class T>
Tween MakeValue(std::function<T()> get, std::function<void(T)> set, T to, float duration, const Object* target) {
    // The tween is live as soon as it is created, but its getter is first called at startup, so
    // settings chained onto the returned handle still take effect.
    auto [tween, d] = TweenSystem::Create();
    d->duration = std::max(duration, 0.f);
    auto driver = std::make_unique<ValueDriver<T>>();
    driver->get = std::move(get);
    driver->set = std::move(set);
    driver->to = to;
    d->driver = std::move(driver);
    if (target) TweenSystem::SetTarget(*d, target);
    return tween;
}

template <class T>
Tween MakeFixed(T from, T to, float duration, std::function<void(T)> set) {
    Tween tween = MakeValue<T>([from] { return from; }, std::move(set), to, duration, nullptr);
    // The cast holds because MakeValue of the same T always installs a ValueDriver of that T, and
    // the lookup cannot fail for a tween made just above.
    auto* driver = static_cast<ValueDriver<T>*>(TweenSystem::Lookup(tween)->driver.get());
    driver->from = from;
    driver->fixedFrom = true;
    return tween;
}

using Getter = Vector3 (Transform::*)() const;
using Setter = void (Transform::*)(Vector3);

Tween TransformTween(Transform* t, Getter get, Setter set, Vector3 to, float duration) {
    if (!IsAlive(t)) return {};
    // The closures keep a handle, not the pointer, so a transform destroyed while the tween lives
    // is skipped instead of touched.
    Handle<Transform> h(t);
    return MakeValue<Vector3>(
        [h, get] {
            Transform* x = h.Get();
            return x ? (x->*get)() : Vector3{};
        },
        [h, set](Vector3 v) {
            if (Transform* x = h.Get()) (x->*set)(v);
        },
        to, duration, t);
}

Tween AxisTween(Transform* t, Getter get, Setter set, float Vector3::*axis, float to, float duration) {
    if (!IsAlive(t)) return {};
    Handle<Transform> h(t);
    return MakeValue<float>(
        [h, get, axis] {
            Transform* x = h.Get();
            return x ? (x->*get)().*axis : 0.f;
        },
        [h, get, set, axis](float v) {
            if (Transform* x = h.Get()) {
                // The whole vector is read again on each write and only one axis is replaced, so
                // tweens on x and y of the same transform can run together without undoing each
                // other.
                Vector3 p = (x->*get)();
                p.*axis = v;
                (x->*set)(p);
            }
        },
        to, duration, t);
}

Tween RotateTween(Transform* t, bool local, float to, float duration, RotateMode mode) {
    if (!IsAlive(t)) return {};
    Handle<Transform> h(t);
    Tween tween = MakeValue<float>(
        [h, local] {
            Transform* x = h.Get();
            return x ? (local ? x->localEulerZ() : x->eulerZ()) : 0.f;
        },
        [h, local](float v) {
            if (Transform* x = h.Get()) local ? x->SetLocalEulerZ(v) : x->SetEulerZ(v);
        },
        to, duration, t);
    // Only the fast mode takes the short way round. The other modes follow the numbers as given,
    // so 0 to 720 makes two full turns.
    static_cast<ValueDriver<float>*>(TweenSystem::Lookup(tween)->driver.get())->shortestAngle =
        mode == RotateMode::Fast;
    return tween;
}

// A driver of type D reading and writing one Vector3 property of the transform.
template <class D>
std::unique_ptr<D> TransformDriver(Transform* t, Getter get, Setter set) {
    Handle<Transform> h(t);
    auto driver = std::make_unique<D>();
    driver->get = [h, get] {
        Transform* x = h.Get();
        return x ? (x->*get)() : Vector3{};
    };
    driver->set = [h, set](Vector3 v) {
        if (Transform* x = h.Get()) (x->*set)(v);
    };
    return driver;
}

Tween DriverTween(Transform* t, std::unique_ptr<Driver> driver, float duration, bool linear) {
    auto [tween, d] = TweenSystem::Create();
    d->duration = std::max(duration, 0.f);
    // Used by punches, whose driver shapes its own swing; an ease set on such a tween is ignored.
    d->forceLinear = linear;
    d->driver = std::move(driver);
    // The target is set without a check, so callers must have made sure that the transform is
    // alive, as both of them do.
    TweenSystem::SetTarget(*d, t);
    return tween;
}

Tween PunchTween(Transform* t, Getter get, Setter set, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!IsAlive(t)) return {};
    auto driver = TransformDriver<PunchDriver>(t, get, set);
    driver->punch = punch;
    // Vibrato counts segments per second: 10 over 0.4 seconds gives 4. At least 2 are needed for
    // one swing out and back.
    driver->segments = std::max(2, static_cast<int>(std::lround(std::max(vibrato, 0) * duration)));
    driver->elasticity = Mathf::Clamp01(elasticity);
    return DriverTween(t, std::move(driver), duration, true);
}

Tween BezierTween(Transform* t, Getter get, Setter set, Vector3 c1, Vector3 c2, Vector3 end, float duration) {
    if (!IsAlive(t)) return {};
    auto driver = TransformDriver<BezierDriver>(t, get, set);
    driver->c1 = c1;
    driver->c2 = c2;
    driver->end = end;
    return DriverTween(t, std::move(driver), duration, false);
}

}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return MakeValue<float>(std::move(getter), std::move(setter), to, duration, nullptr);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration) {
    return MakeValue<Vector3>(std::move(getter), std::move(setter), to, duration, nullptr);
}
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return MakeFixed<float>(from, to, duration, std::move(onValue));
}
Tween Tweens::Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue) {
    return MakeFixed<Vector3>(from, to, duration, std::move(onValue));
}
Tween Tweens::Counter(int from, int to, float duration, std::function<void(int)> onValue) {
    return MakeFixed<float>(static_cast<float>(from), static_cast<float>(to), duration,
                            [fn = std::move(onValue)](float v) {
                                // Rounds to the nearest whole number, halves away from zero. The
                                // callback runs at every step, also when the number is the same as
                                // before.
                                if (fn) fn(static_cast<int>(std::lround(v)));
                            });
}
Tween Tweens::Delay(float duration, std::function<void()> onComplete) {
    // A tween without a driver: time passes and the callbacks run, but no value is written. It can
    // be used in a sequence like any other.
    auto [tween, d] = TweenSystem::Create();
    d->duration = std::max(duration, 0.f);
    d->onComplete = std::move(onComplete);
    return tween;
}
// Starts with length 0 and takes its members before its first step. If still empty by then, it
// completes on that step.
Tween Tweens::Sequence() {
    auto [tween, d] = TweenSystem::Create();
    d->isSequence = true;
    return tween;
}

Tween Tweens::Move(Transform* t, Vector3 to, float duration) {
    return TransformTween(t, &Transform::position, &Transform::SetPosition, to, duration);
}
Tween Tweens::MoveX(Transform* t, float to, float duration) {
    return AxisTween(t, &Transform::position, &Transform::SetPosition, &Vector3::x, to, duration);
}
Tween Tweens::MoveY(Transform* t, float to, float duration) {
    return AxisTween(t, &Transform::position, &Transform::SetPosition, &Vector3::y, to, duration);
}
Tween Tweens::MoveZ(Transform* t, float to, float duration) {
    return AxisTween(t, &Transform::position, &Transform::SetPosition, &Vector3::z, to, duration);
}
Tween Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
    return TransformTween(t, &Transform::localPosition, &Transform::SetLocalPosition, to, duration);
}
Tween Tweens::LocalMoveX(Transform* t, float to, float duration) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::x, to, duration);
}
Tween Tweens::LocalMoveY(Transform* t, float to, float duration) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::y, to, duration);
}
Tween Tweens::LocalMoveZ(Transform* t, float to, float duration) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::z, to, duration);
}
Tween Tweens::Scale(Transform* t, Vector3 to, float duration) {
    return TransformTween(t, &Transform::localScale, &Transform::SetLocalScale, to, duration);
}
Tween Tweens::Scale(Transform* t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }
Tween Tweens::ScaleX(Transform* t, float to, float duration) {
    return AxisTween(t, &Transform::localScale, &Transform::SetLocalScale, &Vector3::x, to, duration);
}
Tween Tweens::ScaleY(Transform* t, float to, float duration) {
    return AxisTween(t, &Transform::localScale, &Transform::SetLocalScale, &Vector3::y, to, duration);
}
Tween Tweens::ScaleZ(Transform* t, float to, float duration) {
    return AxisTween(t, &Transform::localScale, &Transform::SetLocalScale, &Vector3::z, to, duration);
}
Tween Tweens::RotateZ(Transform* t, float to, float duration, RotateMode mode) {
    return RotateTween(t, false, to, duration, mode);
}
Tween Tweens::LocalRotateZ(Transform* t, float to, float duration, RotateMode mode) {
    return RotateTween(t, true, to, duration, mode);
}
Tween Tweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchTween(t, &Transform::localScale, &Transform::SetLocalScale, punch, duration, vibrato, elasticity);
}
Tween Tweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchTween(t, &Transform::localPosition, &Transform::SetLocalPosition, punch, duration, vibrato, elasticity);
}

Tween Tweens::BezierMove(Transform* t, Vector3 c1, Vector3 c2, Vector3 end, float duration) {
    return BezierTween(t, &Transform::position, &Transform::SetPosition, c1, c2, end, duration);
}
Tween Tweens::LocalBezierMove(Transform* t, Vector3 c1, Vector3 c2, Vector3 end, float duration) {
    return BezierTween(t, &Transform::localPosition, &Transform::SetLocalPosition, c1, c2, end, duration);
}

// The alpha target is held as a plain pointer guarded only by the owner's handle, so it must live
// at least as long as the owner.
Tween Tweens::FadeObject(const Object* owner, AlphaTarget* target, float to, float duration) {
    if (!IsAlive(owner) || !target) return {};
    Handle<Object> h(owner);
    return MakeValue<float>([h, target] { return h.Get() ? target->GetAlpha() : 0.f; },
                            [h, target](float a) {
                                if (h.Get()) target->SetAlpha(a);
                            },
                            to, duration, owner);
}

// --- control ---

namespace {
// Kills the top-level tweens that match; a null key matches all.
int KillMatching(const void* key, bool complete) {
    int n = 0;
    // A copy is walked because the callbacks run by Kill may create tweens and so grow the active
    // list; those new tweens are not killed by this call.
    const std::vector<uint32_t> snapshot = TweenSystem::active;
    for (uint32_t index : snapshot) {
        TweenData& d = TweenSystem::slots[index];
        // Members are passed over, even when their own key matches; they go only with their
        // sequence.
        if (!d.inUse || d.killed || d.parent >= 0) continue;
        if (key && d.key != key && d.id != key) continue;
        TweenSystem::Kill(d, complete);
        ++n;
    }
    return n;
}
}  // namespace

// Null is stopped here because KillMatching takes it to mean every tween.
int Tweens::Kill(const void* targetOrId, bool complete) { return targetOrId ? KillMatching(targetOrId, complete) : 0; }

int Tweens::KillAll(bool complete) { return KillMatching(nullptr, complete); }

bool Tweens::IsTweening(const void* targetOrId) {
    if (!targetOrId) return false;
    for (uint32_t index : TweenSystem::active) {
        const TweenData& d = TweenSystem::slots[index];
        // The target check matters because keys are bare addresses: a tween of a destroyed object
        // must not count for a new object placed at the same address.
        if (d.inUse && !d.killed && d.parent < 0 && (d.key == targetOrId || d.id == targetOrId) &&
            !TweenSystem::TargetGone(d))
            return true;
    }
    return false;
}

int Tweens::Count() {
    int n = 0;
    for (uint32_t index : TweenSystem::active) {
        const TweenData& d = TweenSystem::slots[index];
        n += d.inUse && !d.killed && d.parent < 0;
    }
    return n;
}

Ease Tweens::DefaultEase() { return TweenSystem::defaultEase; }
void Tweens::SetDefaultEase(Ease ease) { TweenSystem::defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    // Clears out what was killed or moved into a sequence since the last pass before the list is
    // counted.
    TweenSystem::Compact();
    auto& active = TweenSystem::active;
    const std::size_t n = active.size();  // tweens made during the pass wait for the next one
    for (std::size_t i = 0; i < n; ++i) {
        // The list is read by index each time, because a callback that creates a tween may
        // reallocate it. The slot reference itself stays valid through such growth.
        TweenData& d = TweenSystem::slots[active[i]];
        if (!d.inUse || d.killed || d.parent >= 0 || d.paused) continue;
        if (TweenSystem::TargetGone(d)) {
            // The object is gone: end quietly, touching nothing.
            d.killed = true;
            // This path runs no callbacks, not even onKill; the handle merely goes stale.
            Bump(d.generation);
            continue;
        }
        // A throwing driver or callback costs only its own tween, which is killed without being
        // completed, and the pass goes on with the next.
        try {
            TweenSystem::Step(d, d.unscaled ? unscaledDelta : scaledDelta);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a tween: ") + e.what());
            TweenSystem::Kill(d, false);
        } catch (...) {
            Log::Error("Exception in a tween");
            TweenSystem::Kill(d, false);
        }
    }
    TweenSystem::Compact();
}

// Ends everything without running any callbacks. All tweens are marked first, then Compact
// releases the top-level ones, and members are freed through the sequences that hold them.
void Tweens::Clear() {
    for (uint32_t index : TweenSystem::active) {
        TweenData& d = TweenSystem::slots[index];
        if (d.inUse && !d.killed) {
            d.killed = true;
            Bump(d.generation);
        }
    }
    TweenSystem::Compact();
    for (uint32_t i = 0; i < TweenSystem::slots.size(); ++i)
        if (TweenSystem::slots[i].inUse && TweenSystem::slots[i].parent < 0) TweenSystem::Release(i);
    TweenSystem::active.clear();
}

}  // namespace engine
