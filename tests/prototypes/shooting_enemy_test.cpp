/*
 * Puts the raider enemy, the shooter and patroller trees, the distance switch and the enemy's gun
 * through their rules in a small world stepped by hand. A raider switches himself off during his
 * first frame, so most tests take one from Awake, which switches him on again and steps once more.
 * Where the soldier stands is read from the world's LevelState, so the tests write soldierPosition
 * and leave his object alone. Wiring faults are checked through the captured log, shots and hits
 * through the world's trace.
 */
#include <string>
#include <vector>
#include "game/level_state.hpp"

#include <gtest/gtest.h>

#include "camera/player_position.hpp"
#include "combat/level_fixture.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "player/my_player_controller.hpp"
#include "prototypes/enemy_gun.hpp"
#include "prototypes/my_enemy_controller.hpp"
#include "prototypes/object_distance_controller.hpp"
#include "prototypes/patroller_bt.hpp"
#include "prototypes/shooter_bt.hpp"
#include "zombies/behaviour_tree/bt.hpp"

namespace {

using platform::Vec2;
using platform::Vec3;
using States = MyCharacterController::CharacterStates;

// Raiders of data/templates/raider.json in a bare level, held in the air (no gravity) and standing
// still (no speed), with a soldier who runs no hooks: the tests move the shared player position.
class ShootingEnemy : public LevelFixture {
  protected:
    ShootingEnemy() {
        platform::GameObject* o = world.CreateObject("soldier");
        // Off before the controller is added, so that adding it starts no hooks and the health set
        // below stays as it is.
        o->SetActive(false);
        soldier = o->AddComponent<MyPlayerController>();
        soldier->health = 100;
        scene->playerController = soldier;
    }

    // The raider comes back before any frame has run: his start hooks are still to come and aiRoot
    // is not yet taken. Gravity and speed are cleared here so that the first frame already leaves
    // him where he was put.
    MyEnemyController* Raider(Vec3 at) {
        platform::GameObject* o = world.Instantiate(Prefab("raider"), at);
        o->GetComponent<platform::RigidBody2D>()->setGravityScale(0.0f);
        auto* e = o->GetComponent<MyEnemyController>();
        e->movementSettings.speedX = 0.0f;
        return e;
    }
    // A raider that ran its start hooks and is on (as the distance switch would leave him).
    MyEnemyController* Awake(Vec3 at = {}) {
        MyEnemyController* e = Raider(at);
        // Two frames are needed: in the first he runs his own start and switches himself off, in
        // the second, now on, his behaviour starts and builds its tree.
        Frame();
        e->gameObject().SetActive(true);
        Frame();
        return e;
    }

    MyPlayerController* soldier = nullptr;
};

// Follows the two stages of his start. After one frame he already points at the root his behaviour
// owns, though the tree is still to be built; the branches are there after the second. The
// behaviour must therefore fill that same root, since a new one would leave him with a stale
// pointer.
TEST_F(ShootingEnemy, SwitchesHimselfOffAtStartAndTakesTheTreeOfHisBehaviour) {
    MyEnemyController* e = Raider({});
    Frame();
    EXPECT_FALSE(e->gameObject().activeSelf());
    auto* behavior = e->GetComponent<ShooterBT>();
    ASSERT_NE(behavior, nullptr);
    EXPECT_EQ(e->aiRoot, behavior->aiRoot.get());
    EXPECT_EQ(e->movementSettings.velocity, (Vec2{1.0f, 0.0f}));
    EXPECT_EQ(e->animationSettings.attackPlaybackSpeed, resources->enemySpeed);
    EXPECT_EQ(e->deathHandler.size(), 1u) << "the soldier's remark on the enemy's death";
    e->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(behavior->shooter(), e) << "the behaviour found the enemy on its object at its start";
    // An assertion, since GetChild(1) below needs the second child to exist.
    ASSERT_EQ(behavior->aiRoot->Children().size(), 2u) << "death, then what he does";
    const auto* act = dynamic_cast<const Ramora::Root*>(behavior->aiRoot->GetChild(1));
    ASSERT_NE(act, nullptr);
    ASSERT_EQ(act->Children().size(), 1u);
    const auto* choice = dynamic_cast<const Ramora::Selector*>(act->Children()[0].get());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->Children().size(), 5u) << "flinch, attack, reload, hunt, patrol";
}

