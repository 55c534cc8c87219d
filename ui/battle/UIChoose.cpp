/*
 * Deals upgrade cards on a full screen, keeps the battle paused while the player decides, and
 * hands the outcome to CardOffer. A card tap travels over the event bus as an index and a button
 * tap becomes a BattleCommand; both reach the screen through battle::Apply and the check and
 * action pairs set up in HoldCommands. The lists chooses and cards run in parallel, so one index
 * addresses the data and the view of a card. Animations, delays and videos can finish after a view
 * or the screen has gone, so their callbacks carry handles and test them. The pause taken in
 * OnEnable ends with a pick or a take-all, or at the latest in OnDisable.
 */
#include "ui/battle/UIChoose.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/BattleCommand.h"
#include "battle/BattleRoot.h"
#include "battle/PauseHolders.h"
#include "battle/board/GameData.h"
#include "battle/cards/CardOffer.h"
#include "battle/cards/SkillController.h"
#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/GameRoot.h"
#include "ui/battle/ScreenCommands.h"
#include "ui/home/HomeUtils.h"

namespace {

BattleRoot& Battle() { return BattleRoot::Current(); }
GameData* Game() { return Battle().gameData; }
// No user counts as no reward videos, which also takes the video rerolls out of the totals below.
bool RVOpen() { return Home::User() && Home::User()->RVOpen(); }
// Both the feature switch and the card's own flag must be on. With the switch off, a flagged card
// is built and starred like an ordinary one.
bool VideoCard(const QuickType::Choose* c) { return c && GameLanuch::chooseCardVideoConfig.Open && c->VideoGet == 1; }

// The card views animate on real time: a stopped battle does not hold their plays back.
const std::vector<std::string> kCardStates{"Stay", "Show", "Clicked", "Hide", "select", "ReversalShow", "Reversal",
                                           "Reversal1", "BackHide", "BackHide2", "ReversalShow2"};

// A view that has gone gives the zero vector, so a late animation callback can still take its
// card.
engine::Vector3 WorldOf(UIChooseCard* view) {
    return view ? view->transform()->position() : engine::Vector3{};
}

}  // namespace

// ---- one card ---------------------------------------------------------------------------------

int32_t UIChooseCard::ChooseId() const { return choose ? choose->Id : 0; }

// Quality 0 and any unlisted value fall to the default frame; SetProp relies on this by passing 0.
std::string UIChooseCard::GetQualityBg(int32_t quality) {
    switch (quality) {
        case 1: return "Assets/Texture/Game/choose/ui_sxy2.png";
        case 2: return "Assets/Texture/Game/choose/ui_sxy3.png";
        case 3: return "Assets/Texture/Game/choose/ui_sxy4.png";
        case 4: return "Assets/Texture/Game/choose/ui_sxy5.png";
        default: return "Assets/Texture/Game/choose/ui_sxy1.png";
    }
}

