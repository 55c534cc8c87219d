// The manor's walkers on the talent screen: villagers who come in at one of four gates, stroll
// the ring road between its four corners and leave by a gate, where a new one comes in. While the
// screen shows, two to four are on the way at any time, and lower ones are drawn over higher ones.
//
// Design note: the road is a graph of eight points: gate k links to corner k, corner k to gate k
// and to the corners beside it. A walker never turns back at a corner (it may leave by the gate
// there), so every walk ends at a gate. Every choice draws from the game's random source
// (RandomSource::Current, seeded by --seed) in a fixed order, and walkers move on unscaled frame
// time, so a run with a fixed seed and frame time makes the same walks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

class UITalentNpc : public engine::Component {
public:
    static constexpr float BASE_MOVE_SPEED = 100;
    static constexpr engine::Vector3 NPC_FACE_LEFT{0.6f, 0.6f, 0.6f};
    static constexpr engine::Vector3 NPC_FACE_RIGHT{-0.6f, 0.6f, 0.6f};
    static constexpr int Gates = 4;

    std::vector<engine::Handle<engine::GameObject>> goNpcItem;  // walker templates (hidden)
    engine::Handle<engine::RectTransform> rectNpcRoot;
    std::vector<engine::Handle<engine::RectTransform>> rectOutsides, rectTurns;  // gates, corners

    struct Walker {
        engine::Handle<engine::RectTransform> rectNpc;
        int index = 0;                    // its template
        int lastPoint = 0, curPoint = 0;  // points: 0-3 the gates, 4-7 the corners
        float speed = 0;
    };
    const std::vector<Walker>& Walkers() const { return walkNpcList_; }
    // One line per walker on the way: its template, the leg it walks, where it is, its speed.
    std::string Describe() const;
    static std::string PointName(int point);
    // The road, its walkers' templates and its points over `parent`'s rectangle.
    static UITalentNpc* Build(engine::UINode parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool IsGate(int point) const { return point < Gates; }
    engine::Vector2 At(int point) const;
    void Spawn(int point, bool partWay);
    void MoveOn(Walker& walker, bool partWay);
    void Arrive(size_t index);

    std::vector<std::vector<int>> pointLinkDic_;
    std::vector<Walker> walkNpcList_;
    std::vector<std::vector<engine::Handle<engine::GameObject>>> npcCacheList_;
};
