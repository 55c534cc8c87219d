/*
 * Creates, places, merges and removes the objects of the board: props, relics, cell pieces and the
 * parked props of the stack cell. Each kind has a registry from record id to object handle, while
 * the grid in GameData tells which id lies on which cell. A drop becomes a footprint through
 * GetPutPos, the cells under it are checked with ShapeCells, and a Move method then sets the
 * transform and tells the object its new place. A removal takes the record out of GameData, clears
 * the map data, drops the registry entry and destroys the object. RefreshProps rebuilds the
 * attribute sums from the placed props after changes to them.
 */
#include "battle/board/GameController.h"
#include "battle/BattleGold.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleMath.h"
#include "battle/board/CellUnlockObject.h"
#include "battle/board/GameData.h"
#include "battle/board/MainCells.h"
#include "battle/board/Map.h"
#include "battle/board/PropObject.h"
#include "battle/board/RecordBoard.h"
#include "battle/board/RelicsObject.h"
#include "battle/board/StackCell.h"
#include "battle/cards/SkillController.h"
#include "config/ConfigManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/RandomSource.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/RenderComponents.h"

namespace {

EventManager* Bus() { return EventManager::Instance(); }

void PlaySound(const char* name) {
    if (auto* audio = AudioManager::Instance()) audio->Play(name, true, false);
}

Map* TheMap() { return BattleRoot::Current().map.Get(); }

// The object's scale on the board: the template's SCALE × the prop's own scale, flat in z.
engine::Vector3 PlacementScale(float scale) {
    const float s = Constants::SCALE * scale;
    return {s, s, 0.01f};
}

// Null for an unknown id as well as for an object already destroyed, so callers need one check.
template <class Registry>
auto* Lookup(const Registry& registry, int32_t id) {
    const auto* handle = registry.TryGet(id);
    return handle ? handle->Get() : nullptr;
}

}  // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

// The methods that touch the grid or make records do nothing or refuse until this has run with a
// GameData in place.
void GameController::Init() { gameData = BattleRoot::Current().gameData; }

engine::Transform* GameController::BoardLayer() const { return BattleRoot::Current().Layer(2); }

engine::GameObject* GameController::Instantiate(const std::string& key, engine::Transform* parent) const {
    auto* resources = ResourceManager::Instance();
    // The empty iterator only gives both branches one type; the test below leaves before it is
    // used when there is no resource manager.
    auto it = resources ? resources->objects.find(key) : decltype(resources->objects.end()){};
    if (!resources || it == resources->objects.end()) return nullptr;
    return it->second->Instantiate(parent ? parent->gameObject() : nullptr);
}

std::vector<std::pair<int32_t, int32_t>> GameController::ShapeCells(const PutPos& putPos,
                                                                    const QuickType::List<int32_t>& model,
                                                                    int32_t height) {
    // The model is stored column by column. A 2 by 2 shape with model 1, 1, 0, 1 covers (0,0),
    // (0,1) and (1,1) from its start, and the 0 is a hole. Entries beyond the model's end count as
    // holes. The grid bounds are not checked here, so callers check the footprint or each cell
    // themselves.
    std::vector<std::pair<int32_t, int32_t>> cells;
    const int32_t width = putPos.endX - putPos.startX + 1;
    for (int32_t col = 0; col < width; ++col)
        for (int32_t row = 0; row < height; ++row) {
            const std::size_t e = static_cast<std::size_t>(col * height + row);
            if (e < model.size() && model[e] == 1) cells.emplace_back(putPos.startX + col, putPos.startY + row);
        }
    return cells;
}

// ---- creating objects -----------------------------------------------------------------------------

void GameController::AddProp(int32_t propId, int32_t level) {
    if (!gameData) return;
    // Levels from PropAdLevel up are recorded with the third argument true.
    AddProp(gameData->AddProp(propId, level, level >= Constants::PropAdLevel));
}

// Makes the object for an existing record, which Recovery relies on to bring back saved props. The
// object is registered but inactive at local zero, so the caller places and shows it, or
// ShowThings does for a free prop. Null means the record was incomplete or its prefab gave no
// PropObject.
PropObject* GameController::AddProp(std::shared_ptr<PropData> propData) {
    if (!propData || !propData->propLevel || !propData->prop) {
        engine::Log::Error("prop not found " + std::to_string(propData ? propData->typeId : 0));
        return nullptr;
    }
    BattleRoot::Current().Player().UnlockProp(*propData->propLevel);
    const std::string key = propData->propLevel->Prefab.str();
    engine::GameObject* go = Instantiate(key, BoardLayer());
    PropObject* object = go ? go->GetComponent<PropObject>() : nullptr;
    if (!object) {
        // A prefab without the component would otherwise stay in the scene with no registry entry
        // to remove it by.
        if (go) engine::Object::Destroy(go);
        engine::Log::Error("prop not found " + key);
        return nullptr;
    }
    go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->SetLocalScale(PlacementScale(propData->prop->Scale));
    props[propData->id] = object;
    object->Init(propData);
    go->SetActive(false);
    return object;
}

void GameController::FirstPlayStageConfig(const QuickType::StageProperty& stage) {
    SetInitProps(stage.PropIds.items());
}

