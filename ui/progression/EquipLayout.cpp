/*
 * Builds small interface pieces under a parent node and hands back what the caller needs to go on
 * with: the tab's node, or a handle to the cell inside its frame. A tab joins its UISwitch group
 * here, so the group must exist first.
 */
#include "ui/progression/EquipLayout.h"

#include "engine/GameObject.h"
#include "ui/home/HomeUtils.h"

namespace EquipLayout {

engine::UINode Tab(engine::UINode row, UISwitch* group, int id, const std::string& labelKey) {
    engine::UINode tab = Home::Button(row, "tab" + std::to_string(id), labelKey, {60, 80, 120, 255});
    // The bar lies along the tab's bottom edge: the anchors span the width, so only the height of
    // 10 is fixed.
    engine::UINode mark = tab.Panel("select", {255, 210, 80, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 10);
    mark.RaycastTarget(false);
    auto* item = tab.go()->AddComponent<UISwitchItem>();
    item->id = id;
    item->group = engine::Handle<engine::Component>(group);
    item->select = engine::Handle<engine::GameObject>(mark.go());
    // Registered last, once the id, group and bar are set, so the group gets a complete item.
    group->Reg(item);
    engine::Handle<UISwitchItem> handle(item);
    // The click keeps a handle, not the pointer, and does nothing once the item is gone.
    tab.OnClick([handle] {
        if (auto* it = handle.Get()) it->OnClick();
    });
    return tab;
}

engine::Handle<UIEquipItem> FramedCell(engine::UINode parent, const std::string& name, float x, float y, float size) {
    engine::UINode holder = parent.Panel(name + "Slot", {255, 255, 255, 255}).Anchors({0.5f, 1}, {0.5f, 1});
    holder.Pivot({0.5f, 1}).Pos(x, y).Size(size, size).Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced();
    UIEquipItem* cell = UIEquipItem::Build(holder, name);
    engine::UIBuilder::Wrap(cell->gameObject()).Stretch(10, 10, 10, 10);
    return engine::Handle<UIEquipItem>(cell);
}

void Arrow(engine::UINode parent, float y) {
    parent.Image("arrow", "Assets/Texture/Equip/ui_arrow_right.png").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1})
        .Pos(0, y).Size(120, 100).RaycastTarget(false);
}

}  // namespace EquipLayout
