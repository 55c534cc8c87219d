/*
 * Builds the battlefield from a layout text and then answers position queries on it. InitMap picks
 * the layout and relic template and starts an asynchronous load; BuildLayout parses the text,
 * creates the block views, fills the grid, and derives cell groups and the relics hidden in them
 * before it calls onBuilt. Problems that prevent the build go through Fail to onFailed instead.
 * Views and layout entries share the index x * 18 + y, which the lookups depend on. Once enabled,
 * the map also follows edit, unlock and wall events and opens its doors for passing units.
 */
#include "battle/board/Map.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/BattleMath.h"
#include "battle/BattleRoot.h"
#include "battle/board/BlockObject.h"
#include "battle/board/GameData.h"
#include "battle/board/MainCells.h"
#include "battle/board/NoDragCells.h"
#include "battle/board/StackCell.h"
#include "config/AttributeValues.h"
#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/PoolManager.h"
#include "core/RandomSource.h"
#include "core/ResourceManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/RenderComponents.h"

namespace {

// A missing key or a value that is not a number reads as 0, so a sparse layout entry is still
// accepted; a fraction is cut, 2.7 giving 2.
int32_t IntOf(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_number() ? it->get<int32_t>() : 0;
}

// Only a real JSON boolean counts: a 1 or the string "true" reads as false.
bool BoolOf(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

LayoutParse Map::ParseLayout(std::string_view text) {
    LayoutParse out;
    // With exceptions turned off, malformed or empty text yields a discarded value, which the next
    // check turns into an error message.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.error = "the layout is not a JSON object";
        return out;
    }
    auto data = doc.find("data");
    if (data == doc.end() || !data->is_array()) {
        out.error = "the layout has no \"data\" list";
        return out;
    }
    // Too few entries is an error, but extra ones are ignored, since the loop below stops at
    // kCells.
    if (data->size() < static_cast<std::size_t>(kCells)) {
        out.error = "the layout has " + std::to_string(data->size()) + " cells, " + std::to_string(kCells) + " needed";
        return out;
    }
    out.config.data.reserve(kCells);
    for (int32_t i = 0; i < kCells; ++i) {
        const nlohmann::json& entry = (*data)[static_cast<std::size_t>(i)];
        if (!entry.is_object()) {
            out.error = "layout entry " + std::to_string(i) + " is not an object";
            // Entries read before the bad one are dropped, so a result with an error carries no
            // partial layout.
            out.config.data.clear();
            return out;
        }
        out.config.data.push_back({IntOf(entry, "typ"), IntOf(entry, "block"), IntOf(entry, "group"), BoolOf(entry, "noDrag")});
    }
    return out;
}

std::string Map::LayoutKey(int32_t number) { return "Assets/Config/map" + std::to_string(number) + ".json"; }

void Map::InitMap(int32_t index) {
    BattleRoot& root = BattleRoot::Current();
    const ConfigManager* config = root.Config();
    const QuickType::StageProperty* stage = config ? config->GetStageProperty(root.level, root.BattleType) : nullptr;
    if (!stage) {
        Fail("no stage row for stage " + std::to_string(root.level));
        return;
    }
    // Layout 1 and relic template 1 apply unless the rmConfig switch is open; only then does the
    // stage row decide, with a negative index treated as 0.
    int32_t layout = 1, relicsTemplate = 1;
    if (GameLanuch::rmConfig.Open) {
        const auto at = static_cast<std::size_t>(std::max(index, 0));
        layout = battle::ConfigAt(stage->BlockDataTemplate, at, "StageProperty", stage->Stage, "BlockDataTemplate");
        relicsTemplate = battle::ConfigAt(stage->RelicsTemplates, at, "StageProperty", stage->Stage, "RelicsTemplates");
    }
    relicsTemplate_ = config->GetRelicsTemplate(relicsTemplate);
    // A missing relic template is logged but does not stop the build: Match then leaves its result
    // empty.
    if (!relicsTemplate_) engine::Log::Error("Map: no relic template " + std::to_string(relicsTemplate) + "; no relics");
    auto* resources = ResourceManager::Instance();
    const std::string key = LayoutKey(layout);
    if (!resources) {
        Fail("no asset loader for " + key);
        return;
    }
    // The load may finish after this map is destroyed, so the callbacks hold a handle and do
    // nothing once it no longer resolves.
    engine::Handle<engine::Component> self(this);
    resources->LoadTextAsset(
        key,
        [self](const std::string&, std::shared_ptr<const engine::TextAsset> text, const ParamArray&) {
            // A null text becomes an empty string, which ParseLayout rejects, so this case also
            // ends in Fail.
            if (auto* me = static_cast<Map*>(self.Get())) me->BuildLayout(text ? text->text : std::string());
        },
        [self, key](const std::string&, const ParamArray&) {
            if (auto* me = static_cast<Map*>(self.Get())) me->Fail(key + " did not load");
        });
}

void Map::Fail(const std::string& reason) {
    engine::Log::Error("Map: the battlefield cannot be built: " + reason);
    if (onFailed) onFailed(reason);
}

void Map::BuildLayout(const std::string& text) {
    // A second build would append another set of views to blocks and overwrite the grid. The flag
    // is set only after a successful parse, so a failed text does not block a later attempt.
    if (built_) return;
    LayoutParse parsed = ParseLayout(text);
    if (!parsed.error.empty()) {
        Fail(parsed.error);
        return;
    }
    built_ = true;
    blockDatas = std::move(parsed.config.data);
    BattleRoot& root = BattleRoot::Current();
    GameData* game = root.gameData;
    const auto groups = GroupLists(blockDatas);

    engine::Transform* parent = blockRoot.Get();
    for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x)
        for (int32_t y = 0; y < Constants::CELL_NUM_Y; ++y) {
            engine::GameObject* go = blockObject ? blockObject->Instantiate(parent ? parent->gameObject() : gameObject()) : nullptr;
            BlockObject* view = go ? go->GetComponent<BlockObject>() : nullptr;
            if (go) {
                // Rows grow downward on screen, hence the negated y: cell (2, 3) sits at (2 *
                // CELL_WIDTH, -3 * CELL_HEIGHT).
                go->transform()->SetLocalPosition({static_cast<float>(x) * Constants::CELL_WIDTH,
                                                   -static_cast<float>(y) * Constants::CELL_HEIGHT, 0});
                go->transform()->SetLocalScale({1, 1, 1});
            }
            // In a recovered game the grid already holds the restored cells, and writing the
            // layout over them would lose the battle's progress.
            if (game && !root.isRecoveryGame) game->SetMapCell(x, y, blockDatas[static_cast<std::size_t>(x * 18 + y)]);
            if (view) {
                view->x = x;
                view->y = y;
                view->Init();
                view->ShowEdit(false);
            }
            // The handle is stored even when no view could be made, so that later views keep their
            // index x * 18 + y.
            blocks.emplace_back(view);
        }
    // The order matters from here on: group shapes are read from the filled grid, relics are
    // fitted to those shapes, and Match chooses among the fits. MainCells needs both the grid and
    // the block positions.
    if (game) ParseGroupBlocks(groups, *game);
    MatchRelics();
    Match(relicsTemplate_);
    if (MainCells* cells = root.mainCells.Get()) cells->Refresh();
    if (NoDragCells* noDrag = root.noDragCells.Get()) noDrag->Init();
    if (onBuilt) onBuilt();
    if (Structure::OneFloatOverlay::Get("AddPropStack") > 0) LoadStackCell();
}

