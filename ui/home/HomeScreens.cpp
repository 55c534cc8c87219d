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
};

const std::vector<StandIn>& StandInList() {
    static const std::vector<StandIn> list{
        {"UITalent", 0, StandIn::Tab},          {"UIEquip", 0, StandIn::Tab},
        {"UIFacility", 0, StandIn::Tab},        {"UIStore", 0, StandIn::Tab},
        {"UINoAds", 2, StandIn::Popup},         {"UIInterstitialSkip", 2, StandIn::PopupContinues},
        {"UILuckySpin", 2, StandIn::Popup},     {"UIDiceGame", 2, StandIn::Popup},
        {"UIPack", 2, StandIn::Popup},          {"UILevelPass", 2, StandIn::Popup},
        {"UIGift3D", 2, StandIn::PopupContinues}, {"UIPowerExchange", 2, StandIn::Popup},
        {"UISweepExchange", 2, StandIn::Popup}, {"UIRelicsTalent", 2, StandIn::Popup},
        {"UIBattleStandIn", 0, StandIn::FullScreen},
    };
    return list;
}

engine::GameObject* BuildStandIn(engine::GameObject* parent, const StandIn& s) {
    engine::GameObject* go = PlaceholderScreen::Build(parent, s.name, s.layer, false);
    auto* screen = go->GetComponent<PlaceholderScreen>();
    engine::Handle<PlaceholderScreen> self(screen);
    engine::UINode root = engine::UIBuilder::Wrap(go);
    if (s.kind == StandIn::Tab) {
        // Above the bottom bar's band, like the hub.
        root.Stretch(0, 220, 0, 0);
        return go;
    }
    if (s.kind == StandIn::PopupContinues) go->AddComponent<ContinuePopOnClose>();
    const bool home = s.kind == StandIn::FullScreen;
    Home::Button(root, home ? "btn_home" : "btn_close", home ? "UIStandIn1" : "UIStandIn2", {180, 90, 60, 255})
        .Pos(0, -300)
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
