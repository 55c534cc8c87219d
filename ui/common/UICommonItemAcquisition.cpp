/*
 * Shows what the player holds of a currency and offers ways to get more. UpdateData fills the
 * screen and stores the chosen pack in moneyPack, which OnBuy reads later, so price, contents and
 * purchase refer to the same pack. The two jump handlers leave for other screens and close this
 * one. Build wires the buttons and must run first, since it creates the handles that the other
 * methods use.
 */
#include "ui/common/UICommonItemAcquisition.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/UIManager.h"
#include "core/Utils.h"
#include "engine/GameObject.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"

namespace {
// The value of a pack's Repeate that marks it as purchasable again and again; other values are
// treated as one-time packs.
constexpr int kRepeatable = 1;
// The number of content cells built for the offer. A pack with more entries than this shows its
// first three.
constexpr int kPackCells = 3;

// Without player data no pack counts as bought, so one-time packs are still offered.
bool Bought(const UserData* user, int packId) { return user && user->CheckMoneyPack(packId); }
}  // namespace

const QuickType::MoneyPack* UICommonItemAcquisition::ChoosePack(int moneyId) {
    const auto* config = ConfigManager::Instance();
    if (!config) return nullptr;
    const UserData* user = UserData::Current();
    const QuickType::MoneyPack* best = nullptr;
    const QuickType::MoneyPack* lastRepeatable = nullptr;
    // With one-time packs of Sort 3 and 1 and a repeatable pack, the choice is Sort 1, after its
    // purchase Sort 3, and once both are bought the repeatable one.
    for (const QuickType::MoneyPack* pack : config->GetMoneyPackList(moneyId)) {
        if (!pack) continue;
        if (pack->Repeate == kRepeatable) {
            lastRepeatable = pack;
        } else if (!Bought(user, pack->Id) && (!best || pack->Sort < best->Sort)) {
            // The strict comparison keeps the earlier pack in the list when two have the same
            // Sort.
            best = pack;
        }
    }
    return best ? best : lastRepeatable;
}

void UICommonItemAcquisition::UpdateData(const ParamArray& param) {
    PlaySound("ui_tips");
    const int* idArg = ParamAt<int>(param, 0);
    const int id = idArg ? *idArg : 0;
    const auto* config = ConfigManager::Instance();
    const QuickType::MoneyConfig* money = idArg && config ? config->GetMoneyConfig(id) : nullptr;
    const UserData* user = UserData::Current();
    const int owned = user && idArg ? user->GetMoneyNum(id) : 0;
    if (auto* t = txt_name.Get()) t->SetText(money ? Utils::GetLanguage(money->Name.str()) : std::string());
    if (auto* t = txt_num.Get()) t->SetText(Utils::FormatLanguage("UICommonItemAcquisitionScript1", owned));
    // The amount is hidden in the cell because the line next to it already states what is owned.
    if (auto* cell = item.Get()) cell->Show(ItemData(id, owned), false, false, false);
    // The level must be above PackUnlockLevel; a player exactly at it does not see the jump
    // buttons yet.
    if (auto* chapter = go_chapter.Get()) chapter->SetActive(user && user->level() > Constants::PackUnlockLevel);

    // Set on each update, also to null, so that OnBuy cannot act on the pack of a currency shown
    // before. The pointer refers to a config row that this screen does not own.
    moneyPack = idArg ? ChoosePack(id) : nullptr;
    if (auto* pack = go_pack.Get()) pack->SetActive(moneyPack != nullptr);
    if (moneyPack) {
        if (auto* t = txt_packName.Get()) t->SetText(Utils::FormatLanguage(moneyPack->Name.str(), moneyPack->Args.str()));
        const auto& ids = moneyPack->MoneyIds;
        const auto& nums = moneyPack->MoneyNums;
        for (std::size_t i = 0; i < openItems.size(); ++i) {
            auto* cell = openItems[i].Get();
            if (!cell) continue;
            // A cell needs both an id and an amount, so the shorter list decides: three ids with
            // two amounts fill two cells.
            if (i < ids.size() && i < nums.size()) {
                cell->Show(ItemData(ids[i], nums[i]), true, true, false);
            } else {
                // Switches off cells left over from a larger pack; Show turns them on again when
                // they are needed.
                cell->gameObject()->SetActive(false);
            }
        }
        if (auto* t = txt_packMoney.Get()) t->SetText(CorvaneBrume::GetLocalizedProductPrice(moneyPack->ProductId.str()));
    }
    Relayout(txt_num.Get());
}

