/*
 * Checks how rounds move between cartridge, reserve and the weapon system's storage when the
 * soldier reloads, shoots, switches or picks up weapons, and ends with a zombie's bite. The counts
 * of the weapon in hand live on the soldier, those of a stowed rifle in the weapon system, and
 * LevelState records which weapon is in hand. InitBullets sets up the starting weapon and is
 * called by the fixture before its frame.
 */
#include "player/weapon_system.hpp"
#include "game/level_state.hpp"

#include "camera/player_position.hpp"
#include "combat/bullet_pool.hpp"
#include "platform/audio/audio_clip.hpp"
#include "player/change_player.hpp"
#include "player/player_type.hpp"
#include "soldier_fixture.hpp"
#include "zombies/zombie_body_events.hpp"

namespace {

// The soldier with the level's weapon system and an (empty) bullet pool; the reload clip is 0.5 s.
class Weapons : public SoldierFixture {
  protected:
    Weapons() {
        weapons = scene->gameObject().AddComponent<WeaponSystem>();
        scene->weaponSystem = weapons;
        // Given no prefab and no count, the pool has no bullet to hand out, which the skipped shot
        // below relies on.
        scene->playerBulletPool = scene->gameObject().AddComponent<BulletPool>();
        resources->reload = world.assets().Get<platform::AudioClip>("reload");
        weapons->InitBullets();
        Frame();
    }
    // The same struct serves whichever weapon is in hand, so after a switch this reference shows
    // the other weapon's counts.
    Weapon& InHand() { return soldier->weaponInHand; }

