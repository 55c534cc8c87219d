/*
 * Runs a shop page with three parts: offers by day, week and month, packs tied to stages, and a
 * starter card. UpdateData fills everything once; after that the store, chapter and card events
 * redraw the part they concern. A routine started in OnEnable renews the countdowns each second
 * and compares the time of the next local midnight with the stored one. When that time changes, it
 * catches up the daily refresh and redraws the offers of the three periods. Build creates the
 * widgets on an inactive root and keeps the handles that the refreshes work through.
 */
#include "ui/shop/UIPack.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/TimeSpan.h"
#include "engine/ui/Layout.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"
#include "ui/shop/UIPartPackItem.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};
constexpr int kStarterPack = static_cast<int>(PrivilegeCardType::StarterPack);

const QuickType::VipCard* StarterCard() {
    const ConfigManager* config = Home::Config();
    return config ? config->GetVipCard(kStarterPack) : nullptr;
}

std::string Countdown(int64_t seconds) {
    return Utils::FormatTime(engine::TimeSpan::FromSeconds(static_cast<double>(seconds)));
}

}  // namespace

// Lists the reached packs that CheckChapterPack does not report yet. If it reports every reached
// pack, the furthest one is returned alone, so the result is empty only when none is reached. At
// level 6 with packs at chapters 3, 5 and 8, chapters 3 and 5 are reached: with 3 reported the
// list is {5}, and with both reported it is {5} again. A pack at chapter 6 would have to wait for
// level 7.
std::vector<const QuickType::ChapterPack*> UIPack::ChapterList(int32_t level) {
    const ConfigManager* config = Home::Config();
    const UserData* user = Home::User();
    std::vector<const QuickType::ChapterPack*> reached;
    if (config)
        for (const QuickType::ChapterPack* pack : config->GetChapterPack())
            if (pack->ChapterId < level) reached.push_back(pack);
    std::vector<const QuickType::ChapterPack*> list;
    // Without user data nothing counts as reported, and all reached packs are listed.
    for (const QuickType::ChapterPack* pack : reached)
        if (!user || !user->CheckChapterPack(pack->Id)) list.push_back(pack);
    if (!list.empty() || reached.empty()) return list;
    // The config's order is not relied on for the furthest pack. The sort is stable, so of two
    // packs with the same ChapterId the later one in the config is taken.
    std::stable_sort(reached.begin(), reached.end(),
                     [](const QuickType::ChapterPack* a, const QuickType::ChapterPack* b) {
                         return a->ChapterId < b->ChapterId;
                     });
    return {reached.back()};
}

void UIPack::UpdateData(const ParamArray&) {
    // A scene without this object leaves customSkin as it was; ShowStarter copes with an empty
    // handle by showing a picture instead.
    if (auto* king = engine::GameObject::Find("Camera/King"))
        customSkin = engine::Handle<CustomSkin>(king->GetComponent<CustomSkin>());
    FillOffers(rect_dailyPack, UIPackItem::Period::Day);
    FillOffers(rectWeekPack, UIPackItem::Period::Week);
    FillOffers(rectMonthPack, UIPackItem::Period::Month);
    RefreshTime();
    ShowChapters();
    ShowStarter();
}