void Map::LoadStackCell() {
    auto* resources = ResourceManager::Instance();
    if (!resources || stackCellLoading_) return;
    // The flag is not cleared when the load ends, so it also keeps Update from requesting a second
    // stack cell.
    stackCellLoading_ = true;
    engine::Handle<engine::Component> self(this);
    resources->LoadGameObject(kStackCellKey, [self](const std::string&, std::shared_ptr<const engine::ObjectTemplate> t,
                                                    const ParamArray&) {
        auto* me = static_cast<Map*>(self.Get());
        if (!me || !t) return;
        engine::GameObject* root = me->stackCellRoot.Get();
        engine::GameObject* go = t->Instantiate(root ? root : me->gameObject());
        if (!go) return;
        go->transform()->SetLocalPosition({0, 0, 0});
        me->stackCell = engine::Handle<StackCell>(go->GetComponent<StackCell>());
    });
}

// Collects the layout indexes of each group above 0; 0 or less means the cell belongs to none. The
// lists hold x * 18 + y, which ParseGroupBlocks splits again: 41 is column 41 / 18 = 2, row 41 %
// 18 = 5.
engine::OrderedMap<int32_t, std::vector<int32_t>> Map::GroupLists(const std::vector<BlockData>& data) {
    engine::OrderedMap<int32_t, std::vector<int32_t>> groups;
    for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x)
        for (int32_t y = 0; y < Constants::CELL_NUM_Y; ++y) {
            const int32_t i = x * 18 + y;
            if (static_cast<std::size_t>(i) >= data.size()) continue;
            const int32_t g = data[static_cast<std::size_t>(i)].group;
            if (g > 0) groups[g].push_back(i);
        }
    return groups;
}

