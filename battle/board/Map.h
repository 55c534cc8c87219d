// The battlefield of one battle: the scene component of the stage's map template. It loads the
// stage layout, makes one block view per grid cell, writes the layout into the battle grid,
// derives the relic groups and draws which relic stands on which group, then hands back to the
// battle set-up; during the battle it answers the board's geometry, opens the doors for the
// player's units, squashes the wall on a hit-point change and shows the edit decoration.
//
// Design note. A layout is "Assets/Config/map{n}.json": 144 entries, column by column (entry i
// is cell x = i / 18, y = i % 18). The build runs in the text load's success step (at once when
// the text is cached). A layout that cannot be used (no "data", fewer than 144 entries, an entry
// that is not an object, text that is not JSON) is reported through `onFailed` with the reason,
// so the battle set-up can go back to the home screens instead of waiting forever. Relic shapes
// are matched column by column, the order in which the board places and marks every shape. The
// stack cell comes when the battle's cards grant "AddPropStack", at the build or later in the
// battle (a card chosen at a level-up).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BusSubscriptions.h"
#include "battle/board/BlockData.h"
#include "battle/board/BlockObject.h"
#include "battle/board/StackCell.h"
#include "engine/Animator.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "engine/Tween.h"
#include "engine/Vector.h"

namespace QuickType {
struct RelicsTemplate;
}
class GameData;
namespace engine {
class Collider2D;
}

// The bounding box and shape of one relic group of the layout.
struct GroupBlock {
    // Width × Height entries, column by column: entry (x − StartX) × Height + (y − StartY) is 1
    // when grid cell (x, y) belongs to the group.
    std::vector<int32_t> ShapeData;
    int32_t Group = 0;
    int32_t StartX = 0, StartY = 0;
    int32_t Width = 0, Height = 0;
};

// A layout read from its text, or the reason it cannot be used.
struct LayoutParse {
    MapConfig config;
    std::string error;  // empty when the layout is usable
};

class Map : public engine::Component {
public:
    static constexpr int32_t kCells = 144;  // CELL_NUM_X × CELL_NUM_Y
    // The stack cell's template, loaded when the battle's cards grant "AddPropStack".
    static constexpr const char* kStackCellKey = "Assets/Prefab/Game/Maps/StackCell.prefab";

    // Reads a layout text; an error for text that is not JSON, no "data", fewer than 144
    // entries, or an entry that is not an object. Missing keys of an entry read as 0 / false.
    static LayoutParse ParseLayout(std::string_view text);
    // The asset key of a layout number.
    static std::string LayoutKey(int32_t number);

    // ---- set in the map template ----------------------------------------------------------
    std::shared_ptr<const engine::ObjectTemplate> blockObject;
    engine::Handle<engine::Transform> blockRoot;
    engine::Handle<engine::Transform> deskYTrans;
    engine::Handle<engine::Transform> wallTrans;
    engine::Handle<engine::Transform> enemyWallTrans;
    engine::Handle<engine::GameObject> editObj;
    std::vector<engine::Handle<engine::Animator>> doors;
    engine::Handle<engine::GameObject> stackCellRoot;
    engine::Handle<engine::Transform> WallSpriteRenderer;

    // ---- built --------------------------------------------------------------------------------
    engine::Handle<StackCell> stackCell;
    std::vector<engine::Handle<BlockObject>> blocks;  // blocks[x * 18 + y] is cell (x, y)
    std::vector<BlockData> blockDatas;
    engine::OrderedMap<uint64_t, bool> doorStat;  // door object's handle key → open
    engine::OrderedMap<int32_t, GroupBlock> groupData;
    engine::OrderedMap<int32_t, std::vector<int32_t>> MatchBlockAndRelics;
    engine::OrderedMap<int32_t, int32_t> GroupMatchRelics;

    // The battle set-up that the layout build hands back to, and what a broken layout reports.
    std::function<void()> onBuilt;
    std::function<void(const std::string& reason)> onFailed;

    // Starts building the battlefield of the running battle with the layout of that index.
    void InitMap(int32_t index);
    // The build itself, once the layout text is at hand (the load's success step).
    void BuildLayout(const std::string& text);

    // ---- geometry -----------------------------------------------------------------------------
    engine::Vector3 GetCellPositon(int32_t x, int32_t y) const;
    engine::Vector3 GetBlockBottomPositon(int32_t x, int32_t y) const;
    engine::Vector3 GetRelicsPosition(int32_t x, int32_t y, int32_t width, int32_t height) const;
    // The cell whose picture contains the point, first in `blocks` order; false when none does.
    bool GetBlockByWorldPosition(float x, float y, int32_t& column, int32_t& row) const;
    BlockObject* GetBlock(int32_t x, int32_t y) const;
    // The desk line's y in the local space of t.
    float GetDeskLocalY(const engine::Transform* t) const;
    // A pooled effect at the wall.
    void ShowEffect(const std::string& key);

    // ---- layout steps (public for the tests) --------------------------------------------------
    // Group number → the cell indexes of its members, ordered by their first cell in the
    // column-by-column scan.
    static engine::OrderedMap<int32_t, std::vector<int32_t>> GroupLists(const std::vector<BlockData>& data);
    void ParseGroupBlocks(const engine::OrderedMap<int32_t, std::vector<int32_t>>& groups, const GameData& game);
    void MatchRelics();
    void Match(const QuickType::RelicsTemplate* rt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnEnterEdit();
    void OnExitEdit();
    void OnEnterUnlock();
    void OnExitUnlock();
    void OnHpChange();
    void Fail(const std::string& reason);
    void LoadStackCell();
    const QuickType::RelicsTemplate* relicsTemplate_ = nullptr;
    engine::Tween squash_;
    bool built_ = false;
    bool stackCellLoading_ = false;
    BusSubscriptions events_;
    std::vector<engine::Collider2D*> passers_;  // a door's query, kept between frames
};
