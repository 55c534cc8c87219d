#include "ui/battle/BattleScreens.h"

#include <algorithm>

#include "battle/board/EditPropController.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/MainCells.h"
#include "battle/board/RelicsObject.h"
#include "battle/units/SkillController.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/AssetCatalogue.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/UIBuilder.h"
#include "platform/CorvaneBrume.h"
#include "ui/GameRoot.h"

namespace {

BattleRoot& Battle() { return BattleRoot::Current(); }

void Sound(const char* name) {
    if (auto* audio = AudioManager::Instance()) audio->Play(name, true, false);
}

void Tip(const char* key) {
    if (auto* ui = UIManager::Instance()) ui->OpenUI("UITip", {Utils::GetLanguage(key)});
}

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
    static BattleHud hud;
    return hud;
}

bool BattleHud::HasGameHud() const {
    auto* ui = UIManager::Instance();
    return ui && ui->GetUI(UIGame::Key);
}

int32_t BattleHud::RerollCount() const { return UIEdit::rerollCount; }
int32_t BattleHud::BuySlotCount() const { return UIEdit::buySlotCount; }

void BattleHud::PlayFlyItemAnim(const std::string& key, engine::Vector3 from, int32_t count, const std::string& placement) {
    auto* ui = UIManager::Instance();
    auto* hud = ui ? dynamic_cast<UIGame*>(ui->GetUI(UIGame::Key)) : nullptr;
    Pool* pool = PoolManager::Instance() ? PoolManager::Instance()->GetPool(key) : nullptr;
    engine::Transform* layer = Battle().Layer(1);
    for (int32_t i = 0; i < count; ++i) {
        auto arrive = [placement] {
            if (GameData* game = BattleRoot::Current().gameData) game->AddGold(1, placement);
        };
        engine::GameObject* icon = pool && hud && layer ? pool->objectPool().Get() : nullptr;
        if (!icon) {
            // Without a counter to fly to the coin still counts.
            arrive();
            continue;
        }
        icon->SetParent(layer->gameObject(), false);
        icon->transform()->SetPosition({from.x, from.y, -20});
        const engine::Vector3 to = hud->GoldTarget();
        engine::Handle<Pool> owner(pool);
        engine::Handle<engine::GameObject> held(icon);
        engine::Tweens::Move(icon->transform(), {to.x, to.y, -20}, kFlySeconds)
            .SetDelay(kFlyStagger * static_cast<float>(i))
            .SetUnscaled()
            .OnComplete([owner, held, arrive] {
                arrive();
                if (Pool* p = owner.Get(); p && held) p->objectPool().Release(held.Get());
            });
    }
}

// ---- the edit screen ------------------------------------------------------------------------------

engine::GameObject* UIEdit::Build(engine::GameObject* parent) {
    engine::UINode root = ScreenRoot(Key, parent);
    UIEdit* screen = AddScreen<UIEdit>(root, 1);
    engine::Handle<UIEdit> self(screen);
    // Above the wall, clear of the board, so they never cover a cell.
    engine::UINode side = root.Empty("Buttons").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-20, -200).Size(260, 300);
    side.Button("Start", Utils::GetLanguage("UIEditScript1"), {60, 160, 80, 255}).Pos(0, 70).Size(240, 110).OnClick([self] {
        if (auto* s = self.Get()) s->OnStart();
    });
    side.Button("Reroll", Utils::GetLanguage("UIEditScript2"), {70, 110, 200, 255}).Pos(0, -70).Size(240, 110).OnClick([self] {
        if (auto* s = self.Get()) s->OnReroll();
    });
    screen->buttons = side.go()->handle();
    engine::UINode unlock = root.Empty("Unlock").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-20, -200).Size(260, 300);
    unlock.Button("Confirm", Utils::GetLanguage("UIEditScript3"), {200, 140, 50, 255}).Pos(0, 70).Size(240, 110).OnClick([self] {
        if (auto* s = self.Get()) s->OnConfirmCells();
    });
    unlock.Active(false);
    screen->unlockPanel = unlock.go()->handle();
    return root.go();
}

