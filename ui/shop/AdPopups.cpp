/*
 * Connects the ad screens to the asset catalogue and manages the card offers they embed.
 * BuildCardOffers creates a panel for each of five card types up front; ShowCardOffers later
 * decides from the current configuration which of them appear.
 */
#include "ui/shop/AdPopups.h"

#include "core/GameLanuch.h"
#include "engine/AssetCatalogue.h"
#include "engine/GameObject.h"
#include "ui/home/UIVipCard.h"
#include "ui/shop/UIAdBreak.h"
#include "ui/shop/UIInterstitialSkip.h"

// Has to run before one of these screens is requested by its key.
void AdPopups::Register() {
    auto& catalogue = engine::AssetCatalogue::Main();
    catalogue.RegisterTemplate(UIAdBreak::Key, &UIAdBreak::Build);
    catalogue.RegisterTemplate(UIAdLoading::Key, &UIAdLoading::Build);
    catalogue.RegisterTemplate(UIInterstitialSkip::Key, &UIInterstitialSkip::Build);
    catalogue.RegisterTemplate(UIInterstitialSkipInfo::Key, &UIInterstitialSkipInfo::Build);
}

std::vector<engine::Handle<UIVipCardItem>> AdPopups::BuildCardOffers(engine::UINode parent) {
    std::vector<engine::Handle<UIVipCardItem>> items;
    for (PrivilegeCardType type : {PrivilegeCardType::Month, PrivilegeCardType::LifeTime, PrivilegeCardType::AvoidAd,
                                   PrivilegeCardType::AvoidAd1, PrivilegeCardType::AvoidAd2499})
        items.emplace_back(UIVipCardItem::Build(parent, type));
    return items;
}

// May be called again when the configuration changes; panels that no longer exist are skipped.
void AdPopups::ShowCardOffers(const std::vector<engine::Handle<UIVipCardItem>>& items) {
    const bool monthCards = GameLanuch::samcConfig.SweepAndMonthCard;
    const int onSale = GameLanuch::acardConfig.Id;
    for (const auto& handle : items) {
        UIVipCardItem* item = handle.Get();
        if (!item) continue;
        bool shown = true;
        bool setUp = true;
        switch (item->type) {
            case PrivilegeCardType::Month:
            case PrivilegeCardType::LifeTime: shown = monthCards; break;
            // One id selects at most one ad-free card: 5 shows AvoidAd1 and hides the other two,
            // and an id other than 2, 5 or 6 hides all three.
            case PrivilegeCardType::AvoidAd: setUp = shown = onSale == 2; break;
            case PrivilegeCardType::AvoidAd1: setUp = shown = onSale == 5; break;
            case PrivilegeCardType::AvoidAd2499: setUp = shown = onSale == 6; break;
            default: break;
        }
        // Activation comes before Init, because the reverse order would bring back a panel that
        // Init has just hidden.
        item->gameObject()->SetActive(shown);
        // Init hides a panel whose card has no row in the configuration.
        if (setUp) item->Init();
    }
}
