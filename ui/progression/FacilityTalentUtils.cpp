#include "ui/progression/FacilityTalentUtils.h"

#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"

namespace FacilityTalentUi {

std::string HeldOf(int32_t held, int32_t price) { return std::to_string(held) + "/" + std::to_string(price); }

float Progress(int32_t held, int32_t price) {
    if (price <= 0) return 1.0f;
    return static_cast<float>(held) / static_cast<float>(price);
}

std::string MoneyIcon(int32_t moneyId) {
    const ConfigManager* config = Home::Config();
    const auto* money = config ? config->GetMoneyConfig(moneyId) : nullptr;
    return money ? money->Icon.str() : std::string();
}

std::string MoneyName(int32_t moneyId) {
    const ConfigManager* config = Home::Config();
    const auto* money = config ? config->GetMoneyConfig(moneyId) : nullptr;
    return money ? Utils::GetLanguage(money->Name.str()) : std::string();
}

void SetIcon(engine::UIImage* image, const std::string& key) {
    if (!image) return;
    image->gameObject()->SetActive(!key.empty());
    if (key.empty()) return;
    image->preserveAspect = true;
    UISpriteLoader::Load(image, key);
}

void RefuseWant(int32_t moneyId) {
    Home::PlaySound("ui_error");
    Home::Tip(Utils::FormatLanguage("UITipScript5", MoneyName(moneyId)));
}

}  // namespace FacilityTalentUi