void UIEdit::OnEnable() { events_.Add(&EventManager::EnterUnlock, this, &UIEdit::OnEnterUnlock); }
void UIEdit::OnDisable() { events_.Clear(); }

void UIEdit::UpdateData(const ParamArray& param) {
    const bool* box = ParamAt<bool>(param, 0);
    const bool afterWave = box && *box;
    if (!afterWave) {
        rerollCount = 0;
        buySlotCount = 0;
        firstWave = true;
    }
    if (auto* bus = EventManager::Instance()) bus->EmitEnterEdit();
    GameController* board = Battle().boardController;
    if (afterWave) {
        if (board) board->ShowGiftBox();
        if (auto* bus = EventManager::Instance()) bus->EmitWaveAddGold();
        Battle().Snapshot().RecordGame();
        // The full edit screen lets the player open the gift box; here it opens at once.
        if (board) {
            board->giftboxOpened = true;
            if (engine::GameObject* box = board->giftbox.Get()) box->SetActive(false);
        }
        if (auto* bus = EventManager::Instance()) bus->EmitGiftBoxOpened();
    }
    EditPropController::ShowThings(afterWave);
}

void UIEdit::OnEnterUnlock() {
    if (auto* panel = unlockPanel.Get()) panel->SetActive(true);
    if (auto* side = buttons.Get()) side->SetActive(false);
    if (MainCells* area = Battle().mainCells.Get()) area->EnableColliders(true);
    if (GameController* board = Battle().boardController)
        for (const auto& [id, prop] : board->props)
            if (PropObject* p = prop.Get()) p->EnableColliders(false);
}

void UIEdit::OnConfirmCells() {
    auto* bus = EventManager::Instance();
    if (bus) bus->EmitDragItemRelease();
    Sound("ui_switch");
    if (bus) bus->EmitExitUnlock();
    GameController* board = Battle().boardController;
    if (board) {
        board->UnlockCells();
        for (const auto& [id, prop] : board->props)
            if (PropObject* p = prop.Get()) p->EnableColliders(true);
    }
    if (MainCells* area = Battle().mainCells.Get()) area->Refresh();
    if (auto* panel = unlockPanel.Get()) panel->SetActive(false);
    if (auto* side = buttons.Get()) side->SetActive(true);
}

void UIEdit::OnReroll() {
    if (auto* bus = EventManager::Instance()) bus->EmitDragItemRelease();
    SkillController* skills = Battle().skillController;
    if (skills && !skills->GetAttribute("PropDestroyByRefresh").empty()) EditPropController::FlyItemCoin();
    EditPropController::RemoveItems();
    EditPropController::RefreshThings(Constants::GameManualRefreshRandomCount);
    EditPropController::ShowThings(true);
    rerollCount += 1;
    Battle().Snapshot().RecordGame();
}

void UIEdit::OnStart() {
    BattleRoot& battle = Battle();
    GameData* game = battle.gameData;
    GameController* board = battle.boardController;
    auto* bus = EventManager::Instance();
    if (bus) bus->EmitDragItemRelease();
    if (!game || !board || board->AllPropsFree()) {
        Sound("ui_error");
        return;
    }
    battle.Snapshot().RecordGame();
    game->WaveKillBoss = false;
    game->KingHp(std::min(game->KingHp() + game->KingWaveAddHp, game->KingHpMax()));
    if (firstWave) game->AddLevel(battle.Player().BattleInitAddLevel());
    firstWave = false;
    // Parked props are sold as the wave starts.
    for (const auto& [id, prop] : board->stackProps)
        if (PropObject* p = prop.Get(); p && p->propData) {
            battle.Screens().PlayFlyItemAnim(GameController::kCoinKey, p->transform()->position(), p->propData->Sell(), "prop recycle");
            board->RemoveStackProp(p);
        }
    board->stackProps.clear();
    EditPropController::FlyItemCoin();
    EditPropController::RemoveItems();
    CorvaneBrume::OnGameStarted(std::to_string(battle.level));
    if (bus) bus->EmitExitEdit();
    Sound("ui_battle");
    if (auto* root = GameRoot::Instance()) root->ResumeGame();
    Close();
}

// ---- the HUD --------------------------------------------------------------------------------------