// Reduces each group to its bounding box and a 0/1 mask, column by column. Indexes 41, 42 and 59
// are cells (2, 5), (2, 6) and (3, 5), so the box starts at (2, 5), measures 2 by 2, and the mask
// is 1, 1, 1, 0. A cell of another group inside the box counts as 0.
void Map::ParseGroupBlocks(const engine::OrderedMap<int32_t, std::vector<int32_t>>& groups, const GameData& game) {
    groupData.clear();
    for (const auto& [g, indexes] : groups) {
        int32_t x0 = 8, x1 = -1, y0 = 18, y1 = -1;
        for (int32_t i : indexes) {
            x0 = std::min(x0, i / 18);
            x1 = std::max(x1, i / 18);
            y0 = std::min(y0, i % 18);
            y1 = std::max(y1, i % 18);
        }
        if (x1 < 0) continue;
        GroupBlock block;
        block.Group = g;
        block.StartX = x0;
        block.StartY = y0;
        block.Width = x1 - x0 + 1;
        block.Height = y1 - y0 + 1;
        for (int32_t x = x0; x <= x1; ++x)
            for (int32_t y = y0; y <= y1; ++y) block.ShapeData.push_back(game.mMap[x][y].group == g ? 1 : 0);
        groupData[g] = std::move(block);
    }
}

void Map::MatchRelics() {
    MatchBlockAndRelics.clear();
    const ConfigManager* config = BattleRoot::Current().Config();
    if (!config) return;
    const std::vector<const QuickType::Relics*> relics = config->GetRelicsList();
    for (const auto& [g, block] : groupData)
        for (const QuickType::Relics* r : relics) {
            // The mask alone is ambiguous: a full 1 by 4 and a full 2 by 2 block both read 1, 1,
            // 1, 1. Sizes must therefore match too, and since nothing is rotated, a relic fits
            // only in its configured orientation.
            if (r->Width != block.Width || r->Height != block.Height) continue;
            if (r->Model.items() != block.ShapeData) continue;
            MatchBlockAndRelics[g].push_back(r->Id);
        }
}