// A behaviour whose tree counts its ticks.
class CountingBT : public EnemyBehavior {
  public:
    int ticks = 0;
    // The root exists before this is called, so the branch is only hung onto it. One Call leaf
    // means one count for each tick of the root, and the captured this stays valid because the
    // behaviour owns the tree.
    void LoadBehavior() override {
        Ramora::BT bt(world().time(), world().random());
        aiRoot->OpenBranch(bt.Call([this] { ++ticks; }));
    }
};

// The enemy and the behaviour hold the same root and both tick it, so 3 frames give 6 ticks.
// Anything in a tree that counts ticks instead of time moves two steps a frame.
TEST_F(ShootingEnemy, HisTreeIsTickedTwiceAFrameByHimAndByHisBehaviour) {
    platform::GameObject* o = world.CreateObject("counted");
    o->AddComponent<platform::RigidBody2D>()->setGravityScale(0.0f);
    o->AddComponent<platform::BoxCollider2D>();
    auto* e = o->AddComponent<MyEnemyController>();
    auto* behavior = o->AddComponent<CountingBT>();
    Frame();
    ASSERT_FALSE(o->activeSelf());
    o->SetActive(true);
    Frame();  // the behaviour's start builds the tree; both frame hooks tick it
    EXPECT_EQ(e->aiRoot, behavior->aiRoot.get());
    // Counted from here because the frame that builds the tree is no measure of a normal one.
    const int before = behavior->ticks;
    Frame(3);
    EXPECT_EQ(behavior->ticks - before, 6);
}

// Neither missing part stops the frames: aiRoot stays null, the frame hook has to cope with that,
// and both the behaviour and the box are reported.
TEST_F(ShootingEnemy, WithoutABehaviourHeStandsStillWithAnErrorLine) {
    platform::LogCapture log;
    platform::GameObject* o = world.CreateObject("bare");
    o->AddComponent<platform::RigidBody2D>()->setGravityScale(0.0f);
    auto* e = o->AddComponent<MyEnemyController>();
    Frame();
    o->SetActive(true);
    Frame(3);
    EXPECT_EQ(e->aiRoot, nullptr);
    EXPECT_TRUE(log.contains(platform::LogLevel::error,
                             "MyEnemyController on 'bare' has no EnemyBehavior; it stands still"));
    EXPECT_TRUE(log.contains(platform::LogLevel::error, "MyEnemyController on 'bare' has no BoxCollider2D"));
}

// Three frames but one error line: the lack is reported at the start and not again in each frame.
// The root is still there, only without children, so reading it needs no null check.
TEST_F(ShootingEnemy, AShooterTreeWithoutItsEnemyIsNotBuiltAndSaysSo) {
    platform::LogCapture log;
    auto* tree = world.CreateObject("lonely")->AddComponent<ShooterBT>();
    Frame(3);
    EXPECT_TRUE(tree->aiRoot->Children().empty());
    EXPECT_EQ(tree->shooter(), nullptr);
    EXPECT_EQ(
        log.count(platform::LogLevel::error, "ShooterBT on 'lonely' needs a MyEnemyController; no tree"), 1);
}

// A selector with nothing to choose from still gives a defined answer: ticked through the root, it
// comes out as Success.
TEST_F(ShootingEnemy, PatrollerTreeIsOneEmptySelectorAndTicksSafely) {
    platform::GameObject* o = world.CreateObject("patroller");
    auto* patroller = o->AddComponent<PatrollerBT>();
    Frame(3);
    ASSERT_EQ(patroller->aiRoot->Children().size(), 1u);
    const auto* selector = dynamic_cast<const Ramora::Selector*>(patroller->aiRoot->GetChild(0));
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->Children().empty());
    EXPECT_EQ(patroller->aiRoot->Tick(), Ramora::BTState::Success);
}

// One hit of 20 points. A shot flying the way he faces struck him from behind and gives deadType
// 2; one flying against him, or with no horizontal speed, gives 1. When he survives, deadType
// keeps the 0 it was given.
struct DamageCase {
    std::string name;
    int health;
    bool facingRight;
    float velocityX;
    bool hit;      // the HIT trigger is set
    int deadType;  // afterwards
};

class enemyDamage : public ShootingEnemy, public ::testing::WithParamInterface<DamageCase> {};

