/*
 * Turns one data row into a ready tree of game objects. Build reads the row's kind and hands the
 * empty root to one builder, which adds child objects, pictures, hit boxes and the board
 * component, then stores links to those parts in the component's fields. The builders share small
 * helpers for children, tiled or scaled pictures and boxes. Sizes and art keys come from the row
 * or from the default beside each read, so a row may leave many of them out. Register has to run
 * before the catalogue can use Build for the board family.
 */
#include "battle/board/BoardTemplates.h"

#include <string>
#include <vector>

#include "battle/board/BlockObject.h"
#include "battle/board/CellUnlockObject.h"
#include "battle/board/DragItem.h"
#include "battle/board/DragMain.h"
#include "battle/board/MainCells.h"
#include "battle/board/Map.h"
#include "battle/board/NoDragCells.h"
#include "battle/board/PropObject.h"
#include "battle/board/RelicsObject.h"
#include "battle/board/StackCell.h"
#include "config/Constants.h"
#include "engine/Animator.h"
#include "engine/AssetCatalogue.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/RenderComponents.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using json = nlohmann::json;

// A missing key, a value that is no array, or an array of fewer than two elements gives the
// fallback, and elements past the second are ignored. An element that is not a number throws a
// JSON exception, which ends the builder and is logged by Build.
Vector2 Vec2(const json& row, const char* key, Vector2 fallback = {}) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_array() || it->size() < 2) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// The position is local to the parent, so a scaled parent also scales the offset given here.
GameObject* Child(GameObject* parent, const std::string& name, Vector2 at = {}, float z = 0) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({at.x, at.y, z});
    return go;
}

// A picture of the key drawn at `size` world units (tiled to exactly that size).
engine::SpriteRenderer* Picture(GameObject* go, const std::string& key, Vector2 size, int order,
                                engine::Color color = engine::Color::White()) {
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->SetSpriteKey(key);
    sr->drawMode = engine::SpriteDrawMode::Tiled;
    sr->size = size;
    sr->sortingOrder = order;
    sr->color = color;
    return sr;
}

// A picture of the key scaled (not tiled) to `size` world units, for art that must stay whole.
engine::SpriteRenderer* ScaledPicture(GameObject* go, const std::string& key, Vector2 size, int order) {
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->SetSpriteKey(key);
    sr->sortingOrder = order;
    // The scale is the wanted size over the art's own size: art of 6 x 13 units asked to fill 12 x
    // 26 gets scale 2 on both axes. Without a sprite the art counts as 1 x 1, so the scale equals
    // the size.
    const Vector2 native = sr->sprite ? sr->sprite->WorldSize() : Vector2{1, 1};
    // A side of zero keeps scale 1, which avoids dividing by zero. The scale lands on the object
    // itself, so whatever hangs below it would be stretched too; builders therefore give such a
    // picture a child of its own.
    go->transform()->SetLocalScale({native.x > 0 ? size.x / native.x : 1, native.y > 0 ? size.y / native.y : 1, 1});
    return sr;
}

engine::BoxCollider2D* Box(GameObject* go, Vector2 size, bool trigger = true) {
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// The colour starts as the fallback, which is what remains if the parser writes nothing.
engine::Color Hex(const json& row, const char* key, engine::Color fallback) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return fallback;
    engine::Color c = fallback;
    const std::string text = it->get<std::string>();
    engine::ParseHexColor(text.data(), text.size(), c);
    return c;
}

// The width serves for both sides of a cell's picture and box, and as the unit of prop and relic
// footprints.
constexpr float kCell = Constants::CELL_WIDTH;

