/*
 * Shows a relic's clearing state and lets the player send workers to it or withdraw them.
 * UpdateData takes hold of the relic and fills the fixed texts, Refresh picks the texts and
 * buttons for the current status, and Update moves the timer while work goes on. The button
 * handlers change the workers through RelicWorkers and then call Refresh to bring the view in
 * line. The methods share the held relic and look its data up anew each time, treating a null
 * result as nothing to do.
 */
#include "ui/progression/UIRelicsStatus.h"

#include "battle/BattleRoot.h"
#include "battle/board/BaseObjectData.h"
#include "battle/board/RelicWorkers.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/UIGray.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "player/RelicsCardBag.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"

RelicsObject* UIRelicsStatus::Relic() const { return RelicWorkers::Get(relic); }

void UIRelicsStatus::UpdateData(const ParamArray& param) {
    RelicsObject* const* r = ParamAt<RelicsObject*>(param, 0);
    // What is stored is the result of Hold, not the raw pointer from the parameter; a missing
    // parameter is held as null, and the later lookups then have to cope with no data.
    relic = RelicWorkers::Hold(r ? *r : nullptr);
    const RelicsData* data = RelicWorkers::Data(relic);
    if (data && data->relics) {
        Home::SetText(txt_name, Utils::GetLanguage(data->relics->Name.str()));
        UISpriteLoader::Load(img_icon.Get(), data->relics->Icon.str());
        UpdateTime();
        Home::SetText(txt_desc, Utils::GetLanguage(data->relics->Desc.str()));
        Refresh();
    }
    TutorialCheck();
}

// Handles the Work and Wait statuses; in any other the buttons and texts stay as they are and only
// the time is brought up to date.
void UIRelicsStatus::Refresh() {
    const RelicsData* data = RelicWorkers::Data(relic);
    if (!data || !data->relics) return;
    // Greys the button that would send a worker. Withdrawing needs no free worker, so go_che is
    // left out.
    const bool noneFree = !RelicWorkers::AnyFree();
    if (data->status == RelicsStatus::Work) {
        Home::SetText(txt_timeDesc, Utils::GetLanguage("UIRelicsStatusScript3"));
        Home::SetText(txt_needSkill, Utils::FormatLanguage("UIRelicsStatusScript4", data->workerNum));
        Home::SetActive(go_che, true);
        Home::SetActive(go_zeng, true);
        Home::SetActive(go_pai, false);
        SetGray(go_zeng, noneFree);
    } else if (data->status == RelicsStatus::Wait) {
        Home::SetText(txt_timeDesc, Utils::GetLanguage("UIRelicsStatusScript1"));
        // The result is compared with end() before use, so a ChildType that is not in the table
        // gives an empty skill name in the sentence.
        const auto kind = Constants::RelicsTalentType.find(static_cast<RelicsTalentClassType>(data->relics->ChildType));
        Home::SetText(txt_needSkill,
                      Utils::FormatLanguage("UIRelicsStatusScript2", kind != Constants::RelicsTalentType.end()
                                                                         ? Utils::GetLanguage(kind->second)
                                                                         : std::string()));
        Home::SetActive(go_pai, true);
        Home::SetActive(go_che, false);
        Home::SetActive(go_zeng, false);
        SetGray(go_pai, noneFree);
    }
    UpdateTime();
}

// Applies the grey look to a button and its face. It may queue itself for another try in Update,
// so it must not be called while pendingGray_ is being walked.
void UIRelicsStatus::SetGray(const engine::Handle<engine::GameObject>& button, bool gray) {
    engine::GameObject* go = button.Get();
    if (!go) return;
    Utils::UpdateGray(go->GetComponent<engine::Button>(), gray);
    // The grey look reaches the label; the button's own face follows it here.
    if (auto* face = go->GetComponent<engine::UIImage>()) face->greyScale = gray;
    // The grey material may still be loading: the look is set again once it has come.
    const UIGray* look = go->GetComponent<UIGray>();
    if (look && !look->mt) pendingGray_.push_back({button, gray});
}

void UIRelicsStatus::UpdateTime() {
    const RelicsData* data = RelicWorkers::Data(relic);
    if (!data) return;
    const float remain = data->RemainTime();
    const float cd = data->CD();
    // A relic with no clearing time would divide by zero, so its bar is set to 0. With 30 left of
    // 120 the bar stands at 0.25. Setting without notification keeps this from looking like a
    // change made by the player.
    if (auto* bar = slider_remainTime.Get()) bar->SetValueWithoutNotify(cd > 0 ? remain / cd : 0);
    Home::SetText(txt_remainTime, RelicWorkers::TimeLabel(remain));
}

