/*
 * Fills a scroll column with pooled piece cells, one per update, and then with material cells.
 * Restart clears the old contents, stores the new Fill and starts Run, which calls PlacePiece for
 * each index and PlaceMaterials at the end. Run is a static coroutine that reaches the list
 * through a handle and stops once its token is cancelled, so StopRefresh, Clear and OnDisable can
 * end it at any wait. Piece cells return to the shared pool through ReleaseCells, while material
 * cells are created and destroyed each time.
 */
#include "ui/progression/EquipList.h"

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/ObjectCopy.h"
#include "engine/TaskTimers.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "ui/common/UICommonItem.h"
#include "ui/common/UIEquipItem.h"
#include "ui/common/UISpriteLoader.h"

namespace {

// The shared pool of piece cells, once its template is loaded.
Pool* CellPool() {
    auto* resources = ResourceManager::Instance();
    auto* pools = PoolManager::Instance();
    // The template is checked before the pool is asked for, so a null result means "not ready
    // yet". Run polls on it, PlacePiece skips the piece, and ReleaseCells falls back to destroying
    // the cells.
    if (!resources || !pools || !resources->objects.contains(UIEquipItem::Key)) return nullptr;
    return pools->GetPool(UIEquipItem::Key);
}

void Rebuild(const engine::Handle<engine::GameObject>& go) {
    if (auto* g = go.Get())
        if (auto* rect = g->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

}  // namespace

// The old run is cancelled before the lists are emptied and `fill_` is replaced, or it could place
// a piece among the new ones. Each fill gets its own source: the old token stays cancelled even
// though `filling_` is true again, so an old run that wakes late still leaves.
void EquipList::Restart(Fill fill) {
    StopRefresh();
    ReleaseCells();
    ClearMaterials();
    if (auto* line = splitLine.Get()) line->SetActive(false);
    fill_ = std::move(fill);
    filling_ = true;
    cts_ = std::make_unique<engine::CancellationSource>();
    Run(engine::Handle<EquipList>(this), cts_->Token()).Forget();
}

void EquipList::StopRefresh() {
    if (cts_) cts_->Cancel();
    cts_.reset();
    filling_ = false;
}

void EquipList::Clear() {
    StopRefresh();
    ReleaseCells();
}

// A hidden list gives its piece cells back for other screens to use. Material cells stay until the
// next Restart clears them.
void EquipList::OnDisable() { Clear(); }

engine::Task<void> EquipList::Run(engine::Handle<EquipList> self, engine::CancellationToken token) {
    // The cell template comes with the hub's preload; before it has (a screen opened first),
    // it is asked for and awaited a while.
    if (!CellPool()) {
        // The load is requested once without a callback; the loop below notices its arrival by
        // polling CellPool.
        if (auto* resources = ResourceManager::Instance()) resources->LoadGameObject(UIEquipItem::Key, nullptr);
        for (int wait = 0; !CellPool(); ++wait) {
            // Gives up after 600 updates, about 10 s at 60 frames a second.
            if (wait >= TemplateWaitFrames) co_return;
            try {
                co_await engine::NextUpdate(token);
            } catch (const engine::TaskCanceled&) {
                co_return;
            }
            if (!self.Get() || token.IsCancellationRequested()) co_return;
        }
    }
    for (size_t i = 0;; ++i) {
        // Looked up again on each pass, because the list may be destroyed during the wait; a raw
        // pointer must not be carried across a co_await.
        EquipList* list = self.Get();
        if (!list || token.IsCancellationRequested()) co_return;
        // An empty piece list leaves at once and goes straight to the materials. With three
        // pieces, the materials follow the wait after the third.
        if (i >= list->fill_.pieces.size()) break;
        list->PlacePiece(i);
        try {
            co_await engine::NextUpdate(token);
        } catch (const engine::TaskCanceled&) {
            co_return;
        }
    }
    EquipList* list = self.Get();
    if (!list || token.IsCancellationRequested()) co_return;
    Rebuild(list->equipList);
    list->PlaceMaterials();
    list->filling_ = false;
}

void EquipList::PlacePiece(size_t index) {
    Pool* pool = CellPool();
    engine::GameObject* parent = equipList.Get();
    if (!pool || !parent) return;
    engine::GameObject* go = pool->objectPool().Get();
    auto* cell = go ? go->GetComponent<UIEquipItem>() : nullptr;
    if (!cell) return;
    go->SetParent(parent, false);
    engine::Transform* t = go->transform();
    // A reused cell may still have a tween running; it is stopped before the scale is set to zero,
    // or the two would both write the scale.
    engine::Tweens::Kill(t);
    t->SetLocalScale({0, 0, 0});
    // The delay is (index + 1) * 0.03 s: the first piece waits 0.03 s and the tenth 0.3 s, then
    // each grows for 0.2 s. Unscaled time keeps the pop-in going while the game's time is stopped.
    engine::Tweens::Scale(t, 1.0f, PopSeconds).SetDelay(static_cast<float>(index) * PopDelay + PopDelay).SetUnscaled();
    t->SetLocalPosition({0, 0, 0});
    const EquipData& piece = fill_.pieces[index];
    go->SetName(std::to_string(piece.id));
    // A pooled cell comes with the marks of its last screen.
    for (auto* mark :
         {cell->go_mergeTips.Get(), cell->go_levelUpTips.Get(), cell->go_equiped.Get(), cell->go_equipedTips.Get()})
        if (mark) mark->SetActive(false);
    // Runs after the marks are hidden and before the cell is activated, so the screen can turn on
    // the marks it wants and the cell first shows with its new contents.
    if (fill_.piece) fill_.piece(*cell, piece, index);
    go->SetActive(true);
    Rebuild(equipList);
}

void EquipList::PlaceMaterials() {
    engine::GameObject* templ = materialItem.Get();
    engine::GameObject* parent = itemList.Get();
    if (!templ || !parent) return;
    int64_t sum = 0;
    engine::Handle<EquipList> self(this);
    for (const RewardData& m : fill_.materials) {
        // Counts below 1 get no cell and do not enter the sum, so the separator shows exactly when
        // some material is held: counts 3, 0 and 5 make two cells and a sum of 8.
        if (m.num < 1) continue;
        sum += m.num;
        const int32_t id = m.id;
        MakeMaterialCell(templ, parent, id, m.num, [self, id] {
            // The callback is read from `fill_` at the time of the tap, not copied into the cell,
            // and a tap after the list is gone does nothing.
            if (auto* list = self.Get(); list && list->fill_.material) list->fill_.material(id);
        });
    }
    if (auto* line = splitLine.Get()) line->SetActive(sum > 0);
    Rebuild(itemList);
}

// Returns the new cell on every path, filled as far as the data goes. Without a config entry it
// has only its name and count; without a frame for the quality it also gets no tap, since the tap
// is bound in the frame's load callback.
engine::GameObject* EquipList::MakeMaterialCell(engine::GameObject* templ, engine::GameObject* parent, int32_t moneyId,
                                                int32_t num, std::function<void()> tap) {
    engine::GameObject* cell = engine::Instantiate(templ, parent);
    const std::string name = std::to_string(moneyId);
    cell->SetName(name);
    cell->SetActive(true);
    if (auto* text = cell->FindChild("go/root/num"))
        if (auto* t = text->GetComponent<engine::Text>()) t->SetText("x" + std::to_string(num));
    const auto* config = ConfigManager::Instance();
    const auto* money = config ? config->GetMoneyConfig(moneyId) : nullptr;
    if (!money) return cell;
    if (auto* icon = cell->FindChild("go/root/icon"))
        UISpriteLoader::Load(icon->GetComponent<engine::UIImage>(), money->Icon.str());
    const auto frame = Constants::MoneyQuality.find(money->Quality);
    auto* quality = cell->FindChild("go/root/quality");
    if (frame == Constants::MoneyQuality.end() || !quality) return cell;
    engine::Handle<engine::GameObject> held(cell);
    UISpriteLoader::Load(quality->GetComponent<engine::UIImage>(), frame->second, false,
                         [held, name, tap = std::move(tap)] {
                             // Only the cell that still shows this money takes the tap.
                             engine::GameObject* c = held.Get();
                             engine::GameObject* go = c && c->name() == name ? c->FindChild("go") : nullptr;
                             auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
                             if (!button) return;
                             // Listeners already on the button are dropped first, so one press
                             // runs `tap` once.
                             button->onClick.RemoveAllListeners();
                             button->onClick.AddListener(tap);
                         });
    return cell;
}

// Returns a separate vector, so ReleaseCells can move cells out of the parent while it walks the
// result. Destroyed children may stay listed until the end of the frame, hence the IsAlive check.
std::vector<UIEquipItem*> EquipList::Cells() const {
    std::vector<UIEquipItem*> out;
    if (auto* parent = equipList.Get())
        for (engine::GameObject* child : parent->children())
            if (auto* cell = child->IsAlive() ? child->GetComponent<UIEquipItem>() : nullptr) out.push_back(cell);
    return out;
}

UIEquipItem* EquipList::FirstCell() const {
    if (auto* parent = equipList.Get())
        for (engine::GameObject* child : parent->children())
            if (auto* cell = child->IsAlive() ? child->GetComponent<UIEquipItem>() : nullptr) return cell;
    return nullptr;
}

void EquipList::ReleaseCells() {
    Pool* pool = CellPool();
    for (UIEquipItem* cell : Cells()) {
        engine::GameObject* go = cell->gameObject();
        // Drops the tap callback, so a cell in the pool does not hold on to what the last screen
        // captured.
        cell->SetTap({});
        engine::Tweens::Kill(go->transform());
        // Stopping a pop-in halfway leaves the cell at a partial scale, say 0.4; the next user of
        // the pool should get it at full size.
        go->transform()->SetLocalScale({1, 1, 1});
        if (pool)
            pool->objectPool().Release(go);
        else
            engine::Object::Destroy(go);
    }
}

void EquipList::ClearMaterials() {
    auto* parent = itemList.Get();
    if (!parent) return;
    const auto children = parent->children();
    for (engine::GameObject* child : children) {
        if (!child->IsAlive()) continue;
        child->SetActive(false);  // out of the layout at once; the object goes at the end of the frame
        engine::Object::Destroy(child);
    }
}

engine::GameObject* EquipList::BuildMaterialTemplate(engine::UINode parent) {
    // The reward cell's layout: "go" (the button) with "go/root/{quality, icon, num}".
    UICommonItem* cell = UICommonItem::Build(parent, "materialItem");
    // Stays inactive as a pattern; MakeMaterialCell activates each copy it makes.
    cell->gameObject()->SetActive(false);
    return cell->gameObject();
}

EquipList* EquipList::Build(engine::UINode content, float cellSize, int columns) {
    auto* list = content.go()->AddComponent<EquipList>();
    const float gap = 16;
    engine::UINode pieces = content.Grid("equipList", {cellSize, cellSize}, {gap, gap}, columns);
    pieces.ChildAlignment(engine::TextAnchor::UpperCenter).FitContent(false, true);
    list->equipList = engine::Handle<engine::GameObject>(pieces.go());
    engine::UINode line = content.Panel("splitLine", {240, 214, 166, 200}).Layout(-1, 6).Active(false);
    line.RaycastTarget(false);
    list->splitLine = engine::Handle<engine::GameObject>(line.go());
    engine::UINode items = content.Grid("itemList", {cellSize, cellSize}, {gap, gap}, columns);
    items.ChildAlignment(engine::TextAnchor::UpperCenter).FitContent(false, true);
    list->itemList = engine::Handle<engine::GameObject>(items.go());
    // Kept inactive and out of the layout, so the template takes no room in the column.
    engine::UINode templates = content.Empty("templates").IgnoreLayout().Active(false);
    list->materialItem = engine::Handle<engine::GameObject>(BuildMaterialTemplate(templates));
    return list;
}