void GameController::SetInitProps(const std::vector<int32_t>& propIds) {
    if (!gameData) return;
    // Starting props enter at level 1 and hidden, like rolled ones.
    for (int32_t id : propIds) AddProp(gameData->AddProp(id, 1, false));
}

// Same steps as for a prop: check the record, make the object, register it, leave it inactive for
// the caller to place.
RelicsObject* GameController::AddRelics(std::shared_ptr<RelicsData> data) {
    if (!data || !data->relics) {
        engine::Log::Error("prop not found " + std::to_string(data ? data->typeId : 0));
        return nullptr;
    }
    const std::string key = data->relics->Prefab.str();
    engine::GameObject* go = Instantiate(key, BoardLayer());
    RelicsObject* object = go ? go->GetComponent<RelicsObject>() : nullptr;
    if (!object) {
        if (go) engine::Object::Destroy(go);
        engine::Log::Error("prop not found " + key);
        return nullptr;
    }
    go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->SetLocalScale(PlacementScale(data->relics->Scale));
    relics[data->id] = object;
    object->Init(data);
    go->SetActive(false);
    return object;
}

void GameController::AddCellUnlock(std::shared_ptr<CellUnlockData> data) {
    if (!data) return;
    engine::GameObject* go = Instantiate(CellUnlockObject::kTemplateKey, BoardLayer());
    CellUnlockObject* object = go ? go->GetComponent<CellUnlockObject>() : nullptr;
    if (!object) {
        if (go) engine::Object::Destroy(go);
        engine::Log::Error(std::string("prop not found ") + CellUnlockObject::kTemplateKey);
        return;
    }
    go->transform()->SetLocalPosition({0, 0, 0});
    // The id is read before the record is moved into Init, after which data is empty.
    cellUnlocks[data->id] = object;
    object->Init(std::move(data));
    go->SetActive(false);
}

void GameController::InitRelics() {
    Map* map = TheMap();
    if (!map || !gameData) return;
    // Each matched group gets its relic at the group's start cell. Groups with no block data are
    // passed over, and the cells under the shape must still be locked for PutRelicsAt to accept
    // it.
    for (const auto& [group, relicId] : map->GroupMatchRelics) {
        const GroupBlock* block = map->groupData.TryGet(group);
        if (!block) continue;
        auto data = gameData->AddRelics(relicId, 1, false);
        RelicsObject* object = AddRelics(data);
        if (!object) continue;
        if (!PutRelicsAt(*data, block->StartX, block->StartY))
            engine::Log::Warning("relic " + std::to_string(relicId) + " does not fit group " + std::to_string(group));
        object->gameObject()->SetActive(true);
    }
}

// ---- footprints -----------------------------------------------------------------------------------

std::optional<PutPos> GameController::GetPutPos(engine::Vector2 pos, int32_t width, int32_t height) const {
    // Turns a world point into the footprint of a width by height shape, or nothing when the shape
    // would leave the grid. An odd size is centred on the cell under the point: width 3 over
    // column 4 covers 3 to 5. An even size has no middle cell, so it leans to the side of the cell
    // the point is on. The centre comes back in world units, the cells as inclusive ranges.
    Map* map = TheMap();
    int32_t x = 0, y = 0;
    if (!map || width < 1 || height < 1 || !map->GetBlockByWorldPosition(pos.x, pos.y, x, y)) return std::nullopt;
    const engine::Vector3 c = map->GetCellPositon(x, y);
    PutPos put;
    int32_t anchorX = x, anchorY = y;
    put.centerX = c.x;
    if (width % 2 == 0) {
        const int32_t neighbour = pos.x >= c.x ? x + 1 : x - 1;
        if (neighbour < 0 || neighbour >= Constants::CELL_NUM_X) return std::nullopt;
        // Width 2 over column 4: right of the cell's centre the anchor is 5 and columns 4 and 5
        // are covered, left of it the anchor is 4 and columns 3 and 4 are.
        anchorX = pos.x >= c.x ? x + 1 : x;
        put.centerX = (c.x + map->GetCellPositon(neighbour, y).x) * 0.5f;
    }
    put.startX = anchorX - width / 2;
    if (put.startX < 0 || put.startX + width > Constants::CELL_NUM_X) return std::nullopt;
    put.centerY = c.y;
    if (height % 2 == 0) {
        // Rows count downward, so the neighbour above is y - 1. Height 2 over row 6 covers 5 and 6
        // for a point above the centre, and 6 and 7 otherwise.
        const bool above = pos.y > c.y;
        const int32_t neighbour = above ? y - 1 : y + 1;
        if (neighbour < 0 || neighbour >= Constants::CELL_NUM_Y) return std::nullopt;
        anchorY = above ? y : y + 1;
        put.centerY = (c.y + map->GetCellPositon(x, neighbour).y) * 0.5f;
    }
    put.startY = anchorY - height / 2;
    if (put.startY < 0 || put.startY + height > Constants::CELL_NUM_Y) return std::nullopt;
    put.endX = put.startX + width - 1;
    put.endY = put.startY + height - 1;
    return put;
}

// ---- putting props --------------------------------------------------------------------------------

