// The publisher SDK stand-in's one state, shared by its topic files (initialisation and
// analytics, ads, the store). Not for other code: the facade is CorvaneBrume.h.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/CorvaneBrume.h"

namespace corvane {

struct State {
    CorvaneBrumeOptions options;
    bool initStarted = false;
    bool initialized = false;
    InitResult result;
    std::vector<std::function<void(const InitResult&)>> subscribers;
    nlohmann::json items = nlohmann::json::object();
    std::vector<IPurchaseListener*> listeners;
    std::map<std::string, std::string> prices;  // set by hand; before the catalogue's texts
    std::vector<AnalyticsRecord> records;
    SdkContext session;
    bool iapEnabled = false;
    AdPolicy rewardedVideo;
    AdPolicy interstitial;
    StorePolicy store;
    bool adRunning = false;
    int adCount = 0;                                   // the ads of this run, for their impression ids
    int64_t gameStartedAt = -1;                        // the wall clock at the last game start, for game durations
    std::vector<StoreProduct> catalogue;               // registered by the game, in order
    std::map<std::string, StoreProduct> fileProducts;  // from the store file
    std::string ledgerPath;
    std::vector<std::string> owned;     // the ledger: owned non-consumables, in purchase order
    std::vector<std::string> deferred;  // purchases waiting for approval
    uint64_t generation = 0;            // drops answers posted before a Reset
};

State& S();

// Records one analytics call (with the session's context) and appends its line to the log.
void Record(std::string kind, nlohmann::json data);

// Runs `tick` with the frames left after each of the next `frames` frames and then `end`, all on
// the main thread; with no frames `end` runs at once. Dropped when the stand-in is reset.
void After(int frames, std::function<void(int left)> tick, std::function<void()> end);

// Reads a small JSON file of the data folder (or another path): an object, or none (absent,
// too big, too deep or no object; the last three are logged).
std::optional<nlohmann::json> ReadObjectFile(const std::string& path);

// Frames kept within 0 .. CorvaneBrume::MaxFrames.
int ClampFrames(long long frames);

// The stand-in's own files under the data folder.
std::string DataFile(const char* name);

// Reads the ad and store policies of the files and variables over the options' (Initialize).
void LoadAdPolicies();
void LoadStore();

}  // namespace corvane
