/*
 * Sets up a game world, loads a level into it and steps it frame by frame, so tests can place and
 * watch their own zombies. StopSpawning and Release work only after Load, because they reach the
 * spawner and pool through the loaded scene's controller.
 */
#include "zombie_level.hpp"
#include "game/level_state.hpp"
#include "support/frames.hpp"

#include "platform/app/standard_systems.hpp"

#include "platform/ads/ads_system.hpp"
#include "platform/animation/animation_system.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/ui/ui_system.hpp"
#include "zombies/move_on_the_walls.hpp"

ZombieLevel::ZombieLevel() : world(EVAC_SOURCE_DATA_DIR, 2) {
    world.setStore(&store);
    platform::InstallStandardSystems(world);
    world.trace().Capture();
}

void ZombieLevel::Load(const std::string& scene) {
    LevelState::Of(world).weaponInHand = WeaponType::pistol;
    world.Instantiate(platform::Template{world.templates().Get("Persistent"), "Persistent"}, {});
    const auto error = world.LoadSceneNow(scene);
    // A failed assertion leaves only Load; the calling SetUp or test carries on.
    ASSERT_FALSE(error) << error->what();
    Frames(1);
    ASSERT_NE(level().playerController.get(), nullptr) << scene << " has no soldier";
}

void ZombieLevel::Frames(int n) {
    test_support::StepFrames(world, n);
}

void ZombieLevel::StopSpawning() {
    spawner().CancelInvoke();
    spawner().setEnabled(false);
}

// Returns null when the pool hands out nothing, so callers check before use.
ZombieController* ZombieLevel::Release(platform::Vec3 at, EnemySpawnController::SpawnPosType type) {
    platform::GameObject* item = pool().getItem();
    if (!item) return nullptr;
    item->transform().setPosition(at);
    if (auto* walls = item->GetComponent<MoveOnTheWalls>()) walls->spawnPosType = type;
    return item->GetComponent<ZombieController>();
}

// Corpses still blinking are included; callers tell them apart by Health() being zero or less.
std::vector<ZombieController*> ZombieLevel::ActiveZombies() const {
    std::vector<ZombieController*> out;
    world.FindObjectsOfType(out);
    return out;
}
