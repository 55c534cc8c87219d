/*
 * Copies the state of the running battle into plain structs, and answers a few geometry questions
 * about the board. Each function starts from the current BattleRoot or the installed
 * BattleContext, follows handles that may be empty, and returns an empty or default value when a
 * link is absent. No result is cached, so two calls in one frame walk the battle twice. Board and
 * Units are the broad snapshots; the smaller functions serve single questions, such as which cells
 * a drop would cover.
 */
#include "battle/BattleView.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "battle/BattleContext.h"
#include "battle/BattleRoot.h"
#include "battle/board/BoardDump.h"
#include "battle/board/EditPropController.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/Map.h"
#include "battle/board/PropObject.h"
#include "battle/board/RelicsObject.h"
#include "battle/board/StackCell.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseBullet.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/ZombieData.h"
#include "battle/units/ZombieObject.h"
#include "config/Constants.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RenderComponents.h"

namespace battle {
namespace {

WorldPoint Point(engine::Vector3 p) { return {p.x, p.y, p.z}; }

PropView ViewOf(const PropData& data) {
    PropView v;
    v.id = data.id;
    v.typeId = data.typeId;
    v.level = data.level;
    v.maxLevel = data.IsMaxLevel();
    v.onShelf = data.IsFree();
    v.start = {data.pos.startX, data.pos.startY};
    v.end = {data.pos.endX, data.pos.endY};
    return v;
}

// Valid indices run from 0 to CELL_NUM_X - 1 and CELL_NUM_Y - 1. DropFootprint and CellCentre test
// this before they ask the map for a position.
bool OnGrid(CellXY c) { return c.x >= 0 && c.y >= 0 && c.x < Constants::CELL_NUM_X && c.y < Constants::CELL_NUM_Y; }

}  // namespace

// Returns null off the grid, and for any x and y while cells is still empty. The pointer leads
// into this BoardView, so it must not outlive the view or a change to its cells.
const CellView* BoardView::Cell(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || static_cast<std::size_t>(x) >= cells.size()) return nullptr;
    const auto& column = cells[static_cast<std::size_t>(x)];
    return static_cast<std::size_t>(y) < column.size() ? &column[static_cast<std::size_t>(y)] : nullptr;
}

// Fills the view in three stages, each needing more of the battle: the shelf needs nothing
// further, the board's props need the GameController, the cells need GameData and the map as well.
// An early return keeps what is already filled, so the shelf may hold things while open is false,
// and open may be true with no cells.
BoardView Board() {
    BoardView view;
    for (BaseObject* item : EditPropController::Items()) {
        ShelfThing thing;
        // A shelf item that is no prop, or whose prop is no longer free, still gets an entry with
        // its position, so the row keeps its count and order.
        if (const auto* prop = dynamic_cast<const PropObject*>(item);
            prop && prop->propData && prop->propData->IsFree())
            thing.prop = ViewOf(*prop->propData);
        thing.at = Point(item->transform()->position());
        view.shelf.push_back(std::move(thing));
    }
    const BattleRoot& root = BattleRoot::Current();
    const GameController* board = root.boardController;
    if (!board) return view;
    view.open = true;
    // The registry holds free props too; those are left out here because they do not stand on the
    // board.
    for (const auto& [id, h] : board->props)
        if (const PropObject* p = h.Get(); p && p->propData && !p->propData->IsFree())
            view.props.push_back(ViewOf(*p->propData));
    const GameData* game = root.gameData;
    const Map* map = root.map.Get();
    if (!game || !map) return view;
    view.cells.assign(Constants::CELL_NUM_X, std::vector<CellView>(Constants::CELL_NUM_Y));
    const StackCell* stack = map->stackCell.Get();
    for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x)
        for (int32_t y = 0; y < Constants::CELL_NUM_Y; ++y) {
            const CellData& data = game->mMap[x][y];
            CellView& cell = view.cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            cell.facility = data.cellType == MapCellType::Facility;
            cell.empty = game->IsEmptyCell(x, y);
            cell.propId = data.propId;
            const engine::Vector3 at = map->GetCellPositon(x, y);
            // The stack cell is tested by world position rather than by index, so the flag follows
            // wherever the stack cell's object stands.
            cell.stack = stack && stack->CheckIn(at.x, at.y);
        }
    return view;
}