// Health is not held at zero: 10 less 20 leaves -10. TakeDamage only picks the kind of death; the
// dead flag stays false even after a fatal hit, because setting it is the work of OnDead.
TEST_P(enemyDamage, LowersHealthAndNeverCallsOnDead) {
    const DamageCase& c = GetParam();
    MyEnemyController* e = Awake();
    e->health = c.health;
    e->movementSettings.facingRight = c.facingRight;
    e->movementSettings.deadType = 0;
    platform::Animator* anim = e->bodyAnimator.get();
    ASSERT_NE(anim, nullptr);
    // Cleared first, so that a trigger left from the frames before cannot pass for one set by this
    // hit.
    anim->ResetTrigger(e->hitId);
    e->TakeDamage(20, {c.velocityX, 0.0f}, {0.0f, 0.5f});
    EXPECT_EQ(e->Health(), c.health - 20);
    EXPECT_EQ(anim->GetBool(e->hitId), c.hit);
    EXPECT_EQ(e->movementSettings.deadType, c.deadType);
    EXPECT_FALSE(e->dead);
}

// The limit lies at zero: 60 falls to 40 and sets HIT, while 20 falls to exactly 0 and is already
// fatal.
INSTANTIATE_TEST_SUITE_P(
    Cases, enemyDamage,
    ::testing::Values(DamageCase{"Survives", 60, true, 1.0f, true, 0},
                      DamageCase{"FatalFromBehindFacingRight", 20, true, 1.0f, false, 2},
                      DamageCase{"FatalFromInFrontFacingRight", 20, true, -1.0f, false, 1},
                      DamageCase{"FatalFromBehindFacingLeft", 10, false, -1.0f, false, 2},
                      DamageCase{"FatalFromInFrontFacingLeft", 10, false, 1.0f, false, 1},
                      DamageCase{"FatalWithoutDirection", 20, true, 0.0f, false, 1}),
    [](const auto& info) { return info.param.name; });

// Both forms of TakeDamage are tried, as each must respect the dead flag; otherwise one of the two
// calls would take 10 points.
TEST_F(ShootingEnemy, ADeadEnemyIgnoresDamage) {
    MyEnemyController* e = Awake();
    e->dead = true;
    const int before = e->Health();
    e->TakeDamage(10);
    e->TakeDamage(10, {1.0f, 0.0f}, {});
    EXPECT_EQ(e->Health(), before);
}

// The crawl flag is cleared although the box takes its crawling size and offset: the flag tells
// what he does, the box how the body lies. With the box off nothing would hold up a body that
// falls, so it is made kinematic too.
TEST_F(ShootingEnemy, OnDeadLaysTheBodyDownAndRaisesTheHandler) {
    MyEnemyController* e = Awake();
    int raised = 0;
    e->deathHandler.Subscribe(e, [&raised] { ++raised; });
    // Firing and crawling are switched on first, so that the zero layer weight and the cleared
    // flag below can only come from OnDead.
    e->SetIsFiring(true);
    e->movementSettings.isCrawling = true;
    e->OnDead();
    EXPECT_TRUE(e->dead);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(e->movementSettings.isCrawling);
    EXPECT_EQ(e->bodyAnimator->GetLayerWeight(e->attackLayerIndex), 0.0f);
    EXPECT_TRUE(e->bodyAnimator->GetBool(e->deadId));
    platform::BoxCollider2D* box = e->ownCollider.get();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(box->size, e->movementSettings.colliderSizeCrawl);
    EXPECT_EQ(box->offset, e->movementSettings.colliderOffsetCrawl);
    EXPECT_TRUE(e->rigidBody->isKinematic());
}

// Attack itself guards the count: 1 goes to 0 and the second call leaves it at 0. Reload fills the
// cartridge within the call, without waiting for a frame.
TEST_F(ShootingEnemy, AttackSpendsOneShotAndNeverGoesBelowEmpty) {
    MyEnemyController* e = Awake();
    e->weaponInHand.bulletsInCartridge = 1;
    e->Attack();
    EXPECT_EQ(e->weaponInHand.bulletsInCartridge, 0);
    e->Attack();
    EXPECT_EQ(e->weaponInHand.bulletsInCartridge, 0);
    e->weaponInHand.Reload();
    EXPECT_EQ(e->weaponInHand.bulletsInCartridge, e->weaponInHand.maxBulletsInCartridge);
}

