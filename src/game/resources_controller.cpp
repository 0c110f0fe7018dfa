/*
 * Answers the game's lookups from lists and numbers filled in from outside: a random clip or text,
 * the row of a weapon, a damage value. The random getters draw their result through two helpers
 * that use the world's generator and, on an empty list, log an error and give null or an empty
 * text. Weapon and damage lookups read the fields at each call, so a number changed during play
 * counts from the next lookup on. Of the methods here, only IncreaseDifficulty changes those
 * fields.
 */
#include "game/resources_controller.hpp"
#include "game/level_state.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(ResourcesController) {
    c.order(-100);
    using R = ResourcesController;
    c.field("shot", &R::shot).field("shotRifle", &R::shotRifle).field("shotPistol", &R::shotPistol);
    c.field("shotShotgun", &R::shotShotgun)
        .field("blockSmash", &R::blockSmash)
        .field("blockHit", &R::blockHit);
    c.field("takeSample", &R::takeSample)
        .field("missionComplete", &R::missionComplete)
        .field("jump", &R::jump);
    c.field("explode", &R::explode).field("reload", &R::reload).field("playerDamage", &R::playerDamage);
    c.field("emptyAmmo", &R::emptyAmmo).field("plane", &R::plane).field("step1", &R::step1);
    c.field("landing", &R::landing)
        .field("enemyDeath", &R::enemyDeath)
        .field("shootInGround", &R::shootInGround);
    c.field("grenadeImpact", &R::grenadeImpact).field("takeHealth", &R::takeHealth);
    c.field("breakWindows", &R::breakWindows)
        .field("loseSound", &R::loseSound)
        .field("winSound", &R::winSound);
    c.field("helicopterSound", &R::helicopterSound);
    c.field("enemyDeathSounds", &R::enemyDeathSounds).field("enemyScreamSounds", &R::enemyScreamSounds);
    c.field("enemyAttackSounds", &R::enemyAttackSounds);
    c.field("missionUnfinishedComments", &R::missionUnfinishedComments);
    c.field("missionIsFinishedComments", &R::missionIsFinishedComments);
    c.field("commentPossibility", &R::commentPossibility).field("enemyComments", &R::enemyComments);
    c.field("playerComments", &R::playerComments);
    c.field("ammoPistol", &R::ammoPistol)
        .field("ammoShotgun", &R::ammoShotgun)
        .field("ammoRifle", &R::ammoRifle);
    c.field("randomActionCount", &R::randomActionCount).field("randomActionArray", &R::randomActionArray);
    c.field("enemyBehavior", &R::enemyBehavior).field("enemyDamage", &R::enemyDamage);
    c.field("playerDamagePistol", &R::playerDamagePistol)
        .field("playerDamageShotgun", &R::playerDamageShotgun);
    c.field("playerDamageRifleAuto", &R::playerDamageRifleAuto).field("grenadeDamage", &R::grenadeDamage);
    c.field("mineDamage", &R::mineDamage)
        .field("enemySpeed", &R::enemySpeed)
        .field("enemySpeedY", &R::enemySpeedY);
    c.field("enemyMaxSpeedY", &R::enemyMaxSpeedY).field("enemyMinSpeedY", &R::enemyMinSpeedY);
    c.field("enemyMaxSpeedX", &R::enemyMaxSpeedX).field("enemyMinSpeedX", &R::enemyMinSpeedX);
    c.field("maxEnemyInit", &R::maxEnemyInit).field("maxEnemyLimit", &R::maxEnemyLimit);
    c.field("enemySpawnAtOnceCount", &R::enemySpawnAtOnceCount);
    // The registered name lacks the method's final y, so a lookup by string must use this
    // spelling.
    c.op("IncreaseDifficult", &R::IncreaseDifficulty);
}

