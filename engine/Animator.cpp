/*
 * Shows what an AnimatorPlayer is playing on its object: frames and opacity on the sprite
 * renderer, motion on the transform. An update first advances the player, which calls Deliver for
 * events on the way, and then ApplyLook draws whichever state is current by then. The object's own
 * picture, pose and opacity are saved before they are changed, and motion is added to the saved
 * pose, not to the frame before. Event handlers run in the middle of an update and may destroy the
 * animator, so the steps after them check for that.
 */
#include "engine/Animator.h"

#include <array>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/RenderComponents.h"
#include "engine/Transform.h"

namespace engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    player_.SetController(std::move(controller));
    player_.SetEventHandler([this](const AnimationEvent& e) { Deliver(e); });
}

bool Animator::SetControllerKey(std::string_view key) {
    auto text = Assets::LoadTextNow(key);
    if (!text) return false;
    // One controller per loaded text: every unit and prop template of a kind plays the same
    // states, and a frame's players then read one copy of them rather than one per template.
    struct Parsed {
        std::weak_ptr<const TextAsset> text;
        std::shared_ptr<const AnimatorController> controller;
    };
    static std::mutex mutex;
    static std::map<std::string, Parsed, std::less<>> parsed;
    {
        std::lock_guard lock(mutex);
        // The match is on the text object, not only the key: a text loaded anew has another
        // address and is parsed again. An expired entry locks to null, which cannot equal the
        // non-null text.
        if (auto it = parsed.find(key); it != parsed.end() && it->second.text.lock() == text) {
            SetController(it->second.controller);
            return true;
        }
    }
    // Parsing runs outside the lock. Two threads may both parse the same key; the later one
    // replaces the entry, and the other's controller lives on through its shared_ptr.
    std::string error;
    auto c = AnimatorController::FromJson(engine::ParseJsonWithinLimit(text->text), &error);
    // Failure returns before SetController, so a controller set earlier keeps playing.
    if (!c) {
        Log::Error("animator controller " + std::string(key) + ": " + error);
        return false;
    }
    auto shared = AnimatorController::Shared(std::move(*c));
    {
        std::lock_guard lock(mutex);
        parsed[std::string(key)] = Parsed{text, shared};
    }
    SetController(std::move(shared));
    return true;
}

void Animator::OnEnable() {
    // Showing the object again restarts its animation.
    player_.Rebind();
    // The next state with motion takes the rest pose from the transform again, so a place given
    // while the object was hidden counts.
    hasRest_ = false;
    EndFade();
}

SpriteRenderer* Animator::Renderer() {
    // The cast holds because a SpriteRenderer is the only thing stored in renderer_. The result is
    // null when the object has none, so callers check it.
    auto* sr = static_cast<SpriteRenderer*>(renderer_.Get());
    if (!sr) {
        sr = GetComponent<SpriteRenderer>();
        renderer_ = sr;
    }
    return sr;
}

void Animator::EndFade() {
    if (!faded_) return;
    faded_ = false;
    if (auto* sr = Renderer()) sr->color.a = restAlpha_;
}

void Animator::Update() {
    player_.Tick();
    ApplyLook();
}

void Animator::Advance(float seconds) {
    player_.Update(seconds);
    ApplyLook();
}

void Animator::ApplyLook() {
    // An event handler run by the player just before may have destroyed this component.
    if (!IsAlive()) return;
    const AnimatorStateData* state = player_.CurrentState();
    if (!state) return;
    if (!state->frames.empty() || playingFrames_) {
        if (auto* sr = Renderer()) {
            if (!state->frames.empty()) {
                // Saved only on the way into frames; on later updates sr->sprite is already a
                // frame and would overwrite the real picture.
                if (!playingFrames_) restSprite_ = sr->sprite;
                playingFrames_ = true;
                const std::string& frame = player_.CurrentFrame();
                if (!sr->sprite || sr->sprite->key() != frame) sr->SetSpriteKey(frame);
            } else {
                playingFrames_ = false;
                sr->sprite = std::move(restSprite_);
                restSprite_.reset();
            }
        }
    }
    // Until a state with motion has played, the transform is left to other code. After that,
    // states without motion write the rest pose too, which undoes the last offset. Leaving here
    // cannot skip a needed EndFade, since a fade sets hasRest_ first.
    if (state->motion.kind == MotionKind::None && !hasRest_) return;
    Transform* t = transform();
    if (!hasRest_) {
        hasRest_ = true;
        restPosition_ = t->localPosition();
        restScale_ = t->localScale();
        restRotation_ = t->localEulerZ();
    }
    MotionSample m = player_.Motion();
    t->SetLocalPosition(restPosition_ + Vector3{m.offset.x, m.offset.y, 0});
    t->SetLocalScale(restScale_ * m.scale);
    t->SetLocalEulerZ(restRotation_ + m.rotationDegrees);
    SpriteRenderer* sr = state->motion.kind == MotionKind::Fade ? Renderer() : nullptr;
    if (sr) {
        if (!faded_) restAlpha_ = sr->color.a;
        faded_ = true;
        // restAlpha_ is a byte and the sample a fraction: halfway through a fade from 204, 0.5 *
        // 204 / 255 gives 0.4.
        sr->color = sr->color.WithAlpha(m.alpha * restAlpha_ / 255.f);
    } else {
        EndFade();
    }
}

int Animator::Bind(const std::string& event, std::function<void(const std::string&)> handler) {
    handlers_.emplace(event, std::make_pair(nextHandler_, std::make_shared<const EventHandler>(std::move(handler))));
    return nextHandler_++;
}

void Animator::Unbind(int id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
        if (it->second.first == id) {
            handlers_.erase(it);
            return;
        }
}

void Animator::Deliver(const AnimationEvent& e) {
    // A handler may destroy the animator; self is then empty and no member may be touched.
    Handle<Animator> self(this);
    // Held before any runs: a handler may unbind itself or others. Most events have one or two.
    constexpr std::size_t kHeld = 4;
    std::array<std::shared_ptr<const EventHandler>, kHeld> held;
    std::vector<std::shared_ptr<const EventHandler>> more;
    std::size_t count = 0;
    for (auto [it, end] = handlers_.equal_range(e.name); it != end; ++it, ++count) {
        // The first four handlers need no allocation; the fifth, at index 4, becomes more[0]. A
        // handler unbound during this delivery still runs, and one bound during it waits for the
        // next event.
        if (count < kHeld)
            held[count] = it->second.second;
        else
            more.push_back(it->second.second);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!self) return;
        const EventHandler& h = i < kHeld ? *held[i] : *more[i - kHeld];
        h(e.argument);
    }
    if (!self) return;
    // Collected before any is called, because a receiver may add or remove components, which would
    // upset the loop over them. Each is checked again just before its turn.
    std::vector<Handle<Component>> receivers;
    for (auto& c : gameObject()->components())
        if (c->IsAlive() && ComponentCast<AnimationEventReceiver>(c.get())) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled())
            ComponentCast<AnimationEventReceiver>(c)->OnAnimationEvent(e.name, e.argument);
}

Component* Animator::CopyTo(GameObject* target) const {
    auto* a = target->AddComponent<Animator>();
    // Going through SetController gives the copy an event callback bound to itself, and it starts
    // in the default state. Bound handlers and bool parameters are not carried over.
    if (player_.Controller()) a->SetController(player_.SharedController());
    a->player_.speed = player_.speed;
    a->player_.updateMode = player_.updateMode;
    return a;
}

}  // namespace engine