UIChooseCard* UIChooseCard::Build(engine::UINode parent, const std::string& name, bool video) {
    engine::UINode card = parent.Button(name, "", {36, 40, 64, 255});
    // The button's built-in label is hidden because the card writes its words in txtDesc.
    card.Child("Label").Active(false);
    auto* view = card.go()->AddComponent<UIChooseCard>();
    // The click handler holds a handle, not the raw pointer, so a click after the view is
    // destroyed does nothing.
    engine::Handle<UIChooseCard> self(view);
    card.OnClick([self] {
        if (auto* v = self.Get()) v->OnClick();
    });
    view->btnCard = engine::Handle<engine::Button>(card.Get<engine::Button>());
    // The card's frame is the colour of its quality; the words sit on a dark inset, the icon on a
    // light disc above them. The inset is the plain panel tinted dark: the dark panel's lit top edge
    // read as a title band with nothing in it.
    engine::UINode quality = card.Image("imgQuality").Stretch().Sliced().RaycastTarget(false);
    view->imgQuality = engine::Handle<engine::UIImage>(quality.Get<engine::UIImage>());
    card.Panel("inset", {24, 26, 44, 235}).Stretch(12, 12, 12, 172).Sprite("Assets/Texture/UI/Common/panel.png").Sliced().RaycastTarget(false);
    card.Panel("disc", {255, 255, 255, 70}).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -18).Size(144, 144).Sprite("Assets/Texture/UI/Common/panel.png").Sliced().RaycastTarget(false);
    engine::UINode icon = card.Image("imgIcon").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -30).Size(120, 120).RaycastTarget(false);
    view->imgIcon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode desc = card.Text("txtDesc", "", 28).Stretch(22, 62, 22, 180).Align(engine::TextAnchor::MiddleCenter).Wrap(true).Preset("Outline");
    desc.RaycastTarget(false);
    view->txtDesc = engine::Handle<engine::Text>(desc.Get<engine::Text>());
    engine::UINode stars = card.Empty("goStarLayout").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 20).Size(240, 40);
    view->goStarLayout = stars.go()->handle();
    // Five stars are always built, centred on the row: 46 apart starting at -92 puts them at -92,
    // -46, 0, 46 and 92. ShowStars later hides those the card does not use.
    for (int i = 0; i < 5; ++i) {
        engine::UINode star = stars.Image("star" + std::to_string(i), "Assets/Texture/Game/choose/star_off.png")
                                  .Pos(-92.0f + 46.0f * static_cast<float>(i), 0)
                                  .Size(40, 40);
        star.RaycastTarget(false);
        // The lit star lies over the unlit one. ShowStars finds it by the name "on", so the two
        // must be renamed together.
        star.Image("on", "Assets/Texture/Game/choose/star_on.png").Stretch().RaycastTarget(false);
        view->goStars.push_back(star.go()->handle());
    }
    if (video) card.Image("video", "Assets/Texture/UI/video.png").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-8, -8).Size(50, 50).RaycastTarget(false);
    view->anim = engine::Handle<engine::Animator>(Home::AddAnimator(card.go(), kCardStates, 0.3f));
    return view;
}

// The order matters: RefreshStar returns early while isProp is set and reads choose, so both must
// be in place before it runs.
void UIChooseCard::SetChoose(const QuickType::Choose* card, int32_t i) {
    isProp = false;
    ShowChooseData(card, i);
    RefreshStar(0);
}

// The card and index are stored even when the card is null; the pictures and words then stay as
// they were.
void UIChooseCard::ShowChooseData(const QuickType::Choose* card, int32_t i) {
    choose = card;
    index = i;
    if (!card) return;
    if (auto* q = imgQuality.Get()) q->SetSpriteKey(GetQualityBg(card->Quality));
    std::string icon = card->Icon.str();
    const ConfigManager* config = Home::Config();
    // The card's own icon is the fallback. It is replaced only when the card points to a prop of
    // type 1 and the skin the user has selected for that prop has a row in the config.
    if (card->PropId != 0 && config && Home::User()) {
        const QuickType::Prop* prop = config->GetProp(card->PropId);
        if (prop && prop->Type == 1)
            if (const auto* skin = config->GetPropSkin(Home::User()->GetFacilitySelectSkin(card->PropId))) icon = skin->ChooseIcon.str();
    }
    if (auto* img = imgIcon.Get()) img->SetSpriteKey(icon);
    Home::SetText(txtDesc, Utils::GetLanguage(card->GetDesc().str()));
}

