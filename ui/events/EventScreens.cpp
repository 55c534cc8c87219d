#include "ui/events/EventScreens.h"

#include "engine/AssetCatalogue.h"
#include "ui/events/UIPowerExchange.h"

void EventScreens::Register() {
    auto& catalogue = engine::AssetCatalogue::Main();
    catalogue.RegisterTemplate(UIPowerExchange::Key, &UIPowerExchange::Build);
}
