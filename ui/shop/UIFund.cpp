/*
 * Shows the fund's reward rows against the shells held, counts down the dice event and offers the
 * paid pass. Build makes the tree and fills the handles; UpdateData then takes the pass rows and
 * the player's shells, works out the reached target and gives the list a callback that binds a row
 * when the list asks for it. That callback reads rows_ and target_ from the screen, so both are
 * set before the list is initialised. From OnEnable to OnDisable a routine rewrites the time, and
 * a pass change swaps the buy button for the bought mark.
 */
#include "ui/shop/UIFund.h"

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/TimeSpan.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/PassLadder.h"
#include "ui/shop/ShopUtils.h"
#include "ui/shop/UIFundItem.h"
#include "ui/shop/UILevelPass.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};

const QuickType::Pass* PassRow(int32_t id) {
    const ConfigManager* config = Home::Config();
    return config ? config->GetPass(id) : nullptr;
}

}  // namespace

std::string UIFund::TimeLeft() {
    const UserData* user = Home::User();
    if (!user || user->DiceOpenStatus() != 1) return "--:--";
    // Held at zero, so a finish time already passed shows no negative time: a finish at 1000 read
    // at 1010 gives 0, not -10.
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(user->DiceFinishTime()) - Home::Now());
    return Utils::FormatTime(engine::TimeSpan::FromSeconds(static_cast<double>(left)));
}

void UIFund::UpdateData(const ParamArray&) {
    if (auto* bar = top.Get()) bar->Init({ShellMoney}, false);
    const ConfigManager* config = Home::Config();
    const UserData* user = Home::User();
    const int32_t shells = user ? user->GetMoneyNum(ShellMoney) : 0;
    // Kept in the member, not in a local, because the list callback reads the rows again later,
    // while the player scrolls.
    rows_ = config ? config->GetLevelPass(std::vector<int>(passIds.begin(), passIds.end())) : PassLadder::Rows{};
    target_ = PassLadder::FundTarget(rows_, passIds[0], shells);
    const int rows = static_cast<int>(rows_.size());
    PassLadder::LayoutProgress(rect_colorBg.Get(), rect_line.Get(), target_, rows, ListTop);
    if (auto* list = loopList.Get()) {
        // The callback outlives this call, so it holds a handle and looks the screen up each time
        // instead of capturing this.
        engine::Handle<UIFund> self(this);
        list->Init(rows, [self](engine::RecyclingListView& l, int index) -> engine::GameObject* {
            engine::GameObject* go = l.NewListItem("UIFundItem");
            auto* s = self.Get();
            auto* item = go ? go->GetComponent<UIFundItem>() : nullptr;
            if (!s || !item || index >= static_cast<int>(s->rows_.size())) return go;
            item->Show(s->rows_[static_cast<size_t>(index)], index, s->target_, static_cast<int>(s->rows_.size()),
                       s->passIds);
            // New rows join the same content as the marker, so it is moved behind them in sibling
            // order each time to be drawn on top. It shows only between a reached and an unreached
            // row: with 5 rows, targets 1 to 4 show it, 0 and 5 hide it.
            if (auto* marker = s->rect_line.Get()) {
                marker->gameObject()->SetAsLastSibling();
                marker->gameObject()->SetActive(s->target_ > 0 && s->target_ < static_cast<int>(s->rows_.size()));
            }
            if (auto* bg = s->rect_colorBg.Get()) bg->gameObject()->SetActive(s->target_ > 0);
            return go;
        });
        // Comes after Init, since the list must know its rows before it can move to one.
        list->MovePanelToItemIndex(PassLadder::ScrollIndex(rows_, passIds, shells + 1, target_), 50);
    }
    if (const QuickType::Pass* paid = PassRow(passIds[1])) Home::SetText(txt_price, Shop::Price(paid->ProductId.str()));
}

// Exactly one of the two objects is active afterwards. Without a user the pass counts as not open,
// so the buy button shows.
void UIFund::RefreshBuy() {
    const UserData* user = Home::User();
    const bool open = user && user->CheckPassOpen(passIds[1]);
    Home::SetActive(go_buy, !open);
    Home::SetActive(go_bought, open);
}

void UIFund::OnBuyPass() { UILevelPass::OnBuyPass(passIds[1]); }

// The loop has no end of its own: it runs until OnDisable stops it through timeRoutine_. The wait
// of zero seconds hands control back to the engine between two passes.
engine::Routine UIFund::RefreshTimeEachFrame() {
    while (true) {
        Home::SetText(txt_time, TimeLeft());
        co_await engine::WaitForSecondsRealtime(0);
    }
}

void UIFund::OnEnable() {
    if (auto* events = Home::Events()) events->OnLevelPassChanged += EventHandler<>::Bind(this, &UIFund::RefreshBuy);
    // Called directly as well, since a pass change made while the screen was disabled did not
    // reach the handler.
    RefreshBuy();
    // Stopping the old routine first keeps a single countdown running however often the screen is
    // enabled.
    StopRoutine(timeRoutine_);
    timeRoutine_ = StartRoutine(RefreshTimeEachFrame());
}

