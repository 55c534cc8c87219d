// The persistent device id: a GUID created once per installation, kept in the preferences
// under "nakama.login_state" as {"_deviceID": "..."}.
//
// The id signs the player in and names the save folder, so losing it orphans the saves. A copy
// lives in a small file of its own ("device_id" in the data folder, readable by the user only,
// written atomically); when neither the preference nor the file holds a usable id, the id is
// recovered from the name of an existing save folder. A new id is made only when there is
// none of these, so never while saves of another id exist.
#pragma once

#include <string>

class NakamaLoginState {
public:
    static constexpr const char* PrefsKey = "nakama.login_state";
    static constexpr const char* FileName = "device_id";

    void Init();
    const std::string& DeviceID() const { return _deviceID; }
    void SetDeviceID(const std::string& id);
    void Save() const;
    // Forgets the id everywhere it is kept (log-out).
    static void Delete();

    // The 36-character hyphenated form of a GUID; anything else is a damaged value.
    static bool IsDeviceId(const std::string& text);

private:
    std::string _deviceID;
};
