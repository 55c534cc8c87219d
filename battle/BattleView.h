// What a player or a tool can see of the running battle, as plain values read afresh on each
// call: the board's cells and props, the shelf row, the units, the wave, the board as text and
// the points a finger would touch. The automatic player, the scenario runner and the debug menu
// read the battle through it; nothing here hands out a pointer into the battle, so a value kept
// past its frame is only out of date, never dangling.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace battle {

struct CellXY {
    int32_t x = 0, y = 0;
    bool operator==(const CellXY&) const = default;
};

// A world point (the scene's units).
struct WorldPoint {
    float x = 0, y = 0, z = 0;
};

struct PropView {
    int32_t id = 0, typeId = 0, level = 1;
    bool maxLevel = false;
    bool onShelf = false;   // still on the shelf row, not on the board
    CellXY start{}, end{};  // the footprint's corners on the board (board props)
};

struct CellView {
    bool facility = false;  // a facility cell (a prop may stand on it)
    bool empty = false;     // a facility cell with neither prop nor relic
    int32_t propId = 0;     // the prop standing on it, 0 for none
    bool stack = false;     // its centre lies in the stack cell (a prop dropped there is parked)
};

struct ShelfThing {
    std::optional<PropView> prop;  // none for a thing that is no prop (a cell piece)
    WorldPoint at;
};

struct BoardView {
    bool open = false;  // a battle runs with its board (the cells need its map as well)
    // [x][y], Constants::CELL_NUM_X × Constants::CELL_NUM_Y; empty before the map is built.
    std::vector<std::vector<CellView>> cells;
    std::vector<PropView> props;    // the props on the board, in the board's registry order
    std::vector<ShelfThing> shelf;  // the shelf row, left to right as it was dealt
    const CellView* Cell(int32_t x, int32_t y) const;
};

struct WaveView {
    bool open = false;  // the battle's wave controller runs
    bool won = false;
    int32_t wave = 0, maxWave = 0;
    int64_t enemies = 0, minions = 0;  // the units of each camp on the field
    std::string summary;               // the wave controller's own line of its timeline
};

struct UnitView {
    int32_t id = 0;
    std::string name;                 // the unit's scene object
    std::optional<std::string> kind;  // its monster row; none before it has one
    bool enemy = false;
    bool king = false;
    int32_t hp = 0, hpMax = 0;
    WorldPoint at;
    int32_t status = 0;
    int32_t targetId = 0;
    // What only a unit with its monster row has (0 otherwise): how far its target stands against
    // its reach, and its skill.
    float targetDistance = 0;  // to its target, 0 without one
    float minReach = 0, reach = 0;
    int32_t skillId = 0;
    bool firing = false;
};

BoardView Board();
WaveView Wave();
// The living units with their data, enemies first, each camp in the controller's order.
std::vector<UnitView> Units();
// The worn parts the first King on the field shows (his dressing), 0 without a King.
int64_t KingPartsShown();
// The shots in flight by their kind's name.
std::map<std::string, int> ShotKinds();

// The cells a drop of the prop on the cell's centre would cover; none off the grid, without a
// battle or for a prop the board does not have.
std::vector<CellXY> DropFootprint(int32_t propId, CellXY cell);

// Points a finger would touch: a cell's centre (none off the grid), the stack cell, the relics'
// centres in registry order.
std::optional<WorldPoint> CellCentre(CellXY cell);
std::optional<WorldPoint> StackCellPoint();
std::vector<WorldPoint> RelicCentres();

// The board as text (battle/board/BoardDump.h): the dump under the label, then the event list
// starts afresh; ListenToBoard starts listening to the board's events (again after a new bus).
std::string BoardText(const std::string& label);
void ListenToBoard();

}  // namespace battle