bool GameController::PutProp(PropData& propData, engine::Vector2 pos, bool relicsMode) {
    // Tries the drop in a fixed order: the stack cell, the footprint, the cell types, a merge,
    // then swapping or sending back what lies underneath. False is returned before anything has
    // changed, so the caller can still put the prop back. In relicsMode the cell types and the
    // props underneath are not looked at.
    Map* map = TheMap();
    if (!gameData || !propData.prop) return false;
    if (map && map->stackCell && map->stackCell->CheckIn(pos.x, pos.y)) {
        StackProp(propData);
        return true;
    }
    const QuickType::Prop& row = *propData.prop;
    std::optional<PutPos> putPos = GetPutPos(pos, row.Width, row.Height);
    if (!putPos) return false;
    for (auto [x, y] : ShapeCells(*putPos, row.Model, row.Height))
        if (gameData->mMap[x][y].cellType != MapCellType::Facility && !relicsMode) return false;
    // The whole footprint is searched for an equal prop before anything is moved, so a merge wins
    // over a swap even if the equal prop lies under the last cell.
    if (!relicsMode) {
        for (auto [x, y] : ShapeCells(*putPos, row.Model, row.Height)) {
            const int32_t k = gameData->mMap[x][y].propId;
            if (k < 1 || k == propData.id) continue;
            PropObject* other = Lookup(props, k);
            if (!other || !other->propData) continue;
            if (!propData.IsMaxLevel() && other->propData->typeId == propData.typeId &&
                other->propData->level == propData.level) {
                MergeOnBoard(propData, *other);
                // The merge has removed the dragged prop, so its record must not be used any
                // further.
                return true;
            }
        }
        // Read at the current target: after a swap the walk goes on over the other prop's
        // former footprint, which that prop has just left.
        const int32_t w = row.Width, h = row.Height;
        for (int32_t col = 0; col < w; ++col)
            for (int32_t r = 0; r < h; ++r) {
                const std::size_t e = static_cast<std::size_t>(col * h + r);
                if (e >= row.Model.size() || row.Model[e] != 1) continue;
                const int32_t x = putPos->startX + col, y = putPos->startY + r;
                if (!GameData::InGrid(x, y)) continue;
                const int32_t k = gameData->mMap[x][y].propId;
                if (k < 1 || k == propData.id) continue;
                PropObject* other = Lookup(props, k);
                if (!other || !other->propData) continue;
                const QuickType::Prop* otherRow = other->propData->prop;
                // Two placed props of the same shape trade places. The other's footprint is copied
                // before it moves, and the dragged prop then lands exactly there instead of under
                // the finger. A prop coming from the shelf has no place to give in return, so the
                // other one goes back to the shelf.
                if (!propData.IsFree() && otherRow && otherRow->Model.items() == row.Model.items() &&
                    otherRow->Width == row.Width && otherRow->Height == row.Height) {
                    const PutPos target = other->propData->pos;
                    MoveProp(*other->propData, propData.pos);
                    putPos = target;
                } else {
                    other->PutBack();
                    // The shelf's OnPutBack answers this event by taking the prop into its row.
                    if (auto* bus = Bus()) bus->EmitPutBack(static_cast<BaseObject*>(other));
                }
            }
    }
    MoveProp(propData, *putPos);
    return true;
}

void GameController::PayMergeGold(engine::Vector3 from) {
    SkillController* skills = BattleRoot::Current().skillController;
    if (!skills || !skills->CheckSpecialAttribute("MergeGold")) return;
    // Rounded up, so an attribute value of 2.3 pays 3.
    const int32_t n = battle::CeilToInt(skills->GetSpecialAttribute("MergeGold"));
    BattleGold::Earn(n, from, "facility merge");
}

// Replaces two equal props with one of the next level, standing where the other one stood: two of
// level 2 leave one of level 3. The new prop is made first, because its type, level and place are
// read from the other's record. Both old props are removed after that, and neither reference may
// be used by the caller afterwards.
void GameController::MergeOnBoard(PropData& dragged, PropObject& other) {
    PlaySound("merge");
    const PropData& otherData = *other.propData;
    auto merged = gameData->AddProp(otherData.typeId, otherData.level + 1, false);
    PropObject* object = AddProp(merged);
    const engine::Vector3 otherWorld = other.transform()->position();
    if (object && merged->prop) {
        PutPos put;
        // The start cell is kept and the end follows from the new prop's own size.
        put.startX = otherData.x;
        put.startY = otherData.y;
        put.endX = put.startX + merged->prop->Width - 1;
        put.endY = put.startY + merged->prop->Height - 1;
        put.centerX = otherWorld.x;
        // PlaceObject takes the height from the bottom row of the footprint, so the vertical
        // centre is not needed for placing.
        put.centerY = 0;
        MoveProp(*merged, put);
    }
    // The id is copied before the removals start, and the object is looked up again by it.
    const int32_t draggedId = dragged.id;
    RemoveProp(&other);
    RemoveProp(Lookup(props, draggedId));
    if (object) {
        object->gameObject()->SetActive(true);
        ShowUpgradeAnim(object->transform()->localPosition());
    }
    PayMergeGold(otherWorld);
}

