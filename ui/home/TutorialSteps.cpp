/*
 * Holds the table of tutorial steps and the steps whose behaviour differs from the plain one.
 * Register gives the asset catalogue a factory per row: three steps lay themselves out, others
 * hook into TutorialCommon through OnShown, AfterSearch, ProcessEnd or OnHidden, and a row without
 * a class of its own builds a plain TutorialCommon. Steps reach the battle through the function
 * slots of TutorialBattle, which may be unset and are tested before a call. Progress is recorded
 * either by finish_Tutorial in the row or by Finish in the step's code.
 */
#include "ui/home/TutorialSteps.h"

#include <algorithm>
#include <set>

#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/Animator.h"
#include "engine/AssetCatalogue.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UITweens.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/battle/ScreenCommands.h"
#include "ui/home/HomeUtils.h"

namespace {

void Finish(TutorialType type) {
    if (UserData* user = Home::User()) user->FinishTutorial(type);
}

void SayOnce(const std::string& what) {
    static std::set<std::string> said;
    if (said.insert(what).second) engine::Log::Warning(what);
}

}  // namespace

void TutorialBattle::PauseGame() {
    if (engine::Time::timeScale() > 0) engine::Time::SetTimeScale(0);
}

void TutorialBattle::ResumeGame() {
    // Acts only on a stopped clock, so a speed set meanwhile stays. The speed comes from the game
    // state: 2 there gives 2, while 0 or no GameRoot gives 1, as restoring 0 would leave the game
    // standing.
    if (engine::Time::timeScale() != 0) return;
    const auto* root = GameRoot::Instance();
    engine::Time::SetTimeScale(root && root->State().timeScale > 0 ? root->State().timeScale : 1.0f);
}

// The paths name controls of the screens the steps teach; the battle and progression screens
// keep these names for their controls.
const std::vector<TutorialStepSetting>& TutorialSteps::Settings() {
    // Fields in order: name, screen, path of the control, taps, hand animation, next step,
    // tutorial to record, lines. An empty screen or path means there is no target to find.
    // Tutorial9_1 shows a chain: its closing opens Tutorial9_3, whose row records RelicsTalent. A
    // 0 means the row itself records nothing; Tutorial2_1, for one, does it in OnHidden. The list
    // is static, so pointers returned by Find stay valid.
    static const std::vector<TutorialStepSetting> steps{
        {"Tutorial1_0", "UIMain", "Stage/Start", 1, "click", "", 0, {"Tutorial1_0Script1"}},
        {"Tutorial1_1", "", "", 1, "", "", 0, {}},
        {"Tutorial1_2", "UIEdit", "Buttons/Start", 1, "click", "", 0, {"Tutorial1_2Script1"}},
        {"Tutorial2_0", "UIBottom", "btnParent/ButtonTalent", 1, "click", "", 0, {"Tutorial2_0Script1"}},
        {"Tutorial2_1", "UITalent", "talents/item1/btn_upgrade", 1, "click", "", 0, {}},
        {"Tutorial3_0", "", "", 1, "idle6", "", 0, {}},
        {"Tutorial4_0", "UIEdit", "Buttons/Reroll", 1, "click", "", 0, {"Tutorial4_0Script1"}},
        {"Tutorial5_0", "UIBottom", "btnParent/ButtonFacility", 1, "click", "", 0, {"Tutorial5_0Script1"}},
        {"Tutorial5_1", "UIFacility", "Body/Scroll/Viewport/Content/trans_main/101", 1, "click", "", 0, {}},
        {"Tutorial5_2", "UIFacilityDetail", "Body/goFacility/go_upgradeContent/go_upgrade", 1, "click", "", 0, {}},
        {"Tutorial6_0", "UIBottom", "btnParent/ButtonEquip", 1, "click", "", 0, {"Tutorial6_0Script1"}},
        {"Tutorial6_1", "UIEquip", "list/first", 1, "click", "", 0, {}},
        {"Tutorial6_2", "UIEquipDetail", "btn_equip", 1, "click", "", 0, {}},
        {"Tutorial7_0", "", "", 1, "", "", 0, {"Tutorial7_0Script1", "Tutorial7_0Script2"}},
        {"Tutorial8_0", "UIGame", "go_king/go_summon", 1, "click", "", 0, {"Tutorial8_0Script1"}},
        {"Tutorial9_0", "UIMain", "LeftButtons/relicsTalentBtn", 1, "click", "", 0, {"Tutorial9_0Script1"}},
        {"Tutorial9_1", "UIRelicsTalent", "list/first", 1, "click", "Tutorial9_3", 0, {}},
        {"Tutorial9_3", "UIRelicsTalentInfo", "btn_active", 1, "click", "",
         static_cast<int>(TutorialType::RelicsTalent), {}},
        {"Tutorial10_0", "", "", 1, "click", "Tutorial10_1", 0, {"Tutorial10_0Script1"}},
        {"Tutorial10_1", "", "", 1, "click", "", 0, {}},
        {"Tutorial10_2", "UIRelicsStatus", "btn_clean", 1, "click", "Tutorial10_3", 0, {}},
        {"Tutorial10_3", "", "", 1, "click", "", 0, {}},
        {"Tutorial11_0", "", "", 1, "click", "", static_cast<int>(TutorialType::CleanRelicsEnd), {"Tutorial11_0Script1"}},
    };
    return steps;
}

