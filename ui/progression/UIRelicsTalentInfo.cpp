/*
 * Shows one relic talent and lets the player buy it. UpdateData looks the talent up by id, keeps
 * the config entries in rt and money, fills the views and shows the parts that fit the talent's
 * state. OnClick works on the rt kept there, leaves the decision to UserData and closes the popup
 * whatever the outcome. Build makes the views once and stores handles to those that UpdateData
 * fills or toggles, so it has to run before it.
 */
#include "ui/progression/UIRelicsTalentInfo.h"

#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/GameLanuch.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"

namespace {

// The talent's description with the parts of its arguments, empty parts kept.
std::string Describe(const std::string& key, const std::string& args) {
    // Splits at each comma, so "5,,10" gives "5", "" and "10", and a trailing comma adds one last
    // empty part. Keeping the empty parts holds every later argument at its own position in the
    // text.
    std::vector<engine::FormatArg> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = args.find(',', start);
        // The piece after the last comma has no end mark, so it takes the rest of the string and
        // the loop stops after adding it.
        parts.emplace_back(args.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return Utils::FormatLanguageArgs(key, parts);
}

}  // namespace

void UIRelicsTalentInfo::UpdateData(const ParamArray& param) {
    PlaySound("ui_tips");
    const ConfigManager* config = Home::Config();
    const UserData* user = Home::User();
    const int32_t* id = ParamAt<int32_t>(param, 0);
    // Null when the id is missing or the config is not there, which also clears a talent kept from
    // an earlier opening; OnClick then just closes. Past the next check a non-null rt also proves
    // config non-null, so config is used below without a test. rt is a borrowed pointer that this
    // popup does not own.
    rt = config && id ? config->GetRelicsTalent(*id) : nullptr;
    if (!rt || !user) return;
    UISpriteLoader::Load(img_icon.Get(), rt->Icon.str());
    // The user's price supplies only the currency here; the amount shown comes from the talent's
    // own MoneyNum.
    const RewardData price = user->GetRelicsTalentPrice(rt->Id);
    money = config->GetMoneyConfig(price.id);
    if (money) UISpriteLoader::Load(img_money.Get(), money->Icon.str());
    Home::SetText(txt_money, std::to_string(rt->MoneyNum));
    // The name comes from the branch, found by the talent's type and column, with the level added
    // as an argument.
    const auto* cls = config->GetRelicsTalentClassByTypeAndCol(rt->Type, rt->Col);
    Home::SetText(txt_name,
                  cls ? Utils::FormatLanguage("UIRelicsTalentInfo1", Utils::GetLanguage(cls->Name.str()), rt->Lv)
                      : std::string());
    Home::SetText(txt_desc, Describe(rt->Desc.str(), rt->Args.str()));
    moneyNum = rt->MoneyNum;
    // One state drives all four switches, so at most one of the three state blocks is visible.
    // btn_active needs its own call because it hangs on the screen root and would not be hidden
    // along with go_unlock.
    const UserData::RelicsTalentState state = user->GetRelicsTalentState(rt->Id);
    Home::SetActive(go_unlocked, state == UserData::RelicsTalentState::Unlocked);
    Home::SetActive(go_unlock, state == UserData::RelicsTalentState::Unlockable);
    Home::SetActive(btn_active, state == UserData::RelicsTalentState::Unlockable);
    Home::SetActive(go_locked, state == UserData::RelicsTalentState::Locked);
    if (GameLanuch::rmConfig.Open && !user->CheckTutorial(static_cast<int32_t>(TutorialType::RelicsTalent)) &&
        Home::Unlocked(Constants::RelicsTalentUnlockLevel, Home::Level()))
        Home::OpenUI("Tutorial9_3", {});
}

// BuyRelicsTalent checks and pays, so the state drawn on opening is not relied on here. Too little
// money gives the error sound and a tip naming the currency; any result other than these two
// closes the popup without a word.
void UIRelicsTalentInfo::OnClick() {
    UserData* user = Home::User();
    if (!rt || !user) {
        Close();
        return;
    }
    switch (user->BuyRelicsTalent(rt->Id)) {
        case UserData::RelicsTalentBuy::Bought: PlaySound("ui_levleFac"); break;
        case UserData::RelicsTalentBuy::TooPoor:
            PlaySound("ui_error");
            Home::Tip(
                Utils::FormatLanguage("UITipScript5", money ? Utils::GetLanguage(money->Name.str()) : std::string()));
            break;
        default: break;
    }
    Close();
}

// Builds the tree from the back to the front: backdrop, panel with its texts, then the button on
// the root so that it lies above the panel.
engine::GameObject* UIRelicsTalentInfo::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIRelicsTalentInfo>();
    screen->layer = 2;
    // The click handler holds this handle, so a tap after the popup is destroyed does nothing.
    engine::Handle<UIRelicsTalentInfo> self(screen);
    Home::Backdrop(root);
    engine::UINode panel =
        root.Panel("Panel", {255, 255, 255, 255}).Size(820, 760).Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    Home::CloseButton(panel, screen);
    const engine::Color ink{62, 39, 25, 255};
    engine::UINode name = panel.Text("txt_name", "", 44, ink).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    name.Pos(0, -40).Size(660, 70).Align(engine::TextAnchor::MiddleCenter).Wrap(false);
    screen->txt_name = engine::Handle<engine::Text>(name.Get<engine::Text>());
    engine::UINode icon = panel.Image("img_icon").Pos(0, 140).Size(200, 200);
    // The icon takes no taps, as it is only a picture.
    icon.RaycastTarget(false);
    if (auto* image = icon.Get<engine::UIImage>()) image->preserveAspect = true;
    screen->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode desc = panel.Text("txt_desc", "", 36, {90, 64, 44, 255}).Pos(0, -30).Size(720, 120);
    desc.Align(engine::TextAnchor::MiddleCenter).Wrap(true);
    screen->txt_desc = engine::Handle<engine::Text>(desc.Get<engine::Text>());