void UIPack::FillOffers(const engine::Handle<engine::RectTransform>& container, UIPackItem::Period period) {
    engine::RectTransform* rect = container.Get();
    if (!rect) return;
    // A copy of the child list, because removing cards may change the original during the loop.
    const std::vector<engine::GameObject*> old = rect->gameObject()->children();
    for (engine::GameObject* card : old) {
        // Switched off as well as destroyed, so that a card still listed among the children is out
        // of sight and passed over by ShowAll, which takes active cards only.
        card->SetActive(false);
        engine::Object::Destroy(card);
    }
    engine::UINode parent = engine::UIBuilder::Wrap(rect->gameObject());
    int n = 0;
    for (const PeriodOffer& offer : UIPackItem::Offers(period)) {
        // The number goes up before it is used, so the names start at "item1".
        const std::string name = "item" + std::to_string(++n);
        UIPackItem* item = nullptr;
        // A new period needs its own case here, since Show is called on the result without a null
        // check.
        switch (period) {
            case UIPackItem::Period::Day: item = UIPackItem::Build<UIPackItem>(parent, name); break;
            case UIPackItem::Period::Week: item = UIPackItem::Build<UIPackWeekItem>(parent, name); break;
            case UIPackItem::Period::Month: item = UIPackItem::Build<UIPackMonthItem>(parent, name); break;
        }
        item->Show(offer);
    }
    // The cards were swapped under the layout, so their positions have to be worked out again.
    engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

// Redraws the existing cards in place. The choice of offers stays as FillOffers made it.
void UIPack::ShowAll(const engine::Handle<engine::RectTransform>& container) {
    engine::RectTransform* rect = container.Get();
    if (!rect) return;
    for (engine::GameObject* card : rect->gameObject()->children())
        if (auto* item = card->GetComponent<UIPackItem>(); item && card->activeSelf()) item->UpdateData();
}

void UIPack::OnDataChange() { ShowAll(rect_dailyPack); }
void UIPack::OnDataWeekChange() { ShowAll(rectWeekPack); }
void UIPack::OnDataMonthChange() { ShowAll(rectMonthPack); }

void UIPack::RefreshTime() {
    const PlayerClock& clock = Shop::Clock();
    // Read once, so that the day check and both countdowns refer to the same moment.
    const int64_t now = Home::Now();
    // The local date turned while the screen was shown: the offers renew now, not at the next start.
    const int64_t nextDay = now + Shop::SecondsToNextDay(clock, now);
    // The sum stays the same through a day: 1000 with 500 seconds left gives 1500, and so does
    // 1100 with 400 left. Past midnight it jumps to the next one, 87900 for a day of 86400
    // seconds. Any difference counts as a turn, also one caused by a change of clock. While
    // nextDay_ is zero there is nothing to compare with.
    if (nextDay_ > 0 && nextDay != nextDay_) {
        // Comes before the redraws, so that the cards are drawn from the renewed state.
        Shop::CatchUpDailyRefresh();
        OnDataChange();
        OnDataWeekChange();
        OnDataMonthChange();
    }
    // Stored on each pass, so the next second compares equal and one turn renews the offers once.
    nextDay_ = nextDay;
    Home::SetText(txtRefreshWeek, Countdown(Shop::SecondsToNextWeek(clock, now)));
    Home::SetText(txtRefreshMonth, Countdown(Shop::SecondsToNextMonth(clock, now)));
}

// Refreshes before the first wait, so the countdowns are right as soon as the page opens. The loop
// has no end of its own; OnDisable stops it. The wait runs on real time and goes on when game time
// is slowed or paused.
engine::Routine UIPack::RefreshEverySecond() {
    while (true) {
        RefreshTime();
        co_await engine::WaitForSecondsRealtime(1);
    }
}

void UIPack::ShowChapters() {
    // Keeps ids rather than pointers; the grid callback finds the pack in the config again when it
    // fills a cell.
    chapters.clear();
    for (const QuickType::ChapterPack* pack : ChapterList(Home::Level())) chapters.push_back(pack->Id);
    engine::RecyclingGridView* grid = partView.Get();
    if (!grid) return;
    // No pack reached yet: the stage that opens the first one, rather than an empty grid.
    const bool none = chapters.empty();
    // ChapterList falls back to the furthest reached pack, so an empty list here means that no
    // pack is reached, not that all are bought.
    grid->gameObject()->SetActive(!none);
    if (auto* text = txt_noChapter.Get()) {
        // The card goes with its text.
        text->gameObject()->parent()->SetActive(none);
        const ConfigManager* config = Home::Config();
        // Zero stands for no pack seen yet. The smallest ChapterId wins whatever the order: 8, 3,
        // 5 gives 8, then 3, then 3.
        int32_t first = 0;
        if (config)
            for (const QuickType::ChapterPack* pack : config->GetChapterPack())
                first = first == 0 ? pack->ChapterId : std::min(first, pack->ChapterId);
        text->SetText(Utils::FormatLanguage("UIPack6", first));
    }
    if (none) return;
    engine::Handle<UIPack> self(this);
    // This also runs on each chapter pack change, so the cells of the previous list are cleared
    // before the grid is set up anew.
    grid->ClearShownItems();
    grid->InitGrid(static_cast<int>(chapters.size()), 1, UIPartPackItem::Width, 0,
                   [self](engine::RecyclingGridView& g, int index, int, int) -> engine::GameObject* {
                       engine::GameObject* go = g.NewListItem("UIPartPackItem");
                       auto* s = self.Get();
                       auto* cell = go ? go->GetComponent<UIPartPackItem>() : nullptr;
                       const ConfigManager* config = Home::Config();
                       // The callback runs later than this method, so the screen, the config and
                       // the index are checked again. An unfilled cell is still handed back.
                       if (!s || !cell || !config || index >= static_cast<int>(s->chapters.size())) return go;
                       for (const QuickType::ChapterPack* pack : config->GetChapterPack())
                           if (pack->Id == s->chapters[static_cast<size_t>(index)]) cell->Show(*pack);
                       return go;
                   });
    // Opens at the last pack of the list, index 2 of 3. The early return for an empty list keeps
    // the index from being -1.
    grid->MovePanelToItemIndex(static_cast<int>(chapters.size()) - 1);
}

void UIPack::OnChapterDataChange() { ShowChapters(); }

void UIPack::ShowStarter() {
    const QuickType::VipCard* card = StarterCard();
    // Without the card row the whole section stays as Build left it.
    if (!card) return;
    const ConfigManager* config = Home::Config();
    const UserData* user = Home::User();
    // Pairs each skin's position on the body with its id; ids the config doesn't know are left
    // out.
    std::vector<std::pair<SkinPos, int32_t>> dress;
    for (int32_t id : card->Skins)
        if (const QuickType::Skin* skin = config ? config->GetSkin(id) : nullptr)
            dress.emplace_back(static_cast<SkinPos>(skin->Type), skin->Id);
    CustomSkin* preview = customSkin.Get();
    GameRoot* root = GameRoot::Instance();
    if (preview) preview->Dressed(dress, user ? user->GetCurrentEquipIdleAnim() : std::string("idle1"));
    // Without a character on the preview stage the picture of the king stands in for it.
    const bool filming = preview && root && root->rt;
    // Needs the character, the game root and its render texture together. If one is missing, the
    // live view is hidden and the still picture takes its place, so exactly one of the two is
    // meant to be up.
    if (auto* hero = img_hero.Get()) {
        hero->gameObject()->SetActive(filming);
        if (filming) hero->renderTexture = root->rt;
    }
    Home::SetActive(go_heroPicture, !filming);
    // The first drawing and the later card events share this method, so both follow the same rule
    // for button and mark.
    OnCardChangeed();
    if (auto* item = starter_item.Get()) {
        // The reward ids and their counts are parallel lists, and the cell shows the first entry.
        // An empty count list gives 0.
        if (!card->Money1List.empty())
            item->Show(RewardData(card->Money1List[0], card->Money1ListNum.empty() ? 0 : card->Money1ListNum[0]), true,
                       true, false);
        else
            item->gameObject()->SetActive(false);
    }
    // Build makes three cells. A card with two known skins fills the first two and hides the
    // third.
    for (size_t i = 0; i < starter_skins.size(); ++i) {
        UICommonItem* cell = starter_skins[i].Get();
        if (!cell) continue;
        const QuickType::Skin* skin = config && i < card->Skins.size() ? config->GetSkin(card->Skins[i]) : nullptr;
        cell->gameObject()->SetActive(skin != nullptr);
        if (!skin) continue;
        UISpriteLoader::Load(cell->img_icon.Get(), skin->Icon.str());
        const auto frame = Constants::MoneyQuality.find(skin->Quality);
        // A quality with no entry in the table leaves the frame as it is.
        if (frame != Constants::MoneyQuality.end()) UISpriteLoader::Load(cell->img_quality.Get(), frame->second);
        Home::SetActive(cell->go_got, false);
        if (auto* num = cell->txt_num.Get()) num->gameObject()->SetActive(false);
        if (auto* button = cell->btn.Get()) {
            // The cells are reused when the section is shown again. Without this, listeners would
            // pile up and one tap would open the info popup several times.
            button->onClick.RemoveAllListeners();
            // The strings are copied into the listener, so a later tap doesn't depend on the
            // config row.
            const std::string name = Utils::GetLanguage(skin->Name.str());
            const std::string icon = skin->Icon.str();
            const std::string channel = Utils::GetLanguage(skin->Channel.str());
            button->onClick.AddListener([name, icon, channel] { Home::OpenUI("UICommonInfo", {name, icon, channel}); });
        }
    }
}

void UIPack::OnCardChangeed() {
    const QuickType::VipCard* card = StarterCard();
    const UserData* user = Home::User();
    // Missing user data counts as not held, which shows the buy button.
    const bool held = user && user->CheckCardOpened(PrivilegeCardType::StarterPack);
    Home::SetActive(go_buy, !held);
    Home::SetActive(go_like, held);
    // The price belongs to the buy button, so it is left alone while the button is hidden.
    if (!held && card) Home::SetText(txt_price, Shop::Price(card->ProductId.str()));
}

void UIPack::OnBuy() {
    const UserData* user = Home::User();
    const QuickType::VipCard* card = StarterCard();
    // Checked again at the click, so a card gained since the button was drawn gives a tip instead
    // of a second purchase.
    if (user && user->CheckCardOpened(PrivilegeCardType::StarterPack)) {
        Home::Tip(Utils::GetLanguage("UITipScript17"));
        return;
    }
    if (card) Shop::StartPurchase(card->ProductId.str());
}

void UIPack::OnEnable() {
    if (auto* events = Home::Events()) {
        events->OnEverydayStoreChanged += EventHandler<>::Bind(this, &UIPack::OnDataChange);
        events->OnEveryWeekStoreChanged += EventHandler<>::Bind(this, &UIPack::OnDataWeekChange);
        events->OnEveryMonthStoreChanged += EventHandler<>::Bind(this, &UIPack::OnDataMonthChange);
        events->CardChange += EventHandler<>::Bind(this, &UIPack::OnCardChangeed);
        events->OnChapterPackChanged += EventHandler<>::Bind(this, &UIPack::OnChapterDataChange);
    }
    if (auto* top = goTop.Get()) {
        // The third entry, 14, needs both the unlock level and the switch; with just one of them
        // the bar gets two entries.
        const bool sweep =
            Home::Unlocked(Constants::SweepUnlockLevel, Home::Level()) && GameLanuch::samcConfig.SweepAndMonthCard;
        top->Init(sweep ? std::vector<int32_t>{6, 2, 14} : std::vector<int32_t>{6, 2}, false);
    }
    // Opened on a new day, the offers show renewed.
    Shop::CatchUpDailyRefresh();
    // Stopping the old routine first keeps a single one running when the page is enabled again.
    StopRoutine(refreshTime_);
    refreshTime_ = StartRoutine(RefreshEverySecond());
}

void UIPack::OnDisable() {
    if (auto* events = Home::Events()) {
        events->OnEverydayStoreChanged -= EventHandler<>::Bind(this, &UIPack::OnDataChange);
        events->OnEveryWeekStoreChanged -= EventHandler<>::Bind(this, &UIPack::OnDataWeekChange);
        events->OnEveryMonthStoreChanged -= EventHandler<>::Bind(this, &UIPack::OnDataMonthChange);
        events->CardChange -= EventHandler<>::Bind(this, &UIPack::OnCardChangeed);
        events->OnChapterPackChanged -= EventHandler<>::Bind(this, &UIPack::OnChapterDataChange);
    }
    // Outside the event check, so the routine ends even if the event manager is already gone.
    StopRoutine(refreshTime_);
}

namespace {

// A period's section: its title, the renewal countdown, and the row its cards go in.
engine::RectTransform* PeriodSection(engine::UINode content, const std::string& name, const std::string& titleKey,
                                     engine::Handle<engine::Text>* countdown) {
    engine::UINode head = content.Empty(name + "Head").Size(1020, 70).Layout(1020, 70);
    head.Text("title", "", 40)
        .Key(titleKey)
        .Anchors({0, 0}, {0.5f, 1})
        .Pos(10, 0)
        .Size(-10, 0)
        .Align(engine::TextAnchor::MiddleLeft)
        .Preset("Outline");
    // The day section passes null and gets no countdown. RefreshTime writes to the other two
    // through the handles filled here.
    if (countdown) {
        head.Text("renew", "", 30)
            .Key("UIPack4")
            .Anchors({1, 0}, {1, 1})
            .Pivot({1, 0.5f})
            .Pos(-220, 0)
            .Size(320, 0)
            .Align(engine::TextAnchor::MiddleRight);
        // The time is 200 wide and ends 10 from the right edge, so it starts at 210; the label
        // before it ends at 220, which leaves a gap of 10.
        engine::UINode time = head.Text("time", "", 32, {255, 220, 110, 255}).Anchors({1, 0}, {1, 1}).Pivot({1, 0.5f});
        time.Pos(-10, 0).Size(200, 0).Align(engine::TextAnchor::MiddleRight).Preset("Outline");
        *countdown = engine::Handle<engine::Text>(time.Get<engine::Text>());
    }
    engine::UINode row = content.Row(name, 13).Size(1020, 330).Layout(1020, 330);
    // The cards keep their own size and line up from the left, also when a period has few offers.
    row.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::MiddleLeft);
    return row.rect();
}

}  // namespace