// Shows a prop at a given level on the same view. isProp and index are set before the lookups, so
// a missing prop or level row leaves the old picture but still marks the view as a prop card, and
// RefreshStar will leave it alone.
void UIChooseCard::SetProp(int32_t propId, int32_t level, int32_t i) {
    index = i;
    isProp = true;
    const ConfigManager* config = Home::Config();
    const QuickType::Prop* prop = config ? config->GetProp(propId) : nullptr;
    const QuickType::PropLevel* row = prop ? config->GetPropLevel(prop->Id, level) : nullptr;
    if (!prop || !row) return;
    if (auto* img = imgIcon.Get()) img->SetSpriteKey(row->Icon.str());
    if (auto* q = imgQuality.Get()) q->SetSpriteKey(GetQualityBg(0));
    std::string text = Utils::GetLanguage(prop->Desc.str());
    // The search resumes after the inserted text, so a value that happened to contain the
    // placeholder could not loop forever. The closing brace is part of each pattern, which keeps
    // "{num}" from matching inside "{num2}" or "{numMax}".
    auto replace = [&text](const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    replace("{cd}", Utils::FormatNumber(row->Cd));
    replace("{num}", Utils::FormatNumber(row->Effect));
    // The percentage drops its sign: an Effect of -0.25 is shown as 25, leaving it to the wording
    // to say whether that is a rise or a cut.
    replace("{pct}", Utils::FormatNumber(std::fabs(row->Effect * 100)));
    replace("{num2}", std::to_string(row->Num));
    replace("{numMax}", std::to_string(row->NumMax));
    Home::SetText(txtDesc, text);
    Home::SetActive(goStarLayout, false);
}

// Lights the stars for the times this card has been learned plus `add`, and returns that number.
// With 2 learned, an add of 1 lights 3, which lets a pick show its new star before the card is
// actually taken. Prop cards and video cards return 0, and a video card hides its star row.
int32_t UIChooseCard::RefreshStar(int32_t add) {
    if (isProp) return 0;
    if (VideoCard(choose)) {
        Home::SetActive(goStarLayout, false);
        return 0;
    }
    Home::SetActive(goStarLayout, true);
    int32_t n = add;
    // A card not learned yet has no entry in the map, so only `add` counts.
    if (SkillController* skills = Battle().skillController; skills && choose) {
        const auto& learned = skills->GetChooseItems();
        if (auto it = learned.find(choose->Id); it != learned.end()) n += it->second.count;
    }
    ShowStars(n);
    return n;
}

// StudyNum decides how many stars are visible and `count` how many of them are lit: StudyNum 3
// with count 2 shows three stars, the first two lit. Without a card all are hidden, and no more
// than the five built can appear.
void UIChooseCard::ShowStars(int32_t count) {
    const int32_t study = choose ? choose->StudyNum : 0;
    for (std::size_t i = 0; i < goStars.size(); ++i) {
        engine::GameObject* star = goStars[i].Get();
        if (!star) continue;
        star->SetActive(static_cast<int32_t>(i) < study);
        if (engine::GameObject* on = star->FindChild("on")) on->SetActive(static_cast<int32_t>(i) < count);
    }
}

void UIChooseCard::SetInteractable(bool on) {
    if (auto* b = btnCard.Get()) b->SetInteractable(on);
}

// CheckPick reads this as the sign that a card is dealt and not yet spent, so switching the button
// on or off also opens or closes the pick itself.
bool UIChooseCard::Interactable() const { return btnCard && btnCard->interactable(); }

// Runs two timers. The first starts the animation after a delay that grows with the index, so the
// cards fall one after another. The second waits preFullTime, plays the same state through
// PlayAnim and makes the card tappable when that ends. A caller that gives every card the same
// preFullTime therefore opens them all to taps together, not one by one.
void UIChooseCard::PlayShow(const std::string& name, float preFullTime, bool noSound) {
    SetInteractable(false);
    engine::Handle<UIChooseCard> self(this);
    engine::Tweens::Delay(Constants::ChoosePullAnimTime * static_cast<float>(index), [self, name, noSound] {
        auto* v = self.Get();
        if (!v) return;
        if (!noSound) Home::PlaySound("ui_carddown");
        if (auto* a = v->anim.Get()) a->Play(name);
    }).SetUnscaled().SetTarget(this);
    // Unscaled time is needed here as well: the screen holds the battle's pause while the cards
    // are dealt, and on scaled time they could stay locked.
    engine::Tweens::Delay(preFullTime, [self, name] {
        auto* v = self.Get();
        if (!v) return;
        v->PlayAnim(name, [self] {
            if (auto* w = self.Get()) w->SetInteractable(true);
        });
    }).SetUnscaled().SetTarget(this);
}

void UIChooseCard::PlayAnim(const std::string& name, std::function<void()> callback) {
    auto* a = anim.Get();
    // Without an animator the callback runs at once, inside this call, so a pick that waits for
    // its animation still goes through.
    if (!a) {
        if (callback) callback();
        return;
    }
    a->Play(name);
    if (callback) StartRoutine(GameRoot::AnimUnscaleTimeCompleteCallback(GameRoot::ReaderOf(a), name, std::move(callback), 1));
}

// Views that have gone are skipped. If the index matches no living view, all the others still lock
// and hide, and the result is null.
UIChooseCard* UIChooseCard::PickFrom(const std::vector<engine::Handle<UIChooseCard>>& views, int index) {
    UIChooseCard* picked = nullptr;
    for (std::size_t i = 0; i < views.size(); ++i) {
        UIChooseCard* view = views[i].Get();
        if (!view) continue;
        view->SetInteractable(false);
        if (static_cast<int>(i) == index) {
            picked = view;
        } else {
            view->PlayAnim("Hide");
        }
    }
    return picked;
}

void UIChooseCard::OnClick() {
    // The view knows only its index and not its screen, so whichever screen listens on the bus
    // interprets the tap.
    if (auto* bus = EventManager::Instance()) bus->EmitOnChooseCard(index);
}

// ---- the screen -------------------------------------------------------------------------------

engine::GameObject* UIChoose::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // The root stays inactive until the end of the build, because OnEnable uses the handles wired
    // below and deals the first cards.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIChoose>();
    screen->layer = 2;
    engine::Handle<UIChoose> self(screen);
    // Binds a click to a method through the screen's handle, so the buttons hold no raw pointer to
    // the screen.
    auto on = [self](void (UIChoose::*fn)()) { return engine::Call(self, fn); };
    Home::Backdrop(root);
    engine::UINode title = root.Text("txtTitle", "", 60).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -360).Size(0, 90);
    title.Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    screen->txtTitle = engine::Handle<engine::Text>(title.Get<engine::Text>());
    engine::UINode effect = root.Panel("goTitleEffect", {255, 220, 90, 60}).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -350).Size(0, 110);
    effect.RaycastTarget(false);
    screen->goTitleEffect = effect.go()->handle();
    engine::UINode hint = root.Text("txtHint", "", 36).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -460).Size(0, 60);
    hint.Align(engine::TextAnchor::MiddleCenter);
    screen->txtHint = engine::Handle<engine::Text>(hint.Get<engine::Text>());
    // Three columns is only the starting value; OnEnable sets columns and spacing to suit the
    // number of cards.
    engine::UINode grid = root.Grid("transCards", {300, 440}, {CARD_SPACING_X, CARD_SPACING_Y}, 3).Pos(0, 80).Size(1000, 1000);
    grid.ChildAlignment(engine::TextAnchor::MiddleCenter);
    screen->transCards = grid.go()->handle();
    screen->gridLayoutCards = engine::Handle<engine::GridLayoutGroup>(grid.Get<engine::GridLayoutGroup>());

    engine::UINode buttons = root.Empty("Buttons").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 200).Size(1000, 140);
    engine::UINode reroll = Home::Button(buttons, "RandomBtn", "", {70, 110, 200, 255}).Pos(-250, 0).Size(360, 120);
    reroll.OnClick(on(&UIChoose::OnClickRandom));
    screen->RandomBtn = engine::Handle<engine::Button>(reroll.Get<engine::Button>());
    screen->txtReRoll = engine::Handle<engine::Text>(reroll.Child("Label").Get<engine::Text>());
    engine::UINode ad = reroll.Image("goAd", "Assets/Texture/UI/video.png").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Size(50, 50);
    ad.RaycastTarget(false);
    screen->goAd = ad.go()->handle();
    engine::UINode all = Home::Button(buttons, "GetAllBtn", "", {200, 120, 50, 255}).Pos(250, 0).Size(360, 120);
    all.OnClick(on(&UIChoose::OnClickGetAll));
    screen->GetAllBtn = engine::Handle<engine::Button>(all.Get<engine::Button>());
    screen->txtGetAll = engine::Handle<engine::Text>(all.Child("Label").Get<engine::Text>());
    // Sits on the same spot as GetAllBtn. ShowCards makes at most one of the two visible,
    // depending on whether the gem offer is on.
    engine::UINode gem = Home::Button(buttons, "GemGetAllBtn", "UIChoose2", {150, 60, 200, 255}).Pos(250, 0).Size(360, 120);
    gem.OnClick(on(&UIChoose::OnClickGemGetAll));
    screen->GemGetAllBtn = engine::Handle<engine::Button>(gem.Get<engine::Button>());
    // The label moves up to leave room for the gem price beneath it.
    gem.Child("Label").Pos(0, 20);
    engine::UINode price = gem.Text("txtTakeAllGem", "", 30).Pos(0, -30).Size(300, 40).RaycastTarget(false);
    screen->txtTakeAllGem = engine::Handle<engine::Text>(price.Get<engine::Text>());
    root.Active(true);
    return root.go();
}