// Merges the dragged prop with an equal one still on the shelf that its collider touches. The
// result appears on the shelf, not on the board. False means that nothing was changed: the prop is
// at its top level, not registered, has no collider or touches no twin.
bool GameController::UpgradeProp(PropData& propData) {
    if (propData.IsMaxLevel() || !props.contains(propData.id)) return false;
    PropObject* dragged = Lookup(props, propData.id);
    engine::Collider2D* collider = dragged ? dragged->GetComponent<engine::Collider2D>() : nullptr;
    if (!collider) return false;
    // Every overlapping collider is looked at, so a shelf neighbour or a hint in front of the
    // equal prop does not hide it.
    PropObject* shelf = nullptr;
    for (engine::Collider2D* c : collider->OverlapAll(engine::ContactFilter2D::NoFilter())) {
        PropObject* candidate = c->GetComponentInParent<PropObject>();
        if (!candidate || candidate == dragged || !candidate->propData) continue;
        const PropData& d = *candidate->propData;
        // Only a free twin counts here; merging with a placed prop is the work of PutProp.
        if (d.IsFree() && d.typeId == propData.typeId && d.level == propData.level && props.contains(d.id)) {
            shelf = candidate;
            break;
        }
    }
    if (!shelf) return false;
    auto merged = gameData->AddProp(propData.typeId, propData.level + 1, false);
    PropObject* object = AddProp(merged);
    // Raised while the shelf prop still exists, since OnPropReplace finds it in the row and copies
    // its pose to the new prop. The flash below then plays at that copied position.
    if (auto* bus = Bus(); bus && object) bus->EmitPropReplace(object, shelf);
    // Read before the removal, as the coins start from where the dragged prop was.
    const engine::Vector3 from = dragged->transform()->position();
    RemoveProp(dragged);
    RemoveProp(shelf);
    if (object) {
        object->gameObject()->SetActive(true);
        ShowUpgradeAnim(object->transform()->localPosition());
    }
    PlaySound("merge");
    PayMergeGold(from);
    return true;
}

// Stands an object on the bottom edge of its footprint, centred across it, and converts that world
// point into the parent's space.
void GameController::PlaceObject(engine::Transform* object, const PutPos& putPos, float lift) {
    Map* map = TheMap();
    if (!object || !map) return;
    const engine::Vector3 b = map->GetBlockBottomPositon(putPos.startX, putPos.endY);
    engine::Vector3 p{putPos.centerX, b.y, 0};
    if (engine::Transform* parent = object->parent()) p = parent->InverseTransformPoint(p);
    // z takes the y of the ground line without the lift, so the depth depends on the row an object
    // stands in and not on how tall it is.
    object->SetLocalPosition({p.x, p.y + lift, p.y});
}

void GameController::MoveProp(PropData& propData, const PutPos& putPos) {
    PropObject* object = Lookup(props, propData.id);
    // A parked prop is in the other registry, so both are searched.
    if (!object) object = Lookup(stackProps, propData.id);
    if (!object) return;
    float lift = 0;
    // Half the sprite's height raises the object from the ground line. For a sprite 1.2 high with
    // DeltaY 0.1 the lift is 0.7, and a level with Pos 1 adds half a cell.
    if (engine::SpriteRenderer* sprite = object->spRenderer.Get()) lift = sprite->bounds().size.y * 0.5f;
    if (const QuickType::PropLevel* level = propData.propLevel) {
        lift += level->DeltaY;
        if (level->Pos == 1) lift += Constants::CELL_HEIGHT / 2;
    }
    PlaceObject(object->transform(), putPos, lift);
    object->Move(putPos);
}

// ---- the stack cell -------------------------------------------------------------------------------

void GameController::StackProp(PropData& propData) {
    // Parks a placed or shelf prop in the stack cell. It changes registry, gives up its cells and
    // its position, and so no longer counts in GetPropNum or the attribute sums.
    PropObject* object = Lookup(props, propData.id);
    if (!object) return;
    // A full stack makes room by sending its first entry back to the shelf. The test for an empty
    // registry keeps begin() valid should the limit be 0.
    if (static_cast<int32_t>(stackProps.size()) >= StackMaxNum && !stackProps.empty()) {
        PropObject* parked = stackProps.begin()->second.Get();
        const int32_t parkedId = stackProps.begin()->first;
        if (parked && parked->propData) {
            // Back in the prop registry before PutBack and the event, so that the shelf deals with
            // an ordinary prop again. The scale is restored last because parking had set it to one
            // half.
            PopStack(*parked->propData);
            parked->PutBack();
            if (auto* bus = Bus()) bus->EmitPutBack(static_cast<BaseObject*>(parked));
            if (parked->propData->prop) parked->transform()->SetLocalScale(PlacementScale(parked->propData->prop->Scale));
        } else {
            // The parked object is gone, so only its entry has to be dropped.
            stackProps.erase(parkedId);
        }
    }
    props.erase(propData.id);
    stackProps[propData.id] = object;
    object->RemoveMapData();
    propData.x = propData.y = Constants::FREE_POS;
    // After the move between registries and the reset of the position, so the sums no longer
    // contain this prop.
    RefreshProps();
    Map* map = TheMap();
    if (map && map->stackCell) {
        const engine::Vector3 at = map->stackCell->transform()->position();
        object->transform()->SetPosition({at.x, at.y, 15});
    }
    object->transform()->SetLocalScale({0.5f, 0.5f, 1});
}

