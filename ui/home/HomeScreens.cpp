/*
 * Fills the main asset catalogue with the code-built templates of the home and meta screens,
 * pairing a key with the function that builds the object under a given parent. The tutorial steps
 * register in between, and a loop adds one icon template for each entry of the top bar's money
 * table. Last, the player data receives the function that plays the money flight, so it can start
 * one through that hook.
 */
#include "ui/home/HomeScreens.h"

#include "core/EventManager.h"
#include "engine/AssetCatalogue.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/battle/UIVideoOffers.h"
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

// The picture's path is made from the money id: id 6 loads "Assets/Texture/Icon/Money/6.png". The
// icon is no raycast target, so it does not take taps meant for what lies under it.
engine::GameObject* FlyingIcon(engine::GameObject* parent, const std::string& key, int moneyId) {
    engine::UINode icon = engine::UIBuilder::Node(key, parent).Size(72, 72);
    icon.go()->AddComponent<engine::UIImage>();
    icon.Sprite("Assets/Texture/Icon/Money/" + std::to_string(moneyId) + ".png").RaycastTarget(false);
    return icon.go();
}

}  // namespace

void HomeScreens::Register() {
    auto& catalogue = engine::AssetCatalogue::Main();
    const std::vector<std::string> main{"main"};
    catalogue.RegisterTemplate(UIMain::Key, &UIMain::Build, main);
    catalogue.RegisterTemplate(UIBottom::Key, &UIBottom::Build, main);
    catalogue.RegisterTemplate(UIAvatar::Key, &UIAvatar::Build);
    // Has no class of its own here: the name is a literal, and the shared message box builds it.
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
        // The lambda outlives this pass of the loop, so it captures copies instead of references
        // into the table. The copies also give it ordinary variables, since a structured binding
        // cannot be captured before C++20.
        const std::string k = key;
        const int id = money;
        catalogue.RegisterTemplate(k, [k, id](engine::GameObject* parent) { return FlyingIcon(parent, k, id); }, main);
    }
    // Money granted by the player data (the collection reward) flies into the top bar.
    UserData::PlayFlyMoneyAnim = &UITop::PlayFlyMoneyAnim;
}