    WeaponSystem* weapons = nullptr;
};

// Rounds in cartridge and reserve before the reload, and the same two after it.
struct ReloadCase {
    const char* name;
    int loaded, reserve, loadedAfter, reserveAfter;
};

class Reload : public Weapons, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(Reload, LoadsWhatFitsFromTheReserveAndNoMore) {
    InHand().maxBulletsInCartridge = 12;
    InHand().bulletsInCartridge = GetParam().loaded;
    InHand().bulletsInReserve = GetParam().reserve;
    soldier->StartRoutine("Reload");
    // The 35 frames have to outlast the 0.5 s reload clip; at 60 frames a second they make about
    // 0.58 s.
    Frame(35);
    EXPECT_EQ(InHand().bulletsInCartridge, GetParam().loadedAfter);
    EXPECT_EQ(InHand().bulletsInReserve, GetParam().reserveAfter);
    EXPECT_FALSE(InHand().isReloading);
}

// The rounds moved are the smaller of the free space and the reserve. With 4 loaded of 12 and 30
// in reserve, 8 move, leaving 12 and 22; with an empty cartridge and 5 in reserve, all 5 move. The
// sum of both counts never changes.
INSTANTIATE_TEST_SUITE_P(Soldier, Reload,
                         ::testing::Values(ReloadCase{"ShortReserve", 0, 5, 5, 0},
                                           ReloadCase{"FullReload", 0, 30, 12, 18},
                                           ReloadCase{"TopsUpAPartCartridge", 4, 30, 12, 22},
                                           ReloadCase{"NothingInReserve", 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Weapons, AReloadInterruptedBySwitchingLoadsTheWeaponThatBeganIt) {
    weapons->AddPlayerType(WeaponType::rifle, 60);  // rifle in hand, cartridge empty: it reloads
    Frame();
    // The switch below has to fall in the middle of a reload, otherwise the test would show
    // nothing.
    ASSERT_TRUE(InHand().isReloading);
    weapons->ChangeWeaponStuff(WeaponType::pistol);
    // Read after the switch, when the struct in hand already holds the pistol's counts.
    const int pistolReserve = InHand().bulletsInReserve;
    Frame(35);
    EXPECT_EQ(LevelState::Of(world).weaponInHand, WeaponType::pistol);
    EXPECT_EQ(InHand().bulletsInReserve, pistolReserve);  // the pistol's reserve was not drained
    // The reload finished on the stowed rifle: of its 60 rounds, 30 went into the cartridge and 30
    // stayed in reserve.
    EXPECT_EQ(weapons->ammoRifleInCartridge, 30);
    EXPECT_EQ(weapons->ammoRifleInReserve, 30);
}

TEST_F(Weapons, AShotWithNoFreeBulletIsSkippedAndCostsNothing) {
    // With rounds loaded, the lack of a free bullet is what stops the shot. It must be noticed
    // before a round is deducted or a shot is traced.
    InHand().bulletsInCartridge = 3;
    soldier->Attack();
    EXPECT_EQ(InHand().bulletsInCartridge, 3);
    EXPECT_EQ(world.trace().Count("shot"), 0);
}

TEST_F(Weapons, NoShotLeavesAnEmptyCartridge) {
    InHand().bulletsInCartridge = 0;
    soldier->Attack();
    EXPECT_EQ(InHand().bulletsInCartridge, 0);
}

TEST_F(Weapons, FiringIsRefusedOnAnEmptyCartridgeExceptWhileReloading) {
    InHand().bulletsInCartridge = 0;
    soldier->SetIsFiring(true);
    EXPECT_FALSE(soldier->isFiring);
    // The cartridge is still empty; only this flag differs from the refused call above.
    InHand().isReloading = true;
    soldier->SetIsFiring(true);
    EXPECT_TRUE(soldier->isFiring);
}

TEST_F(Weapons, WithOnlyThePistolASwitchKeepsItAndItsCounts) {
    // Two different counts, neither of them zero, so that a refill, a reset or an exchange of the
    // two would show.
    InHand().bulletsInCartridge = 3;
    InHand().bulletsInReserve = 11;
    weapons->SwitchWeapon();
    EXPECT_EQ(LevelState::Of(world).weaponInHand, WeaponType::pistol);
    EXPECT_EQ(InHand().bulletsInCartridge, 3);
    EXPECT_EQ(InHand().bulletsInReserve, 11);
}

TEST_F(Weapons, RifleAmmunitionForAPistolHandGoesToStorageCappedByTheRifle) {
    const PlayerType* rifle = soldier->changePlayer->rifleType;
    // Asks for 50 more than the rifle can keep. The limit comes from the rifle's own type,
    // although the pistol is in hand.
    soldier->TakeAmmo(rifle->maxBulletsInReserve + 50, WeaponType::rifle);
    EXPECT_EQ(weapons->ammoRifleInReserve, rifle->maxBulletsInReserve);
    EXPECT_EQ(LevelState::Of(world).weaponInHand, WeaponType::pistol);
}

TEST_F(Weapons, PickingUpTheWeaponInHandAddsTheOldReserveAndEmptiesTheCartridge) {
    InHand().bulletsInCartridge = 5;
    InHand().bulletsInReserve = 10;
    // The new reserve is 10 + 7 = 17. The 5 loaded rounds are not carried over, or it would be 22.
    weapons->AddPlayerType(WeaponType::pistol, 7);
    EXPECT_EQ(InHand().bulletsInReserve, 17);
    EXPECT_EQ(InHand().bulletsInCartridge, 0);
}

TEST_F(Weapons, ALevelStartPutsThePistolBackInHand) {
    weapons->AddPlayerType(WeaponType::rifle, 30);
    ASSERT_EQ(LevelState::Of(world).weaponInHand, WeaponType::rifle);
    // The second call after the fixture's: it must also undo what was gained since, so the rifle
    // leaves the list of unblocked types.
    weapons->InitBullets();
    EXPECT_EQ(LevelState::Of(world).weaponInHand, WeaponType::pistol);
    EXPECT_EQ(soldier->changePlayer->currentPlayerType, soldier->changePlayer->pistolType);
    EXPECT_EQ(weapons->unblockedPlayerTypes.size(), 1u);
}

// A zombie's bite hands the soldier the direction of the blow: towards him from the zombie.
TEST_F(Weapons, ABiteFromTheLeftOrientsTheBloodRightwards) {
    auto* handler = world.CreateObject("zombie body")->AddComponent<ZombieBodyEvents>();
    handler->distanceToAttack = 1.0f;
    handler->transform().setPosition({-0.5f, 0.0f, 0.0f});
    // Written by hand, because no frame runs between placing the zombie and its attack check.
    LevelState::Of(world).soldierPosition = object->transform().position();
    soldier->SetHealth(100);
    resources->enemyDamage = 10;
    handler->CheckAttackState();
    EXPECT_EQ(soldier->health, 90);
    // The blood item was taken from the first pool and faces the way the blow travelled (+x), which a
    // world position of the zombie (x -0.5) would have mirrored.
    ASSERT_TRUE(scene->bloodPool1->objectList.empty());
    // The item taken has left objectList but is still a child of the pool's transform, which is
    // how it can be reached here.
    const platform::Transform& pool = scene->bloodPool1->transform();
    ASSERT_EQ(pool.childCount(), 1);
    EXPECT_GT(pool.GetChild(0)->localScale().x, 0.0f);
}

}  // namespace
