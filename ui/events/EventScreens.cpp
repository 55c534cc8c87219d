/*
 * Enters the live event screens in the main asset catalogue, pairing a screen's Key with its Build
 * function.
 */
#include "ui/events/EventScreens.h"

#include "engine/AssetCatalogue.h"
#include "ui/events/UIActivityGift.h"
#include "ui/events/UIDiceGame.h"
#include "ui/events/UIExchangeStore.h"
#include "ui/events/UIGift3D.h"
#include "ui/events/UILuckySpin.h"
#include "ui/events/UIPowerExchange.h"

// A new event screen needs its include above and a line here; what is passed is the builder's
// address, not a built object.
void EventScreens::Register() {
    auto& catalogue = engine::AssetCatalogue::Main();
    catalogue.RegisterTemplate(UIPowerExchange::Key, &UIPowerExchange::Build);
    catalogue.RegisterTemplate(UIDiceGame::Key, &UIDiceGame::Build);
    catalogue.RegisterTemplate(UIActivityGift::Key, &UIActivityGift::Build);
    catalogue.RegisterTemplate(UIExchangeStore::Key, &UIExchangeStore::Build);
    catalogue.RegisterTemplate(UIGift3D::Key, &UIGift3D::Build);
    catalogue.RegisterTemplate(UILuckySpin::Key, &UILuckySpin::Build);
}
