#include "engine/Tween.h"

namespace engine {
void Tweens::Update(float, float) {}
void Tweens::Clear() {}
}  // namespace engine
