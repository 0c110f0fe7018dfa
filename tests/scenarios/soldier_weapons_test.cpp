#include <algorithm>
#include "game/level_state.hpp"

#include "game/resources_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/image.hpp"
#include "player/target_dummy.hpp"
#include "player/weapon_system.hpp"
#include "soldier_level_fixture.hpp"
#include "support/audio_recorder.hpp"

namespace {

using platform::Key;

TEST_P(SoldierLevel, TheLevelStartsWithAFullPistolEvenAfterAnotherWeapon) {
    EXPECT_EQ(LevelState::Of(world).weaponInHand, WeaponType::pistol);
    EXPECT_EQ(AmmoText(), "7/ 21");
    EXPECT_EQ(soldier->health, 100);
    const platform::Image* picture = SceneController::Of(world).weaponSystem->ammoUI.get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite, ResourcesController::Of(world).ammoPistol);
}

TEST_P(SoldierLevel, LeftControlFiresPistolBulletsThatHitTheTarget) {
    auto* target = world.FindObjectOfType<TargetDummy>();
    ASSERT_NE(target, nullptr);
    Hold(Key::lctrl);
    Frame();
    EXPECT_EQ(AmmoText(), "6/ 21");
    Seconds(0.5f);
    Release(Key::lctrl);
    Seconds(1.0f);
    // One shot on the press and one per 0.3 s pass of the firing clip.
    const int shots = world.trace().Count("shot");
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(AmmoText(), std::to_string(7 - shots) + "/ 21");
    EXPECT_EQ(target->hits, shots);
    EXPECT_EQ(target->lastDamage, ResourcesController::Of(world).playerDamagePistol);
    const nlohmann::json* shot = world.trace().Last("shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ((*shot)["weapon"], 0);
    EXPECT_EQ((*shot)["loaded"], 7 - shots);
    EXPECT_EQ((*shot)["reserve"], 21);
}

TEST_P(SoldierLevel, AnEmptyCartridgeReloadsFromTheReserveAndTheHeldTriggerWaits) {
    Hold(Key::lctrl);
    // Seven shots take 1.8 s at 0.3 s each; the reload takes the 0.5 s of its clip.
    Seconds(2.0f);
    EXPECT_EQ(world.trace().Count("shot"), 7);
    EXPECT_EQ(soldier->weaponInHand.bulletsInCartridge, 0);
    EXPECT_TRUE(soldier->weaponInHand.isReloading);
    Seconds(0.6f);
    EXPECT_FALSE(soldier->weaponInHand.isReloading);
    EXPECT_GE(world.trace().Count("shot"), 8);  // firing resumed by itself
    EXPECT_EQ(soldier->weaponInHand.bulletsInReserve, 14);
    Release(Key::lctrl);
    Frame();
    EXPECT_EQ(AmmoText(), std::to_string(soldier->weaponInHand.bulletsInCartridge) + "/ 14");
}

TEST_P(SoldierLevel, WithNothingLeftTheHeldTriggerClicksAgainAndAgain) {
    soldier->weaponInHand.bulletsInReserve = 0;
    soldier->weaponInHand.bulletsInCartridge = 1;
    const auto heard = RecordingAudio::On(world);
    Hold(Key::lctrl);
    Frame();  // the pressing frame fires
    ASSERT_EQ(world.trace().Count("shot"), 1);
    const platform::AudioClip* click = ResourcesController::Of(world).emptyAmmo;
    ASSERT_NE(click, nullptr);
    int overlapping = 0;
    for (int i = 0; i < 60; ++i) {
        // Hand the held trigger over each frame, as the controls do; a click starts as the last one ends.
        soldier->SetIsFiring(true);
        overlapping = std::max(overlapping, heard->Sounding(click->name));
        Frame();
    }
    // The first 0.25 s belong to the shot's sound; then one click per 0.05 s clip, never two at once.
    EXPECT_GE(heard->Starts(click->name), 10);
    EXPECT_EQ(overlapping, 1);
    EXPECT_FALSE(soldier->isFiring);
    EXPECT_EQ(world.trace().Count("shot"), 1);
    EXPECT_EQ(AmmoText(), "0/ 0");
}

TEST_P(SoldierLevel, SwitchingWeaponsSwapsTheAnimatorAndTheHudPicture) {
    WeaponSystem& weapons = *SceneController::Of(world).weaponSystem;
    weapons.AddPlayerType(WeaponType::rifle, 30);
    Frame();
    EXPECT_EQ(LevelState::Of(world).weaponInHand, WeaponType::rifle);
    EXPECT_EQ(soldier->bodyAnimator->controller->name, "soldier_rifle");
    EXPECT_EQ(weapons.ammoUI->sprite, ResourcesController::Of(world).ammoRifle);
    weapons.SwitchWeapon();
    Frame();
    EXPECT_EQ(LevelState::Of(world).weaponInHand, WeaponType::pistol);
    EXPECT_EQ(soldier->bodyAnimator->controller->name, "soldier_pistol");
    EXPECT_EQ(weapons.ammoUI->sprite, ResourcesController::Of(world).ammoPistol);
    EXPECT_EQ(AmmoText(), "7/ 21");
}

}  // namespace
