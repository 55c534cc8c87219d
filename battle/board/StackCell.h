// The stack cell: a spot beside the board where one prop can be parked between waves. It lights
// up while a dragged prop hovers less than one unit from it. Its light keeps its last state after a
// drag until the next drag moves a prop (as the board's other hover hints are driven by moves).
#pragma once

#include "battle/BusSubscriptions.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

class BaseObjectData;

class StackCell : public engine::Component {
public:
    engine::Handle<engine::GameObject> selectObj;

    // The point lies less than 1 from the cell (planar distance).
    bool CheckIn(float x, float y) const;
    void OnDragPos(engine::Vector3 position, BaseObjectData* data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDragEnd() {}
    BusSubscriptions events_;
};
