/*
 * Runs the challenge screen and the prop collection screen, each a recycling list or grid whose
 * cells are filled by index from a vector the screen owns. The challenge screen takes its stage
 * from the user data, shows either an open or a locked layout, and starts the battle after
 * checking the lock once more. In the collection, a clicked cell claims its reward first and then
 * plays the box animation, whose end event makes the cell read the user data again and show the
 * picture. Callbacks hold handles instead of raw pointers, because lists, image loads and
 * animations can call back after an object is gone.
 */
#include "ui/home/UIChallenge.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "core/UtilsText.h"
#include "engine/AnimatorController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ObjectCopy.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UITweens.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeBattle.h"
#include "ui/home/HomeUtils.h"

// ---- UIChallenge ----

bool UIChallenge::Open(int32_t challengeLevel) {
    // A level without a challenge stage counts as closed. Reaching StageMain is enough: with
    // StageMain 5 the challenge is open from level 5 on.
    const auto* stage = Home::Stage(challengeLevel, EBattleType::Challenge);
    return stage && Home::Level() >= stage->StageMain;
}

void UIChallenge::UpdateData(const ParamArray&) {
    // The screen is filled once per instance; a second pass would add another set of marks to the
    // slider.
    if (shown_) return;
    shown_ = true;
    const UserData* user = Home::User();
    // Never below 1, so a user with no challenge progress yet, or a missing user, is shown the
    // first challenge.
    curLevel = user ? std::max(1, user->challengeLevel()) : 1;
    if (const auto* stage = Home::Stage(curLevel, EBattleType::Challenge))
        UISpriteLoader::Load(levelImage.Get(), stage->Preview.str());
    RefreshGem();
    const bool open = Open(curLevel);
    if (open) {
        const ConfigManager* config = Home::Config();
        // Filled before Init, which takes the row count from it; the callback then reads the same
        // vector through the handle each time a row is needed.
        items = config ? config->GetChallengeLevelRewards(curLevel) : std::vector<WaveRewards>{};
        if (auto* view = list.Get()) {
            engine::Handle<UIChallenge> self(this);
            view->Init(static_cast<int>(items.size()), [self](engine::RecyclingListView& l, int index) -> engine::GameObject* {
                // The name has to match the template registered in Build.
                engine::GameObject* go = l.NewListItem("UIChallengeItem");
                auto* s = self.Get();
                if (auto* cell = go ? go->GetComponent<UIChallengeItem>() : nullptr; cell && s &&
                                                                                    index < static_cast<int>(s->items.size()))
                    cell->Show(s->items[static_cast<size_t>(index)]);
                return go;
            });
        }
        BuildMarks();
    }
    // The two contents and the two buttons lie in the same places, so exactly one of each pair is
    // switched on.
    Home::SetActive(go_contentUnLock, open);
    Home::SetActive(go_btnUnLock, open);
    Home::SetActive(go_contentLock, !open);
    Home::SetActive(go_btnLock, !open);
}

