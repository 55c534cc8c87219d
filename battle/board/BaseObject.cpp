/*
 * Tilts a returned thing at random, turning it by a tween on unscaled time.
 */
#include "battle/board/BaseObject.h"

#include "battle/BattleRoot.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

void BaseObject::PutBack() {
    const float tilt = BattleRoot::Current().Random().Range(-10.0f, 10.0f);
    // Unscaled, so it still turns while the battle is paused.
    engine::Tweens::LocalRotateZ(transform(), tilt, 0.4f).SetUnscaled();
}
