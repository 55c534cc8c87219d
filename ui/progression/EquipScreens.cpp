/*
 * Gives the asset catalogue a builder function for each equipment screen and for the piece cell,
 * each under its class's key.
 */
#include "ui/progression/EquipScreens.h"

#include "engine/AssetCatalogue.h"
#include "ui/common/UIEquipItem.h"
#include "ui/progression/UIEquip.h"
#include "ui/progression/UIEquipDetail.h"
#include "ui/progression/UIEquipLowerQuality.h"
#include "ui/progression/UIEquipMerge.h"

void EquipScreens::Register() {
    auto& catalogue = engine::AssetCatalogue::Main();
    // This is the key under which EquipList looks for its cell template and its pool.
    catalogue.RegisterTemplate(UIEquipItem::Key, &UIEquipItem::BuildTemplate, {"main"});
    catalogue.RegisterTemplate(UIEquip::Key, &UIEquip::Build);
    catalogue.RegisterTemplate(UIEquipDetail::Key, &UIEquipDetail::Build);
    catalogue.RegisterTemplate(UIEquipMerge::Key, &UIEquipMerge::Build);
    catalogue.RegisterTemplate(UIEquipLowerQuality::Key, &UIEquipLowerQuality::Build);
}