// cardCount and the grid must be settled before ShowCards, which asks for that many cards and lays
// them out. The bus subscription and the commands come last and are undone in OnDisable.
void UIChoose::OnEnable() {
    PauseHolders::Hold(Key);
    GameData* game = Game();
    const int32_t level = game ? game->mLevel : 1;
    // Four cards need the feature switch, a home level of at least 2 and a battle level divisible
    // by 5: battle level 10 qualifies, 7 does not. Without game data the level counts as 1, which
    // gives three cards.
    const bool more = GameLanuch::chooseCountConfig.Open && Home::Level() >= 2 && level % CHOOSE_MORE_CARD_LOOP_LEVEL == 0;
    cardCount = more ? CHOOSE_MORE_CARD_COUNT : CHOOSE_CARD_COUNT;
    Home::SetText(txtTitle, Utils::GetLanguage(more ? "UITrailMain15" : "UIChoose1"));
    if (auto* t = txtHint.Get()) {
        t->gameObject()->SetActive(more);
        if (more)
            t->SetText(Utils::FormatLanguage("UITrailMain16", std::to_string(CHOOSE_MORE_CARD_LOOP_LEVEL),
                                             std::to_string(CHOOSE_MORE_CARD_COUNT)));
    }
    Home::SetActive(goTitleEffect, more);
    if (auto* grid = gridLayoutCards.Get()) {
        // An odd count stays in one row, an even one splits into two: 3 cards give 3 columns, 4
        // cards give 2 columns by 2 rows. Two columns also get the wider spacing.
        grid->SetConstraintCount(cardCount % 2 == 1 ? cardCount : cardCount / 2);
        grid->SetSpacing(grid->constraintCount() == 2 ? engine::Vector2{CARD_SPACING_X_2, CARD_SPACING_Y_2}
                                                      : engine::Vector2{CARD_SPACING_X, CARD_SPACING_Y});
    }
    RefreshReroll();
    ShowCards(false);
    Home::CloseUI("UIProp");
    events_.Add(&EventManager::OnChooseCard, this, &UIChoose::OnChooseCard);
    HoldCommands();
}

