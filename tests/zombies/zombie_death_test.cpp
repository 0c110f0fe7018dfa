#include "platform/physics/circle_collider_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "zombie_level.hpp"
#include "zombies/behaviour_tree/parallel.hpp"
#include "zombies/move_on_the_walls.hpp"
#include "zombies/zombie_bt.hpp"

namespace {

class ZombieDeath : public ZombieLevel {
  protected:
    void SetUp() override {
        Load();
        StopSpawning();
        zombie = Release({-3.0f, 7.0f, 0.0f});  // on the wall above the upper floor
        ASSERT_NE(zombie, nullptr);
        zombie->onDeathEvent.Subscribe(&spawner(), [this] { ++removals; });
        Frames(20);
    }
    int Kills() { return world.trace().Count("zombie_killed"); }

    ZombieController* zombie = nullptr;
    int removals = 0;
};

// Killed while climbing: OnDead runs once, the tree stops, the corpse blinks for 1.6 s and goes back to
// the pool, reporting its removal once.
TEST_F(ZombieDeath, TheDeathBranchCountsOneKillAndTheCorpseReturnsToThePool) {
    zombie->TakeDamage(1000, {1.0f, 0.0f}, {-3.0f, 7.0f});
    Frames(3);
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(missions().killedZombies, 1);
    EXPECT_TRUE(zombie->GetComponent<ZombieBT>()->aiRoot->isTerminated);
    Seconds(1.5f);
    EXPECT_TRUE(zombie->gameObject().activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(zombie->gameObject().activeSelf());
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(zombie->onDeathEvent.size(), 0u);
    EXPECT_EQ(pool().itemList.back(), &zombie->gameObject());
}

// Taken back (a dead zone, falling behind) while its corpse is hidden mid-blink: the copy's next life
// starts whole, visible, able to throw, without a climb target, and is not counted again.
TEST_F(ZombieDeath, ACopyReturnedMidBlinkComesBackWholeAndIsNotCountedTwice) {
    auto* walls = zombie->GetComponent<MoveOnTheWalls>();
    zombie->canThrow = false;
    zombie->TakeDamage(1000, {1.0f, 0.0f}, {-3.0f, 7.0f});
    Frames(3);
    walls->targetPosition = {-3.0f, 4.0f};
    Seconds(1.05f);  // first blink: hidden
    platform::SpriteRenderer* sprite = zombie->spriteRenderer.get();
    ASSERT_FALSE(sprite->enabled());
    zombie->DestroyMe();
    EXPECT_EQ(removals, 1);

    // Hand this very copy out next.
    pool().itemList.erase(&zombie->gameObject());
    pool().itemList.push_front(&zombie->gameObject());
    ASSERT_EQ(Release({2.0f, 7.0f, 0.0f}), zombie);
    EXPECT_EQ(zombie->Health(), zombie->StartHealth());
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(zombie->canThrow);
    EXPECT_EQ(walls->targetPosition, platform::Vec2{});
    Seconds(3.0f);
    EXPECT_TRUE(zombie->gameObject().activeSelf());
    EXPECT_FALSE(zombie->GetComponent<ZombieBT>()->aiRoot->isTerminated);
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(missions().killedZombies, 1);
}

// Damage after death is ignored; the fatal hit moves the corpse to the dead layer.
TEST_F(ZombieDeath, TheFatalHitDisablesTheCircleAndLaterHitsAreIgnored) {
    zombie->TakeDamage(60, {1.0f, 0.0f}, {});
    zombie->TakeDamage(60, {1.0f, 0.0f}, {});
    EXPECT_FALSE(zombie->circleCollider2D->enabled());
    ASSERT_GE(world.layers().Find("DeadEnemy"), 0) << "data/physics.json names the corpse layer";
    EXPECT_EQ(zombie->gameObject().layer(), world.layers().Find("DeadEnemy"));
    const int deadType = zombie->movementSettings.deadType;
    EXPECT_TRUE(deadType == 1 || deadType == 2);
    zombie->TakeDamage(60, {1.0f, 0.0f}, {});
    EXPECT_EQ(zombie->Health(), -20);
}

}  // namespace
