/*
 * Gathers the enemies once at start, then switches each on or off every frame by its distance to
 * the soldier's shared position. Its Refs also reach switched-off enemies, which could not wake
 * themselves from their own frame calls.
 */
#include "prototypes/object_distance_controller.hpp"
#include "game/level_state.hpp"

#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "player/my_player_controller.hpp"
#include "prototypes/my_enemy_controller.hpp"

EVAC_DESCRIBE(ObjectDistanceController) {
    c.field("distance", &ObjectDistanceController::distance);
}

void ObjectDistanceController::OnStart() {
    std::vector<MyEnemyController*> found;
    world().FindObjectsOfType(found, true);
    enemies.reserve(enemies.size() + found.size());
    for (MyEnemyController* e : found)
        enemies.emplace_back(e);
}

void ObjectDistanceController::OnFrame() {
    const MyPlayerController* soldier = SceneController::Of(world()).playerController.get();
    const bool soldierAlive = soldier && !soldier->dead;
    for (const auto& ref : enemies) {
        MyEnemyController* e = ref.get();
        if (!e) continue;  // destroyed since start
        platform::GameObject& object = e->gameObject();
        // A dead enemy that is still on passes this test: his body stays while the soldier is near
        // and goes once he leaves or dies.
        if (e->dead && !object.activeSelf()) continue;
        const platform::Vec3 d = LevelState::Of(world()).soldierPosition - e->transform().position();
        const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
        // With distance 10, an offset of (6, 8, 0) gives 100 < 100, which is false, so he is
        // switched off.
        if (squared < distance * distance && soldierAlive) {
            object.SetActive(true);
        } else if (object.activeSelf()) {
            object.SetActive(false);
        }
    }
}
