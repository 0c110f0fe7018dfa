/*
 * Follows single bullets from the pool to what they hit. Target puts up a box, Fire launches a
 * bullet at it, and physics steps carry the bullet there; the tests then look at the blows on a
 * probe, the active puffs and whether the bullet is back in the pool. Damage depends on the
 * shooter, on the kind of entity struck and on the weapon in hand at impact, while puffs depend on
 * the target's tag. The last two tests step frames instead, to check the lifetime and the delay
 * before the sprite shows.
 */
#include "combat/projectile_controller.hpp"
#include "game/level_state.hpp"

#include <algorithm>

#include "game/entity.hpp"
#include "level_fixture.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/my_player_controller.hpp"

namespace {

// An entity that writes down the blows it takes.
class DamageProbe : public Entity {
  public:
    int blows = 0;
    // Holds a real value once blows is above zero, so tests check the count first.
    int lastDamage = 0;
    platform::Vec2 lastVelocity, lastPos;
    void TakeDamage(int damage, platform::Vec2 velocity, platform::Vec2 pos) override {
        ++blows;
        lastDamage = damage;
        lastVelocity = velocity;
        lastPos = pos;
    }
};

class ProjectileTest : public LevelFixture {
  protected:
    ProjectileTest() { LevelState::Of(world).weaponInHand = WeaponType::pistol; }

