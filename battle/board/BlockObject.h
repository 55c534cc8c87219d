// The view of one grid cell: its floor picture (shown on usable cells; its bounds are the cell's
// area for the map's point test on every cell), the frame of cell-unlock mode, the highlight under a dragged prop's footprint, the
// free-cell marker and the relic marker. It follows the drag and unlock events while enabled.
#pragma once

#include <cstdint>

#include "battle/BusSubscriptions.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RenderComponents.h"

class CellData;
class CellUnlockData;
class PutPos;
class BaseObjectData;

class BlockObject : public engine::Component {
public:
    engine::Handle<engine::GameObject> editObject;
    engine::Handle<engine::GameObject> selectObject;
    engine::Handle<engine::SpriteRenderer> cellRender;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> fullObj;
    int32_t x = 0, y = 0;
    bool isUnlock = false;

    // Names the object "x_y", refreshes the markers and lifts the highlight in front (z 249).
    void Init();
    void RefreshView(bool isDragging, const CellUnlockData* unlockData);
    void ShowEdit(bool show);

    void OnEnterUnlock();
    void OnExitUnlock();
    void OnCellUnlock(CellData* cell);
    void OnDragPos(PutPos* putPos, BaseObjectData* data);
    void OnDraggingCell(bool isDragging, CellUnlockData* data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CellData* Cell() const;
    BusSubscriptions events_;
};

// Shows or hides an optional marker object.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
