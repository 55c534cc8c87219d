/*
 * Fills one recycled row of the fund list and passes taps on its rewards to the claim. Build lays
 * out the track and a fixed grid of slots, by pass and then by reward; Show binds a row's data to
 * that grid. RefreshMarks and OnClaim work from the data the last Show stored, so they follow
 * whichever row is bound at the time.
 */
#include "ui/shop/UIFundItem.h"

#include "engine/GameObject.h"
#include "ui/home/HomeUtils.h"

using QuickType::PassPoint;

void UIFundItem::Show(const Structure::LevelPass& row, int rowIndex, int rowTarget, int rows,
                      const std::vector<int32_t>& ids) {
    // Must come first: the lines below read the index, target, pass ids and row data that Take
    // stores.
    Take("UIFundItem", row, rowIndex, rowTarget, rows, ids, track);
    // The target counts reached rows from the top, so a target of 3 gives the shell to rows 0, 1
    // and 2.
    Home::SetActive(go_Icon, index < target);
    for (size_t k = 0; k < slots.size(); ++k) {
        // A recycled row still holds the rewards of its former index, so each slot is hidden
        // before those in use are shown again. A pass without a point here keeps its column
        // hidden.
        for (const PassLadder::SlotWidgets& w : slots[k]) Home::SetActive(w.root, false);
        const PassPoint* point = k < passIds.size() ? PassLadder::Point(lps, passIds[k]) : nullptr;
        if (!point) continue;
        const PassLadder::Marks marks = PassLadder::MarksOf(*point, index, target);
        const std::vector<PassLadder::Slot> rewards = PassLadder::SlotsOf(*point);
        // Stops at the shorter of the two lists: of three rewards only the first two would be
        // shown.
        for (size_t j = 0; j < rewards.size() && j < slots[k].size(); ++j)
            PassLadder::ShowSlot(slots[k][j], rewards[j], marks);
    }
    PassLadder::LayoutLine(track.rect_leftLine.Get(), index, maxCount, 13.8f, TrackX);
}

// Recomputes just the marks from the stored row; the rewards themselves are not collected again.
void UIFundItem::RefreshMarks() {
    for (size_t k = 0; k < slots.size() && k < passIds.size(); ++k)
        if (const PassPoint* point = PassLadder::Point(lps, passIds[k]))
            for (const PassLadder::SlotWidgets& w : slots[k])
                PassLadder::ShowMarks(w, PassLadder::MarksOf(*point, index, target));
}

// Takes the column, not the pass id: column 1 stands for passIds[1]. The range check covers a row
// whose id list is shorter than its columns.
void UIFundItem::OnClaim(int pass, int slot) {
    if (pass < 0 || pass >= static_cast<int>(passIds.size())) return;
    if (const PassPoint* point = PassLadder::Point(lps, passIds[static_cast<size_t>(pass)]))
        PassLadder::Claim(*point, index, target, slot);
}

engine::GameObject* UIFundItem::Build(engine::GameObject* parent) {
    engine::UINode row =
        engine::UIBuilder::Node("UIFundItem", parent).Size(PassLadder::RowWidth, PassLadder::RowHeight);
    auto* item = row.go()->AddComponent<UIFundItem>();
    engine::Handle<UIFundItem> self(item);
    item->track = PassLadder::BuildTrack(row, TrackX, false);
    for (int k = 0; k < Passes; ++k) {
        engine::UINode column = row.Row("go" + std::to_string(k + 1), 10).Pos(ColumnX[static_cast<size_t>(k)], 0);
        column.Size(ColumnWidth, 170).ControlChildSize(false, false).ExpandChildren(false, false);
        column.ChildAlignment(engine::TextAnchor::MiddleCenter);
        for (int j = 0; j < SlotsPerPass; ++j) {
            PassLadder::SlotWidgets w = PassLadder::BuildSlot(column, "slot" + std::to_string(j + 1), 0, 160);
            // Column and slot are captured by value, so each button keeps its own pair, the same
            // one that indexes slots.
            if (auto* b = w.btn.Get())
                b->onClick.AddListener([self, k, j] {
                    if (auto* s = self.Get()) s->OnClaim(k, j);
                });
            item->slots[static_cast<size_t>(k)][static_cast<size_t>(j)] = w;
        }
    }
    // A shell beside the point of a reached row.
    engine::UINode icon = row.Image("go_Icon", "Assets/Texture/Icon/Money/29.png").Pos(TrackX + 70, 40).Size(50, 50);
    item->go_Icon = engine::Handle<engine::GameObject>(icon.RaycastTarget(false).go());
    // Both are raised above the reward columns built after the track; the icon goes last and so
    // lies over the badge.
    if (auto* badge = row.go()->FindChild("point")) badge->SetAsLastSibling();
    icon.go()->SetAsLastSibling();
    return row.go();
}
