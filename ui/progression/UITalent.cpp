/*
 * Draws the talent screen and keeps its experience bar and its manor in step with the user's data.
 * Build makes the node tree and stores handles to the parts that change; UpdateData then fills
 * them through RefreshManor and OnProcessChange. While the screen is enabled, TalentLevelUp runs
 * OnProcessChange again, and TalentManorChanged runs OnManorChanged, which refreshes the manor and
 * then animates what differs from the level before. The bar tween t is shared state: it is killed
 * before a new fill is set and when the screen is disabled.
 */
#include "ui/progression/UITalent.h"

#include <string>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITweens.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/RedDot.h"

namespace {

// Build sizes the bar with this, and the knob, the glow and the reward markers turn a share of the
// bar into an x offset with it, so all of them stay aligned if it changes.
constexpr float kBarWidth = 800;

// Where each manor node stands on the manor picture (canvas units from its middle) and its size.
struct NodePlace {
    const char* node;
    float x, y, w, h;
};
// The names are the keys by which RefreshManor and OnManorChanged find the nodes, so they must
// match the node names the config returns; a name without a node here is passed over.
constexpr NodePlace kNodes[] = {{"tower", 0, 10, 240, 240},
                                {"house", -215, -70, 210, 210},
                                {"farm", 215, -70, 210, 210},
                                {"garden", 0, -205, 250, 150}};

}  // namespace

// The two refreshes check for a missing user themselves, so the user is fetched only after them.
// Passing false puts the bar at its value at once.
void UITalent::UpdateData(const ParamArray&) {
    if (auto* top = goTop.Get()) top->Init({6, 2}, false);
    RefreshManor();
    OnProcessChange(false);
    UserData* user = Home::User();
    if (!user) return;
    if (!user->CheckTutorial(static_cast<int32_t>(TutorialType::Talent)) && user->AnyTalentCanUpgrade())
        Home::OpenUI("Tutorial2_1", {});
    user->OpenManorReward();
}

// Called directly and also bound to TalentLevelUp, whose bool arrives as tween. The texts and the
// reward button are set before the step of the bar is looked up, so they are current even when the
// bar part ends early.
void UITalent::OnProcessChange(bool tween) {
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    if (!user || !config) return;
    const int32_t exp = user->talentExp();
    Home::SetText(txt_exp, std::to_string(exp));
    const int32_t manor = user->ManorLv();
    Home::SetActive(btn_reward, manor > 0);
    if (auto* lv = txt_manorLv.Get()) {
        lv->gameObject()->SetActive(manor > 0);
        lv->SetText(Utils::FormatLanguage("UITalentRewardScript1", manor));
    }
    const QuickType::TalentReward* cur = config->GetTalentReward(exp);
    // Beyond the last step the bar keeps what it showed; a span of no width has no bar.
    if (!cur || cur->ShowMax <= cur->ShowMin) return;
    // A tween still running would go on writing its own fill over the new one.
    t.Kill();
    const float span = static_cast<float>(cur->ShowMax - cur->ShowMin);
    // The share of the step already covered: with ShowMin 5, ShowMax 15 and exp 7 the span is 10
    // and the target 0.2.
    const float target = static_cast<float>(exp - cur->ShowMin) / span;
    engine::UIImage* fill = img_slider.Get();
    // A target of zero is set directly even when a tween was asked for.
    if (fill && target > 0 && tween) {
        engine::Handle<UITalent> self(this);
        // The knob and the glow follow the animated fill at each update. The callback reaches the
        // screen through a handle, so it does nothing once that yields null.
        t = engine::UITweens::FillAmount(fill, target, BarTweenTime).OnUpdate([self] {
            if (auto* s = self.Get(); s && s->img_slider) s->PlaceEnds(s->img_slider->fillAmount);
        });
        t.SetTarget(this);
    } else if (fill) {
        fill->fillAmount = target;
        PlaceEnds(target);
    }
    const auto markers = config->GetTalentRewardByRange(cur->ShowMin, cur->ShowMax);
    UITalentReward* views[] = {reward1.Get(), reward2.Get()};
    for (size_t i = 0; i < 2; ++i) {
        UITalentReward* view = views[i];
        if (!view) continue;
        // The markers fill the views in order: with a single marker the second view is hidden, and
        // markers past the second are not shown.
        const bool shown = i < markers.size();
        view->gameObject()->SetActive(shown);
        if (!shown) continue;
        view->Set(markers[i]);
        auto* rect = view->gameObject()->GetComponent<engine::RectTransform>();
        // Same scale as the fill: with ShowMin 5 and a span of 10, a marker whose ExpMax is 10
        // stands at 800 * 5 / 10 = 400, half the bar's width.
        rect->SetAnchoredPosition({kBarWidth * static_cast<float>(markers[i]->ExpMax - cur->ShowMin) / span, 0});
    }
}

