/*
 * Lays out and fills the two box cards that the store's sections share, the main box and the
 * second box. BuildCards creates the nodes once and leaves handles to them in the section, so it
 * has to run before ShowBoxes has anything to write to. From then on a section's Refresh can hand
 * a Boxes row to ShowBoxes, which sets prices, tickets and the video state, while Update runs the
 * countdown text. Taps reach the derived section through its virtual click methods, and a finished
 * video comes back through WatchVideo into Refresh.
 */
#include "ui/shop/StoreBoxSection.h"

#include "core/UIGray.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"

namespace {

constexpr float kCardWidth = 500;
constexpr float kCardHeight = 640;
constexpr engine::Color kInk{62, 39, 25, 255};

// Without a user the answer is 0, so ShowBoxes then offers the money price and not the ticket.
int32_t Held(int32_t moneyId) {
    const UserData* user = Home::User();
    return user ? user->GetMoneyNum(moneyId) : 0;
}

struct PriceButton {
    engine::UINode node;
    engine::Handle<engine::Text> num;
    engine::Handle<engine::UIImage> icon;
};

// A button with its action on top and a money icon with an amount below.
PriceButton MakePriceButton(engine::UINode parent, const std::string& name, const std::string& key,
                            engine::Color colour, float x) {
    // Anchored to the bottom centre of the parent, with `x` counted from its middle. The callers
    // pass -115 and 115, so two 220 wide buttons cover -225 to -5 and 5 to 225, which leaves 10
    // between them on a 500 wide card.
    engine::UINode b = Home::Button(parent, name, key, colour).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0});
    b.Pos(x, 30).Size(220, 150);
    // A size of 0 between these anchors makes the label fill the upper half of the button; the
    // lower half is left for the icon and the amount.
    b.Child("Label").Anchors({0, 0.5f}, {1, 1}).Pos(0, 0).Size(0, 0).FontSize(34);
    // Centred at -56 and 56 wide, the icon ends at -28; the amount starts at -24 and grows to the
    // right, so a longer number does not run into the icon.
    engine::UINode icon = b.Image("icon").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(-56, 14).Size(56, 56);
    icon.RaycastTarget(false);
    engine::UINode num = b.Text("num", "", 34).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0, 0}).Pos(-24, 12).Size(120, 60);
    num.Align(engine::TextAnchor::MiddleLeft).Preset("Outline");
    return {b, engine::Handle<engine::Text>(num.Get<engine::Text>()),
            engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>())};
}

// A box card: its name, the odds button, the box's picture.
engine::UINode BoxCard(engine::UINode parent, const std::string& name, const std::string& nameKey,
                       const std::string& picture, int odds, float x) {
    engine::UINode card = Shop::Card(parent, name).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    card.Pos(x, -116).Size(kCardWidth, kCardHeight);
    // The name keeps clear of the odds button at the right.
    card.Text("name", "", 34, kInk)
        .Key(nameKey)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0, 1})
        .Pos(20, -24)
        .Size(-130, 60)
        .Align(engine::TextAnchor::MiddleCenter);
    card.Image("picture", picture)
        .Anchors({0.5f, 1}, {0.5f, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -96)
        .Size(250, 250)
        .RaycastTarget(false);
    // The button covers 404 to 480 of the card's 500 width and the name ends at 390, so a larger
    // button needs a shorter name. The click captures the odds number by value and does not depend
    // on the section.
    Home::Button(card, "btn_info", "", {74, 144, 226, 255})
        .Anchors({1, 1}, {1, 1})
        .Pivot({1, 1})
        .Pos(-20, -20)
        .Size(76, 76)
        .OnClick([odds] { Home::OpenUI("UIGachaInfo", {odds}); })
        .Child("Label")
        .SetText("?")
        .FontSize(44);
    return card;
}

}  // namespace