void UIFund::OnDisable() {
    // Binds the same object and method as OnEnable did, so that the removal matches the handler
    // added there.
    if (auto* events = Home::Events()) events->OnLevelPassChanged -= EventHandler<>::Bind(this, &UIFund::RefreshBuy);
    StopRoutine(timeRoutine_);
}

engine::GameObject* UIFund::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // The tree stays inactive while it is built and is switched on as the last step, so OnEnable
    // finds the buttons and texts already in their handles.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIFund>();
    screen->layer = 2;
    engine::Handle<UIFund> self(screen);
    root.Panel("Background", {255, 255, 255, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    engine::UINode panel = Shop::Card(root, "Panel").Stretch(20, 40, 20, 170);
    Home::CloseButton(panel, screen);
    panel.Text("title", "", 56, kInk)
        .Key("UIFund1")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -24)
        .Size(-220, 90)
        .Align(engine::TextAnchor::MiddleCenter);
    engine::UINode time = panel.Empty("time").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -120).Size(900, 60);
    time.Text("label", "", 32, kInk)
        .Key("UIFund2")
        .Anchors({0, 0}, {0.5f, 1})
        .Pos(-10, 0)
        .Size(-20, 0)
        .Align(engine::TextAnchor::MiddleRight);
    engine::UINode left =
        time.Text("txt_time", "", 36, {200, 70, 60, 255}).Anchors({0.5f, 0}, {1, 1}).Pos(10, 0).Size(-20, 0);
    screen->txt_time = engine::Handle<engine::Text>(left.Align(engine::TextAnchor::MiddleLeft).Get<engine::Text>());

    // The header and the list below are both 920 wide and centred on the panel, so the row's own
    // TrackX and ColumnX values put each heading above its column.
    engine::UINode title =
        panel.Empty("Tittle").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -190).Size(920, 210);
    title.Text("shells", "", 30, kInk)
        .Key("UIFund3")
        .Pos(UIFundItem::TrackX, 0)
        .Size(170, 200)
        .Align(engine::TextAnchor::MiddleCenter)
        .Wrap(true);
    title.Text("free", "", 34, kInk)
        .Key("UILevelPass1")
        .Pos(UIFundItem::ColumnX[0], 0)
        .Size(300, 100)
        .Align(engine::TextAnchor::MiddleCenter);
    engine::UINode paid = title.Empty("p1").Pos(UIFundItem::ColumnX[1], 0).Size(300, 210);
    // The pass name is read here, at build time, while the price is filled in by each UpdateData.
    // Without a config row the name stays empty.
    const QuickType::Pass* pass = PassRow(screen->passIds[1]);
    paid.Text("name", "", 32, kInk)
        .SetText(pass ? Utils::GetLanguage(pass->Name.str()) : std::string())
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -6)
        .Size(0, 80)
        .Align(engine::TextAnchor::MiddleCenter);
    engine::UINode buy = Home::Button(paid, "go_buy", "", {245, 154, 46, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0});
    buy.Pos(0, 10).Size(-20, 100).OnClick(engine::Call(self, &UIFund::OnBuyPass));
    screen->go_buy = engine::Handle<engine::GameObject>(buy.go());
    screen->txt_price = engine::Handle<engine::Text>(buy.Child("Label").FontSize(34).Get<engine::Text>());
    // Lies on the same strip as the buy button, 10 above the bottom and 100 high; RefreshBuy
    // decides which of them is seen.
    engine::UINode bought = paid.Empty("go_bought").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 10).Size(0, 100);
    Shop::HeldMark(bought, "UILevelPass6", 32);
    screen->go_bought = engine::Handle<engine::GameObject>(bought.go());

    engine::RecyclingListView* list = panel.List("loopList");
    // The top sits 410 below the panel's top, 10 under the header, which ends at 190 + 210 = 400.
    // The height is the panel's less 440, which leaves 30 free at the bottom.
    engine::UIBuilder::Wrap(list->gameObject())
        .Anchors({0.5f, 0}, {0.5f, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -410)
        .Size(920, -440);
    // The same ListTop goes to LayoutProgress, so the progress bar and the rows start from one
    // offset.
    list->paddingTop = ListTop;
    list->paddingBottom = 40;
    // The name must equal the one UpdateData passes to NewListItem.
    list->AddTemplate("UIFundItem", &UIFundItem::Build);
    screen->loopList = engine::Handle<engine::RecyclingListView>(list);
    // The bar and the marker are children of the scrolled content, so they move with the rows;
    // neither takes touches, which leaves the reward buttons beneath them usable.
    engine::UINode content = engine::UIBuilder::Wrap(list->gameObject()).Child("Viewport/Content");
    screen->rect_colorBg = content.Panel("rect_colorBg", {250, 200, 60, 70}).RaycastTarget(false).Active(false).rect();
    engine::UINode marker =
        content.Panel("rect_line", {226, 82, 74, 255}).Size(PassLadder::RowWidth, 8).RaycastTarget(false);
    screen->rect_line = marker.Active(false).rect();
    screen->top = engine::Handle<UITop>(UITop::Build(root));
    root.Active(true);
    return root.go();
}
