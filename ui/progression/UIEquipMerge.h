// The merge screen, opened by the equipment page's merge button: the player picks a target
// piece, then the materials its rule asks for (pieces of the same part, quality and quality
// level, of the same equipment when the rule says so, or units of the part's blueprint), and
// the merge raises the target to the rule's next quality and gives back what the consumed
// pieces had cost. The quick merge merges every White, Green and Blue piece that has enough
// matching pieces at once. The list below shows every piece (dressed first) and material that
// still fits the choice, filtered by part.
//
// Design note: taps are ignored while the merge effect plays, and the merge checks the target
// and the chosen units against the player's data again when the effect ends (the data may have
// changed meanwhile), so a stale choice merges nothing. Chosen units are tagged (a piece id or
// a currency id), so a blueprint whose id equals a piece's id never stands for that piece. The
// merge tips of a list refresh read one EquipMergeIndex built for that refresh.
#pragma once

#include <cstdint>
#include <vector>

#include "config/EquipData.h"
#include "config/RewardData.h"
#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

#include "engine/Animator.h"
#include "ui/common/UIEquipItem.h"
#include "ui/home/UITop.h"
#include "ui/progression/EquipList.h"

class UserData;

class UIEquipMerge : public UIBase {
public:
    static constexpr const char* Key = "UIEquipMerge";
    static constexpr int Slots = 5;

    int32_t targetId = -1;
    std::vector<MergeMaterial> needIds;
    int32_t part = 0;
    std::vector<EquipData> equips;
    std::vector<RewardData> materials;

    engine::Handle<UITop> top;
    engine::Handle<EquipList> list;
    engine::Handle<UIEquipItem> equip_current, equip_target;
    std::vector<engine::Handle<UIEquipItem>> equip_need;
    std::vector<engine::Handle<engine::GameObject>> item_need, go_need;
    engine::Handle<engine::Text> txt_name, txt_mergeContent, txt_p1Name, txt_p1, txt_p2Name, txt_p2;
    engine::Handle<engine::GameObject> go_property, go_tips, go_merge, go_mergeEff, go_filter, go_filterPanel,
        go_filterIcon;
    engine::Handle<engine::Button> btn_autoMerge;
    engine::Handle<engine::Animator> anim_mergeEff;

    // No arguments.
    void UpdateData(const ParamArray& param) override;
    void RefreshUI();
    void OnMergeBtnClick();
    void OnQuickMergeBtnClick();
    void OnFilterBtnClick();
    void OnFilterBtnClick(int32_t filter);
    void OnCloseFilterPanel();
    void StopRefresh();
    void OnPieceTap(int32_t id);
    void OnMaterialTap(int32_t moneyId);
    void OnTargetTap();
    // A chosen unit tapped in the merge area: its first occurrence leaves the choice.
    void RemoveChosen(const MergeMaterial& m);
    // The effect is playing: taps change nothing.
    bool Merging() const { return merging_; }

    // What the list shows for a choice: the pieces that fit it (dressed first, then by
    // quality), each with its merge tip, and the materials that fit it.
    struct MergeList {
        std::vector<EquipData> pieces;
        std::vector<bool> tips;
        std::vector<RewardData> materials;
    };
    static MergeList BuildList(const UserData& user, int32_t part, int32_t targetId, const std::vector<MergeMaterial>& needIds);
    // part -1: the same list; otherwise the entries of that part.
    static std::vector<RewardData> FilterMaterialsByPart(const std::vector<RewardData>& list, int32_t part);
    // The quick merge's pass over the player's pieces: each White, Green or Blue piece that has
    // enough matching pieces is merged with the first of them, in the order of the player's
    // data. Returns the ids merged (still owned or not) and adds the refunds to `refunds`.
    static std::vector<int32_t> QuickMerge(std::vector<RewardData>& refunds);
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnDisable() override;

private:
    void RestartList();
    void PlayEffect(void (UIEquipMerge::*then)());
    void FinishMerge();
    void FinishQuickMerge();
    void ShowMaterialSlot(size_t slot, int32_t moneyId);
    bool merging_ = false;
};