// IsFiring is not a plain read. In the DEAD state it also clears the isFiring field, so going back
// to another state does not bring the firing back; SetIsFiring has to be called again.
TEST_F(ShootingEnemy, FiringFlagDrivesTheLayerAndReadsFalseWhenDead) {
    MyEnemyController* e = Awake();
    e->SetIsFiring(true);
    EXPECT_TRUE(e->IsFiring());
    EXPECT_EQ(e->bodyAnimator->GetLayerWeight(e->attackLayerIndex), 1.0f);
    e->currentState = States::DEAD;
    EXPECT_FALSE(e->IsFiring());
    EXPECT_FALSE(e->isFiring) << "the read clears the flag";
    e->currentState = States::IDLE;
    e->SetIsFiring(false);
    EXPECT_EQ(e->bodyAnimator->GetLayerWeight(e->attackLayerIndex), 0.0f);
}

// A soldier at the very same x counts as being on the left: at 0 an enemy facing right turns and
// one facing left does not.
struct FlipCase {
    bool facingRight;
    float soldierX;  // the enemy stands at x 0
    bool flips;
};

TEST_F(ShootingEnemy, TurnsToFaceTheSoldier) {
    MyEnemyController* e = Awake();
    const FlipCase cases[] = {{true, 2.0f, false},   {true, 0.0f, true},   {true, -2.0f, true},
                              {false, -2.0f, false}, {false, 0.0f, false}, {false, 2.0f, true}};
    for (const FlipCase& c : cases) {
        e->movementSettings.facingRight = c.facingRight;
        // The facing is kept twice, as a flag and as the sign of the x scale, so both are set to
        // agree before each turn and must still agree after it.
        e->transform().setLocalScale({c.facingRight ? 1.0f : -1.0f, 1.0f, 1.0f});
        LevelState::Of(world).soldierPosition = {c.soldierX, 0.0f, 0.0f};
        e->FlipToThePlayer();
        // The inequality works as an exclusive or: facing right and flipping gives true != true,
        // so he must now face left.
        EXPECT_EQ(e->movementSettings.facingRight, c.facingRight != c.flips) << c.soldierX;
        EXPECT_EQ(e->transform().localScale().x > 0.0f, e->movementSettings.facingRight) << c.soldierX;
    }
}

struct SightCase {
    std::string name;
    float soldierX;  // the enemy stands at x 0 with a sight range of 7
    bool dead;
    bool bulletIsNear;
    bool inSight;    // PlayerDistanceControl
    // True when he sees the soldier, when a bullet is near and when he is dead, so two rows have
    // it true with inSight false.
    bool condition;  // ConditionSet
};

class EnemySight : public ShootingEnemy, public ::testing::WithParamInterface<SightCase> {};

TEST_P(EnemySight, SeesTheSoldierUpToHisRangeInclusive) {
    const SightCase& c = GetParam();
    MyEnemyController* e = Awake();
    e->distance = 7.0f;
    e->dead = c.dead;
    e->bulletIsNear = c.bulletIsNear;
    LevelState::Of(world).soldierPosition = {c.soldierX, 0.0f, 0.0f};
    e->SetIsFiring(true);
    EXPECT_EQ(e->PlayerDistanceControl(), c.inSight);
    // For a dead enemy only the answer is checked; what becomes of his firing flag is left open.
    if (!c.inSight && !c.dead) {
        EXPECT_FALSE(e->isFiring) << "out of sight he stops firing";
    }
    EXPECT_EQ(e->ConditionSet(), c.condition);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemySight,
                         ::testing::Values(SightCase{"Near", -3.0f, false, false, true, true},
                                           SightCase{"ExactlyAtRange", -7.0f, false, false, true, true},
                                           SightCase{"JustBeyond", 7.01f, false, false, false, false},
                                           SightCase{"BeyondButABulletIsNear", 20.0f, false, true, false,
                                                     true},
                                           SightCase{"DeadSeesNothing", -3.0f, true, false, false, true}),
                         [](const auto& info) { return info.param.name; });