void UIChallenge::BuildMarks() {
    const ConfigManager* config = Home::Config();
    const UserData* user = Home::User();
    engine::Slider* bar = slider.Get();
    engine::GameObject* templ = split.Get();
    if (!config || !bar) return;
    const int waves = config->GetStageMaxWave(curLevel, EBattleType::Challenge);
    // Also keeps the two divisions by waves below from dividing by zero.
    if (waves <= 0) return;
    // sizeDelta is the real width only because Build gives the slider coinciding anchors; with
    // stretched anchors it would be an offset from the parent's width.
    const float width = bar->GetComponent<engine::RectTransform>()->sizeDelta().x;
    // Marks stand between waves, not at the ends: with 10 waves on the 960 wide bar there are 9,
    // at 96, 192 and so on up to 864.
    for (int i = 1; i < waves && templ; ++i) {
        engine::GameObject* mark = engine::Instantiate(templ, bar->gameObject());
        mark->SetName("split" + std::to_string(i));
        // The template is kept inactive, so each copy has to be switched on.
        mark->SetActive(true);
        if (auto* rect = mark->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({width / waves * i, 0});
        // Remembered so that OnDisable can destroy the copies; the template itself is not in this
        // list.
        split_gos.emplace_back(mark);
    }
    // Both sides are cast before dividing, as whole numbers would give 0 until the last wave: wave
    // 3 of 10 sets 0.3.
    bar->SetValueWithoutNotify(static_cast<float>(user ? user->challengeWave() : 0) / static_cast<float>(waves));
}

void UIChallenge::RefreshGem() {
    const UserData* user = Home::User();
    // The same id as the picture Build puts beside this counter; without a user the amount shows
    // as 0.
    Home::SetText(gemTxt, std::to_string(user ? user->GetMoneyNum(6) : 0));
    Home::SetText(challengeTicketTxt, "9999");
}

void UIChallenge::OnChallengeClick() {
    const auto* stage = Home::Stage(curLevel, EBattleType::Challenge);
    // Checked again here because the locked button shares this handler: for it, this branch is the
    // normal path and shows the tip.
    if (!stage || Home::Level() < stage->StageMain) {
        Home::Tip(Utils::GetLanguage("UITipScript12"));
        return;
    }
    PlaySound("ui_play");
    // Copied before Close, so that loading the battle does not depend on this screen's members
    // afterwards.
    const int32_t level = curLevel;
    Close();
    HomeBattle::LoadGame(level, EBattleType::Challenge);
}

void UIChallenge::OnBackClick() {
    // The hub and the tab bar are opened before this screen closes, so there is a screen to return
    // to when it goes.
    Home::OpenUI("UIMain", {});
    Home::OpenUI("UIBottom", {});
    Close();
}

void UIChallenge::OnDisable() {
    // Handles whose mark is already gone resolve to null and are skipped; clearing the list
    // afterwards keeps a later call from going over them again.
    for (auto& mark : split_gos)
        if (auto* go = mark.Get()) engine::Object::Destroy(go);
    split_gos.clear();
}

// ---- UIChallengeItem ----

void UIChallengeItem::Show(const WaveRewards& rewards) {
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    // The cell has a single set of widgets, so if rewards holds several waves or moneys, the last
    // one visited is what remains visible.
    for (const auto& [w, moneys] : rewards) {
        Home::SetText(wave, Utils::FormatLanguage("UIPassRewardScript1", w));
        for (const auto& [id, n] : moneys) {
            Home::SetText(count, std::to_string(n));
            if (const auto* money = config ? config->GetMoneyConfig(id) : nullptr)
                UISpriteLoader::Load(img_icon.Get(), money->Icon.str(), true);
        }
        // The wave itself counts as reached: a reward for wave 5 is ticked once challengeWave is
        // 5.
        const bool reached = user && user->challengeWave() >= w;
        // Both looks are set in either case, because a recycled cell still carries the state of
        // the row it showed before. A reached row swaps the background, hides the wave text and
        // shows the tick.
        Home::SetActive(bg1, !reached);
        if (auto* t = wave.Get()) t->gameObject()->SetActive(!reached);
        Home::SetActive(bg2, reached);
        Home::SetActive(img_sure, reached);
    }
}

// Cells are copied from a template, and the copied handles would still point at the template's
// children. Each is mapped to its counterpart in the copy; a new handle to a child has to be added
// here, or all copies would change the template's widget.
void UIChallengeItem::RemapReferences(const engine::CopyMap& map) {
    wave = map.Map(wave);
    count = map.Map(count);
    img_icon = map.Map(img_icon);
    bg1 = map.Map(bg1);
    bg2 = map.Map(bg2);
    img_sure = map.Map(img_sure);
}

engine::GameObject* UIChallengeItem::Build(engine::GameObject* parent) {
    engine::UINode cell = engine::UIBuilder::Node("UIChallengeItem", parent).Size(900, 130);
    auto* item = cell.go()->AddComponent<UIChallengeItem>();
    // bg1 and bg2 cover the same area; Show switches on the one that fits the progress.
    item->bg1 = engine::Handle<engine::GameObject>(cell.Panel("bg1", {52, 62, 92, 255}).Stretch(0, 6, 0, 6).go());
    item->bg2 = engine::Handle<engine::GameObject>(cell.Panel("bg2", {60, 110, 70, 255}).Stretch(0, 6, 0, 6).go());
    engine::UINode wave = cell.Text("wave", "", 36).Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).Pos(30, 0).Size(300, 0);
    wave.Align(engine::TextAnchor::MiddleLeft);
    item->wave = engine::Handle<engine::Text>(wave.Get<engine::Text>());
    engine::UINode icon = cell.Image("img_icon").Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size(90, 90).RaycastTarget(false);
    item->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode count = cell.Text("count", "", 36).Anchors({0.5f, 0}, {0.5f, 1}).Pivot({0, 0.5f}).Pos(60, 0).Size(200, 0);
    count.Align(engine::TextAnchor::MiddleLeft);
    item->count = engine::Handle<engine::Text>(count.Get<engine::Text>());
    engine::UINode sure = cell.Image("img_sure", "Assets/Texture/UI/tick.png", {90, 220, 110, 255})
                              .Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f}).Pos(-30, 0).Size(80, 80).RaycastTarget(false);
    item->img_sure = engine::Handle<engine::GameObject>(sure.go());
    return cell.go();
}

