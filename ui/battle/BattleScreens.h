// The small battle screens of the edit phase, until the full battle screens exist: the edit
// screen's buttons (start the next wave, reroll the shelf, confirm laid cell pieces), the HUD
// with its gold counter and the fly-in of coins into it, the dragged prop's label, the relic's
// worker screen and a plain information panel for props and relics. They do what the board
// relies on: the events they raise, the snapshot write points and the battle state they change.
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
class RelicsObject;

// The HUD's services to the battle (the gold fly-in above all).
class BattleHud : public IBattleScreens {
public:
    static BattleHud& Shared();
    // Seconds an icon takes to reach the gold counter, and between two icons.
    static constexpr float kFlySeconds = 0.45f;
    static constexpr float kFlyStagger = 0.05f;

    bool HasGameHud() const override;
    void PlayFlyItemAnim(const std::string& key, engine::Vector3 from, int32_t count, const std::string& placement) override;
    int32_t RerollCount() const override;
    int32_t BuySlotCount() const override;
};

class UIEdit : public UIBase {
public:
    static constexpr const char* Key = "UIEdit";
    static inline int32_t rerollCount = 0;
    static inline int32_t buySlotCount = 0;

    engine::Handle<engine::GameObject> unlockPanel;
    engine::Handle<engine::GameObject> buttons;
    bool firstWave = true;

    static engine::GameObject* Build(engine::GameObject* parent);
    // [boxAnim]: false at the battle's start (the shelf at once), true after a wave.
    void UpdateData(const ParamArray& param) override;
    void OnStart();
    void OnReroll();
    void OnConfirmCells();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnterUnlock();
    BusSubscriptions events_;
};

class UIGame : public UIBase {
public:
    static constexpr const char* Key = "UIGame";
    engine::Handle<engine::Text> gold;
    engine::Handle<engine::Text> wave;
    engine::Handle<engine::Text> wall;

    static engine::GameObject* Build(engine::GameObject* parent);
    // The world point the coins fly to (under the gold counter).
    engine::Vector3 GoldTarget() const;

protected:
    void Update() override;
};

// The label of the dragged thing.
class UIDragProp : public UIBase {
public:
    static constexpr const char* Key = "UIDragProp";
    engine::Handle<engine::Text> label;
    static engine::GameObject* Build(engine::GameObject* parent);
    void UpdateData(const ParamArray& param) override;
};

// The workers of one relic: add one from the battle's pool, or take one back.
class UIRelicsStatus : public UIBase {
public:
    static constexpr const char* Key = "UIRelicsStatus";
    RelicsObject* relic = nullptr;
    engine::Handle<engine::Text> label;
    static engine::GameObject* Build(engine::GameObject* parent);
    void UpdateData(const ParamArray& param) override;
    void AddWorker();
    void RemoveWorker();

private:
    void Refresh();
};

// A plain panel with a title and a close button (the prop and relic information screens).
class UIInfoPanel : public UIBase {
public:
    engine::Handle<engine::Text> label;
    std::string screen;
    static engine::GameObject* Build(engine::GameObject* parent, const std::string& name);
    void UpdateData(const ParamArray& param) override;

protected:
    void OnDisable() override;
};

// Registers the templates of these screens.
void RegisterBattleScreens();
