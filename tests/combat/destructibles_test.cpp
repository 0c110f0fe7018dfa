/*
 * Breaks the things in a level that can be broken: barricades, windows, traps and the groups of
 * pieces that fly off. A barricade hit takes its wear from the weapon in hand, turns the remaining
 * strength into a damage phase, swaps the pictures and draws pieces from a pool. Traps and piece
 * groups run on time instead, so their tests count frames at 60 a second and look shortly before
 * and after the moment. Barricades react only while on screen, which is why the fixture has a
 * camera and the barricade tests let frames pass before the first hit.
 */
#include <string>
#include <vector>
#include "game/level_state.hpp"

#include "combat/dead_end_controller.hpp"
#include "combat/enemy_part_controller.hpp"
#include "combat/environment_damage_controller.hpp"
#include "combat/trap_controller.hpp"
#include "level_fixture.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/capsule_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/my_player_controller.hpp"

namespace {

using platform::LogLevel;

// Only lines of error level count, and a line adds one at most, however often it contains the
// text.
int ErrorsContaining(const platform::LogCapture& log, const std::string& part) {
    int n = 0;
    for (const auto& line : log.lines())
        n += line.level == LogLevel::error && line.text.find(part) != std::string::npos;
    return n;
}

// Adds the piece pools, a camera and trace capture to the level. The pistol is in hand by default,
// so a barricade hit costs 10 unless a test picks another weapon.
class DestructiblesTest : public LevelFixture {
  protected:
    DestructiblesTest() {
        platform::RenderSystem::Of(world);
        world.CreateObject("camera")->AddComponent<platform::Camera>();
        level->SetActive(false);
        // Four block parts are fewer than a full collapse takes, so the collapse test also makes
        // this pool grow.
        scene->blockPartsPool = Pool("block_parts", 4);
        scene->enemyPartsPool = Pool("zombie_parts", 1);
        scene->firePilePartsPool = Pool("fire_pile", 1);
        level->SetActive(true);
        // Capture starts before any barricade exists, so Phases() misses no change of phase.
        world.trace().Capture();
        LevelState::Of(world).weaponInHand = WeaponType::pistol;
        Frame();
    }