// Each kind is tied to a check and an action on this screen. The actions do not repeat what their
// checks test, so a condition dropped from a check is not caught later.
void UIChoose::HoldCommands() {
    HoldScreenCommand(*this, battle::CommandKind::PickCard, &UIChoose::CheckPick, &UIChoose::Pick);
    HoldScreenCommand(*this, battle::CommandKind::RerollCards, &UIChoose::CheckReroll, &UIChoose::Reroll);
    HoldScreenCommand(*this, battle::CommandKind::TakeAllCards, &UIChoose::CheckTakeAll, &UIChoose::TakeAllByVideo);
    HoldScreenCommand(*this, battle::CommandKind::TakeAllCardsGems, &UIChoose::CheckGems, &UIChoose::TakeAllForGems);
}

battle::Refusal UIChoose::CheckReroll(const battle::BattleCommand&) const { return CardOffer::CheckReroll(); }

battle::Refusal UIChoose::CheckTakeAll(const battle::BattleCommand&) const { return CardOffer::CheckTakeAll(RVOpen()); }

battle::Refusal UIChoose::CheckGems(const battle::BattleCommand&) const {
    return CardOffer::CheckTakeAllGems(RVOpen(), Home::User());
}

// The commands were held under this screen's pointer, so they are released by the same pointer.
// LetGo runs again here after a pick has already called it, and it also covers a screen closed
// without any choice; Release must therefore accept a key that no longer holds.
void UIChoose::OnDisable() {
    battle::ReleaseCommands(this);
    events_.Clear();
    LetGo();
}