WaveView Wave() {
    WaveView view;
    const ZombieController* units = BattleContext::Installed().Units();
    if (!units) return view;
    view.open = true;
    view.won = units->isWin;
    view.wave = units->Wave();
    view.maxWave = units->MaxWaveNumber();
    view.enemies = static_cast<int64_t>(units->GetMinionByCampType(CampType::Enemy).size());
    view.minions = static_cast<int64_t>(units->GetMinionByCampType(CampType::Player).size());
    view.summary = units->WaveSummary();
    return view;
}

std::vector<UnitView> Units() {
    std::vector<UnitView> out;
    const ZombieController* units = BattleContext::Installed().Units();
    if (!units) return out;
    // The order of this list gives the order of the result: enemies come before the player's
    // units.
    for (CampType camp : {CampType::Enemy, CampType::Player})
        for (ZombieObject* unit : units->GetMinionByCampType(camp)) {
            const ZombieData* data = unit ? unit->Data() : nullptr;
            if (!data) continue;
            UnitView v;
            v.id = unit->id();
            v.name = unit->gameObject()->name();
            if (const QuickType::Monster* monster = unit->GetMonster()) v.kind = monster->Id.str();
            v.enemy = camp == CampType::Enemy;
            v.king = unit->minionType() == MinionType::King;
            v.hp = data->Hp();
            v.hpMax = data->mHpMax;
            const engine::Vector3 p = unit->transform()->position();
            v.at = Point(p);
            v.status = static_cast<int32_t>(data->_status);
            v.targetId = data->targetId;
            // Reach, skill and target distance are read only once the unit has its monster row;
            // until then they keep their zero defaults.
            if (v.kind) {
                ZombieObject* target = data->targetId > 0 ? units->FindMinion(data->targetId) : nullptr;
                // Without a living target q equals p and the distance comes out 0. Otherwise it is
                // measured in the x-y plane, leaving z out: a target 3 across and 4 up is 5 away.
                const engine::Vector3 q = target ? target->transform()->position() : p;
                v.targetDistance = std::hypot(q.x - p.x, q.y - p.y);
                v.minReach = unit->GetMinAtkRange();
                v.reach = unit->GetAtkRange();
                v.skillId = unit->GetCurSkillId();
                v.firing = unit->currectSkill && unit->currectSkill->IsFiring();
            }
            out.push_back(std::move(v));
        }
    return out;
}

// Walks the scene tree below the first King that has an animator and counts the sprites on show. A
// King without an animator is passed over, and later Kings are not looked at once one has been
// counted.
int64_t KingPartsShown() {
    const ZombieController* units = BattleContext::Installed().Units();
    if (!units) return 0;
    for (ZombieObject* unit : units->GetMinionByCampType(CampType::Player)) {
        engine::Animator* body = unit && unit->minionType() == MinionType::King ? unit->animator.Get() : nullptr;
        if (!body) continue;
        int64_t shown = 0;
        // The walk starts at the body's children, so a sprite on the body itself is not counted.
        std::vector<engine::GameObject*> open(body->gameObject()->children().begin(),
                                              body->gameObject()->children().end());
        while (!open.empty()) {
            engine::GameObject* go = open.back();
            open.pop_back();
            // Skipping an inactive object also skips everything below it, since its children are
            // never pushed. Testing activeSelf is therefore enough on the way down.
            if (!go->activeSelf()) continue;
            // A "Bone" object is not counted itself, but its children still are: a bone holding
            // two active sprites that are not bones adds 2.
            if (go->tag() != "Bone" && go->GetComponent<engine::SpriteRenderer>()) ++shown;
            for (engine::GameObject* child : go->children()) open.push_back(child);
        }
        return shown;
    }
    return 0;
}

