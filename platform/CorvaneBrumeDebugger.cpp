/*
 * Fills the debug panel's tab with one group of controls per ad kind and one for the store, which
 * read and write CorvaneBrume's policies through its static methods. The tab keeps no state of its
 * own: the labels are built from a policy read while the screen is filled, and an outcome button
 * or a frames entry reads the policy again, changes one field and writes the whole back. Typed
 * frame counts pass through Frames first, so text it refuses leaves the policy as it was.
 */
#include "platform/CorvaneBrumeDebugger.h"

#include <charconv>

#include "engine/Log.h"
#include "platform/CorvaneBrume.h"

namespace {

std::string Describe(const AdPolicy& p) {
    return std::string(CorvaneBrume::NameOf(p.outcome)) + " after " + std::to_string(p.frames) + " frames";
}

// Whole frames within the stand-in's bounds, else none (logged).
std::optional<int> Frames(const std::string& text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character it cannot use, so "90x" parses as 90 but leaves end
    // short of the text's end and is refused. Empty text, a leading space and a number too large
    // for int come back as an error in ec.
    if (ec != std::errc() || end != text.data() + text.size() || n < 0 || n > CorvaneBrume::MaxFrames) {
        engine::Log::Warning("SDK tab: frames '" + text + "' is no whole number from 0 to " +
                             std::to_string(CorvaneBrume::MaxFrames));
        return std::nullopt;
    }
    return n;
}

// get and set are plain function pointers, so one body serves both ad kinds; the callbacks capture
// them by value since they may run after this call has returned.
void AdGroup(Screen& screen, const char* title, AdPolicy (*get)(), void (*set)(AdPolicy)) {
    screen.OpenFoldout(title, true);
    screen.Label("Next:", Describe(get()));
    for (AdOutcome outcome : {AdOutcome::Rewarded, AdOutcome::Aborted, AdOutcome::Failed}) {
        std::string label = CorvaneBrume::NameOf(outcome);
        // Relies on the names starting with a lower-case ASCII letter: 'r' - 'a' + 'A' gives 'R',
        // so the button reads "Rewarded".
        label[0] = static_cast<char>(label[0] - 'a' + 'A');
        screen.Button(label, [get, set, outcome] {
            AdPolicy p = get();
            p.outcome = outcome;
            set(p);
        });
    }
    screen.InputField("Frames:", std::to_string(get().frames), [get, set](const std::string& text) {
        if (auto n = Frames(text)) {
            AdPolicy p = get();
            p.frames = *n;
            set(p);
        }
    });
    screen.CloseFoldout();
}

}  // namespace

void CorvaneBrumeDebugger::SetupScreen(Screen& screen) {
    AdGroup(screen, "Rewarded videos", &CorvaneBrume::RewardedVideoPolicy, &CorvaneBrume::SetRewardedVideoPolicy);
    AdGroup(screen, "Interstitials", &CorvaneBrume::InterstitialPolicy, &CorvaneBrume::SetInterstitialPolicy);
    screen.OpenFoldout("Store", true);
    // A snapshot for the texts of this group; the callbacks read the policy afresh, so choosing an
    // outcome keeps frames entered since.
    const StorePolicy store = CorvaneBrume::PurchasePolicy();
    screen.Label("Next:", std::string(CorvaneBrume::NameOf(store.outcome)) + " after " + std::to_string(store.frames) +
                              " frames");
    screen.Toggle(
        "Store open", CorvaneBrume::IsIAPEnabled(), [](bool on) { CorvaneBrume::SetIAPEnabled(on); },
        [] { return CorvaneBrume::IsIAPEnabled(); });
    for (StoreOutcome outcome : {StoreOutcome::Complete, StoreOutcome::Fail, StoreOutcome::Defer}) {
        std::string label = CorvaneBrume::NameOf(outcome);
        label[0] = static_cast<char>(label[0] - 'a' + 'A');
        screen.Button(label, [outcome] {
            StorePolicy p = CorvaneBrume::PurchasePolicy();
            p.outcome = outcome;
            CorvaneBrume::SetStorePolicy(p);
        });
    }
    screen.InputField("Frames:", std::to_string(store.frames), [](const std::string& text) {
        if (auto n = Frames(text)) {
            StorePolicy p = CorvaneBrume::PurchasePolicy();
            p.frames = *n;
            CorvaneBrume::SetStorePolicy(p);
        }
    });
    std::string deferred;
    for (const std::string& id : CorvaneBrume::DeferredPurchases()) deferred += (deferred.empty() ? "" : ", ") + id;
    screen.Label("Deferred:", deferred.empty() ? "none" : deferred);
    screen.Button("Approve deferred", [] { CorvaneBrume::ApproveDeferredPurchases(); });
    std::string owned;
    for (const std::string& id : CorvaneBrume::OwnedProducts()) owned += (owned.empty() ? "" : ", ") + id;
    screen.Label("Owned:", owned.empty() ? "none" : owned);
    screen.CloseFoldout();
}