void UIChoose::LetGo() { PauseHolders::Release(Key); }

int32_t UIChoose::RerollsLeft() { return CardOffer::RerollsLeft(RVOpen()); }

// Works out the video rerolls (v), the total of free and video rerolls (t) and those left (r),
// then sets both button labels and the video icon. It has to run after each reroll, or the count
// on the button goes stale.
void UIChoose::RefreshReroll() {
    GameData* game = Game();
    if (!game) return;
    const bool rv = RVOpen();
    // Video rerolls count towards the total only while reward videos are available.
    const int32_t v = rv ? Constants::VideoExchangeRerollMaxCount : 0;
    const int32_t t = v + Constants::MAX_FREE_REROLL + (Home::User() ? Home::User()->FreeReroll() : 0);
    const int32_t r = RerollsLeft();
    if (game->allCardCount > 0 && rv && Constants::MAX_GETALLCOUNT >= 2)
        Home::SetText(txtGetAll, Utils::FormatLanguage("UIChoose3", game->allCardCount, Constants::MAX_GETALLCOUNT));
    else
        Home::SetText(txtGetAll, Utils::GetLanguage("UIChoose2"));
    // The "left of total" wording appears only when the total is above one; otherwise the plain
    // label is enough.
    Home::SetText(txtReRoll, t > 1 ? Utils::FormatLanguage("UIEdit4", r, t) : Utils::GetLanguage("UIEdit1"));
    // Free rerolls go first, so the next one costs a video once no more than v are left. If v were
    // 2 and t 3, r = 3 would show no icon, while 2 and 1 would show it. At 0 there is no icon.
    const bool ad = rv && (r == 1 || (r >= 2 && r <= v));
    Home::SetActive(goAd, ad);
    if (ad) SDKManager::PreLoadVideoReward(RewardVideoType::ChooseReroll);
}

