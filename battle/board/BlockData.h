// One cell of a stage layout file ("Assets/Config/map{n}.json"): its cell type, block id, group
// and no-drag flag. The map reads the files; the battle state copies each entry into its grid.
#pragma once

#include <cstdint>
#include <vector>

struct BlockData {
    int32_t typ = 0;    // MapCellType
    int32_t block = 0;
    int32_t group = 0;
    bool noDrag = false;
};

// A layout file: one entry per grid cell, column by column (entry i is x = i / 18, y = i % 18).
struct MapConfig {
    std::vector<BlockData> data;
};
