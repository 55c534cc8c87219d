/*
 * Turns a comma-separated text of sign-in names, taken from the environment, into the list of
 * login types a manager offers, and sets the factory that makes a provider from a type and a
 * server.
 */
#include "online/SignInSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "online/NakamaManager.h"
#include "online/NakamaUtils.h"

// The result keeps the order of the text: "Google, email,google" gives Google, then Email. A text
// without a known name gives an empty list.
std::vector<ELoginType> SignInSettings::ParseLoginTypes(std::string_view text) {
    std::vector<ELoginType> types;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        std::string name;
        for (char c : text.substr(start, end - start)) {
            if (!std::isspace(static_cast<unsigned char>(c))) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        for (ELoginType t : {ELoginType::Apple, ELoginType::Google, ELoginType::Email}) {
            std::string known = ToString(t);
            std::transform(known.begin(), known.end(), known.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (name == known && std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
        }
        // After the last piece end equals text.size(), so start passes it and the loop ends.
        start = end + 1;
    }
    return types;
}

std::vector<ELoginType> SignInSettings::PlatformLoginTypes() {
    // A variable that is set but empty counts as unset.
    if (const char* value = std::getenv(LoginTypesVariable); value && *value) return ParseLoginTypes(value);
    return {ELoginType::Email};
}

void SignInSettings::Install(NakamaManager& manager) {
    NakamaManager::ProviderFactory = [](ELoginType type, std::shared_ptr<NakamaServer> server) {
        return NakamaUtils::ToNakamaAuthProvider(type, std::move(server));
    };
    manager._AndroidSupportedProviders = PlatformLoginTypes();
}
