/*
 * Connects the battle's logic and the tutorial to the battle's screens. BattleHud looks up the
 * open UIGame when it is called and sends coins, charges and points flying to its counters; where
 * nothing can be shown, the callbacks of rage and summon points mostly run at once, so the
 * battle's numbers do not depend on the animation. BattleScreenSeams fills the function hooks of
 * TutorialBattle and empties them again. RegisterBattleScreens ties the screens' keys to their
 * Build functions, among them the small label screen for a dragged prop that is defined here.
 */
#include "ui/battle/BattleScreens.h"

#include <algorithm>
#include <memory>

#include "battle/board/BaseObjectData.h"
#include "battle/board/GameData.h"
#include "battle/board/PieceViews.h"
#include "battle/board/RelicWorkers.h"
#include "battle/cards/SkillController.h"
#include "config/ConfigManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/AssetCatalogue.h"
#include "engine/Camera.h"
#include "engine/FrameHooks.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/UIBuilder.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/battle/UIChoose.h"
#include "ui/battle/UIDiyFacility.h"
#include "ui/battle/UIEdit.h"
#include "ui/battle/UIGame.h"
#include "ui/battle/UIGameResult.h"
#include "ui/battle/UIKillBossChoose.h"
#include "ui/battle/UIPause.h"
#include "ui/battle/UIProp.h"
#include "ui/battle/UIReborn.h"
#include "ui/battle/UITrailCard.h"
#include "ui/battle/UITrailChoose.h"
#include "ui/battle/UITrailMain.h"
#include "ui/common/UIMessageBox.h"
#include "ui/common/UtilsFly.h"
#include "ui/home/TutorialSteps.h"
#include "ui/progression/UIRelicsStatus.h"

namespace {

BattleRoot& Battle() { return BattleRoot::Current(); }

engine::UINode ScreenRoot(const char* name, engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(name, parent);
    root.Stretch();
    return root;
}

// A text that lets the pointer through to the board below.
engine::UINode Label(engine::UINode& parent, const std::string& name, const std::string& text, int size) {
    engine::UINode node = parent.Text(name, text, size);
    node.RaycastTarget(false);
    return node;
}

template <class Screen>
Screen* AddScreen(engine::UINode& root, int layer) {
    auto* screen = root.go()->AddComponent<Screen>();
    screen->layer = layer;
    return screen;
}

}  // namespace

// ---- the HUD's services ---------------------------------------------------------------------------

BattleHud& BattleHud::Shared() {
    // Built on the first call and shared by all callers afterwards.
    static BattleHud hud;
    return hud;
}

// True while UIManager holds a screen under UIGame's key; false as well when there is no UIManager
// yet.
bool BattleHud::HasGameHud() const {
    auto* ui = UIManager::Instance();
    return ui && ui->GetUI(UIGame::Key);
}

int32_t BattleHud::RerollCount() const { return UIEdit::rerollCount; }
int32_t BattleHud::BuySlotCount() const { return UIEdit::buySlotCount; }

// Sends count pooled icons from the given point to the HUD's gold target. The HUD is told of a
// coin when it leaves and again when it lands, so CoinsFlying(1) and CoinsFlying(-1) have to stay
// paired.
void BattleHud::ShowGoldFlight(const std::string& key, engine::Vector3 from, int32_t count) {
    auto* ui = UIManager::Instance();
    auto* hud = ui ? dynamic_cast<UIGame*>(ui->GetUI(UIGame::Key)) : nullptr;
    Pool* pool = PoolManager::Instance() ? PoolManager::Instance()->GetPool(key) : nullptr;
    engine::Transform* layer = Battle().Layer(1);
    // The flight outlasts this call, so the HUD, the pool and the icon are held through handles
    // and looked at again on landing; the screen may have closed by then.
    engine::Handle<UIGame> counter(hud);
    for (int32_t i = 0; i < count; ++i) {
        // Without a counter to fly to, the counter (if any) already shows the coin.
        engine::GameObject* icon = pool && hud && layer ? pool->objectPool().Get() : nullptr;
        if (!icon) continue;
        // Counted after the icon is known to exist: a coin that gets no icon has no landing to
        // take it off again.
        hud->CoinsFlying(1);
        auto arrive = [counter] {
            if (UIGame* h = counter.Get()) h->CoinsFlying(-1);
        };
        icon->SetParent(layer->gameObject(), false);
        // The world position is set after the parent, because SetParent with false keeps the local
        // values and would otherwise shift the icon. Start and target share the depth -20, so the
        // coin flies flat.
        icon->transform()->SetPosition({from.x, from.y, -20});
        const engine::Vector3 to = hud->GoldTarget();
        engine::Handle<Pool> owner(pool);
        engine::Handle<engine::GameObject> held(icon);
        // The coins leave one after another: the first at once, the third after twice kFlyStagger.
        // Unscaled time keeps them moving while the game's time is stopped.
        engine::Tweens::Move(icon->transform(), {to.x, to.y, -20}, kFlySeconds)
            .SetDelay(kFlyStagger * static_cast<float>(i))
            .SetUnscaled()
            .OnComplete([owner, held, arrive] {
                arrive();
                if (Pool* p = owner.Get(); p && held) p->objectPool().Release(held.Get());
            });
    }
}

