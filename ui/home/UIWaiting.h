// The modal wait overlay around slow requests (purchases, sign-in and binding, the restore of
// purchases), and the small wall panel with a gem bar.
//
// The overlay closes after 20 s of real time with a tip when nobody closed it, so a lost answer
// never leaves the game blocked; a late answer (a purchase result through the purchase
// listener) still arrives and is delivered as usual, its close of the overlay then does nothing.
#pragma once

#include <functional>

#include "core/UIBase.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "ui/home/UITop.h"

class UIWaiting : public UIBase {
public:
    static constexpr const char* Key = "UIWaiting";
    static constexpr float TimeOut = 20;

    using Action = std::function<void()>;
    Action a;

    // [0] optional: an action run at once (kept for a later open without arguments).
    void UpdateData(const ParamArray& param) override;
    // Closes the overlay; one still loading closes as soon as it is made (the screen manager
    // alone would leave it up: it closes open screens only).
    static void CloseOverlay();
    // Opens the overlay, awaits `work`, and closes the overlay on every outcome, an error of the
    // work included (which is logged and reads as false).
    static engine::Task<bool> Around(std::function<engine::Task<bool>()> work, std::string what);
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TimeOutAfter();
    static inline bool closeOnOpen_ = false;
};

class UIWallPanel : public UIBase {
public:
    static constexpr const char* Key = "UIWallPanel";
    engine::Handle<UITop> goTop;
    void UpdateData(const ParamArray& param) override;
    static engine::GameObject* Build(engine::GameObject* parent);
};
