// Recycling list and grid views on a ScrollRect: only the items near the viewport exist. The
// item provider makes the item of an index by asking NewListItem for an item of a named
// template (a recycled one when the pool has it, else a new one from the template's factory)
// and filling it. Rows may differ in height: a row's height is read from its items once shown
// (before that the first template's height stands in). Items scrolled further than
// recycleDistance out of the viewport return to their template's pool (inactive).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UICopy.h"

namespace engine {

// Marks an item of a recycling view: its template and the index it shows.
class RecyclingItem : public Component, public UICopy<RecyclingItem> {
public:
    std::string templateName;
    int index = -1;
    int row = -1;
    int column = -1;
};

class RecyclingListView : public Component {
public:
    using ItemProvider = std::function<GameObject*(RecyclingListView& list, int index)>;
    using TemplateFactory = std::function<GameObject*(GameObject* parent)>;

    float spacing = 0;         // between rows
    float paddingTop = 0;
    float paddingBottom = 0;
    float creationDistance = 0;  // items are made this far beyond the viewport
    float recycleDistance = 50;  // and given back further out than this

    // The scroll view this list fills (its content holds the items).
    void SetScrollRect(ScrollRect* scroll) { scroll_ = scroll ? scroll->handle() : Handle<Component>(); }
    ScrollRect* scrollRect() const;
    // Item templates by name; the factory makes a new item under the parent.
    void AddTemplate(std::string name, TemplateFactory factory);

    void Init(int count, ItemProvider provider);
    // For the provider: an item of the template, active, under the content.
    GameObject* NewListItem(std::string_view templateName);
    int itemCount() const { return count_; }
    void SetListItemCount(int count, bool resetPosition = true);
    // Asks the provider again for every shown item.
    void RefreshAllShownItems();
    void RefreshItemByIndex(int index);
    // Returns every shown item to its pool.
    void ClearShownItems();
    // Scrolls so that the item's top is `offset` below the viewport's top (clamped to the list).
    void MovePanelToItemIndex(int index, float offset = 0);
    GameObject* GetShownItemByIndex(int index) const;
    std::vector<int> ShownIndices() const;
    int shownItemCount() const { return static_cast<int>(shown_.size()); }
    // Top of the item below the content's top, in canvas units.
    float ItemTop(int index) const;
    // Brings the shown items up to the scroll position now (also done every frame).
    void UpdateShownItems();

protected:
    void LateUpdate() override;
    // Grids place several items per row.
    int columns_ = 1;
    float cellWidth_ = 0;
    float columnSpacing_ = 0;
    virtual GameObject* Provide(int index);
    ItemProvider provider_;

private:
    struct Shown {
        int index;
        Handle<GameObject> item;
    };
    int RowCount() const { return (count_ + columns_ - 1) / columns_; }
    float RowHeight(int row) const;
    void RebuildOffsets();
    void Recycle(GameObject* item);
    void Place(GameObject* item, int index);

    Handle<Component> scroll_;
    int count_ = 0;
    std::map<std::string, TemplateFactory, std::less<>> templates_;
    std::map<std::string, std::vector<Handle<GameObject>>, std::less<>> pools_;
    std::vector<float> rowHeights_;  // < 0: not measured yet
    std::vector<float> rowTops_;
    float defaultHeight_ = -1;
    std::vector<Shown> shown_;
    Handle<GameObject> poolRoot_;
};

// A recycling grid: a fixed number of columns of cells of one width.
class RecyclingGridView : public RecyclingListView {
public:
    using CellProvider = std::function<GameObject*(RecyclingGridView& grid, int index, int row, int column)>;
    void InitGrid(int count, int columns, float cellWidth, float columnSpacing, CellProvider provider);
    int columns() const { return columns_; }

protected:
    GameObject* Provide(int index) override;

private:
    CellProvider cellProvider_;
};

}  // namespace engine
