/*
 * Fills one reusable list row with up to three rewards and turns a tap on one into a claim. Build
 * makes the widgets and binds each button to its slot number once, while Show runs again whenever
 * the list gives the row new data. RefreshMarks and OnClaim then work from the data of the latest
 * Show.
 */
#include "ui/shop/UILevelPassItem.h"

#include "engine/GameObject.h"
#include "ui/home/HomeUtils.h"

using QuickType::PassPoint;

void UILevelPassItem::Show(const Structure::LevelPass& row, int rowIndex, int rowTarget, int rows,
                           const std::vector<int32_t>& ids) {
    // Must come first: the loop below reads the row data, pass ids and target from the members.
    Take("UILevelPassItem", row, rowIndex, rowTarget, rows, ids, track);
    for (size_t k = 0; k < slots.size(); ++k) {
        // A slot beyond the group's ids, or a pass with no point in this row, gives null and is
        // hidden.
        const PassPoint* point = k < passIds.size() ? PassLadder::Point(lps, passIds[k]) : nullptr;
        if (!point) {
            Home::SetActive(slots[k].root, false);
            continue;
        }
        // A row shows the first reward of each pass.
        const std::vector<PassLadder::Slot> rewards = PassLadder::SlotsOf(*point);
        PassLadder::ShowSlot(slots[k], rewards.empty() ? PassLadder::Slot{} : rewards.front(),
                             PassLadder::MarksOf(*point, index, target));
    }
    PassLadder::LayoutLine(track.rect_leftLine.Get(), index, maxCount, 13.8f, TrackX);
    // SeparatorX, -30, is midway between the free column at -150 and the first paid one at 90.
    PassLadder::LayoutLine(track.rect_rightLine.Get(), index, maxCount, 5, SeparatorX);
}

void UILevelPassItem::RefreshMarks() {
    for (size_t k = 0; k < slots.size() && k < passIds.size(); ++k)
        if (const PassPoint* point = PassLadder::Point(lps, passIds[k]))
            PassLadder::ShowMarks(slots[k], PassLadder::MarksOf(*point, index, target));
}

void UILevelPassItem::OnClaim(int pass) {
    // There can be more buttons than pass ids, so the slot number is checked first.
    if (pass < 0 || pass >= static_cast<int>(passIds.size())) return;
    if (const PassPoint* point = PassLadder::Point(lps, passIds[static_cast<size_t>(pass)]))
        PassLadder::Claim(*point, index, target, 0);
}

engine::GameObject* UILevelPassItem::Build(engine::GameObject* parent) {
    engine::UINode row =
        engine::UIBuilder::Node("UILevelPassItem", parent).Size(PassLadder::RowWidth, PassLadder::RowHeight);
    auto* item = row.go()->AddComponent<UILevelPassItem>();
    engine::Handle<UILevelPassItem> self(item);
    item->track = PassLadder::BuildTrack(row, TrackX);
    for (int k = 0; k < Passes; ++k) {
        item->slots[static_cast<size_t>(k)] =
            PassLadder::BuildSlot(row, "slot" + std::to_string(k + 1), ColumnX[static_cast<size_t>(k)]);
        if (auto* b = item->slots[static_cast<size_t>(k)].btn.Get())
            b->onClick.AddListener([self, k] {
                if (auto* s = self.Get()) s->OnClaim(k);
            });
    }
    // The badge stays over the track's lines.
    if (auto* badge = row.go()->FindChild("point")) badge->SetAsLastSibling();
    return row.go();
}
