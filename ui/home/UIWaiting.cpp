/*
 * Puts a blocking overlay over the game while a request runs, and takes it down on an answer or a
 * timeout. Around opens it, awaits the work and ends in CloseOverlay, which closes the screen or,
 * while that is still loading, sets a static flag for the next UpdateData to use up. OnEnable
 * starts the timeout and tells the home events of the opening, OnDisable of the closing. The wall
 * panel at the end is a separate, plain screen.
 */
#include "ui/home/UIWaiting.h"

#include <exception>

#include "core/EventManager.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIBuilder.h"
#include "ui/home/HomeUtils.h"

void UIWaiting::CloseOverlay() {
    auto* ui = UIManager::Instance();
    if (!ui) return;
    if (ui->GetUI(Key))
        ui->CloseUI(Key);
    else if (ui->isLoading[Key])
        closeOnOpen_ = true;
}

void UIWaiting::UpdateData(const ParamArray& param) {
    if (closeOnOpen_) {
        // Cleared before closing, so one early close uses up one open and the next overlay stays
        // up. The stored action is not run on this path.
        closeOnOpen_ = false;
        Close();
        return;
    }
    if (!param.empty()) {
        const auto* action = ParamAt<Action>(param, 0);
        // An argument that holds no Action empties `a`, so an action left from an earlier open
        // cannot run in its place.
        a = action ? *action : Action{};
    }
    if (a) a();
}

void UIWaiting::OnEnable() {
    if (auto* events = Home::Events()) events->EmitOnWaitingOpen();
    StartRoutine(TimeOutAfter());
}

void UIWaiting::OnDisable() {
    if (auto* events = Home::Events()) events->EmitOnWaitingClose();
}

engine::Routine UIWaiting::TimeOutAfter() {
    co_await engine::WaitForSecondsRealtime(TimeOut);
    engine::Log::Warning("UIWaiting: no answer after " + std::to_string(static_cast<int>(TimeOut)) + " s; closed");
    Home::Tip(Utils::GetLanguage("UIWaitingScript1"));
    Close();
}

engine::Task<bool> UIWaiting::Around(std::function<engine::Task<bool>()> work, std::string what) {
    Home::OpenUI(Key, {});
    bool ok = false;
    try {
        ok = co_await work();
    } catch (const std::exception& e) {
        engine::Log::Error(what + " failed: " + e.what());
    }
    CloseOverlay();
    co_return ok;
}

engine::GameObject* UIWaiting::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Inactive while the component and children are added; the switch at the end turns on the
    // finished overlay.
    root.Active(false);
    root.go()->AddComponent<UIWaiting>()->layer = 3;
    Home::Backdrop(root, {0, 0, 0, 150});
    engine::UINode spinner = root.Image("spinner", "Assets/Texture/UI/loading.png", {255, 255, 255, 230}).Size(140, 140);
    spinner.RaycastTarget(false);
    root.Text("txt", "", 36).Key("UIWaitingScript2").Pos(0, -130).Size(800, 60).Align(engine::TextAnchor::MiddleCenter);
    root.Active(true);
    return root.go();
}

void UIWallPanel::UpdateData(const ParamArray&) {
    if (auto* top = goTop.Get()) top->Init({6}, false);
}

engine::GameObject* UIWallPanel::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* panel = root.go()->AddComponent<UIWallPanel>();
    panel->layer = 2;
    Home::Backdrop(root, {20, 26, 40, 240});
    Home::CloseButton(root, panel).Pos(-16, -170);
    panel->goTop = engine::Handle<UITop>(UITop::Build(root));
    return root.go();
}
