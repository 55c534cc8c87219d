/*
 * Builds a popup with a title and a text and fills both from the caller's parameters, clearing a
 * label whose parameter is missing.
 */
#include "ui/common/UICommonMessage.h"

#include <string>

#include "engine/GameObject.h"

void UICommonMessage::UpdateData(const ParamArray& param) {
    PlaySound("ui_tips");
    std::string storage;
    // Both lookups use the same storage string, so the title is set before the content is fetched.
    const std::string* title = TextParamAt(param, 0, storage);
    if (auto* t = txt_name.Get()) t->SetText(title ? *title : std::string());
    const std::string* content = TextParamAt(param, 1, storage);
    if (auto* t = txt_desc.Get()) t->SetText(content ? *content : std::string());
    Relayout(txt_desc.Get());
}

engine::GameObject* UICommonMessage::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent);
    auto* message = root.go()->AddComponent<UICommonMessage>();
    engine::UINode panel = MakeFrame(root, message, 860);
    message->txt_name = PanelText(panel, "Title", 48);
    message->txt_desc = PanelText(panel, "Content", 34);
    // Set after PanelText has created the label, so that longer content reads from the upper left.
    message->txt_desc->alignment = engine::TextAnchor::UpperLeft;
    return root.go();
}