// Ammunition counts only while rounds are loaded and no reload is running. ConditionReload turns
// false in one row, the empty weapon of a living enemy; a reload under way with 3 rounds loaded,
// or death, makes it true.
TEST_F(ShootingEnemy, AmmunitionAndReloadConditions) {
    MyEnemyController* e = Awake();
    struct Case {
        int loaded;
        bool reloading;
        bool dead;
        bool ammo;    // ThereAreAmmo
        bool reload;  // ConditionReload (not in the HIT state)
    };
    const Case cases[] = {{3, false, false, true, true},
                          {3, true, false, false, true},
                          {0, false, false, false, false},
                          {0, false, true, false, true}};
    for (const Case& c : cases) {
        e->weaponInHand.bulletsInCartridge = c.loaded;
        e->weaponInHand.isReloading = c.reloading;
        e->dead = c.dead;
        // Set again for each row, because ThereAreAmmo clears the flag whenever it answers no.
        e->SetIsFiring(true);
        EXPECT_EQ(e->ThereAreAmmo(), c.ammo) << c.loaded << c.reloading;
        if (!c.ammo) {
            EXPECT_FALSE(e->isFiring);
        }
        EXPECT_EQ(e->ConditionReload(), c.reload) << c.loaded << c.dead;
    }
}

TEST_F(ShootingEnemy, StandingCrawlingAndTurningBlocks) {
    MyEnemyController* e = Awake();
    // A reference and not a copy, so the checks below see each change the calls make.
    const MyCharacterController::MovementSettings& m = e->movementSettings;
    e->Crawl();
    EXPECT_TRUE(m.isCrawling);
    EXPECT_EQ(e->ownCollider->size, m.colliderSizeCrawl);
    // CheckStandPosition is asked twice with only this flag changed, which shows that the near
    // bullet alone keeps him down.
    e->bulletIsNear = true;
    e->CheckStandPosition();
    EXPECT_TRUE(m.isCrawling) << "a shot is near: he stays down";
    e->bulletIsNear = false;
    e->CheckStandPosition();
    EXPECT_FALSE(m.isCrawling);
    EXPECT_EQ(e->ownCollider->size, m.colliderSizeStandUp);
    EXPECT_EQ(e->ownCollider->offset, m.colliderOffsetStandUp);

    // The flag is a request that is used up: one call turns the velocity from 1 to -1 and clears
    // it, so that the next call does not turn him back.
    e->changeDirection = true;
    e->ChangeCurrentDirection();
    EXPECT_EQ(m.velocity, (Vec2{-1.0f, 0.0f}));
    EXPECT_FALSE(e->changeDirection);
    // Health at 0 is enough for IsDead; OnDead is not called here.
    e->SetHealth(0);
    EXPECT_TRUE(e->IsDead());
}

// The radius is strict, unlike the sight range: 9.99 is on and exactly 10 is off. A dead enemy is
// not switched on, but one who is on stays on near the soldier, so the body remains in view, and
// goes off when far away.
struct SwitchCase {
    std::string name;
    float soldierX;  // the enemy stands at x 0; the switch's radius is 10
    bool soldierDead;
    bool enemyDead;
    bool enemyActive;  // before the frame
    bool activeAfter;
};

class DistanceSwitch : public ShootingEnemy, public ::testing::WithParamInterface<SwitchCase> {};