const TutorialStepSetting* TutorialSteps::Find(const std::string& name) {
    for (const auto& step : Settings())
        if (step.name == name) return &step;
    return nullptr;
}

void TutorialSteps::Register() {
    auto& catalogue = engine::AssetCatalogue::Main();
    for (const TutorialStepSetting& setting : Settings()) {
        const std::string& name = setting.name;
        engine::TemplateFactory factory;
        // The tag is a null pointer that carries nothing but the class and is not dereferenced.
        // The inner lambda copies the setting, so the factory does not depend on this loop's
        // variable.
        auto common = [&setting](auto* tag) {
            using Step = std::remove_pointer_t<decltype(tag)>;
            return [setting](engine::GameObject* parent) { return TutorialCommon::Build<Step>(parent, setting); };
        };
        // The first three build their own layout and are given no setting here. A new subclass of
        // TutorialCommon needs a branch in this chain, or its row falls through to the plain
        // TutorialCommon and its overrides do not run.
        if (name == "Tutorial1_1") factory = &Tutorial1_1::Build;
        else if (name == "Tutorial3_0") factory = &Tutorial3_0::Build;
        else if (name == "Tutorial7_0") factory = &Tutorial7_0::Build;
        else if (name == "Tutorial2_1") factory = common(static_cast<Tutorial2_1*>(nullptr));
        else if (name == "Tutorial4_0") factory = common(static_cast<Tutorial4_0*>(nullptr));
        else if (name == "Tutorial5_2") factory = common(static_cast<Tutorial5_2*>(nullptr));
        else if (name == "Tutorial6_2") factory = common(static_cast<Tutorial6_2*>(nullptr));
        else if (name == "Tutorial8_0") factory = common(static_cast<Tutorial8_0*>(nullptr));
        else if (name == "Tutorial9_0") factory = common(static_cast<Tutorial9_0*>(nullptr));
        else if (name == "Tutorial10_1") factory = common(static_cast<Tutorial10_1*>(nullptr));
        else if (name == "Tutorial10_3") factory = common(static_cast<Tutorial10_3*>(nullptr));
        else factory = common(static_cast<TutorialCommon*>(nullptr));
        catalogue.RegisterTemplate(name, std::move(factory));
    }
}

// ---- Tutorial1_1 ----

void Tutorial1_1::UpdateData(const ParamArray& param) {
    // The height is in hundredths of a world unit, as float or double; anything else counts as 0.
    // A height of 250 means 2.5 world units above BOX_Y. The hand starts at an estimate of 100
    // canvas units per world unit, and clearing placed_ makes Update replace it with the camera's
    // answer.
    float height = 0;
    if (const auto* f = ParamAt<float>(param, 0)) height = *f;
    else if (const auto* d = ParamAt<double>(param, 0)) height = static_cast<float>(*d);
    height_ = height;
    placed_ = false;
    Play(height + Constants::BOX_Y * 100);
}