// Draws a new set of cards, rebuilds the views and then judges the buttons again, since a reroll
// may have used up the last one. Without a skill controller the set is empty and no card appears.
void UIChoose::ShowCards(bool isReRoll) {
    PlaySound("ui_choice");
    SkillController* skills = Battle().skillController;
    chooses = skills ? skills->GetChooseItems(cardCount, isReRoll, false) : std::vector<const QuickType::Choose*>{};
    BuildCards();
    if (RerollsLeft() <= 0) Home::SetActive(RandomBtn ? RandomBtn->gameObject()->handle() : engine::Handle<engine::GameObject>{}, false);
    // Asks the same check that guards the take-all command, so the button is not offered when the
    // command would refuse it.
    const bool takeAll = CardOffer::CheckTakeAll(RVOpen()) == battle::Refusal::None;
    const bool showReward = GameLanuch::nrv2Config.ShowReward(), showGem = GameLanuch::nrv2Config.ShowGem();
    if (auto* b = GetAllBtn.Get()) b->gameObject()->SetActive(showReward && !showGem && takeAll);
    // The video is loaded ahead only when the video button is the one shown, not the gem button.
    if (showReward && !showGem && takeAll) SDKManager::PreLoadVideoReward(RewardVideoType::ChooseGetAll);
    Home::SetText(txtTakeAllGem, std::to_string(Constants::TakeAllGemCount));
    if (auto* b = GemGetAllBtn.Get()) b->gameObject()->SetActive(showReward && showGem && takeAll);
    // Alone, the reroll takes the middle.
    if (auto* rect = RandomBtn ? RandomBtn->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition({showReward && takeAll ? -250.0f : 0.0f, rect->anchoredPosition().y});
}

void UIChoose::BuildCards() {
    // The old views go first, so cards never holds views of an earlier set beside the new ones and
    // its indexes keep matching chooses.
    DestroyViews(cards);
    engine::GameObject* parent = transCards.Get();
    for (std::size_t i = 0; i < chooses.size() && parent; ++i) {
        const bool video = VideoCard(chooses[i]);
        if (video) SDKManager::PreLoadVideoReward(RewardVideoType::ChooseVideoCard);
        UIChooseCard* view = UIChooseCard::Build(engine::UIBuilder::Wrap(parent), "card" + std::to_string(i), video);
        view->SetChoose(chooses[i], static_cast<int32_t>(i));
        // Every card gets the start time of the last one as preFullTime: with three cards, twice
        // ChoosePullAnimTime. The subtraction cannot wrap below zero, because the loop body runs
        // only when there is at least one card.
        view->PlayShow("Show", Constants::ChoosePullAnimTime * static_cast<float>(chooses.size() - 1), false);
        cards.emplace_back(view);
    }
}

void UIChoose::OnClickRandom() { battle::Apply(battle::BattleCommand::Of(battle::CommandKind::RerollCards)); }

// Uses a free reroll if one is left and deals at once; otherwise the new cards wait for the video.
void UIChoose::Reroll(const battle::BattleCommand&) {
    if (CardOffer::TakeFreeReroll()) {
        RefreshReroll();
        ShowCards(true);
        return;
    }
    // The video reroll is counted in the callback, not on the tap, so nothing is used up if the
    // callback never comes. By then the screen or the battle may be gone, and both are tested
    // first.
    engine::Handle<UIChoose> self(this);
    SDKManager::ShowRewardVideo(
        [self](bool) {
            auto* s = self.Get();
            if (!s || !Game()) return;
            CardOffer::CountVideoReroll();
            s->RefreshReroll();
            s->ShowCards(true);
        },
        RewardVideoType::ChooseReroll);
}

// The outcome of the command matters here only for the log: NotNow is noted with the card's id,
// other refusals pass silently. The index comes from the bus, so it is tested again before it is
// used.
void UIChoose::OnChooseCard(int index) {
    if (battle::Apply(battle::BattleCommand::Of(battle::CommandKind::PickCard, index)).why == battle::Refusal::NotNow)
        if (index >= 0 && index < static_cast<int>(chooses.size()) && chooses[static_cast<std::size_t>(index)])
            engine::Log::Info("UIChoose: card " + std::to_string(chooses[static_cast<std::size_t>(index)]->Id) +
                              " cannot be taken now");
}

battle::Refusal UIChoose::CheckPick(const battle::BattleCommand& c) const {
    // The command's id is the position in the dealt row, not the card's own Id. It must lie inside
    // both lists, because both are read below.
    const int index = c.id;
    if (index < 0 || index >= static_cast<int>(chooses.size()) || index >= static_cast<int>(cards.size()))
        return battle::Refusal::NoSuchThing;
    const QuickType::Choose* card = chooses[static_cast<std::size_t>(index)];
    const UIChooseCard* view = cards[static_cast<std::size_t>(index)].Get();
    // The cards take a pick once they are dealt, and none after it.
    if (!card) return battle::Refusal::NotNow;
    // A view that has gone counts as not tappable, the same as a card still being dealt.
    return CardOffer::CheckPick(card, view && view->Interactable());
}

// Expects an index that CheckPick has accepted, as it is used here without another range test. The
// pause is let go before the animation, but the card is taken only when "Clicked" has ended.
void UIChoose::Pick(const battle::BattleCommand& c) {
    const int index = c.id;
    const QuickType::Choose* card = chooses[static_cast<std::size_t>(index)];
    for (auto* b : {RandomBtn.Get(), GetAllBtn.Get(), GemGetAllBtn.Get()})
        if (b) b->gameObject()->SetActive(false);
    LetGo();
    engine::Handle<UIChoose> self(this);
    // Locks every card, which makes CheckPick see them as no longer tappable, so a second tap
    // during the animation cannot take another card.
    UIChooseCard* view = UIChooseCard::PickFrom(cards, index);
    if (!view) return;
    PlaySound("select");
    // The card is not yet counted as learned, so 1 is added to show the star it is about to gain.
    view->RefreshStar(1);
    const int32_t id = card->Id;
    engine::Handle<UIChooseCard> held(view);
    // The card is taken even if the screen has gone by the time the animation ends; only the
    // closing depends on the screen. The id is copied beforehand, so the callback does not need
    // chooses.
    view->PlayAnim("Clicked", [self, id, held] {
        CardOffer::Take(id, WorldOf(held.Get()), true);
        if (auto* s = self.Get()) s->Close();
    });
}

// Shared by the video and the gem route. It marks the take-all as used first, then sends each card
// the offer accepts through its own animation and take.
void UIChoose::GetAllCard() {
    GameData* game = Game();
    if (!game) return;
    CardOffer::UseTakeAll();
    for (auto* b : {RandomBtn.Get(), GetAllBtn.Get(), GemGetAllBtn.Get()})
        if (b) b->gameObject()->SetActive(false);
    // Cards that cannot be taken now are passed over; the screen closes once every taken card
    // has played its animation.
    auto done = std::make_shared<int>(0);
    auto taken = std::make_shared<int>(0);
    engine::Handle<UIChoose> self(this);
    for (std::size_t i = 0; i < cards.size() && i < chooses.size(); ++i) {
        UIChooseCard* view = cards[i].Get();
        const QuickType::Choose* card = chooses[i];
        if (!view || !card) continue;
        view->SetInteractable(false);
        // A refused card only hides and adds nothing to `taken`, so the closing does not wait for
        // it.
        if (!CardOffer::Takes(*card)) {
            view->PlayAnim("Hide");
            continue;
        }
        *taken += 1;
        view->RefreshStar(1);
        const int32_t id = card->Id;
        engine::Handle<UIChooseCard> held(view);
        view->PlayAnim("Clicked", [self, id, held, done, taken] {
            CardOffer::Take(id, WorldOf(held.Get()), true);
            *done += 1;
            if (*done == *taken)
                if (auto* s = self.Get()) s->Close();
        });
    }
    PlaySound("select");
    LetGo();
    // With no card taken there is no callback to close the screen, so it closes here.
    if (*taken == 0) Close();
}

void UIChoose::OnClickGetAll() { battle::Apply(battle::BattleCommand::Of(battle::CommandKind::TakeAllCards)); }

// Nothing is spent when the video starts: the take-all is marked as used in GetAllCard, which runs
// from the callback and only if the screen still exists.
void UIChoose::TakeAllByVideo(const battle::BattleCommand&) {
    engine::Handle<UIChoose> self(this);
    SDKManager::ShowRewardVideo(
        [self](bool) {
            if (auto* s = self.Get()) s->GetAllCard();
        },
        RewardVideoType::ChooseGetAll);
}

// Only a lack of gems opens the tip; success and every other refusal end here silently. Without a
// config the tip is shown with an empty currency name.
void UIChoose::OnClickGemGetAll() {
    if (battle::Apply(battle::BattleCommand::Of(battle::CommandKind::TakeAllCardsGems)).why != battle::Refusal::NoGems)
        return;
    const ConfigManager* config = Home::Config();
    Home::OpenUI("UITip", {Utils::FormatLanguage("UITipScript5", config ? config->GetMoneyName(6) : std::string())});
}

// Payment comes before the cards are handed out. A user must exist at this point, since the
// pointer is dereferenced without a test.
void UIChoose::TakeAllForGems(const battle::BattleCommand&) {
    CardOffer::PayTakeAllGems(*Home::User());
    GetAllCard();
}
