/*
 * Shows a long list through a small set of live items that is matched to the scroll offset on
 * every LateUpdate. A pass recomputes row tops from measured or assumed heights, recycles items
 * that left the kept band, asks the provider for indices that came into range, measures their rows
 * and then positions everything. The steps share the row heights, the row tops and the shown list,
 * so offsets must be rebuilt before a row top is read. Items go from a template's factory to the
 * shown list, then to that template's pool and back. The grid reuses all of this with several
 * items per row and its own callback.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

ScrollRect* RecyclingListView::scrollRect() const { return ComponentCast<ScrollRect>(scroll_.Get()); }

void RecyclingListView::AddTemplate(std::string name, TemplateFactory factory) {
    templates_[std::move(name)] = std::move(factory);
}

void RecyclingListView::Init(int count, ItemProvider provider) {
    // Stored before the count is set, because SetListItemCount calls the provider at once for the
    // visible rows.
    provider_ = std::move(provider);
    SetListItemCount(count, true);
}

GameObject* RecyclingListView::NewListItem(std::string_view name) {
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return nullptr;
    auto pool = pools_.find(name);
    if (pool != pools_.end()) {
        // Handles of items destroyed while pooled come back null and are dropped. If no live item
        // is left, the factory below makes one.
        while (!pool->second.empty()) {
            GameObject* item = pool->second.back().Get();
            pool->second.pop_back();
            if (!item) continue;
            item->SetParent(content->gameObject(), false);
            item->SetActive(true);
            return item;
        }
    }
    auto t = templates_.find(name);
    if (t == templates_.end() || !t->second) {
        Log::Error("No list item template named " + std::string(name));
        return nullptr;
    }
    GameObject* item = t->second(content->gameObject());
    if (!item) return nullptr;
    if (item->parent() != content->gameObject()) item->SetParent(content->gameObject(), false);
    auto* mark = item->GetComponent<RecyclingItem>();
    if (!mark) mark = item->AddComponent<RecyclingItem>();
    // Recycle reads this name to choose the pool, so it must match the name the provider asks for.
    mark->templateName = std::string(name);
    // The first item made with a RectTransform sets the assumed height for unmeasured rows of
    // every template, and later items do not change it.
    if (defaultHeight_ < 0)
        if (auto* rt = item->GetComponent<RectTransform>()) defaultHeight_ = rt->sizeDelta().y;
    return item;
}

void RecyclingListView::Recycle(GameObject* item) {
    if (!item || !item->IsAlive()) return;
    auto* mark = item->GetComponent<RecyclingItem>();
    // The pool parent is made on first use and is inactive, so items moved under it are hidden
    // without their own active flag being touched.
    if (!poolRoot_) {
        GameObject* root = GameObject::Create("Pool", gameObject());
        root->SetActive(false);
        poolRoot_ = root->handle();
    }
    if (mark) mark->index = -1;
    item->SetParent(poolRoot_.Get(), false);
    pools_[mark ? mark->templateName : std::string()].push_back(item->handle());
}

float RecyclingListView::RowHeight(int row) const {
    float h = rowHeights_[static_cast<size_t>(row)];
    return h >= 0 ? h : (defaultHeight_ >= 0 ? defaultHeight_ : 100);
}

// Fills one more entry than there are rows: the last is the bottom of the final row. With
// paddingTop 10, spacing 5 and heights 40 and 60, the tops are 10, 55 and 115, and the content is
// 115 plus paddingBottom high.
void RecyclingListView::RebuildOffsets() {
    int rows = RowCount();
    // Heights already measured survive a change of count for the rows that remain; added rows
    // start as unmeasured.
    rowHeights_.resize(static_cast<size_t>(rows), -1);
    rowTops_.resize(static_cast<size_t>(rows) + 1);
    float y = paddingTop;
    for (int r = 0; r < rows; ++r) {
        rowTops_[static_cast<size_t>(r)] = y;
        y += RowHeight(r) + (r + 1 < rows ? spacing : 0);
    }
    rowTops_[static_cast<size_t>(rows)] = y;
    if (ScrollRect* scroll = scrollRect())
        if (RectTransform* content = scroll->content.Get())
            content->SetSizeDelta({content->sizeDelta().x, y + paddingBottom});
}

float RecyclingListView::ItemTop(int index) const {
    if (index < 0 || index >= count_ || rowTops_.empty()) return 0;
    return rowTops_[static_cast<size_t>(index / columns_)];
}

void RecyclingListView::Place(GameObject* item, int index) {
    auto* rt = item->GetComponent<RectTransform>();
    if (!rt) return;
    int row = index / columns_, column = index % columns_;
    if (columns_ == 1) {
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        // With anchors at both sides, a width delta of 0 makes the item exactly as wide as the
        // content.
        rt->SetSizeDelta({0, rt->sizeDelta().y});
        rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
    } else {
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetSizeDelta({cellWidth_, rt->sizeDelta().y});
        // Column 2 with cells 100 wide, spacing 10 and a centred pivot lands at 2 * 110 + 50 =
        // 270.
        rt->SetAnchoredPosition(
            {column * (cellWidth_ + columnSpacing_) + cellWidth_ * rt->pivot().x, rt->anchoredPosition().y});
    }
    // Up is positive here, so rows go to negative y, and the pivot's distance from the item's top
    // is added. A row top of 55, height 40 and pivot 0.5 give -75.
    rt->SetAnchoredPosition(
        {rt->anchoredPosition().x, -rowTops_[static_cast<size_t>(row)] - rt->sizeDelta().y * (1 - rt->pivot().y)});
}

GameObject* RecyclingListView::Provide(int index) { return provider_ ? provider_(*this, index) : nullptr; }

void RecyclingListView::UpdateShownItems() {
    ScrollRect* scroll = scrollRect();
    if (!scroll || !scroll->content) return;
    RebuildOffsets();
    float top = scroll->scrollOffset().y;
    float view = scroll->viewportSize().y;
    // Rows the viewport (plus the distances) touches.
    auto rowAt = [&](float y) {
        // Finds the first top beyond y and steps back one row. The extra bottom entry is left out
        // of the search. A y above the first row gives -1, which the callers raise to 0.
        auto it = std::upper_bound(rowTops_.begin(), rowTops_.end() - 1, y);
        return static_cast<int>(it - rowTops_.begin()) - 1;
    };
    int rows = RowCount();
    // An item stays while its row touches the viewport widened by recycleDistance. Keep that
    // distance at least as large as creationDistance, or rows made in between are recycled and
    // made again on each pass.
    auto keep = [&](int index) {
        if (index >= count_) return false;
        int r = index / columns_;
        float t = rowTops_[static_cast<size_t>(r)], b = t + RowHeight(r);
        return b >= top - recycleDistance && t <= top + view + recycleDistance;
    };
    // Runs before new items are made, so the provider can reuse what was just given back. Entries
    // whose item was destroyed are erased too, which lets their index be provided again.
    std::erase_if(shown_, [&](const Shown& s) {
        GameObject* item = s.item.Get();
        if (item && keep(s.index)) return false;
        Recycle(item);
        return true;
    });
    if (rows == 0) return;
    int first = std::max(0, rowAt(top - creationDistance));
    int last = std::min(rows - 1, std::max(0, rowAt(top + view + creationDistance)));
    bool measured = false;
    for (int r = first; r <= last; ++r) {
        float rowHeight = 0;
        // The last row may be partly filled: 10 items in 4 columns leave row 2 with indices 8 and
        // 9.
        for (int index = r * columns_; index < std::min(count_, (r + 1) * columns_); ++index) {
            auto found = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.index == index; });
            GameObject* item = found != shown_.end() ? found->item.Get() : nullptr;
            if (!item) {
                item = Provide(index);
                // An index the provider declines is not recorded, so it is asked for again on the
                // next pass while in range.
                if (!item) continue;
                if (auto* mark = item->GetComponent<RecyclingItem>()) {
                    mark->index = index;
                    mark->row = r;
                    mark->column = index % columns_;
                }
                shown_.push_back({index, item->handle()});
            }
            if (auto* rt = item->GetComponent<RectTransform>()) rowHeight = std::max(rowHeight, rt->sizeDelta().y);
        }
        // The tallest item decides the row's height. Rows that come into range because of a new
        // measurement wait for the next pass, since the range is not computed again here.
        if (rowHeight > 0 && rowHeights_[static_cast<size_t>(r)] != rowHeight) {
            rowHeights_[static_cast<size_t>(r)] = rowHeight;
            measured = true;
        }
    }
    if (measured) RebuildOffsets();
    for (const Shown& s : shown_)
        if (GameObject* item = s.item.Get()) Place(item, s.index);
}

void RecyclingListView::SetListItemCount(int count, bool resetPosition) {
    count_ = std::max(0, count);
    if (resetPosition) {
        ClearShownItems();
        if (ScrollRect* scroll = scrollRect()) {
            scroll->StopMovement();
            // The content gets its new size before the jump to the top, so listeners of the scroll
            // event see a normalized position that fits the new count.
            RebuildOffsets();
            scroll->SetScrollOffset({0, 0});
        }
    }
    UpdateShownItems();
}

void RecyclingListView::RefreshAllShownItems() {
    ClearShownItems();
    UpdateShownItems();
}

void RecyclingListView::RefreshItemByIndex(int index) {
    auto found = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.index == index; });
    // An index that is not shown needs no work, as the provider fills it when it scrolls into
    // range.
    if (found == shown_.end()) return;
    Recycle(found->item.Get());
    shown_.erase(found);
    UpdateShownItems();
}

void RecyclingListView::ClearShownItems() {
    for (const Shown& s : shown_) Recycle(s.item.Get());
    shown_.clear();
}

void RecyclingListView::MovePanelToItemIndex(int index, float offset) {
    ScrollRect* scroll = scrollRect();
    if (!scroll || count_ == 0) return;
    index = std::clamp(index, 0, count_ - 1);
    // Both ItemTop and the scroll limits depend on current offsets. Rows not yet measured count
    // with the assumed height, so a far jump can land slightly off.
    RebuildOffsets();
    scroll->StopMovement();
    // An item top of 300 with offset 20 scrolls to 280, which leaves the item 20 below the
    // viewport's top.
    scroll->SetScrollOffset({scroll->scrollOffset().x, ItemTop(index) - offset});
    UpdateShownItems();
}

GameObject* RecyclingListView::GetShownItemByIndex(int index) const {
    for (const Shown& s : shown_)
        if (s.index == index) return s.item.Get();
    return nullptr;
}

std::vector<int> RecyclingListView::ShownIndices() const {
    std::vector<int> out;
    for (const Shown& s : shown_)
        if (s.item) out.push_back(s.index);
    std::sort(out.begin(), out.end());
    return out;
}

void RecyclingListView::LateUpdate() { UpdateShownItems(); }

void RecyclingGridView::InitGrid(int count, int columns, float cellWidth, float columnSpacing, CellProvider provider) {
    // At least one column, because indices are divided by it. The grid fields must be set before
    // SetListItemCount, which lays out immediately.
    columns_ = std::max(1, columns);
    cellWidth_ = cellWidth;
    columnSpacing_ = columnSpacing;
    cellProvider_ = std::move(provider);
    SetListItemCount(count, true);
}

GameObject* RecyclingGridView::Provide(int index) {
    return cellProvider_ ? cellProvider_(*this, index, index / columns_, index % columns_) : nullptr;
}

}  // namespace engine
