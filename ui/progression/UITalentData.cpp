/*
 * Fills a pop-up list with the user's summed talent bonuses, one row for each entry of a fixed
 * table. Build makes the panel, an empty list and an inactive row template; UpdateData clears the
 * list and copies the template anew, so a repeated call replaces the rows. A press on the backdrop
 * closes the pop-up.
 */
#include "ui/progression/UITalentData.h"

#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ObjectCopy.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"

void UITalentData::UpdateData(const ParamArray&) {
    PlaySound("ui_tips");
    engine::GameObject* root = trans_itemRoot.Get();
    engine::GameObject* templ = go_item.Get();
    const UserData* user = Home::User();
    if (!root || !templ || !user) return;
    // The template hangs under the panel, not under this list, so clearing the list leaves it in
    // place for the copies below.
    for (engine::GameObject* child : root->children()) engine::Object::Destroy(child);
    // The key is both the language key of the label and the name of the row's object; the format
    // goes to FormatNumber together with the total.
    struct Row {
        const char* key;
        TalentType type;
        const char* format;
    };
    // The attack total stands for the king and for the units alike.
    const Row rows[] = {{"UIPropertyShowScript3", TalentType::WallHp, ""},
                        {"UIPropertyShowScript13", TalentType::Hp, "P1"},
                        {"UIPropertyShowScript10", TalentType::Atk, "P1"},
                        {"UIPropertyShowScript11", TalentType::Atk, "P1"}};
    for (const Row& r : rows) {
        engine::GameObject* row = engine::Instantiate(templ, root);
        row->SetName(r.key);
        // A copy starts out inactive like its template and has to be switched on.
        row->SetActive(true);
        if (auto* name = row->FindChild("name")) name->GetComponent<engine::Text>()->SetText(Utils::GetLanguage(r.key));
        if (auto* num = row->FindChild("num"))
            num->GetComponent<engine::Text>()->SetText(
                "+" + Utils::FormatNumber(user->GetAllTalentLevelContent(r.type), r.format));
    }
}

engine::GameObject* UITalentData::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UITalentData>();
    screen->layer = 2;
    engine::Handle<UITalentData> self(screen);
    // The listener holds a handle instead of the raw pointer, so a press does nothing once the
    // handle yields null.
    Home::Backdrop(root).go()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->Close();
    });
    engine::UINode panel =
        root.Panel("Panel", {255, 255, 255, 255}).Size(860, 620).Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    // The anchors span the panel's width, so the size is relative to it: 860 - 120 = 740 wide.
    panel.Text("title", "", 50, {62, 39, 25, 255})
        .Key("UITalentData1")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -30)
        .Size(-120, 80)
        .Align(engine::TextAnchor::MiddleCenter);
    Home::CloseButton(panel, screen);
    engine::UINode list = panel.Column("trans_itemRoot", 14).Stretch(40, 40, 40, 140);
    list.ControlChildSize(true, true).ExpandChildren(true, false).ChildAlignment(engine::TextAnchor::UpperCenter);
    screen->trans_itemRoot = engine::Handle<engine::GameObject>(list.go());
    // UpdateData finds the two texts of each copy by their names, name and num, so these must stay
    // as they are.
    engine::UINode item =
        panel.Panel("go_item", {60, 44, 36, 255}).Layout(-1, 100).Sprite("Assets/Texture/UI/Common/panel_dark.png");
    item.Sliced().Active(false);
    item.Text("name", "", 36).Stretch(30, 0, 260, 0).Align(engine::TextAnchor::MiddleLeft).Preset("Outline");
    item.Text("num", "", 40, {140, 235, 120, 255})
        .Stretch(0, 0, 30, 0)
        .Align(engine::TextAnchor::MiddleRight)
        .Preset("Outline");
    screen->go_item = engine::Handle<engine::GameObject>(item.go());
    return root.go();
}