namespace {
// An empty designer list is a data fault; the game reports it and carries on with nothing.
template <class T>
T Pick(const std::vector<T>& list, platform::Random& random, const char* what) {
    // Tested before the draw, because with no elements there is no valid index to draw.
    if (list.empty()) {
        platform::Log::Error(std::string("ResourcesController: ") + what + " is empty");
        return T{};
    }
    // The size is passed as the upper bound, so the index is valid only because Range leaves that
    // bound out: three elements must give 0, 1 or 2.
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}
// What an empty list gives. Made before the game starts, not on the first pick in the middle of a level,
// where registering its destructor would be an allocation in play.
const std::u16string kNone;

// The same for texts, by reference: a comment picked mid-level is copied only into the label that
// shows it, whose storage is kept.
const std::u16string& PickText(const std::vector<std::u16string>& list, platform::Random& random,
                               const char* what) {
    if (list.empty()) {
        platform::Log::Error(std::string("ResourcesController: ") + what + " is empty");
        // The result is a reference, so the fallback has to outlive the call; an empty string made
        // here would be gone on return.
        return kNone;
    }
    // Refers to the element inside the list, so the caller may use it only until that list is
    // changed.
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void ResourcesController::OnCreate() {
    // A copy goes, and must not hold its parent across loads on its way out.
    if (platform::OnePerWorld<ResourcesController>::In(world()).Register(this))
        world().KeepAcrossLoads(&gameObject());
}

ResourcesController::WeaponRow ResourcesController::Weapon(WeaponType weapon) const {
    switch (weapon) {
        case WeaponType::rifle:
            return {playerDamageRifleAuto, ammoRifle, shotRifle};
        case WeaponType::shotgun:
            return {playerDamageShotgun, ammoShotgun, shotShotgun};
        // Leaves the switch for the return below it, which therefore serves both the pistol and a
        // value outside the enumeration.
        case WeaponType::pistol:
            break;
    }
    return {playerDamagePistol, ammoPistol, shotPistol};
}

ResourcesController::Clip ResourcesController::GetShotSound() const {
    // The weapon is read from the level state at each call, so a change of weapon needs no notice
    // here.
    return Weapon(LevelState::Of(world()).weaponInHand).shot;
}

ResourcesController::Clip ResourcesController::GetEnemyDeathSound() {
    return Pick(enemyDeathSounds, world().random(), "enemyDeathSounds");
}
ResourcesController::Clip ResourcesController::GetEnemyScreamSound() {
    return Pick(enemyScreamSounds, world().random(), "enemyScreamSounds");
}
ResourcesController::Clip ResourcesController::GetEnemyAttackSound() {
    return Pick(enemyAttackSounds, world().random(), "enemyAttackSounds");
}
const std::u16string& ResourcesController::GetMissionUnfinishedCommentsText() {
    return PickText(missionUnfinishedComments, world().random(), "missionUnfinishedComments");
}
const std::u16string& ResourcesController::GetMissionIsFinishedCommentsText() {
    return PickText(missionIsFinishedComments, world().random(), "missionIsFinishedComments");
}
// Returns a copy, unlike the mission texts, so the result stays valid whatever later happens to
// the list.
std::u16string ResourcesController::GetPlayerComment() {
    return Pick(playerComments, world().random(), "playerComments");
}

// Makes up to two draws: one entry of commentPossibility decides whether the enemy speaks, then a
// second picks the words. An empty result can mean silence by chance, an empty list or an empty
// entry, and only the empty list leaves an error line.
std::u16string ResourcesController::GetEnemyComment() {
    if (commentPossibility.empty()) {
        platform::Log::Error("ResourcesController: commentPossibility is empty");
        return {};
    }
    auto& random = world().random();
    const int chance = commentPossibility[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(commentPossibility.size())))];
    // Only zero means silence; the size of another value makes no difference. With the entries 0,
    // 0, 5, two of the three draws say nothing and the third goes on to pick a text.
    if (chance == 0) return {};
    return Pick(enemyComments, random, "enemyComments");
}

// Characters and explosives give a fixed 100, whatever the mission's numbers are; every other type
// gives the current grenadeDamage.
int ResourcesController::GetDamageByType(EntityType type) const {
    switch (type) {
        case EntityType::character:
        case EntityType::explosives:
            return 100;
        default:
            return grenadeDamage;
    }
}

// Raises the third entry of randomActionArray in place, so calls add up: one call each for levels
// 3, 4, 5 and 6 adds 10 + 10 + 10 + 20 = 50. Calling it twice for the same level counts twice.
void ResourcesController::IncreaseDifficulty(int level) {
    if (level < 3) return;
    // Index 2 is written below, so a shorter list is reported and left as it is.
    if (randomActionArray.size() < 3) {
        platform::Log::Error("ResourcesController: randomActionArray needs at least 3 elements");
        return;
    }
    randomActionArray[2] += level <= 5 ? 10 : 20;
}
