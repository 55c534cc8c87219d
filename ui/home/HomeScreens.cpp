#include "ui/home/HomeScreens.h"

#include "core/EventManager.h"
#include "engine/AssetCatalogue.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/battle/UIVideoOffers.h"
#include "ui/common/PlaceholderScreen.h"
#include "ui/common/UIMessageBox.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/TutorialSteps.h"
#include "ui/home/UIAvatar.h"
#include "ui/home/UIBottom.h"
#include "ui/home/UIChallenge.h"
#include "ui/home/UILogin.h"
#include "ui/home/UIMain.h"
#include "ui/home/UIPassReward.h"
#include "ui/home/UISetting.h"
#include "ui/home/UISweep.h"
#include "ui/home/UITask.h"
#include "ui/home/UIVipCard.h"
#include "ui/home/UIWaiting.h"
#include "ui/home/UITop.h"

namespace {

// Raises ContinuePop when its popup goes, as the real popup will.
class ContinuePopOnClose : public engine::Component {
protected:
    void OnDestroy() override {
        if (auto* events = Home::Events()) events->EmitContinuePop();
    }
};

struct StandIn {
    const char* name;
    int layer;
    enum Kind { Tab, Popup, PopupContinues, FullScreen } kind;
    const char* titleKey;  // the name the hub gives the feature
    const char* icon;      // and its entry's picture
};

const std::vector<StandIn>& StandInList() {
    static const std::vector<StandIn> list{
        {"UILuckySpin", 2, StandIn::Popup, "UIMainScript14", "Assets/Texture/UI/Main/luckBtn.png"},
        {"UIDiceGame", 2, StandIn::Popup, "UIMainScript15", "Assets/Texture/UI/Main/diceBtn.png"},
        {"UIGift3D", 2, StandIn::PopupContinues, "UIMainScript18", "Assets/Texture/UI/Main/gift3DBtn.png"},
        {"UIBattleStandIn", 0, StandIn::FullScreen, "UIBottom2", "Assets/Texture/UI/Bottom/ButtonPlay.png"},
    };
    return list;
}

constexpr engine::Color kInk{62, 39, 25, 255};

// A card with the feature's name on a ribbon, its picture and a "coming soon" line, so a feature
// still to come reads as one rather than as a bare screen name.
engine::UINode StandInCard(engine::UINode root, const StandIn& s, float height) {
    engine::UINode card = root.Panel("Card", {255, 255, 255, 255}).Size(820, height).Pos(0, s.kind == StandIn::Tab ? 0 : 40);
    card.Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    engine::UINode ribbon = card.Panel("Ribbon", {200, 70, 60, 255}).Anchors({0.5f, 1}, {0.5f, 1}).Pos(0, 10).Size(620, 120);
    ribbon.Sprite("Assets/Texture/UI/Common/button.png").Sliced();
    ribbon.Text("Title", "", 56).Key(s.titleKey).Stretch(20, 0, 20, 0).Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    card.Image("Icon", s.icon).Pos(0, height / 2 - 330).Size(320, 320).RaycastTarget(false);
    card.Text("Soon", "", 54, kInk).Key("UIStandIn3").Pos(0, height / 2 - 560).Size(740, 80).Align(engine::TextAnchor::MiddleCenter);
    card.Text("Hint", "", 36, kInk).Key("UIStandIn4").Pos(0, height / 2 - 660).Size(740, 110).Align(engine::TextAnchor::MiddleCenter).Wrap(true);
    return card;
}

engine::GameObject* BuildStandIn(engine::GameObject* parent, const StandIn& s) {
    engine::GameObject* go = PlaceholderScreen::Build(parent, s.name, s.layer, false);
    auto* screen = go->GetComponent<PlaceholderScreen>();
    engine::Handle<PlaceholderScreen> self(screen);
    engine::UINode root = engine::UIBuilder::Wrap(go);
    // The card replaces the bare name; the name stays the screen's own, for the tools.
    root.Child("Name").Active(false);
    if (s.kind == StandIn::Tab) {
        // Above the bottom bar's band, like the hub.
        root.Stretch(0, 220, 0, 0);
        StandInCard(root, s, 820);
        return go;
    }
    // A popup dims the hub behind it; a full-screen mode keeps its backdrop.
    if (s.kind != StandIn::FullScreen) root.Child("Background").Color({0, 0, 0, 170});
    if (s.kind == StandIn::PopupContinues) go->AddComponent<ContinuePopOnClose>();
    const bool home = s.kind == StandIn::FullScreen;
    engine::UINode card = StandInCard(root, s, 1000);
    Home::Button(card, home ? "btn_home" : "btn_close", home ? "UIStandIn1" : "UIStandIn2", {180, 90, 60, 255})
        .Anchors({0.5f, 0}, {0.5f, 0})
        .Pos(0, 110)
        .Size(460, 120)
        .OnClick([self, home] {
            auto* placeholder = self.Get();
            if (!placeholder) return;
            if (home) {
                // Leaving a full-screen mode brings the hub and the bottom bar back.
                Home::OpenUI("UIMain", {});
                Home::OpenUI("UIBottom", {});
            }
            placeholder->Close();
        });
    return go;
}

engine::GameObject* FlyingIcon(engine::GameObject* parent, const std::string& key, int moneyId) {
    engine::UINode icon = engine::UIBuilder::Node(key, parent).Size(72, 72);
    icon.go()->AddComponent<engine::UIImage>();
    icon.Sprite("Assets/Texture/Icon/Money/" + std::to_string(moneyId) + ".png").RaycastTarget(false);
    return icon.go();
}

}  // namespace

