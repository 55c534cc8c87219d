/*
 * Fills a reusable question box from positional parameters and passes the player's choice to one
 * stored handler. Build wires the two buttons through a handle to the box, a press reaches
 * OnClickYes or OnClickNo, and both run the handler before closing. The open sound follows the
 * filling, the close sound follows disabling.
 */
#include "ui/common/UIMessageBox.h"

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"

void UIMessageBox::UpdateData(const ParamArray& param) {
    std::string storage;
    const std::string* title = TextParamAt(param, 0, storage);
    // Set before the content is read, because both lookups share storage and the second may
    // overwrite the title.
    if (auto* t = txt_tittle.Get()) t->SetText(title ? *title : std::string());
    const std::string* content = TextParamAt(param, 1, storage);
    if (auto* t = txt_content.Get()) t->SetText(content ? *content : std::string());
    const Handler* handler = ParamAt<Handler>(param, 2);
    // A missing handler clears the one left from an earlier question.
    callback = handler ? *handler : Handler();
    PlaySound("ui_open");
}

void UIMessageBox::OnDisable() { PlaySound("ui_close"); }

void UIMessageBox::OnClickYes() {
    // Called through a copy, as the handler may reopen this box and replace callback while it is
    // still running.
    auto answer = callback;
    if (answer) answer(true);
    Close();
}

void UIMessageBox::OnClickNo() {
    auto answer = callback;
    if (answer) answer(false);
    Close();
    if (auto* events = EventManager::Instance()) events->EmitContinuePop();
}

engine::GameObject* UIMessageBox::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent);
    root.Stretch();
    auto* box = root.go()->AddComponent<UIMessageBox>();
    box->layer = 2;
    root.Panel("Shade", {0, 0, 0, 160}).Stretch();
    engine::UINode panel =
        root.Panel("Panel", {40, 48, 70, 255}).Size(860, 560).Sprite("Assets/Texture/UI/Common/box.png").Sliced();
    box->txt_tittle = engine::Handle<engine::Text>(panel.Text("Title", "", 52).Pos(0, 190).Size(800, 90).Get<engine::Text>());
    box->txt_content =
        engine::Handle<engine::Text>(panel.Text("Content", "", 36).Pos(0, 20).Size(780, 220).Wrap(true).Get<engine::Text>());
    engine::Handle<UIMessageBox> self(box);
    panel.Button("Yes", "Yes").Pos(-200, -190).Size(300, 100).OnClick([self] {
        if (auto* b = self.Get()) b->OnClickYes();
    });
    panel.Button("No", "No").Pos(200, -190).Size(300, 100).OnClick([self] {
        if (auto* b = self.Get()) b->OnClickNo();
    });
    return root.go();
}
