/*
 * Ties the key of each facility and talent screen to the function that builds it, in the main
 * asset catalogue. Register has to run before one of these screens is looked up there by its key.
 */
#include "ui/progression/FacilityTalentScreens.h"

#include "engine/AssetCatalogue.h"
#include "ui/progression/UIFacility.h"
#include "ui/progression/UIFacilityDetail.h"
#include "ui/progression/UIFacilityUnlockChoose.h"
#include "ui/progression/UITalent.h"
#include "ui/progression/UITalentData.h"
#include "ui/progression/UITalentManorReward.h"
#include "ui/progression/UITalentRewardPop.h"

void FacilityTalentScreens::Register() {
    auto& catalogue = engine::AssetCatalogue::Main();
    // The builders are passed as function pointers and are not called here.
    catalogue.RegisterTemplate(UIFacility::Key, &UIFacility::Build);
    catalogue.RegisterTemplate(UIFacilityDetail::Key, &UIFacilityDetail::Build);
    catalogue.RegisterTemplate(UIFacilityUnlockChoose::Key, &UIFacilityUnlockChoose::Build);
    catalogue.RegisterTemplate(UITalent::Key, &UITalent::Build);
    catalogue.RegisterTemplate(UITalentRewardPop::Key, &UITalentRewardPop::Build);
    catalogue.RegisterTemplate(UITalentData::Key, &UITalentData::Build);
    catalogue.RegisterTemplate(UITalentManorReward::Key, &UITalentManorReward::Build);
}
