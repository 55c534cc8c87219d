/*
 * Keeps one choice, a target id plus a list of chosen units, and redraws the screen from it
 * whenever it changes. The tap handlers edit targetId, needIds or part, then call RefreshUI or
 * RestartList, which read the player's data afresh. Both merge buttons go through PlayEffect,
 * which raises merging_ and ends in FinishMerge or FinishQuickMerge; these lower the flag, change
 * the inventory, open the reward popup and redraw. The choice holds ids rather than EquipData
 * pointers, so a piece that goes away between two taps is noticed by a failed lookup.
 */
#include "ui/progression/UIEquipMerge.h"

#include <algorithm>
#include <memory>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/UIGray.h"
#include "core/UtilsText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "player/EquipMergeIndex.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/common/UIEquipItem.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/common/UtilsReward.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UITop.h"
#include "ui/progression/EquipList.h"

// Does not reset targetId, needIds or part, so a choice left from an earlier showing goes through
// RefreshUI, which drops the target and the chosen pieces that the player no longer owns.
void UIEquipMerge::UpdateData(const ParamArray&) {
    if (auto* t = top.Get())
        t->Init({static_cast<int32_t>(MoneyType::Gem), static_cast<int32_t>(MoneyType::Gold)}, false);
    for (const auto* cell : {&equip_current, &equip_target})
        if (auto* c = cell->Get()) c->gameObject()->SetActive(false);
    Home::SetActive(go_mergeEff, false);
    for (const auto& h : equip_need)
        if (auto* c = h.Get()) c->gameObject()->SetActive(false);
    for (const auto& go : item_need) Home::SetActive(go, false);
    RestartList();
    RefreshUI();
}

void UIEquipMerge::OnDisable() {
    if (auto* l = list.Get()) l->Clear();
    // While the flag is up the taps are ignored. If hiding the screen cuts the effect short and
    // its end callback does not run, this reset is what lets the next showing react to taps.
    merging_ = false;
}

void UIEquipMerge::StopRefresh() {
    if (auto* l = list.Get()) l->StopRefresh();
}

// Only -1 means "no filter" here; 0 would be compared like a part number, which is why BuildList
// skips the call when its part is 0. An entry without a config row is dropped, and without a
// config the result is empty.
std::vector<RewardData> UIEquipMerge::FilterMaterialsByPart(const std::vector<RewardData>& source, int32_t p) {
    if (p == -1) return source;
    std::vector<RewardData> out;
    const ConfigManager* config = UserData::CurrentConfig();
    for (const RewardData& m : source) {
        const auto* row = config ? config->GetMoneyConfig(m.id) : nullptr;
        if (row && row->Part == p) out.push_back(m);
    }
    return out;
}

// Narrows in two steps, first by part and then by target, so both limits hold while a target is
// chosen. Works on copies and touches no member, so it can be called without a screen.
UIEquipMerge::MergeList UIEquipMerge::BuildList(const UserData& user, int32_t part, int32_t targetId,
                                                const std::vector<MergeMaterial>& needIds) {
    MergeList out;
    std::vector<EquipData*> pieces = user.GetEquipDatas();
    // The tips index is built before the filters below cut the lists, so a piece's merge tip does
    // not depend on the part filter or on the target.
    std::vector<RewardData> held = user.SortMaterial(user.GetEquipMaterialDatas(), SortType::Part);
    // One index of the whole inventory for the tips of this list.
    EquipMergeIndex index(user.Config(), pieces, user.GetEquipMaterialDatas());
    if (part > 0) {
        pieces = user.FilterEquips(pieces, static_cast<EquipPart>(part));
        held = FilterMaterialsByPart(held, part);
    }
    if (targetId > 0) {
        pieces = user.FilterEquips(pieces, targetId, needIds);
        std::vector<RewardData> fitting;
        // The entries are copied out of the returned pointers before held is replaced, because the
        // pointers may lead into held itself.
        for (const RewardData* m : user.FilterMaterials(held, targetId, needIds)) fitting.push_back(*m);
        held = std::move(fitting);
    }
    // Piece and tip are pushed together after the sort, so tips[i] belongs to pieces[i].
    // RestartList relies on that pairing.
    for (const EquipData* e : user.SortEquips(pieces, SortType::Quality, true)) {
        out.pieces.push_back(*e);
        out.tips.push_back(index.CanMerge(*e));
    }
    out.materials = std::move(held);
    return out;
}