void UICommonItemAcquisition::OnBuy() {
    // The store is tested at the moment of the tap, as it may have been closed since the screen
    // was filled.
    if (!moneyPack || !CorvaneBrume::IsIAPEnabled()) return;
    if (auto* ui = UIManager::Instance()) ui->OpenUI("UIWaiting", {});
    CorvaneBrume::Purchase(moneyPack->ProductId.str());
}

// The equipment detail is closed and the bottom menu is moved to the play page before "UIPack"
// opens, so the packs come up over that page. Close is last, so nothing here touches the screen
// after it.
void UICommonItemAcquisition::OnJumpChapterPack() {
    auto* ui = UIManager::Instance();
    if (ui) ui->CloseUI("UIEquipDetail");
    if (auto* events = EventManager::Instance()) events->EmitOnBottomMenuChange("ButtonPlay");
    if (ui) ui->OpenUI("UIPack", {});
    Close();
}

// Takes the same way as OnJumpChapterPack but stops at the play page, without opening the packs.
void UICommonItemAcquisition::OnJumpMain() {
    if (auto* ui = UIManager::Instance()) ui->CloseUI("UIEquipDetail");
    if (auto* events = EventManager::Instance()) events->EmitOnBottomMenuChange("ButtonPlay");
    Close();
}

engine::GameObject* UICommonItemAcquisition::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent);
    auto* screen = root.go()->AddComponent<UICommonItemAcquisition>();
    engine::UINode panel = MakeFrame(root, screen, 860);
    // The button callbacks hold this handle and check it on each tap, so a tap after the screen is
    // gone does nothing.
    engine::Handle<UICommonItemAcquisition> self(screen);
    screen->txt_name = PanelText(panel, "Name", 48);
    engine::UINode head = panel.Empty("Head").Layout(-1, UICommonItem::CellSize);
    screen->item = engine::Handle<UICommonItem>(UICommonItem::Build(head, "item"));
    screen->txt_num = PanelText(panel, "Owned", 32);

    engine::UINode chapter = panel.Empty("Chapter").Layout(-1, 110);
    chapter.Button("ChapterPack", "").Pos(-190, 0).Size(340, 100).OnClick([self] {
        if (auto* s = self.Get()) s->OnJumpChapterPack();
    }).Child("Label").Key("UICommonItemAcquisitionScript2");
    chapter.Button("Main", "").Pos(190, 0).Size(340, 100).OnClick([self] {
        if (auto* s = self.Get()) s->OnJumpMain();
    }).Child("Label").Key("UICommonItemAcquisitionScript3");
    // Both jump buttons sit under this one node, so UpdateData shows or hides them with a single
    // switch.
    screen->go_chapter = engine::Handle<engine::GameObject>(chapter.go());

    engine::UINode pack = panel.Panel("Pack", {24, 30, 44, 255}).Layout(-1, 420);
    screen->go_pack = engine::Handle<engine::GameObject>(pack.go());
    screen->txt_packName = engine::Handle<engine::Text>(
        pack.Text("PackName", "", 38).Pos(0, 165).Size(760, 60).Align(engine::TextAnchor::MiddleCenter).Get<engine::Text>());
    engine::UINode contents = pack.Row("Contents", 30).Pos(0, 20).Size(760, UICommonItem::CellSize);
    contents.ChildAlignment(engine::TextAnchor::MiddleCenter).ExpandChildren(false, false);
    // The cells enter openItems in row order, so entry i of a pack lands in the i-th cell.
    for (int i = 0; i < kPackCells; ++i)
        screen->openItems.emplace_back(UICommonItem::Build(contents, "openItem" + std::to_string(i)));
    engine::UINode buy = pack.Button("Buy", "", {60, 160, 90, 255}).Pos(0, -150).Size(340, 100).OnClick([self] {
        if (auto* s = self.Get()) s->OnBuy();
    });
    // The buy button's own label serves as the price text; it is created empty and filled by
    // UpdateData.
    screen->txt_packMoney = engine::Handle<engine::Text>(buy.Child("Label").Get<engine::Text>());
    return root.go();
}