// Opens the card choice after the given number of frames have passed. With 2, the first two
// BeginFrame calls count down and the third opens it; 0 or a negative number opens it at the next
// call.
void BattleHud::ShowNewCardOfferAfter(int32_t frames) {
    // The hook's id is known once Add has returned, after the lambda was made, so both share it
    // through this pointer.
    auto hook = std::make_shared<int>(-1);
    auto left = std::make_shared<int32_t>(std::max<int32_t>(frames, 0));
    *hook = engine::FrameHooks::Add(engine::FramePhase::BeginFrame, [hook, left] {
        if ((*left)-- > 0) return;
        // Removed before the checks below, so the hook runs out even when no offer is made.
        engine::FrameHooks::Remove(*hook);
        GameRoot* root = GameRoot::Instance();
        // A battle that has ended meanwhile gets no offer.
        if (!root || !root->State().isGaming) return;
        root->PauseGame();
        if (auto* ui = UIManager::Instance()) ui->OpenUI(UIChoose::Key, {});
    });
}

void BattleHud::PlayFlyBuff(const std::string& key, engine::Vector3 from, std::function<engine::GameObject*()> target,
                            std::function<void(engine::GameObject*)> arrived) {
    Utils::PlayFlyBuff(key, from, std::move(target), std::move(arrived));
}

// Calls arrived for each charge, count times in all, either on landing or at once when it cannot
// fly.
void BattleHud::PlayFlyRageAnim(const std::string& key, int32_t count, engine::Vector3 from,
                                std::function<void()> arrived) {
    auto* ui = UIManager::Instance();
    auto* hud = ui ? dynamic_cast<UIGame*>(ui->GetUI(UIGame::Key)) : nullptr;
    engine::Slider* rage = hud ? hud->sliderRage.Get() : nullptr;
    // The charges fly as children of the slider's parent, so a slider without a RectTransform
    // above it counts as no target.
    auto* parent = rage ? dynamic_cast<engine::RectTransform*>(rage->transform()->parent()) : nullptr;
    // Decided once for the whole batch, so the charges either all fly or all arrive at once.
    const bool flies = parent && PoolManager::Instance() && PoolManager::Instance()->GetPool(key);
    for (int32_t i = 0; i < count; ++i) {
        if (!flies) {
            // Without a counter or a charge to fly the charge still arrives.
            if (arrived) arrived();
            continue;
        }
        // arrived is copied here and not moved, since the next charge needs it too.
        Utils::PlayFlyBuffAnim(key, from, rage->transform()->position(), parent, nullptr, arrived);
    }
}

void BattleHud::PlayFlySummonPointAnim(int32_t count, engine::Vector3 from, std::function<void()> arrived) {
    auto* ui = UIManager::Instance();
    auto* hud = ui ? dynamic_cast<UIGame*>(ui->GetUI(UIGame::Key)) : nullptr;
    // Without a HUD, or with a count of zero or less, nothing happens and arrived is not called.
    // This differs from the hidden panel below, where arrived runs once for each point.
    if (!hud || count <= 0) return;
    engine::Text* counter = hud->txtSummonPoint.Get();
    auto* panel = counter ? engine::RectTransform::Of(counter->gameObject()->parent()) : nullptr;
    Pool* pool = PoolManager::Instance() ? PoolManager::Instance()->GetPool(kSummonPointKey) : nullptr;
    if (!panel || !pool || !panel->gameObject()->activeInHierarchy()) {
        // Nothing to fly to on screen (the king panel is hidden): the points still count.
        for (int32_t i = 0; i < count; ++i)
            if (arrived) arrived();
        return;
    }
    // The target is given in the space of panel, the counter's own parent, hence the local
    // position; the rage flight above passes a world position instead.
    const engine::Vector3 at = counter->transform()->localPosition();
    Utils::PlayFlySummonPointAnim(kSummonPointKey, count, from, {at.x, at.y}, panel, nullptr, std::move(arrived));
}

// ---- the dragged thing ----------------------------------------------------------------------------

engine::GameObject* UIDragProp::Build(engine::GameObject* parent) {
    engine::UINode root = ScreenRoot(Key, parent);
    UIDragProp* screen = AddScreen<UIDragProp>(root, 2);
    screen->label = Label(root, "Name", "", 40).Top(80, 150).Get<engine::Text>();
    return root.go();
}

// Expects the dragged piece's BaseObjectData as the first parameter and shows the prop's
// translated name and level. A missing parameter, a null piece or one that is no prop sets an
// empty text, so the name of the previous drag does not stay.
void UIDragProp::UpdateData(const ParamArray& param) {
    const auto* const* data = ParamAt<BaseObjectData*>(param, 0);
    const PropData* prop = data && *data ? PieceViews::Prop((*data)->id) : nullptr;
    if (auto* t = label.Get())
        t->SetText(prop && prop->prop ? Utils::FormatLanguage("UIDragPropScript1",
                                                              Utils::GetLanguage(prop->prop->Name.str()), prop->level)
                                      : std::string());
}