// Runs in two frames: the first lets the switch collect its enemies, the second judges the case.
// The raider comes from Raider and not from Awake, as it is the switch that should turn him on.
TEST_P(DistanceSwitch, OnStrictlyWithinTheRadiusOfALivingSoldier) {
    const SwitchCase& c = GetParam();
    MyEnemyController* e = Raider({});
    auto* sw = world.CreateObject("switch")->AddComponent<ObjectDistanceController>();
    sw->distance = 10.0f;
    // Well outside the radius of 10, so the first frame cannot switch him on before the case is
    // set up.
    LevelState::Of(world).soldierPosition = {100.0f, 0.0f, 0.0f};
    Frame();
    ASSERT_EQ(sw->enemies.size(), 1u) << "found although he switched himself off";
    e->dead = c.enemyDead;
    e->gameObject().SetActive(c.enemyActive);
    soldier->dead = c.soldierDead;
    LevelState::Of(world).soldierPosition = {c.soldierX, 0.0f, 0.0f};
    Frame();
    EXPECT_EQ(e->gameObject().activeSelf(), c.activeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceSwitch,
    ::testing::Values(SwitchCase{"Within", -9.99f, false, false, false, true},
                      SwitchCase{"ExactlyAtTheRadiusIsOff", -10.0f, false, false, true, false},
                      SwitchCase{"Beyond", 10.01f, false, false, true, false},
                      SwitchCase{"SoldierDead", -2.0f, true, false, true, false},
                      SwitchCase{"DeadAndOffStaysOff", -2.0f, false, true, false, false},
                      SwitchCase{"DeadButOnNearbyStaysOn", -2.0f, false, true, true, true},
                      SwitchCase{"DeadAndFarIsSwitchedOff", 20.0f, false, true, true, false}),
    [](const auto& info) { return info.param.name; });

// The switch keeps the list it made at its start, so an enemy destroyed later still has an entry
// there. The entry has to be passed over without being used, and the remaining raider must still
// be served.
TEST_F(ShootingEnemy, TheDistanceSwitchSkipsEnemiesDestroyedSinceItsStart) {
    MyEnemyController* e = Raider({});
    MyEnemyController* other = Raider({1.0f, 0.0f, 0.0f});
    auto* sw = world.CreateObject("switch")->AddComponent<ObjectDistanceController>();
    sw->distance = 10.0f;
    Frame();
    world.Destroy(&e->gameObject());
    Frame();
    EXPECT_TRUE(other->gameObject().activeSelf());
}

// --- the gun and its bullets ---

class EnemyGunTest : public ShootingEnemy {
  protected:
    // A fatal failure here keeps the test body from running, so the tests can use gun without a
    // check. The trace is captured last, after firing is switched off, so that the counts belong
    // to the shots made by hand.
    void SetUp() override {
        enemy = Awake({0.0f, 0.0f, 0.0f});
        gun = enemy->GetComponentInChildren<EnemyGun>();
        ASSERT_NE(gun, nullptr);
        enemy->SetIsFiring(false);  // the tests fire by hand
        world.trace().Capture();
    }
    // An active bullet is one in flight. The entry is tested before it is used, since it may be
    // empty.
    int InFlight() const {
        int n = 0;
        for (const auto& b : gun->bullets)
            n += b && b->activeSelf();
        return n;
    }
    // Gives the first active bullet in the order of the pool, not the latest shot, or null when
    // none flies. Tests that fire again must first send the earlier bullet back.
    EnemyBullet* Flying() const {
        for (const auto& b : gun->bullets)
            if (b && b->activeSelf()) return b->GetComponent<EnemyBullet>();
        return nullptr;
    }

    MyEnemyController* enemy = nullptr;
    EnemyGun* gun = nullptr;
};

// Both facings run through the same pool, so a shot must set the sign of the bullet's scale each
// time and not rely on what an earlier flight left. Facing left, the velocity is -1 times the
// weapon's speed.
TEST_F(EnemyGunTest, AShotLeavesTheMuzzleTheWayHeFacesAndSpendsOneRound) {
    ASSERT_EQ(gun->bullets.size(), 6u);
    EXPECT_EQ(InFlight(), 0);
    for (const bool right : {true, false}) {
        enemy->movementSettings.facingRight = right;
        enemy->transform().setLocalScale({right ? 1.0f : -1.0f, 1.0f, 1.0f});
        const int loaded = enemy->weaponInHand.bulletsInCartridge;
        gun->Shoot();
        EnemyBullet* b = Flying();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(enemy->weaponInHand.bulletsInCartridge, loaded - 1);
        EXPECT_EQ(b->velocity, (Vec2{(right ? 1.0f : -1.0f) * enemy->weaponInHand.speed, 0.0f}));
        const Vec3 muzzle = enemy->weaponInHand.bulletSpawn->transform().position();
        EXPECT_EQ(b->transform().position(), muzzle);
        EXPECT_EQ(b->transform().localScale().x > 0.0f, right);
        // Puts the bullet back in the pool, so that Flying finds the next shot in the second pass.
        b->Destroy();
    }
    EXPECT_EQ(world.trace().Count("enemy_shot"), 2);
}

TEST_F(EnemyGunTest, NoShotWhenEmptyDeadOrEveryBulletIsInFlight) {
    enemy->weaponInHand.bulletsInCartridge = 0;
    gun->Shoot();
    EXPECT_EQ(InFlight(), 0);
    // Loaded again so that being dead is the only reason left for not firing.
    enemy->weaponInHand.bulletsInCartridge = 3;
    enemy->dead = true;
    gun->Shoot();
    EXPECT_EQ(InFlight(), 0);
    enemy->dead = false;

    // Rounds in plenty, so that the pool sets the limit: 8 calls with 6 bullets fire 6 times and
    // leave 100 - 6 = 94. The two calls without a free bullet cost nothing.
    enemy->weaponInHand.bulletsInCartridge = 100;
    for (int i = 0; i < 8; ++i)
        gun->Shoot();
    EXPECT_EQ(InFlight(), 6);
    EXPECT_EQ(enemy->weaponInHand.bulletsInCartridge, 94) << "only the shots fired are spent";
}

// The box sits on a child of the soldier, so the bullet has to find his controller further up. The
// hook is called directly because the soldier's object is off and takes no part in the physics.
TEST_F(EnemyGunTest, ABulletHurtsTheLivingSoldierOnceAndGoesBack) {
    platform::GameObject* body = world.CreateObject("soldier body", &soldier->transform());
    auto* box = body->AddComponent<platform::BoxCollider2D>();
    gun->Shoot();
    EnemyBullet* b = Flying();
    ASSERT_NE(b, nullptr);
    b->OnTriggerEnter(*box);
    EXPECT_EQ(soldier->Health(), 100 - b->damage);
    EXPECT_FALSE(b->gameObject().activeSelf());

    // Only the health is changed, so the bullet must take him for dead by that alone. The trace
    // keeps its single hit.
    soldier->health = 0;
    gun->Shoot();
    b = Flying();
    ASSERT_NE(b, nullptr);
    b->OnTriggerEnter(*box);
    EXPECT_EQ(soldier->Health(), 0) << "no more damage to a dead soldier";
    EXPECT_EQ(world.trace().Count("enemy_hit"), 1);
}

// Here the tag alone decides, as the three things are otherwise alike. A patrol point must let
// bullets through, since it has a box as well.
TEST_F(EnemyGunTest, ABulletStopsOnGroundAndPassesThroughAnythingElse) {
    struct Case {
        const char* tag;
        bool stops;
    };
    for (const Case& c : {Case{"Untagged", false}, Case{"PatrolPoint", false}, Case{"Ground", true}}) {
        platform::GameObject* thing = world.CreateObject(c.tag);
        thing->setTag(c.tag);
        auto* box = thing->AddComponent<platform::BoxCollider2D>();
        gun->Shoot();
        EnemyBullet* b = Flying();
        ASSERT_NE(b, nullptr);
        b->OnTriggerEnter(*box);
        EXPECT_EQ(b->gameObject().activeSelf(), !c.stops) << c.tag;
        // Bullets that passed through are still active and would be found again by Flying. For the
        // ground row the bullet is already back, so a second Destroy must do no harm.
        b->Destroy();
    }
}

TEST_F(EnemyGunTest, AnUnspentBulletComesBackAfterItsTime) {
    gun->Shoot();
    EnemyBullet* b = Flying();
    ASSERT_NE(b, nullptr);
    // The time in seconds becomes frames at 60 a second; the 2 extra cover the fraction lost in
    // the cast and the frame in which the time runs out. With 1.5 seconds that is 90 + 2 = 92.
    Frame(static_cast<int>(b->timeToDestroy * 60.0f) + 2);
    EXPECT_FALSE(b->gameObject().activeSelf());
}

// Both faults are reported in the same start, so the first does not hide the second. No pool is
// made although bulletCount is 2, and Shoot has to accept an empty pool and a missing enemy.
TEST_F(ShootingEnemy, AGunWithoutItsPartsNeverFiresAndSaysWhy) {
    platform::LogCapture log;
    platform::GameObject* o = world.CreateObject("gun");
    auto* gun = o->AddComponent<EnemyGun>();
    gun->bulletCount = 2;
    gun->bulletPrefab = Prefab("bullet");  // a soldier's bullet, no EnemyBullet
    Frame();
    gun->Shoot();
    EXPECT_TRUE(gun->bullets.empty());
    EXPECT_TRUE(log.contains(platform::LogLevel::error, "EnemyGun on 'gun' has no _enemy; it never fires"));
    EXPECT_TRUE(log.contains(platform::LogLevel::error,
                             "EnemyGun on 'gun': bulletPrefab 'bullet' has no EnemyBullet; it never fires"));
}

// The touch only raises the flag; the turn itself comes later, in ChangeCurrentDirection.
TEST_F(ShootingEnemy, APatrolPointTurnsHimRound) {
    MyEnemyController* e = Awake();
    platform::GameObject* point = world.CreateObject("point");
    point->setTag("PatrolPoint");
    auto* box = point->AddComponent<platform::BoxCollider2D>();
    e->OnTriggerEnter(*box);
    EXPECT_TRUE(e->changeDirection);
}

}  // namespace
