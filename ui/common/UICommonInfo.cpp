/*
 * Builds the information card and fills it from the caller's parameters. Build stores the handles
 * that UpdateData writes through, and the layout is redone once the texts are in place.
 */
#include "ui/common/UICommonInfo.h"

#include <string>

#include "engine/GameObject.h"
#include "ui/common/UISpriteLoader.h"

void UICommonInfo::UpdateData(const ParamArray& param) {
    PlaySound("ui_tips");
    std::string storage;
    // The lookups share one storage string, which the next call may overwrite, so each text is
    // used before the following one is fetched.
    const std::string* name = TextParamAt(param, 0, storage);
    if (auto* t = txt_name.Get()) t->SetText(name ? *name : std::string());
    const std::string* desc = TextParamAt(param, 2, storage);
    // A missing text clears the label, so nothing from an earlier card remains; a missing icon
    // leaves the image untouched.
    if (auto* t = txt_desc.Get()) t->SetText(desc ? *desc : std::string());
    if (const std::string* icon = TextParamAt(param, 1, storage)) UISpriteLoader::Load(img_icon.Get(), *icon, true);
    Relayout(txt_desc.Get());
}

engine::GameObject* UICommonInfo::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent);
    auto* info = root.go()->AddComponent<UICommonInfo>();
    engine::UINode panel = MakeFrame(root, info, 760);
    info->txt_name = PanelText(panel, "Name", 48);
    // The icon keeps its own size, centred in a row of the panel.
    engine::UINode iconRow = panel.Empty("IconRow").Layout(-1, 220);
    info->img_icon = engine::Handle<engine::UIImage>(iconRow.Image("Icon").Size(200, 200).Get<engine::UIImage>());
    info->txt_desc = PanelText(panel, "Desc", 34);
    return root.go();
}