    // A static 1 x 2 box whose left face is at x = 3.
    platform::GameObject* Target(const std::string& tag = "Untagged") {
        platform::GameObject* o = world.CreateObject("target");
        o->setTag(tag);
        o->transform().setPosition({3.5f, 0.0f, 0.0f});
        o->AddComponent<platform::BoxCollider2D>()->setSize({1.0f, 2.0f});
        return o;
    }
    // A bullet from the pool at the origin, launched along x at 20 m/s (1 N s on 0.05 kg).
    ProjectileController* Fire(float direction = 1.0f, Shooter shooter = Shooter::Player) {
        platform::GameObject* bullet = bullets->getPlayerBullet();
        bullet->transform().setPosition({direction > 0 ? 0.0f : 7.0f, 0.0f, 0.0f});
        auto* shot = bullet->GetComponent<ProjectileController>();
        shot->currentShooter = shooter;
        shot->velocity = {direction, 0.0f};
        shot->ThrowProjectile();
        return shot;
    }
    int ActivePuffs() {
        int n = 0;
        // Counts the pool's active children; the ones waiting for use are inactive.
        for (platform::GameObject* child : scene->explodePool2->transform().children())
            n += child->activeSelf();
        return n;
    }
};

struct WeaponDamage {
    WeaponType weapon;
    int damage;
};

class BulletDamage : public ProjectileTest, public ::testing::WithParamInterface<WeaponDamage> {};

TEST_P(BulletDamage, TheWeaponInHandAtImpactSetsTheDamage) {
    auto* probe = Target()->AddComponent<DamageProbe>();
    LevelState::Of(world).weaponInHand = WeaponType::pistol;
    ProjectileController* shot = Fire();
    // Two steps at 20 m/s cover 0.8 m, so the bullet is still well short of the box when the
    // weapon changes. The ten that follow take the total to 4.8 m, past the face at 3.
    PhysicsSteps(2);
    LevelState::Of(world).weaponInHand = GetParam().weapon;  // switched while the bullet flies
    PhysicsSteps(10);
    ASSERT_EQ(probe->blows, 1);
    EXPECT_EQ(probe->lastDamage, GetParam().damage);
    // The probe gets the velocity given at launch, not the speed of 20 m/s.
    EXPECT_EQ(probe->lastVelocity, (platform::Vec2{1.0f, 0.0f}));
    EXPECT_NEAR(probe->lastPos.x, 3.0f, 0.2f) << "where the bullet was when it struck";
    EXPECT_FALSE(shot->gameObject().activeSelf());
    // All three bullets of the fixture's pool are waiting again.
    EXPECT_EQ(bullets->bulletPlayerList.size(), 3u) << "returned at the hit";
    EXPECT_EQ(ActivePuffs(), 0) << "an ordinary entity shows no impact puff";
}

INSTANTIATE_TEST_SUITE_P(Projectiles, BulletDamage,
                         ::testing::Values(WeaponDamage{WeaponType::pistol, 25},
                                           WeaponDamage{WeaponType::shotgun, 40},
                                           WeaponDamage{WeaponType::rifle, 20}));

TEST_F(ProjectileTest, AnEntityOfThePlayerKindIsPassedOverAndTheBulletFliesOn) {
    auto* probe = Target()->AddComponent<DamageProbe>();
    probe->entityType = EntityType::player;
    ProjectileController* shot = Fire();
    // Twelve steps are 0.24 s, enough to have met the box, while the bullet's lifetime is still
    // running.
    PhysicsSteps(12);
    EXPECT_EQ(probe->blows, 0);
    EXPECT_TRUE(shot->gameObject().activeSelf()) << "not returned on that contact";
    EXPECT_TRUE(shot->IsInvoking("DestroyInTime"));
    EXPECT_EQ(ActivePuffs(), 0);
}

TEST_F(ProjectileTest, AnEnemyBulletDealsNoDamageButIsReturned) {
    auto* probe = Target()->AddComponent<DamageProbe>();
    // The same shot as the player's apart from the shooter, so the missing damage can come from
    // nothing else.
    ProjectileController* shot = Fire(1.0f, Shooter::Enemy);
    PhysicsSteps(12);
    EXPECT_EQ(probe->blows, 0);
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_EQ(ActivePuffs(), 0);
}

struct ImpactCase {
    const char* tag;
    int puffs;
};

class BulletImpact : public ProjectileTest, public ::testing::WithParamInterface<ImpactCase> {};

TEST_P(BulletImpact, GroundAndBarricadeTagsShowPuffs) {
    // A plain box without an entity, so the tag alone decides how many puffs appear.
    Target(GetParam().tag);
    Fire();
    PhysicsSteps(12);
    EXPECT_EQ(ActivePuffs(), GetParam().puffs);
}

INSTANTIATE_TEST_SUITE_P(
    Projectiles, BulletImpact,
    ::testing::Values(ImpactCase{"Ground", 1}, ImpactCase{"Untagged", 0},
                      // A "DeadEnd" without a barricade: the sounding puff, then the silent one.
                      ImpactCase{"DeadEnd", 2}));

TEST_F(ProjectileTest, ThePuffFacesTheWayTheBulletFlew) {
    Target("Ground");
    Fire(-1.0f);
    PhysicsSteps(12);
    ASSERT_EQ(ActivePuffs(), 1);
    for (platform::GameObject* puff : scene->explodePool2->transform().children())
        if (puff->activeSelf()) {
            EXPECT_EQ(puff->transform().localScale().x, -1.0f);
            EXPECT_NEAR(puff->transform().position().x, 4.0f, 0.2f)
                << "at the bullet, on the box's right face";
        }
}

TEST_F(ProjectileTest, AnUnspentBulletReturnsAfterItsLifetime) {
    ProjectileController* shot = Fire();
    // Drops the lifetime scheduled at the first activation. The new one takes effect when the
    // bullet is activated again, which is why it goes back to the pool and is taken out once more.
    shot->CancelInvoke();
    shot->timeToDestroy = 0.5f;
    shot->gameObject().SetActive(false);
    bullets->TakeBack(&shot->gameObject());
    // The pool holds other bullets too, so this makes sure that the one with the changed lifetime
    // was handed out.
    ASSERT_EQ(bullets->getPlayerBullet(), &shot->gameObject()) << "activation schedules the lifetime";
    // 29 frames are 0.483 s and 31 are 0.517 s, on either side of the 0.5 s lifetime.
    Frame(29);
    EXPECT_TRUE(shot->gameObject().activeSelf());
    Frame(2);
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_EQ(bullets->bulletPlayerList.size(), 3u);
}

TEST_F(ProjectileTest, TheSpriteShowsOnlyAfterTimeToEnableRender) {
    ProjectileController* shot = Fire();
    EXPECT_FALSE(shot->render->enabled());
    Frame(3);
    EXPECT_TRUE(shot->render->enabled());
    // Returned by hand before its time; the sprite must go off again so that the next launch
    // starts hidden.
    shot->Destroy();
    EXPECT_FALSE(shot->render->enabled());
    EXPECT_FALSE(shot->IsInvoking("DestroyInTime")) << "deactivation cancels the lifetime";
}

}  // namespace