engine::GameObject* UIChallenge::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIChallenge>();
    screen->layer = 0;
    engine::Handle<UIChallenge> self(screen);
    // Turns a member function into a click callback bound to the screen's handle, for the three
    // buttons below.
    auto on = [self](void (UIChallenge::*fn)()) { return engine::Call(self, fn); };
    root.Panel("Background", {26, 40, 60, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    engine::UINode header = root.Panel("Header", {16, 22, 36, 220}).Top(150);
    Home::Button(header, "btn_back", "UIChallenge1", {90, 90, 120, 255}).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(20, 0).Size(200, 100)
        .OnClick(on(&UIChallenge::OnBackClick));
    // Counters as in the hub's top bar: a box, the currency's picture, the amount.
    auto counter = [&header](const char* name, const char* icon, float x) {
        engine::UINode box = header.Panel(std::string(name) + "Box", {255, 255, 255, 255}).Anchors({1, 0.5f}, {1, 0.5f});
        box.Pivot({1, 0.5f}).Pos(x, 0).Size(220, 70).Sprite("Assets/Texture/UI/Common/bar_back.png").Sliced();
        box.Image("icon", icon).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(4, 0).Size(62, 62).RaycastTarget(false);
        engine::UINode text = box.Text(name, "", 32).Stretch(70, 0, 12, 0).Align(engine::TextAnchor::MiddleRight).Wrap(false);
        text.Preset("Outline");
        return engine::Handle<engine::Text>(text.Get<engine::Text>());
    };
    screen->gemTxt = counter("gemTxt", "Assets/Texture/Icon/Money/6.png", -30);
    screen->challengeTicketTxt = counter("challengeTicketTxt", "Assets/Texture/Icon/Money/3.png", -270);
    engine::UINode preview = root.Image("levelImage").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -200).Size(500, 500);
    preview.RaycastTarget(false);
    screen->levelImage = engine::Handle<engine::UIImage>(preview.Get<engine::UIImage>());

    engine::UINode unlocked = root.Empty("go_contentUnLock").Stretch(60, 420, 60, 760);
    screen->go_contentUnLock = engine::Handle<engine::GameObject>(unlocked.go());
    engine::UINode bar = unlocked.Slider("slider", 0, 1, 0).Anchors({0, 1}, {0, 1}).Pivot({0, 0.5f}).Pos(0, -30).Size(960, 40);
    // Display only: the value comes from BuildMarks, and the player must not drag it.
    bar.Interactable(false);
    screen->slider = engine::Handle<engine::Slider>(bar.Get<engine::Slider>());
    // Template for the wave marks. It is anchored to the bar's left edge, which is why BuildMarks
    // can use plain distances from 0 as positions.
    engine::UINode mark = bar.Panel("split", {255, 255, 255, 220}).Anchors({0, 0.5f}, {0, 0.5f}).Size(6, 50).Active(false);
    mark.RaycastTarget(false);
    screen->split = engine::Handle<engine::GameObject>(mark.go());
    engine::RecyclingListView* view = unlocked.List("list");
    engine::UIBuilder::Wrap(view->gameObject()).Stretch(0, 0, 0, 90);
    // Registered under the name that the callback in UpdateData passes to NewListItem.
    view->AddTemplate("UIChallengeItem", &UIChallengeItem::Build);
    screen->list = engine::Handle<engine::RecyclingListView>(view);
    engine::UINode locked = root.Empty("go_contentLock").Stretch(60, 420, 60, 760);
    locked.Text("txt", "", 40).Key("UITipScript12").Stretch().Align(engine::TextAnchor::MiddleCenter).Wrap(true);
    screen->go_contentLock = engine::Handle<engine::GameObject>(locked.go());

    engine::UINode start = Home::Button(root, "go_btnUnLock", "UIChallenge2", {230, 150, 40, 255})
                               .Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 220).Size(460, 150);
    start.OnClick(on(&UIChallenge::OnChallengeClick));
    screen->go_btnUnLock = engine::Handle<engine::GameObject>(start.go());
    // Same place, size and label as the open button, only greyer. It stays clickable so that a
    // press can explain the lock.
    engine::UINode lockedStart = Home::Button(root, "go_btnLock", "UIChallenge2", {110, 110, 120, 255})
                                     .Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 220).Size(460, 150);
    lockedStart.OnClick(on(&UIChallenge::OnChallengeClick));
    screen->go_btnLock = engine::Handle<engine::GameObject>(lockedStart.go());
    return root.go();
}