bool Tutorial1_1::PlaceOnShelf() {
    // The shelf is in the world: its place on this screen comes through the camera (the canvas
    // does not draw 100 units to a world unit), once this screen has been laid out.
    engine::Camera* camera = engine::Camera::main();
    auto* own = engine::RectTransform::Of(gameObject());
    if (!camera || !own || own->worldRect().h <= 0) return false;
    const engine::Vector3 shelf = camera->WorldToScreenPoint({0, Constants::BOX_Y + height_ / 100, 0});
    Play(own->ScreenToLocal({shelf.x, shelf.y}).y);
    return true;
}

void Tutorial1_1::Play(float startY) {
    // UpdateData starts a loop at the estimate and PlaceOnShelf another at the real place, so the
    // running one is killed first; two would pull the hand to and fro.
    loop_.Kill(false);
    startY_ = startY;
    auto* hand = handTrans.Get();
    auto* line = lineTrans.Get();
    if (!hand || !line) return;
    hand->SetAnchoredPosition({HandX, startY_});
    // Under the fingertip, which stands right of the hand's pivot.
    line->SetAnchoredPosition({HandX + 20, startY_ + LineOffset});
    line->SetSizeDelta({line->sizeDelta().x, 0});
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(handImg.Get()), static_cast<engine::Graphic*>(lineImg.Get())})
        if (g) g->color = g->color.WithAlpha(0);
    engine::Handle<Tutorial1_1> self(this);
    engine::Handle<engine::RectTransform> handle = handTrans;
    auto fade = [this](float to, float time) {
        engine::Tween both = engine::Tweens::Sequence();
        if (auto* h = handImg.Get()) both.Join(engine::UITweens::Fade(h, to, time));
        if (auto* l = lineImg.Get()) both.Join(engine::UITweens::Fade(l, to, time));
        return both;
    };
    // One round: the hand rises from startY_ to TopY while both pictures fade in, then they fade
    // out, and the callback puts the hand back while it is invisible. Build leaves the two objects
    // inactive, and OnStart shows them. The loop runs unscaled, so a time scale of 0 does not stop
    // it.
    loop_ = engine::Tweens::Sequence();
    loop_.Append(engine::UITweens::AnchorPosY(hand, TopY, MoveTime));
    loop_.Insert(0, fade(1, FadeTime));
    loop_.Append(fade(0, FadeTime));
    loop_.AppendCallback([handle, y = startY_] {
        if (auto* h = handle.Get()) h->SetAnchoredPosition({HandX, y});
    });
    loop_.OnStart([self] {
        if (auto* s = self.Get()) s->ShowHint(true);
    });
    loop_.SetLoops(-1).SetUnscaled().SetTarget(this);
}

void Tutorial1_1::ShowHint(bool shown) {
    if (auto* h = handTrans.Get()) h->gameObject()->SetActive(shown);
    if (auto* l = lineTrans.Get()) l->gameObject()->SetActive(shown);
}

void Tutorial1_1::Update() {
    if (!placed_) placed_ = PlaceOnShelf();
    auto* hand = handTrans.Get();
    auto* line = lineTrans.Get();
    // The line's pivot is its bottom edge, so it grows upward after the hand. With the hand 300
    // above startY_ the height is 300 - LineOffset + LineExtra; the max keeps it from going
    // negative.
    if (hand && line)
        line->SetSizeDelta(
            {line->sizeDelta().x, std::max(0.0f, hand->anchoredPosition().y - line->anchoredPosition().y + LineExtra)});
}

bool Tutorial1_1::DragSuccess() { return TutorialBattle::dragSuccess && TutorialBattle::dragSuccess(); }

void Tutorial1_1::OnPickUp(BaseObject*, BaseObjectData*) { ShowHint(false); }

