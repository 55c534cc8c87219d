#include "online/ServerBaseData.h"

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