engine::GameObject* UIGame::Build(engine::GameObject* parent) {
    engine::UINode root = ScreenRoot(Key, parent);
    UIGame* screen = AddScreen<UIGame>(root, 1);
    engine::UINode bar = root.Panel("Bar", {120, 78, 46, 235}).Top(90, 40).Sprite("Assets/Texture/UI/Common/bar.png");
    bar.Sliced().RaycastTarget(false);
    screen->gold = Label(bar, "Gold", "", 44).Anchors({0, 0}, {0.34f, 1}).Pos(0, 0).Size(0, 0).Get<engine::Text>();
    screen->wave = Label(bar, "Wave", "", 44).Anchors({0.34f, 0}, {0.62f, 1}).Pos(0, 0).Size(0, 0).Get<engine::Text>();
    screen->wall = Label(bar, "Wall", "", 44).Anchors({0.62f, 0}, {1, 1}).Pos(0, 0).Size(0, 0).Get<engine::Text>();
    return root.go();
}

engine::Vector3 UIGame::GoldTarget() const {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ViewportToWorldPoint({0.15f, 0.95f, 10}) : engine::Vector3{-3, 11, 0};
}

void UIGame::Update() {
    GameData* game = Battle().gameData;
    if (!game) return;
    IUnitQueries* units = Battle().zombieController;
    if (auto* t = gold.Get()) t->SetText(Utils::FormatLanguage("UIGameScript1", game->Gold()));
    if (auto* t = wave.Get()) t->SetText(Utils::FormatLanguage("UIGameScript2", units ? units->curWave() : 1));
    if (auto* t = wall.Get()) t->SetText(Utils::FormatLanguage("UIGameScript3", game->Hp(), game->HpMax()));
}

// ---- the dragged thing ----------------------------------------------------------------------------

engine::GameObject* UIDragProp::Build(engine::GameObject* parent) {
    engine::UINode root = ScreenRoot(Key, parent);
    UIDragProp* screen = AddScreen<UIDragProp>(root, 2);
    screen->label = Label(root, "Name", "", 40).Top(80, 150).Get<engine::Text>();
    return root.go();
}

void UIDragProp::UpdateData(const ParamArray& param) {
    const auto* const* data = ParamAt<BaseObjectData*>(param, 0);
    GameController* board = Battle().boardController;
    PropObject* prop = data && *data && board ? board->GetProp((*data)->id) : nullptr;
    if (auto* t = label.Get())
        t->SetText(prop && prop->propData && prop->propData->prop
                       ? Utils::FormatLanguage("UIDragPropScript1", Utils::GetLanguage(prop->propData->prop->Name.str()),
                                               prop->propData->level)
                       : std::string());
}

// ---- relic workers --------------------------------------------------------------------------------

engine::GameObject* UIRelicsStatus::Build(engine::GameObject* parent) {
    engine::UINode root = ScreenRoot(Key, parent);
    UIRelicsStatus* screen = AddScreen<UIRelicsStatus>(root, 2);
    engine::Handle<UIRelicsStatus> self(screen);
    engine::UINode panel = root.Panel("Panel", {20, 30, 44, 230}).Pos(0, 200).Size(760, 420);
    screen->label = Label(panel, "Workers", "", 40).Pos(0, 120).Size(700, 120).Get<engine::Text>();
    panel.Button("Add", Utils::GetLanguage("UIRelicsStatusScript1"), {60, 160, 80, 255}).Pos(-190, -40).Size(300, 100).OnClick([self] {
        if (auto* s = self.Get()) s->AddWorker();
    });
    panel.Button("Remove", Utils::GetLanguage("UIRelicsStatusScript2"), {170, 80, 70, 255}).Pos(190, -40).Size(300, 100).OnClick([self] {
        if (auto* s = self.Get()) s->RemoveWorker();
    });
    panel.Button("Close", Utils::GetLanguage("UIRelicsStatusScript3"), {90, 90, 110, 255}).Pos(0, -160).Size(300, 90).OnClick([self] {
        if (auto* s = self.Get()) s->Close();
    });
    return root.go();
}

void UIRelicsStatus::UpdateData(const ParamArray& param) {
    RelicsObject* const* r = ParamAt<RelicsObject*>(param, 0);
    relic = r ? *r : nullptr;
    Refresh();
}