void GameController::PopStack(PropData& propData) {
    const auto* held = stackProps.TryGet(propData.id);
    if (!held) return;
    // The handle is copied because held points into the registry, and the entry is erased on the
    // next line.
    engine::Handle<PropObject> object = *held;
    stackProps.erase(propData.id);
    // Only the registry changes here; the position, the scale and the attribute sums are left to
    // the caller.
    props[propData.id] = object;
}

void GameController::RemoveStackProp(PropObject* propObject) {
    if (!propObject || !propObject->propData || !stackProps.contains(propObject->propData->id)) return;
    if (gameData) gameData->RemoveProp(propObject->propData.get());
    propObject->RemoveMapData();
    engine::Object::Destroy(propObject->gameObject());
    RefreshProps();
}

void GameController::RemoveProp(PropObject* propObject) {
    // Null and unregistered objects are let through without effect, so callers can pass a Lookup
    // result as it is. A parked prop is not in this registry and is not touched.
    if (!propObject || !propObject->propData || !props.contains(propObject->propData->id)) return;
    if (gameData) gameData->RemoveProp(propObject->propData.get());
    propObject->RemoveMapData();
    props.erase(propObject->propData->id);
    engine::Object::Destroy(propObject->gameObject());
    // Last, so that the sums are built without the removed prop.
    RefreshProps();
}

// ---- cell pieces ----------------------------------------------------------------------------------

bool GameController::PutCell(CellUnlockData& unlockData, engine::Vector2 pos) {
    // Lays a cell piece on the board. It needs locked cells throughout its shape, with no other
    // piece and no relic on them; nothing is swapped or sent back. The cells stay locked until
    // UnlockCells opens them.
    if (!gameData || !unlockData.cellUnlock) return false;
    const QuickType::CellUnlock& row = *unlockData.cellUnlock;
    std::optional<PutPos> putPos = GetPutPos(pos, row.Width, row.Height);
    if (!putPos) return false;
    for (auto [x, y] : ShapeCells(*putPos, row.Model, row.Height)) {
        const CellData& c = gameData->mMap[x][y];
        if (c.cellType != MapCellType::Lock || c.unlockId > 0 || c.relicsId > 0) return false;
    }
    CellUnlockObject* object = Lookup(cellUnlocks, unlockData.id);
    if (!object) return false;
    engine::Vector3 p{putPos->centerX, putPos->centerY, 0};
    if (engine::Transform* parent = object->transform()->parent()) p = parent->InverseTransformPoint(p);
    // A piece lies flat on the centre of its footprint, so there is no lift, and z again follows
    // y.
    object->transform()->SetLocalPosition({p.x, p.y, p.y});
    object->Move(putPos->startX, putPos->startY);
    return true;
}

void GameController::UnlockCells() {
    // The ids are collected first because UnlockCell erases from the registry that would otherwise
    // be walked.
    std::vector<int32_t> ids;
    for (const auto& [id, object] : cellUnlocks) ids.push_back(id);
    for (int32_t id : ids)
        if (CellUnlockObject* object = Lookup(cellUnlocks, id); object && object->unlockData && !object->unlockData->IsFree())
            UnlockCell(*object->unlockData);
}

void GameController::UnlockCell(CellUnlockData& unlockData) {
    if (gameData && unlockData.cellUnlock) {
        PutPos at;
        at.startX = unlockData.x;
        at.startY = unlockData.y;
        at.endX = at.startX + unlockData.cellUnlock->Width - 1;
        at.endY = at.startY + unlockData.cellUnlock->Height - 1;
        // The cells are worked out from the stored start cell, with no footprint check before, so
        // each one is tested against the grid.
        for (auto [x, y] : ShapeCells(at, unlockData.cellUnlock->Model, unlockData.cellUnlock->Height))
            if (GameData::InGrid(x, y)) gameData->mMap[x][y].Unlock();
    }
    // Last, because removing the piece ends the life of the object that holds this record.
    RemoveCellUnlock(Lookup(cellUnlocks, unlockData.id));
}

void GameController::RemoveCellUnlock(CellUnlockObject* unlockObject) {
    if (!unlockObject || !unlockObject->unlockData || !cellUnlocks.contains(unlockObject->unlockData->id)) return;
    // The local copy keeps the record alive until its id has been used to erase the entry,
    // whatever GameData and the object let go of.
    auto data = unlockObject->unlockData;
    if (gameData) gameData->RemoveCellUnlock(data.get());
    unlockObject->RemoveMapData();
    cellUnlocks.erase(data->id);
    engine::Object::Destroy(unlockObject->gameObject());
}

// ---- the main area --------------------------------------------------------------------------------

