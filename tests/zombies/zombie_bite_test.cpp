#include "game/resources_controller.hpp"
#include "zombie_level.hpp"
#include "zombies/zombie_body_events.hpp"

namespace {

// A walker put beside the soldier on the ground floor, off the wall.
class ZombieBite : public ZombieLevel {
  protected:
    void SetUp() override {
        Load();
        StopSpawning();
    }
    ZombieController* BesideHim(float dx) {
        const platform::Vec3 at = soldier().transform().position();
        ZombieController* z = Release({at.x + dx, at.y + 0.02f, 0.0f});
        if (z) z->JumpOnTheGround();
        return z;
    }
    static ZombieBodyEvents* Handler(ZombieController& z) {
        return z.transform().GetChild(0)->gameObject().GetComponent<ZombieBodyEvents>();
    }
};

// The attack clip's bite event reaches the soldier's damage form within the handler's reach (inclusive)
// and takes exactly enemyDamage; beyond it nothing happens.
TEST_F(ZombieBite, TheBiteEventTakesEnemyDamageWithinReach) {
    const int bite = ResourcesController::Of(world).enemyDamage;
    ASSERT_GT(bite, 0);
    struct Case {
        float reachFraction;
        bool bites;
    };
    for (const Case c : {Case{0.5f, true}, Case{0.99f, true}, Case{1.1f, false}}) {
        ZombieController* z = BesideHim(0.0f);
        ASSERT_NE(z, nullptr);
        ZombieBodyEvents* handler = Handler(*z);
        ASSERT_NE(handler, nullptr);
        const platform::Vec3 at = soldier().transform().position();
        z->transform().setPosition({at.x + handler->distanceToAttack * c.reachFraction, at.y, 0.0f});
        const int before = soldier().Health();
        handler->CheckAttackState();
        EXPECT_EQ(before - soldier().Health(), c.bites ? bite : 0)
            << "at " << c.reachFraction << " of the reach";
        z->DestroyMe();
    }
}

// Left to itself, a zombie within distanceToAttack stops, attacks, and its clip bites him: his health
// falls in steps of enemyDamage.
TEST_F(ZombieBite, AnAttackingZombieBitesHimThroughItsClip) {
    const int bite = ResourcesController::Of(world).enemyDamage;
    ZombieController* z = BesideHim(0.6f);
    ASSERT_NE(z, nullptr);
    int first = 0;
    for (int frame = 0; frame < 180 && first == 0; ++frame) {
        const int before = soldier().Health();
        Frames(1);
        first = before - soldier().Health();
    }
    EXPECT_TRUE(z->IsFiring());
    EXPECT_EQ(first, bite);
    Seconds(2.0f);
    EXPECT_EQ((100 - soldier().Health()) % bite, 0);
    EXPECT_LT(soldier().Health(), 100 - bite) << "it keeps biting while he stands there";
}

}  // namespace