// Can be called again at any time: each call sets the texts, icons and visibility anew from `b`
// and the money held.
void StoreBoxSection::ShowBoxes(const Boxes& b) {
    for (const auto& icon : {img_butOneMoney, img_butTenMoney}) Shop::LoadMoneyIcon(icon.Get(), b.moneyId);
    Shop::LoadMoneyIcon(img_exchangeMoney.Get(), b.exchangeId);
    Shop::LoadMoneyIcon(img_secondMoney.Get(), b.secondExchangeId);
    Home::SetText(txt_buyOneNum, std::to_string(b.onePrice));
    Home::SetText(txt_buyTenNum, std::to_string(b.tenPrice));
    const int32_t tickets = Held(b.exchangeId);
    Home::SetText(txt_exchangeNum, Shop::TicketLabel(tickets, 1));
    // The ticket button and the single price button lie at the same place on the card, so these
    // two conditions have to stay exact opposites. One held ticket is enough to swap them.
    Home::SetActive(go_exchange, tickets > 0);
    Home::SetActive(go_buyOne, tickets <= 0);
    const int32_t second = Held(b.secondExchangeId);
    // Shows the number of tickets one tap would spend: 23 held gives 10, 9 held gives 1, and none
    // held still shows the 1 that is needed.
    Home::SetText(txt_secondNum, Shop::TicketLabel(second, second > 0 ? SecondBoxTimes(second) : 1));
    // With an adCount of 3, two watched videos leave the button live; the third greys it and
    // brings up the countdown.
    const bool videos = b.videosWatched < b.adCount;
    engine::Button* video = btn_video.Get();
    if (video) video->SetInteractable(videos);
    Home::SetActive(img_videoIcon, videos);
    Home::SetActive(go_reaminVideo, videos);
    // The countdown takes the place of the videos-left line on the card, so one of them has to be
    // hidden whenever the other shows. Update also reads this visibility to know whether to run.
    if (auto* countdown = txt_remainNum.Get()) countdown->gameObject()->SetActive(!videos);
    if (video) {
        Utils::UpdateGray(video, !videos);
        if (auto* image = video->GetComponent<engine::UIImage>()) image->greyScale = !videos;
        // Ends with the button's object active, whatever its state was before.
        video->gameObject()->SetActive(false);
        video->gameObject()->SetActive(true);
    }
    // Once the videos are used up this may be 0 or less, but its parent line is hidden by then.
    Home::SetText(txt_remainVideo, std::to_string(b.adCount - b.videosWatched));
    // Makes the next Update take the midnight afresh. A midnight already past, if kept, would send
    // Update into the daily refresh on each frame.
    dayEnd_ = -1;
}

// The day's limit is checked before the box, so a used-up day gives the log line even when the box
// could not draw.
void StoreBoxSection::WatchVideo(int32_t watched, int32_t adCount, bool usable, RewardVideoType placement,
                                 std::function<void()> earned) {
    if (watched >= adCount) {
        engine::Log::Info("StoreBoxSection: no store video left today");
        return;
    }
    if (!usable) {
        Shop::RefuseBox();
        return;
    }
    // The section may be destroyed while the video plays, so the callback holds it by handle.
    // `earned` runs without asking whether the section is still there, so it must not rely on a
    // plain pointer to it.
    engine::Handle<StoreBoxSection> self(this);
    SDKManager::ShowRewardVideo(
        [self, earned = std::move(earned)](bool watchedToTheEnd) {
            if (!watchedToTheEnd) return;
            // The reward comes before the refresh, so that the section shows the counts and
            // tickets as they are after it.
            earned();
            if (auto* s = self.Get()) s->Refresh();
        },
        placement);
}

void StoreBoxSection::Update() {
    engine::Text* countdown = txt_remainNum.Get();
    // Nothing is counted while the text or one of its parents is hidden; dayEnd_ keeps its value
    // until the text shows again.
    if (!countdown || !countdown->gameObject()->activeInHierarchy()) return;
    const int64_t now = Home::Now();
    // The day turned while the countdown ran: the daily refresh brings the videos back.
    if (dayEnd_ > 0 && now >= dayEnd_) {
        // Has to come before Refresh, which would otherwise still read yesterday's watched videos.
        Shop::CatchUpDailyRefresh();
        Refresh();
        return;
    }
    // The remaining time alone can't show that the day turned, because at midnight it jumps from
    // about 0 to a full day. So the end is remembered once: at now = 1000 with 50 left dayEnd_
    // becomes 1050, and the first frame at or after 1050 takes the branch above.
    const int64_t left = Shop::SecondsToNextDay(Shop::Clock(), now);
    if (dayEnd_ <= 0) dayEnd_ = now + left;
    countdown->SetText(Shop::HoursMinutesSeconds(left));
}

