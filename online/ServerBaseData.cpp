/*
 * Default behaviour of a save record, plus the number check for its JSON. Init marks a record as
 * filled from defaults, which makes OnLoaded pass it to the save hook.
 */
#include "online/ServerBaseData.h"

#include <cmath>

bool ServerBaseData::ShouldReplaceWith(const ServerBaseData&) { return true; }

void ServerBaseData::OnLoaded() {
    if (_hasBeenInitializedFromDefault) Save();
}

int32_t ServerBaseData::CompareTo(const ServerBaseData&) const { return 0; }

void ServerBaseData::Save() {
    if (OnSave) {
        // A copy: the hook may replace itself (the store dropping the record).
        auto hook = OnSave;
        hook(*this);
    }
}

void ServerBaseData::Init() {
    InitFromDefaults();
    _hasBeenInitializedFromDefault = true;
}

std::string ServerBaseData::ToJsonText() const {
    Json j = Json::object();
    WriteJson(j);
    return savejson::Dump(j);
}

void savejson::SanitizeNumbers(ServerBaseData::Json& j) {
    // Walks lists and objects down to their single values; integers and texts stay untouched.
    if (j.is_structured()) {
        for (auto& child : j) SanitizeNumbers(child);
        return;
    }
    if (!j.is_number_float()) return;
    const double v = j.get<double>();
    if (!std::isfinite(v)) throw std::out_of_range("a number in the save is not finite");
    if (v == std::floor(v)) {
        // Kept just under the 64-bit limit of about 9.22e18, so the cast below is defined. 3.0
        // becomes 3.
        if (std::fabs(v) >= 9.2e18) throw std::out_of_range("a number in the save is too large");
        j = static_cast<int64_t>(v);
        return;
    }
    if (std::fabs(v) >= 2147483648.0) throw std::out_of_range("a fractional number in the save is too large");
}
