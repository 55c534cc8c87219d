/*
 * Turns the configuration sheets into the list of products registered with the SDK. Build walks
 * the sheets in a fixed order and passes each row to a Builder, which drops rows without an id and
 * ids it already has. A price comes from the row's own column where that can be read, otherwise
 * from a ladder indexed by the row's position plus an offset per sheet.
 */
#include "sdk/StoreCatalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "config/ConfigManager.h"
#include "config/ConfigObject.h"

namespace {

constexpr std::array<double, 10> kLadder{0.99, 1.99, 2.99, 4.99, 9.99, 14.99, 19.99, 24.99, 49.99, 99.99};

std::string Dollars(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", amount);
    return text;
}

// A price column such as "4.99"; none for an empty or unreadable one.
std::optional<double> ReadPrice(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "4,99" stops at the comma and is refused, as are zero,
    // negative amounts and anything above 10000.
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0 || value > 10000) return std::nullopt;
    return value;
}

class Builder {
public:
    // Adds a row's product: its type, and its price (the column's, else the ladder's step).
    void Add(std::string_view id, StoreProduct::Type type, int step, std::optional<double> price = {}) {
        if (id.empty()) return;
        const std::string key(id);
        // The first row with an id wins. Build visits the sheets in the order PurchaseDelegate
        // searches them, so a shared id is typed by the sheet that also delivers it; keep the two
        // orders alike.
        if (std::any_of(products.begin(), products.end(), [&](const StoreProduct& p) { return p.id == key; })) return;
        StoreProduct p;
        p.id = key;
        p.type = type;
        p.price = price ? *price : StoreCatalogue::LadderAmount(step);
        p.priceText = Dollars(p.price);
        products.push_back(std::move(p));
    }
    std::vector<StoreProduct> products;
};

template <class Rows, class Fn>
void EachRow(const Rows& rows, Fn fn) {
    // The position counts rows without an id too, so such a row still uses up a ladder step.
    int position = 0;
    for (const auto& row : rows) fn(row, position++);
}

}  // namespace

// Steps outside the ladder take its nearest end: step 12 gives 99.99 and a negative step 0.99.
double StoreCatalogue::LadderAmount(int step) { return kLadder[std::clamp<int>(step, 0, kLadder.size() - 1)]; }
std::string StoreCatalogue::LadderPrice(int step) { return Dollars(LadderAmount(step)); }

std::vector<StoreProduct> StoreCatalogue::Build(const ConfigManager& config) {
    const QuickType::ConfigObject* root = config.RootData();
    if (!root) return {};
    using T = StoreProduct::Type;
    Builder b;
    EachRow(root->Recharge,
            [&](const auto& r, int i) { b.Add(r.ProductId.str(), T::Consumable, i, ReadPrice(r.Price.str())); });
    // Cards with a duration are consumable so that they can be bought again, matching the Limit
    // test on delivery. The first card starts at step 2, which is 2.99.
    EachRow(root->VipCard, [&](const auto& r, int i) {
        b.Add(r.ProductId.str(), r.Limit > 0 ? T::Consumable : T::NonConsumable, 2 + i);
    });
    // Every periodic row is sold, also the one an A/B item hides from the daily store.
    EachRow(root->EverydayStore, [&](const auto& r, int i) { b.Add(r.ProductId.str(), T::Consumable, i); });
    EachRow(root->EveryWeekStore, [&](const auto& r, int i) { b.Add(r.ProductId.str(), T::Consumable, 2 + i); });
    EachRow(root->EveryMonthStore, [&](const auto& r, int i) { b.Add(r.ProductId.str(), T::Consumable, 4 + i); });
    EachRow(root->Pass, [&](const auto& r, int i) { b.Add(r.ProductId.str(), T::NonConsumable, 3 + i); });
    EachRow(root->ChapterPack, [&](const auto& r, int i) { b.Add(r.ProductId.str(), T::NonConsumable, 3 + i); });
    EachRow(root->MoneyPack, [&](const auto& r, int i) {
        b.Add(r.ProductId.str(), r.Repeate == 1 ? T::Consumable : T::NonConsumable, 1 + i);
    });
    EachRow(root->Gift3D, [&](const auto& r, int i) { b.Add(r.ProductId.str(), T::NonConsumable, 4 + i); });
    EachRow(root->ActivityGift, [&](const auto& r, int i) { b.Add(r.ProductId.str(), T::Consumable, 1 + i); });
    EachRow(root->PropSkin, [&](const auto& r, int i) { b.Add(r.ProductId.str(), T::NonConsumable, 2 + i); });
    // A member is not moved implicitly on return, so without std::move the list would be copied.
    return std::move(b.products);
}

void StoreCatalogue::Register(const ConfigManager& config) { CorvaneBrume::RegisterProducts(Build(config)); }