void UIRelicsStatus::Update() {
    if (!pendingGray_.empty()) {
        // The list is moved out first because SetGray may add to pendingGray_ again, which would
        // invalidate the loop's iterators. A button whose material is still missing is thus tried
        // again on the next frame. The clear makes the moved-from vector surely empty.
        auto pending = std::move(pendingGray_);
        pendingGray_.clear();
        for (const auto& [button, gray] : pending) SetGray(button, gray);
    }
    const RelicsData* data = RelicWorkers::Data(relic);
    // The time only needs redrawing while work is going on; a waiting or finished relic keeps the
    // values last written.
    if (data && data->status == RelicsStatus::Work && !data->IsFinish()) UpdateTime();
}

// Serves both the first dispatch and the adding of a further worker. A successful call closes the
// popup, while a refused one leaves it open with a tip.
void UIRelicsStatus::OnAddWorker() {
    if (!BattleRoot::Current().gameData || !RelicWorkers::Data(relic)) return;
    // Asked again at the tap, since the grey look only reflects the moment of the last Refresh.
    if (!RelicWorkers::AnyFree()) {
        PlaySound("ui_error");
        Home::Tip(Utils::GetLanguage("UITipScript7"));
        return;
    }
    Home::Tip(Utils::GetLanguage("UITipScript8"));
    PlaySound("ui_assign");
    RelicWorkers::Send(relic);
    Refresh();
    Close();
}

void UIRelicsStatus::OnRemoveWorker() {
    const RelicsData* data = RelicWorkers::Data(relic);
    // The withdraw button shows only while workers are on the relic.
    if (!BattleRoot::Current().gameData || !data || data->workerNum <= 0) return;
    Home::Tip(Utils::GetLanguage("UITipScript9"));
    PlaySound("ui_cancel");
    RelicWorkers::Withdraw(relic);
    // Unlike after a dispatch, the popup stays open, so the texts and buttons have to follow the
    // new status at once.
    Refresh();
}

// Opens the clearing tutorial when relic talent 1 is there, the talent tutorial is recorded but
// the clearing one is not, and the player's level has unlocked the feature. It runs at the end of
// UpdateData, so the popup is already filled when the tutorial comes up.
void UIRelicsStatus::TutorialCheck() {
    const UserData* user = Home::User();
    if (!user || !user->CheckRelicsTalent(1) ||
        !user->CheckTutorial(static_cast<int32_t>(TutorialType::RelicsTalent)) ||
        user->CheckTutorial(static_cast<int32_t>(TutorialType::CleanRelics)) ||
        !Home::Unlocked(Constants::RelicsTalentUnlockLevel, Home::Level()))
        return;
    // One tutorial relic already being worked on is enough to call it off. Relics without data are
    // passed over.
    for (const RelicWorkers::Relic& r : RelicWorkers::TutorialRelics())
        if (const RelicsData* d = RelicWorkers::Data(r); d && d->status == RelicsStatus::Work) return;
    if (GameLanuch::rmConfig.Open) Home::OpenUI("Tutorial10_2", {});
}

// Turns board taps off while the popup is shown; OnDisable must turn them on again.
void UIRelicsStatus::OnEnable() {
    if (auto* events = Home::Events()) events->EmitPropClick(false);
}

void UIRelicsStatus::OnDisable() {
    if (auto* events = Home::Events()) events->EmitPropClick(true);
}

