/*
 * Loads the shipped zombie level and checks which audio source each game sound leaves by, with a
 * recorder that counts how often a clip was started under its name. Each test calls one object
 * directly (soldier, zombie or bullet) instead of playing the level, then reads the recorder's
 * counts beside the playing state of the sources. The counts add up over a whole test, so an
 * expected value includes earlier steps.
 */
#include <string>

#include <gtest/gtest.h>

#include "audio/character_sound_manager.hpp"
#include "combat/bullet_pool.hpp"
#include "combat/projectile_controller.hpp"
#include "game/resources_controller.hpp"
#include "game/sound_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/transform.hpp"
#include "support/audio_recorder.hpp"
#include "zombies/zombie_body_events.hpp"
#include "zombies/zombie_level.hpp"

namespace {

// Who plays what in the shipped zombie level: the soldier's own sounds on his character sound manager,
// everything heard level-wide (his hurt and death, the zombies' screams, hurts and bites) through the
// level's SoundManager.
class GameSounds : public ZombieLevel {
  protected:
    // The level comes first because the world's objects are taken from it. Spawning is stopped so
    // that no newly arriving zombie adds screams or bites to the exact counts expected below.
    void SetUp() override {
        Load();
        StopSpawning();
        heard = RecordingAudio::On(world);
    }
    platform::AudioSource& levelEffects() { return *SoundManager::Of(world).efxSource; }
    platform::AudioSource& voice() { return *soldier().charSound->characterSource; }
    std::shared_ptr<AudioRecord> heard;
};

TEST_F(GameSounds, TheSoldierSpeaksThroughHisOwnManagerAndIsHurtThroughTheLevels) {
    ASSERT_NE(soldier().charSound.get(), nullptr);
    ASSERT_NE(soldier().charSound->characterEffectSource.get(), nullptr);
    EXPECT_EQ(soldier().charSound->characterSource->gameObject().name(), "Soldier");

    // The jump goes before the damage: the level's effect source must still be silent here, and
    // the hurt sound makes it play.
    soldier().OnStateChange(MyCharacterController::CharacterStates::JUMP);
    EXPECT_EQ(heard->Starts("jump"), 1);
    EXPECT_TRUE(voice().isPlaying());
    EXPECT_FALSE(levelEffects().isPlaying());

    soldier().TakeDamage(10);
    EXPECT_EQ(heard->Starts("player_hurt"), 1);
    EXPECT_TRUE(levelEffects().isPlaying());
}

TEST_F(GameSounds, AZombiesScreamAndBiteAreHeardThroughTheSoundManager) {
    const platform::Vec3 at = soldier().transform().position();
    ZombieController* z = Release({at.x + 0.5f, at.y + 0.02f, 0.0f});
    ASSERT_NE(z, nullptr);
    // Either of two clips may be picked, so the sum is compared and not one name.
    const auto screams = [&] { return heard->Starts("zombie_scream_1") + heard->Starts("zombie_scream_2"); };
    z->Scream(false);
    EXPECT_EQ(screams(), 1);
    EXPECT_TRUE(levelEffects().isPlaying());
    EXPECT_FALSE(z->audioSource && z->audioSource->isPlaying()) << "not on the zombie's own source";

    auto* handler = z->transform().GetChild(0)->gameObject().GetComponent<ZombieBodyEvents>();
    ASSERT_NE(handler, nullptr);
    // The zombie is put exactly on the soldier and no frame is stepped before the check, so
    // neither can move out of reach.
    z->transform().setPosition(at);
    handler->CheckAttackState();
    EXPECT_EQ(heard->Starts("zombie_attack_1") + heard->Starts("zombie_attack_2"), 1);
    EXPECT_EQ(heard->Starts("player_hurt"), 1) << "the bite hurts him";
}

TEST_F(GameSounds, ABulletStrikingTheGroundIsHeardThroughTheSoundManager) {
    BulletPool* pool = level().playerBulletPool.get();
    ASSERT_NE(pool, nullptr);
    platform::GameObject* bullet = pool->getPlayerBullet();
    ASSERT_NE(bullet, nullptr);
    auto* projectile = bullet->GetComponent<ProjectileController>();
    ASSERT_NE(projectile, nullptr);
    // The count stays at 0 after the call with false and reaches 1 after the call with true, so
    // only the second call made the ground sound.
    projectile->PlayEffect(false);
    EXPECT_EQ(heard->Starts("bullet_ground"), 0) << "a barricade's hit makes its own sound";
    projectile->PlayEffect(true);
    EXPECT_EQ(heard->Starts("bullet_ground"), 1);
    EXPECT_TRUE(levelEffects().isPlaying());
}

}  // namespace
