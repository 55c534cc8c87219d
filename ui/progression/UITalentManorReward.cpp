/*
 * Shows the income the manor has gathered and lets the user claim it. Recount does all the display
 * work: it takes one snapshot of the income and writes each text and the look of the claim button
 * from it. It runs on enable, on UpdateData, after a claim, and in each Update while init is set.
 * The amounts come from UserData, so the pop-up keeps no count of its own.
 */
#include "ui/progression/UITalentManorReward.h"

#include <cstdio>

#include "core/UIGray.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"

namespace {

// Hours (of the day), minutes and seconds, two digits each.
std::string Clock(int64_t seconds) {
    // Two digits for each part make eight characters and the end mark; snprintf cuts longer output
    // off at the array's size.
    char text[16];
    // 3725 seconds give 01:02:05. The hours start over after a day, so 90061 seconds give
    // 01:01:01.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

}  // namespace

void UITalentManorReward::OnEnable() {
    PlaySound("ui_tips");
    // Set only while the pop-up is enabled; Update does nothing without it.
    init = true;
    Recount();
}

void UITalentManorReward::OnDisable() { init = false; }

void UITalentManorReward::UpdateData(const ParamArray&) { Recount(); }

void UITalentManorReward::Update() {
    if (init) Recount();
}

// Without a user it returns early and the texts keep what they showed.
void UITalentManorReward::Recount() {
    const UserData* user = Home::User();
    if (!user) return;
    // Taken once, so the time, the amounts and the rates shown together belong to the same moment.
    const UserData::ManorIncome income = user->GetManorIncome();
    const int32_t cap = user->ManorCapMinutes();
    // The cap is in minutes and is split for the text: 150 gives 2 hours and 30 minutes.
    Home::SetText(txt_maxTime, Utils::FormatLanguage("UIMainScript2", cap / 60 % 24, cap % 60));
    Home::SetText(txt_time, Clock(income.goldSeconds));
    Home::SetText(txt_coin, Utils::FormatNumber(income.gold));
    Home::SetText(txt_coinSpeed, Utils::FormatLanguage("UITalentManorRewardScript1", income.coin));
    Home::SetText(txt_diamond, std::to_string(income.gems));
    Home::SetText(txt_diamondSpeed, Utils::FormatLanguage("UITalentManorRewardScript2", income.gem));
    // Only the look turns grey: the button still answers with a tip.
    const bool nothing = income.gold <= 0 && income.gems <= 0;
    // One of the two amounts is enough to keep the colours: no gold but a single gem still leaves
    // the button coloured.
    if (engine::Button* claim = btn_claim.Get()) {
        Utils::UpdateGray(claim, nothing);
        if (auto* image = claim->GetComponent<engine::UIImage>()) image->greyScale = nothing;
    }
}

// The claim itself decides whether there is something to pay; the grey look is not consulted. An
// empty result leads to a tip, and no reward window opens.
void UITalentManorReward::OnGetClick() {
    UserData* user = Home::User();
    if (!user) return;
    const std::vector<RewardData> paid = user->ClaimManorIncome();
    if (paid.empty()) {
        Home::Tip(Utils::GetLanguage("UITipScript26"));
        return;
    }
    // Brings the amounts behind the reward window up to date at once, without waiting for the next
    // Update.
    Recount();
    Home::OpenUI("UICommonReward", {Utils::GetLanguage("UICommonReward1"), paid});
}

// The handles stored on the pop-up are what Recount writes through, so a text that is rebuilt or
// moved must be stored again under the same member.
engine::GameObject* UITalentManorReward::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* pop = root.go()->AddComponent<UITalentManorReward>();
    pop->layer = 2;
    engine::Handle<UITalentManorReward> self(pop);
    Home::Backdrop(root);
    engine::UINode panel =
        root.Panel("Panel", {255, 255, 255, 255}).Size(900, 1000).Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    engine::UINode ribbon =
        panel.Panel("ribbon", {110, 160, 80, 255}).Anchors({0.5f, 1}, {0.5f, 1}).Pos(0, 10).Size(700, 120);
    ribbon.Sprite("Assets/Texture/UI/Common/button.png").Sliced();
    ribbon.Text("title", "", 50)
        .Key("UITalentManorReward1")
        .Stretch(20, 0, 20, 0)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    Home::CloseButton(panel, pop).Pos(-16, -120);
    panel.Image("manor", "Assets/Texture/Talent/manor_btn.png")
        .Anchors({0.5f, 1}, {0.5f, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -150)
        .Size(200, 200)
        .RaycastTarget(false);
    const engine::Color ink{62, 39, 25, 255};
    engine::UINode time =
        panel.Text("txt_time", "", 56, ink).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -360);
    time.Size(600, 76).Align(engine::TextAnchor::MiddleCenter).Wrap(false);
    pop->txt_time = engine::Handle<engine::Text>(time.Get<engine::Text>());
    // The label's right edge ends 8 units left of the middle and the time's left edge begins 8
    // units right of it, so the pair meets around the centre with a gap of 16, however long the
    // translated label is.
    engine::UINode maxLabel = panel.Text("maxLabel", "", 30, {120, 90, 60, 255}).Key("UITalentManorReward3");
    maxLabel.Anchors({0.5f, 1}, {0.5f, 1})
        .Pivot({1, 1})
        .Pos(-8, -436)
        .Size(400, 48)
        .Align(engine::TextAnchor::MiddleRight);
    maxLabel.Wrap(false);
    engine::UINode maxTime =
        panel.Text("txt_maxTime", "", 30, {120, 90, 60, 255}).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0, 1});
    maxTime.Pos(8, -436).Size(300, 48).Align(engine::TextAnchor::MiddleLeft).Wrap(false);
    pop->txt_maxTime = engine::Handle<engine::Text>(maxTime.Get<engine::Text>());
    // Builds one income box and hands back its two texts through the reference parameters, so each
    // call decides which members Recount will fill. The money number only picks the icon's file.
    const auto income = [&](const char* name, float x, int money, engine::Handle<engine::Text>& amount,
                            engine::Handle<engine::Text>& speed) {
        // Boxes 380 wide at x of -200 and 200 cover -390 to -10 and 10 to 390, which leaves 20
        // between them.
        engine::UINode box =
            panel.Panel(name, {60, 44, 36, 255}).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(x, -510);
        box.Size(380, 250).Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced();
        box.Image("icon", "Assets/Texture/Icon/Money/" + std::to_string(money) + ".png")
            .Anchors({0.5f, 1}, {0.5f, 1})
            .Pivot({0.5f, 1})
            .Pos(0, -16)
            .Size(96, 96)
            .RaycastTarget(false);
        engine::UINode num =
            box.Text("num", "", 48, {255, 236, 160, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 62);
        num.Size(-20, 64).Align(engine::TextAnchor::MiddleCenter).Preset("Outline").Wrap(false);
        amount = engine::Handle<engine::Text>(num.Get<engine::Text>());
        engine::UINode rate =
            box.Text("speed", "", 26).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 14).Size(-20, 44);
        rate.Align(engine::TextAnchor::MiddleCenter).Wrap(false);
        speed = engine::Handle<engine::Text>(rate.Get<engine::Text>());
    };
    income("gold", -200, 2, pop->txt_coin, pop->txt_coinSpeed);
    income("gems", 200, 6, pop->txt_diamond, pop->txt_diamondSpeed);
    engine::UINode claim = Home::Button(panel, "btn_claim", "UITalentManorReward2", {255, 255, 255, 255})
                               .Anchors({0.5f, 0}, {0.5f, 0})
                               .Pivot({0.5f, 0})
                               .Pos(0, 50)
                               .Size(460, 140);
    claim.Sprite("Assets/Texture/UI/Common/button_green.png").Child("Label").FontSize(50);
    // The click outlives Build, so it goes through the handle and not through the local pointer.
    claim.OnClick([self] {
        if (auto* s = self.Get()) s->OnGetClick();
    });
    pop->btn_claim = engine::Handle<engine::Button>(claim.Get<engine::Button>());
    return root.go();
}
