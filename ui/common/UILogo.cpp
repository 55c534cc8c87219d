/*
 * Builds a full-stretch splash screen whose start-up coroutine waits, asks the root to load the
 * main screen and closes.
 */
#include "ui/common/UILogo.h"

#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "ui/GameRoot.h"

void UILogo::Start() { StartRoutine(ShowThenLoad()); }

engine::Routine UILogo::ShowThenLoad() {
    co_await engine::WaitForSeconds(ShowSeconds);
    // The load is requested before closing; without a root the screen still closes.
    if (auto* root = GameRoot::Instance()) root->LoadMain();
    Close();
}

engine::GameObject* UILogo::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent);
    root.Stretch();
    root.go()->AddComponent<UILogo>()->layer = 3;
    root.Panel("Background", {12, 14, 22, 255}).Stretch();
    root.Image("Logo", "Assets/Texture/UI/logo.png").Size(640, 640);
    return root.go();
}
