/*
 * Follows blood, muzzle flames and shells from their pools and back, then tries the fixed blood
 * pool. The pooled effects end by themselves, through a clip or a timer, and go back to the pool
 * that made them, whatever type they claim to be. BloodPool at the end works by another rule: its
 * items never leave their two lists, and an item is free while it is inactive.
 */
#include <algorithm>

#include "combat/blood_controller.hpp"
#include "combat/blood_pool.hpp"
#include "combat/shell_controller.hpp"
#include "combat/shot_effect_controller.hpp"
#include "level_fixture.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "player/my_player_controller.hpp"

namespace {

// objectList contains the free items only, so an item found there has been handed back. The
// comparison is by address, so an equal copy doesn't count.
bool Holds(const PoolObject& pool, const platform::GameObject* item) {
    return std::find(pool.objectList.begin(), pool.objectList.end(), item) != pool.objectList.end();
}

class EffectsTest : public LevelFixture {
  protected:
    // The soldier as the shells see him: only his facing (horizontal scale) matters.
    void Soldier(float scaleX) {
        platform::GameObject* o = world.CreateObject("soldier");
        // Inactive, so that his controller doesn't run; the shells need only his transform,
        // reached through the scene's playerController.
        o->SetActive(false);
        o->transform().setLocalScale({scaleX, 1.0f, 1.0f});
        scene->playerController = o->AddComponent<MyPlayerController>();
    }
};

class BloodReturn : public EffectsTest, public ::testing::WithParamInterface<BloodType> {
  protected:
    PoolObject* PoolOf(BloodType type) {
        switch (type) {
            case BloodType::type1:
                return scene->bloodPool1.get();
            case BloodType::type2:
                return scene->bloodPool2.get();
            case BloodType::explode1:
                return scene->explodePool1.get();
            case BloodType::explode2:
                return scene->explodePool2.get();
        }
        // Reached only with a value outside the four types above.
        return nullptr;
    }
};

TEST_P(BloodReturn, DestroyHandsTheItemBackToThePoolThatMadeItWhateverItsType) {
    // The item says it is of another type than its pool's: the pool that made it takes it back, and no
    // other pool gains it.
    PoolObject* maker = PoolOf(GetParam());
    platform::GameObject* item = maker->getPoolItem();
    auto* blood = item->GetComponent<BloodController>();
    // The remainder keeps the value within 0 to 3: a type of value 3 becomes (3 + 1) % 4 = 0.
    blood->effectType = static_cast<BloodType>((static_cast<int>(GetParam()) + 1) % 4);
    blood->Destroy();
    EXPECT_FALSE(item->activeSelf());
    for (BloodType other : {BloodType::type1, BloodType::type2, BloodType::explode1, BloodType::explode2})
        EXPECT_EQ(Holds(*PoolOf(other), item), other == GetParam()) << static_cast<int>(other);
}

INSTANTIATE_TEST_SUITE_P(Effects, BloodReturn,
                         ::testing::Values(BloodType::type1, BloodType::type2, BloodType::explode1,
                                           BloodType::explode2));

TEST_F(EffectsTest, BloodNoPoolMadeIsOnlyDeactivated) {
    // Made straight from the prefab, so it has no pool to go back to and must not slip into one of
    // the same type.
    platform::GameObject* item = world.Instantiate(scene->bloodPool1->objectPrefab, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(item, nullptr);
    item->GetComponent<BloodController>()->Destroy();
    EXPECT_FALSE(item->activeSelf());
    for (PoolObject* pool : {scene->bloodPool1.get(), scene->bloodPool2.get(), scene->explodePool1.get(),
                             scene->explodePool2.get()})
        EXPECT_FALSE(Holds(*pool, item));
}

TEST_F(EffectsTest, TheEndOfTheSplashAnimationReturnsTheBlood) {
    platform::GameObject* item = scene->bloodPool2->getPoolItem();
    Frame(10);
    EXPECT_TRUE(item->activeSelf()) << "still splashing";
    // After 10 frames (about 0.17 s) the splash still runs, after 25 (about 0.42 s) it is over, so
    // the end of the clip lies in between.
    Frame(15);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_TRUE(Holds(*scene->bloodPool2, item));
    EXPECT_EQ(scene->bloodPool2->getPoolItem(), item) << "and plays again from \"Start\"";
    // The second use needs the full clip again: an animation left at its end would not bring the
    // item back a second time.
    Frame(25);
    EXPECT_FALSE(item->activeSelf());
}

TEST_F(EffectsTest, TheFlameReturnsAfterItsClipDetachedAndKeepsOnlyTheSignOfItsScale) {
    platform::GameObject* point = world.CreateObject("flame point");
    PoolObject* pool = scene->playerFlamePool.get();
    ASSERT_EQ(pool->objectList.size(), 2u);
    EXPECT_FALSE(pool->objectList[0]->activeSelf()) << "a copy made by the pool waits inactive";
    // The last entry is the next one out, so this flame can be given its odd scale before it is
    // taken.
    platform::GameObject* flame = pool->objectList.back();
    flame->transform().setLocalScale({-2.5f, 3.0f, 1.0f});
    ASSERT_EQ(pool->getPoolItem(), flame);
    // -2.5 becomes -1 and 3 becomes 1: the mirroring survives, the size doesn't.
    EXPECT_EQ(flame->transform().localScale(), (platform::Vec3{-1.0f, 1.0f, 1.0f}));
    flame->transform().SetParent(&point->transform());
    Frame(4);  // 0.067 s of a 0.08 s clip
    EXPECT_TRUE(flame->activeSelf());
    Frame(2);
    EXPECT_FALSE(flame->activeSelf());
    // Left attached, a free flame would go on moving with the point, and be destroyed along with
    // it.
    EXPECT_EQ(flame->transform().parent(), nullptr);
    EXPECT_TRUE(Holds(*pool, flame));
}

struct ShellCase {
    ShellType type;       // what the shell says it is
    bool fromPistolPool;  // which pool made it
};

class ShellReturn : public EffectsTest, public ::testing::WithParamInterface<ShellCase> {};

TEST_P(ShellReturn, AShellGoesBackToThePoolThatMadeItWhateverItsType) {
    PoolObject* maker =
        GetParam().fromPistolPool ? scene->playerShellPistolPool.get() : scene->playerShellShotgunPool.get();
    platform::GameObject* shell = maker->getPoolItem();
    auto* controller = shell->GetComponent<ShellController>();
    controller->shellType = GetParam().type;
    // Given a parent and some motion first, so that the detaching and the zero velocity checked
    // below are real changes.
    shell->transform().SetParent(&level->transform());
    PhysicsSteps(3);
    controller->DestroyMe();
    EXPECT_FALSE(shell->activeSelf());
    EXPECT_EQ(shell->transform().parent(), nullptr);
    EXPECT_EQ(controller->rigidBody->velocity(), (platform::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(Holds(*scene->playerShellPistolPool, shell), GetParam().fromPistolPool);
    EXPECT_EQ(Holds(*scene->playerShellShotgunPool, shell), !GetParam().fromPistolPool);
}

// Each shell claims a type that doesn't fit its maker, so a return chosen by type would fail.
INSTANTIATE_TEST_SUITE_P(Effects, ShellReturn,
                         ::testing::Values(ShellCase{ShellType::shotgun, true},
                                           ShellCase{ShellType::rifle, false}));

// expectedSignX is the sign of the shell's horizontal speed, the opposite of the soldier's scale.
struct Facing {
    float soldierScaleX;
    float expectedSignX;
};

class ShellEjection : public EffectsTest, public ::testing::WithParamInterface<Facing> {};

TEST_P(ShellEjection, TheShellFliesBackwardsAndUp) {
    // The soldier must exist before the shell is taken, so that his facing is known when it is
    // thrown.
    Soldier(GetParam().soldierScaleX);
    platform::GameObject* shell = scene->playerShellPistolPool->getPoolItem();
    PhysicsSteps(1);
    const platform::Vec2 v = shell->GetComponent<ShellController>()->rigidBody->velocity();
    EXPECT_GT(v.y, 0.0f);
    // Multiplying by the expected sign lets one check serve both sides: facing right, a speed of
    // -2 times -1 gives 2, which passes.
    EXPECT_GT(v.x * GetParam().expectedSignX, 0.0f) << v.x;
}

INSTANTIATE_TEST_SUITE_P(Effects, ShellEjection, ::testing::Values(Facing{1.0f, -1.0f}, Facing{-1.0f, 1.0f}));

TEST_F(EffectsTest, AShellReturnsAfterItsTime) {
    platform::GameObject* shell = scene->playerShellPistolPool->getPoolItem();
    const float time = shell->GetComponent<ShellController>()->time;
    // The life is read from the shell, so the test holds for other values in the prefab. It looks
    // two frames before the end and two after, which also covers the fraction cut off by the cast.
    Frame(static_cast<int>(time * 60.0f) - 2);
    EXPECT_TRUE(shell->activeSelf());
    Frame(4);
    EXPECT_FALSE(shell->activeSelf());
    EXPECT_TRUE(Holds(*scene->playerShellPistolPool, shell));
}

class ExplodePoolTest : public LevelFixture {
  protected:
    // Hides the fixture's Pool(name, count) within this class. The fields are set before the frame
    // runs, because the items are made at the start, itemCount of them for each of the two lists.
    BloodPool* Pool(int count) {
        auto* pool = world.CreateObject("fixed pool")->AddComponent<BloodPool>();
        pool->itemCount = count;
        pool->itemPrefab1 = Prefab("blood1");
        pool->itemPrefab2 = Prefab("blood2");
        Frame();
        return pool;
    }
};

TEST_F(ExplodePoolTest, ItemsComeFromTheirListUntilAllAreActive) {
    BloodPool* pool = Pool(2);
    ASSERT_EQ(pool->itemList1.size(), 2u);
    ASSERT_EQ(pool->itemList2.size(), 2u);
    EXPECT_EQ(pool->itemList1[0]->transform().parent(), nullptr) << "not attached under the pool";
    EXPECT_FALSE(pool->itemList2[1]->activeSelf());
    EXPECT_EQ(pool->getItem(2), pool->itemList2[0]);
    EXPECT_EQ(pool->getItem(2), pool->itemList2[1]);
    EXPECT_EQ(pool->getItem(2), nullptr);
    EXPECT_EQ(pool->getItem(1), pool->itemList1[0]);
    // Switching an item off is all it takes to free it; there is no call to hand it back.
    pool->itemList2[0]->SetActive(false);
    EXPECT_EQ(pool->getItem(2), pool->itemList2[0]);
}

TEST_F(ExplodePoolTest, OtherNumbersAndAnEmptyPoolGiveNothing) {
    BloodPool* pool = Pool(1);
    EXPECT_EQ(pool->getItem(0), nullptr);
    // Only 1 and 2 stand for a list; the numbers on either side give null instead of falling back
    // to one of them.
    EXPECT_EQ(pool->getItem(3), nullptr);
    // With a count of 0 both lists are empty, and a valid number still gives null, as the pool
    // makes nothing on demand.
    EXPECT_EQ(Pool(0)->getItem(1), nullptr);
}

}  // namespace
