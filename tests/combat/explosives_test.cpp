/*
 * Checks blast rules on explosives and targets built by hand, without a loaded level. Target makes
 * an entity that records its blows, Explosive makes a charge of the wanted type and kind, and
 * Blasts reads the finished explosions from the captured trace. Most tests call ExplosionDamage or
 * TakeDamage directly, so no frame has to pass, but where hand-placed colliders must be found by
 * the blast, Sync has to run first. The timed tests step frames to either side of a delay at 60
 * frames a second.
 */
#include <string>
#include <vector>

#include "combat/base_explosives.hpp"
#include "combat/crate_bomb.hpp"
#include "combat/explosives_controller.hpp"
#include "combat/grenade_controller.hpp"
#include "combat/mine_controller.hpp"
#include "level_fixture.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/my_player_controller.hpp"

namespace {

using platform::Vec2;

// An entity that writes down every blow.
class HitLog : public Entity {
  public:
    std::vector<int> damages;
    std::vector<Vec2> velocities;
    std::vector<Vec2> points;
    // Health is left alone and the object stays active, so one log can take any number of blows
    // and still count as living for the next blast.
    void TakeDamage(int damage, Vec2 velocity, Vec2 pos) override {
        damages.push_back(damage);
        velocities.push_back(velocity);
        points.push_back(pos);
    }
};

constexpr int kTargetLayer = 7;
constexpr int kOtherLayer = 11;
// Bit 7 alone, which is 128. Layer 11 would be bit 2048, so whatever sits there is out of reach of
// these blasts.
constexpr unsigned kMask = 1u << kTargetLayer;

class ExplosivesTest : public LevelFixture {
  protected:
    ExplosivesTest() {
        // Differs from the 100 expected for some kinds below, so the two damages cannot be
        // confused.
        resources->grenadeDamage = 45;
        world.trace().Capture();
    }
    // A box collider of 0.5 x 0.5 with an entity of the given health, on `layer`.
    HitLog* Target(float x, float y, int health = 100, int layer = kTargetLayer) {
        platform::GameObject* o = world.CreateObject("target");
        o->setLayer(layer);
        o->transform().setPosition({x, y, 0.0f});
        o->AddComponent<platform::BoxCollider2D>()->size = {0.5f, 0.5f};
        auto* log = o->AddComponent<HitLog>();
        log->health = health;
        return log;
    }
    // Placed on the target layer with a health of 1, so that other blasts can find it and set it
    // off. The object is active when the component is added, before the fields are filled in; a
    // test whose fields matter at activation must switch the object off and on again.
    template <class T>
    T* Explosive(float x, float y, EntityType kind, float radius = 2.0f) {
        platform::GameObject* o = world.CreateObject("explosive");
        o->setLayer(kTargetLayer);
        o->transform().setPosition({x, y, 0.0f});
        o->AddComponent<platform::BoxCollider2D>()->size = {0.4f, 0.4f};
        T* e = o->AddComponent<T>();
        e->entityType = kind;
        e->radius = radius;
        e->damageLayer = kMask;
        e->health = 1;
        return e;
    }
    // Carries positions set by hand over to the physics world, which a blast queries without
    // waiting for a frame.
    void Sync() { platform::PhysicsWorld::Of(world).SyncTransforms(); }
    // Returns copies, so the result stays as it was when later blasts add lines to the trace.
    std::vector<nlohmann::json> Blasts() {
        std::vector<nlohmann::json> out;
        for (const auto& line : world.trace().captured())
            if (line["event"] == "explosion") out.push_back(line);
        return out;
    }
};

TEST_F(ExplosivesTest, TheBlastReachesLivingEntitiesOnItsLayersWithinItsRadius) {
    auto* blast = Explosive<MineController>(0, 0, EntityType::mine);
    blast->gameObject().setLayer(kOtherLayer);  // out of its own way
    HitLog* near = Target(1.5f, 0.0f);
    // The near edge of this box is at 2.6 - 0.25 = 2.35, outside the radius of 2, while the box at
    // 1.5 starts at 1.25.
    HitLog* far = Target(2.6f, 0.0f);
    HitLog* otherLayer = Target(-1.0f, 0.0f, 100, kOtherLayer);
    HitLog* dead = Target(0.0f, 1.0f, 0);
    HitLog* dying = Target(0.0f, -1.0f, -5);
    // One point of health still counts as living, against the 0 and -5 above.
    HitLog* barely = Target(0.0f, 1.5f, 1);
    Sync();
    blast->ExplosionDamage({0.0f, 0.0f}, 2.0f);
    EXPECT_EQ(near->damages, std::vector<int>{45});
    EXPECT_TRUE(far->damages.empty());
    EXPECT_TRUE(otherLayer->damages.empty());
    EXPECT_TRUE(dead->damages.empty());
    EXPECT_TRUE(dying->damages.empty());
    EXPECT_EQ(barely->damages, std::vector<int>{45});
    // The blow always comes from the left, whichever side the target is on.
    EXPECT_EQ(near->velocities[0], (Vec2{1.0f, 0.0f}));
    const auto blasts = Blasts();
    ASSERT_EQ(blasts.size(), 1u);
    // The trace counts the blows dealt, here to the near and the barely living target.
    EXPECT_EQ(blasts[0]["hit"], 2);
    EXPECT_EQ(blasts[0]["kind"], "mine");
}

TEST_F(ExplosivesTest, TheDamageIsTheExplosivesOwnKindsNotTheTargets) {
    struct Case {
        EntityType kind;
        int damage;
    };
    const Case cases[] = {{EntityType::character, 100}, {EntityType::explosives, 100}, {EntityType::mine, 45},
                          {EntityType::grenade, 45},    {EntityType::barrel, 45},      {EntityType::bomb, 45},
                          {EntityType::player, 45},     {EntityType::kamikaze, 45}};
    HitLog* target = Target(1.0f, 0.0f);
    // The target is of a kind that stands for 100 in the table, so if its kind decided the damage
    // the rows of 45 would fail.
    target->entityType = EntityType::character;
    Sync();
    for (const Case& c : cases) {
        auto* blast = Explosive<MineController>(0, 0, c.kind);
        // Charges from earlier rows stay in the world; on this layer the later blasts pass them
        // by.
        blast->gameObject().setLayer(kOtherLayer);
        // Cleared for each row so that the size check counts the blows of a single blast.
        target->damages.clear();
        blast->ExplosionDamage({0.0f, 0.0f}, 2.0f);
        ASSERT_EQ(target->damages.size(), 1u) << static_cast<int>(c.kind);
        EXPECT_EQ(target->damages[0], c.damage) << static_cast<int>(c.kind);
    }
}

TEST_F(ExplosivesTest, TwoCollidersInTheCircleTakeTwoBlowsAtTheSecondChild) {
    HitLog* target = Target(1.0f, 0.0f);
    // A second collider on the same object: blows are dealt per collider, not per entity.
    target->gameObject().AddComponent<platform::CircleCollider2D>()->radius = 0.2f;
    HitLog* bare = Target(-1.0f, 0.0f);
    platform::GameObject* first = world.CreateObject("first", &target->transform());
    platform::GameObject* second = world.CreateObject("second", &target->transform());
    first->transform().setPosition({5.0f, 5.0f, 0.0f});
    // The second child in order of creation gives the point of the blow. The first is put far off
    // at 5, 5 so that a mix-up shows.
    second->transform().setPosition({1.25f, 0.75f, 0.0f});
    auto* blast = Explosive<MineController>(0, 0, EntityType::mine);
    blast->gameObject().setLayer(kOtherLayer);
    Sync();
    blast->ExplosionDamage({0.0f, 0.0f}, 2.0f);
    ASSERT_EQ(target->damages.size(), 2u);
    EXPECT_EQ(target->points[0], (Vec2{1.25f, 0.75f}));
    ASSERT_EQ(bare->points.size(), 1u);
    // The origin is a fallback here and not the target's place, which is -1, 0.
    EXPECT_EQ(bare->points[0], (Vec2{0.0f, 0.0f}));  // fewer than two children
}

TEST_F(ExplosivesTest, ChainsRunDepthFirstInsideTheBlastThatStartsThem) {
    auto* a = Explosive<MineController>(0, 0, EntityType::mine);
    auto* b = Explosive<MineController>(1.5f, 0, EntityType::mine);
    // Each charge reaches its neighbour 1.5 away but not the next one: this box starts at 2.8,
    // beyond the first blast's radius of 2.
    auto* c = Explosive<GrenadeController>(3.0f, 0, EntityType::grenade);
    c->gameObject().setLayer(kTargetLayer);  // armed as soon as it is placed
    HitLog* left = Target(-1.0f, 0.0f);
    Sync();
    // The first blast sets off the second, which sets off the third. Each is traced when it ends,
    // so the lines come out in reverse: x = 3, then 1.5, then 0.
    a->TakeDamage(1, {}, {});
    const auto blasts = Blasts();
    ASSERT_EQ(blasts.size(), 3u);
    EXPECT_EQ(blasts[0]["kind"], "grenade");
    EXPECT_EQ(blasts[1]["x"], 1.5f);
    EXPECT_EQ(blasts[2]["x"], 0.0f);
    // The three pointers differ in type, so they are cast to their common base to share one list.
    for (auto* e :
         {static_cast<BaseExplosives*>(a), static_cast<BaseExplosives*>(b), static_cast<BaseExplosives*>(c)})
        EXPECT_FALSE(e->gameObject().activeSelf());
    // Its near edge is at -0.75, which is 2.25 from the second charge and so out of its reach.
    EXPECT_EQ(left->damages.size(), 1u);  // only the first blast reaches it
}

TEST_F(ExplosivesTest, ABarrelExplodesOnceWhateverReachesItAfterwards) {
    auto* barrel = Explosive<ExplosivesController>(0, 0, EntityType::barrel);
    // Replaces the health of 1 from Explosive once the start hook has run in the next frame.
    barrel->healthInit = 30;
    HitLog* target = Target(1.0f, 0.0f);
    Frame();  // the barrel's start hook fills its health
    ASSERT_EQ(barrel->health, 30);
    barrel->TakeDamage(20, {-1.0f, 0.0f}, {0.2f, 0.3f});
    EXPECT_EQ(barrel->health, 10);
    EXPECT_TRUE(Blasts().empty());
    // 10 left minus 25 would be -15; the barrel must stop at 0.
    barrel->TakeDamage(25, {1.0f, 0.0f}, {});
    EXPECT_EQ(barrel->health, 0);  // clamped, never negative
    EXPECT_FALSE(barrel->gameObject().activeSelf());
    EXPECT_FALSE(barrel->GetComponent<platform::Collider>()->enabled());
    // A bullet contact queued behind the fatal one, and a second blast.
    barrel->TakeDamage(25, {1.0f, 0.0f}, {});
    barrel->TakeDamage(100, {1.0f, 0.0f}, {});
    // Neither the late contact nor the late blast may repeat the explosion, though both still
    // reach TakeDamage on the spent barrel.
    EXPECT_EQ(Blasts().size(), 1u);
    EXPECT_EQ(target->damages.size(), 1u);
}

TEST_F(ExplosivesTest, ABarrelHitWithoutBreakingShowsAnImpactMirroredForLeftwardHits) {
    auto* barrel = Explosive<ExplosivesController>(0, 0, EntityType::barrel);
    barrel->healthInit = 100;
    Frame();
    // The x of the velocity gives just the direction: -3 must turn the effect to a scale of -1,
    // not stretch it to -3.
    barrel->TakeDamage(10, {-3.0f, 0.0f}, {0.5f, 0.25f});
    platform::GameObject* puff = nullptr;
    // Pooled effects wait as inactive children, so the active one is the puff just shown.
    for (platform::GameObject* child : scene->explodePool2->transform().children())
        if (child->activeSelf()) puff = child;
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->transform().position(), (platform::Vec3{0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(puff->transform().localScale().x, -1.0f);
}

TEST_F(ExplosivesTest, AGrenadeHitBeforeItsFuseBlowsAtOnceAndOnlyOnce) {
    auto* grenade = Explosive<GrenadeController>(0, 0, EntityType::grenade);
    grenade->blowTime = 1.0f;
    grenade->delayTime = 0.2f;
    grenade->layerInactive = kOtherLayer;
    grenade->layerActive = kTargetLayer;
    grenade->gameObject().SetActive(false);
    grenade->gameObject().SetActive(true);  // activation lights the fuse
    EXPECT_EQ(grenade->gameObject().layer(), kOtherLayer);
    grenade->TakeDamage(1, {}, {});  // unarmed, it still goes off
    EXPECT_TRUE(grenade->worked);
    EXPECT_EQ(Blasts().size(), 1u);
    grenade->TakeDamage(1, {}, {});
    grenade->BlowUp();  // a stray call of the fuse's operation
    // 90 frames are 1.5 s, past the fuse of 1 s, so a fuse left running after the early blast
    // would show up as a second explosion.
    Frame(90);
    EXPECT_EQ(Blasts().size(), 1u);
}

TEST_F(ExplosivesTest, AGrenadeArmsAfterItsDelayAndBlowsOnItsFuse) {
    auto* grenade = Explosive<GrenadeController>(0, 0, EntityType::grenade);
    grenade->blowTime = 1.0f;
    grenade->delayTime = 0.25f;
    grenade->layerInactive = kOtherLayer;
    grenade->layerActive = kTargetLayer;
    grenade->gameObject().SetActive(false);
    grenade->gameObject().SetActive(true);
    // 14 frames are 0.233 s, short of the 0.25 s delay; two more make 0.267 s and the grenade is
    // armed.
    Frame(14);
    EXPECT_EQ(grenade->gameObject().layer(), kOtherLayer);
    Frame(2);
    EXPECT_EQ(grenade->gameObject().layer(), kTargetLayer);
    // Brings the total to 59 frames, 0.983 s, one short of the fuse; the next two pass it.
    Frame(43);
    EXPECT_TRUE(grenade->gameObject().activeSelf());
    Frame(2);
    EXPECT_FALSE(grenade->gameObject().activeSelf());
    EXPECT_EQ(Blasts().size(), 1u);
    // Activation restarts the cycle.
    grenade->gameObject().SetActive(true);
    // Without this reset the second cycle would be taken for a spent grenade and would not blow.
    EXPECT_FALSE(grenade->worked);
    Frame(62);
    EXPECT_EQ(Blasts().size(), 2u);
}

TEST_F(ExplosivesTest, AGrenadeWithALayerOutOfRangeStaysPutAndSaysSo) {
    platform::LogCapture log;
    auto* grenade = Explosive<GrenadeController>(0, 0, EntityType::grenade);
    grenade->layerInactive = 40;
    grenade->layerActive = -1;
    grenade->delayTime = 0.1f;
    // Long enough that the ten frames below pass the arming delay of 0.1 s but come nowhere near
    // the blast.
    grenade->blowTime = 5.0f;
    grenade->gameObject().SetActive(false);
    // Set while the object is off, so the activation starts from a known layer and any change
    // would be seen.
    grenade->gameObject().setLayer(kOtherLayer);
    grenade->gameObject().SetActive(true);
    Frame(10);
    EXPECT_EQ(grenade->gameObject().layer(), kOtherLayer);
    // One line for each bad layer: 40 on activation and -1 when the delay ends.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(ExplosivesTest, MinesIgnoreZombiesButNotTheSoldierOrABlast) {
    auto* mine = Explosive<MineController>(0, 0, EntityType::mine);
    platform::GameObject* zombie = world.CreateObject("zombie");
    auto* zombieCollider = zombie->AddComponent<platform::BoxCollider2D>();
    // The contact is handed over directly, so neither a body nor a physics step is needed.
    mine->OnTriggerEnter(*zombieCollider);
    EXPECT_FALSE(mine->worked);
    platform::GameObject* soldier = world.CreateObject("soldier");
    // Kept inactive, so the controller's being on the collider's object is enough for the mine to
    // react.
    soldier->SetActive(false);
    soldier->AddComponent<MyPlayerController>();
    auto* soldierCollider = soldier->AddComponent<platform::BoxCollider2D>();
    mine->OnTriggerEnter(*soldierCollider);
    EXPECT_TRUE(mine->worked);
    EXPECT_EQ(Blasts().size(), 1u);
    // Once worked is set, neither a new contact nor damage may set the mine off again.
    mine->OnTriggerEnter(*soldierCollider);
    mine->TakeDamage(10, {}, {});
    EXPECT_EQ(Blasts().size(), 1u);
}

TEST_F(ExplosivesTest, ACrateBombGoesOffAShortWhileAfterTheFirstDamage) {
    auto* crate = Explosive<CrateBomb>(0, 0, EntityType::bomb);
    crate->TakeDamage(5, {}, {});
    crate->TakeDamage(5, {}, {});  // a second blast in the same step
    EXPECT_TRUE(crate->worked);
    EXPECT_TRUE(Blasts().empty());
    // 5 frames are 0.083 s and the 26 that follow make 0.517 s, so the blast has to fall between
    // the two checks.
    Frame(5);  // under 0.1 s
    EXPECT_TRUE(Blasts().empty());
    Frame(26);  // past 0.5 s
    // Two damages, one blast: the second must not schedule another.
    EXPECT_EQ(Blasts().size(), 1u);
    EXPECT_FALSE(crate->gameObject().activeSelf());
}

TEST_F(ExplosivesTest, TheBlastShowsTheLargeEffectWhereItWas) {
    auto* mine = Explosive<MineController>(2.0f, 1.0f, EntityType::mine);
    mine->TakeDamage(1, {}, {});
    platform::GameObject* effect = nullptr;
    for (platform::GameObject* child : scene->explodePool1->transform().children())
        if (child->activeSelf()) effect = child;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().position(), (platform::Vec3{2.0f, 1.0f, 0.0f}));
}

}  // namespace
