/*
 * Describes one prop in a popup: icon, name, level, stars and a text with its figures filled in.
 * UpdateData accepts either a PropData or a bare PropLevel row, finds the maximum number in a
 * different way for each, and both paths meet in Fill. If enableCollider is set, PropClick goes
 * out as false on opening and true on closing. Two small pieces follow: a screen that only holds
 * the pause while enabled, and a bag that announces a new card.
 */
#include "ui/battle/UIProp.h"

#include <cmath>

#include "battle/BattleRoot.h"
#include "battle/PauseHolders.h"
#include "battle/board/BaseObjectData.h"
#include "battle/cards/SkillController.h"
#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"
#include "ui/home/HomeUtils.h"

engine::GameObject* UIProp::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIProp>();
    screen->layer = 2;
    engine::Handle<UIProp> self(screen);
    engine::UINode shade = Home::Backdrop(root, {0, 0, 0, 120});
    // An unseen button over the whole screen, built before the panel: a tap on the shade closes
    // the popup.
    shade.Button("close", "", {0, 0, 0, 0}).Stretch().OnClick([self] {
        if (auto* s = self.Get()) s->Close();
    });
    engine::UINode panel = root.Panel("Panel", {30, 36, 56, 245}).Size(860, 640);
    screen->image = engine::Handle<engine::UIImage>(
        panel.Image("image").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(40, -40).Size(200, 200).RaycastTarget(false).Get<engine::UIImage>());
    screen->nameText = engine::Handle<engine::Text>(panel.Text("nameText", "", 52).Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Pos(280, -50).Size(-320, 70)
                                                        .Align(engine::TextAnchor::MiddleLeft).Preset("Outline").Get<engine::Text>());
    screen->levelText = engine::Handle<engine::Text>(panel.Text("levelText", "", 40).Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Pos(280, -130).Size(-320, 56)
                                                         .Align(engine::TextAnchor::MiddleLeft).Get<engine::Text>());
    engine::UINode stars = panel.Empty("tran_star").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(280, -195).Size(300, 50);
    // Four stars, the same number Fill passes to SetStar. They only display the level, so they
    // take no input.
    for (int i = 0; i < 4; ++i) {
        engine::UINode star = stars.Toggle("star" + std::to_string(i), "", false).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(60.0f * i, 0).Size(50, 50);
        star.Interactable(false);
    }
    screen->tran_star = stars.go()->handle();
    screen->obj_main = panel.Text("obj_main", "", 30).Key("UIProp1").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-40, -200).Size(240, 40).go()->handle();
    screen->obj_other = panel.Text("obj_other", "", 30).Key("UIProp2").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-40, -200).Size(240, 40).go()->handle();
    screen->descText = engine::Handle<engine::Text>(panel.Text("descText", "", 36).Stretch(40, 40, 40, 280).Wrap(true)
                                                        .Align(engine::TextAnchor::UpperLeft).Get<engine::Text>());
    root.Active(true);
    return root.go();
}

// Fills the placeholders of the translated text. The closing brace is part of each token, so {num}
// doesn't touch {num2} or {numMax}, whichever is replaced first.
std::string UIProp::Describe(const QuickType::Prop& prop, const QuickType::PropLevel& row, int32_t numMax) {
    std::string text = Utils::GetLanguage(prop.Desc.str());
    auto replace = [&text](const std::string& from, const std::string& to) {
        // The search resumes behind the inserted text, so a value that held its own token couldn't
        // loop forever.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    replace("{cd}", Utils::FormatNumber(row.Cd));
    replace("{num}", Utils::FormatNumber(row.Effect));
    // Shown without a sign: an Effect of -0.25 gives 25.
    replace("{pct}", Utils::FormatNumber(std::fabs(row.Effect * 100)));
    replace("{num2}", std::to_string(row.Num));
    replace("{numMax}", std::to_string(numMax));
    return text;
}

// The first parameter is tried as a PropData pointer, then as a pointer to a level row; a null
// pointer counts as absent. Without a config the popup stays as it was.
void UIProp::UpdateData(const ParamArray& param) {
    const ConfigManager* config = Home::Config();
    if (!config) return;
    if (const auto* const* data = ParamAt<PropData*>(param, 0); data && *data) {
        const PropData& p = **data;
        const QuickType::Prop* prop = config->GetProp(p.typeId);
        int32_t numMax = 0;
        const QuickType::PropLevel* row = config->GetPropLevel(p.typeId, p.level);
        if (prop && prop->Func.str() == "GenerateMinion" && p.propLevel && p.monster) {
            SkillController* skills = BattleRoot::Current().skillController;
            const float pop = skills ? skills->GetAttribute(UnitType::Prop, static_cast<MinionType>(p.monster->MinionType),
                                                            AttributeType::PopulationLimit)
                                     : 0;
            // The population attribute is a share on top of the base: 0.5 with a NumMax of 3 gives
            // 4.5, cut to 4. Without a skill controller it is 0 and NumMax stands.
            numMax = static_cast<int32_t>((pop + 1) * static_cast<float>(p.propLevel->NumMax));
        }
        Fill(prop, row, numMax);
        return;
    }
    if (const auto* const* level = ParamAt<const QuickType::PropLevel*>(param, 0); level && *level)
        Fill(config->GetProp((*level)->Id), *level, (*level)->NumMax);
}

void UIProp::Fill(const QuickType::Prop* prop, const QuickType::PropLevel* row, int32_t numMax) {
    if (!prop || !row) return;
    if (auto* img = image.Get()) {
        img->SetSpriteKey(row->Icon.str());
        // Comes after the sprite, whose size replaces the 200 by 200 set in Build.
        img->SetNativeSize();
    }
    Home::SetText(nameText, Utils::GetLanguage(prop->Name.str()));
    Home::SetText(levelText, Utils::FormatLanguage("UIFacilityItemScript1", row->Level));
    Home::SetText(descText, Describe(*prop, *row, numMax));
    SetStar(tran_star.Get(), 4, row->Level);
    Home::SetActive(obj_other, prop->Type <= 0);
    Home::SetActive(obj_main, prop->Type > 0);
}

// With max 4 and star 2, children 0 and 1 are lit, 2 and 3 shown unlit; children from max on are
// hidden. A star above max lights every visible one.
void UIProp::SetStar(engine::GameObject* layout, int32_t max, int32_t star) {
    if (!layout) return;
    int32_t i = 0;
    for (engine::GameObject* child : layout->children()) {
        child->SetActive(i < max);
        if (auto* toggle = child->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(i < star);
        ++i;
    }
}

// The flag must keep its value while the popup is open, or the false sent here is not matched by
// the true from OnDisable.
void UIProp::OnEnable() {
    if (enableCollider)
        if (auto* bus = EventManager::Instance()) bus->EmitPropClick(false);
}

void UIProp::OnDisable() {
    if (enableCollider)
        if (auto* bus = EventManager::Instance()) bus->EmitPropClick(true);
}

engine::GameObject* UISelectSkill::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    root.go()->AddComponent<UISelectSkill>()->layer = 2;
    root.Active(true);
    return root.go();
}

// Hold and Release use the same Key, as a hold without its release would keep time stopped.
void UISelectSkill::OnEnable() { PauseHolders::Hold(Key); }
void UISelectSkill::OnDisable() { PauseHolders::Release(Key); }

void CardBag::OnTrigger() {
    if (auto* bus = EventManager::Instance()) bus->EmitOnNewCard();
}
