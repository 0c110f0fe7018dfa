#include "zombies/patrol.hpp"
#include "combat/bullet_pool.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "zombie_level.hpp"
#include "zombies/track_players_bullets.hpp"

namespace {

// One zombie off the wall, far from the soldier; the tests drive its parts by hand between frames.
class ZombieParts : public ZombieLevel {
  protected:
    void SetUp() override {
        Load();
        StopSpawning();
        zombie = Release({-14.0f, 0.02f, 0.0f});
        ASSERT_NE(zombie, nullptr);
        zombie->JumpOnTheGround();
        Frames(1);  // its start hooks: the bullet sense finds its owner
        patrol = zombie->GetComponent<Patrol>();
        ASSERT_NE(patrol, nullptr);
    }
    ZombieController* zombie = nullptr;
    Patrol* patrol = nullptr;
};

// Centred at x = 10 with a half-width of 3 and speed 2: the walk starts to the right, turns on the first
// pass beyond 13 (strictly), does not turn again while already walking back, and turns once more below 7.
TEST_F(ZombieParts, APatrolTurnsOnlyStrictlyBeyondItsEnds) {
    patrol->distance = 3.0f;
    patrol->speed = 2.0f;
    zombie->transform().setPosition({10.0f, 0.02f, 0.0f});
    patrol->SetPosition();
    int turns = 0;
    patrol->onChangeDirection.Subscribe(&spawner(), [&turns] { ++turns; });
    struct Step {
        float x;
        float velocityX;
        bool turned;
    };
    for (const Step s : {Step{12.0f, 2.0f, false}, Step{13.0f, 2.0f, false}, Step{13.01f, -2.0f, true},
                         Step{13.5f, -2.0f, false}, Step{7.0f, -2.0f, false}, Step{6.99f, 2.0f, true}}) {
        zombie->transform().setPosition({s.x, 0.02f, 0.0f});
        patrol->Patrolling();
        EXPECT_EQ(patrol->velocity.x, s.velocityX) << "at x " << s.x;
        EXPECT_EQ(patrol->changeDirection, s.turned) << "at x " << s.x;
        EXPECT_EQ(zombie->rigidBody->velocity().x, s.velocityX) << "the body walks at the patrol's velocity";
    }
    EXPECT_EQ(turns, 2);
}

TEST_F(ZombieParts, ThePatrolInterruptHoldsFromExactlyItsTime) {
    patrol->timeToInterrupt = 2.5f;
    for (const auto& [time, due] : {std::pair{2.49f, false}, std::pair{2.5f, true}, std::pair{3.0f, true}}) {
        patrol->timeInPatrolling = time;
        EXPECT_EQ(patrol->IfTimeToInterrupt(), due) << time;
    }
}

// Two player bullets through the sensing trigger, the second within `wait` of the first, keep
// bulletIsNear raised until `wait` after the second one.
TEST_F(ZombieParts, TheBulletFlagLastsWaitSecondsAfterTheLatestBullet) {
    auto* sense = zombie->transform().GetChild(1)->gameObject().GetComponent<TrackPlayersBullets>();
    ASSERT_NE(sense, nullptr);
    const float wait = sense->wait;  // seconds, as the zombie's data gives it
    ASSERT_GT(wait, 0.2f);
    platform::GameObject* bullet = level().playerBulletPool->getPlayerBullet();
    ASSERT_NE(bullet, nullptr);
    bullet->transform().setPosition({-30.0f, 8.0f, 0.0f});  // far from everything: only the calls below count
    auto* collider = bullet->GetComponent<platform::BoxCollider2D>();

    sense->OnTriggerEnter(*collider);
    EXPECT_TRUE(zombie->bulletIsNear());
    Seconds(wait * 0.6f);
    sense->OnTriggerEnter(*collider);
    Seconds(wait - 0.05f);
    EXPECT_TRUE(zombie->bulletIsNear()) << "past the wait after the first bullet, within it after the second";
    Seconds(0.1f);
    EXPECT_FALSE(zombie->bulletIsNear());
}

}  // namespace
