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
    // The id a new installation takes instead of a fresh GUID (tests: the --device-id option).
    static inline std::string newInstallationId;

    void Init();
    const std::string& DeviceID() const { return _deviceID; }
    void SetDeviceID(const std::string& id);
    void Save() const;
    // Forgets the id everywhere it is kept (log-out).
    static void Delete();

    // A usable id: letters, digits, "-" and "_", at most 64 (a GUID, or an id given for tests);
    // anything else, such as a path, is a damaged value.
    static bool IsDeviceId(const std::string& text);

private:
    std::string _deviceID;
};