// The positions read here are local to the map's root, except the top wall's hit area, which is
// set relative to the enemy wall line.
void BuildMap(GameObject* g, const json& row) {
    auto* map = g->AddComponent<Map>();
    map->blockObject = engine::Assets::LoadTemplateNow(row.value("block", std::string()));
    // A missing block template is only logged; the rest of the map is still built.
    if (!map->blockObject) engine::Log::Error("map " + g->name() + ": no block template");
    const Vector2 origin = Vec2(row, "blockRoot");
    if (row.contains("ground")) {
        const Vector2 size = Vec2(row, "groundSize", {12, 26});
        // Depth 20 and order -20 put the ground under the edit picture (-5) and the cells (0).
        ScaledPicture(Child(g, "Ground", Vec2(row, "groundAt"), 20), row["ground"].get<std::string>(), size, -20)->color =
            Hex(row, "groundColor", {70, 96, 60, 255});
    }
    map->blockRoot = Child(g, "blockRoot", origin)->transform();
    map->deskYTrans = Child(g, "deskY", {0, row.value("deskY", 0.0f)})->transform();
    // The wall object only carries the line's position. Its picture and its hit area are separate
    // children, so scaling the picture leaves the hit area unchanged.
    GameObject* wall = Child(g, "wall", {0, row.value("wallY", 0.0f)});
    map->wallTrans = wall->transform();
    GameObject* wallPicture = Child(wall, "WallSprite");
    Picture(wallPicture, row.value("wall", std::string("Assets/Sprites/Board/wall.png")), Vec2(row, "wallSize", {9, 0.5f}), 2);
    map->WallSpriteRenderer = wallPicture->transform();
    map->enemyWallTrans = Child(g, "enemyWall", {0, row.value("enemyWallY", 0.0f)})->transform();
    // The walls' hit areas for shots: enemy shots strike the bottom one; the player's end at the
    // top one, on the field's upper edge (a map without it lets them fly out of view). That edge
    // may lie above the enemy wall line ("shotEndY"), so that enemies standing off beyond the
    // line can still be hit.
    const float wallWidth = Vec2(row, "wallSize", {9, 0.5f}).x;
    Box(Child(wall, "WallBottom"), {wallWidth, 0.4f});
    if (row.contains("enemyWallY")) {
        // Both heights are measured from the map root, while the hit area hangs below the enemy
        // wall line, so the difference is what it needs. With enemyWallY 5 and shotEndY 7 the
        // offset is 2; without shotEndY it is 0 and the area lies on the line.
        const float above = row.value("shotEndY", row.value("enemyWallY", 0.0f)) - row.value("enemyWallY", 0.0f);
        Box(Child(map->enemyWallTrans->gameObject(), "WallTop", {0, above}), {wallWidth, 0.4f});
    }
    GameObject* edit = Child(g, "edit", Vec2(row, "editAt"));
    ScaledPicture(edit, row.value("edit", std::string("Assets/Sprites/Board/edit.png")), Vec2(row, "editSize", {8.8f, 6.6f}), -5)
        ->color = {255, 255, 255, 40};
    map->editObj = edit->handle();
    if (row.contains("doors"))
        for (const json& d : row["doors"]) {
            GameObject* door = Child(g, "door", Vec2(d, "at"));
            const Vector2 size = Vec2(d, "size", {1.07f, 0.6f});
            Picture(door, row.value("door", std::string("Assets/Sprites/Board/door.png")), size, 3);
            Box(door, size);
            auto* animator = door->AddComponent<engine::Animator>();
            animator->SetControllerKey("Assets/Animators/door.json");
            // The animators keep the order of the row's doors, so an index into this list matches
            // the index in the layout.
            map->doors.emplace_back(animator);
        }
    map->stackCellRoot = Child(g, "stackCellRoot", Vec2(row, "stackCell"))->handle();
}

// Five pictures of one cell's size lie on top of each other, told apart by sorting order: the cell
// at 0, the normal marker at 1, edit and full at 2, select at 3.
void BuildBlock(GameObject* g, const json& row) {
    auto* block = g->AddComponent<BlockObject>();
    const Vector2 size{kCell, kCell};
    GameObject* cell = Child(g, "cell");
    block->cellRender = Picture(cell, row.value("cell", std::string("Assets/Sprites/Board/cell.png")), size, 0);
    GameObject* normal = Child(g, "normal");
    Picture(normal, row.value("normal", std::string("Assets/Sprites/Board/lock.png")), size, 1);
    block->normalObj = normal->handle();
    GameObject* edit = Child(g, "edit");
    Picture(edit, row.value("edit", std::string("Assets/Sprites/Board/frame.png")), size, 2);
    block->editObject = edit->handle();
    GameObject* full = Child(g, "full");
    Picture(full, row.value("full", std::string("Assets/Sprites/Board/full.png")), size, 2);
    block->fullObj = full->handle();
    GameObject* select = Child(g, "select");
    Picture(select, row.value("select", std::string("Assets/Sprites/Board/select.png")), size, 3);
    block->selectObject = select->handle();
    // Only the plain cell shows at first; each marker stays hidden until it is switched on through
    // its handle.
    for (GameObject* marker : {normal, edit, full, select}) marker->SetActive(false);
}