bool GameController::PutMain(int32_t deltaX, int32_t deltaY) {
    // Shifts the whole main area by a number of cells, with deltaY counting downward. Either all
    // of it moves or nothing does, as both checks come before the first change.
    MainCells* area = BattleRoot::Current().mainCells.Get();
    if (!area || !gameData) return false;
    // The outer rectangle must stay in the grid. With xMax 5 and a grid 7 columns wide, a deltaX
    // of 2 gives 7 and is refused.
    if (area->xMin + deltaX < 0 || area->xMax + deltaX >= Constants::CELL_NUM_X || area->yMin + deltaY < 0 ||
        area->yMax + deltaY >= Constants::CELL_NUM_Y)
        return false;
    for (int32_t i = 0; i < area->Width(); ++i)
        for (int32_t j = 0; j < area->Height(); ++j) {
            const int32_t x = area->xMin + i, y = area->yMin + j;
            // Holes in the rectangle are skipped, so only the cells in use need a valid target.
            // The target may be another cell of the area itself.
            if (gameData->mMap[x][y].cellType != MapCellType::Facility) continue;
            const CellData& target = gameData->mMap[x + deltaX][y + deltaY];
            if (target.cellType == MapCellType::None || target.unlockId > 0 || target.relicsId > 0) return false;
        }
    engine::Transform* t = area->transform();
    const engine::Vector3 p = t->localPosition();
    // Columns grow with x but rows grow downward, hence the minus for y.
    t->SetLocalPosition({p.x + static_cast<float>(deltaX) * Constants::CELL_WIDTH,
                         p.y - static_cast<float>(deltaY) * Constants::CELL_HEIGHT, p.z});
    area->Move(deltaX, deltaY);
    return true;
}

// ---- relics ---------------------------------------------------------------------------------------

bool GameController::PutRelics(RelicsData& data, engine::Vector2 pos) {
    // The drop by point: all cells under the shape must be locked, and a refusal leaves the relic
    // where it is.
    if (!gameData || !data.relics) return false;
    std::optional<PutPos> putPos = GetPutPos(pos, data.relics->Width, data.relics->Height);
    if (!putPos) return false;
    for (auto [x, y] : ShapeCells(*putPos, data.relics->Model, data.relics->Height))
        if (gameData->mMap[x][y].cellType != MapCellType::Lock) return false;
    MoveRelics(data, *putPos);
    return true;
}

// Places a relic by its start cell instead of a point. GetPutPos is not involved, so the bounds
// are checked here, before ShapeCells' results are used as grid indexes.
bool GameController::PutRelicsAt(RelicsData& data, int32_t startX, int32_t startY) {
    Map* map = TheMap();
    if (!gameData || !data.relics || !map) return false;
    PutPos put;
    put.startX = startX;
    put.startY = startY;
    put.endX = startX + data.relics->Width - 1;
    put.endY = startY + data.relics->Height - 1;
    if (startX < 0 || startY < 0 || put.endX >= Constants::CELL_NUM_X || put.endY >= Constants::CELL_NUM_Y) return false;
    for (auto [x, y] : ShapeCells(put, data.relics->Model, data.relics->Height))
        if (gameData->mMap[x][y].cellType != MapCellType::Lock) return false;
    // The centre is the mean of the first and last cell: width 3 from column 2 averages columns 2
    // and 4, which is the centre of column 3.
    put.centerX = (map->GetCellPositon(put.startX, put.startY).x + map->GetCellPositon(put.endX, put.startY).x) * 0.5f;
    put.centerY = (map->GetCellPositon(put.startX, put.startY).y + map->GetCellPositon(put.startX, put.endY).y) * 0.5f;
    MoveRelics(data, put);
    return true;
}

void GameController::MoveRelics(RelicsData& data, const PutPos& putPos) {
    RelicsObject* object = Lookup(relics, data.id);
    if (!object) return;
    // The lift comes from the height in cells and not from the sprite: a height of 2 lifts by one
    // full cell, plus the config's DeltaY.
    const float lift = Constants::CELL_HEIGHT * static_cast<float>(data.height) * 0.5f + (data.relics ? data.relics->DeltaY : 0);
    PlaceObject(object->transform(), putPos, lift);
    object->Move(putPos);
}

void GameController::UnlockRelics(RelicsData& data, bool unlockCell) {
    // With unlockCell the cells under the shape are opened too; without it the relic just goes.
    if (unlockCell && gameData && data.relics) {
        PutPos at;
        at.startX = data.x;
        at.startY = data.y;
        at.endX = data.x + data.relics->Width - 1;
        at.endY = data.y + data.relics->Height - 1;
        for (auto [x, y] : ShapeCells(at, data.relics->Model, data.relics->Height))
            if (GameData::InGrid(x, y)) gameData->mMap[x][y].Unlock();
    }
    // The removal comes last, since the position and the shape are read from the record until
    // here.
    RemoveRelics(Lookup(relics, data.id));
}

void GameController::RemoveRelics(RelicsObject* relicsObject) {
    // Same order as for props: record, map data, registry entry, object. Null and unregistered
    // relics have no effect.
    if (!relicsObject || !relicsObject->relicsData || !relics.contains(relicsObject->relicsData->id)) return;
    auto data = relicsObject->relicsData;
    if (gameData) gameData->RemoveRelics(data.get());
    relicsObject->RemoveMapData();
    relics.erase(data->id);
    engine::Object::Destroy(relicsObject->gameObject());
    RefreshProps();
}

