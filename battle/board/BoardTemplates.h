// The object templates of the battlefield, made from the rows of the "board" family table
// (assets/Families/board.json, written by the content tool): the map of a stage with its block
// root, desk line, walls, doors and their colliders, stack-cell spot and edit decoration; the
// block view, the cell piece, the stack cell, the main area and the no-drag markers; every prop
// level and relic; the pop-ups and hints. A row's "kind" picks the builder; rows without one
// are plain pictures.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

class BoardTemplates {
public:
    static constexpr const char* kFamily = "board";
    static constexpr const char* kMainCellsKey = "Assets/Prefab/Game/Maps/MainCells.prefab";
    static constexpr const char* kNoDragCellsKey = "Assets/Prefab/Game/Maps/NoDragCells.prefab";

    // Registers the builder with the asset catalogue (again after a rebuild is harmless).
    static void Register();
    static void Build(engine::GameObject* root, const nlohmann::json& row);
};