// Puts the knob and the glow at the end of the fill. Both are anchored to the bar's left edge, so
// a fill of 0.2 gives x = 0.2 * 800 + 4 = 164.
void UITalent::PlaceEnds(float fill) {
    for (auto* end : {handle.Get(), slider_uvLoop.Get()})
        if (end) end->SetAnchoredPosition({fill * kBarWidth + 4, 0});
}

// The resource name serves both as the child's name and as the stem of its texture's path, so a
// later call finds the child that the first one made.
engine::GameObject* UITalent::Resource(engine::GameObject* node, const std::string& res) {
    if (engine::GameObject* found = node->FindChild(res)) return found;
    engine::UINode look =
        engine::UIBuilder::Wrap(node).Image(res, "Assets/Texture/Talent/Manor/" + res + ".png").Stretch();
    look.RaycastTarget(false);
    // The image is stretched over the node's rectangle; without this a picture of other
    // proportions would be distorted.
    if (auto* image = look.Get<engine::UIImage>()) image->preserveAspect = true;
    return look.go();
}

void UITalent::RefreshManor() {
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    engine::GameObject* manor = stage.Get();
    if (!user || !config || !manor) return;
    // Nodes that the config does not name for this level keep what they show. Looks of other
    // levels are hidden, not destroyed, so Resource can return them again.
    for (const auto& [node, res] : config->GetManorResByManorLevel(user->ManorLv())) {
        engine::GameObject* place = manor->FindChild(node);
        if (!place) continue;
        for (engine::GameObject* child : place->children()) child->SetActive(false);
        Resource(place, res)->SetActive(true);
    }
}

// RefreshManor has to come first: it creates and activates the looks that the loop below then
// finds by name.
void UITalent::OnManorChanged() {
    RefreshManor();
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    engine::GameObject* manor = stage.Get();
    if (!user || !config || !manor) return;
    const int32_t level = user->ManorLv();
    const auto before = config->GetManorResByManorLevel(level - 1);
    // What the new level built or rebuilt grows in from nothing.
    for (const auto& [node, res] : config->GetManorResByManorLevel(level)) {
        // A node that had the same resource one level earlier stands still; one with no earlier
        // entry, or with another resource, grows in.
        const auto it = before.find(node);
        if (it != before.end() && it->second == res) continue;
        engine::GameObject* place = manor->FindChild(node);
        engine::GameObject* look = place ? place->FindChild(res) : nullptr;
        if (!look) continue;
        engine::Transform* tr = look->transform();
        engine::Tweens::Kill(tr);
        const engine::Vector3 scale = tr->localScale();
        tr->SetLocalScale({0, 0, 0});
        // Unscaled time keeps the growth running at its own pace whatever the game's time scale
        // is.
        engine::Tweens::Scale(tr, scale, ManorPopTime).SetUnscaled().SetTarget(tr);
    }
}

void UITalent::OnManorRewardBtnClick() {
    Home::PlaySound("ui_select");
    Home::OpenUI("UITalentManorReward", {});
}

void UITalent::OnTalentDataBtnClick() {
    Home::PlaySound("ui_select");
    Home::OpenUI("UITalentData", {});
}

