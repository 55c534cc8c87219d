/*
 * Shows a relic's name and icon in a popup built in code, and switches board taps off and on with
 * its own visibility. UpdateData fills the widgets through the handles that Build sets, so Build
 * comes first. A tap on the backdrop closes the popup, as does the close button.
 */
#include "ui/progression/UIRelicsInfo.h"

#include "battle/board/BaseObjectData.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"

void UIRelicsInfo::UpdateData(const ParamArray& param) {
    const auto* const* data = ParamAt<RelicsData*>(param, 0);
    // Both the parameter and the pointer inside it may be null. Without a relic the name is
    // cleared, while the icon keeps its last picture.
    const QuickType::Relics* relics = data && *data ? (*data)->relics : nullptr;
    Home::SetText(txt_name, relics ? Utils::GetLanguage(relics->Name.str()) : std::string());
    if (relics) UISpriteLoader::Load(img_icon.Get(), relics->Icon.str());
}

void UIRelicsInfo::OnEnable() {
    if (auto* events = Home::Events()) events->EmitPropClick(false);
}

void UIRelicsInfo::OnDisable() {
    // The counterpart of OnEnable; the two must stay paired, or board taps would remain off after
    // the popup has gone.
    if (auto* events = Home::Events()) events->EmitPropClick(true);
}

engine::GameObject* UIRelicsInfo::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIRelicsInfo>();
    screen->layer = 2;
    engine::Handle<UIRelicsInfo> self(screen);
    // The backdrop gets a button of its own, and its listener checks a handle in case the screen
    // no longer exists.
    Home::Backdrop(root).go()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->Close();
    });
    engine::UINode panel =
        root.Panel("Panel", {255, 255, 255, 255}).Size(700, 520).Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    Home::CloseButton(panel, screen);
    engine::UINode name =
        panel.Text("txt_name", "", 46, {62, 39, 25, 255}).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    name.Pos(0, -36).Size(520, 70).Align(engine::TextAnchor::MiddleCenter).Wrap(false);
    screen->txt_name = engine::Handle<engine::Text>(name.Get<engine::Text>());
    engine::UINode icon = panel.Image("img_icon").Pos(0, -40).Size(260, 260);
    icon.RaycastTarget(false);
    if (auto* image = icon.Get<engine::UIImage>()) image->preserveAspect = true;
    screen->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    return root.go();
}