// A failed drag brings the hint back for another try. Without a dragSuccess function the drag
// counts as failed, and the step stays open.
void Tutorial1_1::OnDragEnd() {
    if (DragSuccess()) {
        Close();
        return;
    }
    ShowHint(true);
}

void Tutorial1_1::OnEnable() {
    if (auto* events = Home::Events()) {
        events->PickUp += EventHandler<BaseObject*, BaseObjectData*>::Bind(this, &Tutorial1_1::OnPickUp);
        events->DragEnd += EventHandler<>::Bind(this, &Tutorial1_1::OnDragEnd);
    }
}

void Tutorial1_1::OnDisable() {
    if (auto* events = Home::Events()) {
        // Must name the same object and methods as OnEnable, or the handlers would stay subscribed
        // after the step is gone.
        events->PickUp -= EventHandler<BaseObject*, BaseObjectData*>::Bind(this, &Tutorial1_1::OnPickUp);
        events->DragEnd -= EventHandler<>::Bind(this, &Tutorial1_1::OnDragEnd);
    }
    loop_.Kill(false);
}

engine::GameObject* Tutorial1_1::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node("Tutorial1_1", parent).Stretch();
    root.Active(false);
    auto* step = root.go()->AddComponent<Tutorial1_1>();
    step->layer = 3;
    // The hint lets every touch through: the player drags on the battle screens below.
    engine::UINode line = root.Image("line", "Assets/Texture/Tutorial/line.png", {255, 255, 255, 170})
                              .Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pivot({0.5f, 0}).Size(16, 0).Sliced().RaycastTarget(false);
    engine::UINode hand = root.Image("hand", "Assets/Texture/Tutorial/hand.png", {255, 230, 150, 255})
                              .Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pivot({0.2f, 0.9f}).Size(120, 120).RaycastTarget(false);
    step->handTrans = hand.rect();
    step->lineTrans = line.rect();
    step->handImg = engine::Handle<engine::UIImage>(hand.Get<engine::UIImage>());
    step->lineImg = engine::Handle<engine::UIImage>(line.Get<engine::UIImage>());
    hand.Active(false);
    line.Active(false);
    root.Active(true);
    return root.go();
}

// ---- Tutorial2_1 ----

void Tutorial2_1::OnShown() {
    // Turns off the placement in Update, which needs a Button. PlaceHand waits a frame and takes
    // the RectTransform at Path instead; it tries once, and without the screen or the child the
    // hand stays where it is.
    handOnTarget = false;
    StartRoutine(PlaceHand());
}

engine::Routine Tutorial2_1::PlaceHand() {
    co_await engine::NextFrame();
    auto* ui = UIManager::Instance();
    UIBase* screen = ui ? ui->GetUI(UIName) : nullptr;
    engine::GameObject* child = screen ? screen->gameObject()->FindChild(Path) : nullptr;
    if (auto* rect = child ? child->GetComponent<engine::RectTransform>() : nullptr) MoveHandTo(rect->worldRect().Center());
}

// Runs at disabling, so Talent is recorded however the step closes, even without an accepted tap.
void Tutorial2_1::OnHidden() { Finish(TutorialType::Talent); }

// ---- Tutorial3_0 ----

void Tutorial3_0::OnEnable() {
    Home::CloseUI("UIPause");
    Home::SetActive(handObject, true);
    if (auto* a = animator.Get()) a->Play("idle6");
}

void Tutorial3_0::OnOpenGiftClick() {
    // The flag is set before the event goes out, so a second tap cannot open the gift box again.
    if (clicked) return;
    clicked = true;
    if (auto* events = Home::Events()) events->EmitOpenGiftBox();
    Finish(TutorialType::GiftBox);
    Close();
}

