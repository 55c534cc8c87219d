// The tutorial chain: the settings of every step screen ("Tutorial1_0" … "Tutorial11_0") and the
// step classes that carry rules of their own. Which screen opens which step, and when, lives
// with the opening screens (the hub opens 1_0, 2_0, 5_0, 6_0 and 9_0; the battle screens open
// the battle steps).
//
// Design note: the battle steps reach the battle through TutorialBattle, a seam of plain hooks
// the battle screens install (the drag result, the HUD king's animation, the relics on the
// board). A hook left unset answers "nothing there": the drag hint never closes on its own,
// a relic step without its relic logs once and closes without acting.
#pragma once

#include "battle/BattleCommand.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "engine/Vector.h"
#include "engine/ui/Graphic.h"
#include "ui/home/TutorialCommon.h"

class BaseObject;
class BaseObjectData;

class TutorialBattle {
public:
    // True when something of the shelf now stands on the board (a cell piece or a prop).
    static inline std::function<bool()> dragSuccess;
    // The battle HUD's king animation: real-time updating on or off, and a state to play.
    static inline std::function<void(bool realtime)> kingRealtime;
    static inline std::function<void(const std::string& state)> kingPlay;
    // A first-kind relic of the board (the first in board order; with `cleared` only a cleared
    // one), its world position, the opening of its status screen and its own tap handling.
    struct Relic {
        engine::Vector3 position;
        std::function<void()> openStatus;
        std::function<void()> click;
    };
    static inline std::function<std::optional<Relic>(bool cleared)> firstKindRelic;

    // The battle's pause: time stops when it runs, and runs again at the chosen battle speed.
    static void PauseGame();
    static void ResumeGame();
};

class TutorialSteps {
public:
    // Every configured step, in chain order.
    static const std::vector<TutorialStepSetting>& Settings();
    static const TutorialStepSetting* Find(const std::string& name);
    // Registers every step screen by its name.
    static void Register();
};

// The drag hint of the first edit phase: a hand moving from the shelf up to the board, with a
// guide line stretching behind it.
class Tutorial1_1 : public UIBase {
public:
    static constexpr float HandX = 30, TopY = -140, LineOffset = 70, LineExtra = 55;
    static constexpr float MoveTime = 1.0f, FadeTime = 0.33f;

    engine::Handle<engine::RectTransform> handTrans, lineTrans;
    engine::Handle<engine::UIImage> handImg, lineImg;

    // [0] the shelf content height.
    void UpdateData(const ParamArray& param) override;
    void OnPickUp(BaseObject* object, BaseObjectData* data);
    void OnDragEnd();
    static bool DragSuccess();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowHint(bool shown);
    void Play(float startY);
    bool PlaceOnShelf();
    engine::Tween loop_;
    float startY_ = 0;
    float height_ = 0;
    bool placed_ = true;
};

class Tutorial2_1 : public TutorialCommon {
protected:
    void OnShown() override;
    void OnHidden() override;

private:
    engine::Routine PlaceHand();
};

// The gift box of the battle: one tap opens it.
class Tutorial3_0 : public UIBase {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> handObject;
    bool clicked = false;

    void OnOpenGiftClick();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
};

class Tutorial4_0 : public TutorialCommon {
public:
    engine::Handle<engine::RectTransform> rerollButton;
    void OnRerollClick();

protected:
    void AfterSearch() override;
    void OnHidden() override;
};

// Plain steps that record their tutorial when hidden.
class Tutorial5_2 : public TutorialCommon {
protected:
    void OnHidden() override;
};
class Tutorial6_2 : public TutorialCommon {
protected:
    void OnHidden() override;
};

// The king's speech when the first summon point drops: a speech box whose speaker is the HUD's
// king ("idle4" while typing, "idle3" after).
class Tutorial7_0 : public UIBase {
public:
    engine::Handle<TutorialCommonDialog> dialog;
    engine::Handle<UIBase> main;

    void OnClick();
    void CloseDialogue();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The speech read through as a battle command (the automatic player's); a second read does
    // nothing.
    void Read(const battle::BattleCommand&);
    bool closed_ = false;
};

class Tutorial8_0 : public TutorialCommon {
protected:
    void OnShown() override;
    void OnHidden() override;

private:
    bool paused_ = false;
};

class Tutorial9_0 : public TutorialCommon {
protected:
    void OnShown() override;
};

class Tutorial10_1 : public TutorialCommon {
public:
    std::optional<TutorialBattle::Relic> ro;
    void ProcessEnd() override;

protected:
    void OnShown() override;
    void AfterSearch() override;
    virtual bool Cleared() const { return false; }

private:
    bool skip_ = false;
};

class Tutorial10_3 : public Tutorial10_1 {
public:
    void ProcessEnd() override;

protected:
    bool Cleared() const override { return true; }
};