    engine::UINode unlock =
        panel.Empty("go_unlock").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 200).Size(460, 60);
    engine::UINode priceRow = unlock.Empty("price").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Size(300, 56);
    // The coin covers 50 to 100 from the row's left edge and the price text begins at 110, which
    // leaves a gap of 10.
    engine::UINode coin =
        priceRow.Image("img_money").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(50, 0).Size(50, 50);
    coin.RaycastTarget(false);
    screen->img_money = engine::Handle<engine::UIImage>(coin.Get<engine::UIImage>());
    engine::UINode cost =
        priceRow.Text("txt_money", "", 38, ink).Stretch(110, 0, 0, 0).Align(engine::TextAnchor::MiddleLeft);
    cost.Wrap(false);
    screen->txt_money = engine::Handle<engine::Text>(cost.Get<engine::Text>());
    // The unlock button sits on the screen itself, where the tutorial finds it.
    engine::UINode active = Home::Button(root, "btn_active", "UIRelicsTalentInfo2", {255, 255, 255, 255}).Pos(0, -250);
    active.Size(400, 120).Sprite("Assets/Texture/UI/Common/button_green.png").Child("Label").FontSize(44);
    active.OnClick([self] {
        if (auto* s = self.Get()) s->OnClick();
    });
    screen->btn_active = engine::Handle<engine::GameObject>(active.go());
    screen->go_unlock = engine::Handle<engine::GameObject>(unlock.go());
    // Makes a state line at the foot of the panel. Both lines take the same place, which works
    // because UpdateData shows only one of them at a time. Each reaches from 76 to 186 above the
    // bottom edge, just under the price block that starts at 200.
    const auto state = [&](const char* n, const char* key, engine::Color color) {
        engine::UINode line = panel.Text(n, "", 40, color).Key(key).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0});
        line.Pos(0, 76).Size(700, 110).Align(engine::TextAnchor::MiddleCenter).Wrap(true);
        return engine::Handle<engine::GameObject>(line.go());
    };
    screen->go_locked = state("go_locked", "UIRelicsTalentInfo3", {150, 60, 50, 255});
    screen->go_unlocked = state("go_unlocked", "UIRelicsTalentInfo4", {40, 130, 60, 255});
    return root.go();
}
