// Pieces of layout the equipment screens share: a tab of a tab group, a piece's cell in its
// dark frame, and the arrow between a piece and what it becomes.
#pragma once

#include <string>

#include "core/Widgets.h"
#include "engine/Handle.h"
#include "engine/ui/UIBuilder.h"
#include "ui/common/UIEquipItem.h"

namespace EquipLayout {

// A tab button of `group` with a selection bar, labelled by a text key.
engine::UINode Tab(engine::UINode row, UISwitch* group, int id, const std::string& labelKey);
// A cell under a dark frame "<name>Slot" hung from the parent's top centre at (x, y).
engine::Handle<UIEquipItem> FramedCell(engine::UINode parent, const std::string& name, float x, float y, float size);
// The arrow from a piece to its result, hung from the parent's top centre at y.
void Arrow(engine::UINode parent, float y);

}  // namespace EquipLayout