// ---- attributes and queries -----------------------------------------------------------------------

void GameController::RefreshProps() {
    // The sums are built anew from the placed props instead of being adjusted, so an earlier
    // contribution cannot be counted twice. Shelf props are free and parked props are in the other
    // registry, so neither adds anything.
    if (gameData) {
        gameData->propAttris.Reset();
        for (const auto& [id, handle] : props)
            if (PropObject* p = handle.Get(); p && p->propData && !p->propData->IsFree() && p->propData->prop)
                gameData->propAttris.AddValue(p->propData->prop->Func.str(), p->propData->Effect());
    }
    // Raised even without a GameData, after the sums are complete, so listeners read the new
    // values.
    if (auto* bus = Bus()) bus->EmitPropsRefresh();
}

PropObject* GameController::GetProp(int32_t id) const { return Lookup(props, id); }
RelicsObject* GameController::GetRelics(int32_t id) const { return Lookup(relics, id); }

// Counts placed props in units of level 1. A merge takes two equal props for one of the next
// level, so levels 1, 2 and 3 count as 1, 2 and 4. The clamp keeps the shift between 0 and 30, so
// that it fits an int32, and a level of 0 counts as 1.
int32_t GameController::GetPropNum(int32_t typeId) {
    int32_t count = 0;
    for (const auto& [id, handle] : props)
        if (PropObject* p = handle.Get(); p && p->propData && !p->propData->IsFree() && p->propData->typeId == typeId)
            count += 1 << std::clamp(p->propData->level - 1, 0, 30);
    return count;
}

void GameController::GetPropsByTypeId(int32_t typeId, std::vector<PropData*>& out) {
    // The list is emptied first, so a reused vector holds only this call's result. The pointers
    // belong to the records and are of no use once a prop is removed.
    out.clear();
    for (const auto& [id, handle] : props)
        if (PropObject* p = handle.Get(); p && p->propData && !p->propData->IsFree() && p->propData->typeId == typeId)
            out.push_back(p->propData.get());
}

std::vector<PropObject*> GameController::GetPropByConfigId(int32_t configId) const {
    std::vector<PropObject*> out;
    for (const auto& [id, handle] : props)
        if (PropObject* p = handle.Get(); p && p->propData && !p->propData->IsFree() && p->propData->prop &&
                                          p->propData->prop->Id == configId)
            out.push_back(p);
    return out;
}

// Counts types and not props: three placed attack props of the same typeId give 1.
int32_t GameController::GetMainPropTypeNum() const {
    std::vector<int32_t> ids;
    for (const auto& [id, handle] : props)
        if (PropObject* p = handle.Get(); p && p->propData && !p->propData->IsFree() && p->propData->IsAtkProp() &&
                                          std::find(ids.begin(), ids.end(), p->propData->typeId) == ids.end())
            ids.push_back(p->propData->typeId);
    return static_cast<int32_t>(ids.size());
}

// Asks about attack props only, so a board with other placed props still answers true.
bool GameController::AllPropsFree() const {
    for (const auto& [id, handle] : props)
        if (PropObject* p = handle.Get(); p && p->propData && !p->propData->IsFree() && p->propData->IsAtkProp())
            return false;
    return true;
}

PropObject* GameController::RandomProp() const {
    if (props.empty()) return nullptr;
    std::vector<PropObject*> all;
    for (const auto& [id, handle] : props) all.push_back(handle.Get());
    // Draws from the whole registry and rejects what is not a placed building, so each match is
    // equally likely. The draws stop after 101, so null can also come back when a match is rare.
    for (int i = 0; i < 101; ++i) {
        PropObject* p =
            all[static_cast<std::size_t>(BattleRoot::Current().Random().Range(0, static_cast<int>(all.size())))];
        if (p && p->propData && !p->propData->IsFree() && p->propData->prop &&
            p->propData->prop->Type == static_cast<int32_t>(PropType::Building))
            return p;
    }
    return nullptr;
}

int32_t GameController::CheckPropAdjoin(const PropData& p1, const PropData& p2) {
    return gameData ? RecordBoard::CheckPropAdjoin(*gameData, p1, p2) : 0;
}

// One entry per type, with the level of the first placed prop met in the registry, for example
// {"101":2,"205":1}. Further props of a type already listed are skipped.
std::string GameController::GetPropLevelTrackJson() const {
    std::vector<std::pair<int32_t, int32_t>> levels;
    for (const auto& [id, handle] : props) {
        PropObject* p = handle.Get();
        if (!p || !p->propData || p->propData->IsFree()) continue;
        const int32_t typeId = p->propData->typeId;
        if (std::none_of(levels.begin(), levels.end(), [typeId](const auto& e) { return e.first == typeId; }))
            levels.emplace_back(typeId, p->propData->level);
    }
    std::string json = "{";
    for (const auto& [typeId, level] : levels) {
        // The opening brace makes the size 1, so a larger size means an entry is already there and
        // a comma is due.
        if (json.size() > 1) json += ",";
        json += "\"" + std::to_string(typeId) + "\":" + std::to_string(level);
    }
    return json + "}";
}

