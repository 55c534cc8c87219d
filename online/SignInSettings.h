// Which sign-in types this platform offers. On Linux (no Apple or Google Play Games) the list is
// a setting: the environment variable KEEPLINE_LOGIN_TYPES ("Email,Google,Apple"), e-mail alone
// by default.
#pragma once

#include <string_view>
#include <vector>

#include "online/NakamaAuthProvider.h"

class NakamaManager;

class SignInSettings {
public:
    static constexpr const char* LoginTypesVariable = "KEEPLINE_LOGIN_TYPES";

    static std::vector<ELoginType> PlatformLoginTypes();
    // Names separated by commas, case-insensitive; unknown names and repeats are skipped.
    static std::vector<ELoginType> ParseLoginTypes(std::string_view text);
    // The manager makes its providers with NakamaUtils::ToNakamaAuthProvider for this list.
    static void Install(NakamaManager& manager);
};