engine::GameObject* UIPack::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // OnEnable fills the top bar through goTop and starts the routine, so the root must stay
    // inactive until the handles are set.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIPack>();
    screen->layer = 2;
    engine::Handle<UIPack> self(screen);
    root.Panel("Background", {255, 255, 255, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    engine::UINode head = root.Empty("head").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -150).Size(0, 120);
    head.Text("title", "", 56)
        .Key("UIPack1")
        .Stretch(120, 0, 120, 0)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    Home::CloseButton(head, screen);

    // The starter pack.
    engine::UINode starter = Shop::Card(root, "starter").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(30, -280);
    // The stage packs get the same height and the same top offset of 280, so the two stand level.
    // The offers below start at 280 plus this height plus 20, and have to follow if either number
    // changes.
    starter.Size(500, UIPartPackItem::Height);
    starter.Text("title", "", 40, kInk)
        .Key("VipCardName4")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -20)
        .Size(-40, 60)
        .Align(engine::TextAnchor::MiddleCenter);
    engine::UINode stage = starter.Panel("hero", {52, 62, 92, 255}).Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(24, -90);
    stage.Size(240, 220).Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced();
    engine::UINode picture =
        stage.Image("go_heroPicture", "Assets/Texture/UI/login_character.png").Stretch(10, 10, 10, 10);
    picture.RaycastTarget(false);
    screen->go_heroPicture = engine::Handle<engine::GameObject>(picture.go());
    // Covers the same area as the picture above; ShowStarter turns on one or the other.
    engine::UINode hero = stage.RawImage("img_hero").Stretch(10, 10, 10, 10).RaycastTarget(false);
    screen->img_hero = engine::Handle<engine::RawImage>(hero.Get<engine::RawImage>());
    engine::UINode first = starter.Empty("first").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-40, -110).Size(180, 180);
    UICommonItem* item = UICommonItem::Build(first, "starter_item");
    engine::UIBuilder::Wrap(item->gameObject()).Scale(0.9f);
    screen->starter_item = engine::Handle<UICommonItem>(item);
    engine::UINode skins = starter.Row("starter_skins", 14).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -322);
    skins.Size(460, 110)
        .ControlChildSize(false, false)
        .ExpandChildren(false, false)
        .ChildAlignment(engine::TextAnchor::MiddleCenter);
    for (int i = 0; i < 3; ++i) {
        engine::UINode slot = skins.Empty("slot" + std::to_string(i)).Size(110, 110);
        UICommonItem* cell = UICommonItem::Build(slot, "skin");
        engine::UIBuilder::Wrap(cell->gameObject()).Scale(0.55f);
        screen->starter_skins.emplace_back(cell);
    }
    engine::UINode buy =
        Home::Button(starter, "go_buy", "", {245, 154, 46, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0});
    buy.Pos(0, 20).Size(300, 92).OnClick(engine::Call(self, &UIPack::OnBuy));
    screen->go_buy = engine::Handle<engine::GameObject>(buy.go());
    screen->txt_price = engine::Handle<engine::Text>(buy.Child("Label").FontSize(38).Get<engine::Text>());
    // Same place and size as the buy button, so the mark replaces it without moving anything.
    engine::UINode like =
        starter.Empty("go_like").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 20).Size(300, 92);
    Shop::HeldMark(like, "UIPack9");
    screen->go_like = engine::Handle<engine::GameObject>(like.go());

    // The stage packs.
    engine::UINode packs = root.Empty("packs").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-30, -280);
    packs.Size(UIPartPackItem::Width, UIPartPackItem::Height);
    engine::RecyclingGridView* grid = packs.GridView("partView");
    engine::UIBuilder::Wrap(grid->gameObject()).Stretch();
    // ShowChapters asks the grid for cells by this name.
    grid->AddTemplate("UIPartPackItem", &UIPartPackItem::Build);
    screen->partView = engine::Handle<engine::RecyclingGridView>(grid);
    // ShowChapters shows and hides this card as the parent of its text, so the text has to stay a
    // direct child.
    engine::UINode none = Shop::Card(packs, "noChapter").Stretch();
    engine::UINode noneText =
        none.Text("txt_noChapter", "", 40, kInk).Stretch(40, 40, 40, 40).Align(engine::TextAnchor::MiddleCenter);
    noneText.Wrap(true);
    screen->txt_noChapter = engine::Handle<engine::Text>(noneText.Get<engine::Text>());
    none.Active(false);

    // The period offers.
    engine::UINode scroll = root.ScrollView("offers").Stretch(30, 30, 30, 280 + UIPartPackItem::Height + 20);
    engine::UINode content = scroll.Child("Viewport/Content");
    auto* column = content.go()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetPadding({0, 0, 0, 20});
    // The content's height follows the sections, which lets the three rows scroll when they don't
    // fit.
    content.ControlChildSize(false, false).ExpandChildren(false, false).FitContent(false, true);
    screen->rect_dailyPack = PeriodSection(content, "rect_dailyPack", "UIPack2", nullptr);
    screen->rectWeekPack = PeriodSection(content, "rectWeekPack", "UIPack3", &screen->txtRefreshWeek);
    screen->rectMonthPack = PeriodSection(content, "rectMonthPack", "UIPack7", &screen->txtRefreshMonth);
    screen->goTop = engine::Handle<UITop>(UITop::Build(root));
    root.Active(true);
    return root.go();
}