// ---- UICollect ----

void UICollect::Load() {
    // Start and UpdateData both need props and either may run first, so each calls this and only
    // the first call does the work.
    if (loaded_) return;
    loaded_ = true;
    const ConfigManager* config = Home::Config();
    // Holds pointers to the config's rows, not copies, so the rows must outlive this screen.
    props = config ? config->GetPropLevels() : std::vector<const QuickType::PropLevel*>{};
    // Stable, so props with equal Sort values keep the order in which the config lists them.
    std::stable_sort(props.begin(), props.end(),
                     [](const QuickType::PropLevel* a, const QuickType::PropLevel* b) { return a->Sort < b->Sort; });
}

void UICollect::Start() {
    Load();
    auto* grid = listView.Get();
    if (!grid) return;
    engine::Handle<UICollect> self(this);
    // 230 and 20 repeat the cell size in UICollectItem::Build and the spacing set in Build;
    // changing one means changing the other.
    grid->InitGrid(static_cast<int>(props.size()), 4, 230, 20,
                   [self](engine::RecyclingGridView& g, int index, int, int) -> engine::GameObject* {
                       engine::GameObject* go = g.NewListItem("UICollectItem");
                       auto* s = self.Get();
                       // Guards against a missing template, a closed screen and an index past the
                       // end; the cell, if any, is still returned as it is.
                       if (auto* cell = go ? go->GetComponent<UICollectItem>() : nullptr;
                           cell && s && index < static_cast<int>(s->props.size()))
                           cell->Set(s->props[static_cast<size_t>(index)], false);
                       return go;
                   });
}

void UICollect::UpdateData(const ParamArray&) {
    // Has to come before RefreshSlider, which would otherwise count an empty list and show 0/0.
    Load();
    if (auto* top = goTop.Get()) top->Init({6, 2}, false);
    RefreshSlider();
}

void UICollect::RefreshSlider() {
    const UserData* user = Home::User();
    const int n = static_cast<int>(props.size());
    int k = 0;
    for (const QuickType::PropLevel* level : props)
        if (user && user->CheckGetUnlockReward(*level)) ++k;
    // With 3 of 12 claimed the bar stands at 0.25 and the text reads 3/12. An empty list gives 0
    // instead of a division by zero.
    if (auto* bar = slider_collect.Get()) bar->SetValueWithoutNotify(n > 0 ? static_cast<float>(k) / static_cast<float>(n) : 0.0f);
    Home::SetText(txt_collectSlider, std::to_string(k) + "/" + std::to_string(n));
}

void UICollect::OnEnable() {
    // Keeps the bar and its text up to date while the screen is enabled; OnDisable removes the
    // same binding, so repeated enabling does not stack handlers.
    if (auto* events = Home::Events()) events->CollectChanged += EventHandler<>::Bind(this, &UICollect::RefreshSlider);
}

void UICollect::OnDisable() {
    if (auto* events = Home::Events()) events->CollectChanged -= EventHandler<>::Bind(this, &UICollect::RefreshSlider);
}