engine::GameObject* Tutorial3_0::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node("Tutorial3_0", parent).Stretch();
    root.Active(false);
    auto* step = root.go()->AddComponent<Tutorial3_0>();
    step->layer = 3;
    engine::Handle<Tutorial3_0> self(step);
    engine::UINode gift = root.Panel("btn_gift", {0, 0, 0, 60}).Stretch();
    gift.go()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->OnOpenGiftClick();
    });
    engine::UINode hand = root.Image("hand", "Assets/Texture/Tutorial/hand.png", {255, 230, 150, 255}).Size(120, 120);
    hand.RaycastTarget(false).Active(false);
    step->handObject = engine::Handle<engine::GameObject>(hand.go());
    step->animator = engine::Handle<engine::Animator>(Home::AddAnimator(hand.go(), {"idle6"}, 0.6f, {"idle6"}));
    root.Text("tip", "", 40).Key("Tutorial3_0Script1").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 400).Size(0, 80)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    root.Active(true);
    return root.go();
}

// ---- Tutorial4_0 ----

void Tutorial4_0::AfterSearch() {
    auto* target = targetBtn.Get();
    if (!target) return;
    // Follows the target from frame to frame, where the base places the hand once. A rerollButton
    // is laid over the target at the same size: the target's world width is divided by the
    // button's own scale, so 300 at scale 1.5 gives 200. A scale of 0 is skipped, as it would
    // divide by zero.
    const engine::RectF r = engine::RectTransform::Of(target->gameObject())->worldRect();
    MoveHandTo(r.Center());
    if (auto* button = rerollButton.Get()) {
        button->SetAnchoredPosition(ToLocal(r.Center()));
        const engine::Vector2 scale = button->worldScale();
        if (scale.x > 0 && scale.y > 0) button->SetSizeDelta({r.w / scale.x, r.h / scale.y});
    }
}

void Tutorial4_0::OnRerollClick() {
    if (auto* events = Home::Events()) events->EmitOnReroll();
    Close();
}

void Tutorial4_0::OnHidden() { Finish(TutorialType::Reroll); }

// ---- Tutorial5_2, Tutorial6_2 ----

void Tutorial5_2::OnHidden() { Finish(TutorialType::Facility); }
void Tutorial6_2::OnHidden() { Finish(TutorialType::KingEquip); }

// ---- Tutorial7_0 ----

void Tutorial7_0::OnEnable() {
    // Takes the ReadSpeech command while the step is enabled. OnDisable has to release it, or the
    // command would stay bound to a step that is gone.
    HoldScreenCommand(*this, battle::CommandKind::ReadSpeech, nullptr, &Tutorial7_0::Read);
    TutorialBattle::PauseGame();
    Home::CloseUI("UIProp");
    if (auto* events = Home::Events()) events->EmitActiveKing();
    if (auto* ui = UIManager::Instance()) main = engine::Handle<UIBase>(ui->GetUI("UIGame"));
    if (TutorialBattle::kingRealtime) TutorialBattle::kingRealtime(true);
    engine::Handle<Tutorial7_0> self(this);
    if (auto* d = dialog.Get())
        d->StartDialogue([self] {
            if (auto* s = self.Get()) s->CloseDialogue();
        });
}

void Tutorial7_0::OnDisable() { battle::ReleaseCommands(this); }

void Tutorial7_0::Read(const battle::BattleCommand&) { CloseDialogue(); }

void Tutorial7_0::OnClick() {
    if (auto* d = dialog.Get()) d->OnClick();
}

void Tutorial7_0::CloseDialogue() {
    // Reached from the last tap and from the ReadSpeech command, which skips the lines that are
    // left. The flag lets the first of them through, so the tutorial is recorded and the clock
    // restarted once.
    if (closed_) return;
    closed_ = true;
    Finish(TutorialType::SummonPoint);
    TutorialBattle::ResumeGame();
    if (TutorialBattle::kingRealtime) TutorialBattle::kingRealtime(false);
    Close();
}

