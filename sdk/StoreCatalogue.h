// The game's products as the store sells them: every product id of the configuration sheets that
// sell for real money, with its type (used up on delivery or owned for good) and its price text.
// The game registers them with the publisher SDK at start, so a row added to any of those sheets
// is on sale without a list to keep.
//
// Design note: the sheets are those the purchase delivery searches, in its order; an id in two
// sheets takes the first sheet's type, as its delivery does. A price comes from the row's own
// `price` column where the sheet has one (gem packs), else from the sheet's step on one ladder of
// store prices, moving up one step per row. Types: gem packs, the periodic stores, event gifts and
// money packs that grant on every purchase are consumables; a privilege card with a duration is
// bought again to renew, so it is a consumable too; passes, chapter packs, one-time money packs,
// 3D gifts, facility skins and lasting cards are non-consumables, which a store restores.
#pragma once

#include <string>
#include <vector>

#include "platform/CorvaneBrume.h"

class ConfigManager;

class StoreCatalogue {
public:
    // Every product of the document, each id once, in search order.
    static std::vector<StoreProduct> Build(const ConfigManager& config);
    // Registers them with the SDK (once the configuration is indexed).
    static void Register(const ConfigManager& config);
    // The ladder's price text for a step ("$4.99").
    static std::string LadderPrice(int step);
    static double LadderAmount(int step);
};
