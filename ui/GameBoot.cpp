/*
 * Registers the builders for the screens, board, units and bullets with the asset catalogue, and
 * leaves a hook that furnishes the main scene once it is built. Register fills the catalogue
 * first, then registers the scenes and sets the hook; the cameras, PurchaseDelegate and GameRoot
 * are created only when GameScenes calls that hook with the scene's root object.
 */
#include "ui/GameBoot.h"

#include "battle/BattleArea.h"
#include "battle/board/BoardTemplates.h"
#include "battle/skills/BulletTemplates.h"
#include "battle/units/UnitTemplates.h"
#include "core/GameScenes.h"
#include "engine/AssetCatalogue.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "platform/DebugPanel.h"
#include "sdk/PurchaseDelegate.h"
#include "ui/GameRoot.h"
#include "ui/battle/BattleScreens.h"
#include "ui/common/GMDebugger.h"
#include "ui/common/UICommonInfo.h"
#include "ui/common/UICommonItemAcquisition.h"
#include "ui/common/UICommonMessage.h"
#include "ui/common/UICommonReward.h"
#include "ui/common/UILoading.h"
#include "ui/common/UILogo.h"
#include "ui/common/UIMessageBox.h"
#include "ui/common/UIMoneyInfo.h"
#include "ui/common/UITip.h"
#include "ui/events/EventScreens.h"
#include "ui/home/HomeScreens.h"
#include "ui/progression/EquipScreens.h"
#include "ui/progression/FacilityTalentScreens.h"
#include "ui/progression/RelicsScreens.h"
#include "ui/shop/AdPopups.h"
#include "ui/shop/ShopScreens.h"

// Passes the address of each Build function with its key, so registering does not itself call
// Build. Despite the name, the board, unit and bullet templates are registered here too, so a test
// that calls only this method has them as well.
void GameBoot::RegisterScreens() {
    auto& catalogue = engine::AssetCatalogue::Main();
    catalogue.RegisterTemplate(UILoading::Key, &UILoading::Build);
    catalogue.RegisterTemplate(UIMessageBox::Key, &UIMessageBox::Build);
    catalogue.RegisterTemplate(UICommonInfo::Key, &UICommonInfo::Build);
    catalogue.RegisterTemplate(UICommonMessage::Key, &UICommonMessage::Build);
    catalogue.RegisterTemplate(UIMoneyInfo::Key, &UIMoneyInfo::Build);
    catalogue.RegisterTemplate(UICommonItemAcquisition::Key, &UICommonItemAcquisition::Build);
    catalogue.RegisterTemplate(UICommonReward::Key, &UICommonReward::Build);
    catalogue.RegisterTemplate(UITip::Key, &UITip::Build);
    catalogue.RegisterTemplate(UILogo::Key, &UILogo::Build);
    // The home and meta screens (the hub and bar are preloaded with the label "main").
    HomeScreens::Register();
    AdPopups::Register();
    EquipScreens::Register();
    ShopScreens::Register();
    EventScreens::Register();
    FacilityTalentScreens::Register();
    RegisterBattleScreens();
    RelicsScreens::Register();
    BoardTemplates::Register();
    UnitTemplates::Register();
    BulletTemplates::Register();
}

void GameBoot::Register() {
    // ButtonSkin returns a reference to a shared setting; it is assigned before the templates are
    // registered, so it is in place before any of them can be built.
    engine::UIBuilder::ButtonSkin() = "Assets/Texture/UI/Common/button.png";
    RegisterScreens();
    // The SDK's debug panel with the game's tabs, in developer builds only.
    if (DebugPanel::Available()) {
        GMDebugger::Register();
        DebugPanel::Install();
    }
    GameScenes::Register();
    GameScenes::onMainSceneBuilt = [](engine::GameObject* root) {
        if (!engine::Camera::main()) {
            auto* cameraObject = engine::GameObject::Create("Main Camera");
            cameraObject->SetTag("MainCamera");
            // The battlefield with its shelf and gift box below the board fits the portrait screen.
            cameraObject->AddComponent<engine::Camera>()->orthographicSize = BattleArea::kFrameHalfHeight;
            cameraObject->transform()->SetPosition({0, 0, -10});
        }
        // The character preview films into its own texture only.
        auto* preview = engine::GameObject::Create("Camera");
        // GameRoot::Start finds this object by its exact name "Camera" and gives the component its
        // render texture. If the object is renamed there, the lookup fails and this camera is left
        // without its texture.
        auto* camera = preview->AddComponent<engine::Camera>();
        camera->depth = -10;
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        preview->transform()->SetPosition({1000, 0, -10});
        // Purchases are delivered while the main scene lives.
        root->AddComponent<PurchaseDelegate>();
        // Added after both cameras, because GameRoot::Awake looks up the main camera and Start
        // looks up the "Camera" object.
        root->AddComponent<GameRoot>();
    };
}