// Rebuilds the list from part, targetId and needIds as they stand, so callers must settle these
// first. Without a player or a list it leaves everything as it was.
void UIEquipMerge::RestartList() {
    UserData* user = Home::User();
    auto* l = list.Get();
    if (!user || !l) return;
    if (auto* icons = go_filterIcon.Get())
        for (engine::GameObject* icon : icons->children()) icon->SetActive(icon->name() == std::to_string(part));
    MergeList shown = BuildList(*user, part, targetId, needIds);
    // The members take their copies before the vectors are moved into the fill; after the moves
    // below, shown no longer holds usable contents.
    equips = shown.pieces;
    materials = shown.materials;
    EquipList::Fill fill;
    fill.pieces = std::move(shown.pieces);
    fill.materials = std::move(shown.materials);
    engine::Handle<UIEquipMerge> self(this);
    // The callbacks hold a handle instead of the raw this, so a tap that arrives after the screen
    // is gone does nothing. The tips move into the callback because cells are filled through it
    // after this function's locals may have ended.
    fill.piece = [self, tips = std::move(shown.tips)](UIEquipItem& cell, const EquipData& piece, size_t index) {
        cell.SetData(piece, false, true, false, false, true);
        cell.ShowMergeTips(index < tips.size() && tips[index]);
        cell.ShowEquipped();
        // The tap keeps the id by value, not the piece reference, which is only known to be valid
        // during this call.
        const int32_t id = piece.id;
        cell.SetTap([self, id] {
            if (auto* s = self.Get()) s->OnPieceTap(id);
        });
    };
    fill.material = [self](int32_t id) {
        if (auto* s = self.Get()) s->OnMaterialTap(id);
    };
    l->Restart(std::move(fill));
}