void UICollect::OnDestroy() {
    // Empties the gem pool when the screen goes. The pool's entry stays in the map, and nothing
    // happens if the manager or the pool is absent.
    if (auto* pools = PoolManager::Instance())
        if (auto it = pools->otherPoos.find("Assets/Prefab/UI/Game/gem.prefab"); it != pools->otherPoos.end())
            if (Pool* pool = it->second.Get()) pool->objectPool().Clear();
}

engine::GameObject* UICollect::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UICollect>();
    screen->layer = 2;
    root.Panel("Background", {26, 40, 60, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    engine::UINode panel = root.Empty("Panel").Stretch(30, 30, 30, 170);
    Home::CloseButton(panel, screen);
    panel.Text("title", "", 56).Key("UICollect1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -20).Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    engine::UINode bar = panel.Slider("slider_collect", 0, 1, 0).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -140).Size(-200, 40);
    bar.Interactable(false);
    screen->slider_collect = engine::Handle<engine::Slider>(bar.Get<engine::Slider>());
    engine::UINode count = bar.Text("txt_collectSlider", "", 30).Stretch().Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    screen->txt_collectSlider = engine::Handle<engine::Text>(count.Get<engine::Text>());
    engine::RecyclingGridView* grid = panel.GridView("listView");
    engine::UIBuilder::Wrap(grid->gameObject()).Stretch(0, 0, 0, 220);
    grid->spacing = 20;
    // The name has to match the one used in Start's NewListItem call.
    grid->AddTemplate("UICollectItem", &UICollectItem::Build);
    screen->listView = engine::Handle<engine::RecyclingGridView>(grid);
    screen->goTop = engine::Handle<UITop>(UITop::Build(root));
    return root.go();
}

// ---- UICollectItem ----

void UICollectItem::Start() {
    // Bound per cell in Start, so every copy listens to its own button and its own box animator.
    engine::Handle<UICollectItem> self(this);
    if (auto* b = btn_get.Get())
        b->onClick.AddListener([self] {
            if (auto* s = self.Get()) s->OnClick();
        });
    if (auto* box = ani_lihe.Get())
        box->Bind("ShowIcon", [self](const std::string&) {
            if (auto* s = self.Get()) s->Refresh(true);
        });
}

void UICollectItem::Refresh(bool anim) { Set(propLevel, anim); }

// Picks one of three looks: locked, unlocked with an unopened box, or claimed with the prop's
// picture. It sets every part it depends on, as a recycled cell may come from any of them.
void UICollectItem::Set(const QuickType::PropLevel* level, bool anim) {
    propLevel = level;
    const UserData* user = Home::User();
    // A missing row or user falls into the locked look, so a cell never shows a prop that cannot
    // be checked.
    if (!level || !user || !user->CheckUnlock(*level)) {
        Home::SetActive(Unlock, false);
        Home::SetActive(Lock, true);
        return;
    }
    Home::SetActive(Unlock, true);
    Home::SetActive(Lock, false);
    engine::UIImage* icon = Icon.Get();
    if (!user->CheckGetUnlockReward(*level)) {
        if (icon) icon->gameObject()->SetActive(false);
        Home::SetActive(giftBox, true);
        return;
    }
    // Hidden until the load callback switches it on, so that the previous prop's picture is not
    // seen in the meantime.
    if (icon) icon->gameObject()->SetActive(false);
    Home::SetActive(giftBox, false);
    // The load may finish after the cell is destroyed, so the callback resolves a handle instead
    // of keeping the raw pointer.
    engine::Handle<engine::UIImage> handle = Icon;
    UISpriteLoader::Load(icon, level->Icon.str(), true, [handle, anim] {
        auto* image = handle.Get();
        if (!image) return;
        if (anim) {
            // Transparent before it is switched on, so the 1.5 second fade starts from nothing.
            // Unscaled, so it also runs while game time is paused.
            image->color = {255, 255, 255, 0};
            engine::UITweens::Fade(image, 1, 1.5f).SetUnscaled();
        }
        image->gameObject()->SetActive(true);
    });
}

void UICollectItem::OnClick() {
    UserData* user = Home::User();
    // A click on a locked cell ends here without sound or message.
    if (!propLevel || !user || !user->CheckUnlock(*propLevel)) return;
    // Already claimed: the click shows the prop's details instead of granting the reward again.
    if (user->CheckGetUnlockReward(*propLevel)) {
        Home::PlaySound("ui_tips");
        Home::OpenUI("UIProp", {propLevel});
        return;
    }
    Home::PlaySound("ui_reroll");
    // Start point handed over with the claim: the centre of the picture's rectangle converted to
    // world space. It stays at the origin when there is no picture or main camera.
    engine::Vector3 from{};
    if (auto* icon = Icon.Get(); icon && engine::Camera::main()) {
        const engine::Vector2 screen = icon->rectTransform()->worldRect().Center();
        from = engine::Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0});
    }
    // Claimed before the animation starts, because the ShowIcon event makes Set ask the user data
    // again; if the reward were not recorded by then, the box would be shown once more.
    user->GetUnlockPropReward(*propLevel, from);
    if (auto* box = ani_lihe.Get()) box->Play("run");
}