// The flag keeps the handlers from being added twice. Without an event manager it stays false, so
// a later enable can still subscribe.
void UITalent::OnEnable() {
    EventManager* events = Home::Events();
    if (!events || listening_) return;
    listening_ = true;
    events->TalentLevelUp += EventHandler<bool>::Bind(this, &UITalent::OnProcessChange);
    events->TalentManorChanged += EventHandler<>::Bind(this, &UITalent::OnManorChanged);
}

void UITalent::OnDisable() {
    // Comes before the early return, so the bar tween stops even when nothing was subscribed.
    t.Kill();
    EventManager* events = Home::Events();
    if (!events || !listening_) return;
    listening_ = false;
    // The bindings are made anew from the same object and methods as in OnEnable, so removal
    // relies on such bindings comparing equal.
    events->TalentLevelUp -= EventHandler<bool>::Bind(this, &UITalent::OnProcessChange);
    events->TalentManorChanged -= EventHandler<>::Bind(this, &UITalent::OnManorChanged);
}

// Siblings made later are drawn over earlier ones, so the order of the blocks matters. The level,
// the experience and the fill stay blank until OnProcessChange runs.
engine::GameObject* UITalent::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UITalent>();
    screen->layer = 0;
    engine::Handle<UITalent> self(screen);
    // Turns a method into a click handler. The inner lambda copies both the handle and the method
    // pointer, because it is called long after Build has returned.
    const auto on = [self](void (UITalent::*fn)()) {
        return [self, fn] {
            if (auto* s = self.Get()) (s->*fn)();
        };
    };
    root.Panel("Background", {62, 54, 84, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");

    // The manor: grass, its ring road with a lane out at each corner, its buildings, its walkers.
    engine::UINode manor =
        root.Panel("stage", {104, 170, 84, 255}).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -160);
    // The mask cuts off what reaches beyond the 1040 by 760 picture, such as the ends of the lanes
    // and walkers on their way in or out.
    manor.Size(1040, 760).Sprite("Assets/Texture/UI/Common/panel.png").Sliced().Mask();
    screen->stage = engine::Handle<engine::GameObject>(manor.go());
    const engine::Color road{196, 160, 104, 255};
    const auto lane = [&](const std::string& name, float x, float y, float w, float h) {
        manor.Panel(name, road).Pos(x, y).Size(w, h).RaycastTarget(false);
    };
    // The ring's centre lines, x of -390 and 390 and y of 170 and -250, pass through the corners
    // in UITalentNpc.cpp, so the two must change together. Each strip is one road width longer
    // than the distance it covers, 780 + 40 = 820 and 420 + 40 = 460, which fills the corners.
    lane("roadTop", 0, 170, 820, 40);
    lane("roadBottom", 0, -250, 820, 40);
    lane("roadLeft", -390, -40, 40, 460);
    lane("roadRight", 390, -40, 40, 460);
    // Each lane starts at a corner and runs past the picture's edge: lane0 covers y from 170 to
    // 430, while the picture ends at 380.
    lane("lane0", -390, 300, 40, 260);
    lane("lane1", 500, 170, 220, 40);
    lane("lane2", 390, -330, 40, 160);
    lane("lane3", -500, -250, 220, 40);
    // Each building stands on a patch of earth, so that a plot or a young crop reads on the grass.
    for (const NodePlace& n : kNodes) {
        // Made before the node, so it lies beneath the building. For the tower the patch is
        // centred at y = 10 - 240 * 0.3 = -62 and measures 216 by 108.
        manor.Panel(std::string("plot_") + n.node, {150, 112, 70, 255})
            .Pos(n.x, n.y - n.h * 0.3f)
            .Size(n.w * 0.9f, n.h * 0.45f)
            .Sprite("Assets/Texture/UI/Common/panel.png")
            .Sliced()
            .RaycastTarget(false);
        // Stays empty here; Resource adds the looks as children, stretched to this size.
        manor.Empty(n.node).Pos(n.x, n.y).Size(n.w, n.h).RaycastTarget(false);
    }
    // Comes after the building nodes, so the walkers pass in front of them.
    screen->npc = engine::Handle<UITalentNpc>(UITalentNpc::Build(manor));
    engine::UINode manorLv =
        manor.Text("txt_manorLv", "", 40, {255, 246, 200, 255}).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    manorLv.Pos(0, -16).Size(420, 60).Align(engine::TextAnchor::MiddleCenter).Preset("Outline").Wrap(false);
    screen->txt_manorLv = engine::Handle<engine::Text>(manorLv.Get<engine::Text>());
    engine::UINode income =
        Home::Button(manor, "btn_reward", "UITalent2", {255, 255, 255, 255}).Anchors({1, 1}, {1, 1});
    income.Pivot({1, 1}).Pos(-18, -18).Size(190, 170).Sprite("Assets/Texture/Talent/manor_btn.png");
    income.Child("Label").FontSize(28).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 2).Size(0, 44);
    income.OnClick(on(&UITalent::OnManorRewardBtnClick));
    RedDot::Build(income.go(), {RedDotType::ManorRewardFull});
    screen->btn_reward = engine::Handle<engine::GameObject>(income.go());

    // The experience bar with its next two rewards.
    engine::UINode expArea =
        root.Empty("exp").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -930).Size(1040, 250);
    engine::UINode expLabel = expArea.Text("expLabel", "", 30).Key("UITalent7").Anchors({0, 1}, {0, 1}).Pivot({0, 1});
    expLabel.Pos(10, -4).Size(360, 44).Align(engine::TextAnchor::MiddleLeft).Preset("Outline").Wrap(false);
    engine::UINode exp = expArea.Text("txt_exp", "", 40, {255, 236, 160, 255}).Anchors({0, 0}, {0, 0}).Pivot({0, 0.5f});
    exp.Pos(0, 50).Size(120, 60).Align(engine::TextAnchor::MiddleCenter).Preset("Outline").Wrap(false);
    screen->txt_exp = engine::Handle<engine::Text>(exp.Get<engine::Text>());
    engine::UINode bar =
        expArea.Image("bar", "Assets/Texture/UI/Common/bar_back.png").Anchors({0, 0}, {0, 0}).Pivot({0, 0.5f});
    bar.Pos(130, 50).Size(kBarWidth, 44).Sliced();
    // Starts at a fill of zero until OnProcessChange sets the real share.
    engine::UINode fill = bar.Image("img_slider", "Assets/Texture/UI/Common/bar_fill.png")
                              .Stretch()
                              .Fill(engine::FillMethod::Horizontal, 0);
    fill.RaycastTarget(false);
    screen->img_slider = engine::Handle<engine::UIImage>(fill.Get<engine::UIImage>());
    engine::UINode glow =
        bar.Image("slider_uvLoop", "Assets/Texture/Effect/ui_getEquip.png").Anchors({0, 0.5f}, {0, 0.5f});
    glow.Size(60, 60).RaycastTarget(false);
    screen->slider_uvLoop = glow.rect();
    engine::UINode knob =
        bar.Image("handle", "Assets/Texture/Game/choose/star_on.png").Anchors({0, 0.5f}, {0, 0.5f}).Size(54, 54);
    knob.RaycastTarget(false);
    screen->handle = knob.rect();
    // Children of the bar, like the knob and the glow, so their offsets are measured along it.
    screen->reward1 = engine::Handle<UITalentReward>(UITalentReward::Build(bar, "reward1"));
    screen->reward2 = engine::Handle<UITalentReward>(UITalentReward::Build(bar, "reward2"));
    engine::UINode totals = Home::Button(expArea, "btn_data", "UITalent6", {90, 100, 140, 255}).Anchors({1, 1}, {1, 1});
    totals.Pivot({1, 1}).Pos(-6, 0).Size(230, 64).Child("Label").FontSize(28);
    totals.OnClick(on(&UITalent::OnTalentDataBtnClick));

    // The three tracks.
    engine::UINode tracks =
        root.Row("talents", 24).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 236).Size(1040, 470);
    tracks.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::MiddleCenter);
    for (TalentType type : {TalentType::WallHp, TalentType::Atk, TalentType::Hp})
        screen->items.emplace_back(UITalentTypeItem::Build(tracks, type));
    // Made last, so it lies over the rest of the screen.
    screen->goTop = engine::Handle<UITop>(UITop::Build(root));
    return root.go();
}
