// The stand-in's store: the catalogue, purchases that complete, fail or wait for approval after
// the policy's frames, the ledger of owned non-consumables and the restore that replays them.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/CorvaneBrume.h"
#include "platform/CorvaneBrumeAnalytics.h"
#include "platform/CorvaneBrumeState.h"

namespace corvane {

namespace {

// Product ids of the stores are short words of letters, digits, '.', '_' and '-'.
constexpr std::size_t kMaxIdLength = 128;
// Bounds what LoadLedger takes from the file; Complete adds to the list in memory without this
// limit.
constexpr std::size_t kMaxLedger = 1000;
constexpr std::size_t kMaxFileProducts = 1000;

// Compares plain ASCII ranges, so the result does not depend on the locale. An empty id, one of
// 129 characters or one with a space is refused.
bool ValidId(const std::string& id) {
    return !id.empty() && id.size() <= kMaxIdLength && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

// The inverse of NameOf, found by comparing against each type's name, so the two cannot drift
// apart. Case matters: "consumable" gives none, which ReadStoreFile turns into Unknown.
std::optional<StoreProduct::Type> TypeNamed(const std::string& word) {
    for (auto t : {StoreProduct::Type::Consumable, StoreProduct::Type::NonConsumable, StoreProduct::Type::Subscription,
                   StoreProduct::Type::Unknown})
        if (word == CorvaneBrume::NameOf(t)) return t;
    return std::nullopt;
}

// Decides what Complete writes to the ledger. Consumables and subscriptions are reported to the
// listeners but not added, so a later restore does not replay them from there.
bool KeptInLedger(const StoreProduct& p) { return p.type == StoreProduct::Type::NonConsumable; }

ProductType AnalyticsType(StoreProduct::Type type) {
    switch (type) {
        case StoreProduct::Type::Consumable: return ProductType::Consumable;
        case StoreProduct::Type::NonConsumable: return ProductType::NonConsumable;
        case StoreProduct::Type::Subscription: return ProductType::Subscription;
        case StoreProduct::Type::Unknown: return ProductType::Unknown;
    }
    return ProductType::Unknown;
}

// The SDK's list of the player's purchases: each product once, as the store knows it.
void AddPurchased(const StoreProduct& product) {
    // A consumable can be bought again, so it skips the duplicate check: two purchases of it make
    // two entries, while another type bought or restored twice keeps its first.
    if (auto all = UserPurchasedProducts::All())
        for (const PurchasedProduct& p : *all)
            if (p.id == product.id && product.type != StoreProduct::Type::Consumable) return;
    PurchasedProduct p;
    p.id = product.id;
    p.type = AnalyticsType(product.type);
    // A price of 0 means none is known here, and priceInfo then stays unset.
    if (product.price > 0) p.priceInfo = LocalizedPriceInfo{product.price, product.isoCurrencyCode};
    UserPurchasedProducts::Add(std::move(p));
}

// Rewrites the whole list. A failed write is logged and nothing more: the ids stay in s.owned for
// this run, and the next new non-consumable tries the file again.
void SaveLedger() {
    auto& s = S();
    if (s.ledgerPath.empty()) return;
    const nlohmann::json j = {{"owned", s.owned}};
    engine::Files::CreateDirectories(std::filesystem::path(s.ledgerPath).parent_path());
    if (!engine::Files::WriteAtomic(s.ledgerPath, j.dump(2) + "\n"))
        engine::Log::Warning("CorvaneBrume: the store's ledger could not be written: " + s.ledgerPath);
}

// Replaces the list in memory, so an absent or unreadable file leaves it empty. Order is kept and
// bad entries are dropped one by one: ["a", "a", 5, "b c"] loads as just "a", the others being a
// duplicate, a number and an id with a space.
void LoadLedger() {
    auto& s = S();
    s.owned.clear();
    auto j = ReadObjectFile(s.ledgerPath);
    if (!j) return;
    auto it = j->find("owned");
    if (it == j->end() || !it->is_array()) return;
    for (const auto& id : *it) {
        if (s.owned.size() >= kMaxLedger) break;
        if (id.is_string() && ValidId(id.get<std::string>()) &&
            std::find(s.owned.begin(), s.owned.end(), id.get<std::string>()) == s.owned.end())
            s.owned.push_back(id.get<std::string>());
    }
}

// {"enabled": true, "outcome": "defer", "frames": 30, "products": {"id": {"type": …, "price": …}}}
void ReadStoreFile(const nlohmann::json& j) {
    // Changes what the file names and keeps the rest, so it must run after the options have been
    // copied into the state.
    auto& s = S();
    if (auto it = j.find("enabled"); it != j.end() && it->is_boolean()) s.iapEnabled = it->get<bool>();
    if (auto it = j.find("outcome"); it != j.end()) {
        auto outcome = it->is_string() ? CorvaneBrume::StoreOutcomeNamed(it->get<std::string>()) : std::nullopt;
        if (outcome)
            s.store.outcome = *outcome;
        else
            engine::Log::Warning("CorvaneBrume: store.json: outcome " + it->dump() +
                                 " is none of complete, fail, defer; kept");
    }
    if (auto it = j.find("frames"); it != j.end() && it->is_number_integer())
        s.store.frames = ClampFrames(it->get<long long>());
    auto products = j.find("products");
    if (products == j.end() || !products->is_object()) return;
    for (const auto& [id, fields] : products->items()) {
        if (s.fileProducts.size() >= kMaxFileProducts) break;
        if (!ValidId(id) || !fields.is_object()) {
            engine::Log::Warning("CorvaneBrume: store.json: product '" + id.substr(0, kMaxIdLength) + "' ignored");
            continue;
        }
        StoreProduct p;
        p.id = id;
        // A missing type counts as Consumable, while a word that names no type becomes Unknown.
        p.type = TypeNamed(fields.value("type", std::string("Consumable"))).value_or(StoreProduct::Type::Unknown);
        p.priceText = fields.value("price", std::string()).substr(0, 32);
        p.price = fields.value("amount", 0.0);
        p.isoCurrencyCode = fields.value("currency", std::string("USD")).substr(0, 3);
        s.fileProducts[id] = p;
    }
}

// Touches neither the ledger nor the deferred list. The failure is recorded before the listeners
// are told, so records that their callbacks cause come after it.
void Fail(const std::string& id, PurchaseFailureReason reason, const std::string& why) {
    Record("purchase_failed", {{"productId", id}, {"reason", static_cast<int>(reason)}, {"description", why}});
    const ProductReceivedInfo info{id, false};
    auto listeners = S().listeners;  // a listener may unregister while it is told
    for (auto* l : listeners) l->OnPurchaseFailure(static_cast<int>(reason), info, why);
}

// The store completed the purchase (or replays it on a restore): a non-consumable enters the
// ledger, then every listener is told.
void Complete(const StoreProduct& product, bool restoration) {
    auto& s = S();
    // A restore replays ids that are in the list already, so this test keeps them single and
    // spares a write of the file. A new id is saved before any listener hears of it.
    if (KeptInLedger(product) && std::find(s.owned.begin(), s.owned.end(), product.id) == s.owned.end()) {
        s.owned.push_back(product.id);
        SaveLedger();
    }
    AddPurchased(product);
    Record("purchase_complete", {{"productId", product.id},
                                 {"type", CorvaneBrume::NameOf(product.type)},
                                 {"price", product.price},
                                 {"currency", product.isoCurrencyCode},
                                 {"restoration", restoration}});
    const ProductReceivedInfo info{product.id, restoration};
    auto listeners = s.listeners;
    for (auto* l : listeners) l->OnPurchaseComplete(info);
}

// Keeps just the id; ApproveDeferredPurchases looks the product up again. The same product
// deferred twice is queued twice and so completed twice on approval. SaveLedger writes the owned
// ids alone, so this queue is not part of the ledger.
void Defer(const std::string& id) {
    S().deferred.push_back(id);
    Record("purchase_deferred", {{"productId", id}});
    const ProductReceivedInfo info{id, false};
    auto listeners = S().listeners;
    for (auto* l : listeners) l->OnPurchaseDeferred(info);
}

}  // namespace

// Later sources win: the options, store.json, then KEEPLINE_STORE. The ledger's path is settled
// separately, with the options' path giving way to a non-empty KEEPLINE_STORE_LEDGER and
// owned.json as the fallback when both are empty.
void LoadStore() {
    auto& s = S();
    s.iapEnabled = s.options.iapEnabled || s.options.debugPurchases;
    s.store = s.options.store;
    s.ledgerPath = s.options.ledgerFile;
    if (const char* path = std::getenv("KEEPLINE_STORE_LEDGER"); path && *path) s.ledgerPath = path;
    if (s.ledgerPath.empty()) s.ledgerPath = DataFile("owned.json");
    if (auto j = ReadObjectFile(DataFile("store.json"))) ReadStoreFile(*j);
    // KEEPLINE_STORE="defer:30", or "off".
    if (const char* text = std::getenv("KEEPLINE_STORE")) {
        std::string word;
        std::optional<int> frames;
        const auto outcome =
            CorvaneBrume::SplitPolicyWord(text, word, frames) ? CorvaneBrume::StoreOutcomeNamed(word) : std::nullopt;
        // "off" is no StoreOutcome, so it is tested on the word itself and before the outcome.
        // With a frame count beside it, it matches neither branch and is logged.
        if (word == "off" && !frames) {
            s.iapEnabled = false;
        } else if (outcome) {
            // Naming an outcome also opens the store, even where store.json has "enabled": false.
            s.iapEnabled = true;
            s.store.outcome = *outcome;
            if (frames) s.store.frames = *frames;
        } else {
            engine::Log::Warning(std::string("CorvaneBrume: KEEPLINE_STORE: '") + text +
                                 "' is not complete|fail|defer[:FRAMES] or off; ignored");
        }
    }
    // Must follow the choice of ledgerPath above, as it reads from that path.
    LoadLedger();
    // What the store account owns is what the SDK knows as bought from the start.
    for (const std::string& id : s.owned) {
        // The ledger holds ids alone, so these entries carry no price. The check against the SDK's
        // list keeps an id from being added again when the store is loaded a second time.
        PurchasedProduct p;
        p.id = id;
        p.type = ProductType::NonConsumable;
        if (auto all = UserPurchasedProducts::All();
            !all || std::none_of(all->begin(), all->end(), [&](const PurchasedProduct& q) { return q.id == id; }))
            UserPurchasedProducts::Add(std::move(p));
    }
}

}  // namespace corvane

using corvane::Record;
using corvane::S;

bool CorvaneBrume::IsIAPEnabled() { return S().iapEnabled; }

// Null and a listener already present are ignored, so registering twice still gives one call per
// event. The list holds plain pointers and owns nothing: a listener must be unregistered before it
// is destroyed.
void CorvaneBrume::RegisterIAPListener(IPurchaseListener* listener) {
    auto& l = S().listeners;
    if (listener && std::find(l.begin(), l.end(), listener) == l.end()) l.push_back(listener);
}

// A pointer that is not in the list changes nothing. A round of callbacks under way works from its
// own copy, so a removal made during it counts from the next event on.
void CorvaneBrume::UnregisterIAPListener(IPurchaseListener* listener) {
    auto& l = S().listeners;
    l.erase(std::remove(l.begin(), l.end(), listener), l.end());
}

// Answers through the registered listeners. With the store closed the failure reaches them before
// this call returns; otherwise it comes after the policy's frames, which with 0 frames is also
// before the return.
void CorvaneBrume::Purchase(const std::string& productId, std::nullptr_t, std::nullptr_t) {
    auto& s = S();
    Record("purchase", {{"productId", productId}, {"enabled", s.iapEnabled}});
    if (!s.iapEnabled) {
        corvane::Fail(productId, PurchaseFailureReason::PurchasingUnavailable, "purchases are disabled");
        return;
    }
    // The policy is fixed at the call, so a change made during the wait counts from the next
    // purchase on.
    const StorePolicy policy = s.store;
    corvane::After(policy.frames, {}, [productId, policy] {
        // Looked up when the answer is due, not at the call, so a product registered during the
        // wait can still be bought.
        auto product = GetProduct(productId);
        if (!product) {
            corvane::Fail(productId, PurchaseFailureReason::ProductUnavailable, "the store does not sell this product");
            return;
        }
        switch (policy.outcome) {
            case StoreOutcome::Complete: corvane::Complete(*product, false); break;
            case StoreOutcome::Fail:
                corvane::Fail(productId, PurchaseFailureReason::UserCancelled, "the purchase was cancelled");
                break;
            case StoreOutcome::Defer: corvane::Defer(productId); break;
        }
    });
}

void CorvaneBrume::RestorePurchases(std::function<void(bool, const std::string&)> done) {
    const bool enabled = S().iapEnabled;
    Record("restore_purchases", {{"enabled", enabled}});
    // The answer always comes on a later frame, as a store's does.
    corvane::After(std::max(1, S().store.frames), {}, [enabled, done = std::move(done)] {
        int restored = 0;
        if (enabled)
            for (const std::string& id : OwnedProducts())
                if (auto product = GetProduct(id)) {
                    corvane::Complete(*product, true);
                    ++restored;
                }
        if (done)
            done(enabled, !enabled        ? "Purchases are disabled"
                          : restored == 0 ? "No purchases to restore"
                                          : std::to_string(restored) + " purchases restored");
    });
}

// A price set by hand wins, even an empty one, then the text of the product; an unknown product
// gives an empty string.
std::string CorvaneBrume::GetLocalizedProductPrice(const std::string& productId) {
    auto& prices = S().prices;
    if (auto it = prices.find(productId); it != prices.end()) return it->second;
    auto product = GetProduct(productId);
    return product ? product->priceText : std::string();
}

void CorvaneBrume::SetLocalizedProductPrice(const std::string& productId, const std::string& price) {
    S().prices[productId] = price;
}

// Merges into the catalogue: a known id is replaced in its place, a new one goes to the end, and
// products registered earlier but absent here stay. Invalid ids are skipped without a log line.
void CorvaneBrume::RegisterProducts(const std::vector<StoreProduct>& products) {
    auto& catalogue = S().catalogue;
    for (const StoreProduct& p : products) {
        if (!corvane::ValidId(p.id)) continue;
        auto it = std::find_if(catalogue.begin(), catalogue.end(), [&](const StoreProduct& c) { return c.id == p.id; });
        if (it != catalogue.end())
            *it = p;
        else
            catalogue.push_back(p);
    }
}

// The store file wins over the game's catalogue for the same id, and its entry replaces the whole
// product, not single fields.
std::optional<StoreProduct> CorvaneBrume::GetProduct(const std::string& productId) {
    auto& s = S();
    if (auto it = s.fileProducts.find(productId); it != s.fileProducts.end()) return it->second;
    for (const StoreProduct& p : s.catalogue)
        if (p.id == productId) return p;
    return std::nullopt;
}

// Follows the same precedence as GetProduct. A catalogue of b, a with a store file holding a and c
// gives b, the file's a, then c: replaced products keep their place, and new ones follow in id
// order, as the map yields them.
std::vector<StoreProduct> CorvaneBrume::Products() {
    auto& s = S();
    std::vector<StoreProduct> all = s.catalogue;
    for (const auto& entry : s.fileProducts) {
        // Not a structured binding: clang 14 cannot capture one in a lambda.
        const auto& wanted = entry.first;
        const auto& p = entry.second;
        auto it = std::find_if(all.begin(), all.end(), [&](const StoreProduct& c) { return c.id == wanted; });
        if (it != all.end())
            *it = p;
        else
            all.push_back(p);
    }
    return all;
}

std::vector<std::string> CorvaneBrume::OwnedProducts() { return S().owned; }
std::vector<std::string> CorvaneBrume::DeferredPurchases() { return S().deferred; }

void CorvaneBrume::ApproveDeferredPurchases() {
    // Taken out of the state first, because a listener told below may start a purchase that is
    // deferred at once; it then joins the emptied list instead of changing the one being walked.
    // The clear is needed since a moved-from vector's content is unspecified.
    auto ids = std::move(S().deferred);
    S().deferred.clear();
    for (const std::string& id : ids) {
        // Approval completes the purchase whatever the current policy or enabled flag says; just a
        // product no longer found makes it fail.
        if (auto product = GetProduct(id))
            corvane::Complete(*product, false);
        else
            corvane::Fail(id, PurchaseFailureReason::ProductUnavailable, "the store does not sell this product");
    }
}

StorePolicy CorvaneBrume::PurchasePolicy() { return S().store; }

// Clamps the frames of its own copy before storing it, so an out-of-range count is corrected, not
// refused.
void CorvaneBrume::SetStorePolicy(StorePolicy policy) {
    policy.frames = corvane::ClampFrames(policy.frames);
    S().store = policy;
}

void CorvaneBrume::SetIAPEnabled(bool enabled) { S().iapEnabled = enabled; }

// Works one way: true opens the store and makes purchases complete, with the frames kept, while
// false changes nothing and does not close it.
void CorvaneBrume::SetDebugPurchases(bool enabled) {
    if (!enabled) return;
    S().iapEnabled = true;
    S().store.outcome = StoreOutcome::Complete;
}

std::optional<StoreOutcome> CorvaneBrume::StoreOutcomeNamed(const std::string& word) {
    if (word == "complete") return StoreOutcome::Complete;
    if (word == "fail") return StoreOutcome::Fail;
    if (word == "defer") return StoreOutcome::Defer;
    return std::nullopt;
}

const char* CorvaneBrume::NameOf(StoreOutcome outcome) {
    switch (outcome) {
        case StoreOutcome::Complete: return "complete";
        case StoreOutcome::Fail: return "fail";
        case StoreOutcome::Defer: return "defer";
    }
    return "fail";
}

// These spellings serve both as the "type" in purchase records and, through TypeNamed, as the
// words store.json may use, so a change here changes what that file must say.
const char* CorvaneBrume::NameOf(StoreProduct::Type type) {
    switch (type) {
        case StoreProduct::Type::Consumable: return "Consumable";
        case StoreProduct::Type::NonConsumable: return "NonConsumable";
        case StoreProduct::Type::Subscription: return "Subscription";
        case StoreProduct::Type::Unknown: return "Unknown";
    }
    return "Unknown";
}