engine::GameObject* UIRelicsStatus::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIRelicsStatus>();
    screen->layer = 2;
    engine::Handle<UIRelicsStatus> self(screen);
    // Wraps a member function as a click callback that goes through the handle, so a tap after the
    // screen is destroyed is ignored.
    const auto on = [self](void (UIRelicsStatus::*fn)()) {
        return [self, fn] {
            if (auto* s = self.Get()) (s->*fn)();
        };
    };
    Home::Backdrop(root).go()->AddComponent<engine::Button>()->onClick.AddListener(on(&UIRelicsStatus::Close));
    const engine::Color ink{62, 39, 25, 255}, soft{90, 64, 44, 255};
    engine::UINode panel =
        root.Panel("Panel", {255, 255, 255, 255}).Size(860, 820).Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    Home::CloseButton(panel, screen);
    engine::UINode name = panel.Text("txt_name", "", 46, ink).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    name.Pos(0, -36).Size(660, 70).Align(engine::TextAnchor::MiddleCenter).Wrap(false);
    screen->txt_name = engine::Handle<engine::Text>(name.Get<engine::Text>());
    engine::UINode frame = panel.Image("frame", "Assets/Texture/UI/Common/panel_dark.png").Anchors({0, 1}, {0, 1});
    frame.Pivot({0, 1}).Pos(50, -130).Size(220, 220).Sliced().RaycastTarget(false);
    engine::UINode icon = frame.Image("img_icon").Stretch(20, 20, 20, 20);
    icon.RaycastTarget(false);
    if (auto* image = icon.Get<engine::UIImage>()) image->preserveAspect = true;
    screen->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    // With anchors stretched across the panel, the width is relative: 860 - 350 = 510, starting at
    // 300. That clears the icon frame, which ends at 270, and leaves 50 on the right.
    engine::UINode desc = panel.Text("txt_desc", "", 34, soft).Anchors({0, 1}, {1, 1}).Pivot({0, 1});
    desc.Pos(300, -130).Size(-350, 110).Align(engine::TextAnchor::UpperLeft).Wrap(true);
    screen->txt_desc = engine::Handle<engine::Text>(desc.Get<engine::Text>());
    engine::UINode need = panel.Text("txt_needSkill", "", 34, ink).Anchors({0, 1}, {1, 1}).Pivot({0, 1});
    need.Pos(300, -250).Size(-350, 100).Align(engine::TextAnchor::UpperLeft).Wrap(true);
    screen->txt_needSkill = engine::Handle<engine::Text>(need.Get<engine::Text>());
    engine::UINode timeDesc = panel.Text("txt_timeDesc", "", 34, soft).Anchors({0, 1}, {0, 1}).Pivot({0, 1});
    timeDesc.Pos(50, -380).Size(560, 56).Align(engine::TextAnchor::MiddleLeft).Wrap(false);
    screen->txt_timeDesc = engine::Handle<engine::Text>(timeDesc.Get<engine::Text>());
    engine::UINode remain = panel.Text("txt_remainTime", "", 40, ink).Anchors({1, 1}, {1, 1}).Pivot({1, 1});
    remain.Pos(-50, -380).Size(200, 56).Align(engine::TextAnchor::MiddleRight).Wrap(false);
    screen->txt_remainTime = engine::Handle<engine::Text>(remain.Get<engine::Text>());
    // The range 0 to 1 fits the share UpdateTime writes, and the bar is display only.
    engine::UINode bar = panel.Slider("slider_remainTime", 0, 1, 1).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    bar.Pos(0, -450).Size(760, 40).Interactable(false);
    screen->slider_remainTime = engine::Handle<engine::Slider>(bar.Get<engine::Slider>());

    // The dispatch button sits on the screen itself, where the clearing tutorial finds it.
    const auto button = [&](engine::UINode parentNode, const char* n, const char* key, const char* sprite, float x,
                            float y, void (UIRelicsStatus::*fn)()) {
        engine::UINode b = Home::Button(parentNode, n, key, {255, 255, 255, 255}).Pos(x, y).Size(340, 120);
        b.Sprite(sprite).Child("Label").FontSize(42);
        b.OnClick(on(fn));
        return engine::Handle<engine::GameObject>(b.go());
    };
    // The dispatch button lies in the centre, spanning -170 to 170, and overlaps both of the
    // others, so Refresh shows either this one or that pair. The pair sits 190 to each side, which
    // leaves a gap of 40 between them.
    screen->go_pai = button(root, "btn_clean", "UIRelicsStatus1", "Assets/Texture/UI/Common/button_green.png", 0, -270,
                            &UIRelicsStatus::OnAddWorker);
    screen->go_zeng = button(root, "btn_add", "UIRelicsStatus2", "Assets/Texture/UI/Common/button_green.png", 190, -270,
                             &UIRelicsStatus::OnAddWorker);
    screen->go_che = button(root, "btn_withdraw", "UIRelicsStatus3", "Assets/Texture/UI/Common/button.png", -190, -270,
                            &UIRelicsStatus::OnRemoveWorker);
    return root.go();
}