engine::GameObject* Tutorial7_0::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node("Tutorial7_0", parent).Stretch();
    root.Active(false);
    auto* step = root.go()->AddComponent<Tutorial7_0>();
    step->layer = 3;
    engine::Handle<Tutorial7_0> self(step);
    engine::UINode catcher = root.Panel("Catcher", {0, 0, 0, 90}).Stretch();
    catcher.go()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->OnClick();
    });
    engine::UINode box = root.Panel("Dialog", {250, 244, 226, 240}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 320).Size(-80, 260);
    box.RaycastTarget(false);
    auto* dialog = box.go()->AddComponent<TutorialCommonDialog>();
    engine::UINode text = box.Text("Text", "", 36, {40, 36, 30, 255}).Stretch(30, 20, 30, 20).Wrap(true);
    text.Align(engine::TextAnchor::MiddleLeft);
    dialog->dialogueText = engine::Handle<engine::Text>(text.Get<engine::Text>());
    // The lines must be in place before root.Active(true), as OnEnable starts the dialogue. The
    // two states below go to kingPlay through play, so this box needs no animator.
    if (const auto* setting = TutorialSteps::Find("Tutorial7_0")) dialog->dialogueLines = setting->dialogue;
    dialog->speakState = "idle4";
    dialog->idleState = "idle3";
    dialog->play = [](const std::string& state) {
        if (TutorialBattle::kingPlay) TutorialBattle::kingPlay(state);
    };
    step->dialog = engine::Handle<TutorialCommonDialog>(dialog);
    root.Active(true);
    return root.go();
}

// ---- Tutorial8_0 ----

void Tutorial8_0::OnShown() {
    if (paused_) return;
    paused_ = true;
    TutorialBattle::PauseGame();
    Home::CloseUI("UIProp");
    if (TutorialBattle::kingRealtime) TutorialBattle::kingRealtime(true);
}

void Tutorial8_0::OnHidden() {
    // Undoes OnShown when the step is disabled, whatever closed it. SummonKing is recorded here
    // because the row's finish_Tutorial is 0.
    TutorialBattle::ResumeGame();
    Finish(TutorialType::SummonKing);
    if (TutorialBattle::kingRealtime) TutorialBattle::kingRealtime(false);
}

// ---- Tutorial9_0 ----

void Tutorial9_0::OnShown() {
    // The relic-talent entry should draw above the step's shade; the step's shade is kept light
    // instead, as the engine's canvases have no nested sorting override.
    if (auto* catcher = gameObject()->FindChild("Catcher"))
        if (auto* image = catcher->GetComponent<engine::UIImage>()) image->color = image->color.WithAlpha(0);
}

// ---- Tutorial10_1, Tutorial10_3 ----

void Tutorial10_1::OnShown() {
    handOnTarget = false;
    skip_ = false;
    // An empty result stands both for no such relic and for no firstKindRelic function.
    ro = TutorialBattle::firstKindRelic ? TutorialBattle::firstKindRelic(Cleared()) : std::nullopt;
    if (!ro) {
        SayOnce(gameObject()->name() + ": no " + (Cleared() ? "cleared " : "") + "relic of the first kind on the board; step skipped");
        // Without this, OnDestroy would open the next step of the chain although this one was
        // skipped.
        next_Tutorial.clear();
        skip_ = true;  // closed at its first frame, once the screen manager holds it
        return;
    }
    if (auto* camera = engine::Camera::main()) {
        // The relic stands in the world and has no button to search for: the camera gives its
        // screen point, and MoveHandTo turns that into the step's own coordinates.
        const engine::Vector3 screen = camera->WorldToScreenPoint(ro->position);
        MoveHandTo({screen.x, screen.y});
    }
}

void Tutorial10_1::AfterSearch() {
    if (skip_) Close();
}

// The row names no target, so a tap anywhere arrives here. The relic's function runs first, as the
// base may close the step.
void Tutorial10_1::ProcessEnd() {
    if (ro && ro->openStatus) ro->openStatus();
    TutorialCommon::ProcessEnd();
}

// Goes straight to the base in TutorialCommon, so openStatus is not run here. CleanRelics is
// recorded in code because the row has 0; a skipped step closes without coming this way and
// records nothing.
void Tutorial10_3::ProcessEnd() {
    if (ro && ro->click) ro->click();
    Finish(TutorialType::CleanRelics);
    TutorialCommon::ProcessEnd();
}
