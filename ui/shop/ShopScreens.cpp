/*
 * Hands the main asset catalogue a key and a build function for each shop screen; only function
 * addresses are passed, so no screen is built here.
 */
#include "ui/shop/ShopScreens.h"

#include "engine/AssetCatalogue.h"
#include "ui/shop/UIFund.h"
#include "ui/shop/UIGachaInfo.h"
#include "ui/shop/UILevelPass.h"
#include "ui/shop/UINoAds.h"
#include "ui/shop/UIPack.h"
#include "ui/shop/UIPassBuy.h"
#include "ui/shop/UIStore.h"

void ShopScreens::Register() {
    auto& catalogue = engine::AssetCatalogue::Main();
    // Key and Build come from the same class on each line; mixing classes would list one screen
    // under another's name.
    catalogue.RegisterTemplate(UIStore::Key, &UIStore::Build);
    catalogue.RegisterTemplate(UIGachaInfo::Key, &UIGachaInfo::Build);
    catalogue.RegisterTemplate(UIPack::Key, &UIPack::Build);
    catalogue.RegisterTemplate(UINoAds::Key, &UINoAds::Build);
    catalogue.RegisterTemplate(UILevelPass::Key, &UILevelPass::Build);
    catalogue.RegisterTemplate(UIFund::Key, &UIFund::Build);
    catalogue.RegisterTemplate(UIPassBuy::Key, &UIPassBuy::Build);
}
