// The layout of the relic-talent screen: top bar, relic currencies, worker line, the two tabs,
// the talent grid with its class tabs, and the card table with its meter, X slots, card bag and
// buy buttons; the tutorial's target over the first talent node.
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/Widgets.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UITop.h"
#include "ui/progression/EquipLayout.h"
#include "ui/progression/UICard.h"
#include "ui/progression/UIRelicsTalent.h"
#include "ui/progression/UIRelicsTalentItem.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};

// Hangs a node from the middle of its parent's top edge. The pivot is the node's own top, so y is
// negative going down: y -170 with height 80 covers 170 to 250 below the edge. The rows in Build
// are stacked by these sums.
engine::UINode FromTop(engine::UINode node, float y, float width, float height) {
    return node.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, y).Size(width, height);
}

// The card bag throws one card at each "OnNewCard" of its run, then rests.
engine::Animator* CardBagAnimator(engine::GameObject* go) {
    engine::AnimatorController controller;
    controller.name = "CardBag";
    engine::AnimatorStateData idle;
    idle.name = "idle";
    idle.length = 1;
    engine::AnimatorStateData run;
    run.name = "run";
    run.loop = false;
    // With twelve cards the run lasts thirteen throw steps. The last event comes 0.01 s after the
    // twelfth step, so it still falls inside the run.
    run.length = UIRelicsTalent::ThrowStep * (RelicsCardBag::CardCount + 1);
    // One throw more than there are cards: the last one finds all dealt and rests the bag.
    for (int i = 0; i <= RelicsCardBag::CardCount; ++i)
        run.events.push_back({UIRelicsTalent::ThrowStep * static_cast<float>(i) + 0.01f, "OnNewCard", ""});
    // The state also falls back to "idle" by itself, in addition to the "idle" that OnNewOneCard
    // plays on the extra throw.
    run.next = "idle";
    run.motion = {engine::MotionKind::Shake, 4};
    controller.defaultState = "idle";
    controller.states = {idle, run};
    auto* animator = go->AddComponent<engine::Animator>();
    // The controller is moved into the shared one here, so the local variable must not be used
    // after this line.
    animator->SetController(engine::AnimatorController::Shared(std::move(controller)));
    // The animator doesn't know the screen: each throw goes out through the event manager, and is
    // dropped if there is none.
    animator->Bind("OnNewCard", [](const std::string&) {
        if (auto* events = Home::Events()) events->EmitOnNewCard();
    });
    return animator;
}

}  // namespace