// Brings the choice in line with the player's data first, then draws one of two states: without a
// target the hint, filter and quick merge; with one the preview, gains and slots. It can be called
// at any time, since it derives the state anew.
void UIEquipMerge::RefreshUI() {
    UserData* user = Home::User();
    if (auto* b = btn_autoMerge.Get()) Home::SetUsable(b, user && user->CheckAutoMergeEquip());
    const EquipData* t = user && targetId > 0 ? user->GetEquipData(targetId) : nullptr;
    if (!t) {
        // No target, or it is gone (merged away, removed).
        targetId = -1;
        needIds.clear();
    } else {
        // Chosen pieces that are gone meanwhile drop out of the choice.
        std::erase_if(needIds, [&](const MergeMaterial& m) {
            return m.kind == MergeMaterial::Kind::Equip && !user->GetEquipData(m.id);
        });
    }
    if (!t) {
        Home::SetText(txt_mergeContent, "");
        if (auto* text = txt_mergeContent.Get()) text->gameObject()->parent()->SetActive(false);
        Home::SetActive(go_property, false);
        Home::SetActive(go_merge, false);
        if (auto* b = btn_autoMerge.Get()) b->gameObject()->SetActive(true);
        Home::SetActive(go_tips, true);
        Home::SetActive(go_filter, true);
        Home::SetText(txt_name, "");
        // Runs after targetId and needIds were cleared above, so the list is built for no target
        // and shows every piece and material of the chosen part.
        RestartList();
        for (const auto* cell : {&equip_current, &equip_target})
            if (auto* c = cell->Get()) c->gameObject()->SetActive(false);
        for (const auto& h : equip_need)
            if (auto* c = h.Get()) c->gameObject()->SetActive(false);
        for (const auto& go : item_need) Home::SetActive(go, false);
        for (const auto& go : go_need) Home::SetActive(go, false);
        return;
    }
    if (auto* b = btn_autoMerge.Get()) b->gameObject()->SetActive(false);
    Home::SetActive(go_tips, false);
    Home::SetActive(go_filter, false);
    Home::SetActive(go_filterPanel, false);
    Home::SetActive(go_property, true);
    // A copy, so the drawing below works from one fixed state of the piece, and the preview can be
    // changed without touching the player's data.
    const EquipData target = *t;
    Home::SetText(txt_mergeContent, Utils::FormatLanguage("UIEquipMergeScript1", target.GetMergeContentInfo()));
    // The rule shows on its band.
    if (auto* text = txt_mergeContent.Get()) text->gameObject()->parent()->SetActive(true);
    RestartList();

    const ImproveQualityCondition c = target.GetImproveQualityCondition();
    // At the top of the ladder nothing can be merged into the piece.
    const bool raisable = c.nextQuality > 0;
    // The preview differs from the target only in quality and quality level, so the gains below
    // are plain differences between the two. For a piece that cannot be raised the preview equals
    // the target and both gains are zero.
    EquipData preview = target;
    if (raisable) {
        preview.quality = c.nextQuality;
        preview.qualityLv = c.nextQualityLv;
    }
    const int32_t count = raisable ? c.count : 0;
    // The merge button appears once the choice is full: with a count of 2 it stays hidden at one
    // chosen unit and shows at two. The raisable test is needed because the count is 0 at the top,
    // where an empty choice would already pass.
    Home::SetActive(go_merge, raisable && static_cast<int32_t>(needIds.size()) >= count);
    for (size_t i = 0; i < go_need.size(); ++i) Home::SetActive(go_need[i], static_cast<int32_t>(i) < count);
    if (auto* cell = equip_target.Get()) cell->SetData(preview, false, true, false, false, true);
    if (auto* cell = equip_current.Get()) {
        cell->SetData(target, false, true, false, false, true);
        engine::Handle<UIEquipMerge> self(this);
        cell->SetTap([self] {
            if (auto* s = self.Get()) s->OnTargetTap();
        });
    }
    const auto* row = target.Config();
    Home::SetText(txt_name, row ? Utils::GetLanguage(row->Name.str()) : std::string());
    const bool attack = target.Part() <= static_cast<int32_t>(EquipPart::Ring);
    Home::SetText(txt_p1Name, Utils::FormatLanguage(attack ? "UIPropertyShowScript1" : "UIPropertyShowScript2"));
    Home::SetText(txt_p2Name, Utils::GetLanguage(attack ? "UIPropertyShowScript12" : "UIPropertyShowScript13"));
    Home::SetText(txt_p1, "+" + Utils::FormatNumber(preview.GetProperty() - target.GetProperty()));
    Home::SetText(txt_p2, "+" + Utils::FormatNumber(preview.GetMinionProperty() - target.GetMinionProperty(), "P1"));
    for (const auto* cell : {&equip_current, &equip_target})
        if (auto* c2 = cell->Get()) c2->gameObject()->SetActive(true);
    // All slot contents are hidden before the loop, which shows just what the choice needs.
    // Otherwise a slot that held a piece and now holds a currency unit would show both.
    for (const auto& h : equip_need)
        if (auto* cell = h.Get()) cell->gameObject()->SetActive(false);
    for (const auto& go : item_need) Home::SetActive(go, false);

    // The placeholders say what the target's own rule takes.
    const auto* rule = target.QualityUpgradeConfig();
    const bool sameEquipment = rule && rule->Equality == 1;
    engine::Handle<UIEquipMerge> self(this);
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(equip_need.size()); ++i) {
        const auto slot = static_cast<size_t>(i);
        UIEquipItem* cell = equip_need[slot].Get();
        if (!cell) continue;
        // Chosen units fill the slots from the left in the order they were picked, and the rest
        // get placeholders. With a count of 3 and one unit chosen, slot 0 shows that unit and
        // slots 1 and 2 show what is still wanted.
        if (slot < needIds.size()) {
            const MergeMaterial m = needIds[slot];
            auto remove = [self, m] {
                if (auto* s = self.Get()) s->RemoveChosen(m);
            };
            const EquipData* piece = m.kind == MergeMaterial::Kind::Equip ? user->GetEquipData(m.id) : nullptr;
            if (piece) {
                cell->SetData(*piece, false, true, false, false, true);
                cell->SetTap(remove);
                cell->gameObject()->SetActive(true);
            } else if (m.kind == MergeMaterial::Kind::Money) {
                ShowMaterialSlot(slot, m.id);
            }
        } else if (sameEquipment) {
            // When the rule demands the same equipment, the target itself serves as the
            // placeholder; otherwise the slot names just the part, quality and quality level,
            // since other equipment fits too.
            cell->SetData(target, false, true, true, false, false);
            cell->gameObject()->SetActive(true);
        } else {
            cell->SetPartAndQuality(static_cast<EquipPart>(target.Part()), static_cast<EquipQuality>(target.quality),
                                    target.qualityLv);
            cell->gameObject()->SetActive(true);
        }
        Home::SetActive(go_need[slot], true);
    }
}

