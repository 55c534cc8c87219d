// The persistent device id: a GUID created once per installation, kept in the preferences
// under "nakama.login_state" as {"_deviceID": "..."}.
#pragma once

#include <string>

class NakamaLoginState {
public:
    static constexpr const char* PrefsKey = "nakama.login_state";
    // The id a new installation takes instead of a fresh GUID (tests: the --device-id option).
    static inline std::string newInstallationId;

    void Init();
    const std::string& DeviceID() const { return _deviceID; }
    void SetDeviceID(const std::string& id);
    void Save() const;

private:
    std::string _deviceID;
};
