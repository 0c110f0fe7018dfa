#pragma once
#include <string>
#include <vector>
#include "platform/core/one_per_world.hpp"

#include "game/entity_type.hpp"
#include "game/weapon_type.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/component.hpp"
#include "platform/render/sprite.hpp"

// The registry of shared clips, speech-bubble texts, ammunition pictures and gameplay numbers. Survives
// scene loads; nine numbers are rewritten from the mission at every level start.
class ResourcesController : public platform::Component {
  public:
    using Clip = const platform::AudioClip*;

    Clip shot = nullptr, shotRifle = nullptr, shotPistol = nullptr, shotShotgun = nullptr;
    Clip blockSmash = nullptr, blockHit = nullptr, takeSample = nullptr, missionComplete = nullptr;
    Clip jump = nullptr, explode = nullptr, reload = nullptr, playerDamage = nullptr, emptyAmmo = nullptr;
    Clip plane = nullptr, step1 = nullptr, landing = nullptr, enemyDeath = nullptr, shootInGround = nullptr;
    Clip grenadeImpact = nullptr, takeHealth = nullptr, breakWindows = nullptr, loseSound = nullptr;
    Clip winSound = nullptr, helicopterSound = nullptr;
    std::vector<Clip> enemyDeathSounds, enemyScreamSounds, enemyAttackSounds;

    std::vector<std::u16string> missionUnfinishedComments;
    std::vector<std::u16string> missionIsFinishedComments;
    std::vector<int> commentPossibility;
    std::vector<std::u16string> enemyComments;
    std::vector<std::u16string> playerComments;

    const platform::Sprite* ammoPistol = nullptr;
    const platform::Sprite* ammoShotgun = nullptr;
    const platform::Sprite* ammoRifle = nullptr;

    int randomActionCount = 0;
    std::vector<int> randomActionArray;
    std::vector<int> enemyBehavior;
    int enemyDamage = 0;
    int playerDamagePistol = 0;
    int playerDamageShotgun = 0;
    int playerDamageRifleAuto = 0;
    int grenadeDamage = 0;
    int mineDamage = 0;
    float enemySpeed = 0.0f;
    float enemySpeedY = 0.0f;
    float enemyMaxSpeedY = 0.0f;
    float enemyMinSpeedY = 0.0f;
    float enemyMaxSpeedX = 0.0f;
    float enemyMinSpeedX = 0.0f;
    int maxEnemyInit = 0;
    int maxEnemyLimit = 0;
    int enemySpawnAtOnceCount = 0;

    // The world's one ResourcesController (a default, unregistered one when the scene has none).
    static ResourcesController& Of(platform::World& world) {
        return platform::OnePerWorld<ResourcesController>::In(world).Get();
    }
    static ResourcesController* Registered(platform::World& world) {
        return platform::OnePerWorld<ResourcesController>::In(world).registered();
    }

    // What belongs to one weapon: the damage of its bullets, the picture of its ammunition, the sound of
    // its shot. Every weapon-dependent lookup reads this row.
    struct WeaponRow {
        int damage = 0;
        const platform::Sprite* ammoPicture = nullptr;
        Clip shot = nullptr;
    };
    // The row of a weapon (an unknown value reads as the pistol).
    WeaponRow Weapon(WeaponType weapon) const;
    // The shot sound of the weapon in hand.
    Clip GetShotSound() const;
    // Random picks; an empty list gives no clip (null) or the empty text, with an error line.
    Clip GetEnemyDeathSound();
    Clip GetEnemyScreamSound();
    Clip GetEnemyAttackSound();
    const std::u16string& GetMissionUnfinishedCommentsText();
    const std::u16string& GetMissionIsFinishedCommentsText();
    std::u16string GetPlayerComment();
    std::u16string GetEnemyComment();
    int GetDamageByType(EntityType type) const;
    void IncreaseDifficulty(int level);

    void OnCreate() override;
};
