// The shelf of new items below the board: it rolls what arrives between waves (how many cell
// pieces, which props at which levels), keeps the row of things still on it, lays the row out,
// follows the drag handlers' pick-up, put-back, replace and drag-end events, and at the end of
// the edit phase pays the leftover props as coins and removes the leftovers.
//
// Design note. A static controller, as every battle has one shelf; the things themselves are
// made by the board controller and their records live in GameData. The row is centred on x 0 at
// y −11 and squeezed to fit −3.9 … 3.9; every slide runs on real time, so it plays while the
// battle stands still.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/board/BaseObject.h"
#include "engine/Handle.h"

namespace QuickType {
struct Prop;
struct Reward;
}  // namespace QuickType
class BaseObjectData;
class GameController;
class GameData;
class IBattlePlayer;
class PropObject;

class EditPropController {
public:
    static constexpr float SHOW_THINGS_ORIGIN_Y = -11;
    static constexpr float SHOW_THINGS_MIN_X = -3.9f;

    static inline std::vector<engine::Handle<BaseObject>> items;
    static inline GameData* gameData = nullptr;
    static inline IBattlePlayer* userData = nullptr;
    static inline GameController* gameController = nullptr;

    static void Init();
    static void Clear();
    static void RandomThings(int32_t num);
    static void RefreshThings(int32_t num);
    static std::vector<std::pair<int32_t, int32_t>> RandomReward(int32_t num, const QuickType::Reward& reward);
    static void AddProps(const std::vector<std::pair<int32_t, int32_t>>& propList);
    static void ShowThings(bool anim);
    static void RemoveItems();
    static bool FlyItemCoin();
    static std::vector<const QuickType::Prop*> GetUnlockPropByType(int32_t type);
    static std::vector<const QuickType::Prop*> GetAvailableProps(const std::vector<const QuickType::Prop*>& ids);
    static std::vector<int32_t> GetPutPropByType(const std::vector<int32_t>& types);
    static const QuickType::Prop* RandomByWeight(const std::vector<const QuickType::Prop*>& props);
    static void RefreshPos(bool isInit, bool anim);

    static void OnPickUp(BaseObject* baseObject, BaseObjectData* baseObjectData);
    static void OnPutBack(BaseObject* baseObject);
    static void OnPropReplace(PropObject* propObject, PropObject* replaced);
    static void OnDragEnd();

    // The things of the row, left to right (dropped ones skipped).
    static std::vector<BaseObject*> Items();
};
