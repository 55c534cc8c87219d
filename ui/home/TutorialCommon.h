// A tutorial step: a screen of its own over the screen it teaches, with a pointing hand on the
// control to press, an optional speech box that types its lines, and a full-screen catcher
// that takes every tap. A tap on the highlighted control is passed through to it, so the
// player really performs the action; a tap elsewhere is ignored. After its required number of
// accepted taps the step records its tutorial as done and closes; closing opens the next step
// of its chain. Steps with rules of their own derive from TutorialCommon (TutorialSteps.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/UIBase.h"
#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

class UIGray;

class TutorialCommonDialog : public engine::Component {
public:
    engine::Handle<engine::Text> dialogueText;
    float typingSpeed = 0.05f;
    std::vector<std::string> dialogueLines;
    int currentLineIndex = 0;
    bool isTyping = false;
    engine::RoutineHandle typing;
    engine::Handle<engine::Animator> animator;
    bool isTypeEnd = false;
    std::function<void()> TypeEnd;
    // The speaker's states while typing and after; `play` replaces the animator (the battle's
    // king speaks through the HUD).
    std::string speakState = "speak", idleState = "idle1";
    std::function<void(const std::string& state)> play;

    void StartDialogue(std::function<void()> callBack);
    void OnClick();
    void CloseDialogue();

private:
    engine::Routine TypeText(std::string line);
    engine::Routine Rebuild();
    void ShowWholeLine();
    void Play(const std::string& state);
    std::string line_;
};

// The values a step's layout data gives it.
struct TutorialStepSetting {
    std::string name;
    std::string UIName;
    std::string Path;
    int clickMax = 1;
    std::string animName = "click";
    std::string next_Tutorial;
    int finish_Tutorial = 0;
    std::vector<std::string> dialogue;
};

class TutorialCommon : public UIBase {
public:
    std::string UIName;
    std::string Path;
    engine::Handle<engine::Button> targetBtn;
    int clickNum = 0;
    int clickMax = 1;
    engine::Handle<engine::Animator> animator;
    std::string animName;
    std::string next_Tutorial;
    int finish_Tutorial = 0;
    engine::Handle<TutorialCommonDialog> dialog;
    // The hand (moved onto the target once it is found, unless a step places it itself).
    engine::Handle<engine::RectTransform> hand;
    bool handOnTarget = true;

    void UpdateData(const ParamArray& param) override;
    // Every tap on the step's catcher, at that screen point.
    void OnClick(engine::Vector2 position);
    virtual void ProcessEnd();
    engine::Routine StartAnim(UIGray* gray, engine::Handle<engine::Button> handler, engine::PointerEventData data);
    // The target's screen point in this step's own rectangle (around its pivot).
    engine::Vector2 ToLocal(engine::Vector2 screen) const;
    void MoveHandTo(engine::Vector2 screen);
    void ApplySetting(const TutorialStepSetting& setting);

    // A step's layout: the catcher, the hand and (with lines) the speech box; `T` is the
    // step's class.
    template <class T>
    static engine::GameObject* Build(engine::GameObject* parent, const TutorialStepSetting& setting) {
        engine::GameObject* go = MakeRoot(parent, setting.name);
        auto* step = go->AddComponent<T>();
        Layout(step, setting);
        go->SetActive(true);
        return go;
    }

protected:
    // Runs each time the step is shown (the first time with its first arguments).
    virtual void OnShown() {}
    virtual void OnHidden() {}
    // Every frame after the target search.
    virtual void AfterSearch() {}
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FindTarget();
    bool shown_ = false;

private:
    void Show();
    static engine::GameObject* MakeRoot(engine::GameObject* parent, const std::string& name);
    static void Layout(TutorialCommon* step, const TutorialStepSetting& setting);
    bool placed_ = false;
};
