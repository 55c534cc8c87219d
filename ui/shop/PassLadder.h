// The rules the level pass and the event fund share: a ladder of rows, one point of each pass of
// the group per row, reached by the player's stage (the level pass) or by the shells held (the
// fund); how many rows can be claimed, where the list opens, the marks of a reward, the claim of
// one, and the progress background and marker behind the reached rows.
//
// Design note: a row's free-pass point gives its place (Sort, from 1) and what it needs (Point).
// The level pass counts a row as reached once the stage after its Point is being played (the
// row's stage is cleared), so its target is the Sort before the last row whose Point is at most
// the level; the fund counts a row from the moment the shells held equal its Point. Row i (from
// 0) is claimable exactly when i < target.
#pragma once

#include <cstdint>
#include <vector>

#include "config/StructureTypes.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"

namespace engine {
class RectTransform;
}
namespace QuickType {
struct PassPoint;
}

namespace PassLadder {

using Rows = std::vector<Structure::LevelPass>;

// Row height and width of the ladders, in canvas units.
inline constexpr float RowHeight = 200;
inline constexpr float RowWidth = 920;

// The point of a pass in a row, or none.
const QuickType::PassPoint* Point(const Structure::LevelPass& row, int32_t passId);
// Claimable rows of the level pass at the player's stage level.
int LevelPassTarget(const Rows& rows, int32_t freePassId, int32_t level);
// Claimable rows of the fund with `shells` held.
int FundTarget(const Rows& rows, int32_t freePassId, int32_t shells);
// The row the list opens at: the first row with a reward of an open pass not claimed whose
// Point is at most `limit`, brought up to 3 rows above the target when it is that close.
int ScrollIndex(const Rows& rows, const std::vector<int32_t>& passIds, int32_t limit, int target);

// The marks of one reward: claimed, the dimming mask, the red dot and light of a reward to
// claim, the lock of a pass not bought.
struct Marks {
    bool got = false, mask = false, red = false, light = false, lock = false;
};
Marks MarksOf(const QuickType::PassPoint& point, int index, int target);

// A reward slot of a point: the skin's icon and no count, or the money's icon and "x" count.
struct Slot {
    std::string icon, count;
};
// The slots a point shows (one for a skin, one per Ids entry otherwise).
std::vector<Slot> SlotsOf(const QuickType::PassPoint& point);

// The tap on a reward: grants it (the skin, dressed unforced, or each Ids/Nums entry with
// placement level_pass), shows it on the reward screen and records the claim, when its pass is
// open, it is not claimed and the row is claimable; otherwise shows what it is (the skin's card,
// or the money's card of the entry at `slot`).
void Claim(const QuickType::PassPoint& point, int index, int target, int slot);

// The progress background over the reached rows and the marker under the last one; `top` is the
// list's top padding.
void LayoutProgress(engine::RectTransform* background, engine::RectTransform* marker, int target, int rows, float top);
// A row's vertical line: the first row's runs up out of the list, the last row's down out of it,
// the others span their row; `width` wide at `x`.
void LayoutLine(engine::RectTransform* line, int index, int rows, float width, float x);

// The widgets of one reward of a row: its icon and count, the button that claims it and the
// marks, built as <name>/{go_light, img_icon, txt_num, go_mask, go_got, go_lock, go_red}.
struct SlotWidgets {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::UIImage> img_icon;
    engine::Handle<engine::Text> txt_num;
    engine::Handle<engine::GameObject> go_mask, go_got, go_red, go_light, go_lock;
};
SlotWidgets BuildSlot(engine::UINode row, const std::string& name, float x, float width = 190);
// Shows one slot: the reward's picture and count and its marks.
void ShowSlot(const SlotWidgets& w, const Slot& slot, const Marks& marks);
void ShowMarks(const SlotWidgets& w, const Marks& marks);
// The point's badge on the track, the track's lines (the line after the free column only with
// `separator`) and the reached part of the track.
struct TrackWidgets {
    engine::Handle<engine::Text> txt_point;
    engine::Handle<engine::GameObject> go_lineTop;
    engine::Handle<engine::RectTransform> rect_leftLine, rect_rightLine;
};
TrackWidgets BuildTrack(engine::UINode row, float trackX, bool separator = true);

}  // namespace PassLadder

// A row of a ladder on screen: its points, its place and the claimable count of its ladder,
// named by its place (so a script can tap it), its marks redrawn on every pass change while shown.
class PassLadderRow : public engine::Component {
public:
    Structure::LevelPass lps;
    int index = 0, target = 0, maxCount = 0;
    std::vector<int32_t> passIds;

    virtual void RefreshMarks() = 0;

protected:
    // Keeps the row's data, names it `name` and its place from 1, and shows the point and the
    // reached track; the free pass's point, or none.
    const QuickType::PassPoint* Take(const char* name, const Structure::LevelPass& row, int rowIndex, int rowTarget,
                                     int rows, const std::vector<int32_t>& ids, const PassLadder::TrackWidgets& track);
    void OnEnable() override;
    void OnDisable() override;
};