std::vector<PropData*> GameController::ShowPropEffect(int32_t typeId, const std::string& prefab) {
    std::vector<PropData*> shown;
    for (PropObject* p : GetPropByConfigId(typeId)) {
        p->ShowEffect(prefab);
        shown.push_back(p->propData.get());
    }
    return shown;
}

void GameController::ShowWallEffect(const std::string& prefab) {
    if (Map* map = TheMap()) map->ShowEffect(prefab);
}

// ---- effects --------------------------------------------------------------------------------------

void GameController::ShowGiftBox() {
    // The box is made once and used again. Later calls only switch it on and mark it as closed.
    if (!giftbox) {
        engine::GameObject* box = Instantiate(kGiftboxKey, BattleRoot::Current().rootTransform.Get());
        if (box) {
            box->transform()->SetLocalPosition({0, Constants::BOX_Y, 0});
            giftbox = box->handle();
        }
    }
    if (engine::GameObject* box = giftbox.Get()) box->SetActive(true);
    giftboxOpened = false;
}

// The liveness test comes first because the handle is dereferenced right after it.
bool GameController::GiftBoxClosed() const { return giftbox.IsAlive() && giftbox->activeSelf() && !giftboxOpened; }

void GameController::ShowUpgradeAnim(engine::Vector3 localPosition) {
    engine::GameObject* effect = Instantiate(kMergeEffectKey, BattleRoot::Current().rootTransform.Get());
    if (!effect) return;
    effect->transform()->SetLocalPosition({localPosition.x, localPosition.y, 0});
    // The merge flash plays once and goes.
    engine::Object::Destroy(effect, 1.0f);
}

void GameController::ClearStatus() {
    for (const auto& [id, handle] : props)
        if (PropObject* p = handle.Get(); p && p->propData) p->propData->minionNum = p->propData->eliteNum = 0;
}

void GameController::CheckReborn() {
    if (!gameData) return;
    // With no offer to show or no revival left the battle ends at once. Otherwise opening the
    // window already uses up one revival: with RebornNum 1 the first call opens it and the second
    // ends the battle.
    if (!GameLanuch::nrv2Config.ShowReward() || gameData->RebornNum <= 0) {
        BattleRoot::Current().Flow().GameFail(false);
        return;
    }
    if (auto* ui = UIManager::Instance()) ui->OpenUI("UIReborn", {GameLanuch::nrv2Config.ShowGem()});
    gameData->RebornNum -= 1;
}

// ---- snapshot and exit ----------------------------------------------------------------------------

GameControlData GameController::Record() const {
    GameControlData data;
    for (const auto& [id, handle] : props)
        if (PropObject* p = handle.Get(); p && p->propData) data.propDatas.push_back(p->propData);
    for (const auto& [id, handle] : relics)
        if (RelicsObject* r = handle.Get(); r && r->relicsData) data.relicsDatas.push_back(r->relicsData);
    for (const auto& [id, handle] : cellUnlocks)
        if (CellUnlockObject* c = handle.Get(); c && c->unlockData) data.cellUnlockDatas.push_back(c->unlockData);
    return data;
}

// Rebuilds the objects from saved records, using the records themselves instead of making new
// ones. Placed props and relics return to their stored footprint and are shown. Free props and
// cell pieces stay hidden until ShowThings puts them in the row.
void GameController::Recovery(const GameControlData& data) {
    for (const auto& record : data.propDatas) {
        PropObject* object = AddProp(record);
        // The object is tested first: AddProp returns null for a missing record, which must not be
        // dereferenced.
        if (object && !record->IsFree()) {
            MoveProp(*record, record->pos);
            object->gameObject()->SetActive(true);
        }
    }
    for (const auto& record : data.relicsDatas) {
        RelicsObject* object = AddRelics(record);
        if (!object) continue;
        MoveRelics(*record, record->pos);
        object->gameObject()->SetActive(true);
    }
    for (const auto& record : data.cellUnlockDatas) AddCellUnlock(record);
}

void GameController::ExitGame() {
    // Empties a registry directly instead of going through the Remove methods, so no records are
    // taken out, no sums rebuilt and no events raised for each object while the battle closes.
    auto destroyAll = [](auto& registry) {
        for (auto& [id, handle] : registry)
            if (auto* object = handle.Get()) engine::Object::Destroy(object->gameObject());
        registry.clear();
    };
    destroyAll(cellUnlocks);
    destroyAll(props);
    destroyAll(stackProps);
    destroyAll(relics);
    if (engine::GameObject* box = giftbox.Get()) engine::Object::Destroy(box);
    // Reset so that the next ShowGiftBox makes a new box.
    giftbox.Reset();
}

// ---- trail battles --------------------------------------------------------------------------------

void GameController_Trail::AddProp(int32_t propId, int32_t level) {
    if (!gameData) return;
    // In a trail battle the flag stays false at any level, where the base method sets it from
    // PropAdLevel up.
    GameController::AddProp(gameData->AddProp(propId, level, false));
}

// A trail battle offers no revival, so it ends without looking at RebornNum or opening the window.
void GameController_Trail::CheckReborn() { BattleRoot::Current().Flow().GameFail(false); }
