// The shown and timed part of one buff on a unit: a pooled object under the unit's body that
// starts the buff's effects, ticks them every interval, counts the time a unit spends frozen,
// stunned or numbed, and ends the effects when its time is up or when it is removed, rolling
// the buff's chained end buff.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace QuickType {
struct Buff;
}
class BuffData;
class Unit;

class BuffObject : public engine::Component {
public:
    float dt = 0;
    float interval = 0;
    std::shared_ptr<BuffData> buffData;
    const QuickType::Buff* buff = nullptr;
    bool isDebuff = false;
    bool AniRecyle = false;
    std::string poolKey;

    void Show(std::shared_ptr<BuffData> data, Unit* unit);
    // Ends the effects (once), returns the object to its pool and tells the unit; the removed
    // record, or none when the buff was not running. Without `chain` the end buff is not rolled
    // (a unit being released takes no new buff).
    std::shared_ptr<BuffData> Remove(bool chain = true);
    Unit* GetUnit() const;
    // One frame of the buff's clock (the engine calls it each frame; tests step it directly).
    void Tick(float frameTime);

protected:
    void Update() override;

private:
    engine::Handle<engine::Component> unit_;
};

// The buff list of a unit or a prop: each removal ends the buff by its object's Remove, over a
// copy of the list (the object takes itself out of it).
namespace buff_list {
std::shared_ptr<BuffData> Remove(std::vector<engine::Handle<BuffObject>>& list, int32_t id);
void Forget(std::vector<engine::Handle<BuffObject>>& list, BuffObject* buff);
void RemoveAll(std::vector<engine::Handle<BuffObject>>& list);
bool Contains(const std::vector<engine::Handle<BuffObject>>& list, int32_t id);
}  // namespace buff_list
