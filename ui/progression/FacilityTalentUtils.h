// Small shared steps of the facility and talent screens: the held/price text and bar of a price,
// a money's icon and name, and the refusal a player meets when a price is not held.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class RectTransform;
class UIImage;
}  // namespace engine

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
// A float in general decimal notation, point as separator ("8", "7.6", "0.35").
std::string General(float value);
// Scrolls a list of equal rows so that the row before the last one reached heads its window
// (less the list's top padding), once `reached` is 3 or more; otherwise to the top. Never past
// the list's end; tweened over 0.3 s.
void ScrollToReached(engine::GameObject* content, const engine::RectTransform* window, int32_t reached, float padding,
                     float rowStep);

}  // namespace FacilityTalentUi