// One square is enough for any shape: CellUnlockObject::Init copies the first square when a piece
// needs more. The box and the DragItem therefore sit on the square rather than the root, so that
// each square can be grabbed.
void BuildCellUnlock(GameObject* g, const json& row) {
    auto* piece = g->AddComponent<CellUnlockObject>();
    GameObject* square = Child(g, "square");
    auto* sr = Picture(square, row.value("square", std::string("Assets/Sprites/Board/piece.png")), {kCell, kCell}, 6);
    Box(square, {kCell, kCell});
    square->AddComponent<DragItem>();
    piece->cells.emplace_back(sr);
    // The video picture lies slightly nearer and is drawn at order 8, above the squares at 6.
    GameObject* ad = Child(g, "ad", {}, -0.1f);
    Picture(ad, "Assets/Sprites/Board/video.png", {0.6f, 0.6f}, 8);
    ad->SetActive(false);
    piece->adObject = ad->handle();
}

void BuildStackCell(GameObject* g, const json& row) {
    auto* stack = g->AddComponent<StackCell>();
    Picture(g, row.value("cell", std::string("Assets/Sprites/Board/stack.png")), {kCell, kCell}, 1);
    GameObject* select = Child(g, "select");
    Picture(select, "Assets/Sprites/Board/select.png", {kCell, kCell}, 3);
    select->SetActive(false);
    stack->selectObj = select->handle();
}

void BuildMainCells(GameObject* g, const json& row) {
    auto* area = g->AddComponent<MainCells>();
    auto* drag = g->AddComponent<DragMain>();
    // The root itself is handed over as the thing to move, so the cell below it follows.
    drag->dragTrans = g->transform();
    GameObject* cell = Child(g, "Cell");
    Picture(cell, row.value("cell", std::string("Assets/Sprites/Board/move.png")), {kCell, kCell}, 4, {255, 255, 255, 150});
    // The box is switched off and the cell inactive, so this first entry takes no hits until both
    // are turned on.
    Box(cell, {kCell, kCell})->SetEnabled(false);
    area->cells.emplace_back(cell->AddComponent<Cell>());
    cell->SetActive(false);
}

// Unlike the main area's cell, this one gets no box, so it cannot be hit by the pointer.
void BuildNoDragCells(GameObject* g, const json& row) {
    auto* markers = g->AddComponent<NoDragCells>();
    GameObject* cell = Child(g, "Cell");
    Picture(cell, row.value("cell", std::string("Assets/Sprites/Board/fixed.png")), {kCell, kCell}, 1);
    markers->caches.emplace_back(cell->AddComponent<Cell>());
    cell->SetActive(false);
}

// The row is not read: each template of this kind gets the same text object, and order 40 draws it
// above the other parts built here.
void BuildAddEffect(GameObject* g, const json&) {
    auto* text = Child(g, "text")->AddComponent<engine::WorldText>();
    text->style = engine::TextStyle::Preset("Outline", 36);
    text->style.align = engine::TextAlign::Center;
    text->sortingOrder = 40;
}

