/*
 * Assembles a simple screen in code and gives it an optional way on. Build creates the root,
 * attaches the component and lays out background, name and button; a click reaches Continue, which
 * asks for the loading screen and then closes this one.
 */
#include "ui/common/PlaceholderScreen.h"

#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"

void PlaceholderScreen::Continue() {
    if (auto* ui = UIManager::Instance()) ui->OpenUI("UILoading", {std::string("main")});
    // Runs even without a UI manager, in which case nothing is opened first.
    Close();
}

engine::GameObject* PlaceholderScreen::Build(engine::GameObject* parent, const std::string& name, int layer,
                                             bool canContinue) {
    engine::UINode root = engine::UIBuilder::Node(name, parent);
    auto* screen = root.go()->AddComponent<PlaceholderScreen>();
    screen->layer = layer;
    screen->screenName = name;
    // The bottom bar keeps to its band so the home screen shows above it.
    if (name == "UIBottom") {
        root.Bottom(220);
        root.Panel("Background", {36, 44, 64, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    } else {
        root.Stretch();
        root.Panel("Background", {30, 52, 74, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    }
    root.Text("Name", name, 64).Stretch().Align(engine::TextAnchor::MiddleCenter);
    if (canContinue) {
        // The click handler outlives this call, so it goes through a handle and does nothing once
        // the component is gone.
        engine::Handle<PlaceholderScreen> self(screen);
        root.Button("Continue", "Continue").Pos(0, -300).Size(420, 110).OnClick([self] {
            if (auto* s = self.Get()) s->Continue();
        });
    }
    return root.go();
}