void UIRelicsStatus::Refresh() {
    GameData* game = Battle().gameData;
    const RelicsData* data = relic ? relic->relicsData.get() : nullptr;
    if (auto* t = label.Get(); t && data && game)
        t->SetText(Utils::FormatLanguage("UIRelicsStatusScript4", data->workerNum, game->workerNum,
                                         RelicsObject::TimeLabel(data->RemainTime())));
}

void UIRelicsStatus::AddWorker() {
    GameData* game = Battle().gameData;
    RelicsData* data = relic ? relic->relicsData.get() : nullptr;
    if (!game || !data) return;
    if (game->workerNum <= 0) {
        Sound("ui_error");
        Tip("UITipScript7");
        return;
    }
    Tip("UITipScript8");
    Sound("ui_assign");
    data->status = RelicsStatus::Work;
    data->workerNum += 1;
    game->workerNum -= 1;
    relic->RefreshAnim();
    if (auto* bus = EventManager::Instance()) bus->EmitOnWorkerChanged();
    Close();
}

void UIRelicsStatus::RemoveWorker() {
    GameData* game = Battle().gameData;
    RelicsData* data = relic ? relic->relicsData.get() : nullptr;
    if (!game || !data || data->workerNum <= 0) return;
    Tip("UITipScript9");
    Sound("ui_cancel");
    data->workerNum -= 1;
    game->workerNum += 1;
    data->status = data->workerNum > 0 ? RelicsStatus::Work : RelicsStatus::Wait;
    relic->RefreshAnim();
    if (auto* bus = EventManager::Instance()) bus->EmitOnWorkerChanged();
    Refresh();
}

// ---- information panels ---------------------------------------------------------------------------

engine::GameObject* UIInfoPanel::Build(engine::GameObject* parent, const std::string& name) {
    engine::UINode root = engine::UIBuilder::Node(name, parent);
    root.Stretch();
    UIInfoPanel* screen = AddScreen<UIInfoPanel>(root, 2);
    screen->screen = name;
    engine::Handle<UIInfoPanel> self(screen);
    engine::UINode panel = root.Panel("Panel", {20, 30, 44, 230}).Pos(0, 200).Size(760, 320);
    screen->label = Label(panel, "Title", "", 44).Pos(0, 60).Size(700, 120).Get<engine::Text>();
    panel.Button("Close", Utils::GetLanguage("UIRelicsStatusScript3"), {90, 90, 110, 255}).Pos(0, -90).Size(300, 90).OnClick([self] {
        if (auto* s = self.Get()) s->Close();
    });
    return root.go();
}

void UIInfoPanel::UpdateData(const ParamArray& param) {
    std::string title;
    if (const auto* const* prop = ParamAt<PropData*>(param, 0); prop && *prop && (*prop)->prop)
        title = Utils::FormatLanguage("UIDragPropScript1", Utils::GetLanguage((*prop)->prop->Name.str()), (*prop)->level);
    if (const auto* const* relic = ParamAt<RelicsData*>(param, 0); relic && *relic && (*relic)->relics)
        title = Utils::GetLanguage((*relic)->relics->Name.str());
    if (auto* t = label.Get()) t->SetText(title);
    if (auto* bus = EventManager::Instance()) bus->EmitPropClick(false);
}

void UIInfoPanel::OnDisable() {
    if (auto* bus = EventManager::Instance()) bus->EmitPropClick(true);
}

void RegisterBattleScreens() {
    auto& catalogue = engine::AssetCatalogue::Main();
    catalogue.RegisterTemplate(UIEdit::Key, &UIEdit::Build);
    catalogue.RegisterTemplate(UIGame::Key, &UIGame::Build);
    catalogue.RegisterTemplate(UIDragProp::Key, &UIDragProp::Build);
    catalogue.RegisterTemplate(UIRelicsStatus::Key, &UIRelicsStatus::Build);
    for (const char* name : {"UIProp", "UIRelicsInfo"})
        catalogue.RegisterTemplate(name, [name](engine::GameObject* parent) { return UIInfoPanel::Build(parent, name); });
}
