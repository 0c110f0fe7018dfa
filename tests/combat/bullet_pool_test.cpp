/*
 * Takes bullets from the fixture's pool until none is left, hands them back and fires one again
 * after use. The pool holds three bullets here, and the tests that empty it depend on that number.
 * Free bullets wait inactive in a list used as a stack, so the last one returned is the next one
 * out. The comment bubbles in the last test work differently: they stay in their list, and being
 * inactive is what makes them free.
 */
#include "combat/bullet_pool.hpp"

#include "combat/projectile_controller.hpp"
#include "level_fixture.hpp"
#include "platform/physics/rigid_body_2d.hpp"

namespace {

using BulletPoolTest = LevelFixture;

TEST_F(BulletPoolTest, StartMakesBulletCountInactiveBulletsUnderThePool) {
    ASSERT_EQ(bullets->bulletPlayerList.size(), 3u);
    for (platform::GameObject* bullet : bullets->bulletPlayerList) {
        EXPECT_FALSE(bullet->activeSelf());
        EXPECT_EQ(bullet->transform().parent(), &bullets->transform());
        EXPECT_NE(bullet->GetComponent<ProjectileController>(), nullptr);
    }
}

TEST_F(BulletPoolTest, AnEmptyPoolReportsNoBulletAndNeverGrows) {
    platform::GameObject* taken[3];
    for (auto*& bullet : taken) {
        bullet = bullets->getPlayerBullet();
        ASSERT_NE(bullet, nullptr);
        EXPECT_TRUE(bullet->activeInHierarchy());
    }
    // Counted with the pool already drained, so a bullet made to serve the fourth request would
    // show up as one more child.
    const std::size_t children = static_cast<std::size_t>(bullets->transform().childCount());
    EXPECT_EQ(bullets->getPlayerBullet(), nullptr);
    EXPECT_EQ(static_cast<std::size_t>(bullets->transform().childCount()), children) << "no bullet made";
    bullets->TakeBack(taken[1]);
    EXPECT_EQ(bullets->getPlayerBullet(), taken[1]);
}

TEST_F(BulletPoolTest, ABulletHandedBackTwiceIsHandedOutOnce) {
    platform::GameObject* bullet = bullets->getPlayerBullet();
    bullets->TakeBack(bullet);
    // A second entry for the same bullet would make the list four long and let two callers hold
    // one object.
    bullets->TakeBack(bullet);
    EXPECT_EQ(bullets->bulletPlayerList.size(), 3u);
    platform::GameObject* a = bullets->getPlayerBullet();
    platform::GameObject* b = bullets->getPlayerBullet();
    platform::GameObject* c = bullets->getPlayerBullet();
    EXPECT_TRUE(a != b && b != c && a != c);
    EXPECT_EQ(bullets->getPlayerBullet(), nullptr);
}

TEST_F(BulletPoolTest, AReusedBulletStartsFromRest) {
    platform::GameObject* bullet = bullets->getPlayerBullet();
    auto* shot = bullet->GetComponent<ProjectileController>();
    shot->velocity = {1.0f, 0.0f};
    shot->ThrowProjectile();
    PhysicsSteps(2);
    shot->Destroy();
    // The same bullet comes back on top of the stack; launched straight up it must not keep its old drift.
    ASSERT_EQ(bullets->getPlayerBullet(), bullet);
    shot->velocity = {0.0f, 1.0f};
    shot->rigidBody->setVelocity({7.0f, 0.0f});  // whatever motion the body still carries
    shot->ThrowProjectile();
    PhysicsSteps(1);
    EXPECT_NEAR(shot->rigidBody->velocity().x, 0.0f, 1e-4f);
    // The launch velocity {0, 1} acts as an impulse of 1, so one step later the body moves at 1 /
    // mass, with nothing left of the 7 set on x.
    EXPECT_NEAR(shot->rigidBody->velocity().y, 1.0f / shot->rigidBody->mass, 1e-3f)
        << "impulse over the bullet's mass";
}

TEST_F(BulletPoolTest, CommentsAreHandedOutInCreationOrderWhileInactive) {
    bullets->commentCount = 2;
    bullets->commentPrefab = Prefab("blood1");
    bullets->OnStart();
    ASSERT_EQ(bullets->commentList.size(), 2u);
    // getComment takes the first inactive bubble in the list, so both are switched off to start
    // from a known state.
    for (auto* bubble : bullets->commentList)
        bubble->SetActive(false);
    EXPECT_EQ(bullets->getComment(), bullets->commentList[0]);
    EXPECT_EQ(bullets->getComment(), bullets->commentList[1]);
    EXPECT_EQ(bullets->getComment(), nullptr) << "all bubbles showing";
    bullets->commentList[0]->SetActive(false);
    EXPECT_EQ(bullets->getComment(), bullets->commentList[0]);
}

}  // namespace
