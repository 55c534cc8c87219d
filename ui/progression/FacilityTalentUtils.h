// Small shared steps of the facility and talent screens: the held/price text and bar of a price,
// a money's icon and name, and the refusal a player meets when a price is not held.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class UIImage;
}

namespace FacilityTalentUi {

// "held/price" as plain integers.
std::string HeldOf(int32_t held, int32_t price);
// held / price for a bar; a price of 0 or less reads as paid (a full bar), never a division by 0.
float Progress(int32_t held, int32_t price);
// The money's icon key and translated name; empty for a money the configuration does not know.
std::string MoneyIcon(int32_t moneyId);
std::string MoneyName(int32_t moneyId);
// Puts a sprite into the image (kept in its box, aspect kept); an empty key hides the image.
void SetIcon(engine::UIImage* image, const std::string& key);
// "ui_error" and the toast "Not enough {money}."
void RefuseWant(int32_t moneyId);

}  // namespace FacilityTalentUi