// Decides which relic lies in which group, in five phases that each have their own groups, relics
// and list of possible counts. GroupMatchRelics is shared by the phases, so a later one that picks
// the same group replaces the earlier relic.
void Map::Match(const QuickType::RelicsTemplate* rt) {
    GroupMatchRelics.clear();
    if (!rt) return;
    const QuickType::List<int32_t>* phases[5][3] = {{&rt->GroupIds1, &rt->RelicsIds1, &rt->Num1},
                                                    {&rt->GroupIds2, &rt->RelicsIds2, &rt->Num2},
                                                    {&rt->GroupIds3, &rt->RelicsIds3, &rt->Num3},
                                                    {&rt->GroupIds4, &rt->RelicsIds4, &rt->Num4},
                                                    {&rt->GroupIds5, &rt->RelicsIds5, &rt->Num5}};
    IRandomSource& random = BattleRoot::Current().Random();
    for (auto& phase : phases) {
        std::vector<int32_t> pool = phase[0]->items();
        const QuickType::List<int32_t>& nums = *phase[2];
        // An empty count list places nothing in its phase.
        int32_t count = 0;
        if (!nums.empty()) count = nums[static_cast<std::size_t>(random.Range(0, static_cast<int>(nums.size())))];
        std::vector<std::pair<float, int32_t>> keyed;
        // Sorting by a random key shuffles the relics, so the count limit does not favour those
        // listed first.
        for (int32_t id : phase[1]->items()) keyed.emplace_back(random.Value(), id);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        int32_t matched = 0;
        for (const auto& [key, relic] : keyed) {
            if (matched >= count || pool.empty()) break;
            const int32_t g = pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))];
            // The drawn group leaves the pool whether or not the relic fits, and the relic gets no
            // second draw. The count is thus an upper limit: with groups 4 and 7 and a count of 2,
            // one misfit on 7 leaves at most one relic placed.
            pool.erase(std::find(pool.begin(), pool.end(), g));
            const std::vector<int32_t>* fits = MatchBlockAndRelics.TryGet(g);
            if (fits && std::find(fits->begin(), fits->end(), relic) != fits->end()) {
                GroupMatchRelics[g] = relic;
                ++matched;
            }
        }
    }
}

// ---- geometry ------------------------------------------------------------------------------------

engine::Vector3 Map::GetCellPositon(int32_t x, int32_t y) const {
    const std::size_t i = static_cast<std::size_t>(x * 18 + y);
    // Checking the index alone is not enough: (1, -1) gives 17, which is the index of cell (0,
    // 17). Outside the grid, or before the layout is built, the result is the zero vector, which
    // callers cannot tell from a real position there.
    if (x < 0 || y < 0 || x >= Constants::CELL_NUM_X || y >= Constants::CELL_NUM_Y || i >= blocks.size() || !blocks[i])
        return {};
    return blocks[i]->transform()->position();
}

engine::Vector3 Map::GetBlockBottomPositon(int32_t x, int32_t y) const {
    engine::Vector3 p = GetCellPositon(x, y);
    p.y -= Constants::CELL_HEIGHT * 0.5f;
    return p;
}

engine::Vector3 Map::GetRelicsPosition(int32_t x, int32_t y, int32_t, int32_t) const { return GetCellPositon(x, y); }

// Finds the cell whose picture contains a world point. Borders are inclusive, so a point on a
// shared edge goes to the view that comes first, the one with the lower column, then the lower
// row. On false, column and row are left unchanged.
bool Map::GetBlockByWorldPosition(float x, float y, int32_t& column, int32_t& row) const {
    for (const auto& h : blocks) {
        BlockObject* view = h.Get();
        engine::SpriteRenderer* picture = view ? view->cellRender.Get() : nullptr;
        if (!picture) continue;
        const engine::Bounds2D b = picture->bounds();
        const engine::Vector2 lo = b.Min(), hi = b.Max();
        if (x >= lo.x && x <= hi.x && y >= lo.y && y <= hi.y) {
            column = view->x;
            row = view->y;
            return true;
        }
    }
    return false;
}

BlockObject* Map::GetBlock(int32_t x, int32_t y) const {
    for (const auto& h : blocks)
        if (BlockObject* view = h.Get(); view && view->x == x && view->y == y) return view;
    return nullptr;
}

// Gives the desk's height in the space of t, or in world space when t is null; without a desk it
// is 0.
float Map::GetDeskLocalY(const engine::Transform* t) const {
    const engine::Transform* desk = deskYTrans.Get();
    if (!desk) return 0;
    const engine::Vector3 p = desk->position();
    return t ? t->InverseTransformPoint(p).y : p.y;
}