void BuildProp(GameObject* g, const json& row) {
    auto* prop = g->AddComponent<PropObject>();
    const float w = row.value("width", 1.0f), h = row.value("height", 1.0f);
    // The object is placed at SCALE × Prop.Scale; its parts are sized for the footprint.
    const float s = Constants::SCALE * row.value("scale", 1.0f);
    // Dividing by the object's scale cancels it out once the object is placed. A prop two cells
    // wide at scale 0.5 gets a local width of four cells, which shows as two cells on the board.
    const Vector2 footprint{w * kCell / s, h * kCell / s};
    Box(g, footprint);
    g->AddComponent<DragItem>();
    GameObject* body = Child(g, "sprite");
    // The factor leaves a margin of 4% of the footprint on each side, so neighbouring props do not
    // touch.
    prop->spRenderer = ScaledPicture(body, row.value("sprite", std::string()), footprint * 0.92f, 5);
    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetControllerKey(row.value("animator", std::string("Assets/Animators/unit.json")));
    prop->animator = animator;
    // The animator's callback holds a handle, not the pointer, so an event that fires after the
    // prop is gone does nothing.
    engine::Handle<engine::Component> owner(prop);
    animator->Bind("atk", [owner](const std::string&) {
        if (auto* p = static_cast<PropObject*>(owner.Get())) p->AnimEvent("atk");
    });
    // Shots start 0.3 of the height above the centre, which is 0.8 of the way up the footprint.
    prop->bulletStartPos = Child(g, "bullet", {0, footprint.y * 0.3f})->transform();
    // The badge sits towards the upper right, 0.82 of the way across and up, and order 7 keeps it
    // above the sprite at 5.
    auto* badge = Child(g, "level", {footprint.x * 0.32f, footprint.y * 0.32f}, -1)->AddComponent<engine::WorldText>();
    badge->style = engine::TextStyle::Preset("ThickOutline", 44, {255, 230, 120, 255});
    badge->style.align = engine::TextAlign::Center;
    badge->sortingOrder = 7;
    prop->levelText = badge;
    // Only rows with "attack" get a range picture; for other props atkRange stays empty, so its
    // users must check it. It starts hidden at one local unit across.
    if (row.value("attack", false)) {
        GameObject* range = Child(g, "atkRange", {}, 1);
        prop->atkRange = ScaledPicture(range, "Assets/Sprites/Board/range.png", {1, 1}, 4);
        prop->atkRange->color.a = 90;
        range->SetActive(false);
    }
}

void BuildRelic(GameObject* g, const json& row) {
    // Both classes are handled through the base pointer, so the wiring below is the same for a
    // benefit relic and a plain one.
    RelicsObject* relic = row.value("benefit", false) ? g->AddComponent<BenefitRelicsObject>() : g->AddComponent<RelicsObject>();
    const float w = row.value("width", 1.0f), h = row.value("height", 1.0f);
    const float s = Constants::SCALE * row.value("scale", 1.0f);
    const Vector2 footprint{w * kCell / s, h * kCell / s};
    Box(g, footprint);
    GameObject* body = Child(g, "sprite");
    relic->spRenderer = ScaledPicture(body, row.value("sprite", std::string()), footprint * 0.9f, 5);
    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetControllerKey("Assets/Animators/relics.json");
    relic->animator = animator;
    // The text hangs below a panel so that switching the panel hides or shows the countdown as a
    // whole; it starts hidden.
    GameObject* panel = Child(g, "time", {0, footprint.y * 0.5f}, -1);
    auto* text = Child(panel, "txt_time")->AddComponent<engine::WorldText>();
    text->style = engine::TextStyle::Preset("Outline", 26);
    text->style.align = engine::TextAlign::Center;
    text->sortingOrder = 20;
    relic->txt_time = text;
    panel->SetActive(false);
}

}  // namespace

void BoardTemplates::Build(GameObject* g, const json& row) {
    const std::string kind = row.value("kind", std::string());
    try {
        if (kind == "map") {
            BuildMap(g, row);
        } else if (kind == "block") {
            BuildBlock(g, row);
        } else if (kind == "cellUnlock") {
            BuildCellUnlock(g, row);
        } else if (kind == "stackCell") {
            BuildStackCell(g, row);
        } else if (kind == "mainCells") {
            BuildMainCells(g, row);
        } else if (kind == "noDragCells") {
            BuildNoDragCells(g, row);
        } else if (kind == "addEffect") {
            BuildAddEffect(g, row);
        } else if (kind == "prop") {
            BuildProp(g, row);
        } else if (kind == "relic") {
            BuildRelic(g, row);
        } else {
            // Rows without a kind end up here, and so does an unknown or misspelt kind, without
            // any message.
            engine::BuildVisual(g, row);
        }
    } catch (const json::exception& e) {
        // A value of the wrong type, such as a string for "width", throws inside the builder. The
        // object then keeps the parts made up to that point, and fields set later stay empty.
        // Exceptions of other types pass through.
        engine::Log::Error("template " + g->name() + ": " + e.what());
    }
}

void BoardTemplates::Register() { engine::AssetCatalogue::Main().RegisterFamilyBuilder(kFamily, &BoardTemplates::Build); }