// Static, with the section passed as `s`: the nodes go under `section`, while the handles and the
// clicks belong to `s`.
engine::UINode StoreBoxSection::BuildCards(engine::UINode section, StoreBoxSection* s, const Look& look) {
    engine::Handle<StoreBoxSection> self(s);
    // Turns a click method into a handler that does nothing once the section is gone. Calling
    // through the member pointer is still a virtual call, so it lands in the derived section's
    // override.
    auto on = [self](void (StoreBoxSection::*fn)()) {
        return [self, fn] {
            if (auto* section = self.Get()) (section->*fn)();
        };
    };
    Shop::SectionTitle(section, "title", look.title, 760).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, 0);

    // Centres at -260 and 260 with 500 wide cards leave a gap of 20 between them.
    engine::UINode main = BoxCard(section, "main", look.mainName, look.mainPicture, look.mainOdds, -260);
    // An empty node stretched over the card wraps the button, so its bottom anchors work as they
    // would on the card itself. Switching this node hides the button, icon and amount together.
    engine::UINode buyOne = main.Empty("go_buyOne").Stretch();
    PriceButton one = MakePriceButton(buyOne, "btn_buyOne", "UIStore4", {245, 154, 46, 255}, -115);
    one.node.OnClick(on(&StoreBoxSection::OnBuyOneClick));
    s->go_buyOne = engine::Handle<engine::GameObject>(buyOne.go());
    s->btn_buyOne = engine::Handle<engine::Button>(one.node.Get<engine::Button>());
    s->txt_buyOneNum = one.num;
    s->img_butOneMoney = one.icon;
    engine::UINode exchange = main.Empty("go_exchange").Stretch();
    PriceButton ticket = MakePriceButton(exchange, "btn_exchange", "UIStore4", {108, 192, 74, 255}, -115);
    ticket.node.OnClick(on(&StoreBoxSection::OnExchangeClick));
    s->go_exchange = engine::Handle<engine::GameObject>(exchange.go());
    s->btn_exchange = engine::Handle<engine::Button>(ticket.node.Get<engine::Button>());
    s->txt_exchangeNum = ticket.num;
    s->img_exchangeMoney = ticket.icon;
    PriceButton ten = MakePriceButton(main, "btn_buyTen", "UIStore5", {245, 154, 46, 255}, 115);
    ten.node.OnClick(on(&StoreBoxSection::OnBuyTenClick));
    s->btn_buyTen = engine::Handle<engine::Button>(ten.node.Get<engine::Button>());
    s->txt_buyTenNum = ten.num;
    s->img_butTenMoney = ten.icon;

    engine::UINode second = BoxCard(section, "second", look.secondName, look.secondPicture, look.secondOdds, 260);
    PriceButton open = MakePriceButton(second, "btn_second", "UIStore6", {108, 192, 74, 255}, -115);
    open.node.OnClick(on(&StoreBoxSection::OnSecondExchangeClick));
    s->btn_second = engine::Handle<engine::Button>(open.node.Get<engine::Button>());
    s->txt_secondNum = open.num;
    s->img_secondMoney = open.icon;
    // Built by hand because its lower half holds just a picture, without an amount as on the price
    // buttons.
    engine::UINode video = Home::Button(second, "btn_video", "UIStore7", {74, 144, 226, 255})
                               .Anchors({0.5f, 0}, {0.5f, 0})
                               .Pivot({0.5f, 0})
                               .Pos(115, 30)
                               .Size(220, 150);
    video.OnClick(on(&StoreBoxSection::OnVideoClick));
    video.Child("Label").Anchors({0, 0.5f}, {1, 1}).Pos(0, 0).Size(0, 0).FontSize(34);
    engine::UINode videoIcon =
        video.Image("img_videoIcon", "Assets/Texture/UI/video.png").Anchors({0.5f, 0}, {0.5f, 0});
    videoIcon.Pivot({0.5f, 0}).Pos(0, 12).Size(64, 64).RaycastTarget(false);
    s->btn_video = engine::Handle<engine::Button>(video.Get<engine::Button>());
    s->img_videoIcon = engine::Handle<engine::GameObject>(videoIcon.go());
    // The buttons reach up to 180 (30 plus 150), so this line at 190 sits just above them.
    engine::UINode left =
        second.Empty("go_reaminVideo").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 190).Size(440, 50);
    left.Text("label", "", 30, kInk)
        .Key("UIStore8")
        .Anchors({0, 0}, {1, 1})
        .Pos(-30, 0)
        .Size(-60, 0)
        .Align(engine::TextAnchor::MiddleRight);
    // Takes the last 50 of the line's 440; the label is made 60 narrower to leave that room.
    engine::UINode leftNum =
        left.Text("txt_remainVideo", "", 32, {40, 130, 40, 255}).Anchors({1, 0}, {1, 1}).Pivot({1, 0.5f});
    leftNum.Pos(0, 0).Size(50, 0).Align(engine::TextAnchor::MiddleLeft);
    s->go_reaminVideo = engine::Handle<engine::GameObject>(left.go());
    s->txt_remainVideo = engine::Handle<engine::Text>(leftNum.Get<engine::Text>());
    engine::UINode countdown =
        second.Text("txt_remainNum", "", 32, kInk).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0});
    // Starts hidden, so Update stays idle until ShowBoxes finds the day's videos used up.
    countdown.Pos(0, 190).Size(440, 50).Align(engine::TextAnchor::MiddleCenter).Active(false);
    s->txt_remainNum = engine::Handle<engine::Text>(countdown.Get<engine::Text>());
    return main;
}
