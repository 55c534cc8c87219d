// One ad's record in the ad history of the publisher signals: made when the ad loads, merged with
// what its close tells; kept in the preferences in its stored form (member names, unset values as
// null) and sent in its signals form (short keys, unset and empty values left out, booleans as 0
// and 1). Empty texts count as unset.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct ZephAdData {
    std::string Id;         // impression id
    std::string Placement;  // "fs" or "rv"
    std::string AdNetwork;
    std::optional<double> Cpm;
    std::string CreativeId;
    std::string ReviewCreativeId;
    bool IsShown = false;
    std::optional<bool> IsClicked;
    std::optional<int> Duration;  // seconds
    std::optional<bool> IsSkipped;
    std::string Date;  // UTC time text
    std::string PromotedAppId;

    // The kept record takes what it lacks from the newer one; date and shown flag always follow it.
    void Merge(const ZephAdData& newer);
    nlohmann::ordered_json ToDictionary() const;
    nlohmann::ordered_json ToStored() const;
    // A stored record; fields of another kind read as unset. Throws for a value that is no object.
    static ZephAdData FromStored(const nlohmann::json& stored);
};
