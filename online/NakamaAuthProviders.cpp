// Making the sign-in provider of a login type.
#include <stdexcept>
#include <string>

#include "online/AppleAuthProvider.h"
#include "online/EmailPasswordAuthProvider.h"
#include "online/GooglePlayAuthProvider.h"
#include "online/NakamaUtils.h"

// The base class keeps just a weak pointer to the server, so a provider does not prolong its life.
std::shared_ptr<NakamaAuthProvider> NakamaUtils::ToNakamaAuthProvider(ELoginType loginType, std::shared_ptr<INakamaServerAccess> server) {
    switch (loginType) {
        case ELoginType::Apple: return std::make_shared<AppleAuthProvider>(server);
        case ELoginType::Google: return std::make_shared<GooglePlayAuthProvider>(server);
        case ELoginType::Email: return std::make_shared<EmailPasswordAuthProvider>(server);
    }
    // The switch covers the whole enum, so only a cast value gets here: 3 throws "loginType: 3".
    throw std::out_of_range("loginType: " + std::to_string(static_cast<int32_t>(loginType)));
}
