/*
 * Helpers for showing prices, icons and scroll positions on the facility and talent screens. The
 * money lookups return an empty string when the config or the entry is absent, and SetIcon turns
 * an empty key into a hidden image, so the two can be chained without a check between them.
 */
#include "ui/progression/FacilityTalentUtils.h"

#include <algorithm>
#include <charconv>

#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"

namespace FacilityTalentUi {

std::string HeldOf(int32_t held, int32_t price) { return std::to_string(held) + "/" + std::to_string(price); }

float Progress(int32_t held, int32_t price) {
    // A free item counts as fully paid, which also avoids dividing by zero. The result is not
    // capped: 150 held for a price of 100 gives 1.5.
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

std::string General(float value) {
    char text[32];
    // Writes the shortest text that reads back as the same float, whatever the locale: 12.0 gives
    // "12" and 0.5 gives "0.5".
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

void ScrollToReached(engine::GameObject* content, const engine::RectTransform* window, int32_t reached, float padding,
                     float rowStep) {
    auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !window) return;
    float target = 0;
    // The first two rows leave the list at the top. With a padding of 20 and a step of 200, row 5
    // gives -20 + 3 * 200 = 580, cut to 500 if the content is 500 taller than the window. The
    // inner max keeps the upper bound from going below zero when the content is shorter, as
    // std::clamp requires.
    if (reached >= 3) {
        target = -padding + static_cast<float>(reached - 2) * rowStep;
        target = std::clamp(target, 0.0f, std::max(0.0f, rect->rect().h - window->rect().h));
    }
    // Stops a scroll still under way; SetTarget below ties the new tween to the same rect, so the
    // next call can find it.
    engine::Tweens::Kill(rect);
    engine::UITweens::AnchorPosY(rect, target, 0.3f).SetTarget(rect);
}

}  // namespace FacilityTalentUi