// Includes the button and the animator that Start binds to, so that a copy reacts to its own
// clicks and not to the template's.
void UICollectItem::RemapReferences(const engine::CopyMap& map) {
    Lock = map.Map(Lock);
    Unlock = map.Map(Unlock);
    giftBox = map.Map(giftBox);
    Icon = map.Map(Icon);
    ani_lihe = map.Map(ani_lihe);
    btn_get = map.Map(btn_get);
}

engine::GameObject* UICollectItem::Build(engine::GameObject* parent) {
    engine::UINode cell = engine::UIBuilder::Node("UICollectItem", parent).Size(230, 230);
    // Inactive while it is being put together; switched on only once all handles are set.
    cell.Active(false);
    auto* item = cell.go()->AddComponent<UICollectItem>();
    engine::UINode lock = cell.Panel("Lock", {40, 44, 56, 255}).Stretch();
    lock.Image("lock", "Assets/Texture/UI/lock.png", {120, 120, 130, 255}).Size(80, 80).RaycastTarget(false);
    item->Lock = engine::Handle<engine::GameObject>(lock.go());
    engine::UINode unlock = cell.Panel("Unlock", {62, 80, 120, 255}).Stretch();
    item->Unlock = engine::Handle<engine::GameObject>(unlock.go());
    engine::UINode icon = unlock.Image("Icon").Size(170, 170).RaycastTarget(false);
    item->Icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode box = unlock.Image("giftBox", "Assets/Texture/UI/giftbox.png", {240, 190, 80, 255}).Size(150, 150);
    box.RaycastTarget(false);
    item->giftBox = engine::Handle<engine::GameObject>(box.go());
    // The box opens in "run"; the prop's picture is revealed at its end.
    engine::AnimatorController controller;
    // Rests in "idle" until OnClick plays "run", which does not loop and falls back to "idle" by
    // itself.
    controller.defaultState = "idle";
    engine::AnimatorStateData idle;
    idle.name = "idle";
    controller.states.push_back(idle);
    engine::AnimatorStateData run;
    run.name = "run";
    run.length = 0.6f;
    run.loop = false;
    // Placed at 0.6, the full length of the clip, so the picture appears once the box has finished
    // opening. The event name has to match the one bound in Start.
    run.events.push_back({0.6f, "ShowIcon", ""});
    run.next = "idle";
    controller.states.push_back(run);
    auto* animator = box.go()->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Shared(std::move(controller)));
    // The box opens even when the time scale is 0, matching the unscaled fade of the picture.
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    item->ani_lihe = engine::Handle<engine::Animator>(animator);
    item->btn_get = engine::Handle<engine::Button>(cell.go()->AddComponent<engine::Button>());
    // Invisible, but gives the object that holds the button a graphic over the whole cell.
    cell.go()->AddComponent<engine::UIImage>()->color = {0, 0, 0, 0};
    cell.Active(true);
    return cell.go();
}

// ---- UICommonAnimator ----

void UICommonAnimator::OnEnable() {
    // Restarts the named clip every time the object is enabled; without an animator or a name
    // nothing is played.
    if (auto* a = animator.Get(); a && !animName.empty()) a->Play(animName);
}
