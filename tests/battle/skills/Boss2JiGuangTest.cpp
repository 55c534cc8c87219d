// The boss volley: shots FireInterval apart after each "atk", each aimed at the target of its own
// moment, passing through every unit but their target; a shot without a target ends the firing;
// lucky kills add rounds.
#include <gtest/gtest.h>

#include <vector>

#include "battle/skills/BaseBullet.h"
#include "battle/skills/Boss2JiGuang.h"
#include "tests/battle/skills/BossScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

constexpr const char* kBeam = "Assets/Prefab/Game/Bullet/TestBeam.prefab";

class Boss2JiGuangTest : public BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        Template(kBeam,
                 {{"id", "beam"}, {"bullet", "ArrowBullet"}, {"collider", {{"shape", "circle"}, {"radius", 0.2}}}});
        SkillData& row = Row(20321);
        row.Prefab = kBeam;
        row.Speed = 5;
        row.Num = 3;
        row.FireInterval = 0.15f;
        row.AtkType = 1;  // the farthest
        row.AtkRange = row.AtkRange1 = 6;
        row.Round = 1;
    }
    std::vector<int32_t> Aims() const {
        std::vector<int32_t> out;
        engine::Transform* layer = root.Layer(1);
        for (int i = 0; i < layer->childCount(); ++i)
            if (auto* b = layer->GetChild(i)->GetComponent<BaseBullet>(); b && !b->removed)
                out.push_back(b->bulletData.targetId);
        return out;
    }
};

TEST_F(Boss2JiGuangTest, ShotsLeaveOneAfterAnotherEachAtTheTargetOfItsMomentAndPassOthers) {
    ZombieObject* boss = Body("b1", 0, 4);
    ZombieObject* inTheWay = Body("m1", 0, 2);
    ZombieObject* far = Body("m1", 0, -1);
    ZombieObject* next = Body("m1", 1, -0.5f);
    auto volley = Give<Boss2JiGuang>(boss, 20321);
    EXPECT_EQ(volley->anim, "skill1");
    ASSERT_TRUE(volley->IsTargetReady());
    volley->OnTrigger();
    volley->AnimEvent("atk");
    EXPECT_TRUE(Aims().empty());  // nothing inside the call
    Frames(1);
    EXPECT_EQ(Aims(), (std::vector<int32_t>{far->id()}));
    far->Concealed(true);  // out of reach for a moment: the next shot takes the farthest other
    Frames(7);             // 0.16 s
    EXPECT_EQ(Aims(), (std::vector<int32_t>{far->id(), next->id()}));
    far->Concealed(false);
    Frames(8);  // 0.32 s
    EXPECT_EQ(Aims().size(), 3u);
    Frames(60);
    EXPECT_FALSE(Hurt(inTheWay));
    EXPECT_TRUE(Hurt(far));
    EXPECT_TRUE(Hurt(next));
}

TEST_F(Boss2JiGuangTest, NoTargetEndsTheFiringAndLuckyKillsAddRounds) {
    ScriptedRandom random;  // every draw 0
    ZombieObject* boss = Body("b1", 0, 4);
    ZombieObject* hero = Body("m1", 0, 1);
    Row(20321).KillComboRatio = 1;
    auto volley = Give<Boss2JiGuang>(boss, 20321);
    volley->OnTrigger();
    volley->OnKillUnit();
    volley->OnKillUnit();
    EXPECT_EQ(volley->roundLimit, 3);
    hero->Data()->mHp = 0;
    volley->AnimEvent("atk");
    Frames(2);
    EXPECT_FALSE(volley->IsFiring());
    Frames(20);  // the later shots find nobody either: the firing stays ended
    EXPECT_FALSE(volley->IsFiring());
    EXPECT_EQ(BaseBullet::ActiveCount(), 0);
}

}  // namespace
}  // namespace unittest
