#pragma once
// A crowd for the ZombieTest level of a running game: its spawner stopped and N zombies released from
// the pool (topped up with copies of its own templates when N is larger), on both floors inside the
// camera's view, so that they come at the soldier from both sides and fill the picture.
#include "game/scene_controller.hpp"
#include "platform/core/world.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/enemy_pool.hpp"
#include "zombies/enemy_spawn_controller.hpp"
#include "zombies/move_on_the_walls.hpp"

namespace bench {

// Returns how many were released (0 when the scene is not a level with a zombie pool and spawner).
inline int ReleaseCrowdInView(platform::World& world, int zombies) {
    SceneController* level = SceneController::Registered(world);
    if (!level) return 0;
    EnemySpawnController* spawner = level->enemySpawnController.get();
    EnemyPool* pool = level->enemyPool.get();
    if (!spawner || !pool || pool->itemPrefabList.empty()) return 0;
    spawner->CancelInvoke();
    spawner->setEnabled(false);
    int released = 0;
    for (int i = 0; i < zombies; ++i) {
        if (pool->itemList.empty()) {
            const platform::Template& t =
                pool->itemPrefabList[static_cast<std::size_t>(i) % pool->itemPrefabList.size()];
            platform::GameObject* copy = world.Instantiate(t, pool->transform().position());
            copy->SetActive(false);
            pool->itemList.push_back(copy);
        }
        platform::GameObject* item = pool->getItem();
        if (!item) break;
        const bool upper = i % 3 == 0;
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float spread = static_cast<float>((i * 7919) % 1000) / 1000.0f;  // 0..1, scattered
        const float x = upper ? side * 5.5f * spread : 1.0f + side * 9.0f * spread;
        item->transform().setPosition({x, upper ? 4.2f : 0.3f, 0.0f});
        if (auto* walls = item->GetComponent<MoveOnTheWalls>())
            walls->spawnPosType =
                upper ? EnemySpawnController::SpawnPosType::up : EnemySpawnController::SpawnPosType::down;
        ++released;
    }
    return released;
}

// Keeps the soldier standing: a benchmark measures play, not the end screen.
inline void KeepSoldierAlive(platform::World& world) {
    if (SceneController* level = SceneController::Registered(world))
        if (MyPlayerController* soldier = level->playerController.get())
            if (soldier->Health() < 50) soldier->health = 100;
}

}  // namespace bench
