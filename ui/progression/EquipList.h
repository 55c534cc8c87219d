// The piece and material lists of the equipment and merge screens: piece cells from the pool
// the two screens share, placed one a frame with a staggered pop-in, then one material cell
// per held material (made anew each time) and the separator between the two lists.
//
// Design note: a fill is an awaitable task bound to a cancellation token; each Restart cancels
// the fill before it, gives its cells back and starts again from the first piece, so events
// that arrive while a fill runs simply start it over. The task holds the list by a weak handle
// and checks the token after every wait: a list that was hidden or destroyed meanwhile is
// never touched. The pieces are copies taken when the fill starts; the screens restart the fill
// whenever a piece changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/EquipData.h"
#include "config/RewardData.h"
#include "engine/Cancellation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/ui/UIBuilder.h"

class UIEquipItem;

class EquipList : public engine::Component {
public:
    static constexpr float PopSeconds = 0.2f;
    static constexpr float PopDelay = 0.03f;
    static constexpr int TemplateWaitFrames = 600;

    struct Fill {
        std::vector<EquipData> pieces;
        std::vector<RewardData> materials;
        // Fills a piece cell taken from the pool (its index in `pieces`), its marks hidden.
        std::function<void(UIEquipItem& cell, const EquipData& piece, size_t index)> piece;
        // The tap of a material cell, bound once its frame has arrived.
        std::function<void(int32_t moneyId)> material;
    };

    // The containers and the material template (a button "go" with "go/root/icon",
    // "go/root/quality" and the count "go/root/num").
    engine::Handle<engine::GameObject> equipList, itemList, materialItem, splitLine;

    void Restart(Fill fill);
    // Cancels the running fill; the cells placed so far stay.
    void StopRefresh();
    // Cancels and gives every piece cell back to the pool.
    void Clear();
    bool Filling() const { return filling_; }
    // The piece cells under the list, in order; the first of them, or none.
    std::vector<UIEquipItem*> Cells() const;
    UIEquipItem* FirstCell() const;

    // A material cell of the template under `parent`: icon, frame and "x" count; `tap` is
    // bound to its button once the frame has arrived (and only while the cell still shows
    // that money).
    static engine::GameObject* MakeMaterialCell(engine::GameObject* templ, engine::GameObject* parent, int32_t moneyId,
                                                int32_t num, std::function<void()> tap);
    // A material cell template under parent (inactive).
    static engine::GameObject* BuildMaterialTemplate(engine::UINode parent);
    // Builds the two grids and the separator in a scroll view's content column.
    static EquipList* Build(engine::UINode content, float cellSize = 190, int columns = 5);

protected:
    void OnDisable() override;

private:
    static engine::Task<void> Run(engine::Handle<EquipList> self, engine::CancellationToken token);
    void PlacePiece(size_t index);
    void PlaceMaterials();
    void ReleaseCells();
    void ClearMaterials();
    std::unique_ptr<engine::CancellationSource> cts_;
    Fill fill_;
    bool filling_ = false;
};