// ---- the tutorial steps' hooks -------------------------------------------------------------------

namespace {

// Looked up again on each use, so the hooks below work with whichever HUD is open and do nothing
// when there is none.
UIGame* Hud() {
    auto* ui = UIManager::Instance();
    return ui ? dynamic_cast<UIGame*>(ui->GetUI(UIGame::Key)) : nullptr;
}

}  // namespace

// Sets the four hooks through which the tutorial reaches the board and the HUD. Uninstall has to
// clear the same four, so a hook added here needs its line there as well.
void BattleScreenSeams::Install() {
    TutorialBattle::dragSuccess = &PieceViews::AnyPiecePlaced;
    // With unscaled time the king's animation runs on while the game's time is stopped; false
    // returns it to game time.
    TutorialBattle::kingRealtime = [](bool realtime) {
        if (UIGame* hud = Hud())
            if (auto* anim = hud->animKing.Get())
                anim->SetUpdateMode(realtime ? engine::AnimatorUpdateMode::UnscaledTime : engine::AnimatorUpdateMode::Normal);
    };
    TutorialBattle::kingPlay = [](const std::string& state) {
        if (UIGame* hud = Hud())
            if (auto* anim = hud->animKing.Get()) anim->Play(state);
    };
    // The relic of the clearing tutorial: one cell, of the first kind.
    TutorialBattle::firstKindRelic = [](bool cleared) -> std::optional<TutorialBattle::Relic> {
        // The first match in TutorialRelics order wins. With cleared set, relics without data or
        // not yet finished are passed over; without it, the first relic is taken whatever its
        // state.
        for (const RelicWorkers::Relic& held : RelicWorkers::TutorialRelics()) {
            if (const RelicsData* data = RelicWorkers::Data(held); cleared && !(data && data->IsFinish())) continue;
            TutorialBattle::Relic found;
            // The position is read now and does not follow the relic later, whereas the two
            // functions below go back to RelicWorkers when they are called.
            found.position = RelicWorkers::Position(held);
            found.openStatus = [held] {
                // The relic may be gone by the time the tutorial calls this; then no status screen
                // opens.
                if (RelicsObject* r = RelicWorkers::Get(held))
                    if (auto* ui = UIManager::Instance()) ui->OpenUI(UIRelicsStatus::Key, {r});
            };
            found.click = [held] { RelicWorkers::Click(held); };
            return found;
        }
        return std::nullopt;
    };
}

// Leaves the hooks empty, so code that calls them has to allow for that once this has run.
void BattleScreenSeams::Uninstall() {
    TutorialBattle::dragSuccess = nullptr;
    TutorialBattle::kingRealtime = nullptr;
    TutorialBattle::kingPlay = nullptr;
    TutorialBattle::firstKindRelic = nullptr;
}

// The keys are the ones UIManager is asked for elsewhere, such as UIChoose::Key in
// ShowNewCardOfferAfter, so a new battle screen needs its entry here under the same key.
void RegisterBattleScreens() {
    auto& catalogue = engine::AssetCatalogue::Main();
    catalogue.RegisterTemplate(UIEdit::Key, &UIEdit::Build);
    catalogue.RegisterTemplate(UIGame::Key, &UIGame::Build);
    catalogue.RegisterTemplate(UIChoose::Key, &UIChoose::Build);
    catalogue.RegisterTemplate(UIReborn::Key, &UIReborn::Build);
    catalogue.RegisterTemplate(UIKillBossChoose::Key, &UIKillBossChoose::Build);
    catalogue.RegisterTemplate(UIPause::Key, &UIPause::Build);
    catalogue.RegisterTemplate(UIGameResult::Key, &UIGameResult::Build);
    catalogue.RegisterTemplate(UIDragProp::Key, &UIDragProp::Build);
    catalogue.RegisterTemplate(UIProp::Key, &UIProp::Build);
    catalogue.RegisterTemplate(UIDiyFacility::Key, &UIDiyFacility::Build);
    catalogue.RegisterTemplate(UITrailMain::Key, &UITrailMain::Build);
    // The purchase of a trail play asks as the message box does.
    catalogue.RegisterTemplate("UITrailBuyPlay", &UIMessageBox::Build);
    catalogue.RegisterTemplate(UITrailEdit::Key, &UITrailEdit::Build);
    catalogue.RegisterTemplate(UITrailChoose::Key, &UITrailChoose::Build);
    catalogue.RegisterTemplate(UITrailCard::Key, &UITrailCard::Build);
    catalogue.RegisterTemplate(UITrailSaveChoose::Key, &UITrailSaveChoose::Build);
    catalogue.RegisterTemplate(UISelectSkill::Key, &UISelectSkill::Build);
}
