/*
 * Shows talent rewards one at a time on a single panel. UpdateData either shows the incoming row
 * or queues it, and the member reward doubles as the busy flag: non-null means a reward is on
 * screen. OnCloseClick clears that flag, then shows the oldest waiting row or closes the pop-up.
 * Rows are held by pointer both on screen and in the queue, so they must outlive their turn.
 */
#include "ui/progression/UITalentRewardPop.h"

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "ui/GameRoot.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/FacilityTalentUtils.h"

// A missing parameter and a null row are both ignored, leaving what is on screen untouched.
void UITalentRewardPop::UpdateData(const ParamArray& param) {
    const auto* const* row = ParamAt<const QuickType::TalentReward*>(param, 0);
    if (!row || !*row) return;
    // With rows A, B and C arriving in turn, A shows at once, B and C wait and Waiting() gives 2;
    // the first close brings up B.
    if (reward) {
        waiting_.push_back(*row);
        return;
    }
    Show(*row);
}

// Fills the same widgets for each reward. The kind is chosen in the order money, card, manor
// level; a row of no kind changes the description alone and keeps the title, name and icon set
// before.
void UITalentRewardPop::Show(const QuickType::TalentReward* row) {
    reward = row;
    PlaySound("ui_talentShow");
    const std::string desc = row->GetDesc();
    if (row->MoneyId > 0) {
        const std::string money = FacilityTalentUi::MoneyName(row->MoneyId);
        Home::SetText(txt_tittle, Utils::FormatLanguage("UITalentRewardPopScript1", money));
        Home::SetText(txt_name, money + " x" + std::to_string(row->MoneyNum));
        FacilityTalentUi::SetIcon(img_icon.Get(), FacilityTalentUi::MoneyIcon(row->MoneyId));
    } else if (!row->Choose.empty()) {
        Home::SetText(txt_tittle, Utils::GetLanguage("UITalentRewardPopScript2"));
        Home::SetText(txt_name, Utils::GetLanguage(row->Name.str()));
        FacilityTalentUi::SetIcon(img_icon.Get(), row->Icon.str());
    } else if (row->ManorLevel > 0) {
        Home::SetText(txt_tittle, Utils::GetLanguage("UITalentRewardPopScript3"));
        Home::SetText(txt_name, Utils::GetLanguage(row->Name.str()));
        FacilityTalentUi::SetIcon(img_icon.Get(), row->Icon.str());
    }
    Home::SetText(txt_content, desc);
    if (engine::Animator* a = anim.Get()) {
        // Started explicitly at time 0, because the next queued reward reuses this animator and
        // has to play its entrance from the beginning.
        a->Play("run", 0, 0);
        engine::Handle<engine::Animator> handle = anim;
        // Drops the wait left by the previous reward. If the player closes quickly, that older
        // wait could otherwise switch the panel to idle in the middle of the new entrance.
        StopAllRoutines();
        StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(a), "run", [handle] {
            if (auto* h = handle.Get()) h->Play("idle");
        }));
    }
}

// The manor event is sent before reward is cleared, since the test needs the row. It goes out per
// manor-level reward as that one is closed, not once at the end of the queue.
void UITalentRewardPop::OnCloseClick() {
    // Nothing is paid here: the money came with the reward's mark.
    if (reward && reward->ManorLevel > 0)
        if (EventManager* events = Home::Events()) events->EmitTalentManorChanged();
    // Cleared even when nothing waits, so that a later UpdateData on this pop-up shows its row
    // instead of queueing it with no close to release it.
    reward = nullptr;
    if (!waiting_.empty()) {
        // The pointer is copied out before pop_front removes its element from the queue.
        const QuickType::TalentReward* next = waiting_.front();
        waiting_.pop_front();
        Show(next);
        return;
    }
    Close();
}

// Creates the widgets under a root stretched over the parent and stores handles to those that Show
// fills later. Texts start empty, so the pop-up has no content until UpdateData brings a row.
engine::GameObject* UITalentRewardPop::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* pop = root.go()->AddComponent<UITalentRewardPop>();
    pop->layer = 2;
    engine::Handle<UITalentRewardPop> self(pop);
    Home::Backdrop(root);
    engine::UINode panel =
        root.Panel("Panel", {255, 255, 255, 255}).Size(860, 900).Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    // The state names must match the ones Show plays: "run" as the entrance and "idle" once it has
    // finished.
    pop->anim = engine::Handle<engine::Animator>(Home::AddAnimator(panel.go(), {"idle", "run"}, 0.35f));
    engine::UINode ribbon =
        panel.Panel("ribbon", {200, 70, 60, 255}).Anchors({0.5f, 1}, {0.5f, 1}).Pos(0, 10).Size(700, 120);
    ribbon.Sprite("Assets/Texture/UI/Common/button.png").Sliced();
    engine::UINode title =
        ribbon.Text("txt_tittle", "", 46).Stretch(20, 0, 20, 0).Align(engine::TextAnchor::MiddleCenter);
    title.Preset("Outline").Wrap(false);
    pop->txt_tittle = engine::Handle<engine::Text>(title.Get<engine::Text>());
    panel.Image("glow", "Assets/Texture/Effect/ui_getEquip.png").Pos(0, 160).Size(360, 360).RaycastTarget(false);
    engine::UINode icon = panel.Image("img_icon").Pos(0, 160).Size(220, 220).RaycastTarget(false);
    pop->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode name = panel.Text("txt_name", "", 44, {62, 39, 25, 255}).Pos(0, -40).Size(760, 70);
    name.Align(engine::TextAnchor::MiddleCenter).Wrap(false);
    pop->txt_name = engine::Handle<engine::Text>(name.Get<engine::Text>());
    engine::UINode content = panel.Text("txt_content", "", 34, {90, 64, 44, 255}).Pos(0, -150).Size(760, 130);
    content.Align(engine::TextAnchor::MiddleCenter).Wrap(true);
    pop->txt_content = engine::Handle<engine::Text>(content.Get<engine::Text>());
    engine::UINode close = Home::Button(panel, "btn_close", "UITalentRewardPop1", {255, 255, 255, 255})
                               .Anchors({0.5f, 0}, {0.5f, 0})
                               .Pivot({0.5f, 0})
                               .Pos(0, 50)
                               .Size(420, 130);
    close.Sprite("Assets/Texture/UI/Common/button_green.png").Child("Label").FontSize(46);
    close.OnClick([self] {
        if (auto* s = self.Get()) s->OnCloseClick();
    });
    return root.go();
}