void Map::ShowEffect(const std::string& key) {
    Pool* pool = PoolManager::Instance() ? PoolManager::Instance()->GetPool(key) : nullptr;
    engine::GameObject* effect = pool ? pool->objectPool().Get() : nullptr;
    const auto& layers = BattleRoot::Current().layers;
    engine::Transform* layer = layers.empty() ? nullptr : layers[0].Get();
    if (!effect || !layer) return;
    effect->SetParent(layer->gameObject(), false);
    const engine::Vector3 wall = wallTrans ? wallTrans->localPosition() : engine::Vector3{};
    const engine::Vector3 p = layer->InverseTransformPoint(wall);
    effect->transform()->SetLocalPosition({p.x, p.y, p.y});
}

// ---- frame and events ----------------------------------------------------------------------------

void Map::OnEnable() {
    SetShown(editObj, true);
    events_.Add(&EventManager::EnterEdit, this, &Map::OnEnterEdit);
    events_.Add(&EventManager::ExitEdit, this, &Map::OnExitEdit);
    events_.Add(&EventManager::EnterUnlock, this, &Map::OnEnterUnlock);
    events_.Add(&EventManager::ExitUnlock, this, &Map::OnExitUnlock);
    events_.Add(&EventManager::HpChange, this, &Map::OnHpChange);
    // Doors restart in the idle pose, so the remembered states are reset to closed with them; a
    // stale open state would make Update play the closing animation at once.
    doorStat.clear();
    for (const auto& h : doors)
        if (engine::Animator* door = h.Get()) {
            door->Play("idle");
            doorStat[door->gameObject()->handle().Key()] = false;
        }
}

void Map::OnDisable() { events_.Clear(); }

void Map::Update() {
    // A card chosen during the battle that grants the stack cell gives it at once.
    if (built_ && !stackCellLoading_ && Structure::OneFloatOverlay::Get("AddPropStack") > 0) LoadStackCell();
    IUnitQueries* units = BattleRoot::Current().zombieController;
    for (const auto& h : doors) {
        engine::Animator* door = h.Get();
        if (!door) continue;
        engine::Collider2D* own = door->GetComponent<engine::Collider2D>();
        bool passer = false;
        // Without a collider or a unit registry there is no passer, so a door left open closes.
        if (own && units) {
            const auto shadow = engine::ContactFilter2D::Layers(1u << engine::LayerMask::kShadow, false);
            own->OverlapAll(shadow, passers_);
            for (engine::Collider2D* c : passers_) {
                // The collider found belongs to a unit's shadow, and the unit itself is looked up
                // two levels above it.
                engine::GameObject* holder = c->gameObject()->parent();
                engine::GameObject* unit = holder ? holder->parent() : nullptr;
                if (unit && units->IsLivingPlayerUnit(unit)) {
                    passer = true;
                    break;
                }
            }
        }
        bool& open = doorStat[door->gameObject()->handle().Key()];
        // An animation starts only when the state changes; a unit standing in the doorway does not
        // trigger it again each frame.
        if (passer && !open) {
            door->Play("run1");
            open = true;
        } else if (!passer && open) {
            door->Play("run2");
            open = false;
        }
    }
}

void Map::OnEnterEdit() { SetShown(editObj, true); }
void Map::OnExitEdit() { SetShown(editObj, false); }

void Map::OnEnterUnlock() {
    for (const auto& h : blocks)
        if (BlockObject* view = h.Get()) view->ShowEdit(true);
}

void Map::OnExitUnlock() {
    for (const auto& h : blocks)
        if (BlockObject* view = h.Get()) view->ShowEdit(false);
}

void Map::OnHpChange() {
    // The running squash is finished first, so the wall is back at its full height before the next
    // one starts. Otherwise quick hits would take a half-squashed height as the one to return to.
    // From scale 1, the two loops go to 0.85 and back in 0.1 seconds each.
    squash_.Complete();
    engine::Transform* wall = WallSpriteRenderer.Get();
    if (!wall) return;
    squash_ = engine::Tweens::ScaleY(wall, 0.85f, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
}