// Counts the shots under the fly layer by their concrete class. Only direct children of the layer
// are looked at, and a shot already marked removed is left out even if its object is still there.
std::map<std::string, int> ShotKinds() {
    std::map<std::string, int> kinds;
    engine::Transform* layer = BattleRoot::Current().Layer(BaseBullet::kFlyLayer);
    if (!layer) return kinds;
    for (int i = 0; i < layer->childCount(); ++i) {
        engine::GameObject* go = layer->GetChild(i)->gameObject();
        if (!go->activeInHierarchy()) continue;
        for (const auto& c : go->components())
            if (const auto* shot = dynamic_cast<const BaseBullet*>(c.get()); shot && !shot->removed) {
                int status = 0;
                // typeid gives the dynamic type, so subclasses of BaseBullet are counted apart. If
                // demangling fails, the raw type name becomes the key.
                char* name = abi::__cxa_demangle(typeid(*shot).name(), nullptr, nullptr, &status);
                ++kinds[status == 0 && name ? name : typeid(*shot).name()];
                // __cxa_demangle allocates the name with malloc, so it must be freed here, after
                // the map has copied it into its key. free accepts the null left by a failure.
                std::free(name);
            }
    }
    return kinds;
}

// Takes the same steps as a drop: the cell's centre becomes a world point, GetPutPos turns that
// and the prop's size into a placement, and ShapeCells lists the cells the prop's model fills
// there. No placement means no cells. Nothing on the board is changed.
std::vector<CellXY> DropFootprint(int32_t propId, CellXY cell) {
    const BattleRoot& root = BattleRoot::Current();
    const GameController* board = root.boardController;
    const Map* map = root.map.Get();
    if (!board || !map || !OnGrid(cell)) return {};
    const auto found = board->props.find(propId);
    const PropObject* object = found == board->props.end() ? nullptr : found->second.Get();
    const PropData* data = object ? object->propData.get() : nullptr;
    if (!data || !data->prop) return {};
    const engine::Vector3 at = map->GetCellPositon(cell.x, cell.y);
    const auto put = board->GetPutPos({at.x, at.y}, data->prop->Width, data->prop->Height);
    if (!put) return {};
    std::vector<CellXY> out;
    for (auto [x, y] : GameController::ShapeCells(*put, data->prop->Model, data->prop->Height)) out.push_back({x, y});
    return out;
}

std::optional<WorldPoint> CellCentre(CellXY cell) {
    const Map* map = BattleRoot::Current().map.Get();
    if (!map || !OnGrid(cell)) return std::nullopt;
    return Point(map->GetCellPositon(cell.x, cell.y));
}

std::optional<WorldPoint> StackCellPoint() {
    const Map* map = BattleRoot::Current().map.Get();
    // The map can exist without its stack cell, so both are tested before the position is read.
    if (!map || !map->stackCell) return std::nullopt;
    return Point(map->stackCell->transform()->position());
}

std::vector<WorldPoint> RelicCentres() {
    std::vector<WorldPoint> out;
    const GameController* board = BattleRoot::Current().boardController;
    if (!board) return out;
    for (const auto& [id, h] : board->relics)
        if (const RelicsObject* r = h.Get()) {
            // A relic without a sprite renderer still adds a point, the centre of default bounds.
            // Only relics whose handle is empty are skipped, so a place in this list is not a
            // relic id.
            const engine::Bounds2D b = r->spRenderer ? r->spRenderer->bounds() : engine::Bounds2D{};
            out.push_back({b.center.x, b.center.y, 0});
        }
    return out;
}

std::string BoardText(const std::string& label) { return BoardDump::Text(label); }

void ListenToBoard() { BoardDump::Listen(); }

}  // namespace battle
