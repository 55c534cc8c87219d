// Markers on the fixed Facility cells of the layout ("noDrag"), and, while a one-cell thing is
// dragged, plus-sign hints on those of them it may take.
#pragma once

#include <vector>

#include "battle/board/MainCells.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class BaseObjectData;

class NoDragCells : public engine::Component {
public:
    static constexpr const char* kPlusKey = "Assets/Prefab/Game/Maps/Plus.prefab";

    std::vector<engine::Handle<Cell>> cells;   // shown markers
    std::vector<engine::Handle<Cell>> caches;  // hidden markers; one always stays as template
    std::vector<engine::Handle<engine::GameObject>> hintList;

    void Init();
    void ShowHint(const BaseObjectData& data);
    void HideHint();
};