    // A barricade of three 1 x 1 pictures at x (on screen near 0), with `health` strength.
    DeadEndController* Barricade(float x, int health, int pictures = 3) {
        platform::GameObject* o = world.CreateObject("barricade");
        o->transform().setPosition({x, 0.0f, 0.0f});
        o->setTag("DeadEnd");
        o->AddComponent<platform::BoxCollider2D>()->size = {1.0f, 3.0f};
        auto* wall = o->AddComponent<DeadEndController>();
        wall->health = health;
        wall->smallScale = {0.5f, 0.5f};
        wall->normalScale = {1.0f, 1.0f};
        wall->phase1Sprite = world.assets().Get<platform::Sprite>("barricade_1");
        wall->phase2Sprite = world.assets().Get<platform::Sprite>("barricade_2");
        wall->phase3Sprite = world.assets().Get<platform::Sprite>("barricade_rubble");
        // The pictures stand one above the other and are listed from the bottom up: renders[0] is
        // at height 0 and renders[2] at height 2. A count below three gives the incomplete
        // barricade that the error test needs.
        for (int i = 0; i < pictures; ++i) {
            platform::GameObject* part = world.CreateObject("part" + std::to_string(i), &o->transform());
            part->transform().setPosition({x, static_cast<float>(i), 0.0f});
            auto* r = part->AddComponent<platform::SpriteRenderer>();
            r->size = {1.0f, 1.0f};
            wall->renders.push_back(r);
        }
        return wall;
    }
    int PiecesOut() const {
        int n = 0;
        // Free pieces also hang under the pool but are inactive, so only those handed out and not
        // yet returned are counted.
        for (platform::GameObject* g : scene->blockPartsPool->transform().children())
            n += g->activeSelf();
        return n;
    }
    // Gives the phases in the order they were traced, so a skipped, repeated or swapped phase
    // shows in the comparison.
    std::vector<int> Phases() {
        std::vector<int> out;
        for (const auto& line : world.trace().captured())
            if (line["event"] == "barricade") out.push_back(line["phase"].get<int>());
        return out;
    }
};

TEST(DeadEndPhase, StrengthGivesThePhaseAndAHundredOrMoreKeepsIt) {
    struct Case {
        int strength, current, phase;
    };
    // The rows sit on the borders: 99 and 60 give phase 1, 59 and 30 give phase 2, and 29 or less,
    // negative values included, gives phase 3. From 100 up the current phase comes back unchanged,
    // so 120 in phase 4 stays in 4.
    const Case cases[] = {{150, 0, 0}, {100, 0, 0}, {100, 2, 2}, {99, 0, 1}, {60, 0, 1}, {59, 1, 2},
                          {30, 1, 2},  {29, 2, 3},  {0, 0, 3},   {-5, 2, 3}, {120, 4, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(DeadEndController::PhaseOf(c.strength, c.current), c.phase)
            << c.strength << " " << c.current;
}

TEST(DeadEndWear, TheWeaponInHandDecidesTheWear) {
    const std::pair<WeaponType, int> cases[] = {
        {WeaponType::pistol, 10}, {WeaponType::shotgun, 35}, {WeaponType::rifle, 25}};
    platform::World world(EVAC_SOURCE_DATA_DIR);
    auto* barricade = world.CreateObject("barricade")->AddComponent<DeadEndController>();
    for (const auto& [weapon, wear] : cases) {
        // The wear is worked out at each call from the level state, so one barricade serves all
        // three weapons.
        LevelState::Of(world).weaponInHand = weapon;
        EXPECT_EQ(barricade->WearOfWeaponInHand(), wear);
    }
}

TEST_F(DestructiblesTest, ShotgunHitsTakeABarricadeThroughItsPhasesToTheCollapse) {
    LevelState::Of(world).weaponInHand = WeaponType::shotgun;
    DeadEndController* wall = Barricade(0.0f, 100);
    Frame(2);  // drawn once, so that it knows it is on screen
    ASSERT_TRUE(wall->renders[0]->isVisible());
    // Each shotgun hit takes 35: 100 becomes 65 (phase 1), then 30, the lowest strength of phase
    // 2, then -5 (phase 3). The strength is not stopped at zero.
    wall->TakeDamage();
    EXPECT_EQ(wall->health, 65);
    EXPECT_EQ(wall->renders[2]->sprite, wall->phase1Sprite);
    EXPECT_EQ(PiecesOut(), 2);  // a chip and a piece
    wall->TakeDamage();
    EXPECT_EQ(wall->health, 30);
    EXPECT_EQ(wall->renders[0]->sprite, wall->phase2Sprite);
    wall->TakeDamage();
    EXPECT_EQ(wall->health, -5);
    EXPECT_EQ(wall->currentDamagePhase, 3);
    EXPECT_EQ(wall->renders[0]->sprite, wall->phase3Sprite);
    // The rubble ends at {1, 1}, which equals normalScale and not the halved smallScale.
    EXPECT_EQ(wall->renders[0]->size, (platform::Vec2{1.0f, 1.0f}));
    // After the collapse only the bottom picture stays, showing the rubble, and the collider is
    // off, so the way is open.
    EXPECT_FALSE(wall->renders[1]->gameObject().activeSelf());
    EXPECT_FALSE(wall->renders[2]->gameObject().activeSelf());
    EXPECT_FALSE(wall->ownCollider->enabled());
    // Two pieces for each of the three hits and three more for the collapse make nine. No frame
    // runs between the hits, so none of them has had time to go back.
    EXPECT_EQ(PiecesOut(), 2 + 2 + 2 + 3);  // the pool grows as needed
    EXPECT_EQ(Phases(), (std::vector<int>{1, 2, 3}));
}

TEST_F(DestructiblesTest, AboveAHundredTheBarricadeOnlyChipsAndOffScreenNothingHappens) {
    // 115 less the pistol's 10 is 105, still at least 100, so the phase and the pictures must stay
    // as they are.
    DeadEndController* strong = Barricade(0.0f, 115);
    // At x = 40 the barricade is outside the camera's view, and a hit there must cost no strength
    // and throw no pieces.
    DeadEndController* away = Barricade(40.0f, 100);
    Frame(2);
    const platform::Sprite* before = strong->renders[0]->sprite;
    strong->TakeDamage();
    EXPECT_EQ(strong->health, 105);
    EXPECT_EQ(strong->currentDamagePhase, 0);
    EXPECT_EQ(strong->renders[0]->sprite, before);
    EXPECT_EQ(PiecesOut(), 2);
    away->TakeDamage();
    EXPECT_EQ(away->health, 100);
    EXPECT_EQ(PiecesOut(), 2);
}

TEST_F(DestructiblesTest, APhaseFourBarricadeGoesAtTheNextHit) {
    DeadEndController* wall = Barricade(0.0f, 200);
    // The phase is set by hand. A pistol hit leaves 190, at which PhaseOf keeps the 4, so it can't
    // be lack of strength that removes the barricade.
    wall->currentDamagePhase = 4;
    Frame(2);
    wall->TakeDamage();
    EXPECT_FALSE(wall->gameObject().activeSelf());
}

TEST_F(DestructiblesTest, ABarricadeWithoutThreePicturesIsLeftStandingWithAnErrorLine) {
    platform::LogCapture log;
    DeadEndController* wall = Barricade(0.0f, 100, 2);
    Frame(2);
    wall->TakeDamage();
    // The second hit shows that the error is reported once for the barricade, not once per hit.
    // The strength stays at 100 because an incomplete barricade takes no wear at all.
    wall->TakeDamage();
    EXPECT_EQ(wall->health, 100);
    EXPECT_EQ(PiecesOut(), 0);
    EXPECT_EQ(ErrorsContaining(log, "_renders needs three pictures"), 1);
}

TEST_F(DestructiblesTest, WindowsBreakOnceWhateverHitsThem) {
    platform::GameObject* o = world.CreateObject("windows");
    platform::GameObject* broken = world.CreateObject("broken", &o->transform());
    auto* windows = o->AddComponent<EnvironmentDamageController>();
    // A hit of 50 against a health of 1 leaves the health at 1: windows break on being hit, and
    // the amount plays no part.
    windows->health = 1;
    windows->windowsSprites.push_back(broken);
    windows->windowsSprites.push_back(nullptr);  // a missing picture is skipped
    Frame();
    // The broken pictures are hidden at the start and shown by the hit, so the child made active
    // above must be off by now.
    EXPECT_FALSE(broken->activeSelf());
    windows->TakeDamage(50, {1.0f, 0.0f}, {});
    EXPECT_TRUE(windows->worked);
    EXPECT_TRUE(broken->activeSelf());
    // Switched off by hand, so that a second break would give itself away by switching it on
    // again.
    broken->SetActive(false);
    windows->TakeDamage(50, {1.0f, 0.0f}, {});
    EXPECT_FALSE(broken->activeSelf());  // the second hit does nothing
    EXPECT_EQ(windows->health, 1);
    EXPECT_EQ(windows->entityType, EntityType::character);
}

// Builds a trap from a block, a grate, an effect and a supporting collider, with one collider for
// the soldier and one for a zombie. The tests pass these two to OnTriggerEnter themselves, so
// nobody has to walk onto the trap.
class TrapTest : public DestructiblesTest {
  protected:
    TrapTest() {
        platform::GameObject* o = world.CreateObject("trap");
        support = o->AddComponent<platform::CapsuleCollider2D>();
        trap = o->AddComponent<TrapController>();
        block = world.CreateObject("block", &o->transform());
        grate = world.CreateObject("grate", &o->transform());
        effect = world.CreateObject("effect", &o->transform());
        effect->SetActive(false);
        trap->block = block;
        trap->grating = grate;
        trap->effect = effect;
        trap->ownCollider = support;
        platform::GameObject* s = world.CreateObject("soldier");
        // The soldier stays inactive so that his controller doesn't run. The trap can still find
        // the component on the collider's object, and the zombie's object has none.
        s->SetActive(false);
        s->AddComponent<MyPlayerController>();
        soldierFeet = s->AddComponent<platform::BoxCollider2D>();
        zombieFeet = world.CreateObject("zombie")->AddComponent<platform::BoxCollider2D>();
    }
    // All three changes must have happened; a trap with only its block gone doesn't count as
    // broken.
    bool Broken() const { return !block->activeSelf() && !grate->activeSelf() && effect->activeSelf(); }
    TrapController* trap = nullptr;
    platform::CapsuleCollider2D* support = nullptr;
    platform::GameObject* block = nullptr;
    platform::GameObject* grate = nullptr;
    platform::GameObject* effect = nullptr;
    platform::BoxCollider2D* soldierFeet = nullptr;
    platform::BoxCollider2D* zombieFeet = nullptr;
};

TEST_F(TrapTest, BreaksItsTimeAfterTheSoldierStepsOnIt) {
    for (float seconds : {0.5f, 1.0f}) {
        // Both rounds use the same trap, so each one first undoes the last break by hand, the
        // worked flag and the support included.
        trap->worked = false;
        block->SetActive(true);
        grate->SetActive(true);
        effect->SetActive(false);
        support->setEnabled(true);
        trap->timeToBreak = seconds;
        trap->OnTriggerEnter(*soldierFeet);
        EXPECT_TRUE(trap->worked);
        // Adding 0.5 rounds to the nearest frame: 0.5 s gives 30 and 1 s gives 60. For 0.5 s the
        // trap must hold after 29 frames and be broken after 31, which leaves one frame of play on
        // each side.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        Frame(frames - 1);
        EXPECT_FALSE(Broken()) << seconds;
        Frame(2);
        EXPECT_TRUE(Broken()) << seconds;
        EXPECT_FALSE(support->enabled());
    }
}

TEST_F(TrapTest, ZombiesDoNotSetItOffAndASecondStepDoesNotDelayIt) {
    trap->timeToBreak = 0.5f;
    trap->OnTriggerEnter(*zombieFeet);
    EXPECT_FALSE(trap->worked);
    // A full second is twice the breaking time, so a delay started by the zombie would have run
    // out by now.
    Frame(60);
    EXPECT_FALSE(Broken());
    trap->OnTriggerEnter(*soldierFeet);
    Frame(20);
    trap->OnTriggerEnter(*soldierFeet);
    // 32 frames after the first step the 30 frames are over. Had the second step restarted the
    // delay, the break would come only at frame 50.
    Frame(12);
    EXPECT_TRUE(Broken());
}

class PartGroupTest : public DestructiblesTest,
                      public ::testing::WithParamInterface<std::pair<EnemyPartController::PartType, int>> {};

// Whatever the group says it is, it goes back to the pool that made it (poolIndex: the zombie parts' pool,
// whose groups the timings below are of), and to none when no pool made it (-1).
TEST_P(PartGroupTest, AfterItsTimeTheGroupGathersAndGoesBackToThePoolThatMadeIt) {
    const auto [type, poolIndex] = GetParam();
    // poolIndex counts into this array, so its order must match the indices in the parameter list
    // below.
    PoolObject* pools[] = {scene->enemyPartsPool.get(), scene->blockPartsPool.get(),
                           scene->firePilePartsPool.get()};
    platform::GameObject* group =
        poolIndex >= 0 ? pools[poolIndex]->getPoolItem()
                       : world.Instantiate(scene->enemyPartsPool->objectPrefab, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(group, nullptr);
    auto* parts = group->GetComponent<EnemyPartController>();
    parts->effectType = type;
    // Moved after leaving the pool: the pieces must gather at the group's present place, not where
    // it was made.
    group->transform().setPosition({3.0f, 2.0f, 0.0f});
    Frame(10);
    ASSERT_EQ(parts->items.size(), 4u);
    EXPECT_GT(parts->rigids[0]->velocity().magnitude(), 0.5f);  // thrown
    // The shipped group lives 3 s.
    Frame(160);
    // 170 frames are about 2.8 s, just short of the group's life; the 20 that follow bring it to
    // about 3.2 s.
    EXPECT_TRUE(group->activeSelf());
    Frame(20);
    EXPECT_FALSE(group->activeSelf());
    for (int i = 0; i < 3; ++i) {
        const auto& list = pools[i]->objectList;
        const bool held = std::find(list.begin(), list.end(), group) != list.end();
        // objectList holds the free items, so being found there means having been returned. With
        // poolIndex -1 no index matches, and all three lists must be without the group.
        EXPECT_EQ(held, i == poolIndex) << i;
    }
    for (std::size_t i = 0; i < parts->items.size(); ++i) {
        // Gathered and at rest, the pieces are ready for the next throw; otherwise a reused group
        // would start out scattered.
        EXPECT_EQ(parts->transforms[i]->position(), (platform::Vec3{3.0f, 2.0f, 0.0f}));
        EXPECT_EQ(parts->rigids[i]->velocity(), (platform::Vec2{0.0f, 0.0f}));
    }
}

// Three different types share pool 0, so a group that chose its pool by type would end up in the
// wrong list.
INSTANTIATE_TEST_SUITE_P(PartTypes, PartGroupTest,
                         ::testing::Values(std::pair{EnemyPartController::PartType::enemy, 0},
                                           std::pair{EnemyPartController::PartType::block, 0},
                                           std::pair{EnemyPartController::PartType::fire, 0},
                                           std::pair{EnemyPartController::PartType::trap, -1}));

TEST_F(DestructiblesTest, ASinglePieceFliesAlongTheDirectionAndLaterOnesLeanFurther) {
    platform::GameObject* group = world.CreateObject("group");
    // The throw follows activation, so the group stays off until its pieces, direction and speed
    // are set.
    group->SetActive(false);
    for (int i = 0; i < 2; ++i) {
        platform::GameObject* piece = world.CreateObject("piece", &group->transform());
        // Without gravity the velocity keeps the direction of the throw, which is what the ratios
        // below measure.
        piece->AddComponent<platform::RigidBody2D>()->gravityScale = 0.0f;
        piece->AddComponent<platform::BoxCollider2D>()->size = {0.2f, 0.2f};
        piece->setLayer(14);
    }
    auto* parts = group->AddComponent<EnemyPartController>();
    parts->dir = {1.0f, 2.0f, 0.0f};
    parts->speed = 1.0f;
    parts->offset = 0.5f;
    parts->timeToDestroy = 5.0f;
    group->SetActive(true);
    Frame(2);
    const platform::Vec2 first = parts->rigids[0]->velocity();
    const platform::Vec2 second = parts->rigids[1]->velocity();
    // Ratios are compared instead of speeds, so the strength of the throw and the mass of a piece
    // drop out. The direction (1, 2) gives y / x = 2.
    EXPECT_NEAR(first.y / first.x, 2.0f, 1e-3f);
    // The second direction is (1 + 0.5 + 0.1..0.2, 2).
    EXPECT_GT(second.x / second.y, 1.6f / 2.0f - 1e-3f);
    EXPECT_LT(second.x / second.y, 1.7f / 2.0f + 1e-3f);
}

TEST_F(DestructiblesTest, APieceDestroyedSinceCreationIsPassedOver) {
    platform::GameObject* group = scene->enemyPartsPool->getPoolItem();
    auto* parts = group->GetComponent<EnemyPartController>();
    Frame(2);
    parts->DestroyMe();
    // The piece goes while its group lies in the pool. Its entry in items stays but tests as false
    // from then on, and both the next throw and the next gathering must step over it.
    world.Destroy(parts->items[1].get());
    Frame();
    platform::GameObject* again = scene->enemyPartsPool->getPoolItem();
    // The pool started with one group, so the next request has to bring back the damaged one.
    ASSERT_EQ(again, group);
    Frame(2);
    parts->DestroyMe();
    EXPECT_FALSE(group->activeSelf());
    EXPECT_FALSE(parts->items[1]);
}

TEST_F(DestructiblesTest, APieceWithoutABodyIsReportedAndSkipped) {
    platform::LogCapture log;
    platform::GameObject* group = world.CreateObject("group");
    group->SetActive(false);
    world.CreateObject("picture only", &group->transform());
    auto* parts = group->AddComponent<EnemyPartController>();
    parts->dir = {1.0f, 1.0f, 0.0f};
    parts->timeToDestroy = 0.1f;
    group->SetActive(true);
    // Ten frames are about 0.17 s, past the life of 0.1 s: a piece that can't be thrown must not
    // keep its group from ending.
    Frame(10);
    EXPECT_EQ(ErrorsContaining(log, "has no RigidBody2D"), 1);
    EXPECT_FALSE(group->activeSelf());

    // A group with no children at all is a separate case with its own message.
    platform::GameObject* empty = world.CreateObject("empty group");
    empty->SetActive(false);
    empty->AddComponent<EnemyPartController>();
    empty->SetActive(true);
    Frame(2);
    EXPECT_EQ(ErrorsContaining(log, "has no pieces to throw"), 1);
}

}  // namespace
