// The battle screens' services to the battle (the fly-in of coins into the HUD's gold counter),
// the small screen of the board (the dragged prop's label) and the registration of every battle
// screen's template.
#pragma once

#include <cstdint>
#include <string>

#include "battle/BattleRoot.h"
#include "core/Params.h"
#include "core/UIBase.h"
#include "engine/Handle.h"
#include "battle/BusSubscriptions.h"
#include "engine/ui/Graphic.h"

namespace engine {
class GameObject;
}

// The HUD's services to the battle (the gold fly-in above all: the battle has credited the gold,
// the HUD's counter takes each coin in as it lands).
class BattleHud : public IBattleScreens {
public:
    static BattleHud& Shared();
    // Seconds an icon takes to reach the gold counter, and between two icons.
    static constexpr float kFlySeconds = 0.45f;
    static constexpr float kFlyStagger = 0.05f;

    bool HasGameHud() const override;
    void ShowGoldFlight(const std::string& key, engine::Vector3 from, int32_t count) override;
    void ShowNewCardOfferAfter(int32_t frames) override;
    int32_t RerollCount() const override;
    int32_t BuySlotCount() const override;
    void PlayFlyBuff(const std::string& key, engine::Vector3 from, std::function<engine::GameObject*()> target,
                     std::function<void(engine::GameObject*)> arrived) override;
    void PlayFlyRageAnim(const std::string& key, int32_t count, engine::Vector3 from,
                         std::function<void()> arrived) override;
    // Summon points fly to the king panel's counter; without the HUD none flies and none counts.
    static constexpr const char* kSummonPointKey = "Assets/Prefab/UI/Game/summonPoint.prefab";
    void PlayFlySummonPointAnim(int32_t count, engine::Vector3 from, std::function<void()> arrived) override;
};

// The label of the dragged thing.
class UIDragProp : public UIBase {
public:
    static constexpr const char* Key = "UIDragProp";
    engine::Handle<engine::Text> label;
    static engine::GameObject* Build(engine::GameObject* parent);
    void UpdateData(const ParamArray& param) override;
};

// The tutorial steps' hooks into the battle screens and the board (TutorialBattle).
class BattleScreenSeams {
public:
    static void Install();
    static void Uninstall();
};

// Registers the templates of these screens.
void RegisterBattleScreens();