// Fills the slot's holder with a fresh cell for one unit. Slots beyond the built ones are ignored,
// and without the list's template the holder stays empty.
void UIEquipMerge::ShowMaterialSlot(size_t slot, int32_t moneyId) {
    engine::GameObject* holder = slot < item_need.size() ? item_need[slot].Get() : nullptr;
    if (!holder) return;
    holder->SetActive(true);
    // A slot shown again for another unit is a new object: a late frame sprite of the one
    // before finds its object gone.
    for (engine::GameObject* old : holder->children())
        if (old->IsAlive()) engine::Object::Destroy(old);
    auto* templ = list.Get() ? list->materialItem.Get() : nullptr;
    if (!templ) return;
    engine::Handle<UIEquipMerge> self(this);
    const MergeMaterial m = MergeMaterial::Money(moneyId);
    engine::GameObject* cell = EquipList::MakeMaterialCell(templ, holder, moneyId, 1, [self, m] {
        if (auto* s = self.Get()) s->RemoveChosen(m);
    });
    engine::UIBuilder::Wrap(cell).Stretch();
}

// Units are matched by value, so two units of the same currency are interchangeable and either tap
// removes the earlier one. Later units move up a slot: removing A from A, B, C leaves B in slot 0
// and C in slot 1.
void UIEquipMerge::RemoveChosen(const MergeMaterial& m) {
    if (merging_) return;
    const auto it = std::find(needIds.begin(), needIds.end(), m);
    if (it == needIds.end()) return;
    PlaySound("ui_unequip");
    needIds.erase(it);
    RefreshUI();
}

// The first tap sets the target and later taps add materials until the rule's count is reached; a
// tap beyond it only redraws. Whether the piece fits is not tested here: the list offers fitting
// pieces, and FinishMerge checks the choice as a whole.
void UIEquipMerge::OnPieceTap(int32_t id) {
    const UserData* user = Home::User();
    if (merging_ || !user || !user->GetEquipData(id)) return;
    PlaySound("ui_select");
    if (targetId < 1) {
        targetId = id;
    } else if (const EquipData* t = user->GetEquipData(targetId)) {
        if (static_cast<int32_t>(needIds.size()) < t->GetImproveQualityCondition().count)
            needIds.push_back(MergeMaterial::Equip(id));
    }
    RefreshUI();
}

// With a target the tap adds one unit, so tapping the same currency twice adds two equal entries.
// Without a target a material cannot start a merge, and the tap opens its info instead.
void UIEquipMerge::OnMaterialTap(int32_t moneyId) {
    const UserData* user = Home::User();
    if (merging_ || !user) return;
    PlaySound("ui_select");
    if (targetId > 0) {
        if (const EquipData* t = user->GetEquipData(targetId);
            t && static_cast<int32_t>(needIds.size()) < t->GetImproveQualityCondition().count)
            needIds.push_back(MergeMaterial::Money(moneyId));
        RefreshUI();
        return;
    }
    Home::OpenUI("UIMoneyInfo", {moneyId, 0});
}

void UIEquipMerge::OnTargetTap() {
    if (merging_) return;
    PlaySound("ui_unequip");
    targetId = -1;
    needIds.clear();
    RefreshUI();
}

// Blocks the taps, plays the effect once and then calls the given member. That member must lower
// merging_ and hide the effect, as nothing here does so.
void UIEquipMerge::PlayEffect(void (UIEquipMerge::*then)()) {
    merging_ = true;
    engine::Handle<UIEquipMerge> self(this);
    auto done = [self, then] {
        if (auto* s = self.Get()) (s->*then)();
    };
    auto* animator = anim_mergeEff.Get();
    Home::SetActive(go_mergeEff, true);
    // Without an animator, or on a hidden screen, there is no animation to wait for, so the merge
    // finishes at once and merging_ does not stay up.
    if (!animator || !gameObject()->activeInHierarchy()) {
        done();
        return;
    }
    animator->Play("run");
    StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(animator), "run", done, 1));
}

void UIEquipMerge::OnMergeBtnClick() {
    if (merging_ || targetId <= 0) return;
    PlayEffect(&UIEquipMerge::FinishMerge);
}

