#include "engine/Log.h"
#include "online/IDataConfigurator.h"

namespace {
void Fake(const std::string& message) { engine::Log::Error(message + ". This is a dummy implementation."); }
}  // namespace

void DummyDataConfig::InstallData(NakamaManager&) { Fake("Fake data installation"); }

void DummyDataConfig::OpenCloudSaveSelectAccountPopUp(const std::vector<std::shared_ptr<ServerBaseData>>&,
                                                      std::function<void(AccountMergeOption)> closeCallback) {
    Fake("Fake cloud save select account popup");
    // The answer comes before this method returns, so the caller must be ready to receive it
    // during the call.
    if (closeCallback) closeCallback(AccountMergeOption::KeepCurrent);
}

void DummyDataConfig::ReloadGame() { Fake("Fake game reload"); }

void DummyDataConfig::OnDataLoaded(bool isReloading) {
    // With true this logs "On Data Loaded, isReloading: True. This is a dummy implementation."
    Fake(std::string("On Data Loaded, isReloading: ") + (isReloading ? "True" : "False"));
}