const std::vector<std::string>& HomeScreens::StandIns() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const StandIn& s : StandInList()) out.emplace_back(s.name);
        return out;
    }();
    return names;
}

void HomeScreens::Register() {
    auto& catalogue = engine::AssetCatalogue::Main();
    const std::vector<std::string> main{"main"};
    catalogue.RegisterTemplate(UIMain::Key, &UIMain::Build, main);
    catalogue.RegisterTemplate(UIBottom::Key, &UIBottom::Build, main);
    catalogue.RegisterTemplate(UIAvatar::Key, &UIAvatar::Build);
    catalogue.RegisterTemplate("UIBattleRecordTips", &UIMessageBox::Build);
    catalogue.RegisterTemplate(UIWaiting::Key, &UIWaiting::Build);
    catalogue.RegisterTemplate(UIWallPanel::Key, &UIWallPanel::Build);
    catalogue.RegisterTemplate(UILogin::Key, &UILogin::Build);
    catalogue.RegisterTemplate(UISetting::Key, &UISetting::Build);
    catalogue.RegisterTemplate(UILanguage::Key, &UILanguage::Build);
    catalogue.RegisterTemplate(UISweep::Key, &UISweep::Build);
    catalogue.RegisterTemplate(UITask::Key, &UITask::Build);
    catalogue.RegisterTemplate(UIChallenge::Key, &UIChallenge::Build);
    catalogue.RegisterTemplate(UICollect::Key, &UICollect::Build);
    catalogue.RegisterTemplate(UIPassReward::Key, &UIPassReward::Build);
    catalogue.RegisterTemplate(UIAnnouncement::Key, &UIAnnouncement::Build);
    catalogue.RegisterTemplate(UIVipCard::Key, &UIVipCard::Build);
    // The battle's video offers (they embed the privilege-card offer).
    catalogue.RegisterTemplate(UIMonthCard::Key, &UIMonthCard::Build);
    catalogue.RegisterTemplate(UIExchangeCoinVideo::Key, &UIExchangeCoinVideo::Build);
    catalogue.RegisterTemplate(UIPropVideo::Key, &UIPropVideo::Build);
    TutorialSteps::Register();
    for (const auto& [money, key] : UITop::moneyPrefabDic()) {
        const std::string k = key;
        const int id = money;
        catalogue.RegisterTemplate(k, [k, id](engine::GameObject* parent) { return FlyingIcon(parent, k, id); }, main);
    }
    for (const StandIn& s : StandInList())
        catalogue.RegisterTemplate(s.name, [s](engine::GameObject* parent) { return BuildStandIn(parent, s); });
    // Money granted by the player data (the collection reward) flies into the top bar.
    UserData::PlayFlyMoneyAnim = &UITop::PlayFlyMoneyAnim;
}