engine::GameObject* UIRelicsTalent::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIRelicsTalent>();
    screen->layer = 2;
    engine::Handle<UIRelicsTalent> self(screen);
    // Both helpers wrap a member function in a click handler that holds a handle, so a click that
    // comes after the screen is destroyed does nothing. onNum also fixes the number to pass.
    const auto on = [self](void (UIRelicsTalent::*fn)()) {
        return [self, fn] {
            if (auto* s = self.Get()) (s->*fn)();
        };
    };
    const auto onNum = [self](void (UIRelicsTalent::*fn)(int), int num) {
        return [self, fn, num] {
            if (auto* s = self.Get()) (s->*fn)(num);
        };
    };
    root.Panel("Background", {58, 52, 74, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    // OpenCardBag plays "Select" and CleanCard plays "Back" by these names, so they have to stay
    // the same in both places.
    engine::Animator* look = Home::AddAnimator(root.go(), {"idle", "Open", "Select", "Back"}, StateLength);
    look->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
    screen->animator = engine::Handle<engine::Animator>(look);

    // The relic currencies held.
    engine::UINode strip = root.Row("moneys", 12);
    FromTop(strip, -170, 900, 80).ChildAlignment(engine::TextAnchor::MiddleCenter).ControlChildSize(false, false);
    strip.ExpandChildren(false, false);
    // FromTop centred the strip; this keeps its height and moves it 50 to the left.
    strip.rect()->SetAnchoredPosition({-50, -170});
    // The loop counts through the enum, so the relic currencies must have consecutive values. At
    // 170 wide with gaps of 12, five cells take 898 of the strip's 900; a wider range would need
    // smaller cells.
    for (int32_t id = static_cast<int32_t>(MoneyType::JuZi); id <= static_cast<int32_t>(MoneyType::ChuiZi); ++id) {
        engine::UINode cell = strip.Panel("money" + std::to_string(id), {30, 24, 40, 200}).Size(170, 72);
        cell.Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced();
        engine::UINode icon = cell.Image("icon").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(6, 0).Size(60, 60);
        icon.RaycastTarget(false);
        if (auto* image = icon.Get<engine::UIImage>()) image->preserveAspect = true;
        engine::UINode amount = cell.Text("num", "", 32).Stretch(70, 0, 8, 0).Align(engine::TextAnchor::MiddleCenter);
        amount.Preset("Outline").Wrap(false);
        // The three lists grow together, so one index gives a currency's id, icon and amount text.
        // A cell that added to only some of them would shift the rest.
        screen->enum_moneyTypes.push_back(id);
        screen->moneyIcons.emplace_back(icon.Get<engine::UIImage>());
        screen->moneyTexts.emplace_back(amount.Get<engine::Text>());
    }

    // The worker line and its rules.
    engine::UINode workers = FromTop(root.Empty("workers"), -262, 1040, 70);
    engine::UINode workerText =
        workers.Text("txt_worker", "", 36).Stretch(0, 0, 90, 0).Align(engine::TextAnchor::MiddleCenter);
    workerText.Preset("Outline").Wrap(false);
    screen->txt_worker = engine::Handle<engine::Text>(workerText.Get<engine::Text>());
    engine::UINode workerRules =
        workers.Button("btn_workerRules", "?", {90, 100, 140, 255}).Anchors({1, 0.5f}, {1, 0.5f});
    workerRules.Pivot({1, 0.5f}).Size(70, 70).OnClick(on(&UIRelicsTalent::OnMessageBtnClick));

    // The two tabs.
    engine::UINode menuRow = root.Row("menu", 20);
    FromTop(menuRow, -345, 1040, 100).ChildAlignment(engine::TextAnchor::MiddleCenter).ControlChildSize(false, false);
    menuRow.ExpandChildren(false, false);
    auto* menuGroup = menuRow.go()->AddComponent<UISwitch>();
    screen->switch_menu = engine::Handle<UISwitch>(menuGroup);
    // The tabs are told apart by the ids TalentTab and CardTab, not by their order in the row. Two
    // of 500 with a gap of 20 take 1020 of 1040.
    EquipLayout::Tab(menuRow, menuGroup, TalentTab, "UIRelicsTalent1").Size(500, 96);
    EquipLayout::Tab(menuRow, menuGroup, CardTab, "UIRelicsTalent2").Size(500, 96);

    // ---- the talent tree ----
    engine::UINode talent = root.Empty("go_talent").Stretch(0, 0, 0, 455);
    screen->go_talent = engine::Handle<engine::GameObject>(talent.go());
    engine::UINode classRow = talent.Row("sw_class", 8);
    FromTop(classRow, 0, 1060, 90).ChildAlignment(engine::TextAnchor::MiddleCenter).ControlChildSize(false, false);
    classRow.ExpandChildren(false, false);
    auto* classGroup = classRow.go()->AddComponent<UISwitch>();
    screen->sw_class = engine::Handle<UISwitch>(classGroup);
    // Types start at 1, not 0, and the same number is the tab's id and the enum value.
    for (int type = 1; type <= ClassCount; ++type) {
        // The lookup's result is used without a test, so the map needs an entry for each type from
        // 1 to ClassCount.
        const auto kind = Constants::RelicsTalentType.find(static_cast<RelicsTalentClassType>(type));
        engine::UINode tab = EquipLayout::Tab(classRow, classGroup, type, kind->second).Size(204, 86);
        tab.Child("Label").FontSize(26);
    }
    engine::UINode desc = FromTop(talent.Text("txt_desc", "", 32, {240, 228, 200, 255}), -96, 1000, 60);
    desc.Align(engine::TextAnchor::MiddleCenter).Wrap(false);
    screen->txt_desc = engine::Handle<engine::Text>(desc.Get<engine::Text>());
    engine::RecyclingListView* grid = talent.List("gridView");
    // The 170 at the top clears the class tabs and the description, which ends at 156.
    engine::UIBuilder::Wrap(grid->gameObject()).Stretch(20, 20, 20, 170);
    // Only the builders are registered here; the list makes its rows from them. Whoever fills the
    // grid has to ask for them by exactly these names.
    grid->AddTemplate("UIRelicsTalentItemTittle", &UIRelicsTalentItemTittle::Build);
    grid->AddTemplate("UIRelicsTalentItem", &UIRelicsTalentItem::Build);
    screen->gridView = engine::Handle<engine::RecyclingListView>(grid);

    // ---- the card bag ----
    engine::UINode cardView = root.Empty("go_cardView").Stretch(0, 0, 0, 455).Active(false);
    screen->go_cardView = engine::Handle<engine::GameObject>(cardView.go());
    engine::UINode table = FromTop(cardView.Empty("table"), 0, 1040, 230);
    // The X slots on the left, the double meter on the right, the card bag between them.
    for (int i = 0; i < RelicsCardBag::MaxX; ++i) {
        engine::UINode slot = table.Image("img_x" + std::to_string(i), sp_xb).Anchors({0, 0.5f}, {0, 0.5f});
        // Each slot starts 110 after the one before and is 96 wide, which leaves a gap of 14: the
        // left edges are at 20, 130 and 240.
        slot.Pivot({0, 0.5f}).Pos(20 + 110.0f * static_cast<float>(i), 20).Size(96, 96).RaycastTarget(false);
        // RefreshX finds this child by the name "Effect1" and plays its "idle1" state, then hides
        // it when that state is over. Renaming either one would lose the effect without an error
        // from RefreshX.
        engine::UINode fx = slot.Image("Effect1", "Assets/Texture/Effect/ui_getEquip.png").Stretch(-20, -20, -20, -20);
        fx.RaycastTarget(false).Active(false);
        Home::AddAnimator(fx.go(), {"idle1"}, 0.5f, {})->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
        screen->img_xs.emplace_back(slot.Get<engine::UIImage>());
    }
    table.Text("xLabel", "", 28)
        .Key("UIRelicsTalent6")
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pivot({0, 0.5f})
        .Pos(20, -60)
        .Size(320, 44)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline")
        .Wrap(false);
    engine::UINode bagNode = table.Image("cardBag", "Assets/Texture/Main/Card/ui_card_bag.png").Size(200, 200);
    bagNode.RaycastTarget(false);
    // PlayFly takes the middle of this rect as the starting point of the flying balls.
    screen->cardBag = bagNode.rect();
    screen->anim_cardBag = engine::Handle<engine::Animator>(CardBagAnimator(bagNode.go()));
    engine::UINode ratio = bagNode.Text("txt_ratio", "", 40, {255, 230, 120, 255}).Anchors({0.5f, 0}, {0.5f, 0});
    ratio.Pivot({0.5f, 1})
        .Pos(0, 0)
        .Size(200, 50)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline")
        .Wrap(false);
    screen->txt_ratio = engine::Handle<engine::Text>(ratio.Get<engine::Text>());
    // The range of 0 to 1 fits the screen's rule of half a meter per double: one double is 0.5,
    // two are 1.
    engine::UINode meter = table.Slider("slider_double", 0, 1, 0).Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f});
    // The meter only displays, so it can't be dragged. Its right edge is 110 from the side, which
    // leaves 6 beside the icon that covers 20 to 104.
    meter.Pos(-110, 20).Size(220, 36).Interactable(false);
    screen->slider_double = engine::Handle<engine::Slider>(meter.Get<engine::Slider>());
    // The effect is a child of the meter and starts off. OpenCardBag hides it and OnCardFlipOver
    // switches it on again for each double.
    engine::UINode fx2 = meter.Image("Effect2", "Assets/Texture/Effect/ui_getEquip.png").Stretch(-10, -20, -10, -20);
    fx2.RaycastTarget(false).Active(false);
    screen->effect2 = engine::Handle<engine::GameObject>(fx2.go());
    engine::UINode doubleIcon =
        table.Image("trans_doubleIcon", RelicsCardBag::DoubleIcon).Anchors({1, 0.5f}, {1, 0.5f});
    doubleIcon.Pivot({1, 0.5f}).Pos(-20, 20).Size(84, 84).RaycastTarget(false);
    screen->trans_doubleIcon = doubleIcon.rect();
    table.Text("doubleLabel", "", 28)
        .Key("UIRelicsTalent7")
        .Anchors({1, 0.5f}, {1, 0.5f})
        .Pivot({1, 0.5f})
        .Pos(-20, -60)
        .Size(320, 44)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline")
        .Wrap(false);
    engine::UINode bagRules = table.Button("btn_bagRules", "?", {90, 100, 140, 255}).Pos(150, 60).Size(64, 64);
    bagRules.OnClick(on(&UIRelicsTalent::OnBagCardMessageBtnClick));

    // Four columns of 190 with three gaps of 30 make 850, and three rows of 250 with two gaps make
    // 810, so the rect below holds exactly twelve cards. Changing the card count or size means
    // changing these numbers too.
    engine::UINode cardsRoot = cardView.Grid("go_root", {190, 250}, {30, 30}, 4);
    FromTop(cardsRoot, -250, 850, 810);
    screen->go_root = engine::Handle<engine::GameObject>(cardsRoot.go());

    // The buy buttons.
    engine::UINode bottom = cardView.Empty("go_buttom").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 40);
    bottom.Size(1040, 150);
    screen->go_buttom = engine::Handle<engine::GameObject>(bottom.go());
    // Builds one button, writes its price text through the reference and returns the button's
    // object, so the screen can show or hide each button on its own. The captures by reference are
    // fine because the lambda is used only inside Build.
    const auto buy = [&](const char* name, const char* labelKey, const char* sprite, const char* priceIcon, float x,
                         engine::Handle<engine::Text>& price, std::function<void()> click) {
        engine::UINode b = Home::Button(bottom, name, labelKey, {255, 255, 255, 255}).Pos(x, 0).Size(320, 140);
        b.Sprite(sprite);
        // The label takes the upper half of the button, leaving the lower half to the price.
        b.Child("Label").Anchors({0, 0.5f}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -6).Size(0, -10).FontSize(34);
        // The icon's right edge is at -10 and the text's left edge at -4 from the middle, so they
        // stay 6 apart whatever the length of the price.
        engine::UINode icon =
            b.Image("icon", priceIcon).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({1, 0}).Pos(-10, 12).Size(50, 50);
        icon.RaycastTarget(false);
        engine::UINode text =
            b.Text("txt", "", 36).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0, 0}).Pos(-4, 12).Size(150, 50);
        text.Align(engine::TextAnchor::MiddleLeft).Preset("Outline").Wrap(false);
        price = engine::Handle<engine::Text>(text.Get<engine::Text>());
        b.OnClick(std::move(click));
        return engine::Handle<engine::GameObject>(b.go());
    };
    const char* gemIcon = "Assets/Texture/Icon/Money/6.png";
    const char* ticketIcon = "Assets/Texture/Icon/Money/22.png";
    const char* green = "Assets/Texture/UI/Common/button_green.png";
    const char* plain = "Assets/Texture/UI/Common/button.png";
    // The gem and ticket buttons of a pair stand on the same spot, so only one of the two should
    // be active at a time. Three spots of 320 at -340, 0 and 340 leave gaps of 20.
    screen->go_gem1 = buy("go_gem1", "UIRelicsTalent3", plain, gemIcon, -340, screen->txt_gem1,
                          onNum(&UIRelicsTalent::OnClickOpenCardByGem, 1));
    screen->go_jz1 = buy("go_jz1", "UIRelicsTalent3", plain, ticketIcon, -340, screen->txt_jz1,
                         onNum(&UIRelicsTalent::OnClickOpenCardByJz, 1));
    // The number passed to the handler is 2, not the 10 in the button's name.
    screen->go_gem10 = buy("go_gem10", "UIRelicsTalent4", green, gemIcon, 0, screen->txt_gem10,
                           onNum(&UIRelicsTalent::OnClickOpenCardByGem, 2));
    screen->go_jz10 = buy("go_jz10", "UIRelicsTalent4", green, ticketIcon, 0, screen->txt_jz10,
                          onNum(&UIRelicsTalent::OnClickOpenCardByJz, 2));
    screen->go_rv = buy("go_rv", "UIRelicsTalent5", plain, "Assets/Texture/UI/video.png", 340, screen->txt_rv,
                        onNum(&UIRelicsTalent::OnClickOpenCardByRv, 1));

    // The flying balls go over the cards.
    engine::UINode balls = cardView.Empty("frenchBallRoot").Stretch().RaycastTarget(false);
    // ClearFrenchBall destroys all children of this node, so nothing lasting may be placed under
    // it. PlayFly also uses its local space for the end point.
    screen->frenchBallRoot = balls.rect();

    // The tutorial's target over the first talent node: it presses the node itself.
    engine::UINode proxyHolder = root.Empty("list").Stretch();
    // It has the size of a node's button, 150 by 150, and starts inactive. With raycasts off,
    // ordinary taps go through to what lies beneath.
    engine::UINode first = proxyHolder.Panel("first", {0, 0, 0, 1}).Size(150, 150).RaycastTarget(false).Active(false);
    first.go()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        // The node is looked up at the moment of the press, because the list may have reused its
        // rows since Build. If there is no first node, nothing happens.
        if (auto* s = self.Get())
            if (UIRelicsTalentItemSplit* node = s->FirstNode()) node->OnClick();
    });
    screen->firstProxy = first.rect();

    // The top bar and close button are built last, so that they lie above the rest of the screen.
    screen->goTop = engine::Handle<UITop>(UITop::Build(root));
    Home::CloseButton(root, screen).Pos(-16, -166);
    return root.go();
}
