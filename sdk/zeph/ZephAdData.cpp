/*
 * Fills, merges and converts the record of one ad. A record made at load and a later one for the
 * same ad are joined by Merge; ToStored writes the form that FromStored reads back, and
 * ToDictionary writes the short form for the signals. The helpers turn empty text and unset
 * optionals into null and null back into unset, so a stored record comes back with the same gaps.
 */
#include "sdk/zeph/ZephAdData.h"

#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

Json TextOrNull(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

template <class T>
Json OptionalOrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

std::string ReadText(const nlohmann::json& stored, const char* key) {
    auto it = stored.find(key);
    return it != stored.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// The tests on the optionals ask whether a value is present, not whether it is true: a kept
// IsClicked of false stays false. With a kept Cpm of 1.2 and a newer one of 0.9 the result is 1.2.
void ZephAdData::Merge(const ZephAdData& newer) {
    if (AdNetwork.empty()) AdNetwork = newer.AdNetwork;
    if (CreativeId.empty()) CreativeId = newer.CreativeId;
    if (ReviewCreativeId.empty()) ReviewCreativeId = newer.ReviewCreativeId;
    if (PromotedAppId.empty()) PromotedAppId = newer.PromotedAppId;
    if (!Cpm) Cpm = newer.Cpm;
    if (!IsClicked) IsClicked = newer.IsClicked;
    if (!Duration) Duration = newer.Duration;
    if (!IsSkipped) IsSkipped = newer.IsSkipped;
    Date = newer.Date;
    IsShown = newer.IsShown;
}

// "placement" and "is_shown" are in every result, the first as null when empty. An interstitial
// with only a Cpm of 1.5 gives "fs", 1.5 and 0.
Json ZephAdData::ToDictionary() const {
    Json out = Json::object();
    out["placement"] = TextOrNull(Placement);
    if (!CreativeId.empty()) out["crea_id"] = CreativeId;
    if (!ReviewCreativeId.empty()) out["review_crea_id"] = ReviewCreativeId;
    if (!AdNetwork.empty()) out["ad_network"] = AdNetwork;
    if (Cpm) out["cpm"] = *Cpm;
    if (!Date.empty()) out["date"] = Date;
    if (Duration) out["duration"] = *Duration;
    out["is_shown"] = IsShown ? 1 : 0;
    if (IsClicked) out["is_clicked"] = *IsClicked ? 1 : 0;
    if (IsSkipped) out["is_skipped"] = *IsSkipped ? 1 : 0;
    if (!PromotedAppId.empty()) out["promoted_app_id"] = PromotedAppId;
    return out;
}

// The names must match those FromStored looks up: a key it does not find reads as unset, without
// an error.
Json ZephAdData::ToStored() const {
    return Json{{"Id", TextOrNull(Id)},
                {"Placement", TextOrNull(Placement)},
                {"AdNetwork", TextOrNull(AdNetwork)},
                {"Cpm", OptionalOrNull(Cpm)},
                {"CreativeId", TextOrNull(CreativeId)},
                {"ReviewCreativeId", TextOrNull(ReviewCreativeId)},
                {"IsShown", IsShown},
                {"IsClicked", OptionalOrNull(IsClicked)},
                {"Duration", OptionalOrNull(Duration)},
                {"IsSkipped", OptionalOrNull(IsSkipped)},
                {"Date", TextOrNull(Date)},
                {"PromotedAppId", TextOrNull(PromotedAppId)}};
}

ZephAdData ZephAdData::FromStored(const nlohmann::json& stored) {
    if (!stored.is_object()) throw std::runtime_error("an ad record is not an object");
    ZephAdData ad;
    ad.Id = ReadText(stored, "Id");
    ad.Placement = ReadText(stored, "Placement");
    ad.AdNetwork = ReadText(stored, "AdNetwork");
    ad.CreativeId = ReadText(stored, "CreativeId");
    ad.ReviewCreativeId = ReadText(stored, "ReviewCreativeId");
    ad.Date = ReadText(stored, "Date");
    ad.PromotedAppId = ReadText(stored, "PromotedAppId");
    if (auto it = stored.find("Cpm"); it != stored.end() && it->is_number()) ad.Cpm = it->get<double>();
    if (auto it = stored.find("IsShown"); it != stored.end() && it->is_boolean()) ad.IsShown = it->get<bool>();
    if (auto it = stored.find("IsClicked"); it != stored.end() && it->is_boolean()) ad.IsClicked = it->get<bool>();
    if (auto it = stored.find("IsSkipped"); it != stored.end() && it->is_boolean()) ad.IsSkipped = it->get<bool>();
    if (auto it = stored.find("Duration"); it != stored.end() && it->is_number_integer()) {
        // Read as 64 bits first so the range test sees the full number: 3000000000 does not fit
        // and leaves Duration unset.
        const auto d = it->get<int64_t>();
        if (d >= INT32_MIN && d <= INT32_MAX) ad.Duration = static_cast<int>(d);
    }
    return ad;
}
