/*
 * Moves workers between the battle's pool of free ones and a relic's record, and answers questions
 * about a relic from its handle. Send and Withdraw change both counts together, then refresh the
 * relic's animation and tell the bus. A handle is resolved at each use, so a relic that is gone
 * gives null, false or a default position.
 */
#include "battle/board/RelicWorkers.h"

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/RelicsObject.h"
#include "core/EventManager.h"

namespace {

// The cast is unchecked. It holds because Hold and TutorialRelics build their handles from
// RelicsObject pointers; a handle to another component must not be passed in.
RelicsObject* Object(const RelicWorkers::Relic& relic) { return static_cast<RelicsObject*>(relic.Get()); }

void WorkersChanged(RelicsObject& relic) {
    relic.RefreshAnim();
    if (auto* bus = EventManager::Instance()) bus->EmitOnWorkerChanged();
}

}  // namespace

RelicWorkers::Relic RelicWorkers::Hold(RelicsObject* relic) { return Relic(relic); }

RelicsObject* RelicWorkers::Get(const Relic& relic) { return Object(relic); }

const RelicsData* RelicWorkers::Data(const Relic& relic) {
    const RelicsObject* object = Object(relic);
    return object ? object->relicsData.get() : nullptr;
}

bool RelicWorkers::AnyFree() {
    const GameData* game = BattleRoot::Current().gameData;
    return game && game->workerNum > 0;
}

bool RelicWorkers::Send(const Relic& relic) {
    GameData* game = BattleRoot::Current().gameData;
    RelicsObject* object = Object(relic);
    RelicsData* data = object ? object->relicsData.get() : nullptr;
    // Every check comes before the first write, so a refusal leaves both counts and the status as
    // they were.
    if (!game || !data || game->workerNum <= 0) return false;
    data->status = RelicsStatus::Work;
    data->workerNum += 1;
    game->workerNum -= 1;
    WorkersChanged(*object);
    return true;
}

bool RelicWorkers::Withdraw(const Relic& relic) {
    GameData* game = BattleRoot::Current().gameData;
    RelicsObject* object = Object(relic);
    RelicsData* data = object ? object->relicsData.get() : nullptr;
    if (!game || !data || data->workerNum <= 0) return false;
    data->workerNum -= 1;
    game->workerNum += 1;
    // With two workers, the first withdrawal leaves one and keeps Work, the second leaves none and
    // gives Wait. The record's workTime is not touched, so work already done is kept.
    data->status = data->workerNum > 0 ? RelicsStatus::Work : RelicsStatus::Wait;
    WorkersChanged(*object);
    return true;
}

std::string RelicWorkers::TimeLabel(float seconds) { return RelicsObject::TimeLabel(seconds); }

std::vector<RelicWorkers::Relic> RelicWorkers::TutorialRelics() {
    std::vector<Relic> found;
    const GameController* board = BattleRoot::Current().boardController;
    if (!board) return found;
    for (const auto& [id, handle] : board->relics) {
        RelicsObject* relic = handle.Get();
        const RelicsData* data = relic ? relic->relicsData.get() : nullptr;
        if (data && data->relics && data->relics->Type == 0 && data->relics->ChildType == 1 &&
            data->relics->Model.size() == 1)
            found.push_back(Relic(relic));
    }
    return found;
}

engine::Vector3 RelicWorkers::Position(const Relic& relic) {
    const RelicsObject* object = Object(relic);
    if (!object) return {};
    if (object->spRenderer) {
        const auto center = object->spRenderer->bounds().center;
        // The sprite's centre is flattened to z 0, while the fallback below keeps the transform's
        // own z.
        return {center.x, center.y, 0};
    }
    return object->transform()->position();
}

void RelicWorkers::Click(const Relic& relic) {
    if (RelicsObject* object = Object(relic)) object->OnClick();
}
