/*
 * Hands the asset catalogue a build function for each relic screen and for the card ball, so that
 * they can be created by key later; nothing is built during registration.
 */
#include "ui/progression/RelicsScreens.h"

#include "engine/AssetCatalogue.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBuilder.h"
#include "ui/progression/UIRelicsInfo.h"
#include "ui/progression/UIRelicsStatus.h"
#include "ui/progression/UIRelicsTalent.h"
#include "ui/progression/UIRelicsTalentInfo.h"

void RelicsScreens::Register() {
    auto& catalogue = engine::AssetCatalogue::Main();
    catalogue.RegisterTemplate(UIRelicsTalent::Key, &UIRelicsTalent::Build);
    catalogue.RegisterTemplate(UIRelicsTalentInfo::Key, &UIRelicsTalentInfo::Build);
    catalogue.RegisterTemplate(UIRelicsStatus::Key, &UIRelicsStatus::Build);
    catalogue.RegisterTemplate(UIRelicsInfo::Key, &UIRelicsInfo::Build);
    catalogue.RegisterTemplate(UIRelicsTalent::CardBallKey, [](engine::GameObject* parent) {
        engine::UINode ball = engine::UIBuilder::Node("cardBall", parent).Size(60, 60);
        // The ball takes no raycasts, so while it flies it cannot catch a tap meant for what lies
        // under it.
        ball.go()->AddComponent<engine::UIImage>()->SetRaycastTarget(false);
        ball.Sprite("Assets/Texture/Main/Card/ui_card_ball.png");
        return ball.go();
    });
}
