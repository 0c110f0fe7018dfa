#pragma once
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

class Autoplay;
class AutoplayLevelMap;
class BaseExplosives;
class BaseZombieController;
class CollectibleController;
class DeadEndController;
class ExampleController;
class LootController;
class MyPlayerController;
namespace platform {
class GameObject;
class Image;
class Sprite;
class Text;
class World;
}  // namespace platform

// What the built-in player sees: the soldier, zombies, samples, airdrops, barrels and barricades where
// they are drawn on screen, the heads-up counters, health bar, ammunition and the sample arrow. It reads
// nothing a person cannot see. The scene's lists of zombies, crates, items and samples are taken once a
// second (pooled ones included, so that it sees them come into play); nothing is allocated frame by frame.
class AutoplayPerception {
  public:
    struct Seen {
        platform::Vec3 at;
        bool found = false;
    };
    // The zombies in view that still stand, as the soldier stands at `me`.
    struct Zombies {
        const BaseZombieController* target = nullptr;    // the nearest on his floor
        const BaseZombieController* seen = nullptr;      // the nearest anywhere
        const BaseZombieController* below = nullptr;     // the nearest under a step he stands on
        const BaseZombieController* standing = nullptr;  // the nearest on his floor not crawling
        float best = 1e9f, bestSeen = 1e9f, bestBelow = 1e9f, bestStanding = 1e9f;  // in x, metres
        float nearestLeft = 1e9f, nearestRight = 1e9f;                              // on his floor, each side
        int nearCount = 0, nearLeft = 0, nearRight = 0;  // on his floor within fire range
    };

    // Looks the level's objects up again when the level changed (or the soldier is not found yet); true
    // when it did, and everything learnt of the last level is to be forgotten.
    bool FindLevel(platform::World& world);
    // The lists of what can show up, taken again once a second.
    void RefreshLists(float dt);
    Zombies LookAtZombies(platform::Vec3 me, const Autoplay& tune, const AutoplayLevelMap& map);

    MyPlayerController* soldier() const { return soldier_.get(); }
    const platform::GameObject* helicopter() const { return helicopter_.get(); }
    // The level has mission counters on screen.
    bool mission() const { return killCounter_ && sampleCounter_; }
    // The counters read "Complete" (with mission counters on screen only).
    bool killsDone() const;
    bool samplesDone() const;
    // The count the sample counter shows ("3/5" reads 3; "Complete" and no counter read -1).
    int samplesCounted() const;
    // "0/ 0" on the ammunition counter: nothing left to shoot with.
    bool dry() const;
    float health() const;
    // Where the arrow points: +1 right, -1 left, 0 without an arrow.
    int ArrowDirection() const;
    // The weapon the HUD's picture shows: 0 pistol, 1 rifle, 2 shotgun, -1 none known.
    int WeaponInHand() const;
    int zombiesSeen() const { return zombiesSeen_; }
    platform::Vec3 nearestSeen() const { return nearestSeen_; }

    Seen NearestLoot(platform::Vec3 me) const;
    Seen NearestChute(platform::Vec3 me) const;
    Seen NearestSample(platform::Vec3 me) const;
    // A standing barricade between the soldier and x, on his floor and within fire range.
    const DeadEndController* BarricadeTowards(platform::Vec3 me, float x, const Autoplay& tune) const;
    // A barrel, crate or mine on screen between the soldier and x, nearer to him than blastSafe.
    bool ExplosiveTowards(platform::Vec3 me, float x, const Autoplay& tune) const;
    // A standing zombie on screen on his floor between him and x (or just past either).
    bool ZombieBetween(platform::Vec3 me, float x, const Autoplay& tune) const;
    // A barrel or crate bomb on screen on his floor within blastClear; its x in *x.
    bool ExplosiveNear(platform::Vec3 me, float* x, const Autoplay& tune) const;

  private:
    template <class T>
    static Seen Nearest(const std::vector<platform::Ref<T>>& list, platform::Vec3 me);
    template <class T>
    void Collect(std::vector<T*>& scratch, std::vector<platform::Ref<T>>& out);

    platform::World* world_ = nullptr;
    const void* levelSeen_ = nullptr;
    platform::Ref<MyPlayerController> soldier_;
    platform::Ref<platform::Text> killCounter_, sampleCounter_;
    platform::Ref<platform::Image> healthBar_;
    platform::Ref<platform::GameObject> arrow_;
    platform::Ref<platform::GameObject> helicopter_;
    platform::Ref<platform::Text> ammoText_;
    platform::Ref<platform::Image> ammoImage_;
    const platform::Sprite* pistolPicture_ = nullptr;
    const platform::Sprite* riflePicture_ = nullptr;
    const platform::Sprite* shotgunPicture_ = nullptr;
    int zombiesSeen_ = 0;
    platform::Vec3 nearestSeen_;
    float listsIn_ = 0.0f;
    std::vector<platform::Ref<BaseZombieController>> zombies_;
    std::vector<platform::Ref<LootController>> chutes_;
    std::vector<platform::Ref<CollectibleController>> loot_;
    std::vector<platform::Ref<ExampleController>> samples_;
    std::vector<BaseZombieController*> zombieScratch_;
    std::vector<LootController*> chuteScratch_;
    std::vector<CollectibleController*> lootScratch_;
    std::vector<ExampleController*> sampleScratch_;
    std::vector<platform::Ref<DeadEndController>> barricades_;
    std::vector<platform::Ref<BaseExplosives>> explosives_;
};
