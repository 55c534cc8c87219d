/*
 * Shows short effects from object pools on a battle layer and gives them back. Take fetches,
 * places and lists an effect and schedules its return; ReleaseAll returns the listed ones early.
 * Both ways end in Release, so an effect may reach it more than once.
 */
#include "battle/board/BoardEffects.h"

#include <vector>

#include "battle/BattleRoot.h"
#include "core/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/RenderComponents.h"
#include "engine/Tween.h"

namespace board_effects {

engine::Vector3 CentreOf(const engine::SpriteRenderer* sprite, const engine::Transform* fallback) {
    if (sprite) {
        const engine::Vector2 c = sprite->bounds().center;
        return {c.x, c.y, 0};
    }
    return fallback ? fallback->position() : engine::Vector3{};
}

namespace {

struct Shown {
    engine::Handle<Pool> pool;
    engine::Handle<engine::GameObject> effect;
};

std::vector<Shown>& Showing() {
    static std::vector<Shown> showing;
    return showing;
}

void Release(const Shown& shown) {
    Pool* p = shown.pool.Get();
    engine::GameObject* effect = shown.effect.Get();
    // An inactive effect counts as already returned, so it is not released a second time.
    if (p && effect && effect->activeSelf()) p->objectPool().Release(effect);
}

engine::GameObject* Take(const std::string& key, engine::Vector3 world) {
    Pool* pool = PoolManager::Instance() ? PoolManager::Instance()->GetPool(key) : nullptr;
    engine::GameObject* effect = pool ? pool->objectPool().Get() : nullptr;
    engine::Transform* layer = BattleRoot::Current().Layer(0);
    if (!effect) return nullptr;
    if (layer) {
        effect->SetParent(layer->gameObject(), false);
        // The position is set in local space, so the world point is converted to the layer's space
        // once the effect is its child.
        world = layer->InverseTransformPoint(world);
    }
    effect->transform()->SetLocalPosition({world.x, world.y, world.y});
    const Shown shown{engine::Handle<Pool>(pool), engine::Handle<engine::GameObject>(effect)};
    auto& showing = Showing();
    // Entries that ended by their own timer are dropped here, which keeps the list from growing.
    std::erase_if(showing, [](const Shown& s) { return !s.effect || !s.effect->activeSelf(); });
    showing.push_back(shown);
    // Unscaled time lets the effect end even while the game time is paused.
    engine::Tweens::Delay(kPopUpSeconds, [shown] { Release(shown); }).SetUnscaled().SetTarget(effect);
    return effect;
}

}  // namespace

void ShowPooled(const std::string& key, engine::Vector3 world) { Take(key, world); }

void ReleaseAll() {
    // The list is moved out first, so releasing works on a separate copy while the shared list is
    // already empty.
    auto showing = std::move(Showing());
    Showing().clear();
    for (const Shown& shown : showing) Release(shown);
}

void ShowAddEffect(engine::Vector3 world, AddEffectType type, int num) {
    engine::GameObject* effect = Take(kAddEffectKey, world);
    auto* text = effect ? effect->GetComponentInChildren<engine::WorldText>() : nullptr;
    // An effect without a text still shows and is returned by its timer.
    if (!text) return;
    text->text = "+" + std::to_string(num);
    switch (type) {
        case AddEffectType::Coin:
        case AddEffectType::Gold: text->style.color = {240, 200, 40, 255}; break;
        case AddEffectType::Hp: text->style.color = {60, 220, 90, 255}; break;
        case AddEffectType::Shield: text->style.color = {120, 170, 255, 255}; break;
        default: break;
    }
}

}  // namespace board_effects
