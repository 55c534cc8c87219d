/*
 * Caches two sibling components on waking, then applies each lock change to badge, animation and
 * picture together.
 */
#include "ui/common/BottomBtn.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

void BottomBtn::Awake() {
    btn = engine::Handle<engine::Button>(GetComponent<engine::Button>());
    ani = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
}

void BottomBtn::Lock(bool locked) {
    state = locked;
    // Unlocking turns the badge on, whatever it showed before the lock.
    if (auto* dot = redDot.Get()) dot->SetActive(!locked);
    if (auto* animator = ani.Get()) animator->Play(locked ? "lockidle" : "idle");
    // A locked tab's picture is dimmed under its padlock.
    if (auto* image = GetComponent<engine::UIImage>()) image->color = locked ? engine::Color{120, 120, 130, 255} : engine::Color::White();
}
