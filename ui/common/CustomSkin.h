// The king's dressing: CustomSkin shows one part object per skin node under the matching bone
// of a character model (hiding the bone's other parts) and plays the model's animations; and
// CameraSoldier, the one camera that draws a unit asset into a render texture for a screen.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigEnums.h"
#include "core/MonoSingleton.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class CustomSkin : public engine::Component {
public:
    using Skins = std::vector<std::pair<SkinPos, int32_t>>;
    int32_t suitId = 1, headId = 101, backId = 201, weaponId = 301;
    std::string animName = "idle1";
    engine::Handle<engine::Animator> animator;

    // Shows the parts of each skin in order (a later skin on the same bone wins); ids below 1
    // are passed over; an empty anim keeps the current animation. A bone path or part that
    // the model lacks is passed over with a warning.
    void Dressed(const Skins& skinIds, const std::string& anim);
    template <class Map>
    void Dressed(const Map& skinIds, const std::string& anim) {
        Skins list;
        for (const auto& [pos, id] : skinIds) list.emplace_back(pos, id);
        Dressed(list, anim);
    }
    void Parse();
    void PlayAnim(const std::string& anim);
    void AnimEvent(const std::string&) {}

protected:
    void Awake() override;
};

class CameraSoldier : public MonoSingleton<CameraSoldier> {
public:
    static constexpr int kLayer = 8;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::GameObject> soldier;
    std::string curPath;
    const engine::RenderTexturePtr& rt() const { return rt_; }

    void ShowSolider(const std::string& key);

protected:
    void OnEnable() override;

private:
    engine::RenderTexturePtr rt_;
};