void UIEquipMerge::FinishMerge() {
    merging_ = false;
    Home::SetActive(go_mergeEff, false);
    UserData* user = Home::User();
    EquipData* t = user ? user->GetEquipData(targetId) : nullptr;
    // What was chosen before the effect must still make the merge now.
    if (!t || !user->CheckMergeMaterials(targetId, needIds)) {
        PlaySound("ui_error");
        // The target is kept and only the materials are dropped, so the player can choose again;
        // if the target itself is gone, RefreshUI clears it.
        needIds.clear();
        RefreshUI();
        return;
    }
    PlaySound("merge");
    const std::vector<RewardData> refunds = t->ImproveQuality(needIds);
    // Looked up again by id and copied, because ImproveQuality consumes pieces and t is not relied
    // on after it. The popup then shows the raised state.
    const EquipData raised = *user->GetEquipData(targetId);
    Home::OpenUI("UICommonReward",
                 {Utils::GetLanguage("UIEquipMergeScript2"), std::vector<EquipData>{raised}, refunds});
    targetId = -1;
    needIds.clear();
    RefreshUI();
}

void UIEquipMerge::OnQuickMergeBtnClick() {
    const UserData* user = Home::User();
    if (merging_ || !user || !user->CheckAutoMergeEquip()) return;
    PlayEffect(&UIEquipMerge::FinishQuickMerge);
}

std::vector<int32_t> UIEquipMerge::QuickMerge(std::vector<RewardData>& refunds) {
    std::vector<int32_t> merged;
    UserData* user = Home::User();
    if (!user) return merged;
    // The candidates are taken once, before any merge of the pass.
    std::vector<int32_t> candidates;
    for (const EquipData* e : user->GetAutoMergeEquip(user->GetEquipDatas())) candidates.push_back(e->id);
    // Say 1, 2, 3 and 4 are alike and the count is 2. If 1 takes 2 and 3, their turns are skipped
    // because the lookup fails, and 4 finds too few matches and stays.
    for (int32_t id : candidates) {
        EquipData* t = user->GetEquipData(id);
        if (!t) continue;  // consumed by an earlier merge of this pass
        const ImproveQualityCondition c = t->GetImproveQualityCondition();
        if (c.nextQuality <= 0 || c.count <= 0) continue;
        // Matches are searched in the inventory as it is now, so a piece raised earlier in the
        // pass can serve as material for a later candidate. The candidate list itself is fixed, so
        // no piece gets a second turn at its new quality.
        const auto fits = user->FilterEquips(user->GetEquipDatas(), id, {});
        if (static_cast<int32_t>(fits.size()) < c.count) continue;
        std::vector<MergeMaterial> chosen;
        for (int32_t i = 0; i < c.count; ++i) chosen.push_back(MergeMaterial::Equip(fits[static_cast<size_t>(i)]->id));
        Utils::MergeRewardDatas(refunds, t->ImproveQuality(chosen));
        merged.push_back(id);
    }
    return merged;
}

void UIEquipMerge::FinishQuickMerge() {
    merging_ = false;
    Home::SetActive(go_mergeEff, false);
    std::vector<RewardData> refunds;
    const std::vector<int32_t> merged = QuickMerge(refunds);
    std::vector<EquipData> shown;
    // A merged piece may have been consumed by a later merge of the same pass, so only ids that
    // are still owned reach the popup; its refunds remain in the total.
    if (const UserData* user = Home::User())
        for (int32_t id : merged)
            if (const EquipData* e = user->GetEquipData(id)) shown.push_back(*e);
    if (!shown.empty()) {
        PlaySound("merge");
        Home::OpenUI("UICommonReward", {Utils::GetLanguage("UIEquipMergeScript2"), shown, refunds});
    }
    targetId = -1;
    needIds.clear();
    RefreshUI();
}

void UIEquipMerge::OnFilterBtnClick() {
    if (auto* panel = go_filterPanel.Get()) panel->SetActive(!panel->activeSelf());
}

// Takes 0 for all parts and 1 to 6 for a single one, the same numbers the layout gives its filter
// buttons. Only the list depends on the part, so the merge area is not redrawn.
void UIEquipMerge::OnFilterBtnClick(int32_t filter) {
    if (merging_ || filter < 0 || filter > 6) return;
    part = filter;
    RestartList();
    Home::SetActive(go_filterPanel, false);
}

void UIEquipMerge::OnCloseFilterPanel() { Home::SetActive(go_filterPanel, false); }
